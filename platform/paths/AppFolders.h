#pragma once
// The one place that knows where the program's files live. Every folder is found here: by
// default under the XDG folders ($XDG_CONFIG_HOME/veltrane, $XDG_DATA_HOME/veltrane,
// $XDG_CACHE_HOME/veltrane, $XDG_STATE_HOME/veltrane), or all under $VELTRANE_HOME when that is
// set. The drive root stands for "C:\" of stored Windows paths; the data folder is
// "Veltrane Data" under it, as "C:\Veltrane Data\" was. The program folder (help file,
// instrument models, interface programs) is the executable's, or $VELTRANE_PROGRAM_DIR. The
// runtime folder ($XDG_RUNTIME_DIR/veltrane, else the settings folder) holds what a running copy
// offers the next start; the desktop's data folder ($XDG_DATA_HOME) is where file types are
// registered with the desktop.
#include "platform/core/CString.h"

namespace platform {

enum class AppFolder {
    Settings,
    DriveRoot,
    Data,
    Backup,
    MeasurementBackup,
    Templates,
    Persistence,
    Scripts,
    Reports,
    Temp,
    Logs,
    Program,
    Runtime,
    DesktopData,
};

// The folder's path, ending with "/", without touching the disk.
CString AppFolderPath(AppFolder folder);
// The folder's path, created with its parents when missing (the program folder is never created).
CString GetAppFolder(AppFolder folder);

// A path from stored data or a fixed Windows path, as a path here: backslashes become slashes,
// "C:\" becomes the drive root and another drive X: the folder "x/" under it, and the letter
// case of each name is matched to an existing file or folder, as Windows ignores it.
// Paths without a drive letter or backslash are returned as they are.
CString LocalPath(const char* storedPath);

// Creates a new empty file with a unique name (prefix, random part, "." extension) in the
// temporary folder and returns its path; throws CFileException when it cannot.
CString CreateTempFile(const char* prefix, const char* extension = "tmp");

// A folder of this user's own for copies handed to other programs under their own names, ending
// with "/": made once (0700, by mkdtemp) in $XDG_RUNTIME_DIR when that is the user's own and closed to
// others, else in the system's temporary folder ($TMPDIR), and made again when it is gone or no
// longer the user's own or the temporary folder changed; an empty one is removed when the program
// ends. Empty when none can be made.
CString PrivateCopyFolder();

} // namespace platform
