/*
 * Shows how far a measured point lies from its objects, in a grid of X, Y, Z and total with the
 * analysis offset below. Each FillDeviationGrid call lays out the whole grid again, asks the
 * wizard for the current result and writes the values or blanks. The buttons are passed to the
 * wizard, which can ask back through IsMakeVectorsChecked. The modeless dialog deletes itself
 * after its window closes.
 */
#include "controls/grid/DIMeasSingleList.h"

#include "controls/grid/IMeasGridSetup.h"
#include "document/CTDoc.h"
#include "instruments/wizards/IMeasSingleList.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

namespace
{
const bool g_singleListDialogMaker = [] {
    IMeasSingleListDialog::RegisterMaker([](ModelessDialogTracker* tracker, IMeasSingleList* wizard) -> CDialog* {
        // The new dialog owns itself; see PostNcDestroy.
        return new DIMeasSingleList(tracker, wizard);
    });
    return true;
}();

constexpr COLORREF kDeviationText = RGB(0, 0, 255);
constexpr COLORREF kInTolerance = RGB(255, 255, 255);

const platform::DialogRegistration singleListDialog([] {
    return platform::DialogTemplate(DIMeasSingleList::IDD, "Point To Objects Measurement", CRect(0, 0, 260, 230))
        .Custom(IDC_IMEAS_DEVIATIONS, "GXWND", WS_BORDER, CRect(7, 7, 253, 110))
        .Group("Inst Shortcut")
        .Button(IDC_IMEAS_MEASURE, "Measure")
        .Button(IDC_IMEAS_STOP, "Stop")
        .EndGroup()
        .Group("Error Vectors")
        .Check(IDC_IMEAS_MAKE_VECTORS, "Make Vectors")
        .Static(-1, "Name will match Group and Target")
        .Button(IDC_IMEAS_PROJECTION_OPTIONS, "Projection Options")
        .Button(IDC_IMEAS_VECTOR_OPTIONS, "Vector Options")
        .EndGroup()
        .Button(IDCANCEL, "Done");
});
} // namespace

DIMeasSingleList::DIMeasSingleList(ModelessDialogTracker* tracker, IMeasSingleList* wizard)
    : GridDialog(IDD), ModelessDialogHelper(tracker, this), m_pWizard(wizard)
{
    MapCommand(IDC_IMEAS_MEASURE, [this] { m_pWizard->Measure(0); });
    MapCommand(IDC_IMEAS_STOP, [this] { m_pWizard->Measure(1); });
    MapCommand(IDC_IMEAS_PROJECTION_OPTIONS, [this] { m_pWizard->EditProjectionOptions(); });
    MapCommand(IDC_IMEAS_VECTOR_OPTIONS, [this] { m_pWizard->ShowVectorOptions(); });
}

BOOL DIMeasSingleList::OnInitDialog()
{
    GridDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetupIMeasGrid(*this, m_grid, IDC_IMEAS_DEVIATIONS);
    // Viewing starts before the first fill, because the fill ends by signalling an update.
    StartRemoteViewing(this, "MeasSingleList");
    FillDeviationGrid();
    return TRUE;
}

void DIMeasSingleList::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_IMEAS_MAKE_VECTORS, m_bMakeVectors);
}

bool DIMeasSingleList::IsMakeVectorsChecked()
{
    // m_bMakeVectors changes only in a data exchange, so the tick is fetched from the check box on
    // each call.
    UpdateData(TRUE);
    return m_bMakeVectors != 0;
}

void DIMeasSingleList::SetLargeFont(ROWCOL row, ROWCOL col)
{
    m_grid.SetCellFontSize(row, col, 24);
    m_grid.SetCellBold(row, col);
    m_grid.SetCellItalic(row, col);
    m_grid.SetCellTextColor(row, col, kDeviationText);
}

void DIMeasSingleList::FillDeviationGrid()
{
    // Without a grid window there is nothing to fill, so a call before creation or after
    // destruction does nothing.
    if (!m_grid.GetSafeHwnd())
        return;
    m_grid.SetColCount(3);
    // kOffset is the last row, so it also serves as the row count.
    m_grid.SetRowCount(kOffset);
    m_grid.SetCoveredCellText(kHeading, 1, 3, BKWLang.Get("Deviations"));
    const char* labels[] = {"X", "Y", "Z", "Total"};
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColWidth(1, 95);
    m_grid.SetColWidth(2, 80);
    for (ROWCOL row = kX; row <= kTotal; ++row) {
        // Labels cover columns 1 and 2, and values go in column 3. The row constants from kX to
        // kTotal must stay four in a row, as they index labels and values.
        m_grid.SetCoveredCellText(row, 1, 2, BKWLang.Get(labels[row - kX]));
        SetLargeFont(row, 1);
        m_grid.CenterCell(row, 1);
    }
    m_grid.SetCellText(kOffset, 1, BKWLang.Get("Analysis Offset"));
    Vector deviation;
    double total = 0.0, offset = 0.0, tolerance = 0.0;
    if (m_pWizard->GetResult(deviation, total, offset, tolerance)) {
        Vector working;
        // Only the components are turned into the working frame; total is shown as the wizard gave
        // it.
        m_pWizard->GetDoc()->ToWorkingRot(deviation, working);
        const double values[] = {working.x, working.y, working.z, total};
        for (ROWCOL row = kX; row <= kTotal; ++row) {
            m_grid.SetCellDouble(row, 3, values[row - kX], 4);
            SetLargeFont(row, 3);
        }
        m_grid.SetCellDouble(kOffset, 2, offset, 4);
        // White is set first, so that a colour left by an earlier result goes away.
        m_grid.HighlightRow(kTotal, kInTolerance);
        // The sign of total does not matter: with a tolerance of 0.5, -0.6 is marked and exactly
        // 0.5 is not. A tolerance of zero or less switches the test off.
        if (tolerance > 0.0 && std::fabs(total) > tolerance)
            m_grid.HighlightRow(kTotal, kOutOfTolerance);
    } else {
        // Without a result the old numbers are blanked, so they cannot pass for a current reading.
        for (ROWCOL row = kX; row <= kTotal; ++row)
            m_grid.SetCellText(row, 3, "");
        m_grid.SetCellText(kOffset, 2, "");
    }
    // Column 3 takes the remaining width: a client width of 300 gives 115, and one of 150 would
    // give -35 and is held at 0.
    m_grid.SetColWidth(3, std::max(0, int(client.Width()) - 95 - 80 - 10));
    SignalRemoteUpdate();
}

void DIMeasSingleList::OnCancel()
{
    // Ends the modeless window itself, which leads on to PostNcDestroy.
    DestroyWindow();
}

void DIMeasSingleList::PostNcDestroy()
{
    // Valid only because the maker created the dialog with new.
    delete this;
}
