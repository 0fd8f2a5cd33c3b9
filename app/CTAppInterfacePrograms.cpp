// CTApp: the interface programs that the tool bar starts by themselves, so that the operator can use
// their own functions.
#include "app/CTApp.h"

#include "instruments/InterfaceProgramSetting.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CAppLauncher.h"
#include "platform/core/Arrays.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/UiHost.h"

namespace
{

struct InterfaceProgram {
    const char* name;
    const char* file;
};

// By interface code.
const InterfaceProgram kInterfacePrograms[] = {
    {"AICON ProCam 3D Probe", "VX AICON Interface.exe"},
    {"ArcSecond System", "VX ArcSec Multi.exe"},
    {"Auxiliary Data Interface", "VX_AuxDataInterface.exe"},
    {"GSI V-STARS Photogrammetry System", "VX Photogrammetry.exe"},
    {"KRYPTON SpaceProbe", "VX KRYPTONSpaceProbe Interface.exe"},
    {"Virtek Laser Projector", "VX Laser Projector Interface.exe"},
    {"Laser Trackers", "VX Laser Trackers.exe"},
    {"Dirazi Laser Radar (LRDriver)", "VX Radar Link.exe"},
    {"Metron Scanner", "VX Stripe Scanner.exe"},
    {"METRONOR Portable Measurement System", "VX Metronor Interface.exe"},
    {"Minolta Scanner", "VX Digitizer Large.exe"},
    {"Portable CMM Arms", "VX Arms.exe"},
    {"Theodolite Manager", "VX Station Console.exe"},
    {"UTIM Theodolites", "VX Angle Network.exe"},
    {"Leica T-Scan", "VX TScan.exe"},
    {"Faro Scanner LS", "VX File Scanner.exe"},
    {"ScAlert Temperature Probe", "VX Alert.exe"},
    {"API Laser Rail XD", "VX API LaserRail.exe"},
    {"Dirazi Diderire", "Surveylink.exe"},
    {"Boeing TaLLS Scanner", "VX TaLLS Interface.exe"},
    {"Creaform HandyScan 3D", "VX Handheld Scanner.exe"},
    {"LPT Laser Projector", "VX Projector Link.exe"},
};
constexpr int kInterfaceProgramCount = int(sizeof kInterfacePrograms / sizeof kInterfacePrograms[0]);
// The photogrammetry software is found by the system's search for its bare name.
constexpr int kSearchedCode = 3;

struct WaitCursor {
    WaitCursor() { platform::UiHost::BeginWaitCursor(); }
    ~WaitCursor() { platform::UiHost::EndWaitCursor(); }
};

} // namespace

void CTApp::GetInterfaceProgramNames(CStringArray& names) const
{
    for (const InterfaceProgram& program : kInterfacePrograms)
        names.Add(BKWLang.Get(program.name));
}

bool CTApp::RunInterfaceProgram(int code)
{
    WaitCursor wait;
    if (code < 0 || code >= kInterfaceProgramCount) {
        AfxMessageBox(BKWLang.Get("Unknown Instrument Interface Index."));
        return false;
    }
    CString programDirectory = platform::AppFolderPath(platform::AppFolder::Program);
    CString file = kInterfacePrograms[code].file;
    // The program named for the file in the settings is started in its place.
    const CString named = InterfaceProgramSetting::Get(file);
    CString path = named.IsEmpty() && code == kSearchedCode ? file : InterfaceProgramSetting::PathOf(file, programDirectory);
    CAppLauncher launcher(0);
    if (!launcher.Launch(path, "", programDirectory, 5, 1, 0)) {
        AfxMessageBox(BKWLang.Get("Could not run Instrument Interface."));
        return false;
    }
    return true;
}
