/*
 * Keeps a report table as a list of cells in no particular order, each carrying its own row and
 * column, so an empty cell needs no entry. Lookups and the largest row and column come from a scan
 * over the whole list. The table owns its entries: copying deletes the old ones and allocates new
 * ones.
 */
#include "plans/values/MPReportTableData.h"

#include "platform/archive/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(MPTableEntry, CObject, 0)
IMPLEMENT_SERIAL(MPReportTableData, CObject, 0)

void MPTableEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_row << m_column << m_referenceFlag << m_referenceStep << m_referenceArgument << m_text
           << BYTE(m_graphic ? 1 : 0) << m_graphicPath << m_graphicName;
        return;
    }
    BYTE version;
    ar >> version >> m_row >> m_column >> m_referenceFlag >> m_referenceStep >> m_referenceArgument >> m_text;
    // A version 0 record ends after the text; the graphic fields then keep the values the entry
    // already had.
    if (version >= 1) {
        BYTE graphic;
        ar >> graphic >> m_graphicPath >> m_graphicName;
        m_graphic = graphic != 0;
    }
}

void MPTableEntry::CopyFrom(const MPTableEntry& other)
{
    m_row = other.m_row;
    m_column = other.m_column;
    m_text = other.m_text;
    m_referenceFlag = other.m_referenceFlag;
    m_referenceStep = other.m_referenceStep;
    m_referenceArgument = other.m_referenceArgument;
    m_graphic = other.m_graphic;
    m_graphicPath = other.m_graphicPath;
    m_graphicName = other.m_graphicName;
}

void MPReportTableData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_title;
        m_entries.SerializeObArray(ar);
        m_columnWidths.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_title;
    m_entries.SerializeObArray(ar);
    // Emptied before the version test, so a version 0 table does not keep the widths of an earlier
    // load.
    m_columnWidths.RemoveAll();
    if (version >= 1)
        m_columnWidths.Serialize(ar);
}

void MPReportTableData::CopyFrom(const MPReportTableData& other)
{
    // Copying onto itself would delete the very entries that the loop is about to read.
    if (&other == this)
        return;
    m_entries.DeleteAll();
    for (unsigned long i = 0; i < other.m_entries.GetSize(); ++i) {
        auto* copy = new MPTableEntry;
        copy->CopyFrom(other.m_entries[i]);
        m_entries.Add(copy);
    }
    m_title = other.m_title;
    m_columnWidths.Copy(other.m_columnWidths);
}

unsigned long MPReportTableData::FindOrAddEntry(int row, int column)
{
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i) {
        if (m_entries[i].m_row == row && m_entries[i].m_column == column)
            return i;
    }
    // The new entry holds no text or reference yet; the caller fills it through the returned
    // index.
    auto* entry = new MPTableEntry;
    entry->m_row = row;
    entry->m_column = column;
    return m_entries.Add(entry);
}

int MPReportTableData::GetMaxRow() const
{
    int largest = 0;
    // The cast is there because std::max needs both arguments of one type and m_row is a LONG.
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i)
        largest = std::max(largest, int(m_entries[i].m_row));
    return largest;
}

int MPReportTableData::GetMaxColumn() const
{
    int largest = 0;
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i)
        largest = std::max(largest, int(m_entries[i].m_column));
    return largest;
}
