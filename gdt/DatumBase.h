#pragma once
// Base of the GD&T datums of a collection.
#include "document/DatabaseItem.h"
#include "document/DatumIndex.h"
#include "gdt/GDTFeatureBase.h"
#include "olmarek/BKWObHolder.h"

namespace GDTAnalysis
{
class IGDTFeature;
}
class AnnotationRef;
class BlobRef;
class CollectionGDTDatums;
class CTDoc;
class CTView;
class DatumRef;
class DatumRef;
class MergeHelper;
class PointMotionTracker;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class Transform;

class DatumBase : public DatabaseItem
{
    DECLARE_SERIAL(DatumBase)
public:
    DatumBase() = default;
    DatumBase(const DatumBase& other) = default;
    DatumBase& operator=(const DatumBase& other) = default;
    ~DatumBase() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionGDTDatums* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionGDTDatums* list) { m_ownerList = list; }
    DatumIndex GetIndex() const { return m_index; }
    void SetIndex(const DatumIndex& index) { m_index = index; }

    DatumRef GetRef() const;
    // The job the datum belongs to; null outside a job.
    CTDoc* GetDocument() const;
    // The one feature the datum is built on.
    GDTFeatureBase* GetFeature() const { return m_feature.Get(); }
    void SetFeature(GDTFeatureBase* feature) { m_feature.Set(feature); }

    // The engine pattern joining one point feature per datum target; none without targets.
    virtual GDTAnalysis::IGDTFeature* BuildTargetPattern(const Transform& pointTransform, PointMotionTracker& tracker,
                                                         CStringArray& messages, int unused);

    // Reference upkeep of the item and the points and objects it holds.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnObjectRemoved(const CollectionRef& removed);
    virtual void ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    virtual bool OnTargetRemoved(const TargetRemoval& removed);
    virtual void OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    virtual void RemapReferencesForMerge(MergeHelper& tables);
    virtual void OnAnnotationRemoved(const AnnotationRef& removed);
    // A datum behind the removed one in the same collection moves down; true when it was this datum.
    bool OnDatumRemoved(const DatumRef& removed);
    // The view turns to the datum's saved view when the selected item is this datum.
    void OnItemSelected(DatabaseItem* item);
    virtual void ScaleLengths(double factor);
    // 0 "Move Up", 1 "Move Down", 2 "Move Top", 3 "Move Bottom": the datum moves to its new place
    // and the datums between shift by one; every check keeps naming the same datums.
    void ChangeOrder(int how) override;
    // Draws the datum into the 3-D view's scene; the datum kinds hold what is drawn.
    virtual void Draw(CTView*) {}

protected:
    CString m_name;
    CollectionGDTDatums* m_ownerList = nullptr;
    DatumIndex m_index;
    BKWObHolder<GDTFeatureBase> m_feature;
};
