#pragma once
// The document's callout manager: which callout view is shown.
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"

class CalloutWrapper : public CObject
{
    DECLARE_DYNCREATE(CalloutWrapper)
public:
    // No callout view is shown, and the reference designates none.
    CalloutWrapper() { m_currentView.Invalidate(); }

    // No callout view shown, none remembered as shown, and the reference designates none; the
    // working page view keeps its settings.
    void Reset()
    {
        m_bCalloutViewOn = 0;
        m_savedActive = 0;
        m_currentView.Invalidate();
    }

    const CalloutViewRef& GetCurrentViewRef() const { return m_currentView; }
    void SetCurrentViewRef(const CalloutViewRef& view) { m_currentView = view; }

    // The current view reference follows a removal: invalidated when it designated the removed view.
    void OnCalloutViewRemoved(const CalloutViewRef& removed);
    void OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to);

    bool IsCalloutViewActive() const { return m_bCalloutViewOn != 0; }
    // Whether a callout view was shown when the job was last stored or read; reading a job keeps the
    // display off.
    bool WasCalloutViewActive() const { return m_savedActive != 0; }
    // The state an old job file keeps outside the record.
    void SetStoredState(bool active, const CalloutViewRef& view);

    // Version byte 1, the on/off state as a DWORD, the working page view (not in version 0), then the
    // current view reference.
    void Serialize(CArchive& ar) override;

private:
    DWORD m_bCalloutViewOn = 0;
    DWORD m_savedActive = 0;
    CalloutPageView m_workingPageView;
    CalloutViewRef m_currentView;
};
