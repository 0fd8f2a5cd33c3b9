#pragma once
// The fit weights of a point group by point name, given in the axes of one frame. They apply only
// while that frame is the job's working frame, so the wrapper remembers it.
#include "document/database/BlobRef.h"
#include "objects/WeightSet.h"
#include "olmarek/BKWObArray.h"

class MergeHelper;

class WeightWrapper : public CObject
{
    DECLARE_SERIAL(WeightWrapper)
public:
    // Deletes every weight set and invalidates the frame reference.
    void Clear();
    // The first weight set of the name; null when there is none.
    WeightSet* FindWeightSet(const CString& name) const;
    bool HasWeights() const { return m_frame.IsValid() && m_sets.GetSize() != 0; }

    // Reference upkeep of the frame: invalidated when the frame or its collection is removed.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnBlobRemoved(const BlobRef& removed);
    virtual void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    virtual bool RemapCollectionIndices(const MergeHelper& tables);

    // Version byte 1, the frame reference (an object index alone in version 0), then the weight sets.
    void Serialize(CArchive& ar) override;

    BKWObArray<WeightSet> m_sets;
    BlobRef m_frame;
};
