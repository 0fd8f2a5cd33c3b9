/*
 * Keeps a grid's print settings, fills tokens into header and footer texts, and stores part of the
 * settings in an archive. A token is known by its position in the list, which the constants in the
 * class rely on. Reading goes through local copies, so an exception from the archive leaves the
 * present settings as they were.
 */
#include "platform/grid/CGXProperties.h"

#include "platform/core/Exceptions.h"
#include "platform/grid/CGXGridCore.h"

#include <algorithm>

IMPLEMENT_SERIAL(CGXProperties, CObject, 0)

namespace
{
// A header or footer cell beyond these lies off every printed page.
constexpr LONG kMostBlockRows = 1000;
constexpr LONG kMostBlockCols = 1000;
} // namespace

CString CGXProperties::PrintBlock::GetText(int row, int col) const
{
    auto found = m_cells.find({row, col});
    return found == m_cells.end() ? CString() : found->second;
}

int CGXProperties::PrintBlock::GetColCount() const
{
    // The cells are ordered by row first, so the last one gives the highest row but not the
    // highest column; that takes a pass over all of them.
    int cols = 0;
    for (const auto& entry : m_cells)
        cols = std::max(cols, entry.first.second);
    return cols;
}

void CGXProperties::PrintBlock::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Empty texts are left out of both the count and the records, and the two loops must agree
        // on that, or reading would lose its place. With "A" at (1, 1) and an empty text at (1,
        // 2), the count is 1.
        DWORD count = 0;
        for (const auto& [cell, text] : m_cells)
            count += text.IsEmpty() ? 0 : 1;
        ar << count;
        for (const auto& [cell, text] : m_cells)
            if (!text.IsEmpty())
                ar << LONG(cell.first) << LONG(cell.second) << text;
        return;
    }
    std::map<std::pair<int, int>, CString> cells;
    DWORD count;
    ar >> count;
    for (DWORD i = 0; i < count; ++i) {
        LONG row, col;
        CString text;
        ar >> row >> col >> text;
        if (row < 1 || row > kMostBlockRows || col < 1 || col > kMostBlockCols)
            ar.ThrowError(CArchiveException::badIndex, "A print header or footer cell lies outside the page.");
        // If a cell comes twice, the later text stands.
        cells[{int(row), int(col)}] = text;
    }
    m_cells = std::move(cells);
}

CGXProperties::CGXProperties()
{
    // The order fixes the token numbers: "$P" comes third and so gets 2, which is kPageToken. New
    // names belong at the end.
    for (const char* name : {"$F", "$A", "$P", "$N", "$D", "$R"})
        AddToken(name);
}

bool CGXProperties::GetColor(int index, COLORREF& color) const
{
    const auto found = m_colors.find(index);
    if (found == m_colors.end())
        return false;
    color = found->second;
    return true;
}

void CGXProperties::SetDisplayHorzLines(bool on)
{
    // Without a grid the call has no effect and is not remembered for a grid set later.
    if (m_grid)
        m_grid->m_displayHorzLines = m_grid->m_printHorzLines = on;
}

void CGXProperties::SetDisplayVertLines(bool on)
{
    if (m_grid)
        m_grid->m_displayVertLines = m_grid->m_printVertLines = on;
}

int CGXProperties::AddToken(const CString& name)
{
    m_tokens.emplace_back(name, CString());
    return int(m_tokens.size()) - 1;
}

void CGXProperties::SetTokenValue(int token, const CString& value)
{
    // A number that no token has is ignored.
    if (token >= 0 && token < int(m_tokens.size()))
        m_tokens[size_t(token)].second = value;
}

CString CGXProperties::GetTokenValue(int token) const
{
    return token >= 0 && token < int(m_tokens.size()) ? m_tokens[size_t(token)].second : CString();
}

// With "$P" set to 3 and "$N" to 12, "$P of $N" becomes "3 of 12". A "$" that begins no token is
// copied as it is.
CString CGXProperties::SubstTokenText(const CString& text) const
{
    CString result;
    int at = 0;
    while (at < text.GetLength()) {
        // The longest token that starts here.
        const std::pair<CString, CString>* found = nullptr;
        // Only names that begin with "$" can be found. Taking the longest match keeps a short name
        // from cutting off a longer one that begins the same way.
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

void CGXProperties::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Reading below must follow this order and these widths exactly. Distances, colours,
        // tokens and the first page number are not stored.
        ar << LONG(m_top) << LONG(m_left) << LONG(m_bottom) << LONG(m_right);
        ar << BYTE(m_printFrame) << BYTE(m_blackWhite) << BYTE(m_centerHorizontal);
        m_header.Serialize(ar);
        m_footer.Serialize(ar);
        return;
    }
    // Read whole before any of it is taken.
    LONG margins[4];
    BYTE frame, blackWhite, centred;
    ar >> margins[0] >> margins[1] >> margins[2] >> margins[3] >> frame >> blackWhite >> centred;
    PrintBlock header, footer;
    header.Serialize(ar);
    footer.Serialize(ar);
    // All reading is done by this point; the settings change only from here on.
    SetMargins(int(margins[0]), int(margins[1]), int(margins[2]), int(margins[3]));
    m_printFrame = frame != 0, m_blackWhite = blackWhite != 0, m_centerHorizontal = centred != 0;
    m_header = std::move(header);
    m_footer = std::move(footer);
}
