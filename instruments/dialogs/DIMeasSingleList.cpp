#include "instruments/dialogs/DIMeasSingleList.h"

#include "document/CTDoc.h"
#include "instruments/wizards/IMeasSingleList.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/grid/CGXRange.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

namespace
{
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
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pWizard(wizard)
{
    MapCommand(IDC_IMEAS_MEASURE, [this] { m_pWizard->Measure(0); });
    MapCommand(IDC_IMEAS_STOP, [this] { m_pWizard->Measure(1); });
    MapCommand(IDC_IMEAS_PROJECTION_OPTIONS, [this] { m_pWizard->EditProjectionOptions(); });
    MapCommand(IDC_IMEAS_VECTOR_OPTIONS, [this] { m_pWizard->ShowVectorOptions(); });
}

BOOL DIMeasSingleList::OnInitDialog()
{
    CDialog::OnInitDialog();
    StartRemoteViewing(this, "MeasSingleList");
    BKWLang.Translate(this);
    m_grid.SubclassDlgItem(IDC_IMEAS_DEVIATIONS, this);
    m_grid.SetColCount(3);
    m_grid.SetRowCount(kOffset);
    m_grid.SetColWidth(0, 0); // no row headers
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    m_grid.StandardStyle()
        .SetControl(CGXStyle::ControlStatic)
        .SetReadOnly(true)
        .SetHorizontalAlignment(CGXStyle::AlignRight)
        .SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    m_grid.m_displayHorzLines = m_grid.m_displayVertLines = false;
    m_grid.m_printHorzLines = m_grid.m_printVertLines = false;
    FillDeviationGrid();
    return TRUE;
}

void DIMeasSingleList::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_IMEAS_MAKE_VECTORS, m_bMakeVectors);
}

bool DIMeasSingleList::GetMakeVectors()
{
    UpdateData(TRUE);
    return m_bMakeVectors != 0;
}

void DIMeasSingleList::FillDeviationGrid()
{
    if (!m_grid.GetSafeHwnd())
        return;
    Vector deviation;
    double total = 0.0, offset = 0.0, tolerance = 0.0;
    const bool hasResult = m_pWizard->GetResult(deviation, total, offset, tolerance);
    Vector working;
    if (hasResult)
        m_pWizard->GetDoc()->ToWorkingRot(deviation, working);
    const CGXStyle large = CGXStyle().SetFontSize(24).SetBold(true).SetItalic(true).SetTextColor(RGB(0, 0, 255));
    m_grid.SetCoveredCellsRowCol(kHeading, 1, kHeading, 3);
    m_grid.SetValueRange(CGXRange(kHeading, 1), BKWLang.Get("Deviations"));
    const char* labels[] = {"X", "Y", "Z", "Total"};
    const double values[] = {working.x, working.y, working.z, total};
    auto number = [hasResult](double value) {
        CString text;
        if (hasResult)
            text.Format("%.4f", value);
        return text;
    };
    for (ROWCOL row = kX; row <= kTotal; ++row) {
        m_grid.SetCoveredCellsRowCol(row, 1, row, 2);
        m_grid.SetStyleRange(CGXRange(row, 1), CGXStyle(large)
                                                   .SetValue(BKWLang.Get(labels[row - kX]))
                                                   .SetHorizontalAlignment(CGXStyle::AlignCenter));
        m_grid.SetStyleRange(CGXRange(row, 3), CGXStyle(large).SetValue(number(values[row - kX])));
    }
    m_grid.SetValueRange(CGXRange(kOffset, 1), BKWLang.Get("Analysis Offset"));
    m_grid.SetValueRange(CGXRange(kOffset, 2), number(offset));
    const bool outOfTolerance = hasResult && tolerance > 0.0 && std::fabs(total) > tolerance;
    m_grid.SetStyleRange(CGXRange().SetRows(kTotal, kTotal),
                         CGXStyle().SetInterior(outOfTolerance ? kOutOfTolerance : RGB(255, 255, 255)));
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColWidth(1, 95);
    m_grid.SetColWidth(2, 80);
    m_grid.SetColWidth(3, std::max(0, int(client.Width()) - 95 - 80 - 10));
    SignalRemoteUpdate();
}

void DIMeasSingleList::OnCancel()
{
    DestroyWindow();
}

void DIMeasSingleList::PostNcDestroy()
{
    delete this;
}
