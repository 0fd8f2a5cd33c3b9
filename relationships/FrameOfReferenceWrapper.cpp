/*
 * Resolves a stored frame reference into a placement and expresses world points, vectors and
 * transforms in it. An invalid reference is itself the setting for the working frame, so losing
 * the chosen frame needs no extra state. The conversions all go through GetTransforms, which
 * settles the fallback in one place.
 */
#include "relationships/FrameOfReferenceWrapper.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "objects/Frame.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "relationships/DFrameOfReferenceWrapper.h"

IMPLEMENT_SERIAL(FrameOfReferenceWrapper, CObject, 0)

void FrameOfReferenceWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_frame.Serialize(ar);
}

BlobRef FrameOfReferenceWrapper::GetFrameRef(const CTDoc& doc) const
{
    // The chosen reference is returned without being resolved, so unlike GetTransforms this does
    // not fall back when the object is gone.
    return UsesWorkingFrame() ? doc.GetWorkingFrameRef() : m_frame;
}

void FrameOfReferenceWrapper::GetTransform(const CTDoc& doc, Transform& transform) const
{
    Transform inverse;
    GetTransforms(doc, transform, inverse);
}

void FrameOfReferenceWrapper::GetTransforms(const CTDoc& doc, Transform& transform, Transform& inverse) const
{
    // A null result covers three cases alike: no frame chosen, a reference without an object, and
    // an object that is not a Frame.
    const auto* frame = UsesWorkingFrame() ? nullptr : dynamic_cast<const Frame*>(doc.GetDatabase().GetBlob(m_frame));
    if (!frame) {
        transform = doc.GetWorkingTransform();
        inverse = doc.GetWorkingTransformInverse();
        return;
    }
    frame->CopyTransformTo(transform);
    if (frame->IsLeftHanded())
        transform.MakeMatrixLeftHanded();
    // The inverse is taken after the handedness change; computed earlier, it would not undo the
    // transform handed out.
    inverse = transform.GetInverse();
}

void FrameOfReferenceWrapper::PointToFrame(const CTDoc& doc, const Vector& world, Vector& local) const
{
    Transform transform, inverse;
    GetTransforms(doc, transform, inverse);
    // A point takes the frame's origin into account: with an unrotated frame at (10, 0, 0), world
    // (12, 0, 0) becomes (2, 0, 0).
    local = inverse.Multiply(world);
}

void FrameOfReferenceWrapper::VectorToFrame(const CTDoc& doc, const Vector& world, Vector& local) const
{
    Transform transform, inverse;
    GetTransforms(doc, transform, inverse);
    // A vector has no position, so only the rotation part applies; in that same frame (12, 0, 0)
    // stays (12, 0, 0).
    local = inverse.MultiplyRot(world);
}

void FrameOfReferenceWrapper::TransformToFrame(const CTDoc& doc, const Transform& world, Transform& local) const
{
    Transform transform, inverse;
    GetTransforms(doc, transform, inverse);
    // The order matters: the inverse stands on the left, so the world placement is applied first
    // and then brought into the frame.
    local.Multiply(inverse, world);
}

bool FrameOfReferenceWrapper::OnCollectionDeleted(const CollectionRef& removed)
{
    if (!m_frame.IsValid() || !m_frame.AdjustForRemovedCollection(removed))
        return false;
    // Invalidating selects the working frame, and the true result tells the caller that the choice
    // changed.
    m_frame.Invalidate();
    return true;
}

bool FrameOfReferenceWrapper::OnObjectDeleted(const BlobRef& removed)
{
    if (!m_frame.IsValid() || !m_frame.AdjustForRemovedItem(removed))
        return false;
    m_frame.Invalidate();
    return true;
}

void FrameOfReferenceWrapper::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    // An unset reference means the working frame and must not be matched against a moved object.
    if (m_frame.IsValid())
        m_frame.Replace(from, to);
}

bool FrameOfReferenceWrapper::RemapReferences(MergeHelper& tables)
{
    return tables.ConvertCollectionRef(m_frame);
}

bool FrameOfReferenceWrapper::Edit(CTDoc& doc)
{
    FrameOfReferenceWrapper copy(*this);
    DFrameOfReferenceWrapper dialog(doc, copy);
    DlgFontCode::PreModalWithFont(&dialog, DFrameOfReferenceWrapper::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    // CopyFrom is used because the assignment operator is deleted.
    CopyFrom(copy);
    return true;
}
