/*
 * Saves and loads a titled list of result lines, with defaults in the user's language.
 */
#include "fitting/FitReportItem.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(FitReportItem, CObject, 0)

FitReportItem::FitReportItem() : m_strName(BKWLang.Get("Unspecified Name")), m_strKind(BKWLang.Get("Fit")) {}

void FitReportItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << m_strKind;
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_strKind;
    }
    // The array handles both directions itself, so it follows the header fields in either case.
    m_lines.Serialize(ar);
}
