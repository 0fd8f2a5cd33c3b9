#pragma once
// "Speech Properties": switches the voice on or off, chooses the speech server and speaks a test text.
// The chosen server goes into the speech client whenever "Speak" or "OK" is pressed.
#include "olmarek/ui/VXBrowseTree.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class TTS_Client;

class DSpeech : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SPEECH;

    explicit DSpeech(TTS_Client& speech, CWnd* parent = nullptr);

    int m_bEnabled = 0;
    CString m_strTestText = "Testing 1, 2, 3, 4.";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // With speech on, closes only when a server is chosen.
    void OnOK() override;

private:
    // Speaks the test text, with the client switched on for the moment.
    void OnSpeak();
    void OnServerInfo();
    // Writes the chosen server into the client; false when none is chosen.
    bool TakeServer();

    TTS_Client& m_speech;
    VXBrowseTree m_servers;
};
