#pragma once
// The printers of this desktop: the PDF writer, which writes the pages into a file the operator
// names, and the queues of the system's print service, which get the pages as a PDF file.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <vector>

// The driver, device and port names that choose a printer. A queue of the print service has the
// driver "CUPS" and its queue name as device and port.
struct CPrinterNames {
    CString driver;
    CString device;
    CString port;

    bool IsEmpty() const { return device.IsEmpty(); }
    bool operator==(const CPrinterNames&) const = default;
};

// The PDF writer.
const CPrinterNames& PdfFilePrinter();
bool IsPdfFilePrinter(const CPrinterNames& printer);
// The PDF writer first, then the print service's queues as it offers them now. A service that has
// not answered within its short bound offers none (`answered` false then).
std::vector<CPrinterNames> AvailablePrinters(bool* answered = nullptr);
// The PDF writer first, then the queues of the service's answer.
std::vector<CPrinterNames> PrintersOfQueues(const std::vector<CString>& queues);
// True when the printer is among them.
bool IsAvailablePrinter(const CPrinterNames& printer, bool* answered = nullptr);
// The printer of this device name among them; false when there is none.
bool FindPrinter(const CString& device, CPrinterNames& printer, bool* answered = nullptr);
// The print service's default queue; the PDF writer when it has none or has not answered.
CPrinterNames DefaultPrinter();
// The application's current printer: the one the next print dialog starts with; the default
// printer until one is chosen. While the service has not answered, the PDF writer stands in, and
// the default queue takes its place once the service answers, unless a printer was chosen.
CPrinterNames& ApplicationPrinter();
// The paper the printer prints on by default, thousandths of an inch; 0 x 0 when it gives none
// (the PDF writer, a queue that names none, a service that has not answered).
CSize PrinterDefaultPaper(const CPrinterNames& printer);

constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_TABLOID = 3;
constexpr short DMPAPER_LEGAL = 5;
constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_A5 = 11;
constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

// A paper the printer takes: its mode code, its name, its portrait size in thousandths of an inch
// and its name at the print service.
struct CPaperKind {
    short code;
    const char* name;
    int width;
    int height;
    const char* serviceName;
};
const std::vector<CPaperKind>& PaperKinds();

// The printer's mode: which paper, which way round.
struct CPrinterMode {
    short paperSize = DMPAPER_LETTER;
    short orientation = DMORIENT_PORTRAIT;

    // The sheet as it is printed, thousandths of an inch; an unknown paper counts as Letter.
    CSize GetPaperSize() const;
    bool operator==(const CPrinterMode&) const = default;
};

// The paper of this code; Letter for an unknown one.
const CPaperKind& PaperKind(short code);
// A printer's mode before anything is chosen: its default paper (the nearest kind within a tenth of
// an inch, else Letter), portrait.
CPrinterMode PrinterDefaultMode(const CPrinterNames& printer);
// The mode of the application's printer (ApplicationPrinter): its default mode until one is chosen.
CPrinterMode& ApplicationPrinterMode();
// The application's printer and its mode; false when there is no printer.
bool GetPrinterDeviceDefaults(CPrinterNames& names, CPrinterMode& mode);
// The application's printer becomes the given one.
void SelectPrinter(const CPrinterNames& names, const CPrinterMode& mode);
