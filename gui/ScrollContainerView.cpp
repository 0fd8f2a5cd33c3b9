/*
 * Joins a model container to a Qt scroll area in both directions: a resize hands the area's size
 * to the container, and a paint of the viewport makes the container draw its picture, which is
 * then copied to the screen. Both paths first check that the container's window still lives.
 */
#include "gui/ScrollContainerView.h"

#include "controls/common/CExtScrollContainerWnd.h"
#include "gui/PictureView.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowClass.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

namespace gui {

// The class lookup may find nothing; m_class is then null, and the viewport keeps its default
// pointer and erases no background.
ScrollContainerView::ScrollContainerView(CExtScrollContainerWnd& container, QWidget* parent)
    : QScrollArea(parent), m_container(container), m_handle(container.m_hWnd),
      m_class(platform::FindWindowClass(container.GetClassName()))
{
    setWidgetResizable(true);
    if (m_class)
        ShowWidgetPointer(*viewport(), m_class->pointer);
    // The container paints its whole client area; a class without a background erases nothing.
    viewport()->setAutoFillBackground(m_class && m_class->background);
    if (m_class && m_class->background) {
        QPalette palette = viewport()->palette();
        const COLORREF colour = *m_class->background;
        palette.setColor(QPalette::Window, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        viewport()->setPalette(palette);
    }
}

bool ScrollContainerView::Alive() const
{
    return WindowAlive(m_handle, m_container);
}

void ScrollContainerView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (!Alive())
        return;
    TakeWidgetSize(m_container, *this);
    // A class that redraws on a change of size is painted whole again.
    if (m_class && (m_class->style & (CS_HREDRAW | CS_VREDRAW)))
        viewport()->update();
}

bool ScrollContainerView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::Paint || !Alive())
        return QScrollArea::viewportEvent(event);
    // Sent, not posted, so the container has finished drawing before its picture is fetched below.
    m_container.SendMessage(WM_PAINT);
    if (const CImageDC* picture = m_container.GetPicture()) {
        QPainter painter(viewport());
        // QImage only wraps the picture's pixels here without copying them, so they must stay in
        // place until drawImage returns.
        painter.drawImage(0, 0,
                          QImage(picture->GetData(), picture->GetWidth(), picture->GetHeight(), picture->GetStride(),
                                 QImage::Format_ARGB32_Premultiplied));
    }
    // The paint ends here, without going on to QScrollArea.
    return true;
}

} // namespace gui
