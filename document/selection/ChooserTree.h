#pragma once
// The tree that the folder choosers show: styles, the job tree's images and expanding it whole.
#include "platform/ui/CTreeCtrl.h"

class CImageList;

namespace ChooserTree
{
// Lines and buttons, check boxes unless one item is chosen, and the job tree's images at half icon size.
void Prepare(CTreeCtrl& tree, CImageList& images, bool single);
// Expands or collapses every node, drawing the tree once at the end.
void ExpandAll(CTreeCtrl& tree, bool expand);
} // namespace ChooserTree
