#pragma once
// The property-sheet part of the checks whose tolerance is one dimension: the tolerance type and
// the values of the dimension's kind, and the direction of the two-feature checks.
#include "gdt/GDTDimension.h"
#include "olmarek/BKWObHolder.h"

class CBKWPropertyStore;
class CExtPropertyGridCtrl;
class Vector;

// True when the held dimension is of the kind its tolerance type names (1 limit, 2 plus/minus,
// 3 exact); any other type never matches.
bool DimensionKindMatchesType(const GDTDimension& dimension);
// Replaces the held dimension, when needed, by one of the kind its type asks for (exact for any
// type but 1 and 2), filled from the former one and given `quantity`.
void AlignDimensionKind(BKWObHolder<GDTDimension>& holder, int quantity);
// "ToleranceType" and the kind's value entries under "Tolerance".
void AddDimensionProperties(CBKWPropertyStore& store, GDTDimension& dimension);
// "X", "Y" and "Z" under "Tolerance" > "Direction Vector".
void AddDirectionProperties(CBKWPropertyStore& store, Vector& direction);
// Shows the store's current values in the grid, which then owns the edits.
bool ShowDimensionStore(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid);
