#pragma once
// Renders the window model with Qt widgets: every window of the model that is shown gets a widget
// made for its kind, kept in step with the model's changes, and the operator's actions on the
// widgets go back into the model by control id.
#include "platform/ui/UiHost.h"

#include <QPointer>
#include <QWidget>

#include <set>
#include <unordered_map>

class CDialog;
class CFrameWnd;
class CMenu;
class QMenu;
class QMenuBar;

namespace gui {

class Renderer {
public:
    Renderer();
    ~Renderer();

    void OnWindowChanged(CWnd& wnd, platform::WindowChange change);
    // The widget that shows a window; null while it has none.
    QWidget* WidgetOf(const CWnd* wnd) const;
    // Makes (or finds) the top-level widget of a window; dialogs become Qt dialogs.
    QWidget* TopLevelFor(CWnd& wnd);
    // Shows a window's top-level widget in front of its owner's window; the first time, it is sized
    // to its content and at least to its window's size (a dialog's template's), to fit the screen the
    // owner is on, and placed over the owner (centred on the screen without one).
    QWidget* ShowTopLevel(CWnd& wnd);
    // Applies the pending changes now.
    void Flush();

    // A widget for a child window, made inside the parent widget.
    QWidget* Build(CWnd& wnd, QWidget* parent);
    // Fills a Qt menu from a model menu; chosen items go to the owner as commands.
    static void FillMenu(QMenu& menu, const CMenu& model, CWnd* owner, bool sendCommands);
    void Forget(const CWnd* wnd);
    // Drops the window's widget: it no longer speaks to the model, hides and is deleted.
    void Retire(const CWnd& wnd);
    void Register(CWnd& wnd, QWidget* widget);
    bool IsApplying() const { return m_applying > 0; }

    // Brings a widget up to date with its window.
    void Sync(CWnd& wnd);

private:
    void QueueFlush();
    static void SyncStacking(CWnd& wnd, QWidget& widget);
    static QMenuBar* DialogMenuBar(CMenu& menu, CWnd& wnd, QWidget* parent);

    std::unordered_map<const CWnd*, QPointer<QWidget>> m_widgets;
    std::set<CWnd*> m_dirty;
    bool m_flushQueued = false;
    int m_applying = 0;
    friend class Applying;
};

// Marks the renderer as writing to widgets, so that their signals are not taken for the operator's.
class Applying {
public:
    explicit Applying(Renderer& renderer) : m_renderer(renderer) { ++m_renderer.m_applying; }
    ~Applying() { --m_renderer.m_applying; }

private:
    Renderer& m_renderer;
};

Renderer& TheRenderer();

} // namespace gui
