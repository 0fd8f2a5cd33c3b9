#pragma once
// Driving the desktop in tests: letting both loops work, and acting on a widget once it is shown.
#include "gui/Renderer.h"
#include "platform/loop/EventLoop.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace qtdriving {

// Lets Qt and the model's loop work for a while.
inline void Pump(int ms = 50)
{
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(ms));
    gui::TheRenderer().Flush();
}

// Runs the action once a widget that the test waits for appears (a popup menu, a dialog).
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget&)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, find, act] {
        if (QWidget* widget = find()) {
            timer->stop();
            timer->deleteLater();
            act(*widget);
        }
    });
    timer->start(20);
}

} // namespace qtdriving
