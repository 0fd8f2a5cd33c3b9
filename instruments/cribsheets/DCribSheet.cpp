/*
 * Shows the wrapper's steps in a list and turns the operator's clicks into changes of the step
 * array or into SendItem calls to the instrument. Answers come back through OnMeasDone, which sets
 * status and image and may move on to the next step, and through OnLearnItem, which appends steps.
 * The array in CribWrapper is the shared state: the list mirrors it by index, so a change to one
 * must be followed by the same change to the other, mostly through FillList. The window deletes
 * itself when it is destroyed.
 */
#include "instruments/cribsheets/DCribSheet.h"

#include "document/ProgramServices.h"
#include "instruments/CribItem.h"
#include "instruments/CribSheet.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "instruments/cribsheets/DCribItemProperties.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPOnMeasDone.h"
#include "olmarek/ui/DWarnOnce.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/WinMessages.h"

#include <cstdint>
#include <iterator>

namespace
{

using platform::MenuItem;
using platform::MenuPopup;

// "Measure" and "Select Instrument" have the same rectangle on purpose, as UpdateInstrumentButtons
// shows one of them and hides the other.
const platform::DialogRegistration cribSheetDialog([] {
    return platform::DialogTemplate(DCribSheet::IDD, "Crib Sheet Dialog", CRect(0, 0, 420, 220))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .ListView(int(IDC_CRIB_LIST), LVS_REPORT | LVS_SINGLESEL, CRect(7, 7, 320, 190))
        .Static(int(IDC_CRIB_INSTRUMENT_LABEL), "Instrument:", 0, CRect(7, 198, 50, 208))
        .Static(int(IDC_CRIB_INSTRUMENT), "None Specified", 0, CRect(55, 198, 320, 208))
        .Button(int(IDC_CRIB_MEASURE), "Measure", 0, CRect(330, 7, 410, 21))
        .Button(int(IDC_CRIB_SELECT_INSTRUMENT), "Select Instrument", 0, CRect(330, 7, 410, 21))
        .Button(int(IDC_CRIB_CLEAR_ALL_STATUS), "Clear All Status", 0, CRect(330, 27, 410, 41))
        .Group("Script", int(IDC_CRIB_SCRIPT), CRect(327, 50, 413, 110))
        .Check(int(IDC_CRIB_LEARN_MODE), "Learn Mode", 0, CRect(332, 62, 408, 74))
        .Button(int(IDC_CRIB_ADD_NEW_ITEM), "Add New Item", 0, CRect(332, 82, 408, 96))
        .EndGroup()
        .DefButton(int(IDC_CRIB_DONE), "Done", 0, CRect(330, 190, 410, 204));
});

// OnRClick fetches the popup as submenu 0, and the constructor maps its command ids to the
// handlers.
const platform::MenuRegistration itemMenu(
    IDR_CRIB_ITEM_MENU,
    {MenuPopup("CribItem", {MenuItem(ID_CRIB_ITEM_DELETE, "Delete"), MenuItem(ID_CRIB_ITEM_EDIT, "Edit"),
                            MenuItem(ID_CRIB_ITEM_MOVE_UP, "Move Up"), MenuItem(ID_CRIB_ITEM_MOVE_DOWN, "Move Down"),
                            MenuItem(ID_CRIB_ITEM_MOVE_TOP, "Move Top"),
                            MenuItem(ID_CRIB_ITEM_MOVE_BOTTOM, "Move Bottom")})});

// The order must follow DCribSheet::Image, because a position here becomes the image number in the
// list.
constexpr UINT kStatusIcons[] = {IDI_CRIB_BLANK, IDI_CRIB_CLOCK, IDI_CRIB_MEASURED,
                                 IDI_CRIB_FAILED, IDI_CRIB_DONE,  IDI_CRIB_CURRENT};
// The image of each step status (open, measured, failed, done).
constexpr int kStatusImage[] = {DCribSheet::kBlank, DCribSheet::kMeasured, DCribSheet::kFailed, DCribSheet::kDone};
constexpr int kMargin = 5;
const char kWindowsSection[] = "Windows";
const char kPlacementKey[] = "DCribSheet";
constexpr int kPlacementKind = 15;

// Turns a stored status into an image number, for example status 1 into kStatusImage[1], which is
// kMeasured, image 2. A status outside the table, such as -1 or 4, gives the blank image instead
// of reading past the array.
int StatusImage(LONG status)
{
    return status >= 0 && status < LONG(std::size(kStatusImage)) ? kStatusImage[status] : DCribSheet::kBlank;
}

} // namespace

// The context row has to be set before the menu opens, since the commands find their step through
// it. A click beside the rows stores -1; the menu still opens, but ContextItem then returns -1 and
// the commands do nothing. The dialog is the menu's owner, so the chosen command arrives at its
// handlers.
void CribSheetFancyList::OnRClick(CPoint screenPoint, int item, int)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_CRIB_ITEM_MENU))
        return;
    m_dialog.SetContextRow(item >= 0 ? GetItemFromRow(DWORD_PTR(item)) : -1);
    CMenu* popup = menu.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, &m_dialog);
}

DCribSheet::DCribSheet(ModelessDialogTracker* tracker, CribWrapper& wrapper)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_wrapper(wrapper),
      m_list(std::make_unique<CribSheetFancyList>(*this))
{
    MapCommand(IDC_CRIB_DONE, [this] { DestroyWindow(); });
    MapCommand(IDC_CRIB_MEASURE, &DCribSheet::OnMeasure);
    MapCommand(IDC_CRIB_CLEAR_ALL_STATUS, &DCribSheet::OnClearAllStatus);
    MapCommand(IDC_CRIB_ADD_NEW_ITEM, &DCribSheet::OnAddNewItem);
    MapCommand(IDC_CRIB_SELECT_INSTRUMENT, &DCribSheet::OnSelectInstrument);
    MapCommand(IDC_CRIB_LEARN_MODE, &DCribSheet::OnLearnModeClicked);
    MapCommand(ID_CRIB_ITEM_DELETE, &DCribSheet::OnDeleteItem);
    MapCommand(ID_CRIB_ITEM_EDIT, &DCribSheet::OnEditItem);
    MapCommand(ID_CRIB_ITEM_MOVE_UP, &DCribSheet::OnMoveUp);
    MapCommand(ID_CRIB_ITEM_MOVE_DOWN, &DCribSheet::OnMoveDown);
    MapCommand(ID_CRIB_ITEM_MOVE_TOP, &DCribSheet::OnMoveTop);
    MapCommand(ID_CRIB_ITEM_MOVE_BOTTOM, &DCribSheet::OnMoveBottom);
    MapNotify(NM_CLICK, IDC_CRIB_LIST, &DCribSheet::OnListClick);
    // Keeps the operator from dragging the window smaller than 100 by 100 pixels.
    MapMessage(WM_GETMINMAXINFO, [](WPARAM, LPARAM info) {
        if (auto* sizes = reinterpret_cast<MINMAXINFO*>(info))
            sizes->ptMinTrackSize = POINT{100, 100};
        return LRESULT(0);
    });
}

// Passes false because the window is already gone here, so there is no instrument text left to
// update.
DCribSheet::~DCribSheet()
{
    m_wrapper.ClearInstrument(false);
}

BOOL DCribSheet::OnInitDialog()
{
    m_list->SubclassDlgItem(IDC_CRIB_LIST, this);
    CDialog::OnInitDialog();
    CribSheetFancyList& list = *m_list;
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    int column = 0;
    for (const char* heading : {"Collection/Group/Target", "Measurement Mode", "Notes"})
        list.InsertColumn(column++, BKWLang.Get(heading), LVCFMT_LEFT, 160);
    m_statusImages.Create(16, 16, ILC_COLOR8 | ILC_MASK, 25, 5);
    // Images are numbered in the order they are added, and SetRowImage relies on these numbers.
    for (UINT icon : kStatusIcons)
        m_statusImages.Add(reinterpret_cast<void*>(static_cast<std::uintptr_t>(icon)));
    list.SetImageList(&m_statusImages, LVSIL_SMALL);
    FillList();
    // This width is fitted to both heading and row texts, so the rows must be in the list first.
    list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    BKWLang.Translate(this);
    // Set after Translate, since the caption joins a translated prefix with the sheet's own name.
    SetWindowText(BKWLang.Get("CribSheet: ") + m_wrapper.GetSheet().GetName());
    UpdateInstrumentButtons();
    StartRemoteViewing(this, "CribSheet");
    return TRUE;
}

// The base handler would call EndDialog, which only hides a modeless window. DestroyWindow instead
// leads through OnDestroy to PostNcDestroy, where the object is freed; OnCancel and OnClose do the
// same.
void DCribSheet::OnOK()
{
    DestroyWindow();
}

void DCribSheet::OnCancel()
{
    DestroyWindow();
}

void DCribSheet::OnClose()
{
    DestroyWindow();
}

// A plan step waiting for the sheet ends successfully with the window.
void DCribSheet::OnDestroy()
{
    m_wrapper.PostPlanResult(MPResult::kSuccessful);
    // The rectangle must be saved while the window still exists.
    PersistentWnd::SaveWndRect(kWindowsSection, kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

void DCribSheet::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    // Uses the same section, key and kind as the save in OnDestroy; if they differed, the saved
    // placement would not be found.
    PersistentWnd::RestoreWndRect(kWindowsSection, kPlacementKey, this, kPlacementKind);
    UpdateInstrumentButtons();
}

// This is the last call the window makes, so the object must come from new and nothing may touch
// it afterwards.
void DCribSheet::PostNcDestroy()
{
    delete this;
}

void DCribSheet::SetInstrumentText(const CString& text)
{
    SetDlgItemText(int(IDC_CRIB_INSTRUMENT), text);
    UpdateInstrumentButtons();
}

// The choice depends on the wrapper's binding alone, so call this after the instrument has been
// bound or cleared.
void DCribSheet::UpdateInstrumentButtons()
{
    const bool bound = m_wrapper.HasInstrument();
    if (CWnd* measure = GetDlgItem(int(IDC_CRIB_MEASURE)))
        measure->ShowWindow(bound ? SW_SHOW : SW_HIDE);
    if (CWnd* select = GetDlgItem(int(IDC_CRIB_SELECT_INSTRUMENT)))
        select->ShowWindow(bound ? SW_HIDE : SW_SHOW);
}

// The sign is tested first because the cast would turn -1 into a huge unsigned index.
bool DCribSheet::IsItem(int index) const
{
    return index >= 0 && m_wrapper.GetItems().IsValidIndex(static_cast<unsigned long>(index));
}

// Goes from the context row to the step through the row's data. Both the row and the step index
// are checked, because either may be out of range by the time a command arrives.
int DCribSheet::ContextItem() const
{
    if (m_contextRow < 0 || m_contextRow >= m_list->GetItemCount())
        return -1;
    const int item = int(m_list->GetItemData(m_contextRow));
    return IsItem(item) ? item : -1;
}

// Rebuilds every row from the step array, with drawing switched off so the list does not flicker.
// Selection is lost, as the old rows are deleted.
void DCribSheet::FillList()
{
    CribSheetFancyList& list = *m_list;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    for (unsigned long i = 0; i < m_wrapper.GetItems().GetSize(); ++i)
        SetRow(int(i), int(i));
    list.SetRedraw(TRUE);
}

// Fills a row from a step. A row equal to the item count is appended and given its step index as
// data; a lower row is rewritten in place and keeps its data. FillList relies on the first case,
// OnEditItem on the second.
void DCribSheet::SetRow(int row, int item)
{
    const CribItem& step = m_wrapper.GetItems()[static_cast<unsigned long>(item)];
    CribSheetFancyList& list = *m_list;
    if (row == list.GetItemCount()) {
        list.InsertItem(row, "");
        list.SetItemData(row, DWORD_PTR(item));
    }
    // Collection "A", group "Main" and target "P1" appear as "A:Main:P1".
    list.SetItemText(row, 0, step.collection + ":" + step.group + ":" + step.target);
    list.SetItemText(row, 1, step.mode);
    CString notes;
    StringHelper::ArrayToSingleString(step.notes, notes, "; ");
    list.SetItemText(row, 2, notes);
    SetRowImage(row, StatusImage(step.status));
}

// Changes the image alone and leaves the texts as they are. Rows outside the list are ignored, so
// OnMeasDone can pass a packet's index unchecked.
void DCribSheet::SetRowImage(int row, int image)
{
    if (row >= 0 && row < m_list->GetItemCount())
        m_list->SetItem(row, 0, LVIF_IMAGE, nullptr, image, 0, 0, 0);
}

// Keeps the flag and the check box in step. SetCheck sends no click notification, so
// OnLearnModeClicked does not run from here.
void DCribSheet::SetLearnMode(int on)
{
    m_learnMode = on;
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(int(IDC_CRIB_LEARN_MODE))))
        box->SetCheck(on);
}

void DCribSheet::OnMeasure()
{
    const int item = m_list->GetSingleSelection();
    if (item < 0 || !m_wrapper.HasInstrument())
        return;
    // Learning stops before the step is measured, so that OnLearnItem does not append the packets
    // of this measurement as new steps.
    if (m_learnMode)
        SetLearnMode(0);
    if (IsItem(item))
        m_wrapper.SendItem(m_wrapper.GetItems()[static_cast<unsigned long>(item)], item, true);
}

void DCribSheet::OnClearAllStatus()
{
    BKWObArray<CribItem>& items = m_wrapper.GetItems();
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        items[i].status = CribItem::kOpen;
    // The images are set directly, so the rows and the selection stay as they are.
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        SetRowImage(row, kBlank);
}

void DCribSheet::OnAddNewItem()
{
    DCribItemProperties editor(this);
    if (editor.DoModal() != IDOK)
        return;
    // The step is created only after OK, so cancelling leaves the array untouched.
    auto* item = new CribItem;
    editor.Give(*item);
    m_wrapper.GetItems().Add(item);
    FillList();
}

// A click makes the step the interface program's current one, without measuring it.
void DCribSheet::OnListClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
    // A click on the empty part of the list reports row -1.
    if (click->iItem < 0 || click->iItem >= m_list->GetItemCount() || !m_wrapper.HasInstrument())
        return;
    const int item = int(m_list->GetItemData(click->iItem));
    if (IsItem(item))
        m_wrapper.SendItem(m_wrapper.GetItems()[static_cast<unsigned long>(item)], item, false);
}

void DCribSheet::OnDeleteItem()
{
    const int item = ContextItem();
    if (item < 0)
        return;
    m_wrapper.GetItems().DeleteAt(static_cast<unsigned long>(item));
    m_list->DeleteItem(m_contextRow);
    // The rows below the deleted one still carry their old indices. Deleting step 2 of 5 leaves
    // the data 0, 1, 3, 4, which this loop turns into 0, 1, 2, 3 to match the array again.
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const int data = int(m_list->GetItemData(row));
        if (data > item)
            m_list->SetItemData(row, DWORD_PTR(data - 1));
    }
    // The row number now belongs to the step that moved up, so it is forgotten until the next
    // right click.
    m_contextRow = -1;
}

void DCribSheet::OnEditItem()
{
    const int item = ContextItem();
    if (item < 0)
        return;
    CribItem& step = m_wrapper.GetItems()[static_cast<unsigned long>(item)];
    DCribItemProperties editor(this);
    editor.Take(step);
    if (editor.DoModal() != IDOK)
        return;
    editor.Give(step);
    // The step keeps its place, so rewriting its one row is enough.
    SetRow(m_contextRow, item);
}

// Both pointers are fetched before either place is written, otherwise the first SetAt would lose
// one of them. Callers must pass valid indices. The list is rebuilt, so the row data again runs
// from 0 upwards.
void DCribSheet::SwapItems(int a, int b)
{
    BKWObArray<CribItem>& items = m_wrapper.GetItems();
    CribItem* first = items.GetAt(static_cast<unsigned long>(a));
    CribItem* second = items.GetAt(static_cast<unsigned long>(b));
    items.SetAt(static_cast<unsigned long>(a), second);
    items.SetAt(static_cast<unsigned long>(b), first);
    FillList();
}

void DCribSheet::OnMoveUp()
{
    const int item = ContextItem();
    // One test covers both cases with nothing to do: -1 for no step, and 0 for the step already on
    // top.
    if (item > 0)
        SwapItems(item, item - 1);
}

void DCribSheet::OnMoveDown()
{
    const int item = ContextItem();
    // The size is cast to int before 1 is taken off, so an empty array gives -1 and not a huge
    // unsigned number.
    if (item >= 0 && item < int(m_wrapper.GetItems().GetSize()) - 1)
        SwapItems(item, item + 1);
}

void DCribSheet::OnMoveTop()
{
    const int item = ContextItem();
    if (item > 0)
        SwapItems(item, 0);
}

void DCribSheet::OnMoveBottom()
{
    const int item = ContextItem();
    const int last = int(m_wrapper.GetItems().GetSize()) - 1;
    if (item >= 0 && item < last)
        SwapItems(item, last);
}

void DCribSheet::OnSelectInstrument()
{
    m_wrapper.BeginRun();
}

void DCribSheet::OnLearnModeClicked()
{
    auto* box = dynamic_cast<CButton*>(GetDlgItem(int(IDC_CRIB_LEARN_MODE)));
    m_learnMode = box ? box->GetCheck() : 0;
    if (!m_wrapper.HasInstrument()) {
        SetLearnMode(0);
        AfxMessageBox(BKWLang.Get("Learn mode requires an instrument to be associated with the CribSheet.  Use the "
                                  "'Select Instrument' button to specify an instrument before activating this option."),
                      MB_OK);
    }
    DWarnOnce alone("CRIBSHEETLEARNING", this); // without the application's
    ProgramServices* services = ProgramServices::Get();
    (services ? services->GetCribSheetWarning() : alone)
        .Warn(BKWLang.Get("Learn mode will automatically take measurement information that is received from an "
                            "instrument and add each as a step in the Crib Sheet."));
}

void DCribSheet::OnLearnItem(const VXIPCribSheet& packet)
{
    // Packets that arrive while learn mode is off are dropped here.
    if (!m_learnMode)
        return;
    auto* item = new CribItem;
    item->collection = packet.m_collection;
    item->group = packet.m_group;
    item->target = packet.m_target;
    item->mode = packet.m_mode;
    item->notes.Copy(packet.m_notes);
    // Learnt steps move on to the next one by themselves once measured, as OnMeasDone reads this
    // flag.
    item->autoIncrement = 1;
    m_wrapper.GetItems().Add(item);
    FillList();
}

// Brings the result for one step into the list and the array. The packet's index serves as both
// row and step index, which holds because the two are kept in the same order. The image call
// checks its own range; each array access needs the IsItem test.
void DCribSheet::OnMeasDone(const VXIPOnMeasDone& packet)
{
    const int row = int(packet.m_index);
    BKWObArray<CribItem>& items = m_wrapper.GetItems();
    m_list->SetRedraw(FALSE);
    switch (packet.m_kind) {
    case 0: SetRowImage(row, kBlank); break;
    case 2:
        SetRowImage(row, kMeasured);
        if (IsItem(row)) {
            CribItem& step = items[static_cast<unsigned long>(row)];
            step.status = CribItem::kMeasured;
            // With five steps and a result for step 2, row 3 becomes the only selected row and
            // step 3 is sent as the current one, not measured. A result for step 4 stops here,
            // because IsItem(5) is false.
            if (step.autoIncrement && IsItem(row + 1)) {
                for (int other = 0; other < m_list->GetItemCount(); ++other)
                    m_list->SetItemState(other, other == row + 1 ? LVIS_SELECTED : 0, LVIS_SELECTED);
                m_wrapper.SendItem(items[static_cast<unsigned long>(row + 1)], row + 1, false);
            }
        }
        break;
    case 3:
        SetRowImage(row, kFailed);
        if (IsItem(row))
            items[static_cast<unsigned long>(row)].status = CribItem::kFailed;
        break;
    case 4:
        SetRowImage(row, kDone);
        if (IsItem(row))
            items[static_cast<unsigned long>(row)].status = CribItem::kDone;
        break;
    default: break;
    }
    if (row >= 0 && row < m_list->GetItemCount())
        m_list->EnsureVisible(row, FALSE);
    m_list->SetRedraw(TRUE);
}

// The list takes the room left of the buttons; the buttons and the "Script" box keep to the right edge.
void DCribSheet::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    CWnd* script = GetDlgItem(int(IDC_CRIB_SCRIPT));
    // A size message can arrive before the list is attached in OnInitDialog, and then there is
    // nothing to lay out.
    if (!m_list->GetSafeHwnd() || !script)
        return;
    // GetWindowRect gives screen coordinates, but MoveWindow expects a child's position relative
    // to the dialog.
    auto rectOf = [this](CWnd& child) {
        CRect rect;
        child.GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    };
    // A negative value means not measured yet.
    if (m_scriptWidth < 0)
        m_scriptWidth = rectOf(*script).Width() + 2 * kMargin;
    const CRect list = rectOf(*m_list);
    // With cx 420, a list at left 10 and a "Script" box 96 wide, m_scriptWidth is 106 and the list
    // gets 420 - 10 - 5 - 106 = 299. It ends at 309, and the box starts at 420 - 96 - 5 = 319.
    const int listWidth = cx - list.left - kMargin - m_scriptWidth;
    m_list->MoveWindow(list.left, list.top, listWidth, cy - list.top - kMargin);
    // Moves a control sideways only; the margins count in units of kMargin. A button 80 wide with
    // 2.5 margins in a client area of 420 lands at 420 - 80 - 12.5 = 327.5, cut to 327.
    auto toRight = [&](UINT id, double margins) {
        if (CWnd* child = GetDlgItem(int(id))) {
            const CRect rect = rectOf(*child);
            child->MoveWindow(int(cx - rect.Width() - margins * kMargin), rect.top, rect.Width(), rect.Height());
        }
    };
    for (UINT id : {IDC_CRIB_MEASURE, IDC_CRIB_SELECT_INSTRUMENT, IDC_CRIB_DONE, IDC_CRIB_CLEAR_ALL_STATUS})
        toRight(id, 2.5);
    // These two stand inside the "Script" box, so their margin must be larger than the box's own
    // 1.0.
    for (UINT id : {IDC_CRIB_ADD_NEW_ITEM, IDC_CRIB_LEARN_MODE})
        toRight(id, 2.0);
    toRight(IDC_CRIB_SCRIPT, 1.0);
    if (CWnd* instrument = GetDlgItem(int(IDC_CRIB_INSTRUMENT))) {
        const CRect rect = rectOf(*instrument);
        instrument->MoveWindow(rect.left, rect.top, listWidth - rect.left, rect.Height());
    }
}
