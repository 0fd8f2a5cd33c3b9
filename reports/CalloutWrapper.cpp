#include "reports/CalloutWrapper.h"

IMPLEMENT_DYNCREATE(CalloutWrapper, CObject)

void CalloutWrapper::OnCalloutViewRemoved(const CalloutViewRef& removed)
{
    if (m_currentView.CollectionRef::operator!=(removed))
        return;
    CalloutViewIndex index = m_currentView.GetCalloutViewIndex();
    if (index.AdjustForRemoval(removed.GetCalloutViewIndex())) {
        m_currentView.Invalidate();
        m_bCalloutViewOn = 0; // the shown page view is gone
    } else {
        m_currentView.SetCalloutViewIndex(index);
    }
}

void CalloutWrapper::OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to)
{
    if (m_currentView == from)
        m_currentView = to;
}
