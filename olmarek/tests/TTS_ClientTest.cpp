// The speech client hands the text to its program as one argument, and speaks nothing without an
// audio device.
#include "olmarek/TTS_Client.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{

// A stand-in for espeak-ng that writes its arguments, one a line, to a file.
class Speaker : public testing::Test
{
protected:
    Speaker()
    {
        ScratchFolder::Write(program, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + said + ".part\"\nmv \"" +
                                          said + ".part\" \"" + said + "\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        client.SetProgram(program.c_str());
        client.SetAudioProbe([this] { return audio; });
        client.SetEnabled(true);
    }
    // What the program was given, once it has run; empty when it did not run within a while.
    std::string Said() const
    {
        for (int i = 0; i < 500 && !std::filesystem::exists(said); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(said) ? ScratchFolder::Read(said) : std::string();
    }

    ScratchFolder folder;
    std::string program = folder / "speak";
    std::string said = folder / "said.txt";
    bool audio = true;
    TTS_Client client;
};

TEST_F(Speaker, TheTextIsOneArgumentThatNoShellReads)
{
    const CString text = "-v x; touch pwned $(touch pwned) `touch pwned`";
    EXPECT_TRUE(client.TextToSpeech(text));
    EXPECT_EQ(Said(), "--\n" + std::string(text.GetString()) + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST_F(Speaker, NothingIsSpokenWhenDisabledOrWithoutAnAudioDevice)
{
    client.SetEnabled(false);
    EXPECT_FALSE(client.TextToSpeech("Point measured."));
    client.SetEnabled(true);
    audio = false;
    EXPECT_FALSE(client.TextToSpeech("Point measured."));
    client.SetProgram((folder / "missing").c_str());
    audio = true;
    EXPECT_FALSE(client.TextToSpeech("Point measured."));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(said));
}

} // namespace
