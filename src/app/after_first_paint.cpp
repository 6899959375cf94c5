#include "app/after_first_paint.h"

#include <QEvent>
#include <QMetaObject>
#include <utility>

namespace {

// Owned by the widget, so that work not yet run goes with it.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> work)
        : QObject(&widget)
        , work_(std::move(work)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window paints before its children: the pass ends when control is back
            // in the event loop.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> work = std::move(work_);
                    deleteLater();
                    work();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> work) {
    new FirstPaintWatch(widget, std::move(work));
}
