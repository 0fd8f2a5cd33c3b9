#pragma once
// A STEP file whose reader never ends: a well-formed file, and a folder of the translator's messages
// (CSF_XSMessage, which the translator reads as it starts) whose message file is a FIFO no one writes,
// so that the reader program waits at its start for ever. Programs started while this lives find the
// folder in their environment; this program must not start a translator of its own meanwhile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <utility>

class HangingStepFile
{
public:
    explicit HangingStepFile(std::string path) : m_path(std::move(path)), m_messages(m_path + ".messages")
    {
        std::filesystem::create_directories(m_messages);
        const char* language = std::getenv("CSF_LANGUAGE");
        const std::string messages = m_messages + "/XSTEP." + (language && *language ? language : "us");
        EXPECT_EQ(mkfifo(messages.c_str(), 0600), 0) << messages;
        std::ofstream(m_path) << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
                                 "FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n";
        ::setenv("CSF_XSMessage", m_messages.c_str(), 1);
    }
    ~HangingStepFile()
    {
        ::unsetenv("CSF_XSMessage");
        std::error_code error;
        std::filesystem::remove_all(m_messages, error);
    }
    HangingStepFile(const HangingStepFile&) = delete;
    HangingStepFile& operator=(const HangingStepFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_messages;
};
