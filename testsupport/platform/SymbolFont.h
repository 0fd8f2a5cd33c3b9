#pragma once
// The GD&T symbol font that the build puts beside every executable, for tests whose program folder
// is a scratch folder.
#include "testsupport/platform/ScratchFolder.h"

#include <filesystem>
#include <string>

inline std::string BuiltSymbolFontPath()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "BKW_GDT2.ttf").string();
}

// Copies the built font into the folder under the name the program looks for.
inline void PlaceSymbolFont(const ScratchFolder& program)
{
    ScratchFolder::Write(program / "BKW_GDT2.ttf", ScratchFolder::Read(BuiltSymbolFontPath()));
}
