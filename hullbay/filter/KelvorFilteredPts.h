#pragma once
// The bucket filter's candidate and perimeter points: the layer filter's points and lists under
// their own class names, the list without switching points off or removing them.
#include "hullbay/filter/LookAheadFilter.h"

class KelvorFilteredPt : public StrakelFilteredPt
{
    DECLARE_SERIAL(KelvorFilteredPt)
public:
    KelvorFilteredPt() = default;
    explicit KelvorFilteredPt(const StrakelFilteredPt& point) : StrakelFilteredPt(point) {}
};

class KelvorPlaneFilteredPts : public FilteredPtList
{
    DECLARE_SERIAL(KelvorPlaneFilteredPts)
public:
    KelvorPlaneFilteredPts() = default;

private:
    std::unique_ptr<StrakelFilteredPt> MakePoint(const StrakelFilteredPt& point) const override;
    std::unique_ptr<StrakelFilteredPt> ReadPoint(CArchive& ar) const override;
};
