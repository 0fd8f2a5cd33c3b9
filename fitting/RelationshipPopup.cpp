/*
 * Registers one menu resource holding two pop-ups, tracks either of them, and carries out the
 * relationship commands. Show runs nothing itself: the choice reaches the owner window as a
 * command, and Run maps such a command onto a relationship.
 */
#include "fitting/RelationshipPopup.h"

#include "fitting/RelationshipFittingIds.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MenuTemplate.h"
#include "relationships/Relationship.h"

namespace
{
using platform::MenuItem;
using platform::MenuPopup;

// The order of the two pop-ups must match the Popup enum, because Show passes its value to
// GetSubMenu as a position.
const platform::MenuRegistration relationshipFittingMenu(
    IDR_RELFIT_POPUP_MENU,
    {MenuPopup("RelPop", {MenuItem(ID_PROPERTIES, "Properties"), MenuItem(ID_TOLERANCE, "Tolerance"),
                          MenuItem(ID_FIT_CONSTRAINTS, "Fit Constraints"),
                          MenuItem(ID_OUTLIER_REJECTION, "Outlier Rejection")}),
     MenuPopup("ColPop", {MenuItem(ID_RELFIT_COLLECTION_RESTORE, "Restore Initial Transformation"),
                          MenuItem(ID_RELFIT_COLLECTION_MOVE_MANUALLY, "Move Manually"),
                          MenuItem(ID_RELFIT_COLLECTION_DOF, "Degrees of Freedom")})});
} // namespace

namespace relpop
{
void Show(CWnd& owner, CPoint screenPoint, Popup popup)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_RELFIT_POPUP_MENU))
        return;
    CMenu* items = menu.GetSubMenu(popup);
    BKWLang.TranslateMenu(items);
    items->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, &owner);
}

bool Run(Relationship& relationship, UINT command)
{
    switch (command) {
    case ID_PROPERTIES: relationship.ShowProperties(); break;
    case ID_TOLERANCE: relationship.EditTolerance(); break;
    case ID_FIT_CONSTRAINTS: relationship.EditFitConstraints(); break;
    case ID_OUTLIER_REJECTION: relationship.EditOutlierRejection(); break;
    default: return false;
    }
    // Reached after each of the four dialogs, cancelled or not, since their outcome is not looked
    // at here.
    relationship.Evaluate();
    return true;
}
} // namespace relpop
