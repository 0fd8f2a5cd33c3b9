#pragma once

#include <optional>

namespace GDTAnalysis
{

class IGDTAnnotation;

// Ends an evaluation at its collected points when they cannot be judged: too few (`enough` false)
// names the tolerance with `tooFewCode`; that, or a collection that stopped at a feature, fails the
// tolerance (status 3, false), so no earlier evaluation's result stands as this one's. Nothing when
// the evaluation goes on.
std::optional<bool> EndOfCollection(IGDTAnnotation& tolerance, bool collected, bool enough, int tooFewCode);
} // namespace GDTAnalysis
