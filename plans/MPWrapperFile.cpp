#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "document/files/EmbeddedFile.h"
#include "document/files/JobFileVersion.h"
#include "document/settings/JobPassword.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <tuple>
#include <utility>

namespace
{

constexpr BYTE planRecordVersion = 2;

// The date a saved-with version names ("VX 2009.07.15"); false when it names no valid date.
bool SavedWithDate(const CString& savedWith, std::tuple<int, int, int>& date)
{
    CString text = savedWith;
    text.Replace("VX ", "");
    CStringArray parts;
    StringHelper::Tokenize(text, ".", parts);
    int numbers[3] = {0, 0, 0};
    for (INT_PTR i = 0; i < parts.GetSize() && i < 3; ++i)
        numbers[i] = std::atoi(parts[i]);
    const auto [year, month, day] = date = {numbers[0], numbers[1], numbers[2]};
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_isdst = -1;
    return std::mktime(&calendar) != std::time_t(-1);
}

// A plan saved by a later program may not read properly: the operator decides. No or a version
// that names no date ends the load.
void CheckNotNewer(MPWrapper& plan)
{
    std::tuple<int, int, int> saved;
    if (!SavedWithDate(plan.m_savedWithVersion, saved))
        throw CArchiveException(CArchiveException::genericException, "The plan names no valid program version.");
    if (saved <= std::make_tuple(kProgramReleaseYear, kProgramReleaseMonth, kProgramReleaseDay))
        return;
    CString question;
    question.Format("Measurement Plan was saved with a newer version of VX and may not load properly with this "
                    "version.\n   Measurement Plan version: %s\nMeasurement Plan loading may fail.  Do you wish to "
                    "proceed anyway?",
                    plan.m_savedWithVersion);
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        return;
    plan.DeleteAllSteps();
    plan.m_filePath = BKWLang.Get("Untitled");
    throw CArchiveException(CArchiveException::genericException, "The plan was not loaded.");
}

// The two messages of a plan that could not be read; the first names the file and the reason.
void ReportIncompatibleFile(const CString& file, const CString& reason)
{
    CString text;
    text.Format("%s\n%s: %s", BKWLang.Get("Measurement Plan file version incompatibility suspected.").GetString(),
                file, reason.IsEmpty() ? CString("it cannot be read") : reason);
    AfxMessageBox(text);
    AfxMessageBox(BKWLang.Get("Do not try to Execute or Load any measurement plans without first restarting VX"));
}

// Runs the reading of a plan record; false, with the file and the reason told, when it failed.
template <class Read>
bool ReadOrReport(const CString& file, Read read)
{
    CString reason;
    try {
        read();
        return true;
    } catch (const CException& e) {
        reason = e.GetErrorMessage();
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    ReportIncompatibleFile(file, reason);
    return false;
}

// A record of a known version ends its file: what follows it was not written with it (a file of
// zeros reads as an empty plan of version 0).
void CheckNothingFollows(CArchive& ar, BYTE version)
{
    if (version > planRecordVersion || ar.BytesLeft() == 0)
        return;
    CString message;
    message.Format("it is not a plan file, or it is damaged: %llu bytes follow the end of the plan",
                   static_cast<unsigned long long>(ar.BytesLeft()));
    throw CArchiveException(CArchiveException::genericException, message);
}

} // namespace

void MPWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_savedWithVersion = ProgramVersionText();
        m_originNumber = 0;
        m_originText1.Empty();
        m_originText2.Empty();
        ar << planRecordVersion << m_title;
        m_steps.SerializeObArray(ar);
        ar << m_password << m_savedWithVersion << m_originNumber << m_originText2 << m_originText1;
        return;
    }
    BYTE version;
    ar >> version >> m_title;
    m_steps.SerializeObArray(ar);
    // A step's index is its position: results are routed by it, and one that differs would never
    // reach its step.
    RenumberSteps();
    CStringArray notes;
    for (int i = 0; i < GetStepCount(); ++i) {
        MPStep& step = *GetStepAt(i);
        if (!KeepsSavedArguments(step.m_commandId) && step.m_catalogVersion != GetCommandVersion(step.m_commandId))
            UpgradeStep(step, notes);
    }
    if (notes.GetSize() > 0)
        LogUpgradeNotes(notes);
    m_password.Empty();
    if (version >= 1)
        ar >> m_password;
    if (!IsJobPasswordRecordForm(m_password))
        ar.ThrowError(CArchiveException::genericException, "The plan's password record is damaged.");
    if (version < 2) {
        CheckNothingFollows(ar, version);
        m_savedWithVersion = ProgramVersionText();
        m_originNumber = 0;
        m_originText1.Empty();
        m_originText2.Empty();
        return;
    }
    ar >> m_savedWithVersion >> m_originNumber >> m_originText2 >> m_originText1;
    CheckNothingFollows(ar, version);
    CheckNotNewer(*this);
}

void MPWrapper::LogUpgradeNotes(const CStringArray& lines)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CString title;
    title.Format(BKWLang.Get("Measurement Plan: %s"), m_filePath);
    document->AddLogEntryWithLines(title, lines, LogEntry::eStep);
}

void MPWrapper::ReadRecord(CArchive& ar)
{
    MPWrapper fresh;
    fresh.m_filePath = m_filePath;
    fresh.Serialize(ar);
    Clear();
    TakeContents(fresh);
}

void MPWrapper::TakeContents(MPWrapper& other)
{
    m_catalog = std::move(other.m_catalog);
    m_ownCatalog = std::exchange(other.m_ownCatalog, nullptr);
    for (unsigned long i = 0; i < other.m_steps.GetSize(); ++i)
        m_steps.Add(other.m_steps.GetAt(i));
    other.m_steps.RemoveAll();
    m_title = other.m_title;
    m_password = other.m_password;
    m_savedWithVersion = other.m_savedWithVersion;
    m_originNumber = other.m_originNumber;
    m_originText1 = other.m_originText1;
    m_originText2 = other.m_originText2;
    m_upgraded = other.m_upgraded;
}

bool MPWrapper::LoadFromFile(const CString& path)
{
    // Opening a FIFO waits for a writer, and a device may never end.
    if (platform::PathExists(path) && !platform::IsRegularFile(path)) {
        ReportIncompatibleFile(path, "it is no regular file");
        return false;
    }
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        AfxMessageBox(BKWLang.Get("Could not open file."), MB_ICONWARNING);
        return false;
    }
    const CString previousPath = m_filePath;
    m_filePath = path;
    const bool read = ReadOrReport(path, [&] {
        CArchive ar(&file, CArchive::load, 4096);
        ReadRecord(ar);
    });
    if (!read) {
        m_filePath = previousPath;
        return false;
    }
    CString folder, name;
    StringHelper::ExtractDirectoryAndFilenameFromPath(path, folder, name);
    m_fileName = name;
    m_planFolder = folder;
    m_filePath = path;
    BindOwners();
    return true;
}

void MPWrapper::ResolveRelativePath(CString& path) const
{
    if (path.Left(1) == ".") {
        CString folder = m_planFolder;
        if (!folder.IsEmpty() && folder.Right(1) != "/" && folder.Right(1) != "\\")
            folder += "/";
        path = folder + path;
    }
    for (const char separator : {'/', '\\'}) {
        const CString here = CString(separator) + "." + separator;
        while (path.Find(here) >= 0)
            path.Replace(here, CString(separator));
        // Each "name/../" goes; a ".." that has no folder name before it stays.
        const CString up = CString(separator) + ".." + separator;
        for (int at = path.Find(up); at >= 0; at = path.Find(up, at + 1)) {
            const int start = path.Left(at).ReverseFind(separator) + 1;
            const CString folder = path.Mid(start, at - start);
            if (folder.IsEmpty() || folder == "..")
                continue;
            path = path.Left(start) + path.Mid(at + up.GetLength());
            // Search again from the separator before the folder that went.
            at = std::max(start - 2, -1);
        }
    }
}

bool MPWrapper::SaveToFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        AfxMessageBox(BKWLang.Get("Could not open file."), MB_ICONWARNING);
        return false;
    }
    // A write that fails (a full disk) is told and the plan keeps its path.
    try {
        CArchive ar(&file, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        CString text;
        text.Format("%s: %s", path.GetString(), e.GetErrorMessage().GetString());
        AfxMessageBox(text, MB_ICONWARNING);
        return false;
    }
    m_filePath = path;
    return true;
}

bool MPWrapper::LoadFromEmbeddedFile(EmbeddedFile* embedded)
{
    std::vector<BYTE> bytes;
    try {
        bytes = embedded->GetContent();
    } catch (...) {
        AfxMessageBox(BKWLang.Get("Unable to extract MP from embedded archive."));
        return false;
    }
    const CString previousPath = m_filePath;
    m_filePath = embedded->GetName();
    CMemFile memory(std::move(bytes));
    const bool read = ReadOrReport(embedded->GetName(), [&] {
        CArchive ar(&memory, CArchive::load, 4096);
        ReadRecord(ar);
    });
    if (!read) {
        m_filePath = previousPath;
        return false;
    }
    m_filePath = embedded->GetName();
    m_fileName = embedded->GetName();
    m_planFolder.Empty();
    if (const CTDoc* document = GetCurrentDoc()) {
        CString folder, name;
        StringHelper::ExtractDirectoryAndFilenameFromPath(document->GetPathName(), folder, name);
        m_planFolder = folder;
    }
    BindOwners();
    if (m_upgraded) {
        CMemFile rewritten;
        {
            CArchive ar(&rewritten, CArchive::store, 4096);
            Serialize(ar);
            ar.Close();
        }
        embedded->SetContent(rewritten.Detach());
        m_upgraded = 0;
    }
    return true;
}

void MPWrapper::LogUnmatchedChoice(const MPStep& step, int index, MPArguement& argument)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CString entry;
    entry.Format("MP '%s' %s = [ #%d: %s ] - %s %d %s %s", m_fileName.GetString(), BKWLang.Get("Step").GetString(),
                 int(step.m_stepIndex), step.m_title.GetString(),
                 BKWLang.Get("English translation unavailable for current selection argument #").GetString(), index,
                 BKWLang.Get("with value:").GetString(), argument.GetValueText().GetString());
    document->AddLogEntry(entry, LogEntry::eStep);
}

void MPWrapper::BindOwners()
{
    for (int s = 0; s < GetStepCount(); ++s) {
        MPStep& step = *GetStepAt(s);
        step.SetWrapper(this);
        for (int a = 0; a < step.GetArgumentCount(); ++a) {
            MPArguement& argument = *step.GetArgumentAt(a);
            argument.SetWrapper(this);
            argument.SetStep(&step);
            if (auto* selection = dynamic_cast<MPSelectionArguement*>(&argument); selection && selection->HasUnmatchedChoice())
                LogUnmatchedChoice(step, a, argument);
            auto* list = dynamic_cast<MPArgReturnArgList*>(argument.GetOwnValue());
            for (unsigned long e = 0; list && e < list->m_entries.GetSize(); ++e) {
                list->m_entries[e].SetWrapper(this);
                list->m_entries[e].SetStep(&step);
            }
        }
    }
}
