#include "tools/first_calls/OutputChecks.h"

#include "app/CTApp.h"
#include "app/security/Security.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/TrimmedSurf.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/TextEncoding.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "tools/first_calls/FileBytes.h"
#include "tools/first_calls/PngColours.h"
#include "tools/first_calls/ZipEntries.h"

#include <cstdio>
#include <map>

#include <sqlite3.h>

namespace first_calls
{

namespace
{

int Faces(CTDoc& doc)
{
    int faces = 0;
    for (unsigned long c = 0; c < doc.GetDatabase().GetSize(); ++c) {
        CollectionBlobs& blobs = doc.GetDatabase().GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b))) {
                CDWordArray ids;
                surface->GetFaceIds(ids);
                faces += int(ids.GetSize());
            }
    }
    return faces;
}

std::string FacesText(int found, int expected, const std::string& where)
{
    return found == expected ? std::string()
                             : where + " holds " + std::to_string(found) + " faces, not " + std::to_string(expected);
}

// Runs the work on a job of its own, the current one while it lasts.
template <class Work> auto WithJob(Work work)
{
    CTDoc doc;
    // The program finds its job through the main window that shows it.
    CWinApp* app = AfxGetApp();
    CFrameWnd mainWindow;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    if (app && mainWindow.LoadFrame(0, WS_POPUP, nullptr, &context))
        app->m_pMainWnd = &mainWindow;
    auto result = work(doc);
    if (app && app->m_pMainWnd == &mainWindow)
        app->m_pMainWnd = nullptr;
    return result;
}

} // namespace

std::string JobHoldsFaces(const std::string& job, int faces)
{
    return WithJob([&](CTDoc& doc) {
        if (!platform::PathExists(job.c_str()))
            return job + " was not written";
        if (!doc.OnOpenDocument(job.c_str()))
            return job + " does not open";
        return FacesText(Faces(doc), faces, job);
    });
}

std::string CadFileHoldsFaces(const std::string& path, int format, int faces)
{
    return WithJob([&](CTDoc& doc) {
        if (!platform::PathExists(path.c_str()))
            return path + " was not written";
        if (!doc.OnNewDocument())
            return std::string("a new job cannot be made");
        doc.m_nUnits = 2;
        const int imported = format == 3   ? doc.ImportSTEPFile(path.c_str(), true, true)
                             : format == 2 ? doc.ImportVDAFile(path.c_str(), true)
                                           : doc.ImportIGESFile(path.c_str(), true);
        if (!imported)
            return path + " cannot be read back";
        return FacesText(Faces(doc), faces, path);
    });
}

std::string PackageHolds(const std::string& path, const std::vector<std::string>& entries,
                         const std::vector<std::string>& texts)
{
    std::map<std::string, std::string> contents;
    std::string error;
    if (!platform::PathExists(path.c_str()))
        return path + " was not written";
    if (!ReadZipEntries(path, contents, error))
        return error;
    for (const std::string& entry : entries) {
        const auto found = contents.lower_bound(entry);
        if (found == contents.end() || found->first.rfind(entry, 0) != 0)
            return path + " holds no " + entry;
    }
    for (const std::string& text : texts) {
        bool found = false;
        for (const auto& [name, content] : contents)
            found = found || content.find(text) != std::string::npos;
        if (!found)
            return path + " does not hold \"" + text + "\"";
    }
    return "";
}

std::string IsPdfDocument(const std::string& path)
{
    const std::string bytes = WholeFile(path);
    if (bytes.empty())
        return path + " was not written";
    if (bytes.rfind("%PDF-", 0) != 0 ||
        bytes.find("%%EOF", bytes.size() > 64 ? bytes.size() - 64 : 0) == std::string::npos)
        return path + " is no whole PDF document";
    if (bytes.find("/Type /Page\n") == std::string::npos && bytes.find("/Type /Page ") == std::string::npos &&
        bytes.find("/Type/Page") == std::string::npos)
        return path + " has no page";
    return "";
}

std::string PdfTextHolds(const std::string& path, const std::string& text)
{
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    FILE* reader = ::popen(("pdftotext -enc UTF-8 " + quoted + "' - 2>/dev/null").c_str(), "r");
    if (!reader)
        return "pdftotext cannot be run";
    std::string read;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, reader)) > 0;)
        read.append(buffer, got);
    if (::pclose(reader) != 0)
        return "pdftotext cannot read " + path;
    return read.find(text) != std::string::npos ? std::string() : path + " does not read \"" + text + "\"";
}

std::string IsUtf8File(const std::string& path)
{
    const std::string bytes = WholeFile(path);
    if (bytes.empty())
        return path + " was not written";
    return platform::Utf16ToUtf8(platform::Utf8ToUtf16(bytes)) == bytes ? std::string()
                                                                          : path + " is not UTF-8 throughout";
}

std::string IsDrawnPicture(const std::string& path)
{
    PngPicture picture;
    std::string error;
    if (!platform::PathExists(path.c_str()))
        return path + " was not written";
    if (!ReadPngColours(path, picture, error))
        return error;
    if (picture.colours < 2)
        return path + " is blank: its " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
               " pixels are of one colour";
    return "";
}

std::string IsJpegPicture(const std::string& path)
{
    const std::string bytes = WholeFile(path);
    if (bytes.empty())
        return path + " was not written";
    if (bytes.size() < 4 || bytes.compare(0, 3, "\xff\xd8\xff") != 0 ||
        bytes.compare(bytes.size() - 2, 2, "\xff\xd9") != 0)
        return path + " is no whole JPEG picture";
    return "";
}

std::string DatabaseRowsAre(const std::string& database, const std::string& query, const std::string& rows)
{
    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string found, error;
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(connection, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        error = database + ": " + sqlite3_errmsg(connection);
    } else {
        for (int result; (result = sqlite3_step(statement)) == SQLITE_ROW;) {
            if (!found.empty())
                found += "; ";
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                found += (column ? "|" : "") + std::string(text ? text : "(null)");
            }
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    if (!error.empty())
        return error;
    return found == rows ? std::string() : query + " gives \"" + found + "\", not \"" + rows + "\"";
}

std::string UsersFileVerifies(CTApp& app, const std::string& user, const std::string& password)
{
    const CString path = app.GetSecurityFilePath();
    std::string bytes;
    CString error;
    if (!platform::ReadFileBytes(path, bytes, std::size_t(1) << 20, &error))
        return error.str();
    Security security;
    try {
        CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        security.Serialize(ar);
    } catch (const CException& failure) {
        return path.str() + " does not read: " + failure.GetErrorMessage().str();
    }
    if (security.m_users.size() != 1 || security.m_users[0]->m_strName != user.c_str())
        return path.str() + " lost its user";
    const UserData& record = *security.m_users[0];
    if (security.NeedsRewrite())
        return path.str() + " still holds the password as typed";
    if (!record.VerifyPassword(password.c_str()) || record.VerifyPassword((password + "!").c_str()))
        return path.str() + ": the user's verifier does not verify the password, or also another one";
    return "";
}

} // namespace first_calls
