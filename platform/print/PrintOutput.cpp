/*
 * Picks the file a print run is drawn into and, for a queue, sends it off while the event loop
 * keeps running. Choose comes first and sets m_temporary, which the rest goes by: when set,
 * Deliver sends the file and the destructor deletes it; when clear, the file is the operator's and
 * stays. During Deliver one Sending links the loop thread, which shows progress and passes on the
 * stop, with the thread that sends.
 */
#include "platform/print/PrintOutput.h"

#include "platform/core/Exceptions.h"
#include "platform/loop/EventLoop.h"
#include "platform/paths/AppFolders.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintService.h"
#include "platform/print/PrintStatusTemplate.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UiHost.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

namespace platform {

namespace
{
// What the sending thread shares with the loop thread.
struct Sending {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::atomic<long long> sent{0};
    std::atomic<long long> total{0};
    bool sentWhole = false; // read after the thread is joined
    CString error;
};
} // namespace

PrintOutput::~PrintOutput()
{
    if (m_temporary)
        std::remove(m_path);
}

bool PrintOutput::Choose(CWnd* owner, const CPrinterNames& printer, bool toFile, CString* fileTitle)
{
    m_printer = printer;
    if (toFile || IsPdfFilePrinter(printer)) {
        if (!ChoosePrintFile(owner, m_path, &m_fileTitle))
            return false;
        if (fileTitle)
            *fileTitle = m_fileTitle;
        return true;
    }
    try {
        m_path = CreateTempFile("print-", "pdf");
    } catch (const CFileException& failure) {
        ReportPrintFailure(failure.GetErrorMessage());
        return false;
    }
    // Set only once the file exists, so a failed creation leaves the destructor nothing to remove.
    m_temporary = true;
    return true;
}

CString PrintOutput::GetPortText() const
{
    CString text;
    if (m_temporary)
        text.Format(kPrintOnPortFormat, m_printer.port.GetString());
    else
        text.Format(kPrintToFileFormat, m_fileTitle.GetString());
    return text;
}

bool PrintOutput::Deliver(const CString& documentName, const CPrinterMode& mode, CString* error)
{
    if (!m_temporary)
        return true;
    auto sending = std::make_shared<Sending>();
    ProgressRequest request;
    request.title.Format(kPrintSendingFormat, documentName.GetString(), m_printer.device.GetString());
    request.onStop = [sending] { sending->stop = true; };
    std::unique_ptr<ProgressView> progress = UiHost::Get().OpenProgress(request);
    // The desktop is served while the file goes, its windows kept from the operator's hands.
    CWnd* main = AfxGetMainWnd();
    const bool enabled = main && main->IsWindowEnabled();
    if (enabled)
        main->EnableWindow(FALSE);

    const print_service::Job job{m_printer.device, m_path, documentName, PaperKind(mode.paperSize).serviceName};
    EventLoop& loop = EventLoop::Get();
    std::thread sender([sending, job, &loop] {
        const auto reportSent = [&](long long sent, long long total) {
            // The total goes first: the loop thread reads it on seeing sent change, and could
            // otherwise show the first block against a total of 0.
            sending->total = total;
            sending->sent = sent;
            loop.PostTask([] {}); // wakes the loop to show it
        };
        sending->sentWhole = print_service::Send(job, reportSent, sending->stop, sending->error);
        sending->done = true;
        loop.PostTask([] {});
    });
    // No count is -1, so the first look shows the progress even while sent is still 0.
    long long shown = -1;
    loop.RunUntil([&] {
        if (sending->sent != shown) {
            shown = sending->sent;
            progress->SetProgress(shown, sending->total);
        }
        return sending->done.load();
    });
    // A loop told to quit leaves the sending to be stopped.
    if (!sending->done)
        sending->stop = true;
    // The plain fields sentWhole and error may be read only after this, and job and loop stay
    // valid until the thread is through.
    sender.join();
    // The loop ran meanwhile, so the main window may have changed; the old pointer is compared
    // before it is used.
    if (enabled && main == AfxGetMainWnd())
        main->EnableWindow(TRUE);
    progress.reset();
    if (!sending->sentWhole && error)
        *error = sending->error;
    return sending->sentWhole;
}

} // namespace platform
