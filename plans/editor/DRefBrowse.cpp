#include "plans/editor/DRefBrowse.h"

#include "controls/grid/CGridControlArchiver.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"
#include "plans/editor/GridLayoutFile.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "res/resource.h"

#include <algorithm>

namespace
{

const platform::DialogRegistration refBrowseDialog([] {
    return platform::DialogTemplate(IDD_REF_BROWSE, "Reference Selection", CRect(0, 0, 420, 260))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel")
        .Custom(int(IDC_REF_BROWSE_GRID), "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 30, 413, 252));
});

constexpr COLORREF refWhite = RGB(255, 255, 255);
constexpr COLORREF refGrey = RGB(150, 150, 150);
constexpr COLORREF refDark = RGB(50, 50, 50);
constexpr COLORREF refOrange = RGB(255, 128, 0);
constexpr COLORREF refBlue = RGB(0, 0, 255);
constexpr COLORREF refYellow = RGB(255, 255, 100);

constexpr int refRowHeight = 30;

} // namespace

DRefBrowse::DRefBrowse(MPWrapper* plan)
    : GridDialog(IDD_REF_BROWSE), m_plan(plan), m_layout(std::make_unique<CGridControlArchiver>())
{
}

DRefBrowse::~DRefBrowse() = default;

void DRefBrowse::SetEditedArgument(int step, int argument)
{
    m_editedStep = step;
    m_editedArgument = argument;
}

bool DRefBrowse::IsTypeAccepted(int typeCode) const
{
    for (INT_PTR i = 0; i < m_acceptedTypes.GetSize(); ++i)
        if (int(m_acceptedTypes[i]) == typeCode)
            return true;
    return false;
}

BOOL DRefBrowse::OnInitDialog()
{
    GridDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (int i = 0; i < m_plan->GetStepCount(); ++i)
        m_widestStep = std::max(m_widestStep, m_plan->GetStepAt(i)->GetArgumentCount());
    m_grid.SubclassDlgItem(IDC_REF_BROWSE_GRID, this);
    m_grid.EnableUndo(false);
    m_grid.m_toolTips = true;
    m_grid.m_pOwner = this;
    m_grid.SetRowCount(1);
    m_grid.SetColCount(ROWCOL(m_widestStep + 1));
    // A stored layout may hold fewer columns than this plan needs.
    const bool loaded = LoadGridLayout(m_grid, m_layoutFile, *m_layout);
    m_grid.SetColCount(ROWCOL(m_widestStep + 1));
    if (!loaded) {
        m_layout = std::make_unique<CGridControlArchiver>(); // nothing half-read is kept
        const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
        m_grid.StandardStyle().SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
        m_grid.SetColWidth(0, 0);
        m_grid.SetColWidth(1, 200);
        for (ROWCOL col = 2; col <= ROWCOL(m_widestStep + 1); ++col)
            m_grid.SetColWidth(col, 80);
    }
    m_grid.RegisterCellControls();
    SetColumnHeaders();
    FillGrid();
    // The grid starts as far below the buttons as the buttons are below the top edge.
    if (CWnd* ok = GetDlgItem(IDOK)) {
        CRect place;
        ok->GetWindowRect(&place);
        ScreenToClient(&place);
        m_gridTop = place.top + place.bottom;
    }
    CRect client;
    GetClientRect(&client);
    OnSize(0, client.Width(), client.Height());
    return TRUE;
}

void DRefBrowse::OnSize(UINT type, int cx, int cy)
{
    GridDialog::OnSize(type, cx, cy);
    if (!m_grid.GetSafeHwnd())
        return;
    m_grid.MoveWindow(7, m_gridTop, cx - 14, cy - m_gridTop - 8);
    m_grid.RedrawWindow();
}

void DRefBrowse::SetColumnHeaders()
{
    m_grid.SetCellText(0, 1, BKWLang.Get("Step Title"));
    for (int k = 0; k < m_widestStep; ++k) {
        CString header;
        header.Format("%s%d", BKWLang.Get("Arg").GetString(), k);
        m_grid.SetCellText(0, ROWCOL(k + 2), header);
    }
}

void DRefBrowse::FillGrid()
{
    const bool results = IsTypeAccepted(kStepResultType);
    const bool locked = m_grid.LockUpdate();
    m_grid.SetRowCount(0);
    for (int i = 0; i < m_plan->GetStepCount(); ++i) {
        MPStep& step = *m_plan->GetStepAt(i);
        const ROWCOL row = m_grid.AppendRows(1);
        if (m_layout->IsEmpty())
            m_grid.SetRowHeight(row, refRowHeight);
        for (ROWCOL col = 2; col <= ROWCOL(m_widestStep + 1); ++col)
            m_grid.SetCellBackgroundColor(row, col, refDark);
        CString title;
        title.Format("%d\n%s", i, step.m_title.GetString());
        m_grid.SetCellText(row, 1, title);
        m_grid.SetCellBackgroundColor(row, 1, results ? refWhite : refGrey);
        for (int k = 0; k < step.GetArgumentCount(); ++k) {
            MPArguement& argument = *step.GetArgumentAt(k);
            const ROWCOL col = ROWCOL(k + 2);
            CString text;
            text.Format("[%s]\n{%s}\n%s", MPWrapper::TranslateCommandName(argument.GetTypeName()).GetString(),
                        MPWrapper::TranslateCommandName(argument.GetLabel()).GetString(),
                        argument.GetDisplayText().GetString());
            m_grid.SetCellText(row, col, text);
            if (!IsTypeAccepted(argument.GetTypeCode())) {
                m_grid.SetCellBackgroundColor(row, col, refGrey);
                continue;
            }
            m_grid.SetCellBackgroundColor(row, col, IsEditedArgument(i, k) ? refOrange : refWhite);
            m_grid.SetCellBold(row, col);
            m_grid.SetCellTextColor(row, col, refBlue);
        }
    }
    if (m_hasSelection && m_plan->GetStepAt(m_selectedStep)) {
        const ROWCOL row = ROWCOL(m_selectedStep + 1), col = ROWCOL(m_selectedArgument + 2);
        m_grid.SetCellBackgroundColor(row, col, refYellow);
        m_grid.SetCellBold(row, col);
        m_grid.SetCellItalic(row, col);
        m_grid.SetCellTextColor(row, col, refBlue);
    }
    m_grid.LockUpdate(locked);
    m_grid.RedrawCells();
}

bool DRefBrowse::CurrentCell(int& step, int& argument) const
{
    const std::vector<CGXRange>& selection = m_grid.GetSelection();
    if (selection.empty())
        return false;
    step = int(selection.back().top) - 1;
    argument = int(selection.back().left) - 2;
    return true;
}

bool DRefBrowse::IsSelectable(int step, int argument) const
{
    const MPStep* shown = m_plan->GetStepAt(step);
    if (!shown || argument < -1 || argument >= shown->GetArgumentCount() || IsEditedArgument(step, argument))
        return false;
    if (argument == -1)
        return IsTypeAccepted(kStepResultType);
    return IsTypeAccepted(const_cast<MPStep*>(shown)->GetArgumentAt(argument)->GetTypeCode());
}

void DRefBrowse::OnGridLButtonUp(int, UINT)
{
    FillGrid();
    int step = 0, argument = 0;
    if (!CurrentCell(step, argument) || !IsSelectable(step, argument))
        return;
    m_hasSelection = true;
    m_selectedStep = step;
    m_selectedArgument = argument;
    FillGrid();
}

bool DRefBrowse::CanGridDblClk()
{
    int step = 0, argument = 0;
    if (!CurrentCell(step, argument) || !IsSelectable(step, argument))
        return false;
    if (m_hasSelection)
        OnOK();
    return true;
}

void DRefBrowse::OnOK()
{
    if (!m_hasSelection) {
        AfxMessageBox(BKWLang.Get("Invalid Selection"));
        return;
    }
    m_resultStep = m_selectedStep;
    m_resultArgument = m_selectedArgument;
    GridDialog::OnOK();
}

void DRefBrowse::OnShowWindow(BOOL show, UINT status)
{
    GridDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DRefBrowse", this, 15);
}

void DRefBrowse::OnDestroy()
{
    SaveGridLayout(m_grid, m_layoutFile, *m_layout);
    PersistentWnd::SaveWndRect("windows", "DRefBrowse", this, 15);
    GridDialog::OnDestroy();
}
