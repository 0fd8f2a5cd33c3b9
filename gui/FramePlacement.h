#pragma once
// Keeps a frame window's rectangle and maximised state the same in the model and on the screen: a
// placement the model sets (the one it restores at start) is shown, and the operator's moves, resizes
// and maximising go into the model, which keeps them for the next start.
#include "platform/core/WinTypes.h"
#include "platform/loop/Msg.h"

#include <QObject>

class CWnd;
class QWidget;

namespace gui {

class Renderer;

class FramePlacement : public QObject {
public:
    FramePlacement(Renderer& renderer, CWnd& frame, QWidget& window);
    // Shows the model's placement when it changed since it was last seen.
    void Sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's placement into the model, unless the model has one not yet shown.
    void Report();
    bool ModelChanged() const;
    void Remember();

    Renderer& m_renderer;
    CWnd& m_frame;
    HWND m_handle; // the frame is spoken to only while this is a window
    QWidget& m_window;
    CRect m_seen{0, 0, 0, 0}; // none yet: the first Sync shows the model's
    bool m_seenMaximized = false;
};

} // namespace gui
