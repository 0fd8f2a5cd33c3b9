#pragma once
// The speech client: speaks texts through the espeak-ng program when it is enabled. Where this machine
// has no audio output, or espeak-ng cannot be started, the text is written to the log output instead.
// It keeps the speech server's name and port with its settings for a server of the network.
#include "platform/core/CString.h"

#include <functional>

class TTS_Client
{
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    const CString& GetServerName() const { return m_serverName; }
    UINT GetServerPort() const { return m_serverPort; }
    void SetServer(const CString& name, UINT port)
    {
        m_serverName = name;
        m_serverPort = port;
    }

    // The settings, section "Speech": "Enabled", "Server" and "Port".
    void ReadRegistry();
    void WriteRegistry() const;

    // Starts speaking the text and returns at once; false when it was not spoken (disabled, empty,
    // no audio device, or the program could not start).
    bool TextToSpeech(const CString& text);

    // Whether this machine has a sound device to play on (by default: a playback device under
    // /dev/snd, or a sound server's socket).
    using AudioProbe = std::function<bool()>;
    void SetAudioProbe(AudioProbe probe) { m_hasAudio = std::move(probe); }
    // The program that speaks ("espeak-ng" on the search path by default).
    void SetProgram(const CString& program) { m_program = program; }
    // Whether that program is there: a path to an executable file, or a name found on the search path.
    bool IsInstalled() const;

private:
    bool m_enabled = false;
    CString m_serverName;
    UINT m_serverPort = 0;
    CString m_program = "espeak-ng";
    AudioProbe m_hasAudio;
};
