#pragma once
// One datum target of a GD&T datum: a named point on the part (A1, A2 ...) at which the datum is
// contacted, with the annotation that shows it.
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class AnnotationRef;
class Transform;
class CollectionRef;
class CTView;
class MergeHelper;

class DatumTarget : public CObject
{
    DECLARE_SERIAL(DatumTarget)
public:
    DatumTarget();
    DatumTarget(const DatumTarget& other);
    DatumTarget& operator=(const DatumTarget& other);
    ~DatumTarget() override;

    // Version byte 0, the name, the nominal point, the annotation reference.
    void Serialize(CArchive& ar) override;
    virtual void RemapReferencesForMerge(const MergeHelper& tables);
    // The annotation reference follows its collection; it is dropped with it. Returns false.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    // The reference is dropped with its annotation and follows the annotations after it.
    virtual void OnAnnotationRemoved(const AnnotationRef& removed);
    // Grows the box by the target's annotation, mapped through the transform.
    virtual void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum);
    // Draws the target's annotation active.
    virtual void DrawAnnotation(CTView* view);

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const Vector& GetNominal() const { return m_nominal; }
    void SetNominal(const Vector& nominal) { m_nominal = nominal; }
    AnnotationRef& GetAnnotation() const { return *m_annotation; }

private:
    CString m_name;
    Vector m_nominal;
    std::unique_ptr<AnnotationRef> m_annotation;
};
