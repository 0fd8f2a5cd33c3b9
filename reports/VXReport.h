#pragma once
// A report definition of a collection: what to report and where.
#include "document/DatabaseItem.h"
#include "document/ReportIndex.h"
#include "platform/core/Arrays.h"

class CollectionReportTemplates;
template <class T> class BKWObArray;

class VXReport : public DatabaseItem
{
    DECLARE_SERIAL(VXReport)
public:
    VXReport() = default;
    VXReport(const VXReport& other) = default;
    VXReport& operator=(const VXReport& other) = default;
    ~VXReport() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionReportTemplates* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionReportTemplates* list) { m_ownerList = list; }
    ReportIndex GetIndex() const { return m_index; }
    void SetIndex(const ReportIndex& index) { m_index = index; }

    // The job items the report shows; the report does not own them.
    void SetReportItems(const BKWObArray<DatabaseItem>& items);
    void AddReportItem(DatabaseItem* item) { m_reportItems.Add(item); }
    // Generates the report with its output target; false when nothing was generated.
    bool Generate(int first, int second);

protected:
    CTypedPtrArray<CObArray, DatabaseItem*> m_reportItems;
    CString m_name;
    CollectionReportTemplates* m_ownerList = nullptr;
    ReportIndex m_index;
};
