#pragma once
// The bridge program: it checks that the surveying software is there, reads its settings, connects to
// the main program, connects to the surveying software and runs the main dialog until either goes away.
#include "platform/ui/CWinApp.h"
#include "surveylink/Surveylink.h"

#include <memory>

class CSurveylinkApp : public CWinApp
{
public:
    CSurveylinkApp();
    ~CSurveylinkApp() override;

    // Start-up, the main dialog and the settings; always false, so that the program ends after it.
    BOOL InitInstance() override;

    const CString m_version;

private:
    // The surveying software's part: connect, run the dialog, save the settings.
    void RunWithSoftware();

    std::unique_ptr<Surveylink> m_instrument;
};
