#pragma once
// The first step of the framework's print command: the direct print command (the one the command
// line's /p and /pt send) prints without the print dialog, to the printer /pt names.
struct CPrintInfo;

namespace platform {

// When the command being handled is the direct print command, marks the run direct; when the
// command line asks to print to a named printer, the run's print dialog gets that printer and its
// device context. False, after telling the operator, when no available printer has that name.
bool PrepareDirectPrint(CPrintInfo& info);

} // namespace platform
