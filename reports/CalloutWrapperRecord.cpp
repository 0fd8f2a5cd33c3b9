// The callout manager's record in the job file.
#include "reports/CalloutWrapper.h"

#include "platform/archive/CArchive.h"

void CalloutWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Storing also refreshes the remembered state, so WasCalloutViewActive then answers for
        // the job just written.
        m_savedActive = m_active != 0 ? 1 : 0;
        ar << BYTE(1) << m_savedActive;
        m_defaultPageView.Serialize(ar);
        m_activeViewRef.Serialize(ar);
        return;
    }
    BYTE version = 0;
    ar >> version >> m_savedActive;
    // Version 0 has no default page view; reading one would consume the bytes of the view
    // reference.
    if (version != 0)
        m_defaultPageView.Serialize(ar);
    m_activeViewRef.Serialize(ar);
}

void CalloutWrapper::SetStoredState(bool active, const CalloutViewRef& view)
{
    m_savedActive = active ? 1 : 0;
    m_activeViewRef = view;
}
