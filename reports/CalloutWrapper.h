#pragma once
// The document's callout manager: which callout view is shown.
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"

class CalloutWrapper : public CObject
{
    DECLARE_DYNCREATE(CalloutWrapper)
public:
    const CalloutViewRef& GetCurrentViewRef() const { return m_currentView; }
    void SetCurrentViewRef(const CalloutViewRef& view) { m_currentView = view; }

    // The current view reference follows a removal: invalidated when it designated the removed view.
    void OnCalloutViewRemoved(const CalloutViewRef& removed);
    void OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to);

    bool IsCalloutViewActive() const { return m_bCalloutViewOn != 0; }

    // Version byte 1, the on/off state as a DWORD, the working page view, then the current view reference.
    void Serialize(CArchive& ar) override;

private:
    DWORD m_bCalloutViewOn = 0;
    CalloutPageView m_workingPageView;
    CalloutViewRef m_currentView;
};
