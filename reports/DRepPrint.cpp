/*
 * Registers a dialog of seven check boxes and moves their states to and from seven int flags on
 * the object. The flags are loaded when the dialog starts and stored on OK, so a caller can preset
 * sections before running it and read the choice afterwards.
 */
#include "reports/DRepPrint.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// Rows are placed by hand: each box is 10 units high and starts 14 below the last (8, 22, 36 up to
// 92). One more row would span 106 to 116, just above the buttons at 118; anything beyond that
// needs a taller dialog.
const platform::DialogRegistration printReportDialog([] {
    return platform::DialogTemplate(DRepPrint::IDD, "Print Report", CRect(0, 0, 160, 140))
        .Check(IDC_REP_PRINT_COORDINATES, "Coordinates", 0, CRect(10, 8, 150, 18))
        .Check(IDC_REP_PRINT_GROUP_COMPARISON, "Group Comparison", 0, CRect(10, 22, 150, 32))
        .Check(IDC_REP_PRINT_FIT_RESULTS, "Fit Results ", 0, CRect(10, 36, 150, 46))
        .Check(IDC_REP_PRINT_GEOMETRIES, "Geometries", 0, CRect(10, 50, 150, 60))
        .Check(IDC_REP_PRINT_INSTRUMENTS, "Instruments", 0, CRect(10, 64, 150, 74))
        .Check(IDC_REP_PRINT_OBSERVATIONS, "Observations", 0, CRect(10, 78, 150, 88))
        .Check(IDC_REP_PRINT_USER_NOTES, "User Notes ", 0, CRect(10, 92, 150, 102))
        .DefButton(IDOK, "OK", 0, CRect(48, 118, 98, 132))
        .Button(IDCANCEL, "Cancel", 0, CRect(103, 118, 153, 132));
});
} // namespace

BOOL DRepPrint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// A new section needs a flag, a box in the layout and a line here; without the line its box would
// neither show nor change the flag.
void DRepPrint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_REP_PRINT_COORDINATES, m_bCoordinates);
    DDX_Check(dx, IDC_REP_PRINT_GROUP_COMPARISON, m_bGroupComparison);
    DDX_Check(dx, IDC_REP_PRINT_FIT_RESULTS, m_bFitResults);
    DDX_Check(dx, IDC_REP_PRINT_GEOMETRIES, m_bGeometries);
    DDX_Check(dx, IDC_REP_PRINT_INSTRUMENTS, m_bInstruments);
    DDX_Check(dx, IDC_REP_PRINT_OBSERVATIONS, m_bObservations);
    DDX_Check(dx, IDC_REP_PRINT_USER_NOTES, m_bUserNotes);
}
