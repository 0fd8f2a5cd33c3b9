#pragma once
// The scroll container window on the desktop: a scroll area holding the contained window's widget
// over the picture the container paints of itself (its background and the corner between its
// bars), shown as the container's window class asks: with its pointer, erased in its background
// colour only when the class has one, and painted whole again when its size changes. The
// container is given the area's size, so that it lays out its content for it.
#include "platform/loop/Msg.h"

#include <QScrollArea>

class CExtScrollContainerWnd;
namespace platform {
struct WindowClass;
}

namespace gui {

class ScrollContainerView : public QScrollArea {
public:
    ScrollContainerView(CExtScrollContainerWnd& container, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool Alive() const;

    CExtScrollContainerWnd& m_container;
    HWND m_handle;
    const platform::WindowClass* m_class; // class records live as long as the program
};

} // namespace gui
