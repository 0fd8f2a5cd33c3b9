#pragma once
// The optional tolerance of one point. The point owns the wrapper; the wrapper owns the tolerance
// when there is one.
#include "gdt/PointToleranceBundle.h"

#include <memory>

class CollectionRef;
class MergeHelper;

class PointToleranceWrapper : public CObject
{
    DECLARE_SERIAL(PointToleranceWrapper)
public:
    // Replaces any tolerance by a fresh one (frame reference 0, 0; no limits switched on).
    virtual PointToleranceBundle& CreateTolerance();
    virtual void DeleteTolerance() { m_bundle.reset(); }
    virtual int HasTolerance() const { return m_bundle ? 1 : 0; }
    // False without a tolerance; else whether it is expressed in the frame (or in axes equal to it).
    virtual bool IsInFrame(const BlobRef& frame) const { return m_bundle && m_bundle->IsInFrame(frame); }
    virtual void SetTolerance(const BlobRef& frame, const VectorTolerance& tolerance);
    // Fills the tolerance only when there is one in the frame; the caller's is untouched otherwise.
    virtual bool GetToleranceInFrame(const BlobRef& frame, VectorTolerance& tolerance) const
    {
        return m_bundle && m_bundle->GetIfInFrame(frame, tolerance);
    }
    virtual bool GetTolerance(BlobRef& frame, VectorTolerance& tolerance) const;
    // Deletes the tolerance when it is in the frame; whether it did.
    virtual bool RemoveIfInFrame(const BlobRef& frame);
    // "Point Tolerance" on this wrapper, modal.
    virtual void EditTolerance();

    void ScaleLengths(double factor);

    // Reference upkeep: a tolerance whose frame was removed is deleted (true).
    bool OnCollectionRemoved(const CollectionRef& removed);
    bool OnObjectRemoved(const BlobRef& removed);
    void ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    void RemapReferencesForMerge(const MergeHelper& tables);

    // Version byte 0 (read and not tested), a has-tolerance int, then the tolerance when there is one.
    void Serialize(CArchive& ar) override;

private:
    std::unique_ptr<PointToleranceBundle> m_bundle;
};
