// The grid of the multi-step dialog: its layout and its rows.
#include "instruments/wizards/IMeasDialogs.h"
#include "instruments/wizards/IMeasMultiStep.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/grid/CGXRange.h"
#include "res/resource.h"

namespace
{
constexpr ROWCOL kColumns = 5;

// The cell value by which the grid shows a bitmap resource instead of text: an id of 301 gives
// "#BMP(301)".
CString Picture(UINT bitmap)
{
    CString value;
    value.Format("#BMP(%u)", bitmap);
    return value;
}
} // namespace

CGXGridWnd* IMeasMultiStep::Grid()
{
    IMeasMultiStepDialog* dialog = IMeasMultiStepDialog::Of(m_tracker);
    return dialog ? &dialog->GetGrid() : nullptr;
}

void IMeasMultiStep::InitGrid()
{
    CGXGridWnd* grid = Grid();
    if (!grid)
        return;
    grid->SetColCount(kColumns);
    grid->SetRowCount(0);
    grid->SetColWidth(1, 20);
    grid->SetColWidth(3, 54);
    grid->SetColWidth(4, 200);
    grid->SetColWidth(5, 24);
    // The cells are for display only. FillGridRows has to lift this setting while it writes and
    // puts it back afterwards.
    grid->StandardStyle().SetReadOnly(true);
    // Row 0 holds the headers. "Entity" spans the picture and name columns, and "Entity Results"
    // spans the result text and the fit details picture.
    grid->SetCoveredCellsRowCol(0, 1, 0, 2);
    grid->SetValueRange(CGXRange(0, 1), BKWLang.Get("Entity"));
    grid->SetValueRange(CGXRange(0, 3), BKWLang.Get("Samples"));
    grid->SetCoveredCellsRowCol(0, 4, 0, 5);
    grid->SetValueRange(CGXRange(0, 4), BKWLang.Get("Entity Results"));
}

void IMeasMultiStep::AddStepRow(CGXGridWnd& grid, int step)
{
    // Rows are appended at the end, so FillGridRows must empty the grid first and add the steps in
    // order; only then is step 0 in row 1, step 1 in row 2 and so on.
    const ROWCOL row = grid.GetRowCount() + 1;
    grid.SetRowCount(row);
    const bool current = step == GetCurrentStep();
    grid.SetValueRange(CGXRange(row, 1), Picture(current ? IDB_IMEAS_CURRENT_STEP : IDB_IMEAS_OTHER_STEP));
    if (current)
        grid.SetStyleRange(CGXRange(row, 2, row, 4), CGXStyle().SetBold(true));
    // Needs a step object for each index below GetStepCount, so the steps a wizard's constructor
    // adds must match the count it returns. That count must also stay within kMaxSteps, the size
    // of the text and detail arrays.
    const IMeasStep& entity = *m_steps.GetAt(static_cast<unsigned long>(step));
    CString samples;
    samples.Format("%d", int(entity.GetSamples().GetSize()));
    grid.SetStyleRange(CGXRange(row, 2),
                       CGXStyle().SetValue(entity.GetName()).SetHorizontalAlignment(CGXStyle::AlignCenter));
    grid.SetStyleRange(CGXRange(row, 3), CGXStyle().SetValue(samples).SetHorizontalAlignment(CGXStyle::AlignCenter));
    grid.SetStyleRange(CGXRange(row, 4),
                       CGXStyle().SetValue(m_resultTexts[step]).SetHorizontalAlignment(CGXStyle::AlignLeft));
    if (m_fitDetails[step].GetSize() > 0)
        grid.SetValueRange(CGXRange(row, 5), Picture(IDB_IMEAS_FIT_DETAILS));
}

void IMeasMultiStep::AddLabelRow(CGXGridWnd& grid, const CString& label, const CString& text)
{
    const ROWCOL row = grid.GetRowCount() + 1;
    grid.SetRowCount(row);
    // The row has already been added, so two empty strings give a blank row, which FillGridRows
    // uses as separator and as placeholder.
    if (label.IsEmpty() && text.IsEmpty())
        return;
    grid.SetCoveredCellsRowCol(row, 1, row, 2);
    grid.SetValueRange(CGXRange(row, 1), label);
    grid.SetCoveredCellsRowCol(row, 3, row, kColumns);
    grid.SetStyleRange(CGXRange(row, 3), CGXStyle().SetValue(text).SetHorizontalAlignment(CGXStyle::AlignLeft));
}

// Rebuilds all rows below the header. For a slot with nominal and result, rows 1 to 3 are the
// steps, 4 is blank, 5 the nominal, 6 the actual, 7 the difference and 8 the size. Without a
// nominal, row 5 is blank and the size moves up to row 7.
void IMeasMultiStep::FillGridRows(const char* nominalLabel, const CString& nominalText, const char* actualLabel,
                                  const CString& actualText, const CString& differenceText, const CString* sizeText)
{
    CGXGridWnd* grid = Grid();
    if (!grid)
        return;
    grid->StandardStyle().SetReadOnly(false);
    // Holds back drawing while rows go and come. The previous lock state is kept and restored, so
    // a caller's own lock survives this call.
    const bool locked = grid->LockUpdate(true);
    if (grid->GetRowCount() > 0)
        grid->RemoveRows(1, grid->GetRowCount());
    for (int step = 0; step < GetStepCount(); ++step)
        AddStepRow(*grid, step);
    AddLabelRow(*grid, "", "");
    if (m_hasNominal)
        AddLabelRow(*grid, BKWLang.Get(nominalLabel), nominalText);
    else
        AddLabelRow(*grid, "", "");
    if (m_hasResult) {
        AddLabelRow(*grid, BKWLang.Get(actualLabel), actualText);
        if (m_hasNominal)
            AddLabelRow(*grid, BKWLang.Get("Difference"), differenceText);
        if (sizeText)
            AddLabelRow(*grid, BKWLang.Get("Slot Size"), *sizeText);
    }
    grid->LockUpdate(locked);
    grid->StandardStyle().SetReadOnly(true);
    grid->RedrawCells();
    // The controls are updated last, after the grid shows the new state.
    if (IMeasMultiStepDialog* dialog = IMeasMultiStepDialog::Of(m_tracker))
        dialog->UpdateControls();
}
