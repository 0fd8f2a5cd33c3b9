#pragma once
// What the runs of the program work on, made in the work folder with the program's own classes: an empty
// job; a job holding a box (a CAD surface of six faces), which the program's CAD export writes as the STEP
// and IGES inputs; a job without CAD holding a point group and two report templates of it; a JPEG
// picture, named in the settings as the reports' logo; a SQLite database with the tables the database
// steps fill. And an older program's users file.
#include <string>

class CTApp;

namespace first_calls
{

// Names in the work folder.
constexpr const char* kEmptyJob = "empty.dov";
constexpr const char* kBoxJob = "box.dov";
constexpr const char* kReportJob = "reports.dov";
constexpr const char* kStepInput = "box.stp";
constexpr const char* kIgesInput = "box.igs";
constexpr const char* kLogo = "logo.jpg";
constexpr const char* kDatabase = "first-calls.db";
// In the report job.
constexpr const char* kPointGroup = "First Calls Points";
// A point of the group named in a script read from the right (Hebrew, חור עליון), which the PDF report
// prints.
constexpr const char* kRightToLeftPoint = "\xD7\x97\xD7\x95\xD7\xA8 \xD7\xA2\xD7\x9C\xD7\x99\xD7\x95\xD7\x9F";
// The box's name (Box 1 and 箱体 twelve times), long enough that its string runs on through two IGES
// parameter records.
constexpr const char* kBoxName = "Box 1 "
                                 "\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93"
                                 "\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93"
                                 "\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93"
                                 "\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93\xE7\xAE\xB1\xE4\xBD\x93";
constexpr const char* kWorkbookReport = "First Calls Workbook";
constexpr const char* kWorkbookFile = "first-calls.xlsx";
constexpr const char* kPdfReport = "First Calls PDF";
constexpr const char* kPdfFile = "first-calls.pdf";
constexpr int kBoxFaces = 6;
// The table the database steps put into and get from, and the one they put the got value into.
constexpr const char* kReadingsTable = "Readings";
constexpr const char* kEchoTable = "Echo";
// The user of the older users file, whose password the file holds as typed.
constexpr const char* kUserName = "first-calls";
constexpr const char* kUserPassword = "Plate 7, bay 3";

// Makes them all; false, with the reason, when one cannot be made.
bool MakeInputs(const std::string& folder, std::string& error);

// The users file of an older program where the program looks for its users: auto-login on and one user,
// whose record holds the password as typed. False, with the reason, when it cannot be written.
bool WriteOlderUsersFile(CTApp& app, std::string& error);

// The path of a file of the work folder.
inline std::string InFolder(const std::string& folder, const std::string& name)
{
    return folder + "/" + name;
}

// The connection string of the database through the SQLite ODBC driver.
std::string DatabaseConnection(const std::string& folder);

} // namespace first_calls
