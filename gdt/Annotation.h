#pragma once
// Base of every annotation item of a collection.
#include "document/AnnotationIndex.h"
#include "document/DatabaseItem.h"

class AnnotationRef;
class BlobRef;
class CollectionAnnotations;
class CTView;
class MergeHelper;
class Transform;
class Vector;
class VectorArray;

class Annotation : public DatabaseItem
{
    DECLARE_SERIAL(Annotation)
public:
    Annotation() = default;
    Annotation(const Annotation& other) = default;
    Annotation& operator=(const Annotation& other) = default;
    ~Annotation() override = default;

    void Serialize(CArchive& ar) override;

    CString GetAnnotationName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionAnnotations* GetCollectionAnnotations() const { return m_ownerList; }
    void SetCollectionAnnotations(CollectionAnnotations* list) { m_ownerList = list; }
    AnnotationIndex GetIndex() const { return m_index; }
    void SetIndex(const AnnotationIndex& index) { m_index = index; }

    bool IsHighlighted() override { return m_active != 0; }

    void GetAnnotationRef(AnnotationRef& ref) const;
    bool IsShown() const { return m_shown != 0; }
    void SetShown(bool shown) { m_shown = shown ? 1 : 0; }
    // Sets the highlight state.
    void SetActive(bool active) { m_active = active ? 1 : 0; }
    virtual bool CanMakeFeatureCheck() { return false; }
    // Draws the annotation into the 3-D view's scene; the annotation kinds hold what is drawn.
    virtual void Draw(CTView*) {}
    // Appends the points at which the 3-D view picks the annotation (its anchor); false when it has none.
    virtual bool GetPickPoints(VectorArray&) { return false; }
    // While shown, widens the box by the annotation's points mapped through the transform.
    void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum);

    // Reference upkeep.
    virtual void RemapReferencesForMerge(MergeHelper& tables);
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual void OnObjectRemoved(const BlobRef& removed);
    virtual void ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    // An annotation behind the removed one in the same collection moves down; true when it was this one.
    bool IsSameAnnotation(const AnnotationRef& removed);

protected:
    CString m_name;
    LONG m_shown = 1;
    BYTE m_active = 0;
    CollectionAnnotations* m_ownerList = nullptr;
    AnnotationIndex m_index;
};
