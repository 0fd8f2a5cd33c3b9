#pragma once
// One named collection of a job: it owns one typed list per item kind, stores them behind its own
// version, shows itself in the job tree, answers the tree's commands on a collection and relays
// the object database's reference upkeep to its lists.
#include <memory>

#include "document/database/CollectionIndex.h"
#include "document/database/DatabaseItem.h"
#include "platform/core/Arrays.h"

class AnnotationRef;
class BlobRef;
class CalloutViewRef;
class CollectionAnnotations;
class CollectionArray;
class CollectionBlobs;
class CollectionCallouts;
class CollectionCharts;
class CollectionCribSheets;
class CollectionDynamicReports;
class CollectionEmbeddedFiles;
class CollectionEmbeddedMPs;
class CollectionFeatureChecks;
class CollectionGDTDatums;
class CollectionInstruments;
class CollectionPictures;
class CollectionRef;
class CollectionReports;
class CollectionReportTemplates;
class CollectionVXDocs;
class DatabaseBranchItem;
class DatumRef;
class FeatureCheckRef;
class InstrumentRef;
class MeasurementRef;
class MergeHelper;
class OneD;
class PictureRef;
class RelationshipRef;
class RelationshipWrapper;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class TransformCollectionHelper;
class VectorRef;
class Transform;
class Vector;
class WatchItem;

class Collection : public DatabaseItem
{
    DECLARE_SERIAL(Collection)
public:
    // Version of the collection's record in the job file.
    static constexpr BYTE kVersion = 12;

    Collection();
    ~Collection() override;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    void Serialize(CArchive& ar) override;

    void AddNew() override;
    void UpdateTreeLabel() override;
    int InsertIntoTree(HTREEITEM parent) override;
    void GetChildItems(BKWObArray<DatabaseItem>& out) override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ShowProperties() override;
    void ToggleHighlight() override;
    void Delete() override;
    void MakeActive() override;
    void ShowAll() override;
    void HideAll() override;
    void Copy() override;
    // "Move Collection to Folder": files the collection's entry in the folder chosen.
    void Move() override;
    // "Move Up" (0) and "Move Down" (1) within its folder.
    void ChangeOrder(int code) override;
    // "Move": moves the whole collection through the transform dialog.
    void MoveToCollection() override;
    TransformCollectionHelper& GetTransformHelper() const { return *m_pTransformHelper; }
    void Rename() override;
    bool IsHighlighted() override;
    // "Design", "Rehearse" and "Inspect": the job's guide runs its workflow for the collection's datums, then its feature checks.
    void InspectionDesign() override;
    void InspectionRehearse() override;
    void Inspect() override;

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CStringArray& GetNoteLines() { return m_notes; }

    CollectionArray* GetCollectionArray() const { return m_owner; }
    // Marks the job that holds this collection as changed (nothing while the collection has no job).
    void MarkJobChanged() const;
    void SetCollectionArray(CollectionArray* owner) { m_owner = owner; }
    CollectionIndex GetIndex() const { return m_index; }
    void SetIndex(const CollectionIndex& index) { m_index = index; }
    CollectionRef GetRef() const;

    CollectionCallouts& GetCallouts() const { return *m_callouts; }
    CollectionBlobs& GetBlobs() const { return *m_blobs; }
    CollectionInstruments& GetInstruments() const { return *m_instruments; }
    RelationshipWrapper& GetRelationships() const { return *m_relationships; }
    BKWObArray<OneD>& GetOneDs() const { return *m_oneDs; }
    CollectionCharts& GetCharts() const { return *m_charts; }
    CollectionVXDocs& GetVXDocs() const { return *m_vxDocs; }
    CollectionEmbeddedMPs& GetEmbeddedMPs() const { return *m_embeddedMPs; }
    CollectionEmbeddedFiles& GetEmbeddedFiles() const { return *m_embeddedFiles; }
    CollectionReportTemplates& GetReportTemplates() const { return *m_reportTemplates; }
    CollectionCribSheets& GetCribSheets() const { return *m_cribSheets; }
    CollectionReports& GetReports() const { return *m_reports; }
    CollectionDynamicReports& GetDynamicReports() const { return *m_dynamicReports; }
    CollectionAnnotations& GetAnnotations() const { return *m_annotations; }
    CollectionGDTDatums& GetDatums() const { return *m_datums; }
    CollectionFeatureChecks& GetFeatureChecks() const { return *m_featureChecks; }
    CollectionPictures& GetPictures() const { return *m_pictures; }
    BKWObArray<DatabaseBranchItem>& GetBranches() const { return *m_branches; }

    // Appends a clone of every object, under the source object's name, to the target's objects.
    void CopyObjectsTo(Collection& target);
    void SetAllVisible(bool visible);
    void SetAllHighlighted(bool highlighted);
    void BeginMoveAll();
    void MoveAllScaled(const Transform& delta, double scale, const Vector& centre);
    void EndMoveAll();
    void CancelMoveAll();
    Transform GetCentroidFrame();
    void GetAllTargetRefs(BKWObArray<TargetRef>& out);
    // A new reference for every vector of every vector group, in list order.
    void GetAllVectorRefs(BKWObArray<VectorRef>& out);
    void GetObjectRefsOfClass(const CRuntimeClass* kind, BKWObArray<BlobRef>& out);
    // Takes the nodes of every folder, their items and the collection itself out of the tree.
    void RemoveAllFromTree();

    // Reference upkeep, passed to the lists in a fixed order.
    bool OnCollectionRemoved(const CollectionRef& removed);
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void OnMeasurementRemoved(const MeasurementRef& removed);
    void OnBlobRemoved(const BlobRef& removed);
    void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int OnTargetRemoved(const TargetRemoval& removed);
    void OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    void RemapCollectionIndices(MergeHelper& tables);
    void RemapCalloutLayerNames(MergeHelper& tables);
    void NotifyBlobChanged(const BlobRef& changed);
    void NotifyTargetChanged(const TargetRef& changed);
    void OnAnnotationRemoved(const AnnotationRef& removed);
    void OnRelationshipRemoved(const RelationshipRef& removed);
    void OnPictureRemoved(const PictureRef& removed);
    void OnDatumRemoved(const DatumRef& removed);
    void OnDatumsSwapped(const DatumRef& a, const DatumRef& b);
    void OnFeatureCheckRemoved(const FeatureCheckRef& removed);
    void OnCalloutViewRemoved(const CalloutViewRef& removed);
    void OnVectorRemoved(const VectorRef& removed);
    void OnItemDeleting(DatabaseItem* item);
    void NotifyItemSelected(DatabaseItem* item);
    void GetInstrumentsTrappingInto(DatabaseItem* item, BKWObArray<InstrumentRef>& out);
    void StopTrappingInto(DatabaseItem* item);
    // Every instrument appends its watch items, in list order; the items stay the instruments'.
    void GetWatchItems(BKWObArray<WatchItem>& out);

private:
    // Makes the category folders of the job tree (CollectionBranches.cpp).
    void BuildBranches();

    CString m_name;
    CStringArray m_notes;
    // Created in this order; the destructor deletes them in its own order.
    std::unique_ptr<CollectionCallouts> m_callouts;
    std::unique_ptr<CollectionBlobs> m_blobs;
    std::unique_ptr<CollectionInstruments> m_instruments;
    std::unique_ptr<RelationshipWrapper> m_relationships;
    std::unique_ptr<BKWObArray<OneD>> m_oneDs;
    std::unique_ptr<CollectionCharts> m_charts;
    std::unique_ptr<CollectionVXDocs> m_vxDocs;
    std::unique_ptr<CollectionEmbeddedMPs> m_embeddedMPs;
    std::unique_ptr<CollectionEmbeddedFiles> m_embeddedFiles;
    std::unique_ptr<CollectionReportTemplates> m_reportTemplates;
    std::unique_ptr<CollectionCribSheets> m_cribSheets;
    std::unique_ptr<CollectionReports> m_reports;
    std::unique_ptr<CollectionDynamicReports> m_dynamicReports;
    std::unique_ptr<CollectionAnnotations> m_annotations;
    std::unique_ptr<CollectionGDTDatums> m_datums;
    std::unique_ptr<CollectionFeatureChecks> m_featureChecks;
    std::unique_ptr<CollectionPictures> m_pictures;
    std::unique_ptr<BKWObArray<DatabaseBranchItem>> m_branches;
    std::unique_ptr<TransformCollectionHelper> m_pTransformHelper;
    CollectionArray* m_owner = nullptr;
    CollectionIndex m_index;
};
