#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/model/Constructions.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace GDTAnalysis
{

namespace
{
std::size_t LowestAlong(const std::vector<CCompPt>& points, const CVector& direction)
{
    std::size_t seed = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (Along(direction, points[i].GetPoint1()) < Along(direction, points[seed].GetPoint1()))
            seed = i;
    return seed;
}

// Repeatedly takes the points that `joins` puts in the section of the remaining points, until
// none remain. `joins(remaining)` returns the membership test of the next section, which its
// seed always passes.
template <class NextSection> bool Cut(const std::vector<CCompPt>& points, Sections& sections, NextSection nextSection)
{
    std::vector<CCompPt> working = points;
    while (!working.empty()) {
        auto joins = nextSection(working);
        Section section;
        std::vector<CCompPt> remaining;
        for (std::size_t i = 0; i < working.size(); ++i)
            (joins(i, working[i]) ? section : remaining).push_back(working[i]);
        sections.push_back(std::move(section));
        working = std::move(remaining);
    }
    return !sections.empty();
}

// Slabs of `spacing` across `direction`, each starting at its lowest point; with `bySide` a
// point also needs a measured normal facing the seed's way.
bool Slabs(const std::vector<CCompPt>& points, Sections& sections, double spacing, const CVector& direction,
           bool bySide)
{
    return Cut(points, sections, [&](const std::vector<CCompPt>& working) {
        const std::size_t seed = LowestAlong(working, direction);
        const CPlane slab(working[seed].GetPoint1(), direction);
        const CVector facing = CUnitVector(working[seed].GetNormal1());
        return [=](std::size_t i, const CCompPt& p) {
            if (i == seed)
                return true;
            return slab.DistanceTo(p.GetPoint1()) < spacing && (!bySide || p.GetNormal1().Dot(facing) > 0.0);
        };
    });
}
} // namespace

bool CFittingGDT::CreateSections(const std::vector<CCompPt>& points, Sections& sections, int kind, double spacing,
                                 const CLine& line, const CVector& vector)
{
    if (spacing <= 0.0)
        spacing = 1.0;
    switch (kind) {
    case AlongLine:
        return SectionAlongLine(points, sections, spacing, line);
    case ThroughAxis:
        return SectionThroughAxis(points, sections, spacing, line);
    case AlongDirection:
        return SectionAlongDirection(points, sections, spacing, vector);
    case AboutAxis:
        return SectionAboutAxis(points, sections, spacing, line);
    case AlongDirectionBySide:
        return SectionAlongDirectionBySide(points, sections, spacing, vector);
    default:
        return false;
    }
}

bool CFittingGDT::SectionAlongLine(const std::vector<CCompPt>& points, Sections& sections, double spacing,
                                   const CLine& line)
{
    return Slabs(points, sections, spacing, line.GetDirection(), false);
}

bool CFittingGDT::SectionAlongDirection(const std::vector<CCompPt>& points, Sections& sections, double spacing,
                                        const CVector& direction)
{
    return Slabs(points, sections, spacing, CUnitVector(direction), false);
}

bool CFittingGDT::SectionAlongDirectionBySide(const std::vector<CCompPt>& points, Sections& sections, double spacing,
                                              const CVector& direction)
{
    return Slabs(points, sections, spacing, CUnitVector(direction), true);
}

bool CFittingGDT::SectionThroughAxis(const std::vector<CCompPt>& points, Sections& sections, double spacing,
                                     const CLine& axis)
{
    return Cut(points, sections, [&](const std::vector<CCompPt>& working) {
        const CPoint seed = working.front().GetPoint1();
        const auto seedFoot = ProjectPointOnLine(seed, axis);
        CVector radial;
        if (!seedFoot.empty())
            radial = CVector(seedFoot[0], seed);
        const CPlane band(seed, radial.Cross(axis.GetDirection()));
        return [=, &axis](std::size_t i, const CCompPt& p) {
            if (i == 0)
                return true;
            const auto foot = ProjectPointOnLine(p.GetPoint1(), axis);
            return !foot.empty() && band.DistanceTo(p.GetPoint1()) < spacing &&
                   CVector(foot[0], p.GetPoint1()).Dot(radial) > 0.0;
        };
    });
}

bool CFittingGDT::SectionAboutAxis(const std::vector<CCompPt>& points, Sections& sections, double spacing,
                                   const CLine& axis)
{
    return Cut(points, sections, [&](const std::vector<CCompPt>& working) {
        double least = std::numeric_limits<double>::max();
        for (const CCompPt& p : working)
            least = std::min(least, axis.DistanceTo(p.GetPoint1()));
        return [=, &axis](std::size_t, const CCompPt& p) { return axis.DistanceTo(p.GetPoint1()) - least < spacing; };
    });
}
} // namespace GDTAnalysis
