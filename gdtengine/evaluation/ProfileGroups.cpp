#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/model/Constructions.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace GDTAnalysis
{

bool CFittingGDT::GroupProfileZones(const CUnitVector& direction, int count, CProfileZone* const* zones,
                                    double spacing, CProfileZone** grouped, std::vector<int>& counts)
{
    if (spacing <= 0.0 || count <= 0 || !zones || !grouped)
        return false;
    std::vector<CProfileZone*> working(zones, zones + count);
    std::size_t placed = 0;
    while (!working.empty()) {
        std::size_t seed = 0;
        for (std::size_t i = 1; i < working.size(); ++i)
            if (Along(direction, working[i]->GetCompPt().GetPoint1()) <
                Along(direction, working[seed]->GetCompPt().GetPoint1()))
                seed = i;
        const CPlane slab(working[seed]->GetCompPt().GetPoint1(), direction);
        counts.push_back(0);
        std::vector<CProfileZone*> remaining;
        for (std::size_t i = 0; i < working.size(); ++i) {
            // The seed always opens its group, whatever the direction.
            if (i == seed || slab.DistanceTo(working[i]->GetCompPt().GetPoint1()) < spacing) {
                grouped[placed++] = working[i];
                ++counts.back();
            } else {
                remaining.push_back(working[i]);
            }
        }
        working = std::move(remaining);
    }
    return !counts.empty();
}
} // namespace GDTAnalysis
