#pragma once
// The instruction list of the report template dialog: one row per instruction of a report (type
// and summary), and the dialog's property panels, one group of controls per instruction class, of
// which only the selected instruction's is shown, filled from it. The dialog hands edited values
// back through the SetSelected... operations.
#include "platform/core/Arrays.h"
#include "platform/ui/CListCtrl.h"

#include <map>
#include <memory>
#include <vector>

class CStringArray;
class ReportItem;
class ReportSetOutputMode;
class ReportSetOutputPosition;
class ReportView;
class UserSummaryReportOptions;
class VXReport;

class CReportTemplateInstructionList : public CListCtrl
{
public:
    // The dialog whose controls make the panels.
    explicit CReportTemplateInstructionList(CWnd* dialog);

    // Columns, panels moved under the dialog's "Properties for Selected Instruction" label, all
    // hidden while nothing is selected.
    void Setup();
    // Inserts the rows of the report's instructions: all when index is below 0, else only that
    // one; returns the number of instructions.
    int FillRows(const VXReport& report, int index);
    // Shows the selected instruction's panel filled from it; unless forced, only when the
    // selection moved to another row.
    void UpdatePropertyControls(bool force);
    bool IsUpdating() const { return m_updating; }

    // Each changes the selected instruction when it is of the value's class, then its row.
    void SetSelectedText(const CStringArray& lines);
    void SetSelectedSummaryFiles(const UserSummaryReportOptions& summary);
    void SetSelectedView(const ReportView& view);
    void SetSelectedItem(const ReportItem& item);
    void SetSelectedOutputMode(const ReportSetOutputMode& mode);
    void SetSelectedOutputPosition(const ReportSetOutputPosition& position);
    void RefreshSelectedRow();

    // The report owns the instruction from then on.
    void AddInstruction(CObject* instruction, VXReport& report);
    void RemoveSelected(VXReport& report);
    void MoveSelectedUp(VXReport& report);
    void MoveSelectedDown(VXReport& report);

    // The row's instruction; null for no row.
    CObject* GetInstruction(int row) const;
    int GetSelectedRow() const;

private:
    BOOL OnItemChanged(NMHDR* header, LRESULT* result);
    BOOL OnClick(NMHDR* header, LRESULT* result);

    void InsertRow(int row, CObject* instruction);
    void WriteRowTexts(int row);
    void SelectRow(int row);
    // The selected instruction when it is of class T.
    template <class T> T* SelectedAs() const;
    void ShowGroup(const CDWordArray& group, bool show, const std::vector<UINT>& keptHidden = {});
    void FillPanel(const CObject& instruction, std::vector<UINT>& keptHidden);
    void Move(VXReport& report, int from, int to);

    CWnd* m_dialog;
    // Each instruction class's property controls, by window handle.
    std::map<CString, std::unique_ptr<CDWordArray>> m_panels;
    bool m_updating = false;
    bool m_shownOnce = false;
    int m_shownRow = -1;
};
