#include "reports/ReportUnits.h"

#include "document/CTDoc.h"

#include <iterator>

CString UnitsLine(const CTDoc* doc)
{
    const bool known = doc && size_t(doc->m_nUnits) < std::size(CTDoc::m_strUnitNames);
    return "UNITS: " + CString(known ? CTDoc::m_strUnitNames[doc->m_nUnits] : "");
}
