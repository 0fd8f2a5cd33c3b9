/*
 * Adds two tokens to the grid kit's print properties and fills in the standard footer. SetupFooter
 * writes the time, working frame and unit as plain text taken from the current document at that
 * moment, so a later change shows only after another call.
 */
#include "controls/grid/CGridProperties.h"

#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"

#include <iterator>

IMPLEMENT_SERIAL(CGridProperties, CGXProperties, 0)

CGridProperties::CGridProperties()
{
    m_workFrameToken = AddToken(kWorkFrameToken);
    m_unitsToken = AddToken(kUnitsToken);
}

CString CGridProperties::SubstTokenText(const CString& text) const
{
    return CGXProperties::SubstTokenText(text);
}

void CGridProperties::SetupFooter(const CString& text)
{
    GetHeader().Empty();
    PrintBlock& footer = GetFooter();
    footer.Empty();
    CTDoc* doc = GetCurrentDoc();
    Blob* frame = doc ? doc->GetWorkingFrameObject() : nullptr;
    footer.SetText(1, 1, StringHelper::GetCurrentTimeString());
    footer.SetText(1, 2, "WORKING FRAME: " + (frame ? frame->GetFullName() : CString()));
    footer.SetText(1, 3, "$P/$N");
    CString product;
    product.Format("%s %s", BKWLang.Get("Veltrane").GetString(), text.GetString());
    footer.SetText(2, 1, product);
    // The cast turns a negative unit into a huge number, so one comparison rejects both ends.
    // Without a document or a known unit, the text is just "UNITS: ".
    const bool known = doc && size_t(doc->m_nUnits) < std::size(CTDoc::m_strUnitNames);
    footer.SetText(2, 2, "UNITS: " + CString(known ? CTDoc::m_strUnitNames[doc->m_nUnits] : ""));
    SetMargins(54, 36, 54, 36);
    m_blackWhite = false;
    m_centerHorizontal = true;
    SetDisplayHorzLines(false);
    SetDisplayVertLines(false);
    m_printFrame = true;
}
