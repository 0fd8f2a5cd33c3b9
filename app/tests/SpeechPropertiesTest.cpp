// "Speech Engine": the speech properties switch the voice, take the chosen server into the client,
// speak a test text and, after OK, announce and store the voice's settings.
#include "StartedApp.h"

#include "app/DSpeech.h"
#include "olmarek/TTS_Client.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/app/SpokenLines.h"

#include <filesystem>

namespace
{

class SpeechProperties : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // A stand-in for espeak-ng that appends the text it is given to a file.
        ScratchFolder::Write(speaker, "#!/bin/sh\necho \"$2\" >> \"" + said + "\"\n");
        std::filesystem::permissions(speaker, std::filesystem::perms::owner_all);
        Speech().SetProgram(speaker.c_str());
        Speech().SetAudioProbe([] { return true; });
    }
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        StartedApp::TearDown();
    }
    TTS_Client& Speech() { return app.GetSpeech(); }
    std::vector<std::string> Said(std::size_t expected) const { return SpokenLines(said, expected); }
    // Selects this machine, the one speech server listed.
    static CTreeCtrl& Servers(DSpeech& dialog)
    {
        return dynamic_cast<CTreeCtrl&>(platform::UserActions::Control(dialog, IDC_SPEECH_SERVERS));
    }
    static void ChooseServer(DSpeech& dialog)
    {
        CTreeCtrl& tree = Servers(dialog);
        const HTREEITEM server = tree.GetChildItem(tree.GetRootItem());
        ASSERT_NE(server, nullptr);
        tree.SelectItem(server);
    }
    bool Checked()
    {
        struct CheckRecorder : CCmdUI {
            int check = -1;
            void SetCheck(int value) override { check = value; }
        } ui;
        ui.m_nID = ID_SPEECH_ENGINE;
        app.OnCmdMsg(ID_SPEECH_ENGINE, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.check == 1;
    }

    std::string speaker = home / "espeak";
    std::string said = home / "said.txt";
};

TEST_F(SpeechProperties, OkWithAServerSwitchesTheVoiceOnAnnouncesItAndStoresIt)
{
    EXPECT_FALSE(Checked());
    host.AnswerModal<DSpeech>([](DSpeech& dialog) {
        platform::UserActions::Click(dialog, IDC_SPEECH_ENABLE);
        ChooseServer(dialog);
        platform::UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(app.OnCmdMsg(ID_SPEECH_ENGINE, 0, nullptr, nullptr));
    EXPECT_TRUE(Speech().IsEnabled());
    EXPECT_TRUE(Checked());
    EXPECT_FALSE(Speech().GetServerName().IsEmpty());
    EXPECT_EQ(Said(1), std::vector<std::string>{"The Veltrane voice is now activated."});

    TTS_Client stored;
    stored.ReadRegistry();
    EXPECT_TRUE(stored.IsEnabled());
    EXPECT_EQ(stored.GetServerName(), Speech().GetServerName());
}

TEST_F(SpeechProperties, SpeechOnWithoutAServerKeepsTheDialogOpen)
{
    host.AnswerModal<DSpeech>([this](DSpeech& dialog) {
        platform::UserActions::Click(dialog, IDC_SPEECH_ENABLE);
        host.AnswerMessageBox(IDOK, "Please Select a speech server.");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded()) << "the dialog stays open";
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_TRUE(app.OnCmdMsg(ID_SPEECH_ENGINE, 0, nullptr, nullptr));
    EXPECT_FALSE(Speech().IsEnabled());
    TTS_Client stored;
    stored.ReadRegistry();
    EXPECT_FALSE(stored.IsEnabled());
}

TEST_F(SpeechProperties, SpeechOffWithoutAServerClosesQuietly)
{
    Speech().SetEnabled(true);
    host.AnswerModal<DSpeech>([](DSpeech& dialog) {
        EXPECT_EQ(dialog.m_bEnabled, 1) << "the dialog starts from the client";
        platform::UserActions::Click(dialog, IDC_SPEECH_ENABLE);
        platform::UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(app.OnCmdMsg(ID_SPEECH_ENGINE, 0, nullptr, nullptr));
    EXPECT_FALSE(Speech().IsEnabled());
}

TEST_F(SpeechProperties, SpeakSaysTheTestTextWhileTheVoiceStaysOff)
{
    host.AnswerModal<DSpeech>([](DSpeech& dialog) {
        ChooseServer(dialog);
        platform::UserActions::Type(dialog, IDC_SPEECH_TEST_TEXT, "Point 12 measured.");
        platform::UserActions::Click(dialog, IDC_SPEECH_SPEAK);
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_TRUE(app.OnCmdMsg(ID_SPEECH_ENGINE, 0, nullptr, nullptr));
    EXPECT_EQ(Said(1), std::vector<std::string>{"Point 12 measured."});
    EXPECT_FALSE(Speech().IsEnabled());
    EXPECT_FALSE(Speech().GetServerName().IsEmpty()) << "Speak takes the server even when cancelled";
}

TEST_F(SpeechProperties, WithoutTheSpeechProgramNoServerIsListedAndSpeakStillTries)
{
    Speech().SetProgram((home / "no-such-program").c_str());
    host.AnswerModal<DSpeech>([this](DSpeech& dialog) {
        CTreeCtrl& tree = Servers(dialog);
        EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "VX Speech Server");
        EXPECT_EQ(tree.GetChildItem(tree.GetRootItem()), nullptr);
        host.AnswerMessageBox(IDOK, "If there are none listed");
        platform::UserActions::Click(dialog, IDC_SPEECH_SPEAK);
        host.AnswerMessageBox(IDOK, "TextToSpeech Server running.\nYou can download");
        platform::UserActions::Click(dialog, IDC_SPEECH_SERVER_INFO);
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_TRUE(app.OnCmdMsg(ID_SPEECH_ENGINE, 0, nullptr, nullptr));
}

} // namespace
