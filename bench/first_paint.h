#pragma once

#include <QObject>
#include <functional>
#include <utility>

// Watches paint events for the first one of the window that `isWindow` picks. Once that
// first paint pass has finished, prints "first-paint <CLOCK_MONOTONIC ns> <VmHWM KiB>" on
// standard output and ends the event loop. Install it as an event filter on the window or,
// when the window does not exist yet, on the application. With ZELMORA_STARTUP_SMAPS=FILE in
// the environment it also copies /proc/self/smaps to FILE at that moment.
class FirstPaintReporter final : public QObject {
public:
    explicit FirstPaintReporter(
        std::function<bool(const QObject*)> isWindow, QObject* parent = nullptr)
        : QObject(parent)
        , isWindow_(std::move(isWindow)) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report();

    std::function<bool(const QObject*)> isWindow_;
    bool seen_ = false;
};
