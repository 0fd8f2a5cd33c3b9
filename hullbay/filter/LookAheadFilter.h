#pragma once
// The perimeter of a layer traced in one cut plane. The scan-cloud points within the filter height of
// the plane and points along the plane's section of the surfaces are the candidates; the walk starts on
// the cut frame's +X side and steps, one spatial increment ahead, to the candidate nearest that distance
// until it is back at the start (counter-clockwise seen from the frame's +Z side). The accepted points
// go into the job as a point group and back to the caller in job coordinates. Walks with a sideways
// offset give offset perimeters (a positive offset lies to the left of travel, inside the ring). A walk
// that has not closed after ten steps per candidate fails rather than run on.
// Lengths are job units; candidates and perimeter points are cut-frame coordinates with z = 0.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/VectorArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class CTDoc;

// A candidate or accepted point: from a surface section or a scan cloud, and whether it takes part.
class StrakelFilteredPt : public Vector
{
    DECLARE_SERIAL(StrakelFilteredPt)
public:
    StrakelFilteredPt() = default;
    StrakelFilteredPt(bool fromSurface, const Vector& position) : Vector(position), surface(fromSurface) {}
    StrakelFilteredPt(const StrakelFilteredPt& other) = default;
    // Coordinates only; the flags stay.
    StrakelFilteredPt& operator=(const Vector& position);
    StrakelFilteredPt& operator=(const StrakelFilteredPt& other) = default;
    virtual void CopyFrom(const StrakelFilteredPt& other) { *this = other; }
    // The vector's record, version byte 1, the surface flag, the active flag (version 0 ends after the
    // surface flag).
    void Serialize(CArchive& ar) override;

    bool surface = false;
    bool active = true;
};

// An owning list of filtered points: a VectorArray whose elements are the points' positions, each with
// its point object (the flags and the point's own class), kept in step by every operation of the list.
// A position may be changed on the array (SetAt, operator[], TransformAll) or on the point GetAt hands
// out; the change reaches the other side at the list's next access to that point.
class FilteredPtList : public VectorArray
{
public:
    FilteredPtList(const FilteredPtList&) = delete;
    FilteredPtList& operator=(const FilteredPtList&) = delete;
    // Deletes every point.
    ~FilteredPtList() override;

    // Empties the list, then appends a copy of every point of the other, flags and all.
    virtual void Assign(const FilteredPtList& other);
    int GetSize() const { return int(m_points.size()); }
    // The point with its flags at its array position; CInvalidArgException outside the list.
    StrakelFilteredPt& GetAt(int index);
    const StrakelFilteredPt& GetAt(int index) const;
    // A copy of the point as the list's own class; its index.
    int Append(const StrakelFilteredPt& point);
    int Append(bool fromSurface, const Vector& position) { return Append(StrakelFilteredPt(fromSurface, position)); }
    void RemoveAt(int index);
    void RemoveAll();
    bool HasSurfacePoint() const;
    // Writes every point to the developer trace.
    virtual void Debug(const char* label = nullptr) const;
    // Version byte 0, the count, then every point's record. A count beyond what the archive holds
    // ends the read with nothing kept.
    void Serialize(CArchive& ar) override;

protected:
    FilteredPtList() = default;
    // A copy of the point as the list's own class.
    virtual std::unique_ptr<StrakelFilteredPt> MakePoint(const StrakelFilteredPt& point) const = 0;
    virtual std::unique_ptr<StrakelFilteredPt> ReadPoint(CArchive& ar) const = 0;

    // A point and the position its object and the array last agreed on.
    struct Slot {
        std::unique_ptr<StrakelFilteredPt> point;
        mutable Vector agreed;
    };
    std::vector<Slot> m_points;

private:
    // Points are added and taken away only together with their positions.
    using VectorArray::Add;
    using VectorArray::Copy;
    using VectorArray::InsertAt;
    using VectorArray::SetAtGrow;
    using VectorArray::SetSize;

    void CheckIndex(int index) const;
    // Brings the point and its array position to whichever side moved last.
    StrakelFilteredPt& Settle(int index);
};

// The layer module's list.
class SK_PlaneFilteredPts : public FilteredPtList
{
    DECLARE_SERIAL(SK_PlaneFilteredPts)
public:
    SK_PlaneFilteredPts() = default;

    void DeactivateAll();
    void Activate(int index) { GetAt(index).active = true; }
    void RemoveInactive();

private:
    std::unique_ptr<StrakelFilteredPt> MakePoint(const StrakelFilteredPt& point) const override;
    std::unique_ptr<StrakelFilteredPt> ReadPoint(CArchive& ar) const override;
};

// The walk the layer and bucket filters share: the caller's clouds, cut frame and name and the walk's
// settings, and what the walk does with them. Each filter keeps its own document and point lists,
// which the walk reaches through WalkDocument, Candidates, PerimeterPoints and WalkSurfaces.
class LookAheadWalk : public CObject
{
public:
    LookAheadWalk(const LookAheadWalk&) = delete;
    LookAheadWalk& operator=(const LookAheadWalk&) = delete;
    ~LookAheadWalk() override;

    void SetSurfaces(const BKWObArray<BlobRef>& surfaces);
    // The whole filter; appends the accepted perimeter in job coordinates.
    virtual bool Run(VectorArray& out) = 0;
    // The whole ring offset sideways, cleaned; cut-frame coordinates. Its points go into the group
    // "<name>_<suffix>_Offset Perimeter Pts" of the collection.
    bool OffsetPerimeter(VectorArray& out, double offset, const CString& collection, const CString& suffix);
    // The offset points of the stretch first..last of the perimeter (wrapping when last < first),
    // cleaned; cut-frame coordinates; no job objects. True when a point remains.
    bool OffsetPerimeterRange(VectorArray& out, int first, int last, double offset);

    const FilteredPtList& GetCandidates() const { return Candidates(); }
    const FilteredPtList& GetPerimeter() const { return PerimeterPoints(); }

protected:
    // The pointers stay the caller's and must outlive the filter.
    LookAheadWalk(const BKWObArray<BlobRef>* clouds, const Transform* cutFrame, const CString* name,
                  double searchCubeSize, double spatialIncrement, double filterHeight, double spatialMultiplier);

    const BKWObArray<BlobRef>* m_pClouds;
    const Transform* m_pCutFrame;
    const CString* m_pName;

public:
    double m_dSearchCubeSize;
    double m_dSpatialIncrement;
    double m_dFilterHeight;
    double m_dSpatialMultiplier;
    bool m_bSurfaceLatch = true;

protected:
    // The walk's frame: origin on the current point, x to the right of travel, y along it.
    struct WalkFrame {
        Vector origin;
        Vector xAxis{1, 0, 0};
        Vector yAxis{0, 1, 0};
    };

    // The filter's own document and lists.
    virtual CTDoc* WalkDocument() const = 0;
    virtual FilteredPtList& Candidates() const = 0;
    virtual FilteredPtList& PerimeterPoints() const = 0;
    virtual const BKWObArray<BlobRef>& WalkSurfaces() const = 0;
    virtual BKWObArray<BlobRef>& WalkSurfaces() = 0;
    // OffsetPerimeter asks for a refresh after each target it writes, or else once after all of them.
    virtual bool RefreshesEachOffsetTarget() const = 0;

    virtual void AddCutFrame() = 0;
    virtual CString FilteredCollectionName() const = 0;
    virtual bool TracePerimeter(VectorArray& out) = 0;
    // Hides each cloud it reads when asked to.
    bool CollectCloudPoints(FilteredPtList& candidates, bool hideClouds = true);
    bool CollectSurfacePoints(FilteredPtList& candidates);
    BlobRef OpenPointGroup(const CString& collection, const CString& group);
    // Walks from the start until back near it (five steps at least), adding each point to the
    // perimeter, to `out` in job coordinates and as a target of `group`, refreshing the tree and view
    // every `refreshEvery` steps (never for 0). At `stepLimit` steps the walk fails when
    // `failAtLimit`, else ends. The step count; -1 on a stop, without a start or a next point.
    int WalkPerimeter(const BlobRef& group, VectorArray& out, bool targetAtStart, long stepLimit, bool failAtLimit,
                      int refreshEvery);
    long StepLimit() const;
    bool FindStart(WalkFrame& frame, bool& surface) const;
    virtual bool FindStartPoint(Vector& start, bool& surface) const;
    // The start on candidate `best`, or the frame's origin, not on a surface, when `best` is -1.
    void StartAtCandidate(int best, Vector& start, bool& surface) const;
    bool Step(WalkFrame& frame, bool previousSurface, bool& surface);
    virtual bool FindNextPoint(const WalkFrame& frame, bool previousSurface, StrakelFilteredPt& next);
    bool TraceOffsetPerimeter(VectorArray& out, double offset);
    bool RemoveTurningPoints(VectorArray& list, double maximumAngle) const;
    bool RemoveTurningPointsInRange(VectorArray& list, double maximumAngle, int first, int last) const;
    bool RemovePointsNearPerimeter(VectorArray& list, double distance) const;
    bool RemoveCrowdedPoints(VectorArray& list) const;
    void AddTarget(const BlobRef& group, const Vector& world, int number) const;
};

// The layer module's filter: the walk with its thinning, its refresh and its collection options.
class LookAheadFilter : public LookAheadWalk
{
public:
    // The pointers stay the caller's and must outlive the filter.
    LookAheadFilter(CTDoc* document, const BKWObArray<BlobRef>* clouds, const Transform* cutFrame,
                    const CString* name);
    ~LookAheadFilter() override;

    // The whole filter: the frame object, the candidates, the walk (thinned when the adaptive filter is
    // on). Appends the accepted perimeter in job coordinates. False on a stop, without a start, when no
    // next point is found, or when thinning has too few points.
    bool Run(VectorArray& out) override;

    bool m_bAdaptiveFilter = true;
    double m_dMinimumAngle = 2.0;
    bool m_bUpdateGraphics = false;
    int m_nUpdateInterval = 50;
    bool m_bUseCollectionName = false;
    CString m_strCollectionName = "Closure Plate";

protected:
    CTDoc* WalkDocument() const override { return m_pDocument; }
    FilteredPtList& Candidates() const override { return *m_candidates; }
    FilteredPtList& PerimeterPoints() const override { return *m_perimeter; }
    const BKWObArray<BlobRef>& WalkSurfaces() const override { return m_surfaces; }
    BKWObArray<BlobRef>& WalkSurfaces() override { return m_surfaces; }
    bool RefreshesEachOffsetTarget() const override { return true; }
    void AddCutFrame() override;
    CString FilteredCollectionName() const override;
    bool TracePerimeter(VectorArray& out) override;
    bool ThinPerimeter(VectorArray& out);

private:
    CTDoc* m_pDocument;
    std::unique_ptr<SK_PlaneFilteredPts> m_candidates;
    std::unique_ptr<SK_PlaneFilteredPts> m_perimeter;
    BKWObArray<BlobRef> m_surfaces;
};
