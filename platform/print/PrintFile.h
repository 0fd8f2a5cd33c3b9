#pragma once
// Printing into a file: the printers here write PDF files, so the output file is always asked for.
class CString;
class CWnd;

namespace platform {
// Asks for the output file of a print run; false when cancelled. `title`, when given, receives the
// file's title for the print status window.
bool ChoosePrintFile(CWnd* owner, CString& path, CString* title = nullptr);
// Tells the operator that printing failed, and why.
void ReportPrintFailure(const CString& reason);
} // namespace platform
