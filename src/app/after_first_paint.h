#pragma once

#include <QWidget>
#include <functional>

// Runs work once the widget has painted for the first time, from the event loop after that
// paint pass: for start-up work that nothing on the screen waits for.
void AfterFirstPaint(QWidget& widget, std::function<void()> work);
