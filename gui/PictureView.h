#pragma once
// A window that draws itself into a picture (the watch window, the "Big Text" window, the chart of a
// control chart window), shown on the desktop: the widget paints the window's last picture, gives
// the window its new size when it is resized and sends it the mouse presses, releases, moves,
// wheel turns and typed characters as window messages. After each mouse message the window is asked
// for its pointer (WM_SETCURSOR) and the widget shows that shape; a pointer the window confines
// stays inside its rectangle. A window that takes drops is asked about drags over the widget and
// handed the dropped data. The mouse messages pass the application and the windows first
// (PreTranslateMessage). A window that asked for hover and leave reports hears them when the
// pointer rests on the widget and when it leaves. A control that draws itself (a picture button,
// a splitter bar) is asked to paint before each showing and keeps its own size.
#include <QWidget>

#include "platform/core/WinTypes.h"
#include "platform/loop/Msg.h"

class CWnd;
class PictureWindow;
namespace platform {
class DropTarget;
}

namespace platform {
enum class Pointer : int;
}

namespace gui {

// The Qt shape of a window's pointer; Qt::BitmapCursor for the program's own pictures.
Qt::CursorShape PointerShape(platform::Pointer pointer);
// The widget shows the pointer from now on; nothing changes when it shows it already.
void ShowWidgetPointer(QWidget& widget, platform::Pointer pointer);
// Whether the handle still names the window object: the object may be gone before its widget.
bool WindowAlive(HWND handle, const CWnd& wnd);
// Gives the window its widget's size; a child keeps its place in its parent.
void TakeWidgetSize(CWnd& wnd, const QWidget& widget);

class PictureView : public QWidget {
public:
    PictureView(CWnd& wnd, const PictureWindow& picture, QWidget* parent);
    // The window's client size when the widget was made.
    QSize sizeHint() const override { return m_initialSize; }
    // A control that draws itself takes its window's size.
    void FollowWindowSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SendMouse(UINT message, QMouseEvent* event);
    // Shows the pointer the window sets over its client area.
    void ShowPointer();
    // Reports the pointer's rest once the hover time the window asked for has passed.
    void WatchHover();
    platform::DropTarget* Target() const;
    // Whether the window still exists.
    bool Alive() const;

    CWnd& m_wnd;
    const PictureWindow& m_picture;
    QSize m_initialSize;
    HWND m_hwnd;
    // Where the pointer last moved over the widget, and whether it is still over it.
    QPoint m_lastPointer;
    bool m_pointerInside = false;
};

} // namespace gui
