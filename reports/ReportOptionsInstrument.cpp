#include "reports/ReportOptionsInstrument.h"

#include "platform/archive/CArchive.h"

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
