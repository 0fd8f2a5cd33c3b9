#pragma once
// A grid report document kept in a collection.
#include "document/DatabaseItem.h"
#include "document/VXReportDocIndex.h"

class CollectionReports;
class VXReport;

class VXReportDoc : public DatabaseItem
{
    DECLARE_SERIAL(VXReportDoc)
public:
    VXReportDoc() = default;
    VXReportDoc(const VXReportDoc& other) = default;
    VXReportDoc& operator=(const VXReportDoc& other) = default;
    ~VXReportDoc() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionReports* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionReports* list) { m_ownerList = list; }
    VXReportDocIndex GetIndex() const { return m_index; }
    void SetIndex(const VXReportDocIndex& index) { m_index = index; }

    // Shows the report in the document's grid report window: exported to PDF (pdf), without a
    // window (silent), kept only in memory (keep). False when nothing was shown.
    bool OpenGridReport(VXReport& report, int pdf, int silent, int keep);
    // Closes the report window when it is open.
    void CloseDialog();

protected:
    CString m_name;
    CollectionReports* m_ownerList = nullptr;
    VXReportDocIndex m_index;
};
