#include "reports/templates/CReportTemplateInstructionList.h"

#include "platform/ui/CButton.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "res/resource.h"

#include <algorithm>
#include <cstdint>

namespace
{
struct Panel {
    const char* className;
    std::vector<UINT> controls; // the anchor first
};

const std::vector<Panel>& Panels()
{
    static const std::vector<Panel> panels = {
        {"CStringArray", {IDC_TEMPLATE_TITLE_LABEL, IDC_TEMPLATE_TITLE_TEXT}},
        {"UserSummaryReportOptions",
         {IDC_TEMPLATE_LEFT_LABEL, IDC_TEMPLATE_LEFT_FILE, IDC_TEMPLATE_LEFT_BROWSE, IDC_TEMPLATE_RIGHT_LABEL,
          IDC_TEMPLATE_RIGHT_FILE, IDC_TEMPLATE_RIGHT_BROWSE}},
        {"ReportView",
         {IDC_TEMPLATE_VIEW_CURRENT, IDC_TEMPLATE_VIEW_CALLOUT, IDC_TEMPLATE_VIEW_SELECT,
          IDC_TEMPLATE_VIEW_COLLECTION_LABEL, IDC_TEMPLATE_VIEW_NAME_LABEL, IDC_TEMPLATE_VIEW_COLLECTION,
          IDC_TEMPLATE_VIEW_NAME}},
        {"ReportItem",
         {IDC_TEMPLATE_ITEM_OBJECT, IDC_TEMPLATE_ITEM_RELATIONSHIP, IDC_TEMPLATE_ITEM_INSTRUMENT,
          IDC_TEMPLATE_ITEM_SELECT, IDC_TEMPLATE_ITEM_COLLECTION_LABEL, IDC_TEMPLATE_ITEM_NAME_LABEL,
          IDC_TEMPLATE_ITEM_COLLECTION, IDC_TEMPLATE_ITEM_NAME}},
        {"ReportFitQueryResults", {}},
        {"ReportSetOutputMode", {IDC_TEMPLATE_MODE_INSERT, IDC_TEMPLATE_MODE_REPLACE, IDC_TEMPLATE_MODE_HELP}},
        {"ReportSetOutputPosition", {IDC_TEMPLATE_POSITION, IDC_TEMPLATE_POSITION_HELP}},
    };
    return panels;
}

// The controls of a callout view that only a callout view instruction shows.
const std::vector<UINT> CalloutViewControls = {IDC_TEMPLATE_VIEW_SELECT, IDC_TEMPLATE_VIEW_COLLECTION_LABEL,
                                               IDC_TEMPLATE_VIEW_NAME_LABEL, IDC_TEMPLATE_VIEW_COLLECTION,
                                               IDC_TEMPLATE_VIEW_NAME};

// A group keeps its controls by window handle.
DWORD HandleOf(const CWnd& control)
{
    return DWORD(reinterpret_cast<std::uintptr_t>(control.GetSafeHwnd()));
}

CWnd* ControlOf(DWORD handle)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(std::uintptr_t(handle)));
}

const char* ClassName(const CObject& instruction)
{
    return instruction.GetRuntimeClass()->m_lpszClassName;
}

// The "Type" and "Summary" texts of an instruction's row.
void RowTexts(const CObject& instruction, CString& type, CString& summary)
{
    summary.Empty();
    if (const auto* title = DYNAMIC_DOWNCAST(CStringArray, &instruction)) {
        type = "Title";
        if (title->GetSize() > 0)
            summary = title->GetAt(0);
        if (title->GetSize() > 1)
            summary += " ...";
    } else if (const auto* files = DYNAMIC_DOWNCAST(UserSummaryReportOptions, &instruction)) {
        type = "Summary Files";
        summary.Format("Left:%s, Right:%s", files->HasLeftFile() ? "YES" : "NO", files->HasRightFile() ? "YES" : "NO");
    } else if (const auto* view = DYNAMIC_DOWNCAST(ReportView, &instruction)) {
        type = "View";
        summary = view->GetDescription();
    } else if (const auto* item = DYNAMIC_DOWNCAST(ReportItem, &instruction)) {
        type = "Item";
        summary = item->GetDescription();
    } else if (DYNAMIC_DOWNCAST(ReportFitQueryResults, &instruction)) {
        type = "Fit/Query Results";
    } else if (const auto* mode = DYNAMIC_DOWNCAST(ReportSetOutputMode, &instruction)) {
        type = "Set Output Mode";
        summary = mode->GetDescription();
    } else if (const auto* position = DYNAMIC_DOWNCAST(ReportSetOutputPosition, &instruction)) {
        type = "Set Output Position";
        summary = position->GetDescription();
    } else {
        type = ClassName(instruction);
    }
}

CString JoinLines(const CStringArray& lines)
{
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines.GetAt(i);
    }
    return text;
}
} // namespace

CReportTemplateInstructionList::CReportTemplateInstructionList(CWnd* dialog) : m_dialog(dialog)
{
    MapReflectNotifyEx(LVN_ITEMCHANGED, &CReportTemplateInstructionList::OnItemChanged);
    MapReflectNotifyEx(NM_CLICK, &CReportTemplateInstructionList::OnClick);
}

void CReportTemplateInstructionList::Setup()
{
    ModifyStyle(0, LVS_SINGLESEL);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT);
    InsertColumn(0, "Type", LVCFMT_LEFT, 100);
    InsertColumn(1, "Summary", LVCFMT_LEFT, 176);

    CRect label;
    m_dialog->GetDlgItem(IDC_TEMPLATE_PROPERTIES_LABEL)->GetWindowRect(&label);
    for (const Panel& panel : Panels()) {
        auto& group = m_panels[panel.className];
        group = std::make_unique<CDWordArray>();
        if (panel.controls.empty())
            continue;
        CRect anchor;
        m_dialog->GetDlgItem(int(panel.controls.front()))->GetWindowRect(&anchor);
        const int shift = label.left - anchor.left;
        for (UINT id : panel.controls) {
            CWnd* control = m_dialog->GetDlgItem(int(id));
            group->Add(HandleOf(*control));
            CRect rect;
            control->GetWindowRect(&rect);
            m_dialog->ScreenToClient(&rect);
            rect.OffsetRect(shift, 0);
            control->MoveWindow(&rect, FALSE);
        }
    }
    UpdatePropertyControls(false);
}

int CReportTemplateInstructionList::FillRows(const VXReport& report, int index)
{
    const BKWObArray<CObject>& instructions = report.GetInstructions();
    const int count = int(instructions.GetSize());
    for (int i = 0; i < count; ++i)
        if (index < 0 || i == index)
            InsertRow(i, instructions.GetAt(ULONG(i)));
    return count;
}

void CReportTemplateInstructionList::InsertRow(int row, CObject* instruction)
{
    InsertItem(row, "");
    SetItemData(row, DWORD_PTR(instruction));
    WriteRowTexts(row);
}

void CReportTemplateInstructionList::WriteRowTexts(int row)
{
    const CObject* instruction = GetInstruction(row);
    if (!instruction)
        return;
    CString type, summary;
    RowTexts(*instruction, type, summary);
    SetItemText(row, 0, type);
    SetItemText(row, 1, summary);
}

CObject* CReportTemplateInstructionList::GetInstruction(int row) const
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<CObject*>(GetItemData(row));
}

int CReportTemplateInstructionList::GetSelectedRow() const
{
    return GetNextItem(-1, LVNI_SELECTED);
}

void CReportTemplateInstructionList::SelectRow(int row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
}

void CReportTemplateInstructionList::ShowGroup(const CDWordArray& group, bool show,
                                               const std::vector<UINT>& keptHidden)
{
    for (INT_PTR i = 0; i < group.GetSize(); ++i) {
        CWnd* control = ControlOf(group.GetAt(i));
        if (!control)
            continue;
        const UINT id = UINT(control->GetDlgCtrlID());
        const bool hidden = std::find(keptHidden.begin(), keptHidden.end(), id) != keptHidden.end();
        control->ShowWindow(show && !hidden ? SW_SHOW : SW_HIDE);
    }
}

void CReportTemplateInstructionList::UpdatePropertyControls(bool force)
{
    const int row = GetSelectedRow();
    if (!force && m_shownOnce && row == m_shownRow)
        return;
    m_shownOnce = true;
    m_shownRow = row;
    m_updating = true;
    const CObject* instruction = GetInstruction(row);
    const CString className = instruction ? ClassName(*instruction) : "";
    for (const auto& [name, group] : m_panels)
        if (name != className)
            ShowGroup(*group, false);
    if (instruction) {
        std::vector<UINT> keptHidden;
        FillPanel(*instruction, keptHidden);
        auto group = m_panels.find(className);
        if (group != m_panels.end())
            ShowGroup(*group->second, true, keptHidden);
    }
    m_updating = false;
}

void CReportTemplateInstructionList::FillPanel(const CObject& instruction, std::vector<UINT>& keptHidden)
{
    CWnd& dialog = *m_dialog;
    if (const auto* title = DYNAMIC_DOWNCAST(CStringArray, &instruction)) {
        dialog.SetDlgItemText(IDC_TEMPLATE_TITLE_TEXT, JoinLines(*title));
    } else if (const auto* files = DYNAMIC_DOWNCAST(UserSummaryReportOptions, &instruction)) {
        dialog.SetDlgItemText(IDC_TEMPLATE_LEFT_FILE, files->m_leftFile);
        dialog.SetDlgItemText(IDC_TEMPLATE_RIGHT_FILE, files->m_rightFile);
    } else if (const auto* view = DYNAMIC_DOWNCAST(ReportView, &instruction)) {
        const bool callout = view->m_nKind == ReportView::Callout;
        dialog.CheckDlgButton(IDC_TEMPLATE_VIEW_CALLOUT, callout ? BST_CHECKED : BST_UNCHECKED);
        dialog.CheckDlgButton(IDC_TEMPLATE_VIEW_CURRENT, callout ? BST_UNCHECKED : BST_CHECKED);
        if (callout) {
            dialog.SetDlgItemText(IDC_TEMPLATE_VIEW_COLLECTION, view->m_strCollection);
            dialog.SetDlgItemText(IDC_TEMPLATE_VIEW_NAME, view->m_strCalloutView);
        } else {
            keptHidden = CalloutViewControls;
        }
    } else if (const auto* item = DYNAMIC_DOWNCAST(ReportItem, &instruction)) {
        const UINT radios[] = {IDC_TEMPLATE_ITEM_OBJECT, IDC_TEMPLATE_ITEM_RELATIONSHIP, IDC_TEMPLATE_ITEM_INSTRUMENT};
        const int kinds[] = {ReportItem::Object, ReportItem::Relationship, ReportItem::Instrument};
        if (std::find(std::begin(kinds), std::end(kinds), item->m_nKind) != std::end(kinds))
            for (int i = 0; i < 3; ++i)
                dialog.CheckDlgButton(int(radios[i]), item->m_nKind == kinds[i] ? BST_CHECKED : BST_UNCHECKED);
        dialog.SetDlgItemText(IDC_TEMPLATE_ITEM_COLLECTION, item->m_strCollection);
        dialog.SetDlgItemText(IDC_TEMPLATE_ITEM_NAME, item->m_strItem);
    } else if (const auto* mode = DYNAMIC_DOWNCAST(ReportSetOutputMode, &instruction)) {
        const bool insert = mode->m_nMode == ReportSetOutputMode::Insert;
        dialog.CheckDlgButton(IDC_TEMPLATE_MODE_INSERT, insert ? BST_CHECKED : BST_UNCHECKED);
        dialog.CheckDlgButton(IDC_TEMPLATE_MODE_REPLACE, insert ? BST_UNCHECKED : BST_CHECKED);
    } else if (const auto* position = DYNAMIC_DOWNCAST(ReportSetOutputPosition, &instruction)) {
        dialog.SetDlgItemText(IDC_TEMPLATE_POSITION, position->m_strPosition);
    }
}

template <class T> T* CReportTemplateInstructionList::SelectedAs() const
{
    return DYNAMIC_DOWNCAST(T, GetInstruction(GetSelectedRow()));
}

void CReportTemplateInstructionList::SetSelectedText(const CStringArray& lines)
{
    if (auto* title = SelectedAs<CStringArray>()) {
        title->Copy(lines);
        RefreshSelectedRow();
    }
}

void CReportTemplateInstructionList::SetSelectedSummaryFiles(const UserSummaryReportOptions& summary)
{
    if (auto* files = SelectedAs<UserSummaryReportOptions>()) {
        files->CopyFileNames(summary);
        RefreshSelectedRow();
    }
}

void CReportTemplateInstructionList::SetSelectedView(const ReportView& view)
{
    if (auto* selected = SelectedAs<ReportView>()) {
        selected->m_nKind = view.m_nKind;
        selected->m_strCollection = view.m_strCollection;
        selected->m_strCalloutView = view.m_strCalloutView;
        RefreshSelectedRow();
    }
}

void CReportTemplateInstructionList::SetSelectedItem(const ReportItem& item)
{
    if (auto* selected = SelectedAs<ReportItem>()) {
        selected->m_nKind = item.m_nKind;
        selected->m_strCollection = item.m_strCollection;
        selected->m_strItem = item.m_strItem;
        RefreshSelectedRow();
    }
}

void CReportTemplateInstructionList::SetSelectedOutputMode(const ReportSetOutputMode& mode)
{
    if (auto* selected = SelectedAs<ReportSetOutputMode>()) {
        selected->CopyFrom(mode);
        RefreshSelectedRow();
    }
}

void CReportTemplateInstructionList::SetSelectedOutputPosition(const ReportSetOutputPosition& position)
{
    if (auto* selected = SelectedAs<ReportSetOutputPosition>()) {
        selected->CopyFrom(position);
        RefreshSelectedRow();
    }
}

void CReportTemplateInstructionList::RefreshSelectedRow()
{
    WriteRowTexts(GetSelectedRow());
}

void CReportTemplateInstructionList::AddInstruction(CObject* instruction, VXReport& report)
{
    report.GetInstructions().Add(instruction);
    const int row = GetItemCount();
    InsertRow(row, instruction);
    SelectRow(row);
}

void CReportTemplateInstructionList::RemoveSelected(VXReport& report)
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    CObject* instruction = GetInstruction(row);
    DeleteItem(row);
    // Only the instruction kinds the list edits leave the report with their row.
    BKWObArray<CObject>& instructions = report.GetInstructions();
    for (unsigned long i = 0; instruction && m_panels.contains(ClassName(*instruction)) && i < instructions.GetSize(); ++i)
        if (instructions.GetAt(i) == instruction) {
            instructions.DeleteAt(i);
            break;
        }
    SelectRow(std::min(row, GetItemCount() - 1));
    UpdatePropertyControls(true);
}

void CReportTemplateInstructionList::MoveSelectedUp(VXReport& report)
{
    const int row = GetSelectedRow();
    if (row > 0)
        Move(report, row, row - 1);
}

void CReportTemplateInstructionList::MoveSelectedDown(VXReport& report)
{
    const int row = GetSelectedRow();
    if (row >= 0 && row < GetItemCount() - 1)
        Move(report, row, row + 1);
}

void CReportTemplateInstructionList::Move(VXReport& report, int from, int to)
{
    // A removed row may have left its instruction in the list: each row moves its own instruction
    // to the place of its neighbour's.
    BKWObArray<CObject>& instructions = report.GetInstructions();
    const auto place = [&instructions](const CObject* instruction) {
        for (unsigned long i = 0; i < instructions.GetSize(); ++i)
            if (instructions.GetAt(i) == instruction)
                return long(i);
        return -1L;
    };
    CObject* instruction = GetInstruction(from);
    const long source = place(instruction), target = place(GetInstruction(to));
    if (source < 0 || target < 0)
        return;
    DeleteItem(from);
    instructions.RemoveAt(ULONG(source));
    instructions.InsertAt(ULONG(target), instruction);
    InsertRow(to, instruction);
    SelectRow(to);
}

BOOL CReportTemplateInstructionList::OnItemChanged(NMHDR* header, LRESULT*)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (change->iItem >= 0 && change->iItem < GetItemCount() && (change->uNewState & LVIS_SELECTED))
        UpdatePropertyControls(false);
    return FALSE;
}

BOOL CReportTemplateInstructionList::OnClick(NMHDR*, LRESULT*)
{
    UpdatePropertyControls(false);
    return FALSE;
}
