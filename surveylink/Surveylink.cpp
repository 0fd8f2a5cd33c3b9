/*
 * Finds the bridge's folders, stores its settings and brings up the connection to the main
 * program. ConnectToMainProgram takes the address from the command line or from LogOn, connects,
 * activates the socket and then checks that the connection has held. LogOn copies the settings
 * into the dialog and takes them back only on OK.
 */
#include "surveylink/Surveylink.h"

#include "olmarek/BKWLanguageSupport.h"
#include "surveylink/CSurveylinkDlg.h"
#include "surveylink/DLogOn.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surveylink/SurveylinkResources.h"

IMPLEMENT_SERIAL(Surveylink, VXInstBase, 0)

Surveylink::Surveylink() = default;

void Surveylink::FindDirectories()
{
    m_programDirectory = ExecutableDirectory();
    m_dataDirectory = m_programDirectory;
    FindVXDir("Data Files", m_dataDirectory);
    m_persistenceDirectory = m_programDirectory;
    FindVXDir("Persistence", m_persistenceDirectory);
    CString mainProgram;
    // Runs after the search and overrides its result: when the main program found is not
    // "veltrane" in this program's own folder, ignoring case, persistence stays in the program
    // folder.
    if (FindVXExe(mainProgram) && mainProgram.CompareNoCase(m_programDirectory + "veltrane") != 0)
        m_persistenceDirectory = m_programDirectory;
}

void Surveylink::Serialize(CArchive& ar)
{
    VXInstBase::Serialize(ar);
    if (ar.IsStoring()) {
        // The reading branch must follow this order exactly. A new field goes at the end with a
        // higher kVersion and its own version test.
        ar << kVersion << collectionName << groupName << targetName;
        diderireAddress.Serialize(ar);
    } else {
        BYTE version;
        ar >> version >> collectionName >> groupName >> targetName;
        if (version >= 1)
            diderireAddress.Serialize(ar);
    }
}

bool Surveylink::LogOn()
{
    DLogOn dialog;
    dialog.host = m_host;
    dialog.pickName = m_pickName;
    dialog.port = m_port;
    dialog.diderireAddress.Copy(diderireAddress);
    dialog.programDirectory = m_programDirectory;
    DlgFontCode::PreModalWithFont(&dialog, IDD_LOGON);
    if (dialog.DoModal() != IDOK)
        return false;
    m_host = dialog.host;
    m_pickName = dialog.pickName;
    m_port = dialog.port;
    diderireAddress.Copy(dialog.diderireAddress);
    return true;
}

bool Surveylink::ConnectToMainProgram()
{
    const CString question = BKWLang.Get("Could not connect to Veltrane.  Try Again?");
    for (;;) {
        // Tested on each pass, so a retry uses the same command line address again, while without
        // one the log-on dialog reopens with the last pick.
        if (m_commandLineInfo.addressGiven) {
            m_host = m_commandLineInfo.host;
            m_port = m_commandLineInfo.port;
        } else if (!LogOn()) {
            break;
        }
        if (!ConnectToVX()) {
            if (AfxMessageBox(question, MB_YESNO | MB_ICONSTOP) == IDYES)
                continue;
            break;
        }
        // A socket failure ends the attempt without offering a retry.
        if (!ActivateInstQuickSock()) {
            AfxMessageBox(BKWLang.Get("Could not connect socket to Veltrane."));
            break;
        }
        // The wait gives a refusal time to arrive; checked at once, a connection about to be
        // closed could still look alive.
        Delay(1.0, 1);
        // Veltrane closes at once a heartbeat it does not take.
        if (!IsConnectedToVX()) {
            if (AfxMessageBox(question, MB_YESNO | MB_ICONSTOP) == IDYES)
                continue;
            break;
        }
        return true;
    }
    // Every way of giving up, a cancelled log-on included, leaves the loop by break and ends here.
    platform::EventLoop::Get().PostQuit(0);
    return false;
}

CSurveylinkDlg* Surveylink::MainDialog()
{
    CWinApp* app = AfxGetApp();
    // Null without an application, without a main window, or when that window is of another type,
    // so callers must test the result.
    return app ? dynamic_cast<CSurveylinkDlg*>(app->m_pMainWnd) : nullptr;
}
