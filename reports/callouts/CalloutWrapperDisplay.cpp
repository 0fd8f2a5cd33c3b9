// Which callout page view is shown, switching the display and making new page views.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionCallouts.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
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

CalloutPageView* CalloutWrapper::GetActiveCalloutView() const
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidCalloutViewRef(m_currentView))
        return nullptr;
    return document->GetDatabase().GetCalloutView(m_currentView);
}

bool CalloutWrapper::ClearSelection()
{
    CalloutPageView* page = GetActiveCalloutView();
    if (!page)
        return false;
    bool cleared = false;
    for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i) {
        Callout* callout = page->m_callouts.GetAt(i);
        cleared = cleared || callout->m_nSelected != 0;
        callout->m_nSelected = 0;
    }
    return cleared;
}

void CalloutWrapper::SetCalloutViewActive(bool on)
{
    if (on) {
        ActivateCalloutView(m_currentView, true);
    } else {
        ClearSelection();
        m_currentView.Invalidate();
    }
    m_bCalloutViewOn = on ? 1 : 0;
}

bool CalloutWrapper::ActivateCalloutView(CalloutViewRef view, bool redraw)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidCalloutViewRef(view))
        return false;
    ClearSelection();
    CalloutPageView* page = document->GetDatabase().GetCalloutView(view);
    m_currentView.Invalidate();
    if (CTView* current = GetCurrentView()) {
        BYTE follows = document->m_bViewRelativeToWorkingFrame;
        document->m_bViewRelativeToWorkingFrame = 0;
        current->ApplyPresetView(page->m_viewpoint, FALSE, redraw);
        document->m_bViewRelativeToWorkingFrame = follows;
    }
    m_currentView = view;
    if (page->m_bRecallWorkingFrame && document->GetDatabase().IsValidBlobRef(page->m_workingFrame))
        document->SetWorkingFrame(page->m_workingFrame);
    if (redraw)
        RenderCurrentView();
    return true;
}

bool CalloutWrapper::ShowCalloutView(const CalloutViewRef& view)
{
    if (IsCalloutViewActive()) {
        ActivateCalloutView(view, true);
    } else {
        m_currentView = view;
        SetCalloutViewActive(true);
    }
    return true;
}

void CalloutWrapper::EnterCalloutView()
{
    if (IsCalloutViewActive())
        return;
    if (GetActiveCalloutView())
        SetCalloutViewActive(true);
    else
        NewCalloutView();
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
    name.Format("%s %d", BKWLang.Get("Callout").GetString(), int(collection->GetCallouts().GetSize()) + 1);
    return true;
}

CalloutPageView* CalloutWrapper::CreateCalloutView(const CString& name)
{
    CTDoc* document = GetCurrentDoc();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (name.IsEmpty() || !collection)
        return nullptr;
    auto* page = new CalloutPageView(m_workingPageView);
    page->SetName(name);
    collection->GetCallouts().Add(page);
    ClearSelection();
    m_currentView = page->GetRef();
    CaptureViewpoint(*page);
    return page;
}

namespace
{
// A new page view of that name, in the job tree and shown; false when it could not be made.
bool CreateAndShow(CalloutWrapper& callouts, const CString& name)
{
    if (!callouts.CreateCalloutView(name))
        return false;
    GetCurrentDoc()->UpdateTree();
    callouts.SetCalloutViewActive(true);
    return true;
}
} // namespace

bool CalloutWrapper::NewCalloutView()
{
    CString name;
    return MakeDefaultViewName(name) && CreateAndShow(*this, name);
}

bool CalloutWrapper::AddCalloutView(const CString& prompt)
{
    CString name;
    MakeDefaultViewName(name);
    if (AskUser(prompt, name))
        CreateAndShow(*this, name);
    return true;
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
    page.m_viewpoint.m_bRestoreZoom = 1;
}

bool CalloutWrapper::ToggleSelected(int index)
{
    CalloutPageView* page = GetActiveCalloutView();
    if (!page || index < 0 || index >= int(page->m_callouts.GetSize()))
        return false;
    Callout* callout = page->m_callouts.GetAt(index);
    callout->m_nSelected = callout->m_nSelected ? 0 : 1;
    return true;
}

void CalloutWrapper::GetSelectedIndices(CDWordArray& indices) const
{
    indices.RemoveAll();
    if (CalloutPageView* page = GetActiveCalloutView())
        for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i)
            if (page->m_callouts.GetAt(i)->m_nSelected)
                indices.Add(DWORD(i));
}
