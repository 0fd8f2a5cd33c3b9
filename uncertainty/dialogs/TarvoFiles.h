#pragma once
// The network dialogs' report files: the save-file prompt, writing the lines, opening the file.
#include "platform/core/Arrays.h"

#include <functional>

// The save-file dialog with the dialogs' flags; false when the operator cancelled.
bool AskTarvoSavePath(const char* extension, const char* fileName, const char* filter, const CString& title,
                      CString& path);
// Creates (or empties) the file, then makes the strings and writes them one after the other, each
// followed by the ending; false when the file cannot be written (nothing is made when it cannot be
// created).
bool WriteTarvoFile(const CString& path, const std::function<void(CStringArray&)>& makeLines, const char* ending);
// Opens the file with the desktop's program for its type.
void OpenTarvoFile(const CString& path);
