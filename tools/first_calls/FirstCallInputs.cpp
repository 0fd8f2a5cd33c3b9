/*
 * Builds the input files that the first calls work on: three job documents, STEP and IGES exports
 * of a box, a JPEG logo, an SQLite database and a users file. MakeInputs drives most of it and
 * stops at the first failure, leaving the reason in the caller's error string. Each job goes
 * through SaveNewJob, which sets up a document and a main window, lets a callback fill the
 * document and then saves it. WriteOlderUsersFile stands apart, because it needs the application
 * object to find its path.
 */
#include "tools/first_calls/FirstCallInputs.h"

#include "app/CTApp.h"
#include "app/security/UserData.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "reports/ReportItem.h"
#include "reports/VXReport.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include <jpeglib.h>
#include <sqlite3.h>

namespace first_calls
{

namespace
{

// The box [0, 40] x [0, 30] x [0, 20] in millimetres: six planar faces sewn into one closed shell.
std::unique_ptr<IwBrep> Box()
{
    const IwVector3d size(40, 30, 20);
    // Turns 0/1 flags into a corner of the box, so (1, 0, 1) becomes (40, 0, 20).
    auto corner = [&](int x, int y, int z) { return IwVector3d(x * size.x, y * size.y, z * size.z); };
    struct Side {
        std::array<std::array<int, 3>, 4> corners; // counter-clockwise seen from outside
        IwVector3d normal;
    };
    // Neighbouring sides run along their common edge in opposite directions: the bottom goes from
    // (0,0,0) to (0,1,0), and the x = 0 side closes from (0,1,0) back to (0,0,0). Keep the corner
    // order and the normal in agreement when changing a side.
    const Side sides[] = {
        {{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}, IwVector3d(0, 0, -1)},
        {{{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}, IwVector3d(0, 0, 1)},
        {{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}}, IwVector3d(0, -1, 0)},
        {{{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}, IwVector3d(0, 1, 0)},
        {{{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}, IwVector3d(-1, 0, 0)},
        {{{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}}, IwVector3d(1, 0, 0)},
    };
    auto box = std::make_unique<IwBrep>();
    for (const Side& side : sides) {
        // edges owns the curves and loop only borrows them, so edges has to live until the face
        // has been made.
        std::vector<std::unique_ptr<IwBSplineCurve>> edges;
        std::vector<const IwBSplineCurve*> loop;
        for (size_t i = 0; i < 4; ++i) {
            const auto& a = side.corners[i];
            // The remainder closes the loop: for i = 3 the last corner is joined to corner 0.
            const auto& b = side.corners[(i + 1) % 4];
            edges.push_back(IwBSplineCurve::CreateLineSegment(corner(a[0], a[1], a[2]), corner(b[0], b[1], b[2])));
            loop.push_back(edges.back().get());
        }
        IwBrep face;
        if (face.CreatePlanarFaceWith3DCurves(loop, side.normal) != IW_SUCCESS || box->MergeBrep(face) != IW_SUCCESS)
            return nullptr;
    }
    // Up to here the box is six separately merged faces. The count confirms that sewing left
    // exactly the expected number.
    if (box->SewFaces(1e-6) != IW_SUCCESS || box->GetFaceCount() != kBoxFaces)
        return nullptr;
    return box;
}

// The box as a CAD surface of the job, written as the STEP and IGES inputs.
bool AddBox(CTDoc& doc, const std::string& folder, std::string& error)
{
    std::unique_ptr<IwBrep> brep = Box();
    if (!brep) {
        error = "the kernel cannot make the box";
        return false;
    }
    auto* box = new TrimmedSurf;
    box->SetBrep(brep.release());
    box->SetName(kBoxName);
    // The exports below write the whole document, so the box has to be in the active collection
    // before they run.
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(box);
    box->AssignFaceIds();
    box->UpdateGeometry();
    CString failure;
    // IGES is tried only after STEP succeeds, so failure holds the text of the export that stopped
    // the work.
    if (!doc.ExportEntireSTEPFile(InFolder(folder, kStepInput).c_str(), failure) ||
        !doc.ExportEntireIGESFile(InFolder(folder, kIgesInput).c_str(), failure)) {
        error = "the box cannot be written: " + failure.str();
        return false;
    }
    return true;
}

// The point group and the report templates of it, a workbook and a PDF file, each with a title.
bool AddReports(CTDoc& doc, const std::string&, std::string&)
{
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    CollectionBlobs& blobs = collection.GetBlobs();
    auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(kPointGroup, true)));
    // The three points have the coordinates of top corners of the box, at z = 20, though this job
    // does not contain the box itself.
    group->AddTarget(Vector(0, 0, 20), "Corner", 0.0);
    group->AddTarget(Vector(40, 30, 20), "Opposite Corner", 0.0);
    group->AddTarget(Vector(40, 0, 20), kRightToLeftPoint, 0.0);
    for (const auto& [name, kind, file] : {std::tuple{kWorkbookReport, ReportOutput::ExcelFile, kWorkbookFile},
                                           std::tuple{kPdfReport, ReportOutput::PdfFile, kPdfFile}}) {
        auto* report = new VXReport;
        report->SetName(name);
        report->GetOutput().m_nKind = kind;
        report->GetOutput().m_strFile = file;
        auto* title = new CStringArray;
        title->Add(name);
        report->GetInstructions().Add(title);
        auto* item = new ReportItem;
        // The item refers to the group by name, so it must use the same constant that created the
        // group above.
        item->m_nKind = ReportItem::Object;
        item->m_strItem = kPointGroup;
        report->GetInstructions().Add(item);
        collection.GetReportTemplates().Add(report);
    }
    return true;
}

using JobContents = bool (*)(CTDoc& doc, const std::string& folder, std::string& error);

// A new job in millimetres with the contents, saved in the work folder.
bool SaveNewJob(const std::string& folder, const char* name, JobContents contents, std::string& error)
{
    // Declared before the window so that it is destroyed after it, since the window's creation
    // context points to this document.
    CTDoc doc;
    // The program finds its job through the main window that shows it.
    CWinApp* app = AfxGetApp();
    CFrameWnd mainWindow;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    if (app && mainWindow.LoadFrame(0, WS_POPUP, nullptr, &context))
        app->m_pMainWnd = &mainWindow;
    bool made = doc.OnNewDocument();
    doc.m_nUnits = 2;
    // A null contents leaves the job empty. The steps are chained through made, so a job whose
    // contents failed is not saved.
    made = made && (!contents || contents(doc, folder, error));
    made = made && doc.SaveTo(InFolder(folder, name).c_str());
    // The window is a local, so the application must let go of it before this function returns.
    // The comparison leaves alone a main window that was set by someone else.
    if (app && app->m_pMainWnd == &mainWindow)
        app->m_pMainWnd = nullptr;
    // A more exact message from the contents callback is kept; this general one only fills the
    // gap.
    if (!made && error.empty())
        error = std::string("the job ") + name + " cannot be made";
    return made;
}

// A 32 x 24 picture in two colours.
bool WriteJpeg(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = 32;
    info.image_height = 24;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that must be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(32 * 3);
    while (info.next_scanline < info.image_height) {
        for (JDIMENSION x = 0; x < 32; ++x) {
            // Columns 0 to 15 get (200, 40, 20), a red, and columns 16 to 31 get (20, 40, 200), a
            // blue.
            const bool left = x < 16;
            row[x * 3] = left ? 200 : 20;
            row[x * 3 + 1] = 40;
            row[x * 3 + 2] = left ? 20 : 200;
        }
        JSAMPROW rows[] = {row.data()};
        // Advances next_scanline by the row written, which ends the loop after 24 rows.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed
    // write.
    return std::fclose(file) == 0;
}

bool MakeDatabase(const std::string& path, std::string& error)
{
    // A file left by an earlier run would already hold the tables and make CREATE TABLE fail. It
    // does not matter if there is none.
    std::remove(path.c_str());
    sqlite3* database = nullptr;
    char* message = nullptr;
    const std::string sql = std::string("CREATE TABLE ") + kReadingsTable + " (Name TEXT, Value DOUBLE PRECISION);" +
                            "CREATE TABLE " + kEchoTable + " (Value DOUBLE PRECISION);";
    const bool made = sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
                      sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    // message stays null when opening fails, and the text then comes from the connection, so it
    // must be read before the close below.
    if (!made)
        error = "the database cannot be made: " + std::string(message ? message : sqlite3_errmsg(database));
    sqlite3_free(message);
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(database);
    return made;
}

} // namespace

// Writes the archive field by field instead of storing live objects, which pins the layout to
// version 0. The order and the width of every value are the format: a BYTE takes one byte, and
// each count precedes its entries.
bool WriteOlderUsersFile(CTApp& app, std::string& error)
{
    const CString path = app.GetSecurityFilePath();
    std::error_code failure;
    // The error_code form does not throw. If the folder cannot be made, opening the file below
    // reports it.
    std::filesystem::create_directories(std::filesystem::path(path.str()).parent_path(), failure);
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << BYTE(0) << LONG(1); // the file's version, auto-login
        ar.WriteCount(0);         // security classes
        ar.WriteCount(1);         // users
        ar.WriteClass(RUNTIME_CLASS(UserData));
        ar << BYTE(0) << CString(kUserName) << CString(kUserPassword);
        ar.WriteCount(0); // the user's classes
        // Closing inside the try lets an error while flushing reach the catch below instead of
        // being missed.
        ar.Close();
        return true;
    } catch (const CException& failure) {
        error = path.str() + ": " + failure.GetErrorMessage().str();
        return false;
    }
}

// Names the database file that MakeInputs creates, so both must be given the same folder.
std::string DatabaseConnection(const std::string& folder)
{
    return std::string("Driver=") + VELTRANE_SQLITE_ODBC_DRIVER + ";Database=" + InFolder(folder, kDatabase);
}

bool MakeInputs(const std::string& folder, std::string& error)
{
    if (!SaveNewJob(folder, kEmptyJob, nullptr, error) || !SaveNewJob(folder, kBoxJob, &AddBox, error) ||
        !SaveNewJob(folder, kReportJob, &AddReports, error))
        return false;
    if (!WriteJpeg(InFolder(folder, kLogo))) {
        error = "the picture cannot be written";
        return false;
    }
    // The logo exists by now, so the setting names a file that is really there.
    platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
    settings.WriteProfileString("Reports", "LogoFilename", InFolder(folder, kLogo).c_str());
    // The runs' servers listen on any free port, beside other programs and other runs.
    for (const char* port : {"SDK Port", "Portal Port", "Remote Monitor Port", "Browse Port", "Remote View Port"})
        settings.WriteProfileInt("Networking", port, 0);
    return MakeDatabase(InFolder(folder, kDatabase), error);
}

} // namespace first_calls
