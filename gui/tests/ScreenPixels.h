#pragma once
// What the X server shows of a widget, against what the widget paints: a window whose drawing froze,
// or one that left its picture on the screen after it closed, shows as a difference.
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace screenpixels
{

// The part of the screen a widget covers.
inline QImage OnScreen(QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    return widget.screen()
        ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The share of pixels (0 to 1) in which the screen differs from what the widget paints.
inline double ScreenDifference(QWidget& widget)
{
    const QImage screen = OnScreen(widget);
    const QImage painted = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || screen.size() != painted.size())
        return 1.0;
    qsizetype differing = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            differing += screen.pixel(x, y) != painted.pixel(x, y);
    return double(differing) / double(qsizetype(screen.width()) * screen.height());
}

} // namespace screenpixels
