// The callout manager's record in the job file.
#include "reports/CalloutWrapper.h"

#include "platform/archive/CArchive.h"

void CalloutWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_bCalloutViewOn;
        m_workingPageView.Serialize(ar);
        m_currentView.Serialize(ar);
        return;
    }
    BYTE version = 0;
    ar >> version >> m_bCalloutViewOn;
    m_workingPageView.Serialize(ar);
    m_currentView.Serialize(ar);
}
