#pragma once
// The frame window of the model as a Qt main window: its menu bar, tool bars, docking bars and
// status bar around the view.
#include "platform/core/WinTypes.h"

#include <QMainWindow>

#include <map>
#include <vector>

class CExtControlBar;
class CFrameWnd;
class CWnd;
class QDockWidget;
class QLabel;
class QToolBar;
class QToolButton;

namespace gui {

class FramePlacement;
class Renderer;

class MainWindow : public QMainWindow {
public:
    MainWindow(Renderer& renderer, CFrameWnd& frame);
    // Makes the widgets of the frame's bars and view.
    void Rebuild();
    // Brings bars, menus and panes up to date.
    void Sync();
    // A floating bar whose mini frame takes input while the frame may not (a modal state leaves it).
    bool HasUsableFloatingBar() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // An Alt key of the frame's accelerators reaches the model as a key press, not as the mnemonic of a
    // menu bar title with the same letter.
    bool event(QEvent* event) override;
    // The size and place the operator gives a bar go into the bar, which the frame's layout keeps.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncMenuBar(CWnd& bar);
    void SyncToolBar(CWnd& bar, QToolBar& toolBar);
    // The frame's tool bars get a Qt tool bar each (also those made while the frame shows); those
    // of tool bars that are gone go.
    void MatchToolBars();
    void AddToolBar(CWnd& bar);
    void SyncStatusBar(CWnd& bar);
    void PlaceDock(CWnd& bar, QDockWidget& dock);
    void AddCaptionButtons(CExtControlBar& bar, QDockWidget& dock, const QString& caption);
    // The caption button shows as the bar's state says: shown or not, its glyph and its tool tip.
    void SyncCaptionButton(CWnd& bar);
    // A disabled frame disables its view, menus and bars, but not the floating bars that take input.
    void SyncEnabled();

    Renderer& m_renderer;
    CFrameWnd& m_frame;
    std::map<const CWnd*, QToolBar*> m_toolBars;
    std::map<const CWnd*, QDockWidget*> m_docks;
    std::map<const CWnd*, QToolButton*> m_captionButtons;
    // The docked size last given to each bar's dock, so that only a change of the bar's size resizes it.
    std::map<const CWnd*, QSize> m_dockSizes;
    std::vector<QLabel*> m_panes;
    FramePlacement* m_placement;
    bool m_closing = false;
};

// The key of a Qt key event as the model's virtual key; 0 for keys it has none for.
UINT VirtualKey(int qtKey);
// The high word of the key's messages: its scan code, with the extended-key bit where it has one.
WORD KeyFlags(UINT key, Qt::KeyboardModifiers modifiers);
// Delivers a key press to a window of the model as the system does: translation first. A held
// key's repeats say that the key was already down.
void DeliverKey(CWnd& target, UINT key, Qt::KeyboardModifiers modifiers, bool repeated);

} // namespace gui
