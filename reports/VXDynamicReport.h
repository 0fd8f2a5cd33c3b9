#pragma once
// A designed page-layout report kept in a collection.
#include "document/DatabaseItem.h"
#include "document/VXDynamicReportIndex.h"

class BlobRef;
class CollectionDynamicReports;
class MergeHelper;
class PictureRef;
class RelationshipRef;

class VXDynamicReport : public DatabaseItem
{
    DECLARE_SERIAL(VXDynamicReport)
public:
    VXDynamicReport() = default;
    VXDynamicReport(const VXDynamicReport& other) = default;
    VXDynamicReport& operator=(const VXDynamicReport& other) = default;
    ~VXDynamicReport() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionDynamicReports* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionDynamicReports* list) { m_ownerList = list; }
    VXDynamicReportIndex GetIndex() const { return m_index; }
    void SetIndex(const VXDynamicReportIndex& index) { m_index = index; }

    // Closes the designer window when it is open.
    void CloseDesigner();

    // Reference upkeep, passed to the designed report.
    bool OnCollectionRemoved(const CollectionRef& removed);
    bool OnBlobRemoved(const BlobRef& removed);
    void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    void RemapCollectionIndices(MergeHelper& tables);
    void OnBlobChanged(const BlobRef& changed);
    bool OnRelationshipRemoved(const RelationshipRef& removed);
    bool OnPictureRemoved(const PictureRef& removed);

protected:
    CString m_name;
    CollectionDynamicReports* m_ownerList = nullptr;
    VXDynamicReportIndex m_index;
};
