/*
 * Imports CAD files by giving each one to the reader for its format, which hands what it finds to
 * a receptacle tied to the document. IGES, STEP, SAT and VDA share one routine: it checks that a
 * reader is installed, settles the options, checks the file, reads it, logs the outcome and tells
 * the operator. The source name is recorded only once those checks are passed, and a read is
 * followed by renumbering the surface faces against a snapshot taken before it. A separate
 * dispatcher chooses the import from the file name's extension.
 */
#include "cad/BKWCADInterface.h"
#include "cad/CadReaderWatch.h"
#include "cad/DCADImportOptions.h"
#include "document/CTDoc.h"
#include "document/files/CADFlags.h"
#include "kernel/HwCadReaderBounds.h"
#include "kernel/HwCadReaders.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Maps.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/paths/AppFolders.h"
#include "platform/process/ShellOpen.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/SurfContextWrapper.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The numbers are passed to HwIsReaderInstalled and compared with the result of HwDetectCadFormat,
// so they must agree with the codes used there. A new format also needs a case in Texts,
// MakeReceptacle and Read.
enum class CadFormat { Iges = 1, Vda = 2, Step = 3, Sat = 4 };

// The success and failure texts each hold one %s for the path and are translated before
// formatting, so a translation has to keep that %s. The name goes into messages untranslated.
struct FormatTexts
{
    const char* groupName;
    const char* name;
    const char* success;
    const char* failure;
};

FormatTexts Texts(CadFormat format)
{
    switch (format) {
    case CadFormat::Iges:
        return {"IGES pts", "IGES", "IGES file imported: %s", "IGES file import attempted , problems encountered: %s"};
    case CadFormat::Step:
        return {"STEP pts", "STEP", "Step file imported: %s", "Step file import attempted , problems encountered: %s"};
    case CadFormat::Sat:
        return {"SAT pts", "SAT", "SAT file imported: %s", "SAT file import attempted , problems encountered: %s"};
    case CadFormat::Vda:
        return {"VDA pts", "VDA-FS", "VDA file imported: %s", "VDA file import attempted , problems encountered: %s"};
    }
    return {};
}

// Returns null only for a value outside the enumeration. Import uses the result without a test, so
// it must be called with one of the four formats.
std::unique_ptr<BKWCADInterface> MakeReceptacle(CadFormat format, CTDoc& document)
{
    switch (format) {
    case CadFormat::Iges: return std::make_unique<BKWIGESInterface>(document);
    case CadFormat::Vda: return std::make_unique<BKWVDAInterface>(document);
    case CadFormat::Step: return std::make_unique<BKWSTEPInterface>(document);
    case CadFormat::Sat: return std::make_unique<BKWSATInterface>(document);
    }
    return nullptr;
}

// A function static is built on first use, so it does not matter whether the watch is set or read
// first.
HwCadReaderWatch& ReaderWatch()
{
    static HwCadReaderWatch watch;
    return watch;
}

// The reader program's bounds, as the settings give them, and the program's watch.
void BoundReader()
{
    // The watch is handed over even when there is no application object; the bounds need its
    // settings and are otherwise left as they were.
    HwSetCadReaderWatch(ReaderWatch());
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    HwCadReaderBounds bounds;
    // The arguments are the default, the least and the greatest value: without a setting the
    // reader gets 300 seconds, and the range runs from 1 second to 86400, a full day.
    bounds.seconds = app->GetProfileInt("CAD", "CAD Reader Seconds", 300u, 1u, 86400u);
    bounds.memoryMegabytes = app->GetProfileInt("CAD", "CAD Reader Memory MB", 4096u, 64u, 1048576u);
    bounds.answerMegabytes = app->GetProfileInt("CAD", "CAD Reader Answer MB", 1024u, 1u, 65536u);
    HwSetCadReaderBounds(bounds);
    // Taken after the three settings are read, so that a notice about any of them is included.
    if (platform::SettingsStore* store = app->GetSettingsStore())
        if (const CString refused = store->TakeRangeNotices(); !refused.IsEmpty())
            AfxMessageBox(refused, MB_OK | MB_ICONWARNING);
}

IwStatus Read(CadFormat format, const std::string& path, HwMessageLogger& logger, BKWCADInterface& receptacle)
{
    // Set again for each read, so a changed setting applies from the next import on.
    BoundReader();
    IwContext& context = SurfContextWrapper::Current();
    switch (format) {
    case CadFormat::Iges: return hwiges_ReadIges(context, path, 0, logger, receptacle);
    case CadFormat::Step: return HwTSLibStepRead(context, path, logger, receptacle);
    case CadFormat::Sat: return HwTSLibSatRead(context, path, logger, receptacle);
    case CadFormat::Vda: return HwTSLibVdafsRead(context, path, logger, receptacle);
    }
    return IW_ERR_GENERAL;
}

// Why the path leads to no file that can be read, for the operator; empty when it does.
CString UnreadableFileText(const CString& path, const char* formatName)
{
    CString text;
    if (path.IsEmpty()) {
        text.Format(BKWLang.Get("No %s file is named; nothing was imported.").GetString(), formatName);
        return text;
    }
    CString reason = platform::ReplacingFile::NoRegularFile(path);
    struct stat status {};
    // A failed stat skips the access call, so errno still belongs to the call that failed when its
    // text is fetched on the next line.
    if (reason.IsEmpty() && (::stat(path, &status) != 0 || ::access(path, R_OK) != 0))
        reason = std::strerror(errno);
    if (!reason.IsEmpty())
        text.Format(BKWLang.Get("The file %s cannot be read: %s; nothing was imported.").GetString(), path.GetString(),
                    reason.GetString());
    return text;
}

CString ImportLogPath()
{
    CString folder = platform::GetAppFolder(platform::AppFolder::Data);
    // The slash is added only where it is lacking. An empty folder stays empty, which makes the
    // log path a plain "importlog.txt" relative to the current directory.
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
        folder += "/";
    CString path;
    path.Format("%s%s", folder.GetString(), "importlog.txt");
    return path;
}

// What the reader said of the file, for the operator: its first few notes, one a line.
CString ReaderNotes(const HwMessageLogger& logger)
{
    // Eight notes are all shown with nothing after them; with nine, the first eight appear,
    // followed by the line that points to the import log.
    constexpr size_t kMostLines = 8;
    const std::vector<std::string> notes = logger.Notes();
    CString text;
    for (size_t i = 0; i < notes.size() && i < kMostLines; ++i)
        text += "\n" + CString(notes[i].c_str());
    if (notes.size() > kMostLines)
        text += "\n" + BKWLang.Get("(more in the import log)");
    return text;
}

// The job log's entry of what the reader said.
void LogReaderNotes(CTDoc& document, const FormatTexts& texts, const HwMessageLogger& logger)
{
    CStringArray lines;
    for (const std::string& note : logger.Notes())
        lines.Add(note.c_str());
    // A reader that said nothing leaves no heading in the job log.
    if (lines.GetSize() > 0) {
        CString heading;
        heading.Format(BKWLang.Get("%s reader messages").GetString(), texts.name);
        document.AddLogEntryWithLines(heading, lines, LogEntry::eFileEvent);
    }
}

// Returns 1 only when the read succeeded and made at least one entity; a refusal, a cancelled
// dialog or a failed read gives 0. Silent skips the options dialog but not the failure messages.
// When report is given, it receives the outcome of the read in place of a message box, while
// refusals before the read use a box and leave report unchanged.
int Import(CTDoc& document, CadFormat format, const CString& path, bool silent, bool summarySuppressed,
           CString* report)
{
    CADFlags& flags = *document.m_pCADFlags;
    const FormatTexts texts = Texts(format);
    // A format without a reader here is refused before anything is asked or recorded.
    if (!HwIsReaderInstalled(int(format))) {
        CString message;
        message.Format(BKWLang.Get("%s files cannot be read by this installation; nothing was imported from %s.")
                           .GetString(),
                       texts.name, path.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        CString entry;
        entry.Format(BKWLang.Get(texts.failure).GetString(), path.GetString());
        document.AddLogEntry(entry, LogEntry::eFileEvent);
        return 0;
    }
    CMapPtrToPtr before;
    // Has to come before the read, since RenumberSurfaceFaces needs the owners as they were
    // without the new surfaces.
    document.SnapshotFaceOwners(before);
    flags.m_nPointNumber = 0;
    if (silent) {
        // These values go into the document's own flags, so they remain there after the import.
        flags.m_strGroupName = BKWLang.Get(texts.groupName);
        flags.m_bAnnotations = 0;
        flags.m_bIgnoreNoShows = 1;
    } else {
        DCADImportOptions options;
        // The dialog opens with the flags as the document holds them, except for the group name,
        // which is reset to the format's default on each import.
        options.CopyFrom(flags);
        options.m_strNote1 = BKWLang.Get("Entity data will be imported relative to the working frame!");
        options.m_strGroupName = BKWLang.Get(texts.groupName);
        if (options.DoModal() != IDOK) {
            document.RenumberSurfaceFaces(&before);
            return 0;
        }
        options.CopyTo(flags);
    }

    // A file that cannot be read, or whose content is not of the format it is named for, is refused
    // before anything is recorded.
    CString message = UnreadableFileText(path, texts.name);
    // The content decides, not the extension: a STEP file renamed to .igs is refused here. The
    // test is skipped when the file was already found unreadable, so the first reason is the one
    // shown.
    if (message.IsEmpty() && HwDetectCadFormat(path.GetString()) != int(format))
        message.Format(BKWLang.Get("The file %s does not hold %s data; nothing was imported.").GetString(),
                       path.GetString(), texts.name);
    if (!message.IsEmpty()) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        CString entry;
        entry.Format(BKWLang.Get(texts.failure).GetString(), path.GetString());
        document.AddLogEntry(entry, LogEntry::eFileEvent);
        return 0;
    }

    HwMessageLogger logger(ImportLogPath().GetString(), false);
    // The returned index is what ties the imported entities to this path, through the receptacle.
    const WORD source = WORD(document.m_objectSourceNames.Add(path));
    std::unique_ptr<BKWCADInterface> receptacle = MakeReceptacle(format, document);
    receptacle->m_nSourceIndex = source;
    // IGES follows the silent flag, STEP has an argument of its own, and SAT and VDA do not
    // suppress the summary.
    receptacle->m_bSummarySuppressed = format == CadFormat::Iges   ? silent
                                       : format == CadFormat::Step ? summarySuppressed
                                                                   : false;
    const IwStatus status = Read(format, path.GetString(), logger, *receptacle);
    // A read that made nothing of the file imported nothing: it fails as an unread file does.
    const bool nothing = status == IW_SUCCESS && receptacle->GetMadeCount() == 0;
    // Success with a made count of 0 is logged with the failure text and returns 0.
    const bool imported = status == IW_SUCCESS && !nothing;
    document.UpdateTreeAndView();
    CString entry;
    entry.Format(BKWLang.Get(imported ? texts.success : texts.failure).GetString(), path.GetString());
    document.AddLogEntry(entry, LogEntry::eFileEvent);
    LogReaderNotes(document, texts, logger);
    // What was read, or why nothing could be (a stop the operator chose says nothing more).
    const bool unread = status == IW_ERR_FILE || status == IW_ERR_NOT_SUPPORTED || nothing;
    if (imported || unread) {
        CString outcome;
        outcome.Format(BKWLang.Get(imported  ? "The %s file was imported: %s"
                                   : nothing ? "Nothing was imported from the %s file %s."
                                             : "The %s file could not be read: %s")
                           .GetString(),
                       texts.name, path.GetString());
        // Entities were handed over but none was made: 12 handed and 0 made adds this line, while
        // 0 handed does not, as there was nothing for the options to turn away.
        if (nothing && receptacle->GetHandedCount() > 0)
            outcome += "\n" + BKWLang.Get("The import options take none of its entities.");
        outcome += ReaderNotes(logger);
        // The report comes first; without it, a failure is shown even in a silent import, and a
        // success only when the import is not silent.
        if (report)
            *report = outcome;
        else if (unread)
            AfxMessageBox(outcome, MB_OK | MB_ICONEXCLAMATION);
        else if (!silent)
            AfxMessageBox(outcome, MB_OK | MB_ICONINFORMATION);
    }
    // Destroyed ahead of the renumbering, so that whatever the receptacle still does on
    // destruction is finished by then.
    receptacle.reset();
    document.RenumberSurfaceFaces(&before);
    return imported ? 1 : 0;
}

} // namespace

int CTDoc::ImportIGESFile(const CString& path, bool silent, CString* report)
{
    // For IGES the silent flag is also passed as the summary switch, whereas STEP callers choose
    // the two separately.
    return Import(*this, CadFormat::Iges, path, silent, silent, report);
}

int CTDoc::ImportSTEPFile(const CString& path, bool silent, bool summarySuppressed, CString* report)
{
    return Import(*this, CadFormat::Step, path, silent, summarySuppressed, report);
}

int CTDoc::ImportSATFile(const CString& path, bool silent)
{
    return Import(*this, CadFormat::Sat, path, silent, false, nullptr);
}

int CTDoc::ImportVDAFile(const CString& path, bool silent)
{
    return Import(*this, CadFormat::Vda, path, silent, false, nullptr);
}

// Compares the text after the last dot in upper case, so "part.v2.stp" is taken as STP. A path
// without a dot returns 0, and an extension not listed is passed to ShellOpen. For text files, MP
// files, opened jobs and ShellOpen, 1 means only that the file was handed on, not that it was
// read.
int CTDoc::ImportFileByExtension(const CString& path, bool merge)
{
    std::string name = path.GetString();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return 0;
    std::string extension = name.substr(dot + 1);
    // The unsigned char parameter matters: toupper is undefined for negative values, which plain
    // char can give for non-ASCII letters.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (extension == "DOV") {
        // Merging reports whether MergeJob succeeded; opening the job as a document returns 1 in
        // any case.
        if (merge)
            return MergeJob(path, true) ? 1 : 0;
        AfxGetApp()->OpenDocumentFile(path);
        return 1;
    }
    if (extension == "STEP" || extension == "STE" || extension == "STP")
        return ImportSTEPFile(path, false, false);
    if (extension == "IGES" || extension == "IGS")
        return ImportIGESFile(path, false);
    if (extension == "MODEL" || extension == "MOD" || extension == "EXPORT" || extension == "EXP")
        return ImportNativeCADFile(path, false, 2);
    if (extension == "CATPART" || extension == "CATPRODUCT")
        return ImportNativeCADFile(path, false, 3);
    if (extension == "SAT")
        return ImportSATFile(path, false);
    if (extension == "VDA")
        return ImportVDAFile(path, false);
    if (extension == "TXT") {
        ImportTextFile(path);
        return 1;
    }
    if (extension == "MP") {
        RunMPFile(path, 0);
        return 1;
    }
    platform::ShellOpen(name);
    return 1;
}

void CTDoc::OnAutoImport()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ENABLESIZING, nullptr);
    // Passing true makes a picked job file merge into this document instead of being opened on its
    // own.
    if (dialog.DoModal() == IDOK)
        ImportFileByExtension(dialog.GetPathName(), true);
}

// Only stores the watch; BoundReader passes it to the reader layer at the start of the next read.
void SetCadReaderWatch(HwCadReaderWatch watch)
{
    ReaderWatch() = std::move(watch);
}
