/*
 * Holds what a point-group report shows, including the coordinate system of its components, and
 * moves it between the shared default, a versioned archive record, the dialog and the job.
 * Default-constructed instances copy GetDefault(), so edits to that object reach later instances
 * but not existing ones. A new field needs a line in CopyFrom and operator==, and a new version
 * step in Serialize.
 */
#include "reports/ReportOptionsXYZUncert.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/DReportOptionsXYZUncert.h"

IMPLEMENT_SERIAL(ReportOptionsXYZUncert, CObject, 0)

ReportOptionsXYZUncert::ReportOptionsXYZUncert()
{
    CopyFrom(GetDefault());
}

ReportOptionsXYZUncert& ReportOptionsXYZUncert::GetDefault()
{
    // The default constructor cannot be used here, as it copies from the object being built.
    static ReportOptionsXYZUncert defaults{InitialValues{}};
    return defaults;
}

void ReportOptionsXYZUncert::CopyFrom(const ReportOptionsXYZUncert& other)
{
    m_bComponent1 = other.m_bComponent1;
    m_bComponent2 = other.m_bComponent2;
    m_bComponent3 = other.m_bComponent3;
    m_bOffsets = other.m_bOffsets;
    m_bUncertainty = other.m_bUncertainty;
    m_bMeasurements = other.m_bMeasurements;
    m_bMeasurementDetails = other.m_bMeasurementDetails;
    m_bPointingError = other.m_bPointingError;
    m_bNotes = other.m_bNotes;
    m_bSortByName = other.m_bSortByName;
    m_nCoordinateSystem = other.m_nCoordinateSystem;
}

bool ReportOptionsXYZUncert::operator==(const ReportOptionsXYZUncert& other) const
{
    return m_bComponent1 == other.m_bComponent1 && m_bComponent2 == other.m_bComponent2 &&
           m_bComponent3 == other.m_bComponent3 && m_bOffsets == other.m_bOffsets &&
           m_bUncertainty == other.m_bUncertainty && m_bMeasurements == other.m_bMeasurements &&
           m_bMeasurementDetails == other.m_bMeasurementDetails && m_bPointingError == other.m_bPointingError &&
           m_bNotes == other.m_bNotes && m_bSortByName == other.m_bSortByName &&
           m_nCoordinateSystem == other.m_nCoordinateSystem;
}

void ReportOptionsXYZUncert::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The offsets switch is written last although it is declared after the components, because
        // it joined the record with version 5. Reading follows this same sequence.
        ar << BYTE(5) << LONG(m_bComponent1) << LONG(m_bComponent2) << LONG(m_bComponent3) << LONG(m_bUncertainty)
           << LONG(m_bSortByName) << LONG(m_nCoordinateSystem) << LONG(m_bMeasurements) << LONG(m_bMeasurementDetails)
           << LONG(m_bPointingError) << LONG(m_bNotes) << LONG(m_bOffsets);
        return;
    }
    BYTE version;
    ar >> version >> m_bComponent1 >> m_bComponent2 >> m_bComponent3 >> m_bUncertainty >> m_bSortByName;
    if (version >= 1)
        ar >> m_nCoordinateSystem;
    else
        m_nCoordinateSystem = cartesian;
    // Each test adds the fields of one version, so they must stay in ascending order. A version 2
    // record, for example, supplies the measurement switches but leaves pointing error, notes and
    // offsets as they were in the object.
    if (version >= 2)
        ar >> m_bMeasurements >> m_bMeasurementDetails;
    if (version >= 3)
        ar >> m_bPointingError;
    if (version >= 4)
        ar >> m_bNotes;
    if (version >= 5)
        ar >> m_bOffsets;
}

bool ReportOptionsXYZUncert::ShowDialog()
{
    DReportOptionsXYZUncert dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DReportOptionsXYZUncert::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached only after OK; the caller decides whether to pass the result on to ApplyToAll.
    CopyFrom(dialog.GetOptions());
    return true;
}

void ReportOptionsXYZUncert::ApplyToAll(const ReportOptionsXYZUncert& options)
{
    if (CTDoc* document = GetCurrentDoc()) {
        document->ApplyUncertaintyReportOptionsToAll(options);
        document->RefreshQuickReports(true);
    }
}
