#pragma once
// The pop-ups of the relationship fitting dialogs: "RelPop" ("Properties", "Tolerance", "Fit
// Constraints" and "Outlier Rejection" on one relationship, which is evaluated again afterwards) and
// "ColPop" (the commands on one collection of the collections' fit).
#include "platform/core/WinTypes.h"
#include "res/resource.h"

class CWnd;
class Relationship;

namespace relpop
{
// The menu's commands, in menu order.
inline constexpr UINT kCommands[] = {ID_PROPERTIES, ID_TOLERANCE, ID_FIT_CONSTRAINTS, ID_OUTLIER_REJECTION};
enum Popup { RelPop = 0, ColPop = 1 };
// Tracks the pop-up at the screen point; the owner receives the chosen command.
void Show(CWnd& owner, CPoint screenPoint, Popup popup = RelPop);
// Runs one of the menu's commands on the relationship; false for any other command.
bool Run(Relationship& relationship, UINT command);
} // namespace relpop
