#pragma once
// The desktop's registration of a document's file type, in place of the shell's file types: a MIME
// type for the extension (a package file of the shared MIME database) and a desktop entry that opens
// such files with the program, in the user's desktop data folder (AppFolder::DesktopData). A file is
// written only when it changes; the MIME database is then brought up to date when its tool is
// installed, by a program that the program's end waits for.
#include "platform/core/CString.h"

namespace platform
{

struct DesktopFileType {
    CString program;     // the executable that opens the files
    CString programName; // the name the desktop shows for it
    CString extension;   // with its dot
    CString typeId;      // the registered type's id, such as "Maker.Document"
    CString typeName;    // what the desktop calls the files
};

// The MIME type of a type id: "application/x-" and the id in lower case, its dots as "-".
CString MimeTypeOf(const CString& typeId);
// False, with the reason, when a file could not be written. The MIME database's update runs on while
// the program goes on.
bool RegisterDesktopFileType(const DesktopFileType& type, CString* error = nullptr);

// How long the program's end waits for the MIME database's update.
inline constexpr int kDesktopFileTypesWaitMs = 30000;
// Waits at most timeoutMs milliseconds (negative: without limit) for the update of the MIME database
// to end; true when none runs any more. The program waits before it ends, so that no update of its
// own writes into the desktop data folder after it has gone.
bool WaitForDesktopFileTypes(int timeoutMs);

} // namespace platform
