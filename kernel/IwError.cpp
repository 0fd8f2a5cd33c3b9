#include "kernel/IwError.h"

#include <cstdio>
#include <utility>

namespace {
IwErrorHandler& Handler()
{
    static IwErrorHandler handler;
    return handler;
}
} // namespace

void iwos_ErrorMessage(IwStatus status, const char* source, int line, const void*)
{
    IwErrorReport report{status, source ? source : "", line};
    if (Handler())
        Handler()(report);
    else
        std::fprintf(stderr, "kernel error %ld at %s(%d)\n", status, report.source.c_str(), line);
}

IwErrorHandler iwos_SetErrorHandler(IwErrorHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}
