#pragma once
// A window that draws itself into a picture and scrolls it with scroll bars of its own (the report
// designer's canvas): the picture fills the widget, and each bar the window shows lies over its strip
// along the right or the bottom edge, as thick as the window's system metrics say. The operator's
// moves of a bar reach the window as WM_HSCROLL or WM_VSCROLL; the bars follow the window's state at
// each of its repaints.
#include "platform/loop/Msg.h"

#include <QWidget>

class CWnd;
class PictureWindow;
class QScrollBar;
class ScrollBarWindow;

namespace gui {

class PictureView;

class ScrolledPictureView : public QWidget {
public:
    ScrolledPictureView(CWnd& wnd, const PictureWindow& picture, const ScrollBarWindow& bars, QWidget* parent);
    QSize sizeHint() const override;
    // The bars take the window's ranges and positions; the picture is shown again.
    void Sync();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Connect(QScrollBar& bar, UINT message);
    void PlaceBars();
    bool Alive() const;

    CWnd& m_wnd;
    const ScrollBarWindow& m_bars;
    HWND m_hwnd;
    PictureView* m_picture;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
};

} // namespace gui
