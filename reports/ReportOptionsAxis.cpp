/*
 * Carries the two switches of an axis report between the shared default, the archive, the dialog
 * and the job's objects. ReportOptionsFrame embeds three of these and calls their CopyFrom,
 * operator== and Serialize, so a change to the stored record here changes the frame record too.
 */
#include "reports/ReportOptionsAxis.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/DReportOptionsAxis.h"

IMPLEMENT_SERIAL(ReportOptionsAxis, CObject, 0)

ReportOptionsAxis::ReportOptionsAxis()
{
    CopyFrom(GetDefault());
}

ReportOptionsAxis& ReportOptionsAxis::GetDefault()
{
    // The tagged constructor leaves the member initialisers in place; the default constructor
    // would call back into GetDefault() while this static is still being built.
    static ReportOptionsAxis defaults{InitialValues{}};
    return defaults;
}

void ReportOptionsAxis::CopyFrom(const ReportOptionsAxis& other)
{
    m_bShowNormal = other.m_bShowNormal;
    m_bShowProjectedAngles = other.m_bShowProjectedAngles;
}

bool ReportOptionsAxis::operator==(const ReportOptionsAxis& other) const
{
    return m_bShowNormal == other.m_bShowNormal && m_bShowProjectedAngles == other.m_bShowProjectedAngles;
}

void ReportOptionsAxis::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_bShowProjectedAngles) << LONG(m_bShowNormal);
    } else {
        BYTE version;
        // The version is read but selects nothing, so the two flags must stay in the stored order.
        ar >> version >> m_bShowProjectedAngles >> m_bShowNormal;
    }
}

bool ReportOptionsAxis::ShowDialog()
{
    DReportOptionsAxis dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DReportOptionsAxis::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    CopyFrom(dialog.GetOptions());
    return true;
}

void ReportOptionsAxis::ApplyToAll(const ReportOptionsAxis& options)
{
    if (CTDoc* document = GetCurrentDoc()) {
        document->ApplyAxisReportOptionsToAll(options);
        document->RefreshQuickReports(true);
    }
}
