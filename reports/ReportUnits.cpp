#include "reports/ReportUnits.h"

#include "document/CTDoc.h"
#include "platform/core/Arrays.h"

#include <iterator>

CString UnitsLine(const CTDoc* doc)
{
    const bool known = doc && size_t(doc->m_nUnits) < std::size(CTDoc::m_strUnitNames);
    return "UNITS: " + CString(known ? CTDoc::m_strUnitNames[doc->m_nUnits] : "");
}

bool HasTitle(const BKWObArray<CObject>& instructions)
{
    for (unsigned long i = 0; i < instructions.GetSize(); ++i)
        if (dynamic_cast<const CStringArray*>(instructions.GetAt(i)))
            return true;
    return false;
}
