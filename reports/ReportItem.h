#pragma once
// A report instruction that brings one job item into a report: by kind, collection and name, or,
// in a temporary report, by the item itself (kind 99, never stored).
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CStringArray;
class DatabaseItem;
class GReportTable;

class ReportItem : public CObject
{
    DECLARE_SERIAL(ReportItem)
public:
    enum Kind { None = 0, Object = 1, Relationship = 2, Callout = 3, Instrument = 4, Direct = 99 };

    ReportItem() = default;
    ReportItem(const ReportItem& other) = default;
    ReportItem& operator=(const ReportItem& other) = default;
    // A direct reference to the item.
    explicit ReportItem(DatabaseItem* item) : m_nKind(Direct), m_pObject(item) {}

    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const ReportItem& other) { *this = other; }
    virtual bool GetReportTable(GReportTable& table);
    virtual bool GetDetailReportTable(GReportTable& table);
    virtual bool GetNotes(CStringArray& lines);
    // The verdict of a referenced check as the text its result box shows; false for any other item.
    bool GetCheckVerdict(CString& verdict);
    virtual void SetObject(DatabaseItem* item) { m_pObject = item; }
    virtual DatabaseItem* GetObject();
    // The item named by kind, collection (blank: the active one) and name in the current job.
    virtual DatabaseItem* FindObject();

    CString GetDescription() const;
    bool EditProperties();

    int m_nKind = None;
    CString m_strCollection;
    CString m_strItem;

private:
    DatabaseItem* m_pObject = nullptr;
};
