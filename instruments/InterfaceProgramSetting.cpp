/*
 * Keeps replacement program names in the application's profile, keyed by the original program
 * file, and builds the path to start from them.
 */
#include "instruments/InterfaceProgramSetting.h"

#include "platform/ui/CWinApp.h"

namespace
{
const char* const kSection = "Interface Programs";
}

CString InterfaceProgramSetting::Get(const CString& programFile)
{
    CWinApp* app = AfxGetApp();
    if (!app || programFile.IsEmpty())
        return CString();
    CString program = app->GetProfileString(kSection, programFile, "");
    program.Trim();
    return program;
}

void InterfaceProgramSetting::Set(const CString& programFile, const CString& program)
{
    CWinApp* app = AfxGetApp();
    if (!app || programFile.IsEmpty())
        return;
    CString named = program;
    named.Trim();
    // A null value deletes the profile entry, so a blank name brings back the original file.
    app->WriteProfileString(kSection, programFile, named.IsEmpty() ? nullptr : static_cast<LPCTSTR>(named));
}

CString InterfaceProgramSetting::PathOf(const CString& programFile, const CString& programDirectory)
{
    const CString named = Get(programFile);
    const CString file = named.IsEmpty() ? programFile : named;
    // The directory is prepended without a separator, so it must end with one; a name starting
    // with "/" is used unchanged.
    return file.Left(1) == "/" ? file : programDirectory + file;
}
