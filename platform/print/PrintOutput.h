#pragma once
// Where a print run's pages go. They are always drawn into a PDF file: for the PDF writer, or when
// printing to a file, the file the operator names; for a queue of the print service, a temporary
// file of the program's, handed to the queue once the document is complete and removed after. The
// hand-over runs on a thread of its own under a progress display with a stop button, while the
// event loop goes on serving the desktop and the main window is disabled.
#include "platform/print/Printers.h"

class CWnd;

namespace platform {

class PrintOutput
{
public:
    PrintOutput() = default;
    ~PrintOutput();
    PrintOutput(const PrintOutput&) = delete;
    PrintOutput& operator=(const PrintOutput&) = delete;

    // The output of a run on the printer: the file asked for when it prints to one (its title in
    // fileTitle), else a temporary file. False when the file prompt was cancelled, or when no
    // temporary file could be made (which is reported).
    bool Choose(CWnd* owner, const CPrinterNames& printer, bool toFile, CString* fileTitle = nullptr);
    // The file the document is written into.
    const CString& GetPath() const { return m_path; }
    bool GoesToQueue() const { return m_temporary; }
    // The print status window's port line: "to <file title>" or "on <queue>".
    CString GetPortText() const;
    // Once the document is complete: sends its file to the queue, on the mode's paper (nothing to do
    // for a file). False, with why, when the queue did not take it or the operator stopped it.
    bool Deliver(const CString& documentName, const CPrinterMode& mode, CString* error = nullptr);

private:
    CPrinterNames m_printer;
    CString m_path;
    CString m_fileTitle;
    bool m_temporary = false;
};

} // namespace platform
