#pragma once
// A designed page-layout report kept in a collection.
#include "document/database/DatabaseItem.h"
#include "document/database/VXDynamicReportIndex.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"

#include <memory>

class BlobRef;
class CollectionDynamicReports;
class DatabaseBranchItem;
class MergeHelper;
class PictureRef;
class RelationshipRef;

class VXDynamicReport : public DatabaseItem
{
    DECLARE_SERIAL(VXDynamicReport)
public:
    VXDynamicReport();
    // Copies the name and, through its record, the layout.
    VXDynamicReport(const VXDynamicReport& other);
    VXDynamicReport& operator=(const VXDynamicReport& other);
    ~VXDynamicReport() override = default;

    // Version 1: the name, then the layout's own record. A version-0 item holds the layout's
    // oldest record, without a version byte of its own.
    void Serialize(CArchive& ar) override;
    void UpdateTreeLabel() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // Properties and a double click open the designer.
    void ShowProperties() override;
    // The tree's "View": closes an open designer, else opens it.
    void ToggleShow() override;
    // Asks, then the owner list closes the designer and deletes the report.
    void Delete() override;
    void Rename() override;
    void MoveToCollection() override;
    bool IsHighlighted() override { return false; }
    // With a job tree, a node labelled with the name, last under the folder's node, made once.
    virtual void InsertUnderFolder(DatabaseBranchItem* folder);

    // "collection::name".
    CString GetDescription() const;
    // Opens the designer window on the layout; false when it is open already.
    bool OpenDesigner();
    bool IsDesignerOpen() const { return m_tracker.IsPopped(); }

    CReportDesignerDocument& GetDesignerDocument() const { return *m_document; }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionDynamicReports* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionDynamicReports* list) { m_ownerList = list; }
    VXDynamicReportIndex GetIndex() const { return m_index; }
    void SetIndex(const VXDynamicReportIndex& index) { m_index = index; }

    // Closes the designer window when it is open.
    void CloseDesigner();
    ModelessDialogTracker& GetWindowTracker() { return m_tracker; }

    // Reference upkeep, passed to the designed report.
    bool OnCollectionRemoved(const CollectionRef& removed);
    bool OnBlobRemoved(const BlobRef& removed);
    void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    void RemapCollectionIndices(MergeHelper& tables);
    void OnBlobChanged(const BlobRef& changed);
    bool OnRelationshipRemoved(const RelationshipRef& removed);
    bool OnPictureRemoved(const PictureRef& removed);

protected:
    std::unique_ptr<CReportDesignerDocument> m_document;
    CString m_name;
    CollectionDynamicReports* m_ownerList = nullptr;
    VXDynamicReportIndex m_index;
    ModelessDialogTracker m_tracker;
};
