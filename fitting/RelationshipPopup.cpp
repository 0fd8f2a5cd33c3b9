#include "fitting/RelationshipPopup.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "relationships/Relationship.h"

namespace relpop
{
void Show(CWnd& owner, CPoint screenPoint)
{
    const char* labels[] = {"Properties", "Tolerance", "Fit Constraints", "Outlier Rejection"};
    CMenu menu;
    menu.CreatePopupMenu();
    for (int i = 0; i < 4; ++i)
        menu.AppendMenu(MF_STRING, kCommands[i], BKWLang.Get(labels[i]));
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, &owner);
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
    relationship.Evaluate();
    return true;
}
} // namespace relpop
