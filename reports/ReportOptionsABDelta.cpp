/*
 * Holds the switches and the layout format of a point-comparison report and moves them between the
 * shared default, the archive, the dialog and the job. A default-constructed instance copies
 * GetDefault(), so a change to that one object alters what later instances start with. Copying,
 * comparing and archiving each list the fields by hand, so a new field has to be added to all
 * three.
 */
#include "reports/ReportOptionsABDelta.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/DReportOptionsABDelta.h"

IMPLEMENT_SERIAL(ReportOptionsABDelta, CObject, 0)

ReportOptionsABDelta::ReportOptionsABDelta()
{
    CopyFrom(GetDefault());
}

ReportOptionsABDelta& ReportOptionsABDelta::GetDefault()
{
    // Uses the InitialValues constructor because the public default constructor calls GetDefault()
    // and would re-enter this initialisation.
    static ReportOptionsABDelta defaults{InitialValues{}};
    return defaults;
}

void ReportOptionsABDelta::CopyFrom(const ReportOptionsABDelta& other)
{
    m_bPointA = other.m_bPointA;
    m_bPointB = other.m_bPointB;
    m_bDelta = other.m_bDelta;
    m_bMagnitude = other.m_bMagnitude;
    m_bX = other.m_bX;
    m_bY = other.m_bY;
    m_bZ = other.m_bZ;
    m_bSortByName = other.m_bSortByName;
    m_nFormat = other.m_nFormat;
    m_bToleranceFields = other.m_bToleranceFields;
    m_bSummaryTable = other.m_bSummaryTable;
}

bool ReportOptionsABDelta::operator==(const ReportOptionsABDelta& other) const
{
    return m_bPointA == other.m_bPointA && m_bPointB == other.m_bPointB && m_bDelta == other.m_bDelta &&
           m_bMagnitude == other.m_bMagnitude && m_bX == other.m_bX && m_bY == other.m_bY && m_bZ == other.m_bZ &&
           m_bSortByName == other.m_bSortByName && m_nFormat == other.m_nFormat &&
           m_bToleranceFields == other.m_bToleranceFields && m_bSummaryTable == other.m_bSummaryTable;
}

void ReportOptionsABDelta::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(6) << LONG(m_bPointA) << LONG(m_bPointB) << LONG(m_bDelta) << LONG(m_bToleranceFields)
           << LONG(m_nFormat) << LONG(m_bSortByName) << LONG(m_bX) << LONG(m_bY) << LONG(m_bZ) << LONG(m_bMagnitude)
           << LONG(m_bSummaryTable);
        return;
    }
    BYTE version;
    ar >> version >> m_bPointA >> m_bPointB >> m_bDelta;
    if (version >= 1) {
        ar >> m_bToleranceFields;
        // A version 2 record holding 1 here becomes multiLineHorizontal with the tolerance fields
        // off, and one holding 0 becomes singleLine. From version 3 on the flag is kept as read.
        if (version <= 2) {
            // The value was the multi-line switch then.
            m_nFormat = m_bToleranceFields ? multiLineHorizontal : singleLine;
            m_bToleranceFields = 0;
        }
    } else {
        m_bToleranceFields = 0;
    }
    // Version 3 is tested before version 2 because the format is stored ahead of the sort switch.
    // Fields that an older record lacks keep the values the object already had.
    if (version >= 3)
        ar >> m_nFormat;
    if (version >= 2)
        ar >> m_bSortByName;
    if (version >= 4)
        ar >> m_bX >> m_bY >> m_bZ;
    if (version >= 5)
        ar >> m_bMagnitude;
    if (version >= 6)
        ar >> m_bSummaryTable;
}

bool ReportOptionsABDelta::ShowDialog()
{
    DReportOptionsABDelta dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DReportOptionsABDelta::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    CopyFrom(dialog.GetOptions());
    return true;
}

void ReportOptionsABDelta::ApplyToAll(const ReportOptionsABDelta& options)
{
    if (CTDoc* document = GetCurrentDoc()) {
        document->ApplyDeltaReportOptionsToAll(options);
        document->RefreshQuickReports(true);
    }
}
