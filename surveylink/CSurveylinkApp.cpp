#include "surveylink/CSurveylinkApp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surveylink/CAboutDlg.h"
#include "surveylink/CSurveylinkDlg.h"
#include "surveylink/diderire/DiderireInterface.h"

CSurveylinkApp::CSurveylinkApp() : CWinApp("Surveylink"), m_version(CAboutDlg::kVersion),
    m_instrument(std::make_unique<Surveylink>())
{
}

CSurveylinkApp::~CSurveylinkApp() = default;

BOOL CSurveylinkApp::InitInstance()
{
    m_instrument->FindDirectories();
    if (!diderire::IsRegistered(diderire::kProgId)) {
        CString message;
        message.Format("You MUST install the proper version of Dirazi Diderire, and run\n\n %s \n\nonce before "
                       "starting this interface.",
                       (m_instrument->m_programDirectory + "DiraziDiderire/Register Dirazi Diderire Assemblies.bat")
                           .GetString());
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        m_instrument.reset();
        return FALSE;
    }
    CWinApp::InitInstance();
    SetRegistryKey("Brackwater");

    CString error;
    if (!m_instrument->m_commandLineInfo.Parse(platform::GetCommandLineArguments(), error))
        m_instrument->StatusMsg(error);
    m_instrument->m_settingsFileName = "SurveylinkSettings.bin";
    m_instrument->DoInitInstanceStuff();
    if (!m_instrument->ConnectToMainProgram()) {
        m_instrument.reset();
        return FALSE;
    }
    RunWithSoftware();
    m_instrument.reset();
    return FALSE;
}

void CSurveylinkApp::RunWithSoftware()
{
    CString address;
    address.Format("tcp://%s:55556/DiderirePublicInterface", m_instrument->diderireAddress.ToString().GetString());
    try {
        std::unique_ptr<diderire::IDiderirePublicInterface> software = diderire::CreateInstance(diderire::kProgId);
        software->SetServerAddress(address);
        if (!software->Connect("")) {
            AfxMessageBox(BKWLang.Get("Error trying to connect to Diderire server."));
            return;
        }
        m_instrument->SignalInterfaceReady();
        CSurveylinkDlg dialog(*m_instrument, *software);
        m_pMainWnd = &dialog;
        INT_PTR result = dialog.DoModal();
        m_pMainWnd = nullptr;
        if (result == CSurveylinkDlg::kCommunicationFailed) {
            AfxMessageBox(BKWLang.Get("Error in communication to Diderire server."));
            return;
        }
        m_instrument->SaveSettings();
    } catch (const diderire::DiderireError&) {
        m_pMainWnd = nullptr;
        AfxMessageBox(BKWLang.Get("Error in communication to Diderire server."));
    }
}
