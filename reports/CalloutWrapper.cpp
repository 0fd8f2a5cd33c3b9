#include "reports/CalloutWrapper.h"

IMPLEMENT_SERIAL(CalloutWrapper, CObject, 0)

void CalloutWrapper::Reset()
{
    SetCalloutViewActive(false);
    m_savedActive = 0;
    m_activeViewRef.Invalidate();
}

void CalloutWrapper::OnCalloutViewRemoved(const CalloutViewRef& removed)
{
    if (!m_activeViewRef.AdjustForRemovedView(removed))
        return;
    m_activeViewRef.Invalidate();
    SetCalloutViewActive(false);
}

void CalloutWrapper::OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to)
{
    if (m_activeViewRef == from)
        m_activeViewRef.Replace(from, to);
    else // the page views behind the moved one in its old collection moved up
        m_activeViewRef.AdjustForRemovedView(from);
}
