// The View menu's display switches (labels, shots, uncertainty fields), highlights, object
// visibility and the pick of the rotation centre. Each does nothing while the view has no document.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CCmdUI.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
// The document's display switches, each toggled by one command.
struct DisplaySwitch {
    UINT command;
    // A pointer to member names the field without naming a document, so one constant table serves
    // whichever document the view has when the command runs.
    BYTE CTDoc::*flag;
};
// Both the toggling handlers and the check marks are driven from this table, so a new row gets its
// command mapped and its menu state updated without further code.
constexpr DisplaySwitch kDocumentSwitches[] = {
    {ID_VIEW_SHOW_POINT_LABELS, &CTDoc::m_bShowPointLabels},
    {ID_VIEW_SHOW_OBJECT_LABELS, &CTDoc::m_bShowObjectLabels},
    {ID_VIEW_SHOW_INSTRUMENT_SHOTS, &CTDoc::m_bShowInstrumentShots},
    {ID_VIEW_SHOW_UNCERTAINTY_FIELDS, &CTDoc::m_bShowUncertaintyFields},
};

// Commands that start a pick in the view.
constexpr ModeCommand kViewModes[] = {
    {ID_VIEW_ROTATION_CENTER, SelectionMode::PickRotationCentre},
    {ID_VIEW_HIDE_POINTS, SelectionMode::ViewHidePoints},
    {ID_VIEW_HIDE_OBJECTS, SelectionMode::ViewObjectVisibilityHideObjects},
    {ID_VIEW_SHOW_OBJECTS, SelectionMode::ViewObjectVisibilityShowObjects},
    {ID_VIEW_TRANSPARENT_TOGGLE, SelectionMode::ViewObjectVisibilityTransparentToggle},
    {ID_VIEW_POINT_LISTS_FOR_GROUPS, SelectionMode::ViewPointListsForGroups},
};
} // namespace

void CTView::MapViewDisplayCommands()
{
    for (const DisplaySwitch& entry : kDocumentSwitches) {
        // The handler keeps its own copy of the member pointer but asks for the document each time
        // it runs, so nothing here holds on to a document from the time of mapping.
        MapCommand(entry.command, [this, flag = entry.flag] {
            CTDoc* document = GetDocument();
            if (!document)
                return;
            RecordLastCommand(TRUE);
            // Any nonzero value counts as on and the result is normalised: 0 becomes 1, while 1 or
            // 2 becomes 0.
            document->*flag = document->*flag ? 0 : 1;
            Render();
        });
        // The range has the same command at both ends, so the shared update method is called for
        // one id at a time and tells the rows apart by m_nID.
        MapUpdateRange(entry.command, entry.command, &CTView::OnUpdateDisplaySwitch);
    }
    MapCommand(ID_VIEW_HIDE_OBSTRUCTED_LABELS, [this] {
        if (!GetDocument())
            return;
        RecordLastCommand(TRUE);
        // This switch is a member of the view and not of the document, which is why it stands
        // outside the table.
        m_hideObstructedLabels = m_hideObstructedLabels ? 0 : 1;
        Render();
    });
    MapUpdateRange(ID_VIEW_HIDE_OBSTRUCTED_LABELS, ID_VIEW_HIDE_OBSTRUCTED_LABELS, &CTView::OnUpdateDisplaySwitch);
    MapCommand(ID_VIEW_CLEAR_HIGHLIGHTS, &CTView::OnClearHighlights);
    MapCommand(ID_VIEW_DISPLAY_ALL_OBJECTS, &CTView::OnDisplayAllObjects);
    MapCommand(ID_VIEW_FILTER_BY_CAD_SOURCE, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->FilterByCADSource();
        }
    });
    MapModeCommands(kViewModes, std::size(kViewModes));
}

void CTView::OnUpdateDisplaySwitch(CCmdUI* cmdUI)
{
    const CTDoc* document = GetDocument();
    if (cmdUI->m_nID == ID_VIEW_HIDE_OBSTRUCTED_LABELS)
        cmdUI->SetCheck(m_hideObstructedLabels != 0);
    // The member access binds tighter than the comparison, and && stops at a null document, so
    // these entries show unchecked when there is none. The view's own switch above needs no
    // document to show its state.
    for (const DisplaySwitch& entry : kDocumentSwitches)
        if (entry.command == cmdUI->m_nID)
            cmdUI->SetCheck(document && document->*entry.flag != 0);
}

void CTView::OnClearHighlights()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    document->ClearHighlights();
    document->RepaintTreeAndUpdateView();
}

void CTView::OnDisplayAllObjects()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            objects.GetAt(i)->SetVisible(true, false);
    }
    // One refresh after both loops covers every object changed, instead of one refresh per object.
    document->RepaintTreeAndUpdateView();
    ShowStatusText(BKWLang.Get("All Objects are now displayed!"));
    RecordLastCommand(TRUE);
}
