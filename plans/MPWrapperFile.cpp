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
#include "plans/editor/DMPEditor.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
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

// The operator's No to a plan saved by a later program: the load ends and the plan is left empty.
class NewerPlanDeclined : public CArchiveException
{
public:
    NewerPlanDeclined() : CArchiveException(CArchiveException::genericException, "The plan was not loaded.") {}
};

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
    throw NewerPlanDeclined();
}

// The two messages of a plan that could not be read.
void ReportUnreadablePlan()
{
    AfxMessageBox(BKWLang.Get("Measurement Plan file version incompatibility suspected."));
    AfxMessageBox(BKWLang.Get("Do not try to Execute or Load any measurement plans without first restarting VX"));
}

// Runs the reading of a plan record; false, with the two messages, when it failed. declined: the
// operator refused a plan of a later program.
template <class Read>
bool ReadOrReport(Read read, bool& declined)
{
    declined = false;
    try {
        read();
        return true;
    } catch (const NewerPlanDeclined&) {
        declined = true;
    } catch (...) {
    }
    ReportUnreadablePlan();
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
        ReportUnreadablePlan();
        return false;
    }
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        AfxMessageBox(BKWLang.Get("Could not open file."), MB_ICONWARNING);
        return false;
    }
    const CString previousPath = m_filePath;
    m_filePath = path;
    bool declined = false;
    const bool read = ReadOrReport(
        [&] {
            CArchive ar(&file, CArchive::load, 4096);
            ReadRecord(ar);
        },
        declined);
    if (!read) {
        ForgetFailedLoad(declined, previousPath);
        return false;
    }
    CString folder, name;
    StringHelper::ExtractDirectoryAndFilenameFromPath(path, folder, name);
    m_fileName = name;
    m_planFolder = folder;
    m_filePath = path;
    BindOwners();
    ShowPathInEditor();
    return true;
}

void MPWrapper::ForgetFailedLoad(bool declined, const CString& previousPath)
{
    if (!declined) {
        m_filePath = previousPath;
        return;
    }
    DeleteAllSteps();
    m_filePath = BKWLang.Get("Untitled");
}

void MPWrapper::ShowPathInEditor()
{
    if (m_editor)
        m_editor->SetWindowText("MP: " + m_filePath);
}

void MPWrapper::ResolveRelativePath(CString& path) const
{
    if (path.Left(1) == ".") {
        CString folder = m_planFolder;
        if (!folder.IsEmpty() && folder.Right(1) != "/" && folder.Right(1) != "\\")
            folder += "/";
        path = folder + path;
    }
    for (const char* here : {"/./", "\\.\\"}) {
        const CString separator(here[0]);
        while (path.Find(here) >= 0)
            path.Replace(here, separator);
    }
    // One parent step of each separator kind: the folder name before the first "/../" (or "\..\")
    // goes with every "name/../" of it.
    for (const char* separator : {"/", "\\"}) {
        const CString up = CString(separator) + ".." + separator;
        CString folder;
        int end = 0;
        if (StringHelper::GetStringBetween(path, separator, up, folder, 0, end, true) && !folder.IsEmpty())
            path.Replace(folder + up, "");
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
    ShowPathInEditor();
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
    bool declined = false;
    const bool read = ReadOrReport(
        [&] {
            CArchive ar(&memory, CArchive::load, 4096);
            ReadRecord(ar);
        },
        declined);
    if (!read) {
        ForgetFailedLoad(declined, previousPath);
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
    RebindOwners();
    for (int s = 0; s < GetStepCount(); ++s) {
        MPStep& step = *GetStepAt(s);
        for (int a = 0; a < step.GetArgumentCount(); ++a) {
            MPArguement& argument = *step.GetArgumentAt(a);
            auto* selection = dynamic_cast<MPSelectionArguement*>(&argument);
            if (selection && selection->HasUnmatchedChoice())
                LogUnmatchedChoice(step, a, argument);
        }
    }
}

void MPWrapper::RebindOwners()
{
    for (int s = 0; s < GetStepCount(); ++s) {
        MPStep& step = *GetStepAt(s);
        step.SetWrapper(this);
        for (int a = 0; a < step.GetArgumentCount(); ++a) {
            MPArguement& argument = *step.GetArgumentAt(a);
            argument.SetWrapper(this);
            argument.SetStep(&step);
            auto* list = dynamic_cast<MPArgReturnArgList*>(argument.GetOwnValue());
            for (unsigned long e = 0; list && e < list->m_entries.GetSize(); ++e) {
                list->m_entries[e].SetWrapper(this);
                list->m_entries[e].SetStep(&step);
            }
        }
    }
}
