#pragma once
// The frame in which a relationship or a watch item reports: the job's working frame, or a chosen
// frame object.
#include "document/database/BlobRef.h"
#include "olmarek/Transform.h"

class CTDoc;
class MergeHelper;

class FrameOfReferenceWrapper : public CObject
{
    DECLARE_SERIAL(FrameOfReferenceWrapper)
public:
    FrameOfReferenceWrapper() { m_frame.Invalidate(); }
    FrameOfReferenceWrapper(const FrameOfReferenceWrapper& other) : CObject(), m_frame(other.m_frame) {}
    FrameOfReferenceWrapper& operator=(const FrameOfReferenceWrapper&) = delete;

    // Version byte 0, then the chosen frame's reference (unset: the working frame).
    void Serialize(CArchive& ar) override;

    void CopyFrom(const FrameOfReferenceWrapper& other) { m_frame = other.m_frame; }
    bool UsesWorkingFrame() const { return !m_frame.IsValid(); }
    // The chosen frame, or the job's working-frame object when none is chosen.
    BlobRef GetFrameRef(const CTDoc& doc) const;
    void SetFrameRef(const BlobRef& frame) { m_frame = frame; }
    void UseWorkingFrame() { m_frame.Invalidate(); }
    // The frame-of-reference dialog on a copy; true, with the copy's choice taken, on OK.
    bool Edit(CTDoc& doc);

    // The reporting frame's placement: the working transform, or the chosen frame's placement
    // (made left-handed when the frame is). A chosen frame that no longer resolves reports in the
    // working frame.
    void GetTransform(const CTDoc& doc, Transform& transform) const;
    void GetTransforms(const CTDoc& doc, Transform& transform, Transform& inverse) const;
    // World quantities seen from the reporting frame, looked up afresh on every call.
    void PointToFrame(const CTDoc& doc, const Vector& world, Vector& local) const;
    void VectorToFrame(const CTDoc& doc, const Vector& world, Vector& local) const;
    void TransformToFrame(const CTDoc& doc, const Transform& world, Transform& local) const;

    // Reference upkeep: true when the chosen frame was removed (the working frame is used then).
    bool OnCollectionDeleted(const CollectionRef& removed);
    bool OnObjectDeleted(const BlobRef& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    bool RemapReferences(MergeHelper& tables);

private:
    BlobRef m_frame;
};
