#include "app/after_first_paint.h"

#include <QApplication>
#include <QTest>
#include <memory>

// Start-up work left until the window has painted.
class AfterFirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint();
    void goesWithAWindowThatNeverPainted();
};

namespace {

class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

void AfterFirstPaintTest::runsOnceAfterTheFirstPaint() {
    QWidget window;
    window.resize(200, 100);
    PaintCounter counter;
    window.installEventFilter(&counter);
    int runs = 0;
    int paintsBefore = 0;
    AfterFirstPaint(window, [&] {
        ++runs;
        paintsBefore = counter.Paints;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsBefore >= 1);
    window.repaint();
    window.update();
    QTest::qWait(20);
    QCOMPARE(runs, 1);
}

void AfterFirstPaintTest::goesWithAWindowThatNeverPainted() {
    int runs = 0;
    {
        auto window = std::make_unique<QWidget>();
        AfterFirstPaint(*window, [&] { ++runs; });
    }
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
}

QTEST_MAIN(AfterFirstPaintTest)
#include "after_first_paint_guitest.moc"
