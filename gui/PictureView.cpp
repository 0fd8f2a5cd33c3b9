#include "gui/PictureView.h"

#include "gui/MouseKeys.h"
#include "gui/QtUiHost.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/PictureWindow.h"
#include "platform/ui/WinSystem.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace gui {

PictureView::PictureView(CWnd& wnd, const PictureWindow& picture, QWidget* parent)
    : QWidget(parent), m_wnd(wnd), m_picture(picture)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CRect client;
    wnd.GetClientRect(&client);
    MINMAXINFO sizes{};
    sizes.ptMinTrackSize = POINT{50, 50};
    wnd.SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&sizes));
    setMinimumSize(sizes.ptMinTrackSize.x, sizes.ptMinTrackSize.y);
    m_initialSize = QSize(std::max(client.Width(), 200), std::max(client.Height(), 150));
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const CImageDC* picture = IsWindow(m_wnd.m_hWnd) ? m_picture.GetPicture() : nullptr;
    if (!picture) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QImage image(picture->GetData(), picture->GetWidth(), picture->GetHeight(), picture->GetStride(),
                       QImage::Format_ARGB32_Premultiplied);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, image);
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!IsWindow(m_wnd.m_hWnd))
        return;
    CRect window;
    m_wnd.GetWindowRect(&window);
    // A child keeps its place in its parent.
    if (const CWnd* parent = m_wnd.GetParent(); parent && (m_wnd.GetStyle() & WS_CHILD)) {
        CRect parentRect;
        parent->GetWindowRect(&parentRect);
        window.OffsetRect(-parentRect.left, -parentRect.top);
    }
    m_wnd.MoveWindow(window.left, window.top, width(), height(), TRUE);
}

void PictureView::SendMouse(UINT message, QMouseEvent* event)
{
    if (!IsWindow(m_wnd.m_hWnd))
        return;
    const QPoint local = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    platform::SetMessagePos(POINT{global.x(), global.y()});
    QtUiHost::OperatorPress press(global);
    m_wnd.SendMessage(message, MouseKeys(event->buttons(), event->modifiers()),
                      MAKELPARAM(WORD(local.x()), WORD(local.y())));
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONDOWN, event);
    else if (event->button() == Qt::RightButton)
        SendMouse(WM_RBUTTONDOWN, event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONUP, event);
    else if (event->button() == Qt::RightButton)
        SendMouse(WM_RBUTTONUP, event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) { SendMouse(WM_MOUSEMOVE, event); }

} // namespace gui
