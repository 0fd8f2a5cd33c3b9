#include "controls/grid/CGridProperties.h"

#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"

#include <algorithm>

CString CGridProperties::PrintBlock::GetText(int row, int col) const
{
    auto found = m_cells.find({row, col});
    return found == m_cells.end() ? CString() : found->second;
}

int CGridProperties::PrintBlock::GetColCount() const
{
    int cols = 0;
    for (const auto& entry : m_cells)
        cols = std::max(cols, entry.first.second);
    return cols;
}

CString CGridProperties::ExpandPageTokens(const CString& text, UINT page, UINT pages)
{
    CString expanded = text;
    CString number;
    number.Format("%u", page);
    expanded.Replace("$P", number);
    number.Format("%u", pages);
    expanded.Replace("$N", number);
    return expanded;
}

CString CGridProperties::SubstTokenText(const CString& text, UINT page, UINT pages) const
{
    CString expanded = text;
    expanded.Replace(kWorkFrameToken, "");
    expanded.Replace(kUnitsToken, "");
    return ExpandPageTokens(expanded, page, pages);
}

void CGridProperties::SetupFooter(const CString& text)
{
    m_header.Empty();
    m_footer.Empty();
    CTDoc* doc = GetCurrentDoc();
    Blob* frame = doc ? doc->GetWorkingFrameObject() : nullptr;
    m_footer.SetText(1, 1, StringHelper::GetCurrentTimeString());
    m_footer.SetText(1, 2, "WORKING FRAME: " + (frame ? frame->GetFullName() : CString()));
    m_footer.SetText(1, 3, "$P/$N");
    CString product;
    product.Format("%s %s", BKWLang.Get("Veltrane").GetString(), text.GetString());
    m_footer.SetText(2, 1, product);
    const bool known = doc && doc->m_nUnits < 5;
    m_footer.SetText(2, 2, "UNITS: " + CString(known ? CTDoc::m_strUnitNames[doc->m_nUnits] : ""));
    SetMargins(54, 36, 54, 36);
    m_blackWhite = false;
    m_centerHorizontal = true;
    SetDisplayHorzLines(false);
    SetDisplayVertLines(false);
    m_printFrame = true;
}
