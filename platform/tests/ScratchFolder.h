#pragma once
// A fresh folder for one test, removed with everything in it afterwards. With redirectHome the
// program's folders (VELTRANE_HOME) point into it for the test's lifetime.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(bool redirectHome = false)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        if (redirectHome) {
            const char* old = std::getenv("VELTRANE_HOME");
            m_oldHome = old ? old : "";
            m_hadHome = old != nullptr;
            ::setenv("VELTRANE_HOME", m_path.c_str(), 1);
            m_redirected = true;
        }
    }
    ~ScratchFolder()
    {
        if (m_redirected) {
            if (m_hadHome)
                ::setenv("VELTRANE_HOME", m_oldHome.c_str(), 1);
            else
                ::unsetenv("VELTRANE_HOME");
        }
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a name inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string m_path;
    std::string m_oldHome;
    bool m_hadHome = false;
    bool m_redirected = false;
};
