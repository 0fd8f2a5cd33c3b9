/*
 * Shows the model's main frame as a Qt main window and carries the operator's actions back to it.
 * Rebuild creates a widget for each of the frame's bars and for its view and ends in Sync, which
 * brings titles, menus, buttons, panes, docks and enabled states in line with the model. Docks
 * that are moved, resized, floated or closed report back through signals and the event filter, and
 * keys go to the model as Windows messages. The maps from model bars to widgets tie both
 * directions together, and the renderer's applying state keeps changes made by one side from
 * echoing back from the other.
 */
#include "gui/MainWindow.h"

#include "gui/FramePlacement.h"
#include "gui/Icons.h"
#include "gui/QtText.h"
#include "gui/Renderer.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinSystem.h"
#include "platform/ui/docking/CExtControlBar.h"
#include "platform/ui/docking/CExtMenuControlBar.h"
#include "platform/ui/docking/CExtStatusControlBar.h"
#include "res/resource.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace gui {

namespace {

// The left side also stands for ids not listed; the dockLocationChanged handler in Rebuild maps
// the areas back the same way.
Qt::DockWidgetArea AreaOf(UINT dockBarId)
{
    switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP: return Qt::TopDockWidgetArea;
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomDockWidgetArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
    }
}

// The kit's caption glyphs: 20 docks a floating bar, 10 lets a docked one auto-hide, 11 brings an
// auto-hidden one back.
QIcon CaptionGlyph(const QWidget& widget, int glyph)
{
    const QStyle::StandardPixmap pixmap = glyph == 20   ? QStyle::SP_TitleBarNormalButton
                                          : glyph == 11 ? QStyle::SP_TitleBarUnshadeButton
                                                        : QStyle::SP_TitleBarShadeButton;
    return widget.style()->standardIcon(pixmap);
}
} // namespace

// Qt's codes for A to Z and 0 to 9 equal the Windows virtual-key codes, so they pass unchanged.
// The function keys run consecutively in both: F5 is VK_F1 + 4. A result of 0 means no
// counterpart, and keyPressEvent then leaves the key to Qt.
UINT VirtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return UINT(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + UINT(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the Shift travels in the modifiers.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
    }
}

// The high word of a key message's lParam: the PC keyboard's scan code, with the extended-key bit
// (0x100) for the keys of the editing and arrow blocks that the numeric keypad repeats.
WORD KeyFlags(UINT key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    // The arrow block's Left gives 0x4B | 0x100 = 0x14B, the keypad's Left plain 0x4B.
    const WORD extended = keypad ? 0 : 0x100;
    // F1 to F10 have consecutive scan codes, 0x3B to 0x44; F11 and F12 lie apart from them.
    if (key >= VK_F1 && key < VK_F1 + 10)
        return WORD(0x3B + (key - VK_F1));
    switch (key) {
    case VK_F11: return 0x57;
    case VK_F12: return 0x58;
    case VK_ESCAPE: return 0x01;
    case VK_SHIFT: return 0x2A;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    // Enter is the other way round: here the keypad's key is the extended one.
    case VK_RETURN: return keypad ? 0x11C : 0x1C;
    case VK_SPACE: return 0x39;
    case VK_INSERT: return 0x52 | extended;
    case VK_DELETE: return 0x53 | extended;
    case VK_HOME: return 0x47 | extended;
    case VK_END: return 0x4F | extended;
    case VK_PRIOR: return 0x49 | extended;
    case VK_NEXT: return 0x51 | extended;
    case VK_LEFT: return 0x4B | extended;
    case VK_UP: return 0x48 | extended;
    case VK_RIGHT: return 0x4D | extended;
    case VK_DOWN: return 0x50 | extended;
    // Letters and digits end here too, so their messages carry no scan code.
    default: return 0;
    }
}

// Builds the key-down message Windows would send and offers it to the program's message
// translation first, where accelerators are taken; only a message nobody took goes to the window.
// Shift and Ctrl are set as pressed for the whole delivery, because handlers ask for the key state
// and not for Qt's modifiers.
void DeliverKey(CWnd& target, UINT key, Qt::KeyboardModifiers modifiers, bool repeated)
{
    platform::SetKeyDown(VK_SHIFT, modifiers & Qt::ShiftModifier);
    platform::SetKeyDown(VK_CONTROL, modifiers & Qt::ControlModifier);
    const bool alt = modifiers & Qt::AltModifier;
    MSG msg;
    msg.hwnd = target.m_hWnd;
    msg.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = key;
    // The low word is the repeat count 1, the high word the scan code with its extended bit: Left
    // from the arrow block gives 0x014B0001 before the Alt and repeat bits are added.
    msg.lParam = LPARAM(MAKELPARAM(1, KeyFlags(key, modifiers))) | (alt ? KF_ALTDOWN_LPARAM : 0) |
                 (repeated ? KF_REPEAT_LPARAM : 0);
    CWinApp* app = AfxGetApp();
    const bool taken = app ? app->PreTranslateMessage(&msg) : platform::WalkPreTranslateTree(&msg);
    // The translation may have run a command that destroyed the window, so the handle is tested
    // and the window looked up from it again.
    if (!taken && IsWindow(msg.hwnd))
        CWnd::FromHandle(msg.hwnd)->SendMessage(msg.message, msg.wParam, msg.lParam);
    // Released here because no key-up is delivered by this function; otherwise later mouse actions
    // would still see the keys held.
    platform::SetKeyDown(VK_SHIFT, false);
    platform::SetKeyDown(VK_CONTROL, false);
}

MainWindow::MainWindow(Renderer& renderer, CFrameWnd& frame)
    : m_renderer(renderer), m_frame(frame), m_placement(new FramePlacement(renderer, frame, *this))
{
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
}

void MainWindow::Rebuild()
{
    for (CWnd* child : m_frame.GetChildren()) {
        // The order of the casts matters: a menu bar can also pass as a tool bar, as the test in
        // MatchToolBars shows, so the special kinds are asked for before the general control bar.
        if (dynamic_cast<CExtMenuControlBar*>(child)) {
            m_renderer.Register(*child, menuBar());
            continue;
        }
        if (dynamic_cast<CExtToolControlBar*>(child)) {
            AddToolBar(*child);
            continue;
        }
        if (dynamic_cast<CExtStatusControlBar*>(child)) {
            m_renderer.Register(*child, statusBar());
            continue;
        }
        if (auto* bar = dynamic_cast<CExtControlBar*>(child)) {
            CString caption;
            bar->GetWindowText(caption);
            // A doubled ampersand is the escaped form of a single one: "Cut && Fill" is shown as
            // "Cut & Fill".
            caption.Replace("&&", "&");
            auto* dock = new QDockWidget(Text(caption), this);
            dock->setObjectName(QString::number(bar->GetDlgCtrlID()));
            if (bar->HasCaptionButton())
                AddCaptionButtons(*bar, *dock, Text(caption));
            if (CWnd* content = bar->GetWindow(GW_CHILD))
                dock->setWidget(m_renderer.Build(*content, dock));
            m_docks[bar] = dock;
            m_renderer.Register(*bar, dock);
            // Moves and sizes of the dock reach the model through eventFilter.
            dock->installEventFilter(this);
            // A dock is hidden for a moment while it floats or docks again; only a dock still hidden
            // once that is over was closed by the operator.
            connect(dock, &QDockWidget::visibilityChanged, [this, bar, dock](bool visible) {
                if (m_renderer.IsApplying() || visible)
                    return;
                // The dock is the timer's context, so the check is dropped if the dock is
                // destroyed first.
                QTimer::singleShot(0, dock, [this, bar, dock] {
                    // All is asked anew, as the state may have changed since the signal. Docks
                    // also vanish when the main window is minimized or hidden, which must not
                    // count as closing them, and a bar the model has already hidden needs no
                    // second hiding.
                    if (!m_renderer.IsApplying() && !dock->isVisible() && IsWindow(bar->m_hWnd) &&
                        bar->IsWindowVisible() && !isMinimized() && isVisible())
                        bar->ShowWindow(SW_HIDE);
                });
            });
            connect(dock, &QDockWidget::topLevelChanged, [this, bar, dock](bool floating) {
                // A bar that already floats in the model was floated by the program, so there is
                // nothing to report.
                if (m_renderer.IsApplying() || !floating || !IsWindow(bar->m_hWnd) || bar->IsFloating())
                    return;
                Applying applying(m_renderer);
                // The size is set before FloatAt so that the bar floats with the size the dock has
                // on screen. The guard above keeps what follows from being reported as another
                // action of the operator.
                bar->SetInitDesiredSizeFloating(CSize(dock->width(), dock->height()));
                bar->FloatAt(CPoint(dock->x(), dock->y()));
            });
            connect(dock, &QDockWidget::dockLocationChanged, [this, bar, dock](Qt::DockWidgetArea area) {
                // A floated dock is in no area: its float is taken as such above.
                if (m_renderer.IsApplying() || area == Qt::NoDockWidgetArea || dock->isFloating())
                    return;
                const UINT side = area == Qt::TopDockWidgetArea      ? AFX_IDW_DOCKBAR_TOP
                                  : area == Qt::BottomDockWidgetArea ? AFX_IDW_DOCKBAR_BOTTOM
                                  : area == Qt::RightDockWidgetArea  ? AFX_IDW_DOCKBAR_RIGHT
                                                                     : AFX_IDW_DOCKBAR_LEFT;
                Applying applying(m_renderer);
                bar->DockAt(side);
            });
            continue;
        }
        if (UINT(child->GetDlgCtrlID()) == AFX_IDW_PANE_FIRST)
            setCentralWidget(m_renderer.Build(*child, this));
    }
    // Runs after the loop because a bar docked below another is placed by finding that other one
    // in m_docks.
    Sync();
}

// A bar with a caption button of its own gets a title of its own: its caption, that button and the
// close button. A drag or a double click on the title floats and docks the bar as on any other.
void MainWindow::AddCaptionButtons(CExtControlBar& bar, QDockWidget& dock, const QString& caption)
{
    auto* title = new QWidget(&dock);
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(4, 1, 1, 1);
    row->setSpacing(1);
    row->addWidget(new QLabel(caption, title), 1);
    auto* own = new QToolButton(title);
    own->setObjectName("captionButton");
    own->setAutoRaise(true);
    row->addWidget(own);
    auto* close = new QToolButton(title);
    close->setObjectName("closeButton");
    close->setAutoRaise(true);
    close->setIcon(title->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    row->addWidget(close);
    // Replaces Qt's title bar together with its close button, which is why a close button is made
    // above.
    dock.setTitleBarWidget(title);
    m_captionButtons[&bar] = own;
    connect(own, &QToolButton::clicked, this, [&bar] {
        if (IsWindow(bar.m_hWnd))
            bar.ClickCaptionButton();
    });
    // Closing hides the dock, and the visibilityChanged handler set up in Rebuild then hides the
    // bar in the model.
    connect(close, &QToolButton::clicked, &dock, &QDockWidget::close);
}

void MainWindow::SyncCaptionButton(CWnd& bar)
{
    // Only bars entered by AddCaptionButtons are found here, which is what makes the cast below
    // valid.
    const auto button = m_captionButtons.find(&bar);
    if (button == m_captionButtons.end())
        return;
    const auto& model = static_cast<const CExtControlBar&>(bar);
    button->second->setVisible(model.IsCaptionButtonVisible());
    button->second->setIcon(CaptionGlyph(*button->second, model.GetCaptionButtonGlyph()));
    button->second->setToolTip(Text(model.GetCaptionButtonToolTip()));
}

// Creates an empty bar and registers it; its buttons come from SyncToolBar.
void MainWindow::AddToolBar(CWnd& child)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::number(child.GetDlgCtrlID()));
    bar->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, bar);
    m_toolBars[&child] = bar;
    m_renderer.Register(child, bar);
}

void MainWindow::MatchToolBars()
{
    const std::vector<CWnd*>& children = m_frame.GetChildren();
    for (auto it = m_toolBars.begin(); it != m_toolBars.end();) {
        // Being a child of the frame is not enough: a new bar can lie at the address of a
        // destroyed one. The entry stays only if the renderer still knows the same widget for it.
        if (std::find(children.begin(), children.end(), it->first) != children.end() &&
            m_renderer.WidgetOf(it->first) == it->second) {
            ++it;
            continue;
        }
        // The renderer retires the widget of a destroyed bar itself.
        it = m_toolBars.erase(it);
    }
    // Picks up tool bars the program created since the last call. Menu bars are left out because
    // they are shown by menuBar().
    for (CWnd* child : children)
        if (dynamic_cast<CExtToolControlBar*>(child) && !dynamic_cast<CExtMenuControlBar*>(child) &&
            !m_toolBars.count(child))
            AddToolBar(*child);
}

void MainWindow::Sync()
{
    Applying applying(m_renderer);
    // Comes before the loop, which uses the pointers kept in m_toolBars and fills the bars just
    // added.
    MatchToolBars();
    CString title;
    m_frame.GetWindowText(title);
    setWindowTitle(Text(title));
    setWindowIcon(WindowIcon(m_frame));
    m_placement->Sync();
    for (CWnd* child : m_frame.GetChildren()) {
        if (dynamic_cast<CExtMenuControlBar*>(child))
            SyncMenuBar(*child);
        else if (auto it = m_toolBars.find(child); it != m_toolBars.end())
            SyncToolBar(*child, *it->second);
        else if (dynamic_cast<CExtStatusControlBar*>(child))
            SyncStatusBar(*child);
        else if (auto dock = m_docks.find(child); dock != m_docks.end()) {
            PlaceDock(*child, *dock->second);
            SyncCaptionButton(*child);
        }
        else if (UINT(child->GetDlgCtrlID()) == AFX_IDW_PANE_FIRST && !m_renderer.WidgetOf(child)) {
            // The frame switched its view (a report sheet in place of the 3-D view, or back); the new
            // view shows at once, in the room of the one before.
            QWidget* view = m_renderer.Build(*child, this);
            // The main window owns its central widget and disposes of the one replaced here.
            setCentralWidget(view);
            view->setVisible(child->GetStyle() & WS_VISIBLE);
        }
    }
    // Last, so that tool bars and a view created above get their enabled state as well.
    SyncEnabled();
}

void MainWindow::SyncEnabled()
{
    const bool enabled = m_frame.IsWindowEnabled();
    // The window itself stays enabled even when the frame is not: Qt disables all children of a
    // disabled widget, floating docks included. The frame's state is therefore given to each part,
    // while a dock follows its bar's own input state and can stay usable under a modal window.
    setEnabled(true);
    if (QWidget* central = centralWidget())
        central->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
    statusBar()->setEnabled(enabled);
    for (const auto& [bar, toolBar] : m_toolBars)
        toolBar->setEnabled(enabled && bar->IsWindowEnabled());
    for (const auto& [bar, dock] : m_docks)
        dock->setEnabled(static_cast<const CExtControlBar*>(bar)->IsInputEnabled());
}

// Reads the model and not the docks, so the answer does not depend on whether Sync has run since
// the last change.
bool MainWindow::HasUsableFloatingBar() const
{
    for (const auto& [bar, dock] : m_docks) {
        const auto* model = static_cast<const CExtControlBar*>(bar);
        if (model->IsFloating() && model->IsShownOrAutoHidden() && model->IsInputEnabled())
            return true;
    }
    return false;
}

void MainWindow::SyncMenuBar(CWnd& bar)
{
    auto& model = static_cast<CExtMenuControlBar&>(bar);
    QMenuBar* menus = menuBar();
    menus->clear();
    menus->setVisible(bar.GetStyle() & WS_VISIBLE);
    CMenu* menu = model.GetMenu();
    if (!menu)
        return;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        CString text;
        menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
        QMenu* popup = menus->addMenu(Text(text));
        // The program prepares a popup just before it opens, and the entries are filled in again
        // from the result; on null the entries already there remain.
        connect(popup, &QMenu::aboutToShow, [this, &model, popup, i] {
            if (CMenu* prepared = model.OpenPopupByOperator(i))
                Renderer::FillMenu(*popup, *prepared, &m_frame, true);
        });
        // Filled right away too, so the popup has entries before it is first opened.
        if (CMenu* sub = menu->GetSubMenu(i))
            Renderer::FillMenu(*popup, *sub, &m_frame, true);
    }
}

void MainWindow::SyncToolBar(CWnd& bar, QToolBar& toolBar)
{
    auto& model = static_cast<CExtToolControlBar&>(bar);
    CString caption;
    bar.GetWindowText(caption);
    toolBar.setWindowTitle(Text(caption));
    toolBar.setVisible(bar.GetStyle() & WS_VISIBLE);
    toolBar.clear();
    // The model asks where a button is shown (a popup placed under it) from the widgets as they stand.
    model.SetItemRectSource([bar = QPointer<QToolBar>(&toolBar)](int index, CRect& rect) {
        if (!bar || index >= bar->actions().size())
            return false;
        QWidget* button = bar->widgetForAction(bar->actions()[index]);
        // A button that does not fit in the bar is not visible and has no place to report.
        if (!button || !button->isVisible())
            return false;
        const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
        rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + button->width(), topLeft.y() + button->height());
        return true;
    });
    // Each pass adds exactly one action, separators and controls included. The position in
    // actions() thus equals the model's button index, on which the function above relies, so no
    // button may be passed over without adding an action.
    for (int i = 0; i < model.GetButtonsCount(); ++i) {
        const UINT id = model.GetButtonID(i);
        if (!id) {
            toolBar.addSeparator();
            continue;
        }
        if (CWnd* control = model.GetButtonCtrl(i)) {
            QWidget* widget = m_renderer.WidgetOf(control);
            // A control already shown keeps its widget. One without a widget, or whose widget has
            // become a window of its own, is built anew inside this bar.
            if (!widget || widget->isWindow())
                widget = m_renderer.Build(*control, &toolBar);
            // In a tool bar the visibility of a widget is governed by its action, so the action is
            // the one shown.
            toolBar.addWidget(widget)->setVisible(true);
            widget->setMinimumWidth(control->GetDlgCtrlID() == IDC_WORKING_COLOR ? 20 : 60);
            continue;
        }
        const QString tip = Text(model.GetButtonTip(i));
        QAction* action = toolBar.addAction(CommandIcon(id, tip), tip);
        action->setToolTip(tip);
        action->setEnabled(model.IsButtonEnabled(i));
        // Only a checked button is checkable, so a click on an unchecked one does not leave it
        // pressed before the model says so. This has to precede setChecked, which has no effect on
        // an action that is not checkable.
        action->setCheckable(model.IsButtonChecked(i));
        action->setChecked(model.IsButtonChecked(i));
        connect(action, &QAction::triggered, [this, &model, i] {
            if (!m_renderer.IsApplying())
                model.PressButtonByOperator(i);
        });
        if (model.GetButtonMenu(i)) {
            auto* menu = new QMenu(&toolBar);
            connect(menu, &QMenu::aboutToShow, [this, &model, menu, i] {
                if (CMenu* prepared = model.OpenButtonMenuByOperator(i))
                    Renderer::FillMenu(*menu, *prepared, &m_frame, true);
            });
            action->setMenu(menu);
            // The tool bar makes the button when the action is added, so it can be looked up here.
            // A menu button opens its menu wherever it is pressed; others open it from the arrow
            // and run their command from the rest.
            if (auto* button = qobject_cast<QToolButton*>(toolBar.widgetForAction(action)))
                button->setPopupMode(model.IsMenuButton(i) ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
        }
    }
}

void MainWindow::SyncStatusBar(CWnd& bar)
{
    auto& model = static_cast<CExtStatusControlBar&>(bar);
    QStatusBar* status = statusBar();
    status->setVisible(bar.GetStyle() & WS_VISIBLE);
    // Labels are made once and reused, so a label's position in m_panes is the pane's number. The
    // first takes the free room, the others stand at the right end.
    while (int(m_panes.size()) < model.GetCount()) {
        auto* pane = new QLabel(status);
        if (m_panes.empty())
            status->addWidget(pane, 1);
        else
            status->addPermanentWidget(pane);
        m_panes.push_back(pane);
    }
    for (int i = 0; i < model.GetCount(); ++i) {
        QLabel* pane = m_panes[std::size_t(i)];
        pane->setText(Text(model.GetPaneText(i)));
        pane->setToolTip(Text(model.GetTipText(i)));
        if (i > 0) {
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // The model gives a sample text as the pane's width; 8 pixels are added to its
            // measured length.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(Text(model.GetPaneWidthText(i))) + 8);
        }
        pane->setAlignment(model.GetPaneAlign(i) == CExtStatusControlBar::Align::Centre ? Qt::AlignCenter
                                                                                          : Qt::AlignLeft);
        // A label shows either text or a picture, so the icon set last replaces the text of its
        // pane.
        if (UINT icon = model.GetPaneIcon(i))
            pane->setPixmap(ResourceIcon(icon).pixmap(16, 16));
    }
}

void MainWindow::PlaceDock(CWnd& bar, QDockWidget& dock)
{
    auto& model = static_cast<CExtControlBar&>(bar);
    if (model.IsFloating()) {
        dock.setFloating(true);
        // The model's 0 to 255 becomes Qt's 0.0 to 1.0: 128 gives about 0.5. The divisor is a
        // floating-point number, as an integer division would leave only 0 and 1.
        dock.setWindowOpacity(model.GetFloatingAlpha() / 255.0);
        const CPoint at = model.GetFloatingPosition();
        dock.move(at.x, at.y);
        // A bar without a usable floating size keeps the size its dock has.
        if (const CSize size = model.GetDesiredSizeFloating(); size.cx > 0 && size.cy > 0)
            dock.resize(size.cx, size.cy);
    } else if (model.GetDockBarId()) {
        dock.setFloating(false);
        const Qt::DockWidgetArea area = AreaOf(model.GetDockBarId());
        CExtControlBar* below = model.GetDockedBelow();
        auto other = below ? m_docks.find(below) : m_docks.end();
        // The split is made only when the upper bar's dock already lies in the same area.
        // Otherwise the dock is added on its own, and only if it is not in that area yet: adding
        // it again would change the arrangement there.
        if (other != m_docks.end() && dockWidgetArea(other->second) == area)
            splitDockWidget(other->second, &dock, Qt::Vertical);
        else if (dockWidgetArea(&dock) != area || !dock.parentWidget())
            addDockWidget(area, &dock);
        const bool vertical = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        // In a side column the width counts, at the top or bottom the height: a bar of 300 x 500
        // on the left is set to 300 wide, one of 800 x 120 at the top to 120 high.
        const CSize size = vertical ? model.GetDesiredSizeVertical() : model.GetDesiredSizeHorizontal();
        // Resized only when the bar's own size changed: the operator's size stays otherwise.
        if (QSize wanted(size.cx, size.cy); m_dockSizes[&bar] != wanted) {
            // At a bar's first placing the stored size is an invalid QSize, which differs from a
            // real one, so the bar's size is applied then too.
            m_dockSizes[&bar] = wanted;
            resizeDocks({&dock}, {vertical ? size.cx : size.cy}, vertical ? Qt::Horizontal : Qt::Vertical);
        }
        // A bar shown below another in a side column takes its own height there, also after the
        // split above laid the column out again.
        const bool split = other != m_docks.end() && dockWidgetArea(other->second) == area;
        if (vertical && split && model.IsShownOrAutoHidden()) {
            // Shown first so that the dock takes part in the layout when its height is set.
            dock.setVisible(true);
            resizeDocks({&dock}, {size.cy}, Qt::Vertical);
        }
    }
    // Holds for each case above, and is all that happens to a bar that neither floats nor has a
    // dock bar.
    dock.setVisible(model.IsShownOrAutoHidden());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Sizes that come from placing the docks in Sync are passed over; stored, they would overwrite
    // the model's wishes with what the layout happened to give.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && !m_renderer.IsApplying() &&
        isVisible())
        for (auto& [bar, dock] : m_docks) {
            if (dock != watched || !dock->isVisible() || !IsWindow(bar->m_hWnd))
                continue;
            auto* model = const_cast<CExtControlBar*>(static_cast<const CExtControlBar*>(bar));
            if (dock->isFloating()) {
                // While only the dock floats, the topLevelChanged handler has yet to tell the
                // model, so nothing is stored.
                if (model->IsFloating()) {
                    model->SetFloatingPosition(CPoint(dock->x(), dock->y()));
                    model->SetInitDesiredSizeFloating(CSize(dock->width(), dock->height()));
                }
            } else if (model->GetDockBarId() && !model->IsFloating()) {
                const Qt::DockWidgetArea area = dockWidgetArea(dock);
                CSize size;
                if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
                    // A bar below another in its column keeps its height there as well.
                    const CExtControlBar* below = model->GetDockedBelow();
                    const auto above = below ? m_docks.find(below) : m_docks.end();
                    const bool split = above != m_docks.end() && dockWidgetArea(above->second) == area;
                    // A dock alone in its column is as high as the column, which says nothing
                    // about the height wanted. With a dock of 280 x 700 and a wanted height of
                    // 400, 280 x 400 is stored; below another bar it is 280 x 700.
                    size = CSize(dock->width(), split ? dock->height() : model->GetDesiredSizeVertical().cy);
                    model->SetInitDesiredSizeVertical(size);
                } else {
                    size = CSize(model->GetDesiredSizeHorizontal().cx, dock->height());
                    model->SetInitDesiredSizeHorizontal(size);
                }
                // Remembered as already applied, so that the next PlaceDock does not take the
                // operator's drag for a new size from the model and resize the dock.
                m_dockSizes[bar] = QSize(size.cx, size.cy);
            }
        }
    // The event is only observed; the dock still handles it.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The model decides: its close may ask to save, refuse, or destroy the frame.
    if (m_closing || !IsWindow(m_frame.m_hWnd)) {
        event->accept();
        return;
    }
    // Ignored before the model is asked, so the window stays until the model itself ends the
    // frame.
    event->ignore();
    // A frame disabled under a modal window is not closed from its title bar.
    if (!m_frame.IsWindowEnabled())
        return;
    // Nothing follows this call, as the frame may be destroyed when it returns.
    platform::UserActions::Close(m_frame);
}

bool MainWindow::event(QEvent* event)
{
    // Qt asks with this event before it acts on a shortcut; accepting it makes the key arrive as
    // an ordinary press in keyPressEvent. Without this, Alt with a letter that is both an
    // accelerator of the program and a menu's mnemonic would open the menu.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const UINT virtualKey = VirtualKey(key.key());
        const platform::AcceleratorTable* table = m_frame.GetAccelerators();
        if (table && virtualKey && (held & Qt::AltModifier)) {
            // Alt+Shift+F, for example, is looked up as the key F with FALT and FSHIFT.
            const BYTE flags =
                FALT | (held & Qt::ShiftModifier ? FSHIFT : 0) | (held & Qt::ControlModifier ? FCONTROL : 0);
            if (platform::FindAccelerator(*table, virtualKey, flags)) {
                event->accept();
                return true;
            }
        }
    }
    return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const UINT key = VirtualKey(event->key());
    // A frame disabled under a modal window swallows the key, and Qt does not get it either.
    if (!m_frame.IsWindowEnabled())
        return;
    // Keys go to the active view, or to the frame when there is none.
    CWnd* target = m_frame.GetActiveView() ? m_frame.GetActiveView() : &m_frame;
    if (key)
        DeliverKey(*target, key, event->modifiers(), event->isAutoRepeat());
    else
        QMainWindow::keyPressEvent(event);
}

} // namespace gui
