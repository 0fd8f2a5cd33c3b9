#pragma once
// The bucket sub-module's perimeter filter: the look-ahead walk with plain default values (job units),
// side planes that switch off candidates beyond them, a shorter look-ahead where the walk changes
// between scan and surface points, a start anywhere on the frame's X axis, and a step limit.
#include "hullbay/filter/KelvorFilteredPts.h"
#include "hullbay/filter/LookAheadFilter.h"
#include "platform/core/Arrays.h"

class KelvorLookAheadFilter : public LookAheadWalk
{
public:
    KelvorLookAheadFilter(CTDoc* document, const BKWObArray<BlobRef>* clouds, const Transform* cutFrame,
                          const CString* name);
    ~KelvorLookAheadFilter() override;

    void SetSurfacesAndPlanes(const BKWObArray<BlobRef>& surfaces, const BKWObArray<Transform>& sidePlanes,
                              const CStringArray& sideNames);
    bool Run(VectorArray& out) override;
    // The candidates that survive the side planes as targets of "Tarnhold USED Plane Pts".
    void AddUsedPlanePoints();

    static constexpr int kStepLimit = 5000;
    static constexpr int kPointLimit = 999;

protected:
    CTDoc* WalkDocument() const override { return m_pDocument; }
    FilteredPtList& Candidates() const override { return *m_candidates; }
    FilteredPtList& PerimeterPoints() const override { return *m_perimeter; }
    const BKWObArray<BlobRef>& WalkSurfaces() const override { return m_surfaces; }
    BKWObArray<BlobRef>& WalkSurfaces() override { return m_surfaces; }
    bool RefreshesEachOffsetTarget() const override { return false; }
    void AddCutFrame() override;
    CString FilteredCollectionName() const override { return "Tarnhold Filtered Cloud Points"; }
    bool FindStartPoint(Vector& start, bool& surface) const override;
    bool FindNextPoint(const WalkFrame& frame, bool previousSurface, StrakelFilteredPt& next) override;
    bool TracePerimeter(VectorArray& out) override;

private:
    void CullBySidePlanes(FilteredPtList& candidates) const;

    CTDoc* m_pDocument;
    std::unique_ptr<KelvorPlaneFilteredPts> m_candidates;
    std::unique_ptr<KelvorPlaneFilteredPts> m_perimeter;
    BKWObArray<BlobRef> m_surfaces;
    BKWObArray<Transform> m_sidePlanes;
    CStringArray m_sideNames;
};
