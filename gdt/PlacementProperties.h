#pragma once
// The property rows of an annotation's placement that checks and datums show alike: the saved view
// that orients it (the current view first), its text height and rotation, and a cylinder's mode.
#include "controls/properties/CBKWPropertyStore.h"

class CExtPropertyGridCtrl;
class CStringArray;
class PresetViewArray;

namespace PlacementProperties
{
// A choice out of range becomes the current view; the names list the options in order.
void AddViewAndTextRows(CBKWPropertyStore& store, const PresetViewArray* views, int& viewChoice,
                        CStringArray& viewNames, double& textHeight, double& textRotation);
void AddCylinderModeRow(CBKWPropertyStore& store, int& cylinderMode);
// 1 when the choice or the names no longer match the saved views (the current view not compared).
int ViewRowsOutOfDate(const PresetViewArray* views, int viewChoice, const CStringArray& viewNames);
// Shows the built store's current values in the grid, which then owns the edits.
bool ShowInGrid(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid);
} // namespace PlacementProperties
