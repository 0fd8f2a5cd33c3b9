#pragma once
// Reading back what the runs wrote. Each answers what is wrong, or an empty text when it is right.
#include <string>
#include <vector>

class CTApp;

namespace first_calls
{

// The job opens and its CAD surfaces hold that many faces.
std::string JobHoldsFaces(const std::string& job, int faces);
// The CAD file (format 1 IGES, 2 VDA-FS, 3 STEP) imports into a new job as that many faces.
std::string CadFileHoldsFaces(const std::string& path, int format, int faces);
// The zip package holds the entries, each found by the start of its name, and the texts somewhere in its
// entries.
std::string PackageHolds(const std::string& path, const std::vector<std::string>& entries,
                         const std::vector<std::string>& texts);
// A PDF document of at least one page.
std::string IsPdfDocument(const std::string& path);
// The PDF's text layer, as pdftotext reads it, holds the text.
std::string PdfTextHolds(const std::string& path, const std::string& text);
// The file's bytes are UTF-8 throughout.
std::string IsUtf8File(const std::string& path);
// A PNG picture of more than one colour: something was drawn.
std::string IsDrawnPicture(const std::string& path);
// A whole JPEG stream: its start and end markers.
std::string IsJpegPicture(const std::string& path);
// The query's rows, each row's columns joined with "|".
std::string DatabaseRowsAre(const std::string& database, const std::string& query, const std::string& rows);
// The users file reads again, its user in the current form, verifying the password and only it.
std::string UsersFileVerifies(CTApp& app, const std::string& user, const std::string& password);

} // namespace first_calls
