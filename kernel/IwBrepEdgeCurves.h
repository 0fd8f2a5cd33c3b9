#pragma once
// The model's edges as B-spline curves.
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"

#include <memory>
#include <vector>

// One curve per edge of the model, in the kernel's edge order, each over its edge's own extent in the
// model's coordinates; null for an edge without a curve of its own (a degenerate edge at a pole).
std::vector<std::unique_ptr<IwBSplineCurve>> CopyEdgeCurves(const IwBrep& brep);
