#pragma once
// The "RelPop" pop-up of the relationship fitting dialogs: "Properties", "Tolerance", "Fit
// Constraints" and "Outlier Rejection" on one relationship, which is evaluated again afterwards.
#include "platform/core/WinTypes.h"
#include "res/resource.h"

class CWnd;
class Relationship;

namespace relpop
{
// The menu's commands, in menu order.
inline constexpr UINT kCommands[] = {ID_PROPERTIES, ID_TOLERANCE, ID_FIT_CONSTRAINTS, ID_OUTLIER_REJECTION};
// Tracks the menu at the screen point; the owner receives the chosen command.
void Show(CWnd& owner, CPoint screenPoint);
// Runs one of the menu's commands on the relationship; false for any other command.
bool Run(Relationship& relationship, UINT command);
} // namespace relpop
