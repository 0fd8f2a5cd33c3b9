// Editing a plan: copies of steps and of the whole plan, the subroutine checks, saving under a chosen
// name and the password.
#include "plans/MPWrapper.h"

#include "document/settings/JobPassword.h"
#include "document/settings/PasswordDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/editor/DMPEditor.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

namespace
{

// Pairs of label and pattern split by single bars; the double bar ends the list.
const char* const kPlanFilter = "MP (*.mp)|*.mp|All Files (*.*)|*.*||";

} // namespace

// Copies a step by writing it to memory and reading it back, so whatever Serialize leaves out is
// not copied. The copy is built for this plan but not put in its step list; the caller owns it.
// Null if there is no step at the index.
MPStep* MPWrapper::CopyStep(int index)
{
    MPStep* source = GetStepAt(index);
    if (!source)
        return nullptr;
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store, 4096);
        source->Serialize(ar);
        ar.Close();
    }
    // The archive has to be closed by now, as it buffers its output; the rewind lets loading start
    // at the first byte.
    memory.Seek(0, CFile::begin);
    auto* copy = new MPStep(this);
    CArchive ar(&memory, CArchive::load, 4096);
    copy->Serialize(ar);
    return copy;
}

std::unique_ptr<MPWrapper> MPWrapper::MakeCopy()
{
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
    }
    memory.Seek(0, CFile::begin);
    auto copy = std::make_unique<MPWrapper>();
    {
        CArchive ar(&memory, CArchive::load, 4096);
        copy->ReadRecord(ar);
    }
    // Path and name are set after ReadRecord, so this plan's values are the ones that stay.
    copy->m_filePath = m_filePath;
    copy->m_fileName = m_fileName;
    copy->BindOwners();
    return copy;
}

bool MPWrapper::CheckSubroutineStructure() const
{
    bool any = false;
    for (int i = 0; i < GetStepCount() && !any; ++i) {
        const LONG id = GetStepAt(i)->m_commandId;
        any = id == 1801 || id == 1802 || id == 1804;
    }
    // An empty plan also leaves here, so the checks below can rely on a first and a last step.
    if (!any)
        return true;
    if (GetStepAt(0)->m_commandId != 1801) {
        AfxMessageBox(BKWLang.Get("Warning - First Step of subroutine must be of type 'Define Subroutine Input Values'"));
        return false;
    }
    if (GetStepAt(GetStepCount() - 1)->m_commandId != 1802) {
        AfxMessageBox(BKWLang.Get("Warning - Last Step of subroutine must be of type 'Define Subroutine Return Values'"));
        return false;
    }
    // The last step is known to be 1802 here, which makes it the pattern for each 1804 step. The
    // first mismatch ends the check, so the user sees one message.
    for (int i = 0; i < GetStepCount(); ++i) {
        if (GetStepAt(i)->m_commandId == 1804 && !CheckReturnStepArguments(i))
            return false;
    }
    return true;
}

bool MPWrapper::CheckReturnStepArguments(int stepIndex) const
{
    const MPStep* step = GetStepAt(stepIndex);
    const MPStep* last = GetStepAt(GetStepCount() - 1);
    // Counts are compared first, so the loop's index is valid in both steps. Types are compared by
    // position: codes 3, 5 against 5, 3 have equal counts but still differ.
    bool same = step && last && step->GetArgumentCount() == last->GetArgumentCount();
    for (int i = 0; same && i < step->GetArgumentCount(); ++i)
        same = step->GetArgumentAt(i)->GetTypeCode() == last->GetArgumentAt(i)->GetTypeCode();
    if (!same) {
        CString warning;
        warning.Format("%s %d %s", BKWLang.Get("Warning - Return From Subroutine Now (Step").GetString(), stepIndex,
                       BKWLang.Get(") \n Arguments differ from Define Subroutine Returns. Please Update").GetString());
        AfxMessageBox(warning);
    }
    return same;
}

bool MPWrapper::SaveWithDialog()
{
    if (HasEmbeddedSource())
        return SaveToEmbeddedSource();
    // A plan not yet saved carries the translated word as its path, so the comparison needs the
    // same translation that set it.
    if (m_filePath == BKWLang.Get("Untitled")) {
        CFileDialog dialog(FALSE, "mp", "*.mp", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING, kPlanFilter);
        // Kept in a local because the dialog stores only a pointer to the text, which must live
        // until DoModal returns.
        const CString title = BKWLang.Get("Save Measurement Plan File");
        dialog.m_ofn.lpstrTitle = title;
        if (dialog.DoModal() != IDOK)
            return false;
        return SaveAs(dialog.GetPathName());
    }
    return SaveAs(m_filePath);
}

bool MPWrapper::SaveAs(const CString& path)
{
    if (!SaveToFile(path))
        return false;
    // Folder and name change only after the file was written; a failed save leaves both as they
    // were.
    CString folder, name;
    StringHelper::ExtractDirectoryAndFilenameFromPath(path, folder, name);
    m_planFolder = folder;
    m_fileName = name;
    return true;
}

bool MPWrapper::LoadWithDialog()
{
    CFileDialog dialog(TRUE, "mp", "*.mp", OFN_ENABLESIZING, kPlanFilter);
    const CString title = BKWLang.Get("Load or Create Measurement Plan File");
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return false;
    return LoadFromFile(dialog.GetPathName());
}

bool MPWrapper::CheckPassword()
{
    // A plan without a password passes without a prompt.
    if (m_password.IsEmpty())
        return true;
    int override = 0;
    if (AcceptsPassword(AskForPasswordHash("This Measurement Plan is password protected.", override)))
        return true;
    AfxMessageBox("Valid password was not provided.  Unable to proceed.", MB_OK | MB_ICONERROR);
    return false;
}

bool MPWrapper::AcceptsPassword(const CString& digest)
{
    if (m_password.IsEmpty())
        return true;
    if (!JobPasswordRecordAccepts(m_password, digest))
        return false;
    // A new record can be made only from the digest, which is at hand just now, after it was
    // accepted. This changes the plan in memory and does not save it.
    if (JobPasswordRecordNeedsUpgrade(m_password))
        m_password = MakeJobPasswordRecord(digest);
    return true;
}

void MPWrapper::SetPasswordDigest(const CString& digest)
{
    // An empty digest removes the protection, since an empty m_password lets CheckPassword pass.
    m_password = digest.IsEmpty() ? CString() : MakeJobPasswordRecord(digest);
}

// A refused password destroys the plan itself. It must therefore have been created with new and
// have no other owner, and after false the caller must not touch it.
bool MPWrapper::OpenEditor()
{
    if (!CheckPassword()) {
        delete this;
        return false;
    }
    m_editor = new DMPEditor(this);
    DlgFontCode::PreModelessWithFont(m_editor, IDD_MP_EDITOR);
    m_editor->ShowWindow(SW_SHOW);
    return true;
}

// An open editor is only refilled, without asking for the password again. Otherwise OpenEditor may
// delete this object, so no member may be used after that call.
void MPWrapper::ShowEditor()
{
    if (m_editor)
        m_editor->FillStepList();
    else
        OpenEditor();
}
