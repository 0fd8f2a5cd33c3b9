#pragma once
// What a test hands a program it starts: its arguments and an environment that is the test's own with
// the program's folder and home set, each as the texts and the null-ended pointers exec takes.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

class ExecTexts
{
public:
    explicit ExecTexts(std::vector<std::string> texts) : m_texts(std::move(texts))
    {
        for (std::string& text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
    }
    ExecTexts(const ExecTexts&) = delete;
    ExecTexts& operator=(const ExecTexts&) = delete;
    char* const* Get() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_pointers;
};

inline std::vector<std::string> ProgramEnvironment(const std::string& programFolder, const std::string& home)
{
    std::vector<std::string> variables{"VELTRANE_PROGRAM_DIR=" + programFolder, "VELTRANE_HOME=" + home};
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "VELTRANE_PROGRAM_DIR=", 21) && std::strncmp(*variable, "VELTRANE_HOME=", 14))
            variables.emplace_back(*variable);
    return variables;
}
