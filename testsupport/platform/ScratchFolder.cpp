#include "testsupport/platform/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

ScratchFolder::ScratchFolder(bool redirectHome)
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

ScratchFolder::~ScratchFolder()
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

void ScratchFolder::Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ScratchFolder::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
