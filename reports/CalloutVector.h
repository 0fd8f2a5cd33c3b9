#pragma once
// A callout showing one vector of a vector group: its components and magnitude.
#include "objects/VectorRef.h"
#include "reports/Callout.h"

class GVector;

class CalloutVector : public Callout
{
    DECLARE_SERIAL(CalloutVector)
public:
    CalloutVector() = default;
    CalloutVector(const CalloutVector& other) : CalloutVector() { CalloutVector::CopyFrom(other); }
    ~CalloutVector() override = default;

    // The callout's part, version byte 0 (ignored), the seven flags, the vector reference.
    void Serialize(CArchive& ar) override;
    void CopyFrom(const Callout& other) override;
    void ConvertCollectionRefs(MergeHelper& tables) override;
    bool AdjustForRemovedItem(const CollectionRef& removed) override;
    bool AdjustForRemovedCollection(const CollectionRef& removed) override;
    void ReplaceItemRef(const CollectionRef& from, const CollectionRef& to) override;
    bool AdjustForRemovedVector(const CollectionRef& removed) override;
    // The vector's base point in the current 3-D view; none when the vector or the view is gone.
    bool GetAnchor(CPoint* anchor) override;
    // Title from the names, rows dX, dY, dZ in the working frame, the signed magnitude with its
    // tolerance indicator, then the notes. A reference that designates no vector gives no rows.
    void RebuildTable() override;
    // "Vector Callout": the seven flags and the notes, with the vector's full name as heading.
    void EditProperties() override;

    BOOL m_showCollection = 0;
    BOOL m_showGroup = 0;
    BOOL m_showName = 1;
    BOOL m_showDX = 1;
    BOOL m_showDY = 1;
    BOOL m_showDZ = 1;
    BOOL m_showMag = 1;
    // The vector, when the reference designates one.
    GVector* FindVector() const;

    VectorRef m_vector;
};
