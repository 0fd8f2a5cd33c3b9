/*
 * Lays two Qt scroll bars over a picture widget and keeps them in step with the window's own
 * scroll state. An action on a bar becomes a scroll message to the window, while Sync copies
 * ranges, positions and visibility back and places the bars again.
 */
#include "gui/ScrolledPictureView.h"

#include "gui/PictureView.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/ScrollBarWindow.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace gui {

namespace
{
// The scroll request of a bar's action; false for an action that moves nothing.
bool RequestOf(int action, UINT& code)
{
    // An unlisted action leaves code untouched, so the caller must look at the result first.
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; return true;
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; return true;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; return true;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; return true;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; return true;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; return true;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; return true;
    default: return false;
    }
}

void Follow(QScrollBar& bar, const ScrollBarState& state)
{
    const QSignalBlocker blocker(&bar);
    // The last position is the one that shows the final page: a total of 500 with a page of 200
    // gives 0 to 300, and a page larger than the total gives 0. The range is set before the value
    // because Qt clamps a value to the current range.
    bar.setRange(0, std::max(0, state.total - state.page));
    bar.setPageStep(std::max(1, state.page));
    bar.setSingleStep(std::max(1, state.line));
    bar.setValue(state.position);
    bar.setVisible(state.shown);
}
} // namespace

ScrolledPictureView::ScrolledPictureView(CWnd& wnd, const PictureWindow& picture, const ScrollBarWindow& bars,
                                         QWidget* parent)
    : QWidget(parent), m_wnd(wnd), m_bars(bars), m_hwnd(wnd.m_hWnd), m_picture(new PictureView(wnd, picture, this)),
      m_horizontal(new QScrollBar(Qt::Horizontal, this)), m_vertical(new QScrollBar(Qt::Vertical, this))
{
    setMinimumSize(m_picture->minimumSize());
    Connect(*m_horizontal, WM_HSCROLL);
    Connect(*m_vertical, WM_VSCROLL);
    Sync();
}

QSize ScrolledPictureView::sizeHint() const
{
    return m_picture->sizeHint();
}

void ScrolledPictureView::Connect(QScrollBar& bar, UINT message)
{
    QObject::connect(&bar, &QAbstractSlider::actionTriggered, this, [this, &bar, message](int action) {
        UINT code = 0;
        if (!Alive() || !RequestOf(action, code))
            return;
        // Qt emits actionTriggered after moving the slider but before changing the value, so
        // sliderPosition is where the drag has got to and value() would lag behind. Only a drag
        // carries a position; the other requests send 0.
        const int position = code == SB_THUMBTRACK ? bar.sliderPosition() : 0;
        m_wnd.SendMessage(message, MAKEWPARAM(WORD(code), WORD(position)), 0);
    });
}

void ScrolledPictureView::Sync()
{
    if (Alive()) {
        Follow(*m_horizontal, m_bars.GetScrollBarState(int(SB_HORZ)));
        Follow(*m_vertical, m_bars.GetScrollBarState(int(SB_VERT)));
        PlaceBars();
    }
    m_picture->update();
}

void ScrolledPictureView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture takes the whole widget and gives the window its size.
    m_picture->setGeometry(rect());
    // Comes after the picture's new geometry, so that the bars are read and placed for the new
    // size.
    Sync();
}

void ScrolledPictureView::PlaceBars()
{
    const int across = GetSystemMetrics(SM_CYHSCROLL), down = GetSystemMetrics(SM_CXVSCROLL);
    // isHidden tells what Follow asked for even while this widget is not on screen yet; isVisible
    // would be false for both bars then.
    const bool bothShown = !m_horizontal->isHidden() && !m_vertical->isHidden();
    // With both bars shown, each stops short of the other: in a 400 by 300 widget with bars 17
    // thick, the vertical one is 283 high, the horizontal one 383 wide, and the corner stays free.
    m_vertical->setGeometry(width() - down, 0, down, height() - (bothShown ? across : 0));
    m_horizontal->setGeometry(0, height() - across, width() - (bothShown ? down : 0), across);
    m_vertical->raise();
    m_horizontal->raise();
}

bool ScrolledPictureView::Alive() const
{
    return WindowAlive(m_hwnd, m_wnd);
}

} // namespace gui
