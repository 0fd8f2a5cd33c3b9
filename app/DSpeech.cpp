#include "app/DSpeech.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TTS_Client.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration speechDialog([] {
    return platform::DialogTemplate(DSpeech::IDD, "Speech Properties", CRect(0, 0, 240, 220))
        .Check(IDC_SPEECH_ENABLE, "Enable Veltrane Speech")
        .Group("Location Running VX Speech Server")
        .Tree(IDC_SPEECH_SERVERS)
        .EndGroup()
        .Group("Test")
        .Edit(IDC_SPEECH_TEST_TEXT)
        .Button(IDC_SPEECH_SPEAK, "Speak")
        .EndGroup()
        .Button(IDC_SPEECH_SERVER_INFO, "Speech Server Info")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const char* const kSelectServerMessage =
    "Please Select a speech server.\nIf there are none listed, you will need to run the server.";
} // namespace

DSpeech::DSpeech(TTS_Client& speech, CWnd* parent) : CDialog(IDD, parent), m_speech(speech)
{
    MapCommand(IDC_SPEECH_SPEAK, &DSpeech::OnSpeak);
    MapCommand(IDC_SPEECH_SERVER_INFO, &DSpeech::OnServerInfo);
}

BOOL DSpeech::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_servers.Initialize(m_speech, "VX Speech Server");
    return TRUE;
}

void DSpeech::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SPEECH_SERVERS, m_servers);
    DDX_Check(dx, IDC_SPEECH_ENABLE, m_bEnabled);
    DDX_Text(dx, IDC_SPEECH_TEST_TEXT, m_strTestText);
}

bool DSpeech::TakeServer()
{
    return m_servers.GetResult(m_speech);
}

void DSpeech::OnSpeak()
{
    UpdateData(TRUE);
    if (!TakeServer())
        AfxMessageBox(BKWLang.Get(kSelectServerMessage));
    const bool wasEnabled = m_speech.IsEnabled();
    m_speech.SetEnabled(true);
    m_speech.TextToSpeech(m_strTestText);
    m_speech.SetEnabled(wasEnabled);
}

void DSpeech::OnServerInfo()
{
    const CString info =
        BKWLang.Get("To use speech with VX, you must have the TextToSpeech Server running.\n") +
        BKWLang.Get("You can download the Sayvern.exe from the VX website.\n") +
        BKWLang.Get("After installing, run the server from the start bar, then use the VX speech option.");
    AfxMessageBox(info);
}

void DSpeech::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!TakeServer() && m_bEnabled) {
        AfxMessageBox(BKWLang.Get(kSelectServerMessage));
        return;
    }
    EndDialog(IDOK);
}
