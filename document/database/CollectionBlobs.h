#pragma once
// A collection's geometric objects: point groups, vector groups, frames, curves, surfaces and the rest.
#include "document/database/BlobIndex.h"
#include "document/database/CollectionItemList.h"
#include "objects/Blob.h"

class BlobRef;
class CStringArray;
class CTDoc;
class Container;
class InstrumentRef;
class MeasurementRef;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class Transform;
class Vector;

class CollectionBlobs : public CollectionItemList<CollectionBlobs, Blob, BlobIndex>
{
    DECLARE_SERIAL(CollectionBlobs)
    friend CollectionItemList;
public:
    // Appends the object, gives it its place, puts it on layer 0 only and, unless it is the world
    // frame, marks the job modified.
    BlobIndex Add(Blob* object);

    using CollectionItemList::FindByName;
    // The first object of the name that is of the kind (or derived) when a kind is given.
    bool FindByName(const CString& name, BlobIndex& found, const CRuntimeClass* kind) const;
    bool FindGroup(const CString& name, BlobIndex& found) const;
    bool FindVectorGroup(const CString& name, BlobIndex& found) const;
    bool FindCloud(const CString& name, BlobIndex& found) const;
    bool HasGroup(const CString& name) const;
    // The point group of the name; when there is none, a new empty one is added, coloured with the
    // job's colour for a new object (which may advance the working colour) or, without the flag,
    // with the current working colour. The caller refreshes tree and view.
    BlobIndex FindOrCreateGroup(const CString& name, bool newColour);
    // The vector group of the name; when there is none, a new empty one with the job's defaults and
    // the colour for a new object is added. The caller refreshes tree and view.
    BlobIndex FindOrCreateVectorGroup(const CString& name);
    // The cloud of the name; when there is none, a new empty one with the colour for a new object
    // is added. The caller refreshes tree and view.
    BlobIndex FindOrCreateCloud(const CString& name);
    // A new visible vector group, "*" appended to the caller's name while a vector group has it;
    // tree and view are refreshed.
    Blob* CreateVectorGroup(CString& name);
    // A new visible point group coloured for a new object, "*" appended to the caller's name while
    // a point group has it; tree and view are refreshed.
    Blob* CreateGroup(CString& name);
    bool HasObjectOfClass(const CRuntimeClass* kind) const;
    // Appends the reference of every object of the kind (any object for null), in index order.
    void CollectRefsOfClass(BKWObArray<BlobRef>& out, const CRuntimeClass* kind) const;
    // Appends the reference of the object each name finds (FindByName with the kind), in the order of
    // the names: a name listed twice twice, a name of no object not at all.
    void CollectRefsByNames(const CStringArray& names, BKWObArray<BlobRef>& out, const CRuntimeClass* kind) const;
    // The point of that name in the point group of that name; found is left alone when either is missing.
    bool FindTargetByNames(const CString& group, const CString& point, TargetRef& found) const;
    // Appends a reference to every point of each named point group, in the order of the names; names of
    // no point group are skipped.
    void CollectTargetRefsOfGroups(const CStringArray& groups, BKWObArray<TargetRef>& out) const;
    // While an object of the kind has the name: increment its trailing number, or append "*".
    CString MakeUniqueName(const CString& name, const CRuntimeClass* kind, BOOL increment) const;
    CString MakeUniqueGroupName(const CString& name, BOOL increment) const;

    void SetVisibleAll(bool show);
    void SetVisibleByClass(const CRuntimeClass* kind, bool show);
    void SetHighlightedAll(bool highlighted);
    void BeginMoveAll();
    void MoveAllScaledFromOriginal(const Transform& motion, double scale, const Vector& centre);
    void EndMoveAll();
    void CancelMoveAll();
    // Every object sets its instrument association aside, before a move of the whole list, and takes it back.
    void ClearInstrumentAssociations();
    void RestoreInstrumentAssociations();

    // Reference upkeep, passed to every object in index order; each returns the number visited.
    int OnCollectionRemoved(const CollectionRef& removed);
    int OnInstrumentRemoved(const InstrumentRef& removed);
    int OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    int OnMeasurementRemoved(const MeasurementRef& removed);
    int OnBlobRemoved(const BlobRef& removed);
    int OnTargetRemoved(const TargetRemoval& removed);
    int OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    int OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int RemapCollectionIndices(MergeHelper& tables);

protected:
    // The job the list belongs to; null while it is in none.
    CTDoc* GetDocument() const;
    void Attach(Blob& item, const BlobIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const Blob& item) const { return item.GetName(); }
    // The world frame a new job creates is no change.
    bool ChangesJobWhenAdded(const Blob& object) const;
};
