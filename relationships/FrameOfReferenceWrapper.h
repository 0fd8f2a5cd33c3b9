#pragma once
// The frame in which a relationship reports: the job's working frame, or a chosen frame object.
#include "document/BlobRef.h"
#include "olmarek/Transform.h"

class CTDoc;
class MergeHelper;

class FrameOfReferenceWrapper : public CObject
{
    DECLARE_SERIAL(FrameOfReferenceWrapper)
public:
    FrameOfReferenceWrapper() { m_frame.Invalidate(); }

    // Version byte 0, then the chosen frame's reference (unset: the working frame).
    void Serialize(CArchive& ar) override;

    bool UsesWorkingFrame() const { return !m_frame.IsValid(); }
    // The chosen frame, or the job's working-frame object when none is chosen.
    BlobRef GetFrameRef(const CTDoc& doc) const;
    const BlobRef& GetChosenFrame() const { return m_frame; }
    void SetFrameRef(const BlobRef& frame) { m_frame = frame; }
    void UseWorkingFrame() { m_frame.Invalidate(); }
    // Lets the operator choose the reporting frame among the job's frames; true, with the choice
    // taken, on OK.
    bool EditFrame(CTDoc& doc);

    // World point / direction into the reporting frame. A chosen frame that no longer resolves
    // reports in the working frame.
    void TransformPoint(const CTDoc& doc, const Vector& world, Vector& local) const;
    void TransformVector(const CTDoc& doc, const Vector& world, Vector& local) const;

    // Reference upkeep: a reference to a removed frame falls back to the working frame.
    void OnCollectionDeleted(const CollectionRef& removed);
    void OnObjectDeleted(const BlobRef& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    void RemapReferences(MergeHelper& tables);

private:
    BlobRef m_frame;
};
