// Which callout page view is shown, switching the display and making new page views.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/settings/VXLayerManager.h"
#include "controls/CVXTree.h"
#include "document/tree/VXTreeBase.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CTreeCtrl.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutWrapper.h"
#include "view/CTView.h"

namespace
{
void RenderCurrentView()
{
    if (CTView* view = GetCurrentView())
        view->Render();
}
} // namespace

// Looks only at the reference, not at whether the callout view is on. The reference is checked on
// each call, so one that has become invalid gives null instead of a wrong page.
CalloutPageView* CalloutWrapper::GetActiveCalloutView() const
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidCalloutViewRef(m_activeViewRef))
        return nullptr;
    return document->GetDatabase().GetCalloutView(m_activeViewRef);
}

bool CalloutWrapper::ClearSelection()
{
    CalloutPageView* page = GetActiveCalloutView();
    if (!page)
        return false;
    bool cleared = false;
    for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i) {
        Callout* callout = page->m_callouts.GetAt(i);
        // The loop does not stop at the first selected callout, because all of them must be
        // cleared; the result tells whether there was one.
        cleared = cleared || callout->m_selected != 0;
        callout->m_selected = 0;
    }
    return cleared;
}

void CalloutWrapper::SetCalloutViewActive(bool on)
{
    if (on) {
        ActivateCalloutView(m_activeViewRef, true);
    } else {
        // The selection is cleared while the reference still leads to the page; after Invalidate
        // the page could not be found.
        ClearSelection();
        m_activeViewRef.Invalidate();
    }
    m_active = on ? 1 : 0;
}

// The view is taken by value on purpose of the call in SetCalloutViewActive, which passes
// m_activeViewRef itself: the Invalidate below would otherwise blank the argument too. An invalid
// view changes nothing and gives false.
bool CalloutWrapper::ActivateCalloutView(CalloutViewRef view, bool redraw)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidCalloutViewRef(view))
        return false;
    // Must come before the reference changes, so that it acts on the page being left.
    ClearSelection();
    CalloutPageView* page = document->GetDatabase().GetCalloutView(view);
    // While the preset view is applied there is no active callout page, so GetActiveCalloutView
    // gives null to whatever runs in between.
    m_activeViewRef.Invalidate();
    if (CTView* current = GetCurrentView()) {
        BYTE follows = document->m_bViewRelativeToWorkingFrame;
        // The flag is off only for this call and then gets its former value back. CaptureViewpoint
        // does the same, so a viewpoint is stored and recalled under the same setting.
        document->m_bViewRelativeToWorkingFrame = 0;
        current->ApplyPresetView(page->m_viewpoint, FALSE, redraw);
        document->m_bViewRelativeToWorkingFrame = follows;
    }
    m_activeViewRef = view;
    // A working frame that has been deleted since is passed over and the current one stays.
    if (page->m_recallWorkingFrame && document->GetDatabase().IsValidBlobRef(page->m_workingFrame))
        document->SetWorkingFrame(page->m_workingFrame);
    if (page->m_showOnlyLayer)
        document->GetLayerManager().ShowOnlyLayerByName(page->GetLayerName(), redraw);
    if (redraw)
        RenderCurrentView();
    return true;
}

bool CalloutWrapper::ShowCalloutView(const CalloutViewRef& view)
{
    if (IsCalloutViewActive()) {
        ActivateCalloutView(view, true);
    } else {
        // The reference is set first because SetCalloutViewActive takes the view to show from it.
        m_activeViewRef = view;
        SetCalloutViewActive(true);
    }
    return true;
}

void CalloutWrapper::EnterCalloutView()
{
    if (IsCalloutViewActive())
        return;
    // A reference that is still valid is enough to go back to its page; without one the user is
    // asked to name a new view.
    if (CalloutPageView* page = GetActiveCalloutView()) {
        SetCalloutViewActive(true);
        ShowInTree(*page);
    } else {
        CreateNamedCalloutView(BKWLang.Get("There are no callout views in the active collection.  Please "
                                           "assign a name to the new callout view."));
    }
    RenderCurrentView();
}

void CalloutWrapper::LeaveCalloutView()
{
    SetCalloutViewActive(false);
    RenderCurrentView();
}

bool CalloutWrapper::MakeDefaultViewName(CString& name) const
{
    CTDoc* document = GetCurrentDoc();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!collection)
        return false;
    // The number comes from the count alone: with 3 views in the active collection the name ends
    // in 4.
    name.Format("%s %d", BKWLang.Get("Callout").GetString(), int(collection->GetCallouts().GetSize()) + 1);
    return true;
}

// Makes the page and the reference to it but does not turn the callout view on; CreateAndShow does
// that next. Null means an empty name or no active collection, and then nothing has changed.
CalloutPageView* CalloutWrapper::CreateCalloutView(const CString& name)
{
    CTDoc* document = GetCurrentDoc();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (name.IsEmpty() || !collection)
        return nullptr;
    auto* page = new CalloutPageView(m_defaultPageView);
    page->SetName(name);
    collection->GetCallouts().Add(page);
    // Clears the page that was active until now, so it has to precede the new reference.
    ClearSelection();
    m_activeViewRef = page->MakeRef();
    // The current view is stored at once, so that the activation that follows applies the view the
    // user already has.
    CaptureViewpoint(*page);
    return page;
}

namespace
{
// A new page view of that name, in the job tree, shown and scrolled to; false when it could not be made.
bool CreateAndShow(CalloutWrapper& callouts, const CString& name)
{
    CalloutPageView* page = callouts.CreateCalloutView(name);
    if (!page)
        return false;
    // The tree is updated first because ShowInTree does nothing for a page without a tree item.
    // The document exists, as the page could not have been made without it.
    GetCurrentDoc()->UpdateTree();
    callouts.SetCalloutViewActive(true);
    callouts.ShowInTree(*page);
    return true;
}
} // namespace

bool CalloutWrapper::NewCalloutView()
{
    CString name;
    return MakeDefaultViewName(name) && CreateAndShow(*this, name);
}

bool CalloutWrapper::CreateNamedCalloutView(const CString& prompt)
{
    CString name;
    // The default name is passed in as the start value and AskUser may change it.
    if (!MakeDefaultViewName(name) || !AskUser(prompt, name))
        return false;
    CreateAndShow(*this, name);
    return true;
}

void CalloutWrapper::ShowInTree(const CalloutPageView& page) const
{
    VXTreeBase* tree = CVXTree::GetActiveTree();
    if (tree && tree->GetTreeCtrl() && page.GetTreeItem())
        tree->GetTreeCtrl()->EnsureVisible(page.GetTreeItem());
}

bool CalloutWrapper::OnDocumentOpened()
{
    if (!m_savedActive || !GetActiveCalloutView())
        return false;
    SetCalloutViewActive(true);
    return true;
}

bool CalloutWrapper::FindCalloutView(const CString& collection, const CString& view, CalloutViewRef& found) const
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return false;
    CollectionArray& database = document->GetDatabase();
    // The active collection is the default; a collection name that is not blank must be found, or
    // the search fails.
    CollectionRef owner = database.GetActiveCollectionRef();
    if (!StringHelper::IsBlank(collection) && !database.FindCollection(collection, owner))
        return false;
    Collection* designated = database.GetCollection(owner);
    CalloutViewIndex index;
    if (!designated || !designated->GetCallouts().FindByName(view, index))
        return false;
    // Written only on success, so a failed search leaves the caller's reference as it was.
    found = CalloutViewRef(owner, index);
    return true;
}

bool CalloutWrapper::IsRelationshipInCallout(const RelationshipRef& relationship) const
{
    CalloutPageView* page = GetShownCalloutPage();
    if (!page)
        return false;
    for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i) {
        const auto* callout = DYNAMIC_DOWNCAST(CalloutRelationship, page->m_callouts.GetAt(i));
        if (callout && callout->m_relationship == relationship)
            return true;
    }
    return false;
}

void CalloutWrapper::OnCollectionRemoved(const CollectionRef& removed)
{
    if (!m_activeViewRef.AdjustForRemovedCollection(removed))
        return;
    // With the reference invalid, SetCalloutViewActive finds no page and leaves the callouts of
    // the removed collection alone.
    m_activeViewRef.Invalidate();
    SetCalloutViewActive(false);
}

bool CalloutWrapper::OnCalloutViewsSwapped(const CalloutViewRef& a, const CalloutViewRef& b,
                                           const CalloutViewIndex& indexOfA, const CalloutViewIndex& indexOfB)
{
    if (m_activeViewRef == a) {
        m_activeViewRef.SetCalloutViewIndex(indexOfB);
        // Returning here matters: with a at 1 and b at 2, a reference moved from 1 to 2 would
        // match b in the next test and be moved back.
        return true;
    }
    if (m_activeViewRef == b) {
        m_activeViewRef.SetCalloutViewIndex(indexOfA);
        return true;
    }
    return false;
}

void CalloutWrapper::CaptureViewpoint(CalloutPageView& page) const
{
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    BYTE follows = document->m_bViewRelativeToWorkingFrame;
    document->m_bViewRelativeToWorkingFrame = 0;
    view->CapturePresetView(page.m_viewpoint);
    document->m_bViewRelativeToWorkingFrame = follows;
    // Set after the capture, so it holds whatever the capture stored.
    page.m_viewpoint.m_bRestoreZoom = 1;
}

bool CalloutWrapper::ToggleSelected(int index)
{
    CalloutPageView* page = GetActiveCalloutView();
    if (!page || index < 0 || index >= int(page->m_callouts.GetSize()))
        return false;
    Callout* callout = page->m_callouts.GetAt(index);
    callout->m_selected = callout->m_selected ? 0 : 1;
    return true;
}

// The indices come out in ascending order, on which the loops that delete from the back depend.
void CalloutWrapper::GetSelectedIndices(CDWordArray& indices) const
{
    indices.RemoveAll();
    if (CalloutPageView* page = GetActiveCalloutView())
        for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i)
            if (IsSelected(int(i)))
                indices.Add(DWORD(i));
}
