#pragma once
// The step waiting for a pick of one item or of several of a kind, found for a double click on a
// tree node.
#include "view/selection/PickKind.h"

#include <optional>

class CTDoc;
class CTView;

struct TreePickWait {
    CTView* view;
    CTDoc* document;
    bool several; // the step collects picks; a single pick moves on to the next step
};

// The current view's waiting step when it expects `one` or `several`; none otherwise.
std::optional<TreePickWait> WaitingTreePick(PickKind one, PickKind several);
