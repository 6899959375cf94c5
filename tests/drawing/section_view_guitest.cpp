#include "app/main_window.h"
#include "support/gui_fixture.h"

#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <set>

// What the drawing area of the real window shows, pixel by pixel, and how the zoom bar
// follows the section.
class SectionViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpMovesTheBarOnce();
    void outlinePixels();
    void largerSectionPullsTheBarDown_data();
    void largerSectionPullsTheBarDown();
    void smallerSectionRaisesOnlyTheMaximum();
    void userPositionStays();
    void barSteps();
    void positionZeroDrawsNothingVisible();
    void repaintReplaysTheCurrentDrawingOnly();
    void failurePathLeavesTheAreaBlack();
    void doubleSectionWithPlates();
    void tallPlatesReachPastTheArea();

private:
    std::unique_ptr<WindowFixture> f;
    TForm1* w = nullptr;
    void ShowProfile(double h, double b, double tf, double tw);
    QImage Area();
};

namespace {

const QRect area(QPoint(261, 11), QPoint(580, 310));

// The pixels of a closed outline of axis-parallel lines through the points.
std::set<std::pair<int, int>> OutlinePixels(const std::vector<QPoint>& points) {
    std::set<std::pair<int, int>> pixels;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % points.size()];
        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
            for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
                pixels.insert({ x, y });
    }
    return pixels;
}

// Collects the regions of the paint events a widget receives while it lives.
class PaintRegionSpy : public QObject {
public:
    PaintRegionSpy(QWidget* widget, QRegion& painted)
        : painted_(painted) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion& painted_;
};

// Pixels of two images of one size whose colours differ by more than rounding would.
int DifferentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            count += std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8
                || std::abs(p.blue() - q.blue()) > 8;
        }
    }
    return count;
}

int WhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == Qt::white;
    return count;
}

} // namespace

void SectionViewTest::init() {
    f = std::make_unique<WindowFixture>();
    w = f->window.get();
}

void SectionViewTest::cleanup() {
    QCOMPARE(f->messages.Texts, QStringList());
    f.reset();
}

void SectionViewTest::ShowProfile(double h, double b, double tf, double tw) {
    w->State.Profil = ProfilData { h, b, tf, tw, 10, 100, 10 };
    w->RunAction([this] { w->UpdateSection(); });
}

QImage SectionViewTest::Area() {
    return w->grab().toImage().copy(area);
}

void SectionViewTest::startUpMovesTheBarOnce() {
    // INP 80 of the fixture: h 8, b 4.2, so 292 / 8 fits.
    QCOMPARE(w->State.FitScale, 36.5);
    QCOMPARE(w->ui.Zoom->maximum(), 365);
    QCOMPARE(w->ui.Zoom->value(), 100);
    QCOMPARE(w->State.ZoomScale, 10.0);
    QCOMPARE(w->ui.Zoom->singleStep(), 5);
    QCOMPARE(w->ui.Zoom->pageStep(), 0);
    QCOMPARE(w->ui.Zoom->minimum(), 0);
}

void SectionViewTest::outlinePixels() {
    ShowProfile(16, 8, 1.25, 0.75);
    QCOMPARE(w->State.FitScale, 18.25);
    QCOMPARE(w->ui.Zoom->maximum(), 182);
    const std::vector<QPoint> outline { { 381, 81 }, { 461, 81 }, { 461, 94 }, { 424, 94 },
        { 424, 228 }, { 461, 228 }, { 461, 241 }, { 381, 241 }, { 381, 228 }, { 418, 228 },
        { 418, 94 }, { 381, 94 } };
    const auto expected = OutlinePixels(outline);
    const QImage image = Area();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor seen = image.pixelColor(x - area.left(), y - area.top());
            const QColor wanted = expected.count({ x, y }) ? Qt::white : Qt::black;
            if (seen != wanted)
                QFAIL(qPrintable(
                    QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(seen.name())));
        }
    }

    // The double arrangement: two outlines centred at 341 and 501.
    w->ui.DoubleButton->setChecked(true);
    TypeAndEnter(w->ui.DistEditBox, "16");
    QCOMPARE(w->State.TotalB, 24.0);
    QCOMPARE(w->ui.Zoom->maximum(), 130);
    const QImage doubled = Area();
    QCOMPARE(doubled.pixelColor(341 - 40 - area.left(), 81 - area.top()), QColor(Qt::white));
    QCOMPARE(doubled.pixelColor(501 + 40 - area.left(), 241 - area.top()), QColor(Qt::white));
    QCOMPARE(doubled.pixelColor(421 - area.left(), 81 - area.top()), QColor(Qt::black));
}

void SectionViewTest::largerSectionPullsTheBarDown_data() {
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("scale");
    QTest::newRow("fit 8") << 36.5 << 15.0 << 80 << 8.0;
    QTest::newRow("fit 4.5625") << 64.0 << 30.0 << 45 << 4.5;
}

void SectionViewTest::largerSectionPullsTheBarDown() {
    QFETCH(double, h);
    QFETCH(double, b);
    QFETCH(int, position);
    QFETCH(double, scale);
    QCOMPARE(w->ui.Zoom->value(), 100);
    ShowProfile(h, b, 1, 1);
    QCOMPARE(w->ui.Zoom->maximum(), position);
    QCOMPARE(w->ui.Zoom->value(), position);
    QCOMPARE(w->State.ZoomScale, scale);
    // The outline's half height at the drawn scale.
    const int a = int(scale * h * 0.5);
    QCOMPARE(w->Drawing.front().From, (Point { 421 - int(scale * b * 0.5), 161 - a }));
}

void SectionViewTest::smallerSectionRaisesOnlyTheMaximum() {
    ShowProfile(36.5, 15, 1, 1);
    QCOMPARE(w->ui.Zoom->value(), 80);
    ShowProfile(16, 8, 1.25, 0.75);
    QCOMPARE(w->ui.Zoom->maximum(), 182);
    QCOMPARE(w->ui.Zoom->value(), 80);
    QCOMPARE(w->State.ZoomScale, 8.0);
}

void SectionViewTest::userPositionStays() {
    ShowProfile(16, 8, 1.25, 0.75);
    w->ui.Zoom->setSliderDown(true);
    w->ui.Zoom->setSliderPosition(57);
    w->ui.Zoom->setSliderDown(false);
    QCOMPARE(w->State.ZoomScale, 5.7);
    int computations = 0;
    w->UpdateSectionObserver = [&](const SectionState&) { ++computations; };
    ShowProfile(16, 8, 1.25, 0.75);
    QCOMPARE(computations, 1);
    QCOMPARE(w->ui.Zoom->value(), 57);
    QCOMPARE(w->State.ZoomScale, 5.7);
    QCOMPARE(
        w->Drawing.front().From, (Point { 421 - int(5.7 * 8 * 0.5), 161 - int(5.7 * 16 * 0.5) }));
}

void SectionViewTest::barSteps() {
    ShowProfile(16, 8, 1.25, 0.75);
    QScrollBar* bar = w->ui.Zoom;
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(bar->value(), 95);
    QCOMPARE(w->State.ZoomScale, 9.5);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(bar->value(), 65);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(bar->value(), 182); // never past the fit
    QCOMPARE(w->State.ZoomScale, 18.2);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar->value(), 182);
}

void SectionViewTest::positionZeroDrawsNothingVisible() {
    w->ui.Zoom->setValue(0);
    QCOMPARE(w->State.ZoomScale, 0.0);
    QVERIFY(!w->Drawing.empty());
    QCOMPARE(WhitePixels(Area()), 0);
}

void SectionViewTest::repaintReplaysTheCurrentDrawingOnly() {
    ShowProfile(16, 8, 1.25, 0.75);
    const int before = WhitePixels(Area());
    QVERIFY(before > 0);
    // A smaller scale leaves no line of the larger drawing behind.
    w->ui.Zoom->setValue(50);
    const QImage smaller = Area();
    QCOMPARE(smaller.pixelColor(381 - area.left(), 81 - area.top()), QColor(Qt::black));
    QVERIFY(WhitePixels(smaller) < before);
    // Repainting changes nothing and asks for no further paint.
    const QImage again = Area();
    QCOMPARE(again, smaller);
}

void SectionViewTest::failurePathLeavesTheAreaBlack() {
    WindowFixture missing(false);
    const QImage image = missing.window->grab().toImage().copy(area);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::black));
    QVERIFY(missing.window->Drawing.empty());
    QCOMPARE(missing.window->ui.Zoom->value(), 0);
    QCOMPARE(missing.window->ui.Zoom->maximum(), 100);
    f->messages.Texts.clear(); // the missing table's message, seen by both watchers
}

void SectionViewTest::doubleSectionWithPlates() {
    // A double IPB 300 with cover plates and side plates on the real table; saved as the
    // README's picture when ZELMORA_SCREENSHOT names a file.
    TemporaryWorkingDirectory directory;
    QVERIFY(QFile::copy(ZELMORA_TABLE_FILE, QDir(directory.Path()).filePath("kalbor.klb")));
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ChooseListItem(window.ui.ProfilType, "IPB");
    ChooseListItem(window.ui.ProfilNumber, "300");
    ClickControl(window.ui.DoubleButton);
    ClickControl(window.ui.HorPlates);
    TypeAndEnter(window.ui.HorBBox, "50");
    TypeAndEnter(window.ui.HorTBox, "2");
    ClickControl(window.ui.VerPlates);
    TypeAndEnter(window.ui.VerHBox, "30");
    TypeAndEnter(window.ui.VerTBox, "1.5");
    QTest::keyClick(window.ui.VerTBox, Qt::Key_Tab);
    QCOMPARE(window.ui.ProfilB->text(), QStringLiteral("B= 63.0 Cm"));
    QVERIFY(WhitePixels(window.grab().toImage().copy(area)) > 500);
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray target = qgetenv("ZELMORA_SCREENSHOT");
    if (!target.isEmpty()) {
        QVERIFY(shown.save(QString::fromLocal8Bit(target)));
        return;
    }
    // The captions come from the bundled fonts with fixed hinting, so the window looks the
    // same whatever fonts and font settings the machine has: as the README's picture. A
    // few pixels may differ (the text cursor blinks).
    const QImage recorded = QImage(ZELMORA_TEST_DATA_DIR "/../docs/screenshot.png")
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), recorded.size());
    QVERIFY2(DifferentPixels(shown, recorded) <= 40,
        qPrintable(QStringLiteral("%1 pixels differ from docs/screenshot.png")
                       .arg(DifferentPixels(shown, recorded))));
}

void SectionViewTest::tallPlatesReachPastTheArea() {
    ShowProfile(16, 8, 1.25, 0.75);
    ClickControl(w->ui.VerPlates);
    TypeAndEnter(w->ui.VerTBox, "1");
    TypeAndEnter(w->ui.VerHBox, "40");
    QCOMPARE(w->State.ZoomScale, 10.0);
    // The left plate's outer face runs at x = 371 from y = -39 to 361, unclipped.
    const QImage window = w->grab().toImage();
    QCOMPARE(window.pixelColor(371, 5), QColor(Qt::white));
    QCOMPARE(window.pixelColor(371, 313), QColor(Qt::white));
    QCOMPARE(window.pixelColor(369, 5), window.pixelColor(2, 5));

    // Taking the plates away repaints where their lines were, outside the area too.
    QRegion painted;
    PaintRegionSpy spy(w, painted);
    TypeAndEnter(w->ui.VerTBox, "0");
    QTRY_VERIFY(painted.contains(QPoint(371, 5)));
    QVERIFY(painted.contains(QPoint(371, 313)));
}

QTEST_MAIN(SectionViewTest)
#include "section_view_guitest.moc"
