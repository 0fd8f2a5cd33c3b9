#pragma once
// The table a plan defines for a report: a title, cells by row and column (text, another step's
// argument or a picture file) and the columns' widths in percent of the table's width.
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

class MPTableEntry : public CObject
{
    DECLARE_SERIAL(MPTableEntry)
public:
    // Version byte 1, row, column, reference flag, step, argument, text; from version 1 the
    // graphic flag (a byte), the picture's path and file name.
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const MPTableEntry& other);

    LONG m_row = -1;
    LONG m_column = -1;
    CString m_text;
    LONG m_referenceFlag = 0;
    LONG m_referenceStep = -1;
    LONG m_referenceArgument = -1;
    bool m_graphic = false;
    CString m_graphicPath;
    CString m_graphicName;
};

class MPReportTableData : public CObject
{
    DECLARE_SERIAL(MPReportTableData)
public:
    // Version byte 1, title, the entries as a counted object list; from version 1 the column widths.
    void Serialize(CArchive& ar) override;
    // Copies of the other's entries in order, its title and its column widths.
    virtual void CopyFrom(const MPReportTableData& other);
    void DeleteAll() { m_entries.DeleteAll(); }
    // The first entry at that row and column, appended when there is none.
    unsigned long FindOrAddEntry(int row, int column);
    // Deletes the entry at a valid index (CInvalidArgException otherwise).
    void RemoveEntry(unsigned long index) { m_entries.DeleteAt(index); }
    // The largest row (column) of the entries; 0 without entries or when all are negative.
    int GetMaxRow() const;
    int GetMaxColumn() const;
    void SetColumnWidths(const CWordArray& widths) { m_columnWidths.Copy(widths); }

    BKWObArray<MPTableEntry> m_entries;
    CString m_title;
    CWordArray m_columnWidths;
};
