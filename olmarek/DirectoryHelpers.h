#pragma once
// Folder services: the names of the files that match a mask, and whether a folder exists.
#include "platform/core/Arrays.h"

// Appends the names (without folder) of the regular files matching the pattern ("dir/*.*"), in name
// order; the number appended.
int GetFilesInDirectory(const CString& pattern, CStringArray& names);
// True when the path names an existing folder.
bool EnsureDirectoryExists(const CString& path);
// Creates one folder (its parent must exist); true when it exists afterwards.
bool CreateDirectoryPath(const CString& path);
