#pragma once
// The object database of a job: its collections in index order. References are resolved and tested
// here, and collections are added, removed, duplicated, renamed and reordered here.
#include "document/database/CollectionRef.h"
#include "olmarek/BKWObArray.h"

#include <memory>

class Annotation;
class CribSheet;
class VXDoc;
class VXDynamicReport;
class VXReportDoc;
class Wiggle;
class Blob;
class BlobRef;
class CalloutPageView;
class CalloutViewRef;
class Collection;
class CollectionIndex;
class Container;
class CTDoc;
class DatabaseItem;
class DatumBase;
class DatumRef;
class FeatureCheckBase;
class FeatureCheckRef;
class GVector;
class Instrument;
class InstrumentRef;
class Measurement;
class MeasurementRef;
class PictureItem;
class PictureRef;
class Relationship;
class RelationshipRef;
class AnnotationRef;
class Target;
class TargetRef;
class TargetRemoval;
class VectorContainer;
class VectorRef;
class Wiggle;

class CollectionArray : public CObject, public BKWObArray<Collection>
{
    DECLARE_SERIAL(CollectionArray)
public:
    CollectionArray();
    ~CollectionArray() override;

    void SetDocument(CTDoc* document) { m_document = document; }
    CTDoc* GetDocument() const { return m_document; }
    // Marks the job as changed (nothing while the database has no job).
    void MarkJobChanged() const;

    // The state of a new job: one collection "A", active, filed in the root collection folder.
    void CreateDefaultCollection();
    // Version byte 0, the active collection, then the collections; a record without collections
    // reads as a new job's, so a job always has its active collection.
    void Serialize(CArchive& ar) override;
    // Gives every collection this database as owner and its position as index.
    void RelinkCollections();
    void UpgradeCalloutViews();

    CollectionRef GetActiveCollectionRef() const { return *m_activeCollection; }
    // CInvalidArgException while the database holds no collection.
    Collection* GetActiveCollection() const;
    void SetActiveCollection(const CollectionRef& collection) { *m_activeCollection = collection; }

    // Appends the collection (the database owns it) and returns a reference to it.
    CollectionRef AddCollection(Collection* collection);
    // The last collection is never removed.
    bool RemoveCollection(const CollectionRef& collection);
    // Before a removed collection is deleted: the document and the other collections hear of each of
    // its objects, instruments and relationships as of an item about to go.
    void ReleaseItemsOf(Collection& doomed);
    // Removes the listed collections; the caller's later references are adjusted as it goes.
    bool DeleteCollections(const BKWObArray<CollectionRef>& collections, CString& error);
    void DuplicateCollection(const CollectionRef& collection);
    bool RenameCollection(const CollectionRef& collection, const CString& name);
    // Order 0 moves the collection up one place, 1 down one place; other orders change nothing.
    void ChangeCollectionOrder(const CollectionRef& collection, int order);

    // Lookups: an index out of range anywhere along the way throws CInvalidArgException.
    Collection* GetCollection(const CollectionRef& collection) const;
    Collection* GetCollection(const CollectionIndex& collection) const;
    Blob* GetBlob(const BlobRef& blob) const;
    Container* GetTargetGroup(const BlobRef& group) const;
    Target* GetTarget(const TargetRef& target) const;
    Instrument* GetInstrument(const InstrumentRef& instrument) const;
    Measurement* GetMeasurement(const MeasurementRef& measurement) const;
    Relationship* GetRelationship(const RelationshipRef& relationship) const;
    Annotation* GetAnnotation(const AnnotationRef& annotation) const;
    CalloutPageView* GetCalloutView(const CalloutViewRef& view) const;
    DatumBase* GetDatum(const DatumRef& datum) const;
    FeatureCheckBase* GetFeatureCheck(const FeatureCheckRef& check) const;
    PictureItem* GetPicture(const PictureRef& picture) const;
    // Also throws when the object is not a vector group.
    VectorContainer* GetVectorGroup(const BlobRef& group) const;
    GVector* GetVector(const VectorRef& vector) const;
    // The names of the vector's collection, group and itself.
    GVector* GetVectorNames(const VectorRef& vector, CString& collection, CString& group, CString& name) const;
    // "collection::group::vector".
    CString GetVectorFullName(const VectorRef& vector) const;
    // Resolves a reference of any resolvable kind; null for the others.
    DatabaseItem* GetItem(const CollectionRef* reference) const;

    // Validity tests never throw; when the collection resolves but the item does not, the
    // reference's OnInvalidReference hook runs once.
    bool IsValidCollection(const CollectionRef& collection) const;
    bool IsValidCollectionIndex(unsigned long index) const { return IsValidIndex(index); }
    bool IsValidBlobRef(const BlobRef& blob) const;
    bool IsValidGroupRef(const BlobRef& group) const;
    bool IsValidTargetRef(const TargetRef& target) const;
    bool IsValidInstrumentRef(const InstrumentRef& instrument) const;
    bool IsValidMeasurementRef(const MeasurementRef& measurement) const;
    bool IsValidRelationshipRef(const RelationshipRef& relationship) const;
    bool IsValidAnnotationRef(const AnnotationRef& annotation) const;
    bool IsValidCalloutViewRef(const CalloutViewRef& view) const;
    bool IsValidDatumRef(const DatumRef& datum) const;
    bool IsValidFeatureCheckRef(const FeatureCheckRef& check) const;
    bool IsValidPictureRef(const PictureRef& picture) const;

    // ---- Name and search services, removal and reference upkeep broadcasts ----
    // Name and search services
    // A blank collection name means the active collection; searches that find nothing return false
    // and leave their output unchanged; pattern searches append new references to the caller's list.
    bool FindCollection(const CString& name, CollectionRef& found) const;
    // A new collection of exactly that name is appended, and filed in the root folder, when none matches.
    CollectionRef FindOrCreateCollection(const CString& name);
    // The base ("A" when blank), incremented alphabetically while a collection has the name.
    CString MakeUniqueCollectionName(const CString& base) const;
    bool FindGroup(const CString& collection, const CString& group, BlobRef& found) const;
    bool FindVectorGroup(const CString& collection, const CString& group, BlobRef& found) const;
    bool FindTarget(const CString& collection, const CString& group, const CString& point, TargetRef& found) const;
    bool FindVector(const CString& collection, const CString& group, const CString& vector, VectorRef& found) const;
    bool FindRelationship(const CString& collection, const CString& name, int& found) const;
    bool FindDatum(const CString& collection, const CString& name, DatumRef& found) const;
    bool FindObjectOrRelationship(const CString& collection, const CString& name, DatabaseItem*& found) const;
    // The reference of that very point object.
    bool FindTargetRef(const Target* target, TargetRef& found) const;
    bool FindObjectsByWildcard(const CString& collectionPattern, const CString& objectPattern,
                               const CRuntimeClass* kind, BKWObArray<BlobRef>& found) const;
    bool FindTargetsByWildcard(const CString& collectionPattern, const CString& groupPattern,
                               const CString& pointPattern, BKWObArray<TargetRef>& found) const;
    bool FindVectorsByWildcard(const CString& collectionPattern, const CString& groupPattern,
                               const CString& vectorPattern, BKWObArray<VectorRef>& found) const;
    bool FindObjectsOfSameClass(const BlobRef& object, int ownCollection, BKWObArray<BlobRef>& found) const;
    bool FindObjectsOfClass(const CollectionRef& collection, int allCollections, const CRuntimeClass* kind,
                            BKWObArray<BlobRef>& found) const;
    // These four empty the list first.
    void GetAllObjectsOfClass(const CRuntimeClass* kind, BKWObArray<BlobRef>& found) const;
    void GetAllTargetRefs(BKWObArray<TargetRef>& found) const;
    void GetAllVectorRefs(BKWObArray<VectorRef>& found) const;
    void GetAllInstrumentRefs(BKWObArray<InstrumentRef>& found) const;
    // Lends the items: the caller's list gives them up (RemoveAll) before it is destroyed.
    void GetAllItems(BKWObArray<DatabaseItem>& found) const;
    unsigned CountInstruments() const;
    int CountBlobs() const;
    bool GetFirstInstrument(InstrumentRef& found) const;
    bool GetLastActiveMeasurement(const TargetRef& point, MeasurementRef& found) const;
    bool CountActiveMeasurements(const Target* point, int& active, int& total) const;
    bool CollectAuxDataNames(const BKWObArray<TargetRef>& points, CStringArray& names) const;
    bool GetTargetAuxData(const CString& name, const TargetRef& point, class AuxiliaryShotData& found) const;
    void SetAllInCompositeReport(bool include);
    // A report of every item included in composite reports, made with the active collection's report
    // list as its owner and not kept; "No items to report" when there is none.
    void GenerateCompositeReport();
    void NotifyItemSelected(DatabaseItem* item);
    bool GetInstrumentsTrappingInto(DatabaseItem* item, BKWObArray<InstrumentRef>& found) const;
    void StopTrappingInto(DatabaseItem* item);

    // Removal and relocation broadcasts
    // A removal gives the notice before deletion while the item exists, deletes it, then broadcasts
    // the removal with a copy of the reference. A stale reference throws CInvalidArgException before
    // anything changes.
    void OnItemDeleting(DatabaseItem* item);
    void RemoveBlob(const BlobRef& blob);
    void RemoveInstrument(const InstrumentRef& instrument);
    void RemoveRelationship(const RelationshipRef& relationship);
    void RemoveAnnotation(const AnnotationRef& annotation);
    void RemoveCalloutView(const CalloutViewRef& view);
    void RemoveDatum(const DatumRef& datum);
    void RemoveFeatureCheck(const FeatureCheckRef& check);
    void RemovePicture(const PictureRef& picture);
    void RemoveMeasurement(const MeasurementRef& measurement);
    // The vector leaves its group; the later vectors of the group move down one place.
    void RemoveVector(const VectorRef& vector);
    // The point's measurements leave their instruments first, then the point leaves its group.
    void RemoveTarget(const TargetRef& target);
    // As RemoveTarget for many points at once: each group closes up over its removed points in one
    // sweep and one broadcast of the whole set keeps the job's references right. Repeated entries
    // count once.
    void RemoveTargets(const BKWObArray<TargetRef>& targets);
    // Relocation to another collection: false, with nothing changed, when the item already lies in the
    // destination. Objects, instruments and callout views tell the job first where the item went, then
    // that its old place is free, so that references follow it; the other kinds send nothing. The
    // list forms move each entry once.
    bool MoveBlob(const BlobRef& blob, const CollectionRef& destination);
    bool MoveBlobs(const BKWObArray<BlobRef>& blobs, const CollectionRef& destination);
    bool MoveInstrument(const InstrumentRef& instrument, const CollectionRef& destination);
    bool MoveInstruments(const BKWObArray<InstrumentRef>& instruments, const CollectionRef& destination);
    bool MoveCalloutView(const CalloutViewRef& view, const CollectionRef& destination);
    bool MoveRelationship(Relationship* relationship, const CollectionRef& destination);
    bool MoveChart(Wiggle* chart, const CollectionRef& destination);
    bool MoveAnnotation(Annotation* annotation, const CollectionRef& destination);
    bool MoveCribSheet(CribSheet* sheet, const CollectionRef& destination);
    bool MoveVXDoc(VXDoc* document, const CollectionRef& destination);
    bool MoveReport(VXReportDoc* report, const CollectionRef& destination);
    bool MoveDynamicReport(VXDynamicReport* report, const CollectionRef& destination);
    // Moves the points into the group: each gets a name unique there and takes its measurements
    // along; the job's other references to a moved point are dropped as for a removal. Points already
    // in the group stay. A stale entry throws before anything changes.
    bool MoveTargets(const BKWObArray<TargetRef>& targets, const BlobRef& group);
    // Appends a copy of each point to the group, named uniquely there; the sources and their
    // measurements stay as they were.
    bool CopyTargets(const BKWObArray<TargetRef>& targets, const BlobRef& group);
    // Renames the group and the group name its points' measurements keep; false when another group of
    // its collection has the name.
    bool RenameGroup(const BlobRef& group, const CString& name);
    // Each tells every collection in index order, then the document where it has a handler.
    void OnCollectionRemoved(const CollectionRef& removed);
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void OnMeasurementRemoved(const MeasurementRef& removed);
    void OnBlobRemoved(const BlobRef& removed);
    void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    void OnTargetRemoved(const TargetRemoval& removed);
    void OnTargetsSwapped(const TargetRef& first, const class TargetIndex& second);
    void RemapCollectionIndices(class MergeHelper& tables);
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
    void OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to);
    void RefreshRelationshipReports();
    // Every relationship of the job takes its settings from the source.
    void CopyRelationshipSettingsToAll(Relationship* source);
    // ---- end of name and search services, removal and reference upkeep broadcasts ----

private:
    void RemoveMeasurementsOf(const Target& point);

    // Made at construction for collection 0; it goes before the collections do.
    std::unique_ptr<CollectionRef> m_activeCollection;
    CTDoc* m_document = nullptr;
};
