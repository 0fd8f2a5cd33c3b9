#include "controls/grid/CGridProperties.h"

#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"

#include <algorithm>
#include <iterator>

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

CGridProperties::CGridProperties(CGXGridCore& grid) : m_grid(grid)
{
    for (const char* name : {"$F", "$A", "$P", "$N", "$D", "$R"})
        AddToken(name);
    m_workFrameToken = AddToken(kWorkFrameToken);
    m_unitsToken = AddToken(kUnitsToken);
}

int CGridProperties::AddToken(const CString& name)
{
    m_tokens.emplace_back(name, CString());
    return int(m_tokens.size()) - 1;
}

void CGridProperties::SetTokenValue(int token, const CString& value)
{
    if (token >= 0 && token < int(m_tokens.size()))
        m_tokens[size_t(token)].second = value;
}

CString CGridProperties::GetTokenValue(int token) const
{
    return token >= 0 && token < int(m_tokens.size()) ? m_tokens[size_t(token)].second : CString();
}

CString CGridProperties::SubstTokenText(const CString& text) const
{
    CString result;
    int at = 0;
    while (at < text.GetLength()) {
        // The longest token that starts here.
        const std::pair<CString, CString>* found = nullptr;
        if (text[at] == '$')
            for (const auto& token : m_tokens)
                if (text.Mid(at, token.first.GetLength()) == token.first &&
                    (!found || token.first.GetLength() > found->first.GetLength()))
                    found = &token;
        if (found) {
            result += found->second;
            at += found->first.GetLength();
        } else {
            result += text.Mid(at, 1);
            ++at;
        }
    }
    return result;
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
    const bool known = doc && size_t(doc->m_nUnits) < std::size(CTDoc::m_strUnitNames);
    m_footer.SetText(2, 2, "UNITS: " + CString(known ? CTDoc::m_strUnitNames[doc->m_nUnits] : ""));
    SetMargins(54, 36, 54, 36);
    m_blackWhite = false;
    m_centerHorizontal = true;
    SetDisplayHorzLines(false);
    SetDisplayVertLines(false);
    m_printFrame = true;
}
