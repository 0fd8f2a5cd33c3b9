#pragma once
// A callout showing the difference between two points, with a comment per component.
#include "reports/CalloutPoint.h"

class CalloutPointCompare : public CalloutPoint
{
    DECLARE_SERIAL(CalloutPointCompare)
public:
    CalloutPointCompare();
    CalloutPointCompare(const CalloutPointCompare& other) : CalloutPointCompare()
    {
        CalloutPointCompare::CopyFrom(other);
    }
    ~CalloutPointCompare() override = default;

    // The point callout's part, then version byte 4, the second point's flags, the comments and
    // its reference. Records below version 4 name the second point instead.
    void Serialize(CArchive& ar) override;
    void CopyFrom(const Callout& other) override;
    void ConvertCollectionRefs(MergeHelper& tables) override;
    bool AdjustForRemovedItem(const CollectionRef& removed) override;
    bool AdjustForRemovedCollection(const CollectionRef& removed) override;
    void ReplaceItemRef(const CollectionRef& from, const CollectionRef& to) override;
    bool AdjustForRemovedTarget(const CollectionRef& removed) override;
    void AdjustForSwappedTargets(const CollectionRef& first, const ArrayIndex& second) override;
    // The first point as a point callout's, then the second the same way.
    void ResolvePendingReference(CTDoc& document) override;
    // The title of both points, the working-frame difference first minus second (dX, dY, dZ, Mag)
    // with comments, red where the first (else the second) point's tolerance is exceeded; the notes;
    // both points in the view are the anchors.
    void RebuildTable() override;
    bool GetSecondAnchor(CPoint* anchor) override;
    // Both points' world positions; false when either reference designates no point of the job.
    bool GetWorldPositions(Vector& first, Vector& second) const;
    // "Point Compare Callout": both points' flags, the rows, the comments and the notes.
    void EditProperties() override;

    BOOL m_showCollection2 = 0;
    BOOL m_showGroup2 = 1;
    BOOL m_showTarget2 = 1;
    BOOL m_showMag = 1;
    CPoint m_anchor2;         // not stored
    int m_anchor2Valid = 0;   // not stored
    CString m_commentX;
    CString m_commentY;
    CString m_commentZ;
    TargetRef m_target2;
    std::unique_ptr<CStringArray> m_pendingNames2;
};
