#include "gui/ScrollContainerView.h"

#include "controls/common/CExtScrollContainerWnd.h"
#include "gui/PictureView.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowClass.h"

#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

namespace gui {

ScrollContainerView::ScrollContainerView(CExtScrollContainerWnd& container, QWidget* parent)
    : QScrollArea(parent), m_container(container), m_handle(container.m_hWnd)
{
    setWidgetResizable(true);
    const platform::WindowClass* windowClass = platform::FindWindowClass(container.GetClassName());
    if (windowClass)
        viewport()->setCursor(QCursor(PointerShape(windowClass->pointer)));
    // The container paints its whole client area; a class without a background erases nothing.
    viewport()->setAutoFillBackground(windowClass && windowClass->background);
    if (windowClass && windowClass->background) {
        QPalette palette = viewport()->palette();
        const COLORREF colour = *windowClass->background;
        palette.setColor(QPalette::Window, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        viewport()->setPalette(palette);
    }
}

bool ScrollContainerView::Alive() const
{
    return IsWindow(m_handle) && CWnd::FromHandle(m_handle) == &m_container;
}

void ScrollContainerView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (!Alive())
        return;
    CRect window;
    m_container.GetWindowRect(&window);
    if (const CWnd* parent = m_container.GetParent()) {
        CRect parentRect;
        parent->GetWindowRect(&parentRect);
        window.OffsetRect(-parentRect.left, -parentRect.top);
    }
    m_container.MoveWindow(window.left, window.top, width(), height(), TRUE);
    // A class that redraws on a change of size is painted whole again.
    const platform::WindowClass* windowClass = platform::FindWindowClass(m_container.GetClassName());
    if (windowClass && (windowClass->style & (CS_HREDRAW | CS_VREDRAW)))
        viewport()->update();
}

bool ScrollContainerView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::Paint || !Alive())
        return QScrollArea::viewportEvent(event);
    m_container.SendMessage(WM_PAINT);
    if (const CImageDC* picture = m_container.GetPicture()) {
        QPainter painter(viewport());
        painter.drawImage(0, 0,
                          QImage(picture->GetData(), picture->GetWidth(), picture->GetHeight(), picture->GetStride(),
                                 QImage::Format_ARGB32_Premultiplied));
    }
    return true;
}

} // namespace gui
