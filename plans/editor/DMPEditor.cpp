/*
 * Runs the modeless window in which a measurement plan is edited, with the step list at the left,
 * the selected step's arguments in a grid at the right and a splitter bar between them. Commands
 * and grid messages are mapped to handlers in the constructor; a handler that changes steps
 * usually calls FillStepList to rebuild the list and then SelectStep to show the chosen step in
 * m_stepEditor. List rows and plan indices are the same numbers, so m_selected and m_copied must
 * be moved or reset whenever steps shift. The step editor is cleared before steps are removed or
 * replaced. The window owns itself and its plan: PostNcDestroy deletes the object, and the
 * destructor deletes the plan.
 */
#include "plans/editor/DMPEditor.h"

#include "app/CTApp.h"
#include "controls/common/CSplitterControl.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/settings/PasswordDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "olmarek/ui/SevereWarning.h"
#include "plans/ButtonCaptionTip.h"
#include "plans/EmbeddedMP.h"
#include "plans/EmbeddedPlanLookup.h"
#include "plans/MPStepReferenceItem.h"
#include "plans/MPWrapper.h"
#include "plans/SubroutineCommandIds.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/editor/DMPDetails.h"
#include "plans/editor/DMPEditorStepList.h"
#include "plans/editor/DMPFunctionTree.h"
#include "plans/editor/DSdkCodeViewer.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"
#include "platform/grid/CGXControl.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "res/resource.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

IMPLEMENT_DYNAMIC(DMPEditor, CDialog)

namespace
{

// These rectangles are also the source of the margins that MeasureLayout records, so moving a
// control here changes how OnSize places it later.
const platform::DialogRegistration editorDialog([] {
    return platform::DialogTemplate(IDD_MP_EDITOR, "Measurement Plan Editor", CRect(0, 0, 1072, 560))
        .Button(IDC_MPE_NEW, "New MP", 0, CRect(6, 6, 96, 30))
        .Button(IDC_MPE_SAVE, "Save MP [F2]", 0, CRect(100, 6, 210, 30))
        .Button(IDC_MPE_ADD_STEP, "Add Step [F3]", 0, CRect(214, 6, 324, 30))
        .Button(IDC_MPE_MOVE_UP, "Move the step up", 0, CRect(328, 6, 462, 30))
        .Button(IDC_MPE_MOVE_DOWN, "Move the step down", 0, CRect(466, 6, 616, 30))
        .Button(IDC_MPE_DETAILED_VIEW, "Detailed View", 0, CRect(620, 6, 730, 30))
        .Button(IDC_MPE_RUN, "Run [F5]", 0, CRect(734, 6, 824, 30))
        .Button(IDC_MPE_SDK_CODE, "SDK Code Generation", 0, CRect(828, 6, 988, 30))
        .Group("Step List", int(IDC_MPE_STEP_LIST_GROUP), CRect(6, 36, 240, 554))
        .ListView(IDC_MPE_STEP_LIST, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(12, 54, 234, 548))
        .EndGroup()
        .Custom(int(IDC_MPE_STEP_GRID), "GXWND", WS_BORDER | WS_TABSTOP, CRect(248, 36, 1066, 554))
        .Static(IDC_MPE_SPLITTER, "", 0, CRect(242, 36, 247, 554));
});

// Where the splitter bar was left, and the editor's own place.
constexpr const char* kWindowsSection = "windows";
constexpr const char* kSplitterKey = "DMPEditor.splitter1";
// Saving and restoring the bar must pass the same kind and the same key, so both calls take them
// from here.
constexpr int kSplitterPersistKind = 11;

// A child's rectangle in the editor's client coordinates.
CRect RectInDialog(const CWnd& child)
{
    CRect rect, parent;
    child.GetWindowRect(&rect);
    child.GetParent()->GetWindowRect(&parent);
    rect.OffsetRect(-parent.left, -parent.top);
    return rect;
}

using platform::MenuItem;
using platform::MenuPopup;

// Entries that repeat a button's id, such as IDC_MPE_SAVE, reach the same handler as the button
// through one MapCommand line.
const platform::MenuRegistration editorMenu(
    IDR_MP_EDITOR_MENU,
    {MenuPopup("&File", {MenuItem(ID_MPE_CLEAR, "&Clear"), MenuItem(ID_MPE_LOAD, "&Load"),
                         MenuItem(IDC_MPE_SAVE, "&Save"), MenuItem(ID_MPE_SAVE_AS, "Save &As..."),
                         MenuItem(IDC_MPE_RUN, "&Run"), MenuItem(ID_MPE_EXIT, "E&dov")}),
     MenuPopup("&Step", {MenuItem(IDC_MPE_ADD_STEP, "&Add"), MenuItem(IDC_MPE_MOVE_UP, "Move &Up"),
                         MenuItem(IDC_MPE_MOVE_DOWN, "Move &Down"), MenuItem(IDC_MPE_DETAILED_VIEW, "Detailed &View")}),
     MenuPopup("&Password", {MenuItem(ID_MPE_SET_PASSWORD, "&Set Password..."),
                             MenuItem(ID_MPE_REMOVE_PASSWORD, "&Remove Password")})});

// The popups are picked by position, not by their captions: ShowStepMenu takes number 1. A popup
// added in front of it would shift that number.
const platform::MenuRegistration stepMenu(
    IDR_MP_EDITOR_STEP_MENU,
    {MenuPopup("0", {MenuItem(ID_MPF_INSERT_AFTER, "Insert After"), MenuItem(ID_MPF_INSERT_BEFORE, "Insert Before"),
                     MenuItem(ID_MPF_INSERT_END, "Insert at the End")}),
     MenuPopup("1", {MenuItem(ID_MPE_STEP_PROPERTIES, "Properties"), MenuItem(ID_MPE_DELETE_STEP, "Delete"),
                     MenuItem(ID_MPE_COPY_STEP, "Copy"), MenuItem(ID_MPE_PASTE_STEP, "Paste"),
                     MenuItem(ID_MPE_TOGGLE_REM, "Comment Line (REM)"),
                     MenuItem(ID_MPE_TOGGLE_BREAKPOINT, "Breakpoint (BRK)"),
                     MenuItem(ID_MPE_EDIT_SUBROUTINE, "Edit Subroutine"),
                     MenuItem(ID_MPE_CLEAR_ALL_REM, "Clear All Comments"),
                     MenuItem(ID_MPE_CLEAR_ALL_BREAKPOINTS, "Clear All Breakpoints")}),
     // The report table's cell menu.
     MenuPopup("2", {MenuItem(ID_REPORT_TABLE_CLEAR, "Clear"), MenuItem(ID_REPORT_TABLE_ADD_TEXT, "Add Text"),
                     MenuItem(ID_REPORT_TABLE_ADD_REFERENCE, "Add Reference"),
                     MenuItem(ID_REPORT_TABLE_ADD_GRAPHICS, "Add Graphics File")})});

// The command id of a step that is nothing but a remark. Such a step cannot have its REM or
// breakpoint toggled from the menu, is listed between <<< and >>>, and keeps its REM flag when all
// comments are cleared.
constexpr LONG stepComment = 8000;

} // namespace

// Takes over the plan, which must come from new because the destructor deletes it. No window
// exists yet, so this just sets up members and the message map; everything that touches controls
// waits for OnInitDialog.
DMPEditor::DMPEditor(MPWrapper* plan)
    : GridDialog(IDD_MP_EDITOR), m_plan(plan), m_stepEditor(&m_grid),
      m_stepList(std::make_unique<StepListFancyList>(*this))
{
    MapCommand(IDC_MPE_NEW, &DMPEditor::OnNewMP);
    MapCommand(IDC_MPE_SAVE, &DMPEditor::OnSave);
    MapCommand(IDC_MPE_ADD_STEP, &DMPEditor::OnAddStep);
    MapCommand(IDC_MPE_MOVE_UP, &DMPEditor::OnMoveUp);
    MapCommand(IDC_MPE_MOVE_DOWN, &DMPEditor::OnMoveDown);
    MapCommand(IDC_MPE_RUN, &DMPEditor::OnRun);
    MapCommand(IDC_MPE_SDK_CODE, &DMPEditor::OnSdkCode);
    MapCommand(IDC_MPE_DETAILED_VIEW, &DMPEditor::OnDetailedView);
    MapCommand(ID_MPE_CLEAR, &DMPEditor::OnClear);
    MapCommand(ID_MPE_LOAD, &DMPEditor::OnLoad);
    MapCommand(ID_MPE_SAVE_AS, &DMPEditor::OnSaveAs);
    MapCommand(ID_MPE_SET_PASSWORD, &DMPEditor::OnSetPassword);
    MapCommand(ID_MPE_REMOVE_PASSWORD, &DMPEditor::OnRemovePassword);
    MapCommand(ID_MPE_COPY_STEP, &DMPEditor::OnCopyStep);
    MapCommand(ID_MPE_DELETE_STEP, &DMPEditor::OnDeleteStep);
    MapCommand(ID_MPE_PASTE_STEP, &DMPEditor::OnPasteStep);
    MapCommand(ID_MPE_TOGGLE_REM, &DMPEditor::OnToggleRem);
    MapCommand(ID_MPE_CLEAR_ALL_REM, &DMPEditor::OnClearAllRem);
    MapCommand(ID_MPE_TOGGLE_BREAKPOINT, &DMPEditor::OnToggleBreakpoint);
    MapCommand(ID_MPE_CLEAR_ALL_BREAKPOINTS, &DMPEditor::OnClearAllBreakpoints);
    MapCommand(ID_MPE_EDIT_SUBROUTINE, &DMPEditor::OnEditSubroutine);
    MapCommand(ID_MPE_EXIT, &DMPEditor::OnExit);
    MapCommand(ID_MPE_SAVE_AND_CLOSE, &DMPEditor::OnOK);
    MapUpdate(ID_MPE_REMOVE_PASSWORD, &DMPEditor::OnUpdateRemovePassword);
    MapUpdate(ID_MPE_LOAD, &DMPEditor::OnUpdateFileCommand);
    MapUpdate(ID_MPE_SAVE_AS, &DMPEditor::OnUpdateFileCommand);
    MapUpdate(IDC_MPE_RUN, &DMPEditor::OnUpdateRun);
    MapMessage(WM_INITMENUPOPUP, &DMPEditor::OnInitMenuPopup);
    MapNotify(NM_CLICK, IDC_MPE_STEP_LIST, &DMPEditor::OnStepListClick);
    MapNotify(NM_DBLCLK, IDC_MPE_STEP_LIST, &DMPEditor::OnStepListDoubleClick);
    MapMessage(WM_MP_STEP_TEXT_CHANGED, &DMPEditor::OnStepTextChanged);
    MapMessage(CGridControl::kMethodChosen, &DMPEditor::OnMethodChosen);
    MapMessage(CGridControl::kValueChosen, &DMPEditor::OnValueChosen);
    MapMessage(CGridControl::kEditEnded, &DMPEditor::OnEditEnded);
    MapMessage(CGridControl::kHotSpotEditEnded, &DMPEditor::OnHotSpotEditEnded);
    MapMessage(CGridControl::kHotSpotPressed, &DMPEditor::OnHotSpotPressed);
    MapMessage(CGridControl::kButtonPressed, &DMPEditor::OnButtonPressed);
    // One handler answers for the whole id range, so a new button gets its tip without another
    // entry here.
    MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &DMPEditor::OnToolTipText);
}

DMPEditor::~DMPEditor()
{
    // The embedded source is told while the plan pointer is still valid, hence before the delete.
    // For a plan without such a source the cast gives null and the step is skipped.
    if (auto* source = dynamic_cast<EmbeddedMP*>(m_plan->GetEmbeddedSource()))
        source->ForgetEditedPlan(m_plan);
    delete m_plan;
}

void DMPEditor::DoDataExchange(CDataExchange* dx)
{
    GridDialog::DoDataExchange(dx);
    // Attaches the m_stepList object to the list control made from the template, so that the
    // list's messages pass through that object's class.
    DDX_Control(dx, int(IDC_MPE_STEP_LIST), *m_stepList);
}

BOOL DMPEditor::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_stepList, so it has to come before the
    // list gets its style and its column.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_stepList->SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT);
    m_stepList->InsertColumn(0, BKWLang.Get("Function"), LVCFMT_LEFT, 768);
    m_stepList->EnableToolTips(TRUE);
    ApplyBoldFont(*this, m_groupFont, {IDC_MPE_STEP_LIST_GROUP});
    SetWindowText("MP: " + m_plan->GetFilePath());
    m_stepEditor.Initialize(IDC_MPE_STEP_GRID, this);
    // The buttons show icons; their captions are the tips.
    const std::pair<UINT, UINT> buttonIcons[] = {
        {IDC_MPE_NEW, IDI_MPE_NEW},         {IDC_MPE_SAVE, IDI_MPE_SAVE},
        {IDC_MPE_ADD_STEP, IDI_MPE_ADD_STEP}, {IDC_MPE_MOVE_UP, IDI_MP_BACK},
        {IDC_MPE_MOVE_DOWN, IDI_MP_FORWARD}, {IDC_MPE_DETAILED_VIEW, IDI_MPE_DETAILED_VIEW},
        {IDC_MPE_RUN, IDI_MP_RUN_STOPPED},  {IDC_MPE_SDK_CODE, IDI_MPE_SDK_CODE}};
    // The icon's resource number travels in the pointer argument itself; it is widened through
    // uintptr_t first so that the cast to a pointer has the right size. An id without a button is
    // passed over.
    for (const auto& [id, icon] : buttonIcons)
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(int(id))))
            button->SetIcon(reinterpret_cast<void*>(static_cast<std::uintptr_t>(icon)));
    EnableToolTips(TRUE);
    // A subroutine cannot be run by itself: its button is hidden here, OnUpdateRun greys the menu
    // entry and OnRun refuses the command if it still arrives.
    if (CWnd* run = GetDlgItem(int(IDC_MPE_RUN)))
        run->ShowWindow(m_plan->IsSubroutine() ? SW_HIDE : SW_SHOW);
    // The editor's commands have a profile of their own, named after the plan; the menu bar shows its
    // menu, without a gripper, in the editor's own paint manager.
    CExtCmdManager::Get().ProfileSetup(m_plan->GetFilePath(), m_hWnd);
    CExtCmdManager::Get().UpdateFromMenu(m_plan->GetFilePath(), IDR_MP_EDITOR_MENU);
    if (!m_menuBar.Create(nullptr, this, IDC_MPE_MENU_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS) ||
        !m_menuBar.LoadMenuBar(IDR_MP_EDITOR_MENU))
        return FALSE;
    m_menuBar.SetBarStyle(m_menuBar.GetBarStyle() & ~CBRS_GRIPPER);
    m_menuBar.SetPaintManager(&m_menuBarPainter);
    BKWLang.TranslateMenu(m_menuBar.GetMenu());
    m_menuBar.UpdateMenuBar();
    if (CWnd* details = GetDlgItem(int(IDC_MPE_DETAILED_VIEW)))
        details->ShowWindow(SW_SHOW);
    // Has to run while the controls still stand where the template put them. OnSize leaves them
    // alone until this has set m_initialised.
    MeasureLayout();
    // The splitter bar takes the place of the hidden static between the two halves and may move
    // 150 pixels either way.
    if (CWnd* place = GetDlgItem(int(IDC_MPE_SPLITTER))) {
        // Hiding the static does not change its rectangle, so the bar can still take its place
        // from it.
        place->ShowWindow(SW_HIDE);
        m_splitter.Create(WS_CHILD | WS_VISIBLE, RectInDialog(*place), this, IDC_MPE_SPLITTER);
        m_splitter.SetRange(150, 150, -1);
    }
    // The list comes first, because SelectStep reads the selection back from the list control that
    // FillStepList sets.
    FillStepList();
    SelectStep();
    m_hotkeys.Init(this);
    UpdateData(FALSE);
    return TRUE;
}

// Records the margins that OnSize later keeps. With the template's rectangles in a client area of
// 1072 by 560, the grid gaps are 560 - 554 = 6 below and 1072 - 1066 = 6 at the right, the list
// gap is 560 - 548 = 12, and the group ends 554 - 548 = 6 below the list. If a control is missing,
// m_initialised stays false and nothing is resized.
void DMPEditor::MeasureLayout()
{
    CWnd* list = GetDlgItem(int(IDC_MPE_STEP_LIST));
    CWnd* group = GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP));
    if (!list || !group || !m_grid.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const CRect grid = RectInDialog(m_grid), steps = RectInDialog(*list), box = RectInDialog(*group);
    m_gridBottomGap = client.bottom - grid.bottom;
    m_listBottomGap = client.bottom - steps.bottom;
    m_groupBelowList = box.bottom - steps.bottom;
    m_gridRightGap = client.right - grid.right;
    m_initialised = true;
}

// Stretches the list, its group and the bar in height, and the grid in both directions; the split
// between left and right changes through MoveSplitterPanes alone. With a list gap of 12 and a
// height of 700, the list ends at 688, and with 6 below the list the group and the bar end at 694.
// The base class is called first, and a minimised window is left as it was, since its size says
// nothing about the layout.
void DMPEditor::OnSize(UINT type, int cx, int cy)
{
    GridDialog::OnSize(type, cx, cy);
    CWnd* list = GetDlgItem(int(IDC_MPE_STEP_LIST));
    CWnd* group = GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP));
    if (!m_initialised || type == SIZE_MINIMIZED || !list || !group)
        return;
    // However small the window, no control is turned inside out.
    CRect steps = RectInDialog(*list);
    // With a list top of 54, a gap of 12 and a height of 40 the sum gives 28, which lies above the
    // top; the maximum holds the bottom at 54, so the list has no height instead of a negative
    // one.
    steps.bottom = std::max<LONG>(steps.top, cy - m_listBottomGap);
    list->MoveWindow(&steps);
    CRect box = RectInDialog(*group);
    box.bottom = steps.bottom + m_groupBelowList;
    group->MoveWindow(&box);
    if (m_splitter.GetSafeHwnd()) {
        CRect bar = RectInDialog(m_splitter);
        bar.bottom = box.bottom;
        m_splitter.MoveWindow(&bar);
    }
    CRect grid = RectInDialog(m_grid);
    grid.right = std::max<LONG>(grid.left, cx - m_gridRightGap);
    grid.bottom = std::max<LONG>(grid.top, cy - m_gridBottomGap);
    m_grid.MoveWindow(&grid);
    m_grid.Invalidate();
}

LRESULT DMPEditor::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answering here keeps the message from the default handler, which would repaint the title
    // bar.
    if (message == WM_NCACTIVATE && GXDiscardNcActivate())
        return TRUE;
    if (message == WM_NOTIFY && lParam) {
        // Notification structures begin with the same header but differ after it. The delta may
        // therefore be read only once the code and the sender have shown that this one comes from
        // the splitter bar.
        const auto* notice = reinterpret_cast<const SPC_NMHDR*>(lParam);
        if (notice->hdr.code == SPN_SIZED && m_splitter.GetSafeHwnd() && notice->hdr.hwndFrom == m_splitter.m_hWnd) {
            MoveSplitterPanes(notice->delta);
            return 0;
        }
    }
    return GridDialog::DefWindowProc(message, wParam, lParam);
}

// Moves width from one half to the other: the list and its group keep their left edge, the grid
// its right edge. A delta of 20 takes a list from 12..234 to 12..254 and a grid from 248..1066 to
// 268..1066; a negative delta does the reverse.
void DMPEditor::MoveSplitterPanes(int delta)
{
    CSplitterControl::ChangeWidth(GetDlgItem(int(IDC_MPE_STEP_LIST)), delta, CW_LEFTALIGN);
    CSplitterControl::ChangeWidth(GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP)), delta, CW_LEFTALIGN);
    CSplitterControl::ChangeWidth(&m_grid, -delta, CW_RIGHTALIGN);
    m_grid.Invalidate();
}

// Keys are offered to the menu bar first, then to the hotkeys, then to the step list. Returning
// TRUE ends the handling, so the list control does not move its own selection a second time after
// MoveSelection.
BOOL DMPEditor::PreTranslateMessage(MSG* msg)
{
    if (m_menuBar.TranslateMainFrameMessage(msg))
        return TRUE;
    if (msg->message != WM_KEYDOWN)
        return CDialog::PreTranslateMessage(msg);
    if (m_hotkeys.ProcessMessage(msg))
        return TRUE;
    CWnd* list = GetDlgItem(int(IDC_MPE_STEP_LIST));
    // Up, Down and Delete act on steps just when the list itself has the message. Without this
    // test, pressing Delete while typing in a grid cell would delete the selected step.
    if (!list || msg->hwnd != list->m_hWnd)
        return CDialog::PreTranslateMessage(msg);
    switch (msg->wParam) {
    case VK_UP: MoveSelection(-1); return TRUE;
    case VK_DOWN: MoveSelection(1); return TRUE;
    case VK_DELETE: OnDeleteStep(); return TRUE;
    default: return CDialog::PreTranslateMessage(msg);
    }
}

// Moves the selection by delta and stops at both ends, because GetStepAt finds no step there: with
// three steps and index 2 selected, Down asks for index 3 and nothing changes.
void DMPEditor::MoveSelection(int delta)
{
    const int selected = ReadSelection();
    if (selected < 0 || !m_plan->GetStepAt(selected + delta))
        return;
    m_selected = selected + delta;
    FillStepList();
    SelectStep();
}

void DMPEditor::OnContextMenu(CWnd* wnd, CPoint point)
{
    CWnd* list = GetDlgItem(int(IDC_MPE_STEP_LIST));
    if (list && wnd == list)
        ShowStepMenu(point);
}

// Builds the menu for the selected step and runs what is chosen. It is loaded anew each time, so
// entries removed or greyed for one step do not carry over to the next.
void DMPEditor::ShowStepMenu(CPoint point)
{
    MPStep* step = m_plan->GetStepAt(ReadSelection());
    CMenu menu;
    if (!step || !menu.LoadMenu(IDR_MP_EDITOR_STEP_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(1);
    BKWLang.TranslateMenu(popup);
    // This window maps no command for Properties; a double click on the step opens them instead.
    popup->DeleteMenu(ID_MPE_STEP_PROPERTIES, MF_BYCOMMAND);
    // A remark step can be neither commented out nor given a breakpoint, so these entries are
    // greyed as a group, the two that clear all steps included.
    if (step->m_commandId == stepComment) {
        for (UINT id : {ID_MPE_TOGGLE_REM, ID_MPE_TOGGLE_BREAKPOINT, ID_MPE_CLEAR_ALL_REM, ID_MPE_CLEAR_ALL_BREAKPOINTS})
            popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    } else if (step->m_rem) {
        popup->CheckMenuItem(ID_MPE_TOGGLE_REM, MF_BYCOMMAND | MF_CHECKED);
    }
    if (step->m_commandId != SubroutineCommand::Run)
        popup->EnableMenuItem(ID_MPE_EDIT_SUBROUTINE, MF_BYCOMMAND | MF_GRAYED);
    // m_copied is -1 until a step is copied and again after steps have shifted; GetStepAt then
    // finds nothing and Paste is greyed.
    if (!m_plan->GetStepAt(m_copied))
        popup->EnableMenuItem(ID_MPE_PASTE_STEP, MF_BYCOMMAND | MF_GRAYED);
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed. The id
    // is then sent as an ordinary command, so the menu uses the same handlers as the buttons and
    // the menu bar.
    if (const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                                  point.x, point.y, this))
        SendMessage(WM_COMMAND, chosen);
}

// Runs the MapUpdate handlers over a popup about to open, which a frame window does by itself but
// a dialog does not. Without it Remove Password, Load, Save As and Run would keep the state they
// were loaded with.
LRESULT DMPEditor::OnInitMenuPopup(WPARAM menu, LPARAM)
{
    CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(menu));
    if (!popup)
        return 0;
    CCmdUI state;
    state.m_pMenu = popup;
    state.m_nIndexMax = UINT(popup->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = popup->GetMenuItemID(int(state.m_nIndex));
        // Separators report the id 0 and entries that open a submenu report -1; neither has an
        // update handler. The FALSE leaves entries without a handler enabled.
        if (state.m_nID != 0 && state.m_nID != UINT(-1))
            state.DoUpdate(this, FALSE);
    }
    return 0;
}

void DMPEditor::OnUpdateRemovePassword(CCmdUI* ui)
{
    ui->Enable(m_plan->HasPassword());
}

// Load and Save As are greyed for a plan that came from an embedded source; plain Save stays
// available.
void DMPEditor::OnUpdateFileCommand(CCmdUI* ui)
{
    ui->Enable(!m_plan->HasEmbeddedSource());
}

void DMPEditor::OnUpdateRun(CCmdUI* ui)
{
    ui->Enable(!m_plan->IsSubroutine());
}

void DMPEditor::OnGridCellToggled(ROWCOL, ROWCOL column, int state)
{
    m_stepEditor.SetValueCellKind(int(column), state);
}

void DMPEditor::OnGridChoiceSelected(ROWCOL, ROWCOL column, int, const CStringArray& choices, const CString& current)
{
    m_stepEditor.SetValueCellChoices(int(column), choices, current);
}

void DMPEditor::OnGridLButtonUp(int, UINT)
{
    m_stepEditor.UpdateButtonStates();
}

// Reads a cell of the step editor's argument grid; while no such grid exists the result is an
// empty string.
CString DMPEditor::CellText(WPARAM row, LPARAM column) const
{
    const CGridControl* arguments = m_stepEditor.GetArgumentGrid();
    return arguments ? arguments->GetValueRowCol(ROWCOL(row), ROWCOL(column)) : CString();
}

// The grid already holds the chosen text when this message comes, so the text is read from the
// cell. The LPARAM is not a plain column: ChoiceColumn has to extract the column from it before
// the cell can be read. The plan counts as modified whether or not the argument was reached.
LRESULT DMPEditor::OnMethodChosen(WPARAM row, LPARAM combo)
{
    const LPARAM column = LPARAM(CGridControl::ChoiceColumn(combo));
    const bool reached = m_stepEditor.OnModeChosen(GridStepEditWrapper::ArgumentOfRow(ROWCOL(row)), CellText(row, column));
    m_modified = true;
    return reached;
}

LRESULT DMPEditor::OnValueChosen(WPARAM row, LPARAM combo)
{
    const LPARAM column = LPARAM(CGridControl::ChoiceColumn(combo));
    m_stepEditor.OnValueChosen(GridStepEditWrapper::ArgumentOfRow(ROWCOL(row)), CellText(row, column));
    m_modified = true;
    return TRUE;
}

// A refused text is reported and answered with FALSE, and m_modified then stays as it was; an
// accepted one marks the plan modified.
LRESULT DMPEditor::OnEditEnded(WPARAM row, LPARAM column)
{
    // A title or comment edit: the step list follows on 1180.
    if (!m_stepEditor.OnEditEnded(ROWCOL(row), ROWCOL(column), GridStepEditWrapper::ArgumentOfRow(ROWCOL(row)))) {
        AfxMessageBox(BKWLang.Get("Invalid Entry"));
        return FALSE;
    }
    m_modified = true;
    return TRUE;
}

// Unlike OnEditEnded, a refusal shows no message here; it is just passed back as the result, and
// the plan is marked modified either way.
LRESULT DMPEditor::OnHotSpotEditEnded(WPARAM row, LPARAM column)
{
    const bool accepted =
        m_stepEditor.OnHotSpotEditEnded(ROWCOL(row), ROWCOL(column), GridStepEditWrapper::ArgumentOfRow(ROWCOL(row)));
    m_modified = true;
    return accepted;
}

LRESULT DMPEditor::OnHotSpotPressed(WPARAM row, LPARAM)
{
    const bool reached = m_stepEditor.OnHotSpotClicked(GridStepEditWrapper::ArgumentOfRow(ROWCOL(row)));
    m_modified = true;
    return reached;
}

LRESULT DMPEditor::OnButtonPressed(WPARAM row, LPARAM column)
{
    const bool shown = m_stepEditor.OnButtonClicked(ROWCOL(row), int(column));
    m_modified = true;
    return shown;
}

// Builds one list line. A step numbered 3 with the title Scan and the comment left edge gives "[3]
// Scan   <left edge>", with REM or BRK after the number when flagged; REM wins if both are set.
// The number is the step's own m_stepIndex, not the index passed in, and that index must be valid
// because the step is used without a null test.
CString DMPEditor::FormatStepLine(int index) const
{
    const MPStep& step = *m_plan->GetStepAt(index);
    const int number = int(step.m_stepIndex);
    CString line;
    if (step.m_comment.IsEmpty())
        line.Format(step.m_rem ? "[%d] REM %s" : step.m_breakpoint ? "[%d] BRK %s" : "[%d] %s", number, step.m_title);
    else
        line.Format(step.m_rem ? "[%d] REM %s   <%s>" : step.m_breakpoint ? "[%d] BRK %s   <%s>" : "[%d] %s   <%s>",
                    number, step.m_title, step.m_comment);
    // A remark step carries the REM flag, so its line "[4] REM Note" becomes "[4] <<< Note >>>".
    if (step.m_commandId == stepComment) {
        line.Replace("REM", "<<<");
        line += " >>>";
    }
    if (m_plan->IsOldStyleCommand(int(step.m_commandId)) || m_plan->GetCommandVersion(int(step.m_commandId)) == -100)
        line += BKWLang.Get(" ** Old Style **");
    return line;
}

// Rebuilds the whole list from the plan, since an insertion, deletion or move can change several
// numbers and rows at once. It also brings m_selected back into range, which lets callers set it
// without checking the new step count.
void DMPEditor::FillStepList(bool scroll)
{
    const int count = m_plan->GetStepCount();
    if (m_selected < 0)
        m_selected = 0;
    // After the last of five steps is deleted, m_selected is 4 and the count 4, so row 3 is
    // selected. In an empty plan the 0 set above becomes -1 and no row is selected.
    if (m_selected >= count)
        m_selected = count - 1;
    auto* list = static_cast<CListCtrl*>(GetDlgItem(int(IDC_MPE_STEP_LIST)));
    if (!list)
        return;
    // The catalogue, and with it its images, is made anew when a plan is loaded.
    list->SetImageList(m_plan->GetCatalogImages(), LVSIL_SMALL);
    list->DeleteAllItems();
    for (int i = 0; i < count; ++i) {
        list->InsertItem(i, FormatStepLine(i), m_plan->GetCommandImageIndex(m_plan->GetStepAt(i)->m_commandId));
        list->SetItemData(i, DWORD_PTR(i));
    }
    if (m_selected >= 0) {
        // DeleteAllItems has dropped the selection, so it is set again here; ReadSelection looks
        // for this state.
        list->SetItemState(m_selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (scroll)
            list->EnsureVisible(m_selected, FALSE);
    }
}

// Gives the index of the selected step, or -1. The control's own selection counts, and m_selected
// stands in if the control is missing. The result is checked against the plan, so callers may use
// any index from 0 up without a further test.
int DMPEditor::ReadSelection() const
{
    auto* list = static_cast<CListCtrl*>(GetDlgItem(int(IDC_MPE_STEP_LIST)));
    const int selected = list ? list->GetNextItem(-1, LVNI_SELECTED) : m_selected;
    return m_plan->GetStepAt(selected) ? selected : -1;
}

// Shows the step selected in the list in the step editor, or empties the editor when there is
// none. It does not choose a step itself: to select another one, set m_selected and call
// FillStepList first.
void DMPEditor::SelectStep()
{
    const int selected = ReadSelection();
    if (selected < 0) {
        m_stepEditor.Clear();
        m_selected = -1;
        return;
    }
    MPStep* step = m_plan->GetStepAt(selected);
    m_stepEditor.ShowStep(step);
    if (step->m_commandId == SubroutineCommand::Run)
        m_stepEditor.RefreshSpecialArguments(true);
    m_stepEditor.RefreshArguments();
    m_selected = selected;
}

void DMPEditor::OnStepListDoubleClick(NMHDR*, LRESULT*)
{
    OnStepProperties();
}

// The properties may alter what the line shows, so both the list and the step editor are
// refreshed. The plan is marked modified without asking whether anything was changed.
void DMPEditor::OnStepProperties()
{
    MPStep* step = m_plan->GetStepAt(ReadSelection());
    if (!step)
        return;
    step->EditProperties();
    m_modified = true;
    FillStepList();
    SelectStep();
}

void DMPEditor::OnStepListClick(NMHDR*, LRESULT*)
{
    SelectStep();
}

// Just the list is refilled; the step editor, in which the text was edited, is left as it is.
LRESULT DMPEditor::OnStepTextChanged(WPARAM, LPARAM)
{
    FillStepList(false); // the edit that changed the text has marked the plan modified
    return 0;
}

// Makes a step from a catalogue node and selects it. Nodes out of range and nodes that are not
// commands are refused with false, before anything is allocated.
bool DMPEditor::InsertCatalogStep(int index, int nodeIndex)
{
    if (nodeIndex < 0 || nodeIndex >= m_plan->GetCatalogSize() || !m_plan->GetCatalogNode(nodeIndex).IsCommand())
        return false;
    auto* step = new MPStep(m_plan);
    step->CreateArguments(nodeIndex);
    // An index outside the plan means the end: with four steps, both -1 and 9 become 4, and the
    // new step is the last.
    if (index < 0 || index > m_plan->GetStepCount())
        index = m_plan->GetStepCount();
    m_plan->InsertStep(index, step);
    m_plan->RebindOwners();
    // Steps behind the insertion have moved up by one, so a remembered copy index could now mean
    // another step.
    m_copied = -1;
    m_modified = true;
    m_selected = index;
    FillStepList();
    SelectStep();
    return true;
}

// At most one function tree is open per editor, and m_functionTree is not null while it is. If the
// window cannot be made, the object is deleted and the pointer reset, or the button would do
// nothing from then on.
void DMPEditor::OnAddStep()
{
    if (m_functionTree)
        return;
    m_functionTree = new DMPFunctionTree(*this);
    if (!DlgFontCode::PreModelessWithFont(m_functionTree, IDD_MP_FUNCTION_TREE, this)) {
        delete m_functionTree;
        m_functionTree = nullptr;
        return;
    }
    m_functionTree->ShowWindow(SW_SHOW);
}

// The details edit the plan's arguments in place, so the password is checked before they open and
// the plan counts as modified once they are closed, even if nothing was changed.
void DMPEditor::OnDetailedView()
{
    if (!m_plan->CheckPassword())
        return;
    DMPDetails details(*m_plan, true);
    if (DlgFontCode::PreModalWithFont(&details, IDD_MP_DETAILS))
        details.DoModal();
    m_modified = true;
}

// The tracker, handed to the viewer, keeps a second viewer from opening while one is up. If the
// window cannot be made, the viewer is deleted here.
void DMPEditor::OnSdkCode()
{
    if (m_sdkViewerTracker.IsAlreadyPopped())
        return;
    auto* viewer = new DSdkCodeViewer(m_plan, &m_sdkViewerTracker);
    if (!DlgFontCode::PreModelessWithFont(viewer, IDD_SDK_CODE_VIEWER)) {
        delete viewer;
        return;
    }
    viewer->ShowWindow(SW_SHOW);
}

// Deletes the selected step. If other steps refer to it, their descriptions are listed and the
// deletion needs a Yes; without references it happens at once.
void DMPEditor::OnDeleteStep()
{
    const int selected = ReadSelection();
    if (selected < 0)
        return;
    BKWObArray<MPStepReferenceItem> references;
    bool remove = true;
    if (m_plan->FindReferences(references, selected)) {
        CString text;
        for (unsigned long i = 0; i < references.GetSize(); ++i)
            text += references[i].m_description + "\r\n";
        text += BKWLang.Get("Continue with delete anyway?") + "\r\n";
        remove = AfxMessageBox(text, MB_ICONERROR | MB_YESNO) == IDYES;
    }
    if (remove) {
        // The step editor was given a pointer to this step by ShowStep, so it has to let go before
        // the step is removed.
        m_stepEditor.Clear();
        m_plan->m_steps.DeleteAt(static_cast<unsigned long>(selected));
        m_plan->RepairStepReferences(selected, selected);
        // The next step has moved into this index and becomes the selected one; after deleting the
        // last step FillStepList falls back to the one before it.
        m_selected = selected;
        m_copied = -1;
    }
    FillStepList();
    SelectStep();
    m_modified = true;
}

// Swaps the step with the next one, then has the references repaired for both positions, so that
// they follow the steps. The selection moves along, and pressing the button again carries the same
// step further.
void DMPEditor::OnMoveDown()
{
    const int selected = ReadSelection();
    if (selected < 0 || selected + 1 >= m_plan->GetStepCount())
        return;
    m_plan->m_steps.Swap(static_cast<unsigned long>(selected), static_cast<unsigned long>(selected + 1));
    m_plan->RepairStepReferences(selected, selected + 1);
    m_selected = selected + 1;
    m_copied = -1;
    m_modified = true;
    FillStepList();
    SelectStep();
}

void DMPEditor::OnMoveUp()
{
    const int selected = ReadSelection();
    // Covers both no selection, -1, and the first step, 0, which has nothing above it to swap
    // with.
    if (selected <= 0)
        return;
    m_plan->m_steps.Swap(static_cast<unsigned long>(selected), static_cast<unsigned long>(selected - 1));
    m_plan->RepairStepReferences(selected, selected - 1);
    m_selected = selected - 1;
    m_copied = -1;
    m_modified = true;
    FillStepList();
    SelectStep();
}

// Remembers an index, not a copy. The step is duplicated when it is pasted, so changes made to it
// in between are included.
void DMPEditor::OnCopyStep()
{
    m_copied = ReadSelection();
}

// Puts a duplicate behind the selected step: with index 2 selected it becomes index 3. A copy
// serves for one paste, since the insertion may shift the index it was remembered by.
void DMPEditor::OnPasteStep()
{
    const int selected = ReadSelection();
    if (selected < 0 || !m_plan->GetStepAt(m_copied))
        return;
    m_plan->InsertStep(selected + 1, m_plan->CopyStep(m_copied));
    m_plan->RebindOwners();
    m_copied = -1;
    m_selected = selected;
    m_modified = true;
    FillStepList();
}

// A step is either commented out or a breakpoint, not both. Switching REM on for a breakpoint asks
// first and then clears the breakpoint; switching it off needs no question. OnToggleBreakpoint
// keeps the same rule from the other side.
void DMPEditor::OnToggleRem()
{
    MPStep* step = m_plan->GetStepAt(ReadSelection());
    if (!step)
        return;
    if (!step->m_rem && step->m_breakpoint) {
        if (AfxMessageBox(BKWLang.Get("Step presently designated as breakpoint.  Cannot set as a comment if presently "
                                      "a breakpoint.  Clear breakpoint designation and set as comment?"),
                          MB_YESNO) != IDYES)
            return;
        step->m_breakpoint = 0;
    }
    step->m_rem = !step->m_rem;
    FillStepList();
}

void DMPEditor::OnToggleBreakpoint()
{
    MPStep* step = m_plan->GetStepAt(ReadSelection());
    if (!step)
        return;
    if (!step->m_breakpoint && step->m_rem) {
        if (AfxMessageBox(BKWLang.Get("Step presently designated as comment.  Cannot set breakpoints on comments.  "
                                      "Clear comment designation and set as breakpoint?"),
                          MB_YESNO) != IDYES)
            return;
        step->m_rem = 0;
    }
    step->m_breakpoint = !step->m_breakpoint;
    FillStepList();
}

void DMPEditor::OnClearAllRem()
{
    for (int i = 0; i < m_plan->GetStepCount(); ++i) {
        // Remark steps keep their flag: FormatStepLine turns the REM it produces into <<<, so
        // without it their lines would end in >>> with no opening mark.
        if (m_plan->GetStepAt(i)->m_commandId != stepComment)
            m_plan->GetStepAt(i)->m_rem = 0;
    }
    FillStepList();
}

void DMPEditor::OnClearAllBreakpoints()
{
    for (int i = 0; i < m_plan->GetStepCount(); ++i)
        m_plan->GetStepAt(i)->m_breakpoint = 0;
    FillStepList();
}

// The question is asked only if the structure check fails, so a plan that passes goes on to be
// saved without one. False means that the user wants to continue editing.
bool DMPEditor::ValidateBeforeSave() const
{
    return m_plan->CheckSubroutineStructure() ||
           AfxMessageBox(BKWLang.Get("Save Anyway? - 'No' to continue editing"), MB_YESNO) == IDYES;
}

void DMPEditor::OnSave()
{
    // The modified flag goes down only after a completed save; a cancelled or failed one leaves
    // OnExit asking.
    if (ValidateBeforeSave() && m_plan->SaveWithDialog())
        m_modified = false;
}

void DMPEditor::OnSaveAs()
{
    if (!ValidateBeforeSave())
        return;
    CFileDialog dialog(FALSE, "mp", m_plan->GetFilePath(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "MP (*.mp)|*.mp|All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("Save Measurement Plan File");
    // lpstrTitle keeps just a pointer, so the text sits in a named variable that lives until
    // DoModal has returned.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK && m_plan->SaveAs(dialog.GetPathName()))
        m_modified = false;
}

void DMPEditor::OnLoad()
{
    // Loading replaces the steps, so the editor must let go of the present one beforehand. If the
    // load is cancelled, the calls at the end show the step again.
    m_stepEditor.Clear();
    if (m_plan->LoadWithDialog()) {
        int override = 0;
        // The password can be compared only after loading, because it comes with the plan. If it
        // is not accepted, the plan is emptied again, so no steps remain to be shown or edited.
        if (m_plan->HasPassword() &&
            !m_plan->AcceptsPassword(AskForPasswordHash("This Measurement Plan is password-protected", override))) {
            m_plan->Clear();
            SetWindowText("MP: " + m_plan->GetFilePath());
            AfxMessageBox(BKWLang.Get("This Measurement Plan can not be edited without the correct password"));
        }
        m_modified = false;
    }
    FillStepList();
    SelectStep();
}

void DMPEditor::OnClear()
{
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to clear all steps?"), MB_YESNO) != IDYES)
        return;
    m_stepEditor.Clear();
    m_plan->Clear();
    // An emptied plan counts as unmodified, so OnExit does not offer to save it.
    m_modified = false;
    FillStepList();
    SelectStep();
}

// Runs a copy of the plan as it stands in memory. Changes are offered for saving first, but a
// cancelled save does not stop the run.
void DMPEditor::OnRun()
{
    if (m_plan->IsSubroutine()) {
        AfxMessageBox(BKWLang.Get("Cannot Run Subroutines."));
        return;
    }
    if (m_modified && m_plan->SaveWithDialog())
        m_modified = false;
    CTApp* app = GetTheApp();
    if (!app)
        return;
    // The order matters: active runs are ended first, then the plan still shown is removed, and
    // only then is the new copy installed and started.
    if (MPWrapper* active = app->GetActiveMP())
        active->EndAllRuns();
    if (MPWrapper* current = app->GetCurrentMP()) { // a plan shown but not running
        // The application's pointer is cleared before the delete, so it does not refer to a
        // deleted plan in the meantime.
        app->SetCurrentMP(nullptr);
        delete current;
    }
    // The editor deletes its own plan on closing, so the run gets a separate one. After release()
    // the raw pointer is left with the application as its current plan.
    MPWrapper* copy = m_plan->MakeCopy().release();
    copy->SetPlanFolder(m_plan->GetPlanFolder());
    app->SetCurrentMP(copy);
    copy->Run(1);
}

// Each question depends on the one before. No to saving closes at once; Yes closes after a
// completed save; after a failed save the window stays open unless the user agrees to exit anyway.
void DMPEditor::OnExit()
{
    if (m_modified && AfxMessageBox(BKWLang.Get("Would you like to save the MP before exiting?"), MB_YESNO) == IDYES &&
        !m_plan->SaveWithDialog() && AfxMessageBox(BKWLang.Get("Failed to Save MP. Exit the Editor anyway?"), MB_YESNO) != IDYES)
        return;
    DestroyWindow();
}

// Replaces the base handler, which would end a modal dialog, while this window is modeless and has
// to be destroyed. It stays open if the check is declined or the save does not succeed.
void DMPEditor::OnOK()
{
    if (ValidateBeforeSave() && m_plan->SaveWithDialog())
        DestroyWindow();
}

// Opens the new plan elsewhere and leaves this editor and its plan untouched. From an embedded
// plan the new one is made in the current document's active collection; otherwise it is a plan on
// its own.
void DMPEditor::OnNewMP()
{
    CTDoc* document = GetCurrentDoc();
    if (m_plan->HasEmbeddedSource() && document)
        document->NewEmbeddedMP(document->GetDatabase().GetActiveCollection());
    else
        (new MPWrapper)->OpenEditor();
}

// Opens the plan that a Run step names in an editor of its own. Until the plan is loaded the
// unique_ptr holds it, so the early returns free it; it is released at the end because an editor
// deletes its plan itself.
void DMPEditor::OnEditSubroutine()
{
    MPStep* step = m_plan->GetStepAt(ReadSelection());
    if (!step || step->m_commandId != SubroutineCommand::Run)
        return;
    auto* path = step->GetArgumentAs<MPArgReturnString>(0, 103, true);
    if (!path)
        return;
    // A copy of the argument's text, so resolving the path below does not alter the step.
    CString name = path->m_value;
    auto plan = std::make_unique<MPWrapper>();
    // The mode of argument 0 tells where the name is looked up: among the current document's
    // embedded plans, or as a file whose relative path is resolved through this plan.
    if (step->GetArgumentAt(0)->GetMode() == "Embedded MP") {
        CTDoc* document = GetCurrentDoc();
        EmbeddedFile* source = document ? FindEmbeddedPlan(*document, name) : nullptr;
        if (!source || !plan->LoadFromEmbeddedFile(source))
            return;
        plan->SetEmbeddedSource(source);
    } else {
        m_plan->ResolveRelativePath(name);
        if (!plan->LoadFromFile(name))
            return;
    }
    plan.release()->OpenEditor();
}

void DMPEditor::OnSetPassword()
{
    CString digest;
    if (!PromptSetPassword(BKWLang.Get("Please enter the desired password twice for verification purposes"), digest))
        return;
    if (!DoSevereWarningConfirmationDlg(BKWLang.Get("You are applying a password to this measurement plan.  Once "
                                                    "this has been done, it will not be able to be opened without the "
                                                    "password.  Are you sure you really want to do this?"))) {
        AfxMessageBox(BKWLang.Get("User cancelled.  The measurement plan will NOT be password-protected."));
        m_plan->SetPasswordDigest(CString());
        return;
    }
    // Setting the digest changes the plan in memory; it reaches the file with the next save, so
    // the plan is marked modified.
    m_plan->SetPasswordDigest(digest);
    m_modified = true;
    AfxMessageBox(BKWLang.Get("The Measurement Plan has been protected with the entered password.  This password "
                              "will\nbe required in order to edit the Measurement Plan."));
}

void DMPEditor::OnRemovePassword()
{
    if (!m_plan->HasPassword()) {
        AfxMessageBox(BKWLang.Get("This Measurement Plan does not have a password"));
        return;
    }
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to remove the password protection from this Measurement "
                                  "Plan?"),
                      MB_YESNO) != IDYES)
        return;
    m_plan->SetPasswordDigest(CString());
    m_modified = true;
    AfxMessageBox(BKWLang.Get("Password Protection has been removed from this Measurement Plan"));
}

// Takes the window down in a fixed order: the function tree, which was given a reference to this
// editor, goes first, then the step editor is cleared while its grid still exists, and the plan
// forgets its editor. The base call comes last, as PostNcDestroy deletes this object during it and
// no member may be used afterwards. Without a window there is nothing to do and the result is
// FALSE.
BOOL DMPEditor::DestroyWindow()
{
    if (!GetSafeHwnd())
        return FALSE;
    if (m_functionTree)
        m_functionTree->DestroyWindow();
    m_stepEditor.Clear();
    m_plan->SetEditor(nullptr);
    // The profile it was set up under: a save under another name has changed the plan's path since.
    CExtCmdManager::Get().ProfileDestroy(CExtCmdManager::Get().ProfileNameFromWnd(m_hWnd));
    return GridDialog::DestroyWindow();
}

// The saved place is restored at the first showing only; later ones keep what the user has set
// since. The window is placed before the splitter, so that the bar is restored into the window's
// final size.
void DMPEditor::OnShowWindow(BOOL show, UINT status)
{
    GridDialog::OnShowWindow(show, status);
    if (show && !m_placed) {
        m_placed = true;
        PersistentWnd::RestoreWndRect(kWindowsSection, "DMPEditor", this, 15);
        RestoreSplitter();
    }
}

void DMPEditor::RestoreSplitter()
{
    if (!m_splitter.GetSafeHwnd())
        return;
    // The old place is read before the restore moves the bar, since the panes are shifted by the
    // difference: from 242 to 300 the delta is 58, so the list grows by 58 and the grid shrinks by
    // as much. Redrawing is off meanwhile to avoid flicker.
    const int before = RectInDialog(m_splitter).left;
    if (!PersistentWnd::RestoreWndRect(kWindowsSection, kSplitterKey, &m_splitter, kSplitterPersistKind))
        return;
    // The bar keeps its own height; only its place across comes back.
    CRect bar = RectInDialog(m_splitter);
    const int delta = bar.left - before;
    m_grid.SetRedraw(FALSE);
    MoveSplitterPanes(delta);
    m_grid.SetRedraw(TRUE);
}

// The windows still exist at this point, so their rectangles can be read and stored; the base
// class gets its turn after that.
void DMPEditor::OnDestroy()
{
    m_stepEditor.SaveLayouts();
    PersistentWnd::SaveWndRect(kWindowsSection, "DMPEditor", this, 15);
    if (m_splitter.GetSafeHwnd())
        PersistentWnd::SaveWndRect(kWindowsSection, kSplitterKey, &m_splitter, kSplitterPersistKind);
    GridDialog::OnDestroy();
}

void DMPEditor::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    ButtonCaptionTip(*this, header, result);
}

// The last call a window object receives, so it can delete itself here. The editor must therefore
// be made with new, and nobody else may delete it once its window exists.
void DMPEditor::PostNcDestroy()
{
    delete this;
}
