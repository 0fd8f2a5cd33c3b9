/*
 * Combines the fixed-angle switch with three sets of axis options and handles them as one unit.
 * Copying, comparing and archiving work on the frame's own flag and then delegate to
 * ReportOptionsAxis for each axis.
 */
#include "reports/ReportOptionsFrame.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/DReportOptionsFrame.h"

IMPLEMENT_SERIAL(ReportOptionsFrame, CObject, 0)

ReportOptionsFrame::ReportOptionsFrame()
{
    CopyFrom(GetDefault());
}

ReportOptionsFrame::ReportOptionsFrame(InitialValues)
{
    // The array elements were already default-constructed from the axis default, which may have
    // been changed by then. Setting both flags to 1 makes the frame default independent of it.
    for (ReportOptionsAxis& axis : m_axis)
        axis.m_bShowNormal = axis.m_bShowProjectedAngles = 1;
}

ReportOptionsFrame& ReportOptionsFrame::GetDefault()
{
    static ReportOptionsFrame defaults{InitialValues{}};
    return defaults;
}

void ReportOptionsFrame::CopyFrom(const ReportOptionsFrame& other)
{
    m_bShowFixedAngles = other.m_bShowFixedAngles;
    for (int i = 0; i < 3; ++i)
        m_axis[i].CopyFrom(other.m_axis[i]);
}

bool ReportOptionsFrame::operator==(const ReportOptionsFrame& other) const
{
    return m_bShowFixedAngles == other.m_bShowFixedAngles && m_axis[0] == other.m_axis[0] &&
           m_axis[1] == other.m_axis[1] && m_axis[2] == other.m_axis[2];
}

void ReportOptionsFrame::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_bShowFixedAngles);
    } else {
        BYTE version;
        ar >> version >> m_bShowFixedAngles;
    }
    // Shared by storing and loading, since each axis checks the archive's direction itself. Each
    // axis also writes its own version byte, so a frame record holds 2 + 3 * 3 = 11 values.
    for (ReportOptionsAxis& axis : m_axis)
        axis.Serialize(ar);
}

bool ReportOptionsFrame::ShowDialog()
{
    DReportOptionsFrame dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DReportOptionsFrame::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    CopyFrom(dialog.GetOptions());
    return true;
}

void ReportOptionsFrame::ApplyToAll(const ReportOptionsFrame& options)
{
    if (CTDoc* document = GetCurrentDoc()) {
        document->ApplyFrameReportOptionsToAll(options);
        document->RefreshQuickReports(true);
    }
}
