/*
 * Binds a single check box to the dialog's own copy of the instrument options, with start-up and
 * the default-settings buttons supplied by the shared base class.
 */
#include "reports/DReportOptionsInstrument.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration reportOptionsInstrumentDialog([] {
    return WithDefaultSettingsButtons(
        platform::DialogTemplate(DReportOptionsInstrument::IDD, "Instrument Report Options", CRect(0, 0, 200, 100))
            .Group("Measurement Details (sampling, temperature,etc).")
            .Check(IDC_RO_INSTRUMENT_DETAILS, "Include in Report")
            .EndGroup());
});
} // namespace

// The options are copied into the base, so the caller's object stays unchanged and the result has
// to be fetched with GetOptions after OK.
DReportOptionsInstrument::DReportOptionsInstrument(const ReportOptionsInstrument& options, CWnd* parent)
    : DReportOptionsDialog(IDD, options, "Current report settings applied to all instruments.", parent)
{
}

void DReportOptionsInstrument::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_RO_INSTRUMENT_DETAILS, m_options.m_bMeasurementDetails);
}
