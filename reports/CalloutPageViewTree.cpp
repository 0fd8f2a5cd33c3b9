// CalloutPageView: the job tree's node and commands of a page view, and its menus.
#include "reports/CalloutPageView.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinSystem.h"
#include "reports/CalloutViewRef.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"

namespace
{
constexpr int kCalloutViewPopup = 13;
// This is a position within IDR_CALLOUT_MENU, so it must follow any reordering of that menu's
// popups.
constexpr int kAddCalloutPopup = 0;
} // namespace

bool CalloutPageView::IsShown() const
{
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    const CalloutWrapper& manager = document->GetCalloutManager();
    // A matching reference is not enough: the callout view must also be active for the page to
    // count as shown.
    return manager.IsCalloutViewActive() && manager.GetCurrentViewRef() == MakeRef();
}

void CalloutPageView::Show()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CalloutWrapper& manager = document->GetCalloutManager();
    // The order matters. The old view is left while the manager still holds its reference, and the
    // new reference must be in place before the view is entered.
    manager.LeaveCalloutView();
    manager.SetCurrentViewRef(MakeRef());
    manager.EnterCalloutView();
    UpdateTreeLabel();
}

void CalloutPageView::ToggleShow()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    if (IsShown())
        document->GetCalloutManager().LeaveCalloutView();
    else
        Show();
}

void CalloutPageView::ShowViewMenu(const CPoint& screen, CWnd* owner, bool withoutAdd)
{
    JobTreePopup popup(kCalloutViewPopup);
    CMenu* menu = popup.Get();
    if (!menu)
        return;
    menu->CheckMenuItem(ID_SHOW, CheckFlags(IsShown()));
    if (withoutAdd)
        menu->DeleteMenu(ID_ADD_ITEM, MF_BYCOMMAND);
    else if (!IsShown())
        menu->EnableMenuItem(ID_ADD_ITEM, MF_BYCOMMAND | MF_GRAYED);
    // Only the shown page's boxes are laid out, so only it can be arranged.
    if (!IsShown())
        menu->EnableMenuItem(ID_MOVE, MF_BYCOMMAND | MF_GRAYED);
    popup.Track(screen, owner);
}

int CalloutPageView::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    if (!screenPos)
        return 0;
    ShowViewMenu(CPoint(screenPos->x, screenPos->y), tree, false);
    return 1;
}

void CalloutPageView::ShowAddCalloutMenu(bool withoutLastTwo)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_CALLOUT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(kAddCalloutPopup);
    BKWLang.TranslateMenu(popup);
    if (withoutLastTwo) {
        // Both entries are deleted by command id, so their places in the popup do not matter.
        popup->DeleteMenu(ID_CALLOUT_CLOSE_ALL, MF_BYCOMMAND);
        popup->DeleteMenu(ID_CALLOUT_VIEW_OPTIONS, MF_BYCOMMAND);
    }
    // GetMessagePos packs two signed 16-bit screen coordinates into one value. The macros keep the
    // sign, so on a monitor left of the primary one 0xFFF6 is read as -10 and not as 65526.
    const DWORD position = GetMessagePos();
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, GET_X_LPARAM(LPARAM(position)),
                          GET_Y_LPARAM(LPARAM(position)), AfxGetMainWnd());
}

void CalloutPageView::AddNew()
{
    ShowAddCalloutMenu(true);
}

void CalloutPageView::InsertIntoBranch(DatabaseItem* folder)
{
    // A set m_treeItem means the node already exists, so a repeated call adds no second one. The
    // folder must have its own node first, as the new one hangs below it.
    if (!folder || !folder->GetTreeItem() || !GetTreeCtrl() || m_treeItem)
        return;
    m_treeItem = InsertTreeItem(folder->GetTreeItem(), TVI_LAST, GetName(), 0, this, false);
}

void CalloutPageView::UpdateTreeLabel()
{
    if (CTreeCtrl* tree = GetTreeCtrl(); tree && m_treeItem)
        tree->SetItemText(m_treeItem, GetName());
    // Runs even when the view has no tree node, since the reports do not depend on the label.
    UpdateQuickReports();
}

void CalloutPageView::Delete()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CString question;
    // The translated text ends with the opening quote and the format adds the closing one, so a
    // translation has to keep that quote at its end.
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\ncallout view, '").GetString(),
                    GetName().GetString());
    // Logged before the answer is known, so the log also holds the questions that were declined.
    document->AddLogEntry(question, LogEntry::eOperation);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // Removal deletes this page view: nothing of it is used afterwards.
    document->GetDatabase().RemoveCalloutView(MakeRef());
    // Uses the pointer fetched at the start, because GetDocument would go through members of the
    // deleted view.
    document->UpdateTreeAndView();
}

void CalloutPageView::Copy()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // GetDocument finds the document through m_ownerList, so a document that is not null also
    // proves that the list is there.
    m_ownerList->DuplicateView(MakeRef());
    document->UpdateTree();
}

void CalloutPageView::MoveToCollection()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // The active collection is what PickCollection starts from; when it answers false, nothing is
    // moved.
    CollectionRef destination = document->GetDatabase().GetActiveCollectionRef();
    if (!document->PickCollection(destination))
        return;
    if (!document->GetDatabase().MoveCalloutView(MakeRef(), destination))
        BKWLang.ShowMessage("Unable to relocate callout view.");
    else
        document->UpdateTree();
}

void CalloutPageView::Rename()
{
    CString name = GetName();
    // The dialog works on a copy of the name, so giving up leaves the view's own name unchanged.
    if (!AskUser(BKWLang.Get("Callout View Name:"), name))
        return;
    SetName(name);
    OnRenamed();
}

void CalloutPageView::ChangeOrder(int code)
{
    if (!HasOwnerList())
        return;
    const int index = m_viewIndex.GetIndex();
    const int last = int(m_ownerList->GetSize()) - 1;
    // Codes 0 to 3 mean one up, one down, first and last. In a list of four, the view at 1 gets
    // the targets 0, 2, 0 and 3. Code 0 at the top gives -1 and code 1 at the end gives the list
    // size; MoveToIndex turns both away.
    const int targets[] = {index - 1, index + 1, 0, last};
    if (code >= 0 && code < 4)
        MoveToIndex(CalloutViewIndex(ArrayIndex(targets[code])));
}

void CalloutPageView::MoveToIndex(const CalloutViewIndex& target)
{
    if (!HasOwnerList() || target.GetIndex() == -1 || target == m_viewIndex || !m_ownerList->IsValidIndex(target))
        return;
    CalloutPageView* other = m_ownerList->GetAt(target);
    // The references and the old index are taken before Swap, so they still describe the former
    // places when the manager is told. The views between the two stay put: exchanging 3 and 0 in
    // A, B, C, D gives D, B, C, A.
    const CalloutViewRef mine = MakeRef(), theirs = other->MakeRef();
    const CalloutViewIndex from = m_viewIndex;
    if (!m_ownerList->Swap(from, target))
        return;
    if (CTDoc* document = GetDocument())
        document->GetCalloutManager().OnCalloutViewsSwapped(mine, theirs, from, target);
}
