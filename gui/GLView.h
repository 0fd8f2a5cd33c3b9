#pragma once
// The 3-D view's window: a Qt OpenGL widget with a compatibility-profile context into which the
// view's own drawing code draws; the mouse and the wheel go to the view as its window messages.
#include <QOpenGLWidget>

#include "platform/core/WinTypes.h"

#include <memory>

class CTView;

namespace render {
class GLSurface;
}

namespace gui {

class GLView : public QOpenGLWidget {
public:
    GLView(CTView& view, QWidget* parent);
    ~GLView() override;

    // The surface the view draws through; the view takes it when it sets up OpenGL.
    static std::unique_ptr<render::GLSurface> MakeSurface(CTView& view);
    bool IsPainting() const { return m_painting; }
    // Whether the context's renderer draws in software (known once the context is made).
    bool IsSoftwareRenderer() const { return m_softwareRenderer; }
    // Asks for a repaint; with showLast it shows the view's last frame again instead of a new one.
    void RequestPaint(bool showLast);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Only Shift's release reaches the view: it ends the point selection tool's polygon.
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void SendMouse(UINT message, QMouseEvent* event);
    // False once the view's window is destroyed: the widget waits for its deletion and speaks to nothing.
    bool ViewAlive() const;

    CTView& m_view;
    bool m_painting = false;
    bool m_softwareRenderer = false;
    bool m_showLast = false;
};

} // namespace gui
