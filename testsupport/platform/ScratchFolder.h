#pragma once
// A fresh folder for one test, removed with everything in it afterwards. With redirectHome the
// program's folders (VELTRANE_HOME) point into it for the test's lifetime.
#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(bool redirectHome = false);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a name inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

    static void Write(const std::string& path, const std::string& bytes);
    static std::string Read(const std::string& path);

private:
    std::string m_path;
    std::string m_oldHome;
    bool m_hadHome = false;
    bool m_redirected = false;
};
