#pragma once
// The kernel's error reporter: every failure a caller passes on names its status, source stem and line.
#include "kernel/IwTypes.h"

#include <functional>
#include <string>

struct IwErrorReport
{
    IwStatus status = 0;
    std::string source;
    int line = 0;
};

using IwErrorHandler = std::function<void(const IwErrorReport&)>;

// Reports an error to the installed handler (by default, standard error).
void iwos_ErrorMessage(IwStatus status, const char* source, int line, const void* reserved = nullptr);
// Installs a handler; returns the previous one. An empty handler restores the default.
IwErrorHandler iwos_SetErrorHandler(IwErrorHandler handler);
