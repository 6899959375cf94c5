#include "about/about_box.h"
#include "app/bundled_fonts.h"
#include "app/main_window.h"
#include "support/gui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>

// The captions of the real window and of the about dialog, in the bundled faces, on the
// real table: each one whole, clear of the other controls, and drawn by a bundled face
// only. CTest runs this program a second time with a fontconfig setup that holds no fonts.
class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void windowCaptions_data();
    void windowCaptions();
    void aboutDialogLines();
};

namespace {

// From the start-up state, each step leads to the next state the captions are checked in.
struct Step {
    const char* Name;
    std::function<void(TForm1&)> Apply;
};

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps {
        { "start-up", [](TForm1&) {} },
        { "double IPB 300, 50 x 2 plates top and bottom, 30 x 1.5 side plates",
            [](TForm1& w) {
                ChooseListItem(w.ui.ProfilType, "IPB");
                ChooseListItem(w.ui.ProfilNumber, "300");
                ClickControl(w.ui.DoubleButton);
                ClickControl(w.ui.HorPlates);
                TypeAndEnter(w.ui.HorBBox, "50");
                TypeAndEnter(w.ui.HorTBox, "2");
                ClickControl(w.ui.VerPlates);
                TypeAndEnter(w.ui.VerHBox, "30");
                TypeAndEnter(w.ui.VerTBox, "1.5");
            } },
        // The widest results: "A= 1878.4 Cm" and its exponent.
        { "then IPB 1000 at axis distance 60 with 100 x 4 plates",
            [](TForm1& w) {
                ChooseListItem(w.ui.ProfilNumber, "1000");
                TypeAndEnter(w.ui.DistEditBox, "60");
                TypeAndEnter(w.ui.HorBBox, "100");
                TypeAndEnter(w.ui.HorTBox, "4");
            } },
    };
    return steps;
}

QRect InWindow(const QWidget* widget, const QWidget* window, const QSize& size) {
    return { widget->mapTo(window, QPoint(0, 0)), size };
}

// The texts a control shows, list items included.
QStringList Captions(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return { label->text() };
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return { button->text() };
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return { edit->text() };
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->itemText(i));
        return items;
    }
    return {};
}

// The "head" tables of the bundled font files: they tell one font file from another,
// also from another version of the same family that the machine may have.
QList<QByteArray> BundledHeads() {
    QList<QByteArray> heads;
    for (const QString& path : BundledFontFiles()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            heads.append(QRawFont(file.readAll(), 11).fontTable("head"));
    }
    return heads;
}

// Names the glyphs of the controls' captions that a font other than the bundled files
// would draw, or that no font has (drawn as an empty box).
QStringList ForeignGlyphs(const QList<QWidget*>& controls) {
    const QList<QByteArray> bundled = BundledHeads();
    QStringList foreign;
    if (bundled.size() != BundledFontFiles().size())
        foreign.append(QStringLiteral("a bundled font file cannot be read"));
    for (const QWidget* control : controls) {
        for (const QString& caption : Captions(control)) {
            QTextLayout layout(caption, control->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont font = run.rawFont();
                if (!bundled.contains(font.fontTable("head")) || run.glyphIndexes().contains(0))
                    foreign.append(QStringLiteral("%1 \"%2\": %3 %4")
                                       .arg(control->objectName(), caption, font.familyName(),
                                           font.styleName()));
            }
        }
    }
    return foreign;
}

// The window's own controls: those of the form, not the parts Qt builds inside them.
QList<QWidget*> Controls(const QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_")
            && child->isVisibleTo(window) && child->window() == window)
            controls.append(child);
    }
    return controls;
}

bool IsFrame(const QWidget* widget) {
    return widget->metaObject() == &QFrame::staticMetaObject;
}

} // namespace

void CaptionFitTest::windowCaptions_data() {
    QTest::addColumn<int>("state");
    for (int i = 0; i < int(Steps().size()); ++i)
        QTest::newRow(Steps()[i].Name) << i;
}

void CaptionFitTest::windowCaptions() {
    QFETCH(int, state);
    TemporaryWorkingDirectory directory;
    QVERIFY(QFile::copy(ZELMORA_TABLE_FILE, QDir(directory.Path()).filePath("kalbor.klb")));
    MessageBoxWatcher messages;
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i <= state; ++i)
        Steps()[i].Apply(w);
    QCOMPARE(messages.Texts, QStringList());
    if (state == 2)
        QCOMPARE(w.ui.ProfilA->text(), QStringLiteral("A= 1878.4 Cm"));

    const QList<QWidget*> controls = Controls(&w);
    QStringList faults;
    for (QWidget* control : controls) {
        const auto* label = qobject_cast<QLabel*>(control);
        if (!label)
            continue;
        // The caption as the label would lay it out, where the label stands.
        const QRect caption = InWindow(label, &w, label->sizeHint());
        for (QWidget* other : controls) {
            const QRect rect = InWindow(other, &w, other->size());
            const bool holds = IsFrame(other) && rect.contains(caption);
            if (other != label && !holds && rect.intersects(caption))
                faults.append(QStringLiteral("%1 runs into %2")
                                  .arg(label->objectName(), other->objectName()));
        }
    }

    // Controls that do not size themselves must still have room for their caption; the
    // other labels take their caption's size.
    for (QWidget* control : controls) {
        const bool label = qobject_cast<QLabel*>(control) != nullptr;
        const bool fixedLabel = control == w.ui.ZoomOut || control == w.ui.ZoomIn
            || (label && control->objectName().startsWith("Pow"));
        const bool button
            = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        if ((fixedLabel || button) && control->sizeHint().width() > control->width())
            faults.append(QStringLiteral("%1 needs %2 px, has %3")
                              .arg(control->objectName())
                              .arg(control->sizeHint().width())
                              .arg(control->width()));
        if (label && !fixedLabel && control->size() != control->sizeHint())
            faults.append(
                QStringLiteral("%1 does not take its caption's size").arg(control->objectName()));
    }

    // The results with their exponents stay inside the results frame.
    for (QLabel* label :
        { w.ui.ProfilH, w.ui.ProfilB, w.ui.ProfilA, w.ui.PowA, w.ui.ProfilIx, w.ui.PowIx,
            w.ui.ProfilIy, w.ui.PowIy, w.ui.ProfilWx, w.ui.PowWx, w.ui.ProfilWy, w.ui.PowWy }) {
        const QRect caption = InWindow(label, &w, label->sizeHint());
        if (caption.left() < 261 || caption.left() + caption.width() > 581)
            faults.append(QStringLiteral("%1 spans x %2 to %3")
                              .arg(label->objectName())
                              .arg(caption.left())
                              .arg(caption.left() + caption.width()));
    }

    faults += ForeignGlyphs(controls);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void CaptionFitTest::aboutDialogLines() {
    WindowFixture f;
    bool seen = false;
    QStringList faults;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (!box || seen)
            return;
        seen = true;
        const QList<QWidget*> controls = Controls(box);
        for (const QWidget* control : controls) {
            const auto* label = qobject_cast<const QLabel*>(control);
            if (!label || label->text().isEmpty())
                continue;
            const QRect inside = box->Panel->contentsRect();
            const QRect caption(label->pos(), label->sizeHint());
            if (label->sizeHint().width() > label->width() || !inside.contains(caption))
                faults.append(QStringLiteral("%1 needs %2 px, has %3")
                                  .arg(label->objectName())
                                  .arg(label->sizeHint().width())
                                  .arg(label->width()));
        }
        faults += ForeignGlyphs(controls);
        box->reject();
    });
    poll.start(10);
    ClickControl(f.window->ui.AboutButton);
    QVERIFY(seen);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_guitest.moc"
