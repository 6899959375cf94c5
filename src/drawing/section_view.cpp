#include "app/action_guard.h"
#include "app/main_window.h"

#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// The bar is set from code with its signal held back; a change of its position runs
// ZoomChange directly, nested in the drawing that caused it.
bool SetQuietly(QScrollBar* bar, const std::function<void()>& change) {
    const int before = bar->value();
    {
        const QSignalBlocker quiet(bar);
        change();
    }
    return bar->value() != before;
}

} // namespace

void TForm1::RepaintDrawing() {
    // The drawing area and every line, also those reaching past the area (points are
    // clamped to the window first, so no rectangle arithmetic can overflow).
    QRect region(QPoint(DrawingArea::Left, DrawingArea::Top),
        QPoint(DrawingArea::Right - 1, DrawingArea::Bottom - 1));
    const auto clamped = [this](const Point& p) {
        return QPoint(std::clamp(p.X, 0, width() - 1), std::clamp(p.Y, 0, height() - 1));
    };
    for (const Segment& line : Drawing)
        region |= QRect(clamped(line.From), clamped(line.To)).normalized();
    update(region);
}

void TForm1::DrawSection() {
    if (!ui.ProfilType->isEnabled())
        return;
    RepaintDrawing();
    Drawing.clear();

    const std::optional<double> fit = SectionFitScale(State);
    if (!fit)
        return;
    State.FitScale = *fit;
    if (State.ZoomScale > State.FitScale)
        State.ZoomScale = State.FitScale;

    const std::optional<std::int32_t> maximum = TruncToInt32(State.FitScale * 10);
    ThrowOnFault(maximum ? ArithmeticFault::None : ArithmeticFault::InvalidOperation);
    if (SetQuietly(ui.Zoom, [&] { ui.Zoom->setMaximum(*maximum); }))
        ZoomChange();

    // The product is rounded to a double before it is truncated.
    const volatile double tenths = State.ZoomScale * 10;
    const std::optional<std::int32_t> position = TruncToInt32(tenths);
    ThrowOnFault(position ? ArithmeticFault::None : ArithmeticFault::InvalidOperation);
    if (SetQuietly(ui.Zoom, [&] { ui.Zoom->setValue(*position); }))
        ZoomChange();

    RecordingCanvas canvas;
    const ArithmeticFault fault
        = DrawSectionOutlines(canvas, State, ui.DoubleButton->isChecked(), State.ZoomScale);
    if (fault != ArithmeticFault::None) {
        Drawing.clear();
        ThrowOnFault(fault);
    }
    Drawing.insert(Drawing.end(), canvas.Lines.begin(), canvas.Lines.end());
    RepaintDrawing();
}

void TForm1::ZoomChange() {
    State.ZoomScale = ui.Zoom->value() * 0.1;
    DrawSection();
}

void TForm1::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(DrawingArea::Left, DrawingArea::Top),
                         QPoint(DrawingArea::Right - 1, DrawingArea::Bottom - 1)),
        Qt::black);
    // Outlines are closed, so drawing each line with both end points gives exactly the
    // pixels of lines drawn up to but not including their end point.
    painter.setPen(QPen(PenColor, 1, Qt::SolidLine, Qt::SquareCap));
    for (const Segment& line : Drawing) {
        // A line of no length draws nothing.
        if (line.From == line.To)
            continue;
        painter.drawLine(QPoint(line.From.X, line.From.Y), QPoint(line.To.X, line.To.Y));
    }
}
