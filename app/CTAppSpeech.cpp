// The voice that speaks prompts and results: switched and set up through "Speech Properties".
#include "app/CTApp.h"

#include "app/DSpeech.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CCmdUI.h"

void CTApp::OnSpeechEngine()
{
    DSpeech dialog(m_speech);
    dialog.m_bEnabled = m_speech.IsEnabled() ? 1 : 0;
    DlgFontCode::PreModalWithFont(&dialog, DSpeech::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_speech.SetEnabled(dialog.m_bEnabled != 0);
    m_speech.TextToSpeech(BKWLang.Get("The Veltrane voice is now activated."));
    m_speech.WriteRegistry();
}

void CTApp::OnUpdateSpeechEngine(CCmdUI* ui)
{
    ui->SetCheck(m_speech.IsEnabled() ? 1 : 0);
}
