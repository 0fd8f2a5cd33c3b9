/*
 * Carries Qt events to a CWnd as window messages and shows the picture that window has drawn.
 * Mouse events take the longest path: the position is confined, the message goes through
 * translation, then to the window, and at last the widget's cursor is brought up to date. Drags
 * bypass messages and call the window's DropTarget interface directly. The window may be destroyed
 * inside a call made here, so the code checks it through its handle before using it again. Sizes
 * travel both ways between widget and window.
 */
#include "gui/PictureView.h"

#include "gui/MouseKeys.h"
#include "gui/QtUiHost.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/DropTarget.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/PictureWindow.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace gui {

namespace
{
constexpr const char* kFormatPrefix = "application/x-veltrane-";

// The blocks of a Qt drag as the program's formats: its own formats by name, plain text as "CF_TEXT".
platform::DataOffer Offer(const QMimeData& mime)
{
    // The format name is what follows the prefix: "application/x-veltrane-CF_TEXT" becomes
    // "CF_TEXT". Foreign types are skipped.
    platform::DataOffer offer;
    for (const QString& type : mime.formats()) {
        if (!type.startsWith(kFormatPrefix))
            continue;
        const QByteArray bytes = mime.data(type);
        offer.Add(CString(type.mid(int(qstrlen(kFormatPrefix))).toStdString().c_str()),
                  std::vector<BYTE>(bytes.begin(), bytes.end()));
    }
    // Runs after the loop so that a CF_TEXT block in the program's own format wins over Qt's plain
    // text and is not added twice.
    if (mime.hasText() && !offer.Offers("CF_TEXT")) {
        const QByteArray text = mime.text().toLocal8Bit();
        offer.Add("CF_TEXT", std::vector<BYTE>(text.begin(), text.end()));
    }
    return offer;
}

DWORD DropKeys(Qt::KeyboardModifiers modifiers)
{
    return MouseKeys(Qt::NoButton, modifiers);
}

// Compares the whole value, not single bits: copy and move together (1 | 2 = 3) match no case and
// give IgnoreAction.
Qt::DropAction Action(DWORD effect)
{
    return effect == DROPEFFECT_COPY ? Qt::CopyAction
           : effect == DROPEFFECT_MOVE ? Qt::MoveAction
           : effect == DROPEFFECT_LINK ? Qt::LinkAction
                                       : Qt::IgnoreAction;
}

// Cuts off the fraction instead of rounding, so 10.9 becomes 10.
CPoint Local(const QPointF& point)
{
    return CPoint(int(point.x()), int(point.y()));
}
} // namespace

Qt::CursorShape PointerShape(platform::Pointer pointer)
{
    switch (pointer) {
    case platform::Pointer::Move: return Qt::SizeAllCursor;
    case platform::Pointer::SizeNWSE: return Qt::SizeFDiagCursor;
    case platform::Pointer::SizeNESW: return Qt::SizeBDiagCursor;
    case platform::Pointer::SizeWE: return Qt::SizeHorCursor;
    case platform::Pointer::SizeNS: return Qt::SizeVerCursor;
    case platform::Pointer::Cross: return Qt::CrossCursor;
    // Qt has no such shape, so BitmapCursor tells ShowWidgetPointer to take the drawn cursor.
    case platform::Pointer::Box: return Qt::BitmapCursor;
    case platform::Pointer::Arrow: break;
    }
    return Qt::ArrowCursor;
}

namespace
{
// The box pointer: a small square outline, white under black so that it shows on any background,
// with its hot spot in the middle.
const QCursor& BoxCursor()
{
    // Drawn once, on first use, because a QPixmap needs the running application. The cursor is not
    // deleted, so no pixmap is destroyed after the application at exit.
    static const QCursor* box = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::white, 3));
        // The outline runs from 9 to 23 on both axes, which puts its middle at 16, the dot and the
        // hot spot.
        painter.drawRect(9, 9, 14, 14);
        painter.drawPoint(16, 16);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(9, 9, 14, 14);
        painter.drawPoint(16, 16);
        painter.end();
        return new QCursor(picture, 16, 16);
    }();
    return *box;
}
} // namespace

void ShowWidgetPointer(QWidget& widget, platform::Pointer pointer)
{
    const Qt::CursorShape shape = PointerShape(pointer);
    // Comparing shapes is enough because only one pointer, Box, maps to BitmapCursor.
    if (widget.cursor().shape() == shape)
        return;
    if (shape == Qt::BitmapCursor)
        widget.setCursor(BoxCursor());
    else
        widget.setCursor(shape);
}

// Uses only the address of wnd, since the object may already be gone; that is why the handle comes
// separately. The second test catches a handle that now belongs to another window.
bool WindowAlive(HWND handle, const CWnd& wnd)
{
    return IsWindow(handle) && CWnd::FromHandle(handle) == &wnd;
}

void TakeWidgetSize(CWnd& wnd, const QWidget& widget)
{
    CRect window;
    wnd.GetWindowRect(&window);
    // MoveWindow places a child relative to its parent, while GetWindowRect gives screen
    // positions. A child at (110, 70) in a parent at (100, 50) is therefore moved to (10, 20).
    if (const CWnd* parent = wnd.GetParent(); parent && (wnd.GetStyle() & WS_CHILD)) {
        CRect parentRect;
        parent->GetWindowRect(&parentRect);
        window.OffsetRect(-parentRect.left, -parentRect.top);
    }
    wnd.MoveWindow(window.left, window.top, widget.width(), widget.height(), TRUE);
}

PictureView::PictureView(CWnd& wnd, const PictureWindow& picture, QWidget* parent)
    : QWidget(parent), m_wnd(wnd), m_picture(picture), m_hwnd(wnd.m_hWnd)
{
    // Without tracking, Qt reports moves only while a button is held, and neither hover nor
    // pointer shapes would work.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(dynamic_cast<platform::DropTarget*>(&wnd) != nullptr);
    // Promises Qt that paintEvent covers the whole widget; both of its branches fill rect() for
    // this reason.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CRect client;
    wnd.GetClientRect(&client);
    if (picture.PaintsOnRequest()) {
        // At least one pixel each way: an empty client area gives 1 x 1.
        m_initialSize = QSize(std::max(int(client.Width()), 1), std::max(int(client.Height()), 1));
        setMinimumSize(1, 1);
        return;
    }
    MINMAXINFO sizes{};
    // The 50 x 50 stands unless the window writes its own minimum while handling the message.
    sizes.ptMinTrackSize = POINT{50, 50};
    wnd.SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&sizes));
    setMinimumSize(sizes.ptMinTrackSize.x, sizes.ptMinTrackSize.y);
    // A client area of 120 x 400 starts as 200 x 400.
    m_initialSize = QSize(std::max(client.Width(), 200), std::max(client.Height(), 150));
}

void PictureView::FollowWindowSize()
{
    if (!Alive() || !m_picture.PaintsOnRequest())
        return;
    CRect client;
    m_wnd.GetClientRect(&client);
    m_initialSize = QSize(std::max(int(client.Width()), 1), std::max(int(client.Height()), 1));
    // A new fixed size comes back through resizeEvent to the window, so it is set only when it
    // differs.
    if (size() != m_initialSize)
        setFixedSize(m_initialSize);
}

bool PictureView::Alive() const
{
    return WindowAlive(m_hwnd, m_wnd);
}

void PictureView::paintEvent(QPaintEvent*)
{
    // Sent before GetPicture so that the picture is current. Handling it may destroy the window,
    // hence the second Alive() below.
    if (Alive() && m_picture.PaintsOnRequest())
        m_wnd.SendMessage(WM_PAINT);
    QPainter painter(this);
    const CImageDC* picture = Alive() ? m_picture.GetPicture() : nullptr;
    if (!picture) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // The QImage wraps the window's pixels without copying them, so it must not outlive this call.
    const QImage image(picture->GetData(), picture->GetWidth(), picture->GetHeight(), picture->GetStride(),
                       QImage::Format_ARGB32_Premultiplied);
    // The picture may be smaller than the widget or partly transparent.
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, image);
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (Alive())
        TakeWidgetSize(m_wnd, *this);
}

void PictureView::SendMouse(UINT message, QMouseEvent* event)
{
    if (!Alive())
        return;
    QPoint global = event->globalPosition().toPoint();
    // A window that confines the pointer keeps it inside its rectangle.
    const POINT confined = platform::ConfinePointer(POINT{global.x(), global.y()});
    // The real cursor is moved only when confining changed the point; the message then carries the
    // confined place, not the event's.
    if (confined.x != global.x() || confined.y != global.y()) {
        global = QPoint(confined.x, confined.y);
        QCursor::setPos(global);
    }
    const QPoint local = mapFromGlobal(global);
    platform::SetMessagePos(POINT{global.x(), global.y()});
    {
        // Lasts for translation and delivery only; the block ends before ShowPointer.
        QtUiHost::OperatorPress press(global);
        MSG msg;
        msg.hwnd = m_hwnd;
        msg.message = message;
        // buttons() is the state after the event, so a left press includes MK_LBUTTON and a left
        // release does not.
        msg.wParam = MouseKeys(event->buttons(), event->modifiers());
        // With a button held, the point can lie outside the widget. Negative values wrap into 16
        // bits: (-5, 12) becomes 0x000CFFFB, so a receiver has to read the words as signed.
        msg.lParam = MAKELPARAM(WORD(local.x()), WORD(local.y()));
        msg.pt = POINT{global.x(), global.y()};
        CWinApp* app = AfxGetApp();
        const bool taken = app ? app->PreTranslateMessage(&msg) : platform::WalkPreTranslateTree(&msg);
        // Sends the fields of msg, so changes made by translation count. Translation can also
        // close the window, which is why it is checked again.
        if (!taken && Alive())
            m_wnd.SendMessage(msg.message, msg.wParam, msg.lParam);
    }
    // The message may have closed the window.
    ShowPointer();
}

void PictureView::ShowPointer()
{
    if (!Alive())
        return;
    ShowWidgetPointer(*this, platform::QueryPointer(m_wnd));
}

// Other buttons send nothing. Qt's default double-click handler calls this one, so the second
// press of a double click arrives as another button-down message.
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

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    // Tested against rect() because moves also arrive from outside the widget while a button is
    // held.
    m_pointerInside = rect().contains(event->position().toPoint());
    m_lastPointer = event->position().toPoint();
    SendMouse(WM_MOUSEMOVE, event);
    // Comes after SendMouse so that a hover request made while handling this move is already seen.
    WatchHover();
}

void PictureView::WatchHover()
{
    // Zero means no hover time to wait for.
    const UINT wait = Alive() ? platform::HoverTimeRequested(m_wnd) : 0;
    if (!wait)
        return;
    QPointer<PictureView> self(this);
    QTimer::singleShot(int(wait), this, [self] {
        // By the time the timer fires, the window may be gone or the pointer may have left.
        if (!self || !self->Alive() || !self->m_pointerInside)
            return;
        platform::ReportPointerRest(self->m_wnd, POINT{self->m_lastPointer.x(), self->m_lastPointer.y()});
    });
}

void PictureView::leaveEvent(QEvent* event)
{
    // Cleared first, which silences hover timers still running.
    m_pointerInside = false;
    if (Alive())
        platform::ReportPointerLeave(m_wnd);
    QWidget::leaveEvent(event);
}

void PictureView::enterEvent(QEnterEvent* event)
{
    // A window shows the arrow until it sets a pointer of its own.
    platform::SetPointer(platform::Pointer::Arrow);
    QWidget::enterEvent(event);
}

void PictureView::wheelEvent(QWheelEvent* event)
{
    if (!Alive())
        return;
    const QPoint global = event->globalPosition().toPoint();
    // The wheel message carries screen coordinates, unlike the other mouse messages. A turn of
    // -120 travels as 0xFF88 in the high word.
    m_wnd.SendMessage(WM_MOUSEWHEEL,
                      MAKEWPARAM(WORD(MouseKeys(event->buttons(), event->modifiers())), WORD(event->angleDelta().y())),
                      MAKELPARAM(WORD(global.x()), WORD(global.y())));
    // A sideways wheel (a touchpad's) scrolls a window that scrolls sideways by a line.
    if (const int sideways = event->angleDelta().x(); sideways != 0 && Alive())
        m_wnd.SendMessage(WM_HSCROLL, MAKEWPARAM(WORD(sideways > 0 ? SB_LINELEFT : SB_LINERIGHT), 0), 0);
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    if (!Alive())
        return;
    UINT character = 0;
    switch (event->key()) {
    case Qt::Key_Backspace: character = 8; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: character = 13; break;
    case Qt::Key_Escape: character = 27; break;
    default: {
        // Arrow keys have no text and send nothing; Ctrl+C gives the single byte 3. A character
        // that takes several bytes in the local encoding is not sent.
        const QByteArray text = event->text().toLocal8Bit();
        // The BYTE cast prevents sign extension where char is signed: 0xE9 would otherwise become
        // 0xFFFFFFE9.
        if (text.size() == 1)
            character = BYTE(text[0]);
    }
    }
    if (character)
        m_wnd.SendMessage(WM_CHAR, character, 1);
}

// Null when the window is gone or takes no drops; the drag handlers treat both as a refusal.
platform::DropTarget* PictureView::Target() const
{
    return Alive() ? dynamic_cast<platform::DropTarget*>(&m_wnd) : nullptr;
}

void PictureView::dragEnterEvent(QDragEnterEvent* event)
{
    platform::DropTarget* target = Target();
    const DWORD effect = target ? target->OnDragEnter(Offer(*event->mimeData()), DropKeys(event->modifiers()),
                                                      Local(event->position()))
                                : DROPEFFECT_NONE;
    if (effect == DROPEFFECT_NONE) {
        // After an ignored enter, Qt sends no moves for this drag.
        event->ignore();
        return;
    }
    event->setDropAction(Action(effect));
    event->accept();
}

void PictureView::dragMoveEvent(QDragMoveEvent* event)
{
    platform::DropTarget* target = Target();
    // A move passes no data, only keys and place, so a target that needs the formats must remember
    // them from OnDragEnter.
    const DWORD effect =
        target ? target->OnDragOver(DropKeys(event->modifiers()), Local(event->position())) : DROPEFFECT_NONE;
    if (effect == DROPEFFECT_NONE) {
        event->ignore();
        return;
    }
    event->setDropAction(Action(effect));
    event->accept();
}

void PictureView::dragLeaveEvent(QDragLeaveEvent*)
{
    if (platform::DropTarget* target = Target())
        target->OnDragLeave();
}

void PictureView::dropEvent(QDropEvent* event)
{
    platform::DropTarget* target = Target();
    if (!target)
        return;
    // Asked once more because keys or position may have changed since the last move; OnDrop gets
    // this fresh effect.
    const DWORD effect = target->OnDragOver(DropKeys(event->modifiers()), Local(event->position()));
    if (target->OnDrop(Offer(*event->mimeData()), effect, Local(event->position()))) {
        event->setDropAction(Action(effect));
        event->accept();
    }
}

} // namespace gui
