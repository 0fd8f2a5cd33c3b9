#pragma once
// The list editor of a list argument in mode "Enter": one grid row per element argument, each with
// its own mode and value. It edits a working copy, which the caller takes back only after OK.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "platform/ui/CButton.h"
#include "plans/arguments/MPRefListArguements.h"
#include "res/resource.h"

class MPStep;
class MPWrapper;

class DListEditor : public GridDialog
{
public:
    static constexpr UINT IDD = IDD_LIST_EDITOR;

    DListEditor();

    // The element type code, the caption for a type without one of its own, and the owners that
    // every new element gets.
    void SetContext(int elementType, const CString& caption, MPWrapper* plan, MPStep* step);
    MPArgReturnArgList& GetList() { return m_list.Own(); }
    CGridControl& GetGrid() { return m_grid; }
    bool IsPickShown() const { return m_pickButton.GetSafeHwnd() && (m_pickButton.GetStyle() & WS_VISIBLE); }

    BOOL OnInitDialog() override;
    // Binds the "F2 Select" button.
    void DoDataExchange(CDataExchange* dx) override;
    void RefreshGrid();
    void RefreshRow(int element);
    // The element takes the text; false, after the message, when it refused it.
    bool ApplyValueText(int element, const CString& text);
    void OnAdd();
    void OnMoveUp();
    void OnMoveDown();
    void OnDelete();
    // Appends one element per item chosen in the job.
    void OnPickFromJob();

private:
    LRESULT OnMethodChosen(WPARAM row, LPARAM column);
    LRESULT OnValueEdited(WPARAM row, LPARAM column);
    LRESULT OnValueButton(WPARAM row, LPARAM column);
    // The element of a grid row, null outside the list.
    MPArguement* ElementOfRow(ROWCOL row);
    // The element of the current row (0-based); -1 without one.
    int CurrentElement() const;
    void MakeCurrent(int element);
    // A plain edit cell in the first mode and in "Variable", else an edit cell with a button.
    void SetValueCell(ROWCOL row, MPArguement& element);
    void Adopt(MPArguement& element);

    CGridControl m_grid;
    CString m_caption;
    int m_elementType = 103;
    MPBaseList m_list;
    MPWrapper* m_plan = nullptr;
    MPStep* m_step = nullptr;
    CButton m_pickButton;
};
