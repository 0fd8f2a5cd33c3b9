#pragma once
// The sizes of a notch or slot: a width and a length, each judged by its own size tolerance
// (width 2004, length 2005) linked to the feature directly or through a pattern.

namespace GDTAnalysis
{

class IGDTFeature;
class IGDTWithDatums;

struct SlotSizeFacts {
    IGDTFeature& feature; // its links hold the size tolerances; errors name it
    bool internal;        // a groove or hole: its maximum material is its smallest size
    double nominalWidth, nominalLength;
    double actualWidth, actualLength;
    bool widthOnly = false; // the length tolerances play no part
};

// The MMC (`mmc`) or LMC size from the first width tolerance; error 17 for each further one, 18
// when there is none.
bool SlotMaterialSize(IGDTFeature& feature, bool internal, double nominalWidth, bool mmc, double& size);

// The bonus at the condition (1 MMC, 2 LMC; 0 for others): the smaller of the width and length
// bonuses, the whole size tolerance of a size beyond the far limit, nothing beyond the near one.
// With `related`, a size beyond the near limit sets its datum-shift flag and the smallest
// position tolerance (a composite's lower tier) with matching datums is added. Error 17 for a
// further tolerance of a kind, 18 without both kinds (without a width tolerance for `widthOnly`).
bool SlotBonus(const SlotSizeFacts& sizes, int condition, double& value, IGDTWithDatums* related, bool exact);
} // namespace GDTAnalysis
