#include "gui/FramePlacement.h"

#include "gui/Renderer.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinSystem.h"

#include <QEvent>
#include <QWidget>

namespace gui {

namespace {
CRect ModelRect(const CWnd& frame)
{
    CRect rect;
    frame.GetWindowRect(&rect);
    return rect;
}
} // namespace

FramePlacement::FramePlacement(Renderer& renderer, CWnd& frame, QWidget& window)
    : QObject(&window), m_renderer(renderer), m_frame(frame), m_handle(frame.m_hWnd), m_window(window)
{
    window.installEventFilter(this);
}

bool FramePlacement::ModelChanged() const
{
    return ModelRect(m_frame) != m_seen || bool(m_frame.IsZoomed()) != m_seenMaximized;
}

void FramePlacement::Remember()
{
    m_seen = ModelRect(m_frame);
    m_seenMaximized = m_frame.IsZoomed();
}

void FramePlacement::Sync()
{
    if (!IsWindow(m_handle) || !ModelChanged())
        return;
    const CRect rect = ModelRect(m_frame);
    Remember();
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    Applying applying(m_renderer);
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMaximized);
    m_window.setGeometry(int(rect.left), int(rect.top), int(rect.Width()), int(rect.Height()));
    if (m_seenMaximized)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

void FramePlacement::Report()
{
    if (m_renderer.IsApplying() || !IsWindow(m_handle) || !m_window.isVisible() || m_window.isMinimized() ||
        ModelChanged())
        return;
    const bool maximized = m_window.isMaximized();
    const QRect shown = maximized ? m_window.normalGeometry() : m_window.geometry();
    if (shown.isEmpty())
        return;
    Applying applying(m_renderer);
    m_frame.MoveWindow(shown.x(), shown.y(), shown.width(), shown.height(), FALSE);
    m_frame.ModifyStyle(WS_MAXIMIZE, maximized ? WS_MAXIMIZE : 0);
    Remember();
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        Report();
    return QObject::eventFilter(watched, event);
}

} // namespace gui
