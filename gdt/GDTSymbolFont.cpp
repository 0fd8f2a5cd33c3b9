/*
 * Formats a number with the current document's decimal places, or four without a document, so 2.5
 * at three places gives 2.500.
 */
#include "gdt/GDTSymbolFont.h"

#include "document/CTDoc.h"

CString FormatJobNumber(double value)
{
    const CTDoc* doc = GetCurrentDoc();
    CString text;
    text.Format("%0.*f", doc ? doc->m_nDecimalPlaces : 4, value);
    return text;
}
