#pragma once
// An application that keeps every right but the one named, and says "Access denied." for it.
#include "document/ProgramRights.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"

class RefusingApp : public CWinApp, public ProgramRights
{
public:
    explicit RefusingApp(SecurityRight refused) : CWinApp("Veltrane"), m_refused(refused) {}
    bool IsGranted(SecurityRight right) const override { return right != m_refused; }
    void ShowAccessDenied() const override { AfxMessageBox("Access denied.", MB_OK); }

private:
    SecurityRight m_refused;
};
