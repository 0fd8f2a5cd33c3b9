/*
 * Lists a group's points in a modeless, resizable window, one row per point with name, three
 * coordinates and a note. UpdateList rebuilds all rows or refreshes one, and FillRow converts a
 * position from world to working frame and then to the chosen coordinate mode. Each row carries
 * its point index as item data, which ties rows to points whatever their order. Sorting, renaming
 * and export go through the same group, which is held by pointer and must outlive the window. The
 * window deletes itself when destroyed.
 */
#include "objects/DPointList.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinSystem.h"

namespace
{
const platform::DialogRegistration pointListDialog([] {
    return platform::DialogTemplate(DPointList::IDD, "Point List", CRect(0, 0, 340, 220))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Button(IDC_PL_REFRESH, "Refresh", 0, CRect(5, 5, 55, 19))
        .Button(IDC_PL_COPY, "Copy to Clipboard", 0, CRect(60, 5, 130, 19))
        .Button(IDC_PL_EXPORT, "Export to Text File", 0, CRect(135, 5, 205, 19))
        .Button(IDC_PL_COORDINATES, "Coordinate System", 0, CRect(210, 5, 280, 19))
        .Button(IDC_PL_EDIT, "Edit", 0, CRect(285, 5, 335, 19))
        .ListView(IDC_PL_LIST, 0x1 | 0x200 /* report, edit labels */, CRect(5, 24, 335, 215));
});

const char* const kPlacementKey = "PointList";
constexpr int kPlacementKind = 15;

struct ModeHeadings {
    const char* first;
    const char* second;
    const char* third;
};
// Indexed by coordinate mode minus one, so the order here has to match the modes 1 to 3 that
// FillRow converts to.
constexpr ModeHeadings kHeadings[] = {{"X", "Y", "Z"}, {"R", "Theta", "Z"}, {"R", "Theta", "Phi"}};
} // namespace

DPointList::DPointList(ModelessDialogTracker* tracker, Container* group)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_group(group)
{
    // The list calls back through m_owner to sort and rename, so it is set before the control
    // exists.
    m_list.m_owner = this;
    MapCommand(IDC_PL_REFRESH, [this] { UpdateList(); });
    MapCommand(IDC_PL_COPY, [this] { m_list.CopySelectionsToClipboard(); });
    MapCommand(IDC_PL_EXPORT, &DPointList::OnExport);
    MapCommand(IDC_PL_COORDINATES, &DPointList::OnCoordinateMenu);
    MapCommand(IDC_PL_EDIT, [this] { m_group->EditPointList(); });
}

BOOL DPointList::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SubclassDlgItem(IDC_PL_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.EnableToolTips(TRUE);
    m_list.InsertColumn(0, BKWLang.Get("Name"), LVCFMT_LEFT, 125);
    m_list.InsertColumn(1, BKWLang.Get("X"), LVCFMT_RIGHT, 75);
    m_list.InsertColumn(2, BKWLang.Get("Y"), LVCFMT_RIGHT, 75);
    m_list.InsertColumn(3, BKWLang.Get("Z"), LVCFMT_RIGHT, 75);
    m_list.InsertColumn(4, BKWLang.Get("Notes"), LVCFMT_LEFT, 200);
    // Needs the columns above, because FillRow writes into columns 0 to 4.
    UpdateList();
    StartRemoteViewing(this, "Point List");
    return TRUE;
}

void DPointList::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // Hiding also sends this message, hence the test of show. While m_keepPlacement is set, the
    // saved rectangle is not applied.
    if (show && !m_keepPlacement)
        PersistentWnd::RestoreWndRect("windows", kPlacementKey, this, kPlacementKind);
}

// Gives the point in the working frame. It returns false and leaves position untouched when there
// is no such target or no current document, so callers that depend on the value test the result.
bool DPointList::WorkingPosition(int point, Vector& position) const
{
    const Target* target = m_group->GetTargets().GetTarget(TargetIndex(point));
    CTDoc* doc = GetCurrentDoc();
    if (!target || !doc)
        return false;
    doc->ToWorking(*target->GetPosition(), position);
    return true;
}

void DPointList::FillRow(int row, int point)
{
    const Target* target = m_group->GetTargets().GetTarget(TargetIndex(point));
    CTDoc* doc = GetCurrentDoc();
    if (!target || !doc)
        return;
    m_list.SetItemText(row, 0, target->GetName());
    // The row number can change while the point index does not; UpdateList later finds the row of
    // a point by this value.
    m_list.SetItemData(row, DWORD_PTR(point));
    Vector value;
    WorkingPosition(point, value);
    // Any other mode keeps X, Y, Z. In both conversions the angle Theta arrives in y, so one
    // unwrap serves both. The point (0, 2, 5) in mode 2 becomes R = 2, Theta a quarter turn, Z =
    // 5.
    if (m_coordinateMode == 2 || m_coordinateMode == 3) {
        Vector converted;
        m_coordinateMode == 2 ? value.XYZtoRTZ(converted) : value.XYZtoRTP(converted);
        converted.y = UnwrapAngle(converted.y);
        value = converted;
    }
    const double components[3] = {value.x, value.y, value.z};
    for (int c = 0; c < 3; ++c) {
        CString text;
        // The precision comes from the document through the star: with three decimal places 1.5 is
        // shown as 1.500.
        text.Format("%.*f", doc->m_nDecimalPlaces, AdjustDoubleForRounding(components[c]));
        m_list.SetItemText(row, c + 1, text);
    }
    const CStringArray& notes = target->GetNoteLines();
    // The column has room for one line, so only the first note line is shown; a point without
    // notes clears the cell.
    m_list.SetItemText(row, 4, notes.GetSize() ? notes[0] : CString());
}

void DPointList::UpdateList(const TargetIndex* index)
{
    // The list can be asked to update before its control exists; there is nothing to fill then.
    if (!m_list.GetSafeHwnd())
        return;
    if (!index) {
        // Drawing is off during the rebuild, so the list does not repaint for each row, and it
        // must be switched on again at the end of this branch.
        m_list.SetRedraw(FALSE);
        m_list.DeleteAllItems();
        const ContainerTargetArray& points = m_group->GetTargets();
        for (unsigned long i = 0; i < points.GetSize(); ++i) {
            const int row = m_list.InsertItem(m_list.GetItemCount(), points.BKWObArray<Target>::GetAt(i)->GetName());
            FillRow(row, int(i));
        }
        const CollectionBlobs* owner = m_group->GetOwnerList();
        // A group outside any collection still gets a title, with nothing before the "::".
        const Collection* collection = owner ? owner->GetCollection() : nullptr;
        CString title;
        title.Format("%s::%s", collection ? collection->GetName().GetString() : "", m_group->GetName().GetString());
        SetWindowText(title);
        m_list.SetRedraw(TRUE);
    } else {
        const int point = index->GetIndex();
        int row = m_list.GetItemFromRow(DWORD_PTR(point));
        // A negative result means that the point has no row yet, as with a newly added one, so a
        // row is appended and then filled like an existing one.
        if (row < 0)
            row = m_list.InsertItem(m_list.GetItemCount(), "");
        FillRow(row, point);
        m_list.EnsureVisible(row, FALSE);
    }
    SignalRemoteUpdate();
}

void DPointList::SetCoordinateMode(int mode)
{
    // Rejects values that would index outside kHeadings, and skips the rebuild when the mode stays
    // the same.
    if (mode < 1 || mode > 3 || mode == m_coordinateMode)
        return;
    m_coordinateMode = mode;
    const ModeHeadings& headings = kHeadings[mode - 1];
    const char* texts[3] = {headings.first, headings.second, headings.third};
    for (int c = 0; c < 3; ++c) {
        // The named string keeps the text alive while column.pszText points into it; a temporary
        // would be gone before SetColumn reads it.
        const CString heading = BKWLang.Get(texts[c]);
        LVCOLUMN column{};
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<char*>(heading.GetString());
        // Column 0 holds the name, so the three coordinates start at column 1.
        m_list.SetColumn(c + 1, &column);
    }
    // The cells still show the former mode's numbers until every row is filled again.
    UpdateList();
}

void DPointList::OnCoordinateMenu()
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_BUILD_EXPORT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(1);
    BKWLang.TranslateMenu(popup);
    const DWORD position = GetMessagePos();
    // TPM_RETURNCMD makes the call return the chosen command id, or 0 when the menu is dismissed.
    // The casts to short keep screen coordinates negative on a monitor left of or above the
    // primary one: a low word of 65436 means -100.
    const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                              short(LOWORD(position)), short(HIWORD(position)), this);
    // A dismissed menu fails this range test. The mode is the offset from the Cartesian id plus
    // one, so the menu ids must be consecutive and in the order of kHeadings.
    if (chosen >= ID_COORDINATES_CARTESIAN && chosen <= ID_COORDINATES_POLAR)
        SetCoordinateMode(int(chosen - ID_COORDINATES_CARTESIAN) + 1);
}

void DPointList::OnExport()
{
    CDWordArray rows;
    m_list.GetSelectedRows(rows);
    // With no selection the user may take all points instead; any answer but Yes stops before a
    // file is asked for.
    if (rows.GetSize() == 0) {
        if (AfxMessageBox(BKWLang.Get("Nothing selected.  Do you wish to export everything?"), MB_YESNO) != IDYES)
            return;
        for (unsigned long i = 0; i < m_group->GetTargets().GetSize(); ++i)
            rows.Add(DWORD(i));
    }
    BKWObArray<TargetRef> points;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        points.Add(new TargetRef(m_group->GetRef(), TargetIndex(int(rows[i]))));
    CFileDialog dialog(FALSE, "txt", "Point List.txt", OFN_ENABLESIZING,
                       "Text File (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    // Cancelling the file dialog ends here, before the document is asked to export anything.
    if (dialog.DoModal() != IDOK)
        return;
    if (CTDoc* doc = GetCurrentDoc())
        doc->ExportPointsWithOptions(dialog.GetPathName(), points, m_coordinateMode);
}

void DPointList::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_list.GetSafeHwnd())
        return;
    CRect rect;
    // The list keeps its top left corner and stretches to 5 pixels from the right and bottom
    // edges. In a 600 by 400 client area with the list at (8, 40) it becomes 587 wide and 355
    // high.
    m_list.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_list.MoveWindow(rect.left, rect.top, cx - 5 - rect.left, cy - 5 - rect.top);
    SignalRemoteUpdate();
}

void DPointList::OnDestroy()
{
    // The rectangle is saved while the window still exists.
    PersistentWnd::SaveWndRect("windows", kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

void DPointList::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // This is the window's last message, so the object frees itself here. It must have been
    // created with new, and nothing may use it afterwards; the base call therefore comes first.
    delete this;
}

int DPointList::PointListFancyList::SortCompareOperator(int column, int item1, int item2, BOOL descending)
{
    // Stays 0, meaning equal, for the notes column and whenever a point or the document cannot be
    // found.
    int order = 0;
    const Container& group = *m_owner->m_group;
    if (column == 0) {
        const Target* a = group.GetTargets().GetTarget(TargetIndex(item1));
        const Target* b = group.GetTargets().GetTarget(TargetIndex(item2));
        order = a && b ? StringHelper::NumberedNameCompare(a->GetName(), b->GetName()) : 0;
    } else if (column >= 1 && column <= 3) {
        // Working-frame X, Y or Z in every coordinate mode.
        Vector a, b;
        if (m_owner->WorkingPosition(item1, a) && m_owner->WorkingPosition(item2, b)) {
            const double first = column == 1 ? a.x : column == 2 ? a.y : a.z;
            const double second = column == 1 ? b.x : column == 2 ? b.y : b.z;
            // Compares instead of subtracting: a difference of 0.4 turned into an int would be 0
            // and make unequal points look equal.
            order = first < second ? -1 : first > second ? 1 : 0;
        }
    }
    // Negating the result reverses the order and leaves equal items equal.
    return descending ? -order : order;
}

void DPointList::PointListFancyList::OnLabelEdited(int item, const CString& text)
{
    // An empty name is refused before the group is touched, so the point keeps its old name.
    if (text.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank point names are not allowed."), MB_OK);
        return;
    }
    m_owner->m_group->RenameTarget(TargetIndex(item), text);
}
