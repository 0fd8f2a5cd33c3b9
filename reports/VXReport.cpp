#include "reports/VXReport.h"

#include "olmarek/BKWObArray.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VXReport, DatabaseItem, 0)

void VXReport::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(4) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

void VXReport::SetReportItems(const BKWObArray<DatabaseItem>& items)
{
    m_reportItems.RemoveAll();
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        m_reportItems.Add(items.GetAt(i));
}

// Report outputs are not part of the program yet: nothing is generated.
bool VXReport::Generate(int, int)
{
    return false;
}
