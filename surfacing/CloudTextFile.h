#pragma once
// The file of a cloud text export: created for writing as text, filled by the writer and closed.
#include "platform/core/CString.h"

#include <cstdio>
#include <functional>

// "Problem creating file for export" when the file cannot be created, or when a write or its close
// fails (a full disk); true when everything reached the file.
bool WriteCloudTextFile(const CString& path, const std::function<void(FILE*)>& write);
