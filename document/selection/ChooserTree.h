#pragma once
// The tree that the folder choosers show: styles, the job tree's images and expanding it whole.
#include "platform/ui/CTreeCtrl.h"

#include <functional>

class CImageList;
class Collection;
class CollectionArray;
class CollectionFolder;

namespace ChooserTree
{
// Lines and buttons, check boxes unless one item is chosen, the stock GUI font and the job tree's images
// at half icon size.
void Prepare(CTreeCtrl& tree, CImageList& images, bool single);
// Expands or collapses every node, drawing the tree once at the end.
void ExpandAll(CTreeCtrl& tree, bool expand);
// Adds the folder's subfolders and collections below parent, expanded; a folder node holds its
// folder as item data and the root folder adds no node. addItems fills each collection's node.
void AddFolder(CTreeCtrl& tree, CollectionArray& database, CollectionFolder& folder, HTREEITEM parent,
               const std::function<void(Collection&, HTREEITEM)>& addItems);
} // namespace ChooserTree
