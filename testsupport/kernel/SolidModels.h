#pragma once
// Closed models for tests: solids with cavities.
#include "kernel/IwBrep.h"

#include <memory>

namespace sample
{
// The cube [0, outer]^3 with the cubic cavity [inner0, inner1]^3 cut out: one solid of 12 faces, the
// faces with ids 0.
std::unique_ptr<IwBrep> HollowCube(double outer, double inner0, double inner1);
} // namespace sample
