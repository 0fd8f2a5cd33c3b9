#include "platform/print/Printers.h"

#include "platform/print/PrintService.h"

#include <algorithm>
#include <cstdlib>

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

std::vector<CPrinterNames> AvailablePrinters()
{
    std::vector<CPrinterNames> printers{PdfFilePrinter()};
    for (const platform::print_service::Queue& queue : platform::print_service::Queues())
        printers.push_back(QueuePrinter(queue.name));
    return printers;
}

bool IsAvailablePrinter(const CPrinterNames& printer)
{
    if (IsPdfFilePrinter(printer))
        return true;
    const std::vector<CPrinterNames> printers = AvailablePrinters();
    return std::find(printers.begin(), printers.end(), printer) != printers.end();
}

bool FindPrinter(const CString& device, CPrinterNames& printer)
{
    for (const CPrinterNames& available : AvailablePrinters())
        if (available.device == device) {
            printer = available;
            return true;
        }
    return false;
}

CPrinterNames DefaultPrinter()
{
    for (const platform::print_service::Queue& queue : platform::print_service::Queues())
        if (queue.isDefault)
            return QueuePrinter(queue.name);
    return PdfFilePrinter();
}

CPrinterNames& ApplicationPrinter()
{
    static CPrinterNames printer = DefaultPrinter();
    return printer;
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
    static CPrinterMode mode = PrinterDefaultMode(ApplicationPrinter());
    return mode;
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
    ApplicationPrinter() = names;
    ApplicationPrinterMode() = mode;
}
