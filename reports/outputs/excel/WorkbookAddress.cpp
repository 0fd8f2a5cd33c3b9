#include "reports/outputs/excel/WorkbookAddress.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

namespace Excel
{
namespace
{
bool IsValidCell(const CString& cell)
{
    const std::string text = static_cast<const char*>(cell);
    size_t digit = 0;
    while (digit < text.size() && !std::isdigit(static_cast<unsigned char>(text[digit])))
        ++digit;
    if (text.empty() || digit == 0 || digit == text.size())
        return false;
    for (size_t i = 0; i < digit; ++i) {
        if (!std::isalpha(static_cast<unsigned char>(text[i])))
            return false;
    }
    for (size_t i = digit; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}
} // namespace

void WorkbookAddress::SetAddress(const CString& text)
{
    m_sheet.Empty();
    m_cell.Empty();
    if (!text.IsEmpty()) {
        const int bang = text.Find('!');
        if (bang < 0) {
            m_sheet = text;
        } else {
            m_sheet = text.Left(bang);
            m_cell = text.Mid(bang + 1);
        }
    }
    Normalize();
}

void WorkbookAddress::Normalize()
{
    m_sheet.Trim();
    m_cell.Trim();
    if (!IsValidCell(m_cell))
        m_cell = "A1";
    m_cell.MakeUpper();
}

void WorkbookAddress::SplitCell(CString& letters, int& row)
{
    Normalize();
    int digit = 0;
    while (digit < m_cell.GetLength() && !std::isdigit(static_cast<unsigned char>(m_cell[digit])))
        ++digit;
    letters = m_cell.Left(digit);
    // A row past the largest number is read as that number.
    const long long read = std::strtoll(static_cast<const char*>(m_cell) + digit, nullptr, 10);
    row = int(std::min<long long>(read, std::numeric_limits<int>::max()));
}

CString WorkbookAddress::GetRangeText()
{
    CString letters, text;
    int row;
    SplitCell(letters, row);
    switch (m_mode) {
    case CellMode: return m_cell;
    case RowMode: text.Format("%d:%d", row, row); return text;
    case ColumnMode:
        text.Format("%s:%s", static_cast<const char*>(letters), static_cast<const char*>(letters));
        return text;
    default: return CString();
    }
}

void WorkbookAddress::SetCell(const CString& letters, int row)
{
    m_cell.Format("%s%d", static_cast<const char*>(letters), row);
}

void WorkbookAddress::MoveDown()
{
    CString letters;
    int row;
    SplitCell(letters, row);
    SetCell(letters, row < std::numeric_limits<int>::max() ? row + 1 : row);
}

void WorkbookAddress::MoveUp()
{
    CString letters;
    int row;
    SplitCell(letters, row);
    SetCell(letters, row > 1 ? row - 1 : row);
}

void WorkbookAddress::MoveRight()
{
    CString letters;
    int row;
    SplitCell(letters, row);
    std::string text = static_cast<const char*>(letters);
    int i = int(text.size()) - 1;
    for (; i >= 0; --i) {
        if (text[size_t(i)] != 'Z') {
            ++text[size_t(i)];
            break;
        }
        text[size_t(i)] = 'A';
    }
    if (i < 0)
        text.insert(text.begin(), 'A');
    SetCell(text.c_str(), row);
}

void WorkbookAddress::MoveLeft()
{
    CString letters;
    int row;
    SplitCell(letters, row);
    std::string text = static_cast<const char*>(letters);
    if (text == "A")
        return;
    int i = int(text.size()) - 1;
    for (; i >= 0; --i) {
        if (text[size_t(i)] != 'A') {
            --text[size_t(i)];
            break;
        }
        text[size_t(i)] = 'Z';
    }
    if (i < 0)
        text.erase(text.begin());
    SetCell(text.c_str(), row);
}

int WorkbookAddress::GetRowIndex()
{
    CString letters;
    int row;
    SplitCell(letters, row);
    return row > 0 ? row - 1 : 0;
}

int WorkbookAddress::GetColumnIndex()
{
    CString letters;
    int row;
    SplitCell(letters, row);
    int column = 0;
    for (int i = 0; i < letters.GetLength(); ++i)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(letters[i])) - 'A' + 1);
    return column - 1;
}

CString WorkbookAddress::ColumnLetters(int column)
{
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters.c_str();
}

} // namespace Excel
