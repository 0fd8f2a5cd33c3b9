#pragma once
// The check-box tree of the selection dialogs: checking or clearing an item by the operator does the
// same to everything below it.
#include "platform/ui/CTreeCtrl.h"

class SelectionTreeCtrl : public CTreeCtrl {
public:
    SelectionTreeCtrl();

    // Sets the check of the item and of all items below it.
    void SetTreeCheckBoxes(HTREEITEM item, BOOL check);

    void PreSubclassWindow() override;

private:
    BOOL OnClick(NMHDR* header, LRESULT* result);
};
