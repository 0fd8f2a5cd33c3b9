#pragma once
// The order commands of the job trees ("Move Up", "Move Down", "Move Top", "Move Bottom").
class CTreeCtrl;
class DatabaseItem;

// The item changes its place (code 0 up, 1 down, 2 top, 3 bottom), then the tree's nodes are
// rebuilt; after a collection or a folder moved, its parent node's children follow the folder's
// list order.
void ChangeOrderInJobTree(CTreeCtrl& tree, DatabaseItem& item, int code);
