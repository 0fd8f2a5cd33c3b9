#include "platform/print/Printers.h"

#include "platform/print/PrintService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace
{
constexpr const char* kQueueDriver = "CUPS";

CPrinterNames QueuePrinter(const CString& queue)
{
    return {kQueueDriver, queue, queue};
}
} // namespace

const CPrinterNames& PdfFilePrinter()
{
    static const CPrinterNames printer{"cairo", "PDF file", "FILE:"};
    return printer;
}

bool IsPdfFilePrinter(const CPrinterNames& printer)
{
    return printer == PdfFilePrinter();
}

std::vector<CPrinterNames> PrintersOfQueues(const std::vector<CString>& queues)
{
    std::vector<CPrinterNames> printers{PdfFilePrinter()};
    for (const CString& queue : queues)
        printers.push_back(QueuePrinter(queue));
    return printers;
}

std::vector<CPrinterNames> AvailablePrinters(bool* answered)
{
    const auto queues = platform::print_service::Queues();
    if (answered)
        *answered = queues.has_value();
    std::vector<CString> names;
    for (const platform::print_service::Queue& queue : queues.value_or(std::vector<platform::print_service::Queue>{}))
        names.push_back(queue.name);
    return PrintersOfQueues(names);
}

bool IsAvailablePrinter(const CPrinterNames& printer, bool* answered)
{
    if (answered)
        *answered = true;
    if (IsPdfFilePrinter(printer))
        return true;
    const std::vector<CPrinterNames> printers = AvailablePrinters(answered);
    return std::find(printers.begin(), printers.end(), printer) != printers.end();
}

bool FindPrinter(const CString& device, CPrinterNames& printer, bool* answered)
{
    for (const CPrinterNames& available : AvailablePrinters(answered))
        if (available.device == device) {
            printer = available;
            return true;
        }
    return false;
}

namespace
{
CPrinterNames DefaultOf(const std::vector<platform::print_service::Queue>& queues)
{
    for (const platform::print_service::Queue& queue : queues)
        if (queue.isDefault)
            return QueuePrinter(queue.name);
    return PdfFilePrinter();
}

// The application's printer and its mode, and whether the service's default has been taken or a
// printer chosen.
struct ApplicationChoice {
    CPrinterNames printer = PdfFilePrinter();
    CPrinterMode mode;
    bool settled = false;
    std::shared_ptr<const platform::print_service::Question<std::vector<platform::print_service::Queue>>> asked;
};

// Takes the service's default queue once it has answered, waiting at most the bound for it; the PDF
// writer stands in meanwhile, unless another printer was put in its place.
void Settle(ApplicationChoice& choice, std::chrono::milliseconds bound)
{
    if (choice.settled)
        return;
    if (!choice.asked)
        choice.asked = platform::print_service::AskQueues();
    if (!choice.asked->Wait(bound))
        return;
    choice.settled = true;
    if (!IsPdfFilePrinter(choice.printer))
        return;
    choice.printer = DefaultOf(choice.asked->Answer());
    choice.mode = PrinterDefaultMode(choice.printer);
}

ApplicationChoice& TheApplicationChoice()
{
    static ApplicationChoice choice;
    static const bool first = [] {
        Settle(choice, platform::print_service::kAnswerBound);
        return true;
    }();
    (void)first;
    Settle(choice, std::chrono::milliseconds(0));
    return choice;
}
} // namespace

CPrinterNames DefaultPrinter()
{
    return DefaultOf(platform::print_service::Queues().value_or(std::vector<platform::print_service::Queue>{}));
}

CPrinterNames& ApplicationPrinter()
{
    return TheApplicationChoice().printer;
}

CSize PrinterDefaultPaper(const CPrinterNames& printer)
{
    if (printer.driver != kQueueDriver)
        return {0, 0};
    return platform::print_service::DefaultPaper(printer.device);
}

const std::vector<CPaperKind>& PaperKinds()
{
    static const std::vector<CPaperKind> kinds{
        {DMPAPER_LETTER, "Letter", 8500, 11000, "na_letter_8.5x11in"},
        {DMPAPER_LEGAL, "Legal", 8500, 14000, "na_legal_8.5x14in"},
        {DMPAPER_TABLOID, "Tabloid", 11000, 17000, "na_ledger_11x17in"},
        {DMPAPER_A3, "A3", 11693, 16535, "iso_a3_297x420mm"},
        {DMPAPER_A4, "A4", 8268, 11693, "iso_a4_210x297mm"},
        {DMPAPER_A5, "A5", 5827, 8268, "iso_a5_148x210mm"},
    };
    return kinds;
}

const CPaperKind& PaperKind(short code)
{
    for (const CPaperKind& paper : PaperKinds())
        if (paper.code == code)
            return paper;
    return PaperKinds().front();
}

CSize CPrinterMode::GetPaperSize() const
{
    const CPaperKind& kind = PaperKind(paperSize);
    return orientation == DMORIENT_LANDSCAPE ? CSize(kind.height, kind.width) : CSize(kind.width, kind.height);
}

CPrinterMode PrinterDefaultMode(const CPrinterNames& printer)
{
    constexpr LONG kTolerance = 100; // a tenth of an inch
    CPrinterMode mode;
    const CSize paper = PrinterDefaultPaper(printer);
    LONG nearest = kTolerance + 1;
    for (const CPaperKind& kind : PaperKinds()) {
        const LONG off = std::max(std::abs(kind.width - paper.cx), std::abs(kind.height - paper.cy));
        if (off < nearest) {
            nearest = off;
            mode.paperSize = kind.code;
        }
    }
    return mode;
}

CPrinterMode& ApplicationPrinterMode()
{
    return TheApplicationChoice().mode;
}

bool GetPrinterDeviceDefaults(CPrinterNames& names, CPrinterMode& mode)
{
    if (ApplicationPrinter().IsEmpty())
        return false;
    names = ApplicationPrinter();
    mode = ApplicationPrinterMode();
    return true;
}

void SelectPrinter(const CPrinterNames& names, const CPrinterMode& mode)
{
    ApplicationChoice& choice = TheApplicationChoice();
    choice.printer = names;
    choice.mode = mode;
    choice.settled = true;
}
