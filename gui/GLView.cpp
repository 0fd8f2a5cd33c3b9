#include "gui/GLView.h"

#include "gui/MainWindow.h"
#include "gui/MouseKeys.h"
#include "gui/PictureView.h"
#include "gui/QtUiHost.h"
#include "gui/Renderer.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WinSystem.h"
#include "view/CTView.h"
#include "view/render/GLSurface.h"

#include <GL/gl.h>
#include <QScreen>
#include <QSurfaceFormat>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gui {

namespace {

// Mesa's software rasterisers name themselves so.
bool IsSoftwareRendererName(const char* renderer)
{
    if (!renderer)
        return false;
    std::string name(renderer);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "software", "swrast"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

std::unordered_map<const CTView*, GLView*>& Views()
{
    static std::unordered_map<const CTView*, GLView*> views;
    return views;
}

// Draws into the widget's frame buffer; a kept scene is copied aside and drawn back.
class WidgetSurface : public render::GLSurface {
public:
    explicit WidgetSurface(const CTView& view) : m_view(view) {}

    bool MakeCurrent() override
    {
        GLView* widget = Widget();
        if (!widget || !widget->isValid())
            return false;
        widget->makeCurrent();
        return true;
    }
    CSize GetSize() const override
    {
        GLView* widget = Widget();
        if (!widget)
            return CSize(0, 0);
        const qreal ratio = widget->devicePixelRatioF();
        return CSize(int(widget->width() * ratio), int(widget->height() * ratio));
    }
    void Resize(CSize) override {}
    // The widget's one format, as the window system made it; a software renderer's is a generic one.
    std::vector<PIXELFORMATDESCRIPTOR> DescribePixelFormats() const override
    {
        GLView* widget = Widget();
        if (!widget)
            return {};
        const QSurfaceFormat surface = widget->format();
        PIXELFORMATDESCRIPTOR format;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
        if (widget->IsSoftwareRenderer())
            format.dwFlags |= PFD_GENERIC_FORMAT;
        if (surface.swapBehavior() != QSurfaceFormat::SingleBuffer)
            format.dwFlags |= PFD_DOUBLEBUFFER;
        if (surface.stereo())
            format.dwFlags |= PFD_STEREO;
        auto bits = [](int value) { return BYTE(std::max(value, 0)); };
        format.cRedBits = bits(surface.redBufferSize());
        format.cGreenBits = bits(surface.greenBufferSize());
        format.cBlueBits = bits(surface.blueBufferSize());
        format.cAlphaBits = bits(surface.alphaBufferSize());
        format.cColorBits = BYTE(format.cRedBits + format.cGreenBits + format.cBlueBits + format.cAlphaBits);
        format.cDepthBits = bits(surface.depthBufferSize());
        format.cStencilBits = bits(surface.stencilBufferSize());
        return {format};
    }
    int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR&) const override { return 1; }
    int GetDisplayBitsPerPixel() const override
    {
        GLView* widget = Widget();
        return widget && widget->screen() ? widget->screen()->depth() : 32;
    }
    void KeepScene() override
    {
        const CSize size = GetSize();
        m_scene.resize(std::size_t(size.cx) * std::size_t(size.cy) * 4);
        m_sceneSize = size;
        glReadPixels(0, 0, size.cx, size.cy, GL_RGBA, GL_UNSIGNED_BYTE, m_scene.data());
    }
    void RestoreScene() override
    {
        if (!m_scene.empty() && m_sceneSize == GetSize())
            DrawImage(m_sceneSize, m_scene);
    }
    // Outside a paint the widget repaints; the kept scene, when it still fits, is shown again as it is.
    void Present() override
    {
        if (GLView* widget = Widget(); widget && !widget->IsPainting())
            widget->RequestPaint(!m_scene.empty() && m_sceneSize == GetSize());
    }

private:
    GLView* Widget() const
    {
        auto it = Views().find(&m_view);
        return it == Views().end() ? nullptr : it->second;
    }

    const CTView& m_view;
    std::vector<unsigned char> m_scene;
    CSize m_sceneSize;
};

} // namespace

GLView::GLView(CTView& view, QWidget* parent) : QOpenGLWidget(parent), m_view(view)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    setFormat(format);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    Views()[&view] = this;
}

GLView::~GLView()
{
    auto it = Views().find(&m_view);
    if (it != Views().end() && it->second == this)
        Views().erase(it);
}

std::unique_ptr<render::GLSurface> GLView::MakeSurface(CTView& view) { return std::make_unique<WidgetSurface>(view); }

bool GLView::ViewAlive() const { return TheRenderer().WidgetOf(&m_view) == this; }

void GLView::initializeGL()
{
    m_softwareRenderer = IsSoftwareRendererName(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    m_view.TearDownOpenGL();
    m_view.SetSurface(MakeSurface(m_view));
    m_view.SetUpOpenGL();
}

void GLView::resizeGL(int width, int height)
{
    if (!ViewAlive())
        return;
    m_view.MoveWindow(0, 0, width, height, FALSE);
}

void GLView::RequestPaint(bool showLast)
{
    m_showLast = showLast;
    update();
}

void GLView::paintGL()
{
    if (!ViewAlive())
        return;
    m_painting = true;
    if (std::exchange(m_showLast, false))
        m_view.ShowLastFrame();
    else
        m_view.SendMessage(WM_PAINT);
    m_painting = false;
}

void GLView::SendMouse(UINT message, QMouseEvent* event)
{
    if (!ViewAlive())
        return;
    // The view's client area is the frame buffer's: device pixels, as its viewport.
    const QPoint local = (event->position() * devicePixelRatioF()).toPoint();
    const QPoint global = event->globalPosition().toPoint();
    platform::SetMessagePos(POINT{global.x(), global.y()});
    platform::SetKeyDown(VK_SHIFT, event->modifiers() & Qt::ShiftModifier);
    platform::SetKeyDown(VK_CONTROL, event->modifiers() & Qt::ControlModifier);
    m_view.SendMessage(message, MouseKeys(event->buttons(), event->modifiers()),
                       MAKELPARAM(WORD(local.x()), WORD(local.y())));
    // The pointer the view sets over its client area.
    if (IsWindow(m_view.m_hWnd)) {
        ShowWidgetPointer(*this, platform::QueryPointer(m_view));
    }
    update();
}

void GLView::mousePressEvent(QMouseEvent* event)
{
    if (!ViewAlive())
        return;
    setFocus();
    QtUiHost::OperatorPress press(event->globalPosition().toPoint());
    switch (event->button()) {
    case Qt::LeftButton: SendMouse(WM_LBUTTONDOWN, event); break;
    case Qt::RightButton: SendMouse(WM_RBUTTONDOWN, event); break;
    case Qt::MiddleButton: SendMouse(WM_MBUTTONDOWN, event); break;
    default: break;
    }
}

void GLView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!ViewAlive())
        return;
    QtUiHost::OperatorPress press(event->globalPosition().toPoint());
    switch (event->button()) {
    case Qt::LeftButton: SendMouse(WM_LBUTTONUP, event); break;
    case Qt::RightButton: SendMouse(WM_RBUTTONUP, event); break;
    case Qt::MiddleButton: SendMouse(WM_MBUTTONUP, event); break;
    default: break;
    }
}

void GLView::mouseMoveEvent(QMouseEvent* event) { SendMouse(WM_MOUSEMOVE, event); }

void GLView::enterEvent(QEnterEvent* event)
{
    // The view shows the arrow until it sets a pointer of its own.
    platform::SetPointer(platform::Pointer::Arrow);
    QOpenGLWidget::enterEvent(event);
}

void GLView::leaveEvent(QEvent* event)
{
    if (!ViewAlive())
        return;
    m_view.SendMessage(WM_MOUSELEAVE, 0, 0);
    QOpenGLWidget::leaveEvent(event);
}

void GLView::mouseDoubleClickEvent(QMouseEvent* event)
{
    SendMouse(event->button() == Qt::RightButton ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK, event);
}

void GLView::wheelEvent(QWheelEvent* event)
{
    if (!ViewAlive())
        return;
    const QPoint global = event->globalPosition().toPoint();
    platform::SetMessagePos(POINT{global.x(), global.y()});
    const short delta = short(event->angleDelta().y());
    // The application sees the wheel first (the AVI recorder may take it).
    MSG msg;
    msg.hwnd = m_view.m_hWnd;
    msg.message = WM_MOUSEWHEEL;
    msg.wParam = MAKEWPARAM(WORD(MouseKeys(event->buttons(), event->modifiers())), WORD(delta));
    // A screen point that the view's ScreenToClient turns into its device-pixel client point.
    const QPoint screen = mapToGlobal(QPoint(0, 0)) + (event->position() * devicePixelRatioF()).toPoint();
    msg.lParam = MAKELPARAM(WORD(screen.x()), WORD(screen.y()));
    CWinApp* app = AfxGetApp();
    if (!app || !app->PreTranslateMessage(&msg))
        m_view.SendMessage(msg.message, msg.wParam, msg.lParam);
    update();
}

void GLView::keyReleaseEvent(QKeyEvent* event)
{
    if (!ViewAlive())
        return;
    if (event->key() != Qt::Key_Shift || event->isAutoRepeat()) {
        QOpenGLWidget::keyReleaseEvent(event);
        return;
    }
    // Repeat count 1, the scan code, previous state down and transition bits set.
    const WORD flags = WORD(KeyFlags(VK_SHIFT, event->modifiers()) | 0xC000);
    m_view.SendMessage(WM_KEYUP, VK_SHIFT, MAKELPARAM(1, flags));
    update();
}

void GLView::keyPressEvent(QKeyEvent* event)
{
    if (!ViewAlive())
        return;
    if (const UINT key = VirtualKey(event->key()))
        DeliverKey(m_view, key, event->modifiers(), event->isAutoRepeat());
    else
        QOpenGLWidget::keyPressEvent(event);
    update();
}

} // namespace gui
