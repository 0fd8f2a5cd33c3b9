#pragma once
// A window that draws itself into a picture (the watch window, the "Big Text" window, the chart of a
// control chart window), shown on the desktop: the widget paints the window's last picture, gives
// the window its new size when it is resized and sends it the mouse presses, releases and moves as
// window messages.
#include <QWidget>

#include "platform/core/WinTypes.h"

class CWnd;
class PictureWindow;

namespace gui {

class PictureView : public QWidget {
public:
    PictureView(CWnd& wnd, const PictureWindow& picture, QWidget* parent);
    // The window's client size when the widget was made.
    QSize sizeHint() const override { return m_initialSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SendMouse(UINT message, QMouseEvent* event);

    CWnd& m_wnd;
    const PictureWindow& m_picture;
    QSize m_initialSize;
};

} // namespace gui
