#pragma once
// The framework's standard window shown while pages are sent to the printer, and its texts.
#include "platform/core/WinTypes.h"

namespace platform {
inline constexpr UINT kPrintStatusDialog = 30722;
inline constexpr int kPrintStatusDocument = 201;
inline constexpr int kPrintStatusPrinter = 202;
inline constexpr int kPrintStatusPort = 203;
inline constexpr int kPrintStatusPage = 204;

// The framework's standard texts of a print run.
inline constexpr const char* kPrintToFileFormat = "to %s";
inline constexpr const char* kPrintOnPortFormat = "on %s";
// The progress display while a document goes to a queue: the document, the queue.
inline constexpr const char* kPrintSendingFormat = "Printing %s on %s";
inline constexpr const char* kPrintPageFormat = "Page %u";
inline constexpr const char* kPreviewPageDescription = "Page %u\nPages %u-%u\n";
inline constexpr const char* kPrintFailed = "Failed to print.";
inline constexpr const char* kPrintFileExtension = "pdf";
inline constexpr const char* kPrintFileName = "Output.pdf";
inline constexpr const char* kPrintFileFilter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";
inline constexpr const char* kPrintFileCaption = "Print to File";
} // namespace platform
