/*
 * Lets the user pick a relationship's references again in the view. A context menu entry is turned
 * into a popup of pick commands, a chosen command is mapped to a selection mode, and the mode is
 * started with the relationship stored in the selection as receiver. When the picks are made, the
 * handler registered here looks that receiver up in the database and passes them to it. Receiver
 * and picks therefore meet only through the document's selection, which has to keep the reference
 * until then.
 */
#include "relationships/RelationshipPicks.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "res/resource.h"
#include "view/CTView.h"

namespace
{
// The selection modes hand their picks to the relationship the selection names as receiver.
const bool g_setFromSelectionRegistered = [] {
    // Registered under a fixed name while the program's static objects are set up; the bool exists
    // only to make that happen.
    SelectionBodies::Register("Relationship::SetFromSelection", [](SelectionBodyCall& call) {
        RelationshipRef receiver;
        CollectionArray& database = call.doc.GetDatabase();
        // The receiver is held as a reference, not a pointer, so it is checked again when the
        // picks arrive: the relationship may have gone since the mode was started.
        if (!call.doc.m_pSelection->GetRelationshipRef(receiver) || !database.IsValidRelationshipRef(receiver)) {
            call.accepted = false;
            return;
        }
        // A call without values hands on -1 as the command.
        const int command = call.values.empty() ? -1 : int(call.values.front());
        call.accepted = database.GetRelationship(receiver)->SetFromSelection(call.references, command);
    });
    return true;
}();
} // namespace

bool AttachPickMenu(CMenu* menu, unsigned commandId, const char* title)
{
    CString entry;
    CMenu picks;
    if (!menu || !picks.LoadMenu(IDR_REPICK_MENU))
        return false;
    // Read before the entry is modified, because the popup is to carry the same text.
    menu->GetMenuString(commandId, entry, MF_BYCOMMAND);
    for (int i = 0; i < picks.GetMenuItemCount(); ++i) {
        CString text;
        picks.GetMenuString(UINT(i), text, MF_BYPOSITION);
        CMenu* sub = picks.GetSubMenu(i);
        // The title is compared before any translation, so callers have to pass it as the menu
        // resource spells it.
        if (text != title || !sub)
            continue;
        BKWLang.TranslateMenu(sub);
        // Taken out of the pick menu, the popup belongs to the menu it goes into and goes with it.
        const HMENU popup = sub->GetSafeHmenu();
        picks.RemoveMenu(UINT(i), MF_BYPOSITION);
        if (menu->ModifyMenu(commandId, MF_BYCOMMAND | MF_POPUP, UINT_PTR(popup), entry))
            return true;
        // The popup now belongs to no menu. Attached to a local CMenu, it is destroyed when that
        // goes out of scope and doesn't leak.
        CMenu orphan;
        orphan.Attach(popup);
        return false;
    }
    return false;
}

void BeginRelationshipPicks(Relationship& relationship, SelectionMode mode)
{
    CTDoc* doc = relationship.GetDocument();
    CTView* view = GetCurrentView();
    if (!doc || !view)
        return;
    // The mode is started first, then the selection is emptied, put at step 0 and given its
    // receiver. The prompt comes last, when all of this is in place.
    view->BeginSelection(mode, nullptr, FALSE);
    SelectionWrapper& selection = *doc->m_pSelection;
    selection.Clear();
    selection.step = 0;
    const RelationshipRef receiver = relationship.GetRef();
    selection.SetRelationshipRef(&receiver);
    view->ShowSelectionPrompt();
}

bool BeginPointsAndObjectsRepick(Relationship& relationship, int commandId)
{
    SelectionMode mode;
    if (commandId == int(ID_REPICK_FIRST))
        mode = SelectionMode::RelationshipPoints;
    else if (commandId == int(ID_REPICK_SECOND))
        mode = SelectionMode::RelationshipPointGroups;
    else if (commandId == int(ID_REPICK_OBJECTS))
        mode = SelectionMode::RelationshipObjects;
    else
        return false;
    BeginRelationshipPicks(relationship, mode);
    return true;
}
