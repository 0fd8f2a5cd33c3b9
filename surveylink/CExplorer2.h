#pragma once
// The help dialog's web browser: the browser control's methods, called by their dispatch ids.
#include "platform/ui/WebBrowserControl.h"

class CExplorer2 : public WebBrowserControl
{
public:
    // The URL, with the four optional arguments passed empty.
    void Navigate(const CString& url) { Invoke(kNavigate, {url, CString(), CString(), CString(), CString()}); }
    void GoBack() { Invoke(kGoBack); }
    void GoForward() { Invoke(kGoForward); }
    void Stop() { Invoke(kStop); }
    void ExecWB(long command, long option) { Invoke(kExecWB, {command, option}); }
};
