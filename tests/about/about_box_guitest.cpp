#include "about/about_box.h"
#include "about/program_icon.h"
#include "app/main_window.h"
#include "support/gui_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

// The about dialog opened from the real window.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAndCaptions();
    void closesEveryWayAndLeavesNothingBehind_data();
    void closesEveryWayAndLeavesNothingBehind();
    void opensAfterTheMissingTable();
    void programIconAtEverySize();
};

namespace {

// Clicks the about button and runs inspect on the modal dialog once it is up.
void OpenAbout(TForm1& window, const std::function<void(TAboutBox&)>& inspect) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (!box || seen)
            return;
        seen = true;
        inspect(*box);
        if (box->isVisible())
            box->reject();
    });
    poll.start(10);
    ClickControl(window.ui.AboutButton);
    QVERIFY(seen);
}

int LiveAboutBoxes() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<TAboutBox*>(widget) != nullptr;
    return count;
}

} // namespace

void AboutBoxTest::controlsAndCaptions() {
    WindowFixture f;
    const auto check = [](TAboutBox& box) {
        QVERIFY(box.isModal());
        QCOMPARE(AboutBox, &box);
        QCOMPARE(box.windowTitle(), QStringLiteral("درباره ما"));
        QCOMPARE(box.size(), QSize(298, 213));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QCOMPARE(box.Panel->geometry(), QRect(8, 8, 281, 161));
        QCOMPARE(box.ProgramIcon->geometry(), QRect(12, 16, 32, 32));
        QVERIFY(!box.ProgramIcon->pixmap().isNull());
        QCOMPARE(box.ProductName->text(), QStringLiteral("Zelmora"));
        QCOMPARE(box.ProductName->pos(), QPoint(56, 12));
        QCOMPARE(box.Version->text(), QStringLiteral("Version 1.00 Norvask"));
        QCOMPARE(box.Version->pos(), QPoint(56, 41));
        QCOMPARE(box.WebLbl->text(), QStringLiteral("               www.norvask.example"));
        QCOMPARE(box.WebLbl->pos(), QPoint(8, 70));
        QCOMPARE(box.NameLbl->geometry(), QRect(8, 99, 265, 13));
        QCOMPARE(box.NameLbl->text(),
            QStringLiteral("Designed and written by the Norvask structural team"));
        QVERIFY(box.NameLbl->alignment() & Qt::AlignLeft);
        QCOMPARE(box.EMailLbl->geometry(), QRect(20, 128, 241, 13));
        QCOMPARE(box.EMailLbl->text(), QStringLiteral("info@norvask.example"));
        QVERIFY(box.EMailLbl->alignment() & Qt::AlignHCenter);
        QCOMPARE(box.OKButton->geometry(), QRect(111, 180, 75, 25));
        QCOMPARE(box.OKButton->text(), QStringLiteral("بستن"));
        QVERIFY(box.OKButton->isDefault());
        QCOMPARE(box.OKButton->parentWidget(), &box);
        QCOMPARE(box.NameLbl->parentWidget(), box.Panel);
    };
    OpenAbout(*f.window, check);
    // The same lines on every opening.
    OpenAbout(*f.window, check);
}

void AboutBoxTest::closesEveryWayAndLeavesNothingBehind_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("close button") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("frame's close box") << 2;
    QTest::newRow("Escape") << 3;
}

void AboutBoxTest::closesEveryWayAndLeavesNothingBehind() {
    QFETCH(int, way);
    WindowFixture f;
    const int before = LiveAboutBoxes();
    for (int round = 0; round < 2; ++round) {
        int result = -1;
        OpenAbout(*f.window, [&](TAboutBox& box) {
            QObject::connect(&box, &QDialog::finished, [&](int code) { result = code; });
            switch (way) {
                case 0:
                    QTest::mouseClick(box.OKButton, Qt::LeftButton);
                    break;
                case 1:
                    QTest::keyClick(&box, Qt::Key_Return);
                    break;
                case 2:
                    box.close();
                    break;
                default:
                    QTest::keyClick(&box, Qt::Key_Escape);
                    break;
            }
            QVERIFY(!box.isVisible());
        });
        QCOMPARE(result, way <= 1 ? 1 : 0);
        QCOMPARE(LiveAboutBoxes(), before);
    }
}

void AboutBoxTest::opensAfterTheMissingTable() {
    WindowFixture f(false);
    QVERIFY(f.window->ui.AboutButton->isEnabled());
    OpenAbout(*f.window, [](TAboutBox& box) {
        QCOMPARE(box.EMailLbl->text(), QStringLiteral("info@norvask.example"));
    });
}

// The icon is decoded when first asked for; what it gives is still the picture files'.
void AboutBoxTest::programIconAtEverySize() {
    const QIcon icon = ProgramIconImage();
    const QList<QSize> sizes { { 16, 16 }, { 32, 32 }, { 48, 48 }, { 64, 64 } };
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize& size : sizes) {
        const QImage file(QStringLiteral(":/icons/zelmora-%1.png").arg(size.width()), "png");
        QVERIFY(!file.isNull());
        QCOMPARE(icon.pixmap(size).toImage(), QPixmap::fromImage(file).toImage());
    }
    // Asked for a size between, the next larger picture scaled down, as for any icon.
    QCOMPARE(icon.actualSize(QSize(24, 24)), QSize(24, 24));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_guitest.moc"
