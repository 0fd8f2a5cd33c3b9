// Plan commands on the job as a whole (new, open, save, backup, template) and on ordinary files (run,
// copy, rename, delete, browse). File arguments name disk paths, taken relative to the plan's folder,
// or files embedded in the job ("collection::file").
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/CTempFile.h"
#include "olmarek/DirectoryHelpers.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/ui/CFileDialog.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{

// The folder part of a path, up to its last separator (either kind); empty when there is none.
CString FolderOf(const CString& path)
{
    // "jobs/Part.dov" gives "jobs". A separator at index 0 counts as no folder, so "/Part.dov"
    // gives an empty string.
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash > 0 ? path.Left(slash) : CString();
}

// Writes the job to a temporary file and embeds that under the argument's name; the job keeps its own
// path name and modified flag.
int SaveEmbeddedCopy(CTDoc& doc, MPStep& step, const FileArgument& file)
{
    const CTempFile temporary("mp", "dov", true);
    // Taken before the save, which is given the temporary path, and put back after it. Otherwise
    // the job could go on under the temporary name or count as saved when its own file was not
    // written.
    const CString ownPath = doc.GetPathName();
    const BOOL modified = doc.IsModified();
    if (temporary.GetPathName().IsEmpty() || !doc.OnSaveDocument(temporary.GetPathName())) {
        step.ReportFailure();
        return 0;
    }
    doc.SetPathName(ownPath);
    doc.SetModifiedFlag(modified);
    CString error;
    if (!step.GetWrapper()->EmbedFile(file.value, temporary.GetPathName(), error))
        return FailStep(doc, step, BKWLang.Get(error));
    doc.DeferTreeUpdate();
    step.ReportSuccess();
    return 1;
}

// The name with the number before its first "." (or at its end when the "." is missing or first).
CString WithSerialNumber(const CString& name, int number)
{
    CString digits;
    digits.Format("%d", number);
    // With number 12, "Part.dov" has its dot at 4 and gives "Part12.dov"; ".dov" has it at 0 and
    // gives ".dov12"; "Part" has none (-1) and gives "Part12".
    const int dot = name.Find('.');
    return dot >= 1 ? name.Left(dot) + digits + name.Mid(dot) : name + digits;
}

// The text is the untranslated key, looked up here, so callers must not translate it first.
CString PathWithText(const CString& path, const char* text)
{
    CString line;
    line.Format("%s %s", path, BKWLang.Get(text));
    return line;
}

// "Copy General File" (keepSource) and "Rename General File".
int TransferFile(CTDoc& doc, MPStep& step, bool keepSource)
{
    // Either end may be a disk file or an embedded one. The source is brought to a readable disk
    // path first, so the four combinations come down to embedding that path or copying or moving
    // it.
    FileArgument source;
    if (!ReadFileArgument(step, 0, source))
        return 0;
    // Covers disk sources, to name the path in the message; an embedded source that is not there
    // is left to the opening of the input below.
    if (!source.embedded && !CTDoc::CanOpenFile(source.path))
        return FailStep(doc, step, PathWithText(source.path, "file not found!"));
    FileArgument destination;
    if (!ReadFileArgument(step, 1, destination))
        return 0;
    auto* overwrite = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!overwrite)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    // Tested before any data is touched, so a refused overwrite leaves both ends as they were.
    const bool exists =
        destination.embedded ? plan.EmbeddedFileExists(destination.value) : CTDoc::CanOpenFile(destination.path);
    if (exists && !overwrite->m_value)
        return FailStep(doc, step,
                        PathWithText(destination.embedded ? destination.value : destination.path, "already exists!"));
    // Supplies a disk path for either kind of source; the steps below work with that path and not
    // with the argument.
    PlanInputFile input;
    if (!input.Open(doc, step, 0, source.value)) {
        step.ReportFailure();
        return 0;
    }
    if (destination.embedded) {
        CString error;
        if (!plan.EmbedFile(destination.value, input.GetPath(), error))
            return FailStep(doc, step, BKWLang.Get(error));
    } else {
        namespace fs = std::filesystem;
        // Passing an error code makes copy_file return false on failure instead of throwing out of
        // the step.
        std::error_code error;
        // Without overwrite, copy_file itself refuses an existing target, which also covers a file
        // that appeared after the test above.
        const fs::copy_options options =
            overwrite->m_value ? fs::copy_options::overwrite_existing : fs::copy_options::none;
        // A move to another file system copies the file and removes the original.
        const bool arrived = keepSource || source.embedded
                                 ? fs::copy_file(input.GetPath().str(), destination.path.str(), options, error)
                                 : platform::MoveFile(input.GetPath(), destination.path);
        if (!arrived) {
            step.ReportFailure();
            return 0;
        }
    }
    // An embedded source was copied out rather than moved, so a rename has to remove it
    // separately. This comes after the destination has been written, so a failed transfer keeps
    // the source.
    if (!keepSource && source.embedded) {
        CString ignored;
        plan.DeleteEmbeddedFile(source.value, ignored);
    }
    // A transfer from disk to disk does not change the job's embedded files and needs no tree
    // update.
    if (destination.embedded || (!keepSource && source.embedded))
        doc.DeferTreeUpdate();
    step.ReportSuccess();
    return 1;
}

} // namespace

int CTDoc::MPNewJob(MPStep& step)
{
    // Unsaved changes are given up on purpose: with the flag clear, the framework has no reason to
    // ask about saving, which would hold up the plan.
    SetModifiedFlag(FALSE);
    // The command is routed like a menu choice first; OnFileNew is called directly just when no
    // handler takes it.
    if (CWinApp* app = AfxGetApp(); app && !app->OnCmdMsg(platform::commands::FileNew, CN_COMMAND, nullptr, nullptr))
        app->OnFileNew();
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPOpenJob(MPStep& step)
{
    // Cleared for the same reason as in MPNewJob: replacing the job must not raise a save
    // question.
    SetModifiedFlag(FALSE);
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    PlanInputFile input;
    if (!input.Open(*this, step, 0, file.value)) {
        step.ReportFailure();
        return 0;
    }
    CTApp* app = GetTheApp();
    const bool opened = app && app->OpenDocumentFile(input.GetPath()) != nullptr;
    // The input has to last until the document has been read from its path. The outcome is kept in
    // a variable so that the release happens on success and failure alike.
    input.Release();
    if (!opened) {
        CString text;
        text.Format("%s%s", BKWLang.Get("Unable to open file: \n"), file.value);
        return FailStep(*this, step, text);
    }
    CString collection;
    CString name;
    // An embedded job was read through the input's disk path, so its path name is set to the name
    // from the argument, without the collection. A later save would otherwise aim at the path it
    // was read from.
    if (file.embedded && StringHelper::DissectOptionalCollectionAndGroupName(file.value, collection, name))
        SetPathName(name);
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPSaveJob(MPStep& step)
{
    // A job without a path goes through the File Save command. Its return value tells that the
    // command was handled, not that a file was written, so the save counts once the job has a path
    // name and is no longer modified. A job with a path is saved there directly.
    const bool saved = GetPathName().IsEmpty() ? OnCmdMsg(platform::commands::FileSave, CN_COMMAND, nullptr, nullptr) &&
                                                     !GetPathName().IsEmpty() && !IsModified()
                                               : DoSave(GetPathName()) != FALSE;
    if (!saved) {
        step.ReportFailure();
        return 0;
    }
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPSaveJobAs(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    // Both arguments must be present, even though the number is used just when numbering is on.
    auto* serial = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    auto* number = serial ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!number)
        return 0;
    // The number goes into the name of an embedded copy too. It may land in a folder name
    // ("Rev1.2/Part.dov" gives "Rev112.2/Part.dov"): the folder is made for the numbered path.
    CString& name = file.embedded ? file.value : file.path;
    // The name is a reference into the file argument, so the embedded and the disk branch below
    // both see the numbered form.
    if (serial->m_value)
        name = WithSerialNumber(name, int(number->m_value));
    if (file.embedded)
        return SaveEmbeddedCopy(*this, step, file);
    // The class library's check only tells whether the folder is there; a missing one is made.
    if (const CString folder = FolderOf(file.path); !folder.IsEmpty() && !EnsureDirectoryExists(folder + "/"))
        platform::CreateFolders(folder);
    // The result of making the folder is not tested above; a path that still cannot be written
    // shows up as a failed save here.
    if (!OnSaveDocument(file.path)) {
        step.ReportFailure();
        return 0;
    }
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPBackupJob(MPStep& step)
{
    if (!BackupNow()) {
        step.ReportFailure();
        return 0;
    }
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPSaveJobAsTemplate(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    if (file.embedded)
        return SaveEmbeddedCopy(*this, step, file);
    bool declined = false;
    // Declining is a choice and not an error: a false return fails the step just when the declined
    // flag stayed false.
    if (!SaveAsTemplate(file.path, &declined) && !declined)
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPRunProgram(MPStep& step)
{
    FileArgument program;
    if (!ReadFileArgument(step, 0, program))
        return 0;
    auto* arguments = step.GetArgumentAs<MPArgReturnString>(1, 103);
    auto* wait = arguments ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!wait)
        return 0;
    // The arguments text is passed on for a disk program; an embedded file is opened with the wait
    // flag alone.
    if (program.embedded) {
        EmbeddedFile* file = step.GetWrapper()->FindEmbeddedFile(program.value);
        if (!file)
            return FailStep(*this, step, BKWLang.Get("Embedded File not found."));
        if (!file->Open(wait->m_value != 0))
            return FailStep(*this, step, BKWLang.Get("Embedded File failed to execute."));
    } else {
        CAppLauncher launcher(0);
        // The program starts in its own folder, which is empty for a bare name. The wait choice
        // goes in reversed: 0 when the step waits, 1 when it goes on.
        if (!launcher.Launch(program.path, arguments->m_value, FolderOf(program.path), 5, wait->m_value ? 0 : 1, 0)) {
            step.ReportFailure();
            return 0;
        }
    }
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPCopyFile(MPStep& step)
{
    return TransferFile(*this, step, true);
}

int CTDoc::MPRenameFile(MPStep& step)
{
    return TransferFile(*this, step, false);
}

int CTDoc::MPDeleteFile(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    // The goal is that the file is gone, so a disk file that was not there is a success: unlink
    // failing with ENOENT (no such file) or ENOTDIR (part of the path is not a folder) passes.
    // Other errors fail the step with the system's text.
    if (file.embedded) {
        CString error;
        if (!step.GetWrapper()->DeleteEmbeddedFile(file.value, error))
            return FailStep(*this, step, BKWLang.Get(error));
    } else if (::unlink(file.path) != 0 && errno != ENOENT && errno != ENOTDIR) {
        return FailStep(*this, step, PathWithText(file.path, "could not be deleted:") + " " + std::strerror(errno));
    }
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPBrowseForFile(MPStep& step)
{
    // Arguments 0 to 3 set up the dialog; 4 to 7 take its results and are fetched after it has
    // closed.
    auto* open = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    auto* folder = open ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* extension = folder ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* title = extension ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    if (!title)
        return 0;
    CString workingFolder = folder->m_value;
    step.GetWrapper()->ResolveRelativePath(workingFolder);
    const CString& ext = extension->m_value;
    CString pattern;
    // The filter is pairs of label and pattern separated by "|" and ended by "||". The extension
    // "dov" gives the pattern "*.dov" and the filter "dov (*.dov)|*.dov|All Files (*.*)|*.*||".
    CString filter = "All Files (*.*)|*.*||";
    if (!ext.IsEmpty()) {
        pattern.Format("*.%s", ext.GetString());
        filter.Format("%s (%s)|%s|All Files (*.*)|*.*||", ext.GetString(), pattern.GetString(), pattern.GetString());
    }
    CFileDialog dialog(open->m_value != 0, ext.IsEmpty() ? nullptr : ext.GetString(),
                       ext.IsEmpty() ? nullptr : pattern.GetString(), OFN_ENABLESIZING, filter);
    // Must be a named variable: the dialog structure holds a bare pointer to the text, which has
    // to stay valid until DoModal returns. The same goes for the working folder below.
    const CString dialogTitle = title->m_value.IsEmpty() ? BKWLang.Get("Select File") : title->m_value;
    dialog.m_ofn.lpstrTitle = dialogTitle;
    if (!workingFolder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = workingFolder;
    // The dialog runs its own message loop, so the plan can end meanwhile. The step is therefore
    // not touched again until the active plan has been checked.
    const bool chosen = dialog.DoModal() == IDOK;
    CTApp* app = GetTheApp();
    if (!app || !app->GetActiveMP())
        return 0; // the plan ended while the dialog was open
    if (chosen) {
        CString directory;
        CString name;
        StringHelper::ExtractDirectoryAndFilenameFromPath(dialog.GetPathName(), directory, name);
        // Arguments 5, 6 and 7 receive the file name, its folder and the full path, in this order.
        // After a cancel they keep what they held.
        const CString parts[] = {name, directory, dialog.GetPathName()};
        for (int i = 0; i < 3; ++i) {
            auto* result = step.GetArgumentAs<MPArgReturnString>(5 + i, 103);
            if (!result)
                return 0;
            result->m_value = parts[i];
        }
    }
    auto* selected = step.GetArgumentAs<MPArgReturnBool>(4, 104);
    if (!selected)
        return 0;
    // Cancelling is still a successful step; the plan tells the two cases apart by this flag.
    selected->m_value = chosen;
    step.ReportSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration newJob(2001, &DocumentMember<&CTDoc::MPNewJob>);
const MPCommandRegistration openJob(2002, &DocumentMember<&CTDoc::MPOpenJob>);
// Shares its body with command 2002, so a change to MPOpenJob affects both commands.
const MPCommandRegistration openTemplate(2006, &DocumentMember<&CTDoc::MPOpenJob>);
const MPCommandRegistration saveJob(2003, &DocumentMember<&CTDoc::MPSaveJob>);
const MPCommandRegistration saveJobAs(2004, &DocumentMember<&CTDoc::MPSaveJobAs>);
const MPCommandRegistration backupJob(2005, &DocumentMember<&CTDoc::MPBackupJob>);
const MPCommandRegistration saveTemplate(2007, &DocumentMember<&CTDoc::MPSaveJobAsTemplate>);
const MPCommandRegistration runProgram(2015, &DocumentMember<&CTDoc::MPRunProgram>);
const MPCommandRegistration copyFile(2020, &DocumentMember<&CTDoc::MPCopyFile>);
const MPCommandRegistration renameFile(2021, &DocumentMember<&CTDoc::MPRenameFile>);
const MPCommandRegistration deleteFile(2023, &DocumentMember<&CTDoc::MPDeleteFile>);
const MPCommandRegistration browseForFile(2024, &DocumentMember<&CTDoc::MPBrowseForFile>);

} // namespace
