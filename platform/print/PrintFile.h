#pragma once
// Printing into a file (the PDF writer's, or a printer's when it prints to a file) and telling of
// a print run that failed.
class CString;
class CWnd;

namespace platform {
// Asks for the output file of a print run; false when cancelled. `title`, when given, receives the
// file's title for the print status window.
bool ChoosePrintFile(CWnd* owner, CString& path, CString* title = nullptr);
// Tells the operator that printing failed, and why.
void ReportPrintFailure(const CString& reason);
} // namespace platform
