// The faces every test draws with, whatever else the machine has installed: the machine's own font
// configuration (FONTCONFIG_FILE when it is set, else the system's), of which fontconfig takes only the
// faces of the build's own dependencies (DejaVu, and WenQuanYi Micro Hei for the Chinese characters the
// other faces lack), so that a test's pixels and text widths are those of one font set. Set while the
// test executable starts, before anything asks fontconfig; the programs a test starts inherit it.
// Linked into every test executable as an object of its own.
#include "testsupport/fonts/TestFaces.h"

#include "TestFaceFolders.h" // written by the build: the folders and where the configuration goes

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

std::string XmlText(const std::string& text)
{
    std::string escaped;
    for (char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return escaped;
}

std::string Configuration(const std::string& machine)
{
    std::string config = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                         "<fontconfig>\n  <include ignore_missing=\"yes\">" +
                         XmlText(machine) + "</include>\n";
    for (const std::string& folder : test_faces::Folders())
        config += "  <dir>" + XmlText(folder) + "</dir>\n";
    config += "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n  <selectfont>\n"
              "    <rejectfont><glob>*</glob></rejectfont>\n    <acceptfont>\n";
    for (const std::string& folder : test_faces::Folders())
        config += "      <glob>" + XmlText(folder) + "/*</glob>\n";
    return config + "    </acceptfont>\n  </selectfont>\n</fontconfig>\n";
}

bool UseTheTestFaces()
{
    const fs::path own = VELTRANE_TEST_FACES_CONFIG_FOLDER;
    const char* given = std::getenv("FONTCONFIG_FILE");
    std::error_code error;
    const fs::path machine = given && *given ? fs::absolute(given, error) : fs::path("/etc/fonts/fonts.conf");
    if (machine.parent_path() == own)
        return true; // started by a test: its configuration already
    const std::string config = Configuration(machine.string());
    char name[40];
    std::snprintf(name, sizeof name, "fonts-%016zx.conf", std::hash<std::string>{}(config));
    const fs::path path = own / name;
    if (!fs::exists(path, error)) {
        // Test executables start side by side: each writes its own copy and renames it into place.
        fs::create_directories(own, error);
        const fs::path written = own / (std::string(name) + "." + std::to_string(::getpid()));
        std::ofstream(written) << config;
        fs::rename(written, path, error);
        if (error)
            fs::remove(written, error);
    }
    ::setenv("FONTCONFIG_FILE", path.c_str(), 1);
    return true;
}

const bool g_testFaces = UseTheTestFaces();

} // namespace

namespace test_faces
{

std::vector<std::string> Folders()
{
    return {VELTRANE_TEST_FACE_FOLDERS};
}

} // namespace test_faces
