/*
 * Carries the single measurement-details switch of an instrument report between the shared
 * default, the archive, the dialog and the job. Default construction goes through GetDefault(),
 * while the default itself is built by the tagged constructor to avoid calling itself.
 */
#include "reports/ReportOptionsInstrument.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/DReportOptionsInstrument.h"

IMPLEMENT_SERIAL(ReportOptionsInstrument, CObject, 0)

ReportOptionsInstrument::ReportOptionsInstrument()
{
    CopyFrom(GetDefault());
}

ReportOptionsInstrument& ReportOptionsInstrument::GetDefault()
{
    static ReportOptionsInstrument defaults{InitialValues{}};
    return defaults;
}

void ReportOptionsInstrument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_bMeasurementDetails);
    } else {
        BYTE version;
        ar >> version >> m_bMeasurementDetails;
    }
}

bool ReportOptionsInstrument::ShowDialog()
{
    DReportOptionsInstrument dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DReportOptionsInstrument::IDD);
    // Any result other than OK leaves this object unchanged, because the dialog was given the
    // options to work on separately.
    if (dialog.DoModal() != IDOK)
        return false;
    CopyFrom(dialog.GetOptions());
    return true;
}

void ReportOptionsInstrument::ApplyToAll(const ReportOptionsInstrument& options)
{
    // With no current document the call does nothing.
    if (CTDoc* document = GetCurrentDoc()) {
        document->ApplyInstrumentReportOptionsToAll(options);
        document->RefreshQuickReports(true);
    }
}
