#include "tools/first_calls/FirstCallRuns.h"

#include "plans/arguments/MPScalarArguements.h"
#include "tools/first_calls/FirstCallInputs.h"
#include "tools/first_calls/OutputChecks.h"
#include "tools/plan_writing/PlanWriter.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace first_calls
{

namespace
{

// A column of a database step: an argument of the class with the column's name as its label, holding the
// typed value, or (when from is a step) the value of that step's argument.
template <class Argument>
void AddColumn(MPStep* step, const char* column, const std::string& value, int fromStep = -1, int fromArgument = -1)
{
    if (!step)
        return;
    auto* argument = new Argument;
    argument->SetLabel(column);
    argument->SetWrapper(step->GetWrapper());
    argument->SetStep(step);
    if (!value.empty())
        argument->SetValueText(value.c_str());
    if (fromStep >= 0)
        argument->SetReference(fromStep, fromArgument);
    step->AddArgument(argument);
}

// The handle argument of a workbook step, from "Open Workbook File" at that step.
MPStep* WithHandle(MPStep* step, int openStep)
{
    if (step)
        step->GetArgumentAt(0)->SetReference(openStep, 1);
    return step;
}

Check Loads(std::string name, std::string library)
{
    return Check{std::move(name), std::move(library), [](const CheckContext&) { return std::string(); }};
}

// An import of the box into the empty job, then the job saved; the check opens the saved job.
FirstCallRun CadImport(const std::string& name, const std::string& check, int command, const char* input,
                       const std::vector<std::string>& flags)
{
    const std::string job = name + ".dov";
    return {name,
            kEmptyJob,
            nullptr,
            [=](PlanWriter& plan, const std::string& folder) {
                std::vector<std::string> values{InFolder(folder, input)};
                values.insert(values.end(), flags.begin(), flags.end());
                plan.Step(command, values, "import the box");
                plan.Step(2004, {InFolder(folder, job), "FALSE"}, "save the job with what was imported");
            },
            {{check, "libkernel.so",
              [=](const CheckContext& c) { return JobHoldsFaces(InFolder(c.folder, job), kBoxFaces); }}}};
}

// A 3-D mouse daemon's socket that nobody serves: the run's view connects to it when its window is made,
// and its protocol request waits there for the check.
int& MouseDaemonSocket()
{
    static int listening = -1;
    return listening;
}

bool ListenAsMouseDaemon(CTApp&, std::string& error)
{
    const char* home = std::getenv("VELTRANE_HOME");
    const std::string path = std::string(home ? home : ".") + "/spnav.sock";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 1) != 0) {
        error = "no socket at " + path;
        return false;
    }
    MouseDaemonSocket() = listening;
    ::setenv("SPNAV_SOCKET", path.c_str(), 1);
    return true;
}

std::string MouseDaemonWasAsked(const CheckContext&)
{
    ::unsetenv("SPNAV_SOCKET");
    const int connection = accept4(MouseDaemonSocket(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0)
        return "the view did not connect to the daemon's socket";
    int32_t request = 0;
    const ssize_t length = read(connection, &request, sizeof request);
    close(connection);
    // The request to change to the daemon's protocol 1.
    return length == sizeof request && request == 0x7faa5501 ? std::string() : "the daemon was not asked for its protocol";
}

} // namespace

std::vector<FirstCallRun> FirstCallRuns()
{
    std::vector<FirstCallRun> runs;
    runs.push_back(CadImport("step-import", "kernel: STEP import (Import STEP File)", 2103, kStepInput,
                             {"FALSE", "FALSE"})); // no filter dialog, no residuals
    runs.push_back(CadImport("iges-import", "kernel: IGES import (Import IGES File)", 2104, kIgesInput, {}));
    runs.push_back(
        {"cad-export",
         kBoxJob,
         nullptr,
         [](PlanWriter& plan, const std::string& folder) {
             plan.Step(2209, {InFolder(folder, "export.stp")}, "the whole model as STEP");
             plan.Step(2204, {InFolder(folder, "export.igs")}, "the whole model as IGES");
         },
         {{"kernel: STEP export (Export STEP File - Entire Model)", "libkernel_cadwriter",
           [](const CheckContext& c) { return CadFileHoldsFaces(InFolder(c.folder, "export.stp"), 3, kBoxFaces); }},
          {"kernel: IGES export (Export IGES File  - Entire Model)", "libkernel_cadwriter", [](const CheckContext& c) {
               const std::string path = InFolder(c.folder, "export.igs");
               const std::string wrong = IsUtf8File(path);
               return wrong.empty() ? CadFileHoldsFaces(path, 1, kBoxFaces) : wrong;
           }}}});
    // VDA-FS is written by the kernel itself and read in the reader program: the box written, then read
    // into the job through the import's options and summary, which the run answers as it does every
    // question.
    runs.push_back(
        {"vda",
         kBoxJob,
         nullptr,
         [](PlanWriter& plan, const std::string& folder) {
             plan.Step(2210, {InFolder(folder, "export.vda")}, "the whole model as VDA-FS");
             plan.Step(2105, {InFolder(folder, "export.vda")}, "the file read into the job");
             plan.Step(2004, {InFolder(folder, "vda.dov"), "FALSE"}, "save the job with what was read");
         },
         {{"kernel: VDA-FS export (Export VDA/FS File  - Entire Model)", "libkernel.so",
           [](const CheckContext& c) { return CadFileHoldsFaces(InFolder(c.folder, "export.vda"), 2, kBoxFaces); }},
          {"kernel: VDA-FS import (Import VDA/FS File)", "libkernel.so",
           [](const CheckContext& c) { return JobHoldsFaces(InFolder(c.folder, "vda.dov"), 2 * kBoxFaces); }}}});
    // The report's title banner shows the logo the settings name; the workbook is then opened again,
    // written to and saved by the workbook steps.
    const std::string reopened = "reopened by the plan";
    runs.push_back(
        {"workbook",
         kReportJob,
         nullptr,
         [=](PlanWriter& plan, const std::string& folder) {
             plan.Step(5512, {folder}, "the report's bare file name lands in the work folder");
             plan.Step(4016, {std::string("::") + kWorkbookReport}, "the workbook report");
             plan.Step(7001, {InFolder(folder, kWorkbookFile)}, "open the report's workbook");
             WithHandle(plan.Step(7103, {"", reopened}, "write a text at its current cell"), 2);
             WithHandle(plan.Step(7004, {"", "TRUE"}, "save and close it"), 2);
         },
         {{"libxlsxwriter: workbook report (Generate/Update Templated Report)", "libxlsxwriter",
           [](const CheckContext& c) {
               return PackageHolds(InFolder(c.folder, kWorkbookFile),
                                   {"xl/workbook.xml", "xl/worksheets/", "xl/media/"}, {"Opposite Corner"});
           }},
          Loads("libjpeg: JPEG read (the reports' logo in the workbook's title)", "libjpeg"),
          {"libzip: workbook opened and saved again (Open Workbook File, Close)", "libzip", [=](const CheckContext& c) {
               return PackageHolds(InFolder(c.folder, kWorkbookFile), {"xl/workbook.xml", "xl/media/"},
                                   {"Opposite Corner", reopened});
           }}}});
    const std::string title = "First calls of the program";
    runs.push_back({"word",
                    kEmptyJob,
                    nullptr,
                    [=](PlanWriter& plan, const std::string& folder) {
                        plan.Step(4010, {InFolder(folder, "first-calls.docx"), title, ""}, "a new Word report");
                        plan.Step(4011, {}, "write and close it");
                    },
                    {{"libzip: Word document (Initialize Office Report, Close Office Report)", "libzip",
                      [=](const CheckContext& c) {
                          return PackageHolds(InFolder(c.folder, "first-calls.docx"), {"word/document.xml"}, {title});
                      }}}});
    runs.push_back(
        {"pdf",
         kReportJob,
         nullptr,
         [](PlanWriter& plan, const std::string& folder) {
             plan.Step(5512, {folder}, "the report's bare file name lands in the work folder");
             plan.Step(4016, {std::string("::") + kPdfReport}, "the PDF report");
         },
         {{"cairo: PDF report (Generate/Update Templated Report)", "libcairo",
           [](const CheckContext& c) { return IsPdfDocument(InFolder(c.folder, kPdfFile)); }},
          {"HarfBuzz: the PDF report's text shaped (Generate/Update Templated Report)", "libharfbuzz",
           [](const CheckContext& c) { return PdfTextHolds(InFolder(c.folder, kPdfFile), "Opposite Corner"); }},
          {"FriBidi: the PDF report's right-to-left point name (Generate/Update Templated Report)", "libfribidi",
           [](const CheckContext& c) { return PdfTextHolds(InFolder(c.folder, kPdfFile), kRightToLeftPoint); }},
          Loads("libcups: the print service asked for the default printer (Generate/Update Templated Report)",
                "libcups")}});
    runs.push_back({"database",
                    kEmptyJob,
                    nullptr,
                    [](PlanWriter& plan, const std::string& folder) {
                        const std::string connection = DatabaseConnection(folder);
                        MPStep* put = plan.Step(2181, {connection, kReadingsTable}, "put a reading");
                        AddColumn<MPStringArguement>(put, "Name", "plate 7");
                        AddColumn<MPDoubleArguement>(put, "Value", "2.5");
                        MPStep* get = plan.Step(2182, {connection, kReadingsTable, "Name = 'plate 7'"}, "get it back");
                        AddColumn<MPDoubleArguement>(get, "Value", "");
                        MPStep* echo = plan.Step(2181, {connection, kEchoTable}, "put what was got");
                        AddColumn<MPDoubleArguement>(echo, "Value", "", 1, 3);
                    },
                    {{"unixODBC: database put and get (Put to ODBC Database, Get from ODBC Database)", "libodbc",
                      [](const CheckContext& c) {
                          const std::string database = InFolder(c.folder, kDatabase);
                          std::string wrong = DatabaseRowsAre(
                              database, std::string("SELECT Name, Value FROM ") + kReadingsTable, "plate 7|2.5");
                          return wrong.empty()
                                     ? DatabaseRowsAre(database, std::string("SELECT Value FROM ") + kEchoTable, "2.5")
                                     : wrong;
                      }}}});
    runs.push_back({"view",
                    kReportJob,
                    &ListenAsMouseDaemon,
                    [](PlanWriter& plan, const std::string& folder) {
                        plan.Step(2883, {InFolder(folder, "view.png")}, "the view of the points as PNG");
                        plan.Step(2883, {InFolder(folder, "view.jpg")}, "and as JPEG");
                    },
                    {{"OSMesa: the view drawn offscreen (Save Current View)", "libOSMesa",
                      [](const CheckContext& c) { return IsDrawnPicture(InFolder(c.folder, "view.png")); }},
                     Loads("GLU: the view's first quadric (Save Current View)", "libGLU"),
                     Loads("FreeType: the view's symbol font (Save Current View)", "libfreetype"),
                     {"libjpeg: the view written as JPEG (Save Current View)", "libjpeg",
                      [](const CheckContext& c) { return IsJpegPicture(InFolder(c.folder, "view.jpg")); }},
                     {"libspnav: the 3-D mouse's daemon asked (the view's window made)", "libspnav",
                      &MouseDaemonWasAsked}}});
    // Headless, no password can be typed: an older users file, whose passwords the program turns into
    // salted verifiers at its start, is what checks passwords there.
    runs.push_back({"users",
                    kEmptyJob,
                    &WriteOlderUsersFile,
                    [](PlanWriter& plan, const std::string&) { plan.Step(1002, {"1"}, "a step to run"); },
                    {{"libcrypto: password verifiers of an older users file (at start)", "libcrypto",
                      [](const CheckContext& c) { return UsersFileVerifies(c.app, kUserName, kUserPassword); }}}});
    return runs;
}

} // namespace first_calls
