#pragma once
// The interface program that this computer starts in place of a program file of the instrument tables
// ("VX Laser Trackers.exe", say): the operator names it once, in the add-instrument options, and it is
// kept in the settings. A program named without a folder lies in the program folder.
#include "platform/core/CString.h"

namespace InterfaceProgramSetting
{
// The program named for the file, or empty.
CString Get(const CString& programFile);
// Names the program for the file; an empty name forgets it.
void Set(const CString& programFile, const CString& program);
// The path to start for the file: the named program, else the file itself, in the program folder unless
// the name carries its own folder.
CString PathOf(const CString& programFile, const CString& programDirectory);
} // namespace InterfaceProgramSetting
