#pragma once
// A callout showing one point's coordinates in the working frame and, on request, its uncertainty.
#include "objects/TargetRef.h"
#include "olmarek/Vector.h"
#include "reports/Callout.h"

#include <memory>

class CalloutPoint : public Callout
{
    DECLARE_SERIAL(CalloutPoint)
public:
    enum CoordinateSystem { cartesian = 0, cylindrical = 1, spherical = 2 };

    CalloutPoint();
    CalloutPoint(const CalloutPoint& other) : CalloutPoint() { CalloutPoint::CopyFrom(other); }
    ~CalloutPoint() override = default;

    // The callout's part, then version byte 5, the show flags, the coordinate system and the point
    // reference. Records below version 4 name the point instead (kept in m_pendingNames).
    void Serialize(CArchive& ar) override;
    void CopyFrom(const Callout& other) override;
    void ConvertCollectionRefs(MergeHelper& tables) override;
    bool AdjustForRemovedItem(const CollectionRef& removed) override;
    bool AdjustForRemovedCollection(const CollectionRef& removed) override;
    void ReplaceItemRef(const CollectionRef& from, const CollectionRef& to) override;
    bool AdjustForRemovedTarget(const CollectionRef& removed) override;
    void AdjustForSwappedTargets(const CollectionRef& first, const ArrayIndex& second) override;
    // An unset point named by an old record is looked up by its names; found, the names go.
    void ResolvePendingReference(CTDoc& document) override;
    // The projected point of the last drawing, when there was one.
    bool GetAnchor(CPoint* anchor) override;
    // The point's world position; false when the reference designates no point of the job.
    bool GetWorldPosition(Vector& position) const;
    // Title from the names, the working-frame coordinates in the chosen system, the uncertainty
    // rows, the notes; the point in the view is the anchor. An unset point shows "* unknown point".
    void RebuildTable() override;
    // "Point Callout": the flags, the coordinate system and the notes, beside the point's names.
    void EditProperties() override;

    int m_coordinateSystem = cartesian;
    BOOL m_showCollection = 0;
    BOOL m_showGroup = 1;
    BOOL m_showTarget = 1;
    BOOL m_showX = 1;
    BOOL m_showY = 1;
    BOOL m_showZ = 1;
    BOOL m_showUx = 0;
    BOOL m_showUy = 0;
    BOOL m_showUz = 0;
    BOOL m_showUmag = 0;
    TargetRef m_target;
    CPoint m_anchor;         // not stored
    int m_anchorValid = 0;   // not stored
    // Collection, group and point name of a point stored by name; resolved after loading.
    std::unique_ptr<CStringArray> m_pendingNames;
};
