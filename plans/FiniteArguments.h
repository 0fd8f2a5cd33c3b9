#pragma once
// The numbers of plan steps. Before a step's body runs, a number that is not finite (NaN, an infinity) in
// any of its input arguments fails the step, naming the argument: the values themselves say whether they
// hold one (`MPArgReturn::HoldsFiniteNumbers`), whatever the argument's mode, reference or variable. Only
// a body registered as taking IEEE numbers as they come (`MPNumbers::kIeee`) sees them. A position or
// placement that a command computes for the job is checked here before anything changes: it fails the
// step when it is not finite or lies beyond the job's extent.
#include "platform/core/CString.h"

class CTDoc;
class MPStep;
class Transform;
class Vector;

// False after failing the step with "<argument>: Not a finite number" for the first input argument
// whose value holds a number that is not finite; true when none does or the command takes IEEE numbers.
bool CheckFiniteArguments(CTDoc* doc, MPStep& step);

// How far from the origin a coordinate of the job may lie, in the job's unit: 1e12 mm.
double JobExtent(const CTDoc& doc);
// Why the world position cannot be placed in the job: "The result overflows" when a coordinate is not
// finite, "The result lies farther than 1e12 mm from the origin" when one lies beyond the extent; empty
// when it can be placed.
CString PlacementFault(const CTDoc& doc, const Vector& world);
// The same for a placement: every entry of its matrix finite and its origin within the extent.
CString PlacementFault(const CTDoc& doc, const Transform& placement);
// False after failing the step with "<argument>: <fault>" when the position or placement cannot be
// placed; true when it can.
bool CheckPlacement(CTDoc& doc, MPStep& step, int argument, const Vector& world);
bool CheckPlacement(CTDoc& doc, MPStep& step, int argument, const Transform& placement);
// Fails the step with "<argument>: <fault>"; 0.
int FailPlacement(CTDoc& doc, MPStep& step, int argument, const CString& fault);
// Fails the step with "<argument>: The result overflows" (a number computed from the argument, such as
// a scale factor, is not finite); 0.
int FailOverflow(CTDoc& doc, MPStep& step, int argument);
