#pragma once
// The framework's own command ids, which its application and document handle and a program's
// resource header names again for its menus.
#include "platform/core/WinTypes.h"

namespace platform::commands {
inline constexpr UINT FileNew = 57600;
inline constexpr UINT FileOpen = 57601;
inline constexpr UINT FileClose = 57602;
inline constexpr UINT FileSave = 57603;
inline constexpr UINT FileSaveAs = 57604;
inline constexpr UINT FilePrintSetup = 57606;
inline constexpr UINT FilePrint = 57607;
// Prints straight to the application's printer, or to the one the command line names.
inline constexpr UINT FilePrintDirect = 57608;
inline constexpr UINT FilePrintPreview = 57609;
// The recent-file list: one command per entry, the first entry's id standing in the menu.
inline constexpr UINT FileMruFirst = 57616;
inline constexpr UINT FileMruLast = 57631;
// The standard edit commands.
inline constexpr UINT EditCopy = 57634;
inline constexpr UINT EditCut = 57635;
inline constexpr UINT EditPaste = 57637;
inline constexpr UINT EditSelectAll = 57642;
inline constexpr UINT AppAbout = 57664;
inline constexpr UINT AppExit = 57665;
} // namespace platform::commands
