// The callout manager's edits on the shown page: the context commands on the selected callouts.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/DatabaseItem.h"
#include "controls/CVXTree.h"
#include "document/tree/VXTreeBase.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinSystem.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutVector.h"
#include "reports/CalloutWrapper.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "reports/callouts/DCalloutMultiProperties.h"
#include "reports/callouts/DCalloutVector.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <functional>

namespace
{
// Works for any dialog class with an IDD, which the font preparation needs before DoModal.
template <class Dialog> bool RunMultiCalloutDialog(Dialog& dialog)
{
    DlgFontCode::PreModalWithFont(&dialog, Dialog::IDD);
    return dialog.DoModal() == IDOK;
}

// From the last selected callout to the first.
void ApplyToSelected(CalloutPageView& page, const CDWordArray& selected, const std::function<void(Callout&)>& apply)
{
    for (INT_PTR i = selected.GetSize() - 1; i >= 0; --i)
        if (selected[i] < page.m_callouts.GetSize())
            apply(*page.m_callouts.GetAt(selected[i]));
}
} // namespace

bool CalloutWrapper::SetSelected(int index, bool selected)
{
    CalloutPageView* page = GetActiveCalloutView();
    // The sign is tested before the cast: -1 would turn into a huge unsigned index.
    if (!page || index < 0 || index >= int(page->m_callouts.GetSize()))
        return false;
    page->m_callouts.GetAt(static_cast<unsigned long>(index))->m_selected = selected ? 1 : 0;
    return true;
}

// No page and an index out of range both count as not selected, so callers may ask without checks
// of their own.
bool CalloutWrapper::IsSelected(int index) const
{
    CalloutPageView* page = GetActiveCalloutView();
    return page && index >= 0 && index < int(page->m_callouts.GetSize()) &&
           page->m_callouts.GetAt(static_cast<unsigned long>(index))->m_selected != 0;
}

int CalloutWrapper::GetSelectedCount() const
{
    CalloutPageView* page = GetActiveCalloutView();
    int count = 0;
    for (unsigned long i = 0; page && i < page->m_callouts.GetSize(); ++i)
        count += IsSelected(int(i)) ? 1 : 0;
    return count;
}

// With a null kind the first selected callout sets the class for the rest: point, point, vector
// gives false at the third. Classes are compared for identity, so a derived class counts as
// another kind. With no page or nothing selected the result is true, so callers that need a
// selection must test for it separately.
bool CalloutWrapper::AreSelectedOfOneClass(const CRuntimeClass* kind) const
{
    CalloutPageView* page = GetActiveCalloutView();
    if (!page)
        return true;
    for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i) {
        if (!IsSelected(int(i)))
            continue;
        const Callout* callout = page->m_callouts.GetAt(i);
        if (!kind)
            kind = callout->GetRuntimeClass();
        else if (callout->GetRuntimeClass() != kind)
            return false;
    }
    return true;
}

void CalloutWrapper::DeleteSelected()
{
    CalloutPageView* page = GetActiveCalloutView();
    if (!page)
        return;
    CDWordArray selected;
    GetSelectedIndices(selected);
    // Backwards, so that a deletion does not shift the indices still to come. With 2 and 5
    // selected, deleting 2 first would turn 5 into 4.
    for (INT_PTR i = selected.GetSize() - 1; i >= 0; --i)
        if (selected[i] < page->m_callouts.GetSize())
            page->m_callouts.DeleteAt(selected[i]);
}

void CalloutWrapper::CopySelected()
{
    CalloutPageView* page = GetActiveCalloutView();
    CDWordArray selected;
    GetSelectedIndices(selected);
    if (!page || selected.IsEmpty())
        return;
    // Only the selected callout with the lowest index is copied, even when several are selected.
    const Callout* original = page->m_callouts.GetAt(selected[0]);
    // The copy is made through the runtime class so that it has the same kind as the original. A
    // callout class must therefore support dynamic creation to be copied.
    auto* copy = static_cast<Callout*>(original->GetRuntimeClass()->CreateObject());
    copy->CopyFrom(*original);
    // The shift is made in pixels: a box at (100, 50) gets its copy at (120, 70), where both can
    // be seen.
    const CPoint moved = CalloutPositionToPixel(copy->m_boxPosition) + CPoint(20, 20);
    copy->m_boxPosition = PixelToCalloutPosition(moved);
    page->m_callouts.Add(copy);
}

void CalloutWrapper::EditSelected()
{
    CalloutPageView* page = GetActiveCalloutView();
    CDWordArray selected;
    GetSelectedIndices(selected);
    if (!page || selected.IsEmpty())
        return;
    // A single callout opens its own dialog, whatever its kind. The class tests below are thus
    // reached only with two or more selected, and a mixed selection ends in the message.
    if (selected.GetSize() == 1) {
        page->m_callouts.GetAt(selected[0])->EditProperties();
        return;
    }
    // Several point, comparison or vector callouts are edited together in their kind's own dialog.
    if (AreSelectedOfOneClass(RUNTIME_CLASS(CalloutPointCompare))) {
        DCalloutMultiPointCompareProp dialog;
        if (RunMultiCalloutDialog(dialog))
            ApplyToSelected(*page, selected, [&dialog](Callout& callout) { dialog.ApplyTo(callout); });
    } else if (AreSelectedOfOneClass(RUNTIME_CLASS(CalloutPoint))) {
        DCalloutMultiPointProp dialog;
        if (RunMultiCalloutDialog(dialog))
            ApplyToSelected(*page, selected, [&dialog](Callout& callout) { dialog.ApplyTo(callout); });
    } else if (AreSelectedOfOneClass(RUNTIME_CLASS(CalloutVector))) {
        DCalloutVector dialog;
        // Set before the dialog opens, as it tells the dialog that it stands for several callouts.
        dialog.m_multiCallout = true;
        if (RunMultiCalloutDialog(dialog))
            ApplyToSelected(*page, selected, [&dialog](Callout& callout) {
                // StoreFlags needs the concrete type. Only the flags are carried over here; the
                // text lines of each callout stay as they are, unlike in the properties of a
                // single one.
                if (auto* vector = DYNAMIC_DOWNCAST(CalloutVector, &callout))
                    dialog.StoreFlags(*vector);
            });
    } else {
        AfxMessageBox(BKWLang.Get("Multi-Select properties not presently supported for this callout type."), MB_OK);
    }
}

void CalloutWrapper::ShowMultiSelectHelp()
{
    AfxMessageBox(BKWLang.Get("Callouts can be multiply selected via holding down the CTRL key\n"
                              "and LEFT mouse clicking the desired callouts.  Once the desired\n"
                              "callouts have been selected, simply RIGHT mouse click on a callout\n"
                              "for menu support to delete or change properties.\n"),
                  MB_OK);
}

namespace
{
// The relationship of the one selected callout when it is a relationship callout; null otherwise.
DatabaseItem* SelectedRelationship(const CalloutWrapper& manager)
{
    CalloutPageView* page = manager.GetActiveCalloutView();
    CDWordArray selected;
    manager.GetSelectedIndices(selected);
    CTDoc* document = GetCurrentDoc();
    // The count is tested before selected[0] is read, since an empty array has no first element.
    if (!page || !document || manager.GetSelectedCount() != 1 || selected[0] >= page->m_callouts.GetSize())
        return nullptr;
    const auto* callout = DYNAMIC_DOWNCAST(CalloutRelationship, page->m_callouts.GetAt(selected[0]));
    // A callout holds only a reference, which can outlast its relationship, so it is checked
    // before the item is fetched.
    if (!callout || !document->GetDatabase().IsValidRelationshipRef(callout->m_relationship))
        return nullptr;
    return document->GetDatabase().GetItem(&callout->m_relationship);
}
} // namespace

void CalloutWrapper::ShowRelationshipReportOptions()
{
    if (DatabaseItem* relationship = SelectedRelationship(*this))
        relationship->ShowReportOptions();
}

void CalloutWrapper::ShowRelationshipMenu()
{
    DatabaseItem* relationship = SelectedRelationship(*this);
    VXTreeBase* tree = CVXTree::GetActiveTree();
    if (!relationship || !tree)
        return;
    // The relationship becomes the tree's current item before its menu opens, so both refer to the
    // same item.
    tree->SetCurrentItem(relationship);
    const DWORD position = GetMessagePos();
    // The macros keep the sign of each half. On a monitor left of the main one x can be -10, which
    // LOWORD would turn into 65526.
    POINT cursor{GET_X_LPARAM(LPARAM(position)), GET_Y_LPARAM(LPARAM(position))};
    relationship->ShowContextMenu(&cursor, tree->GetTreeCtrl());
}

// The returned popup belongs to the caller's menu, so that menu has to live as long as the popup
// is used. Null means no page, a hit outside the list or a menu that did not load.
CMenu* CalloutWrapper::BuildContextMenu(int hit, CMenu& menu)
{
    CalloutPageView* page = GetActiveCalloutView();
    if (!page || hit < 0 || hit >= int(page->m_callouts.GetSize()) || !menu.LoadMenu(IDR_CALLOUT_MENU))
        return nullptr;
    CMenu* popup = nullptr;
    if (GetSelectedCount() > 0) {
        popup = menu.GetSubMenu(2);
        // A selection of mixed kinds has no common properties dialog, so the command is greyed;
        // the others stay available.
        if (!AreSelectedOfOneClass(nullptr))
            popup->EnableMenuItem(ID_CALLOUT_PROPERTIES, MF_BYCOMMAND | MF_GRAYED);
    } else {
        popup = menu.GetSubMenu(1);
        // With nothing selected the hit callout becomes the selection, because the menu's commands
        // act on the selected callouts.
        SetSelected(hit, true);
        // Only a relationship callout has a job item whose report options and menu it offers.
        if (page->m_callouts.GetAt(static_cast<unsigned long>(hit))->GetRuntimeClass() !=
            RUNTIME_CLASS(CalloutRelationship)) {
            popup->DeleteMenu(ID_CALLOUT_REPORT_OPTIONS, MF_BYCOMMAND);
            popup->DeleteMenu(ID_CALLOUT_OBJECT_PROPERTIES, MF_BYCOMMAND);
            for (int i = 0; i < popup->GetMenuItemCount(); ++i)
                if (popup->GetMenuItemID(i) == 0) {
                    // GetMenuItemID gives 0 for a separator. The first one goes along with the two
                    // commands, and the loop stops there because the deletion shifts the positions
                    // behind it.
                    popup->DeleteMenu(UINT(i), MF_BYPOSITION);
                    break;
                }
        }
    }
    // Translated last, after the items that do not apply are gone.
    BKWLang.TranslateMenu(popup);
    return popup;
}

void CalloutWrapper::ShowViewOptions()
{
    CalloutPageView* page = GetShownCalloutPage();
    if (!page)
        return;
    VXTreeBase* tree = CVXTree::GetActiveTree();
    if (!tree)
        return;
    // The page is made the tree's current item before its menu opens at the position of the last
    // message.
    tree->SetCurrentItem(page);
    const DWORD position = GetMessagePos();
    page->ShowViewMenu(CPoint(GET_X_LPARAM(LPARAM(position)), GET_Y_LPARAM(LPARAM(position))), tree->GetTreeCtrl(),
                       true);
}

void CalloutWrapper::ShowAddCalloutMenu()
{
    if (CalloutPageView* page = GetShownCalloutPage())
        page->ShowAddCalloutMenu(false);
}
