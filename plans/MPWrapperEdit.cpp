// Editing a plan: references between steps kept right as steps and arguments move or go, copies of
// steps and of the whole plan, the subroutine checks, saving under a chosen name and the password.
#include "plans/MPWrapper.h"

#include "document/JobPassword.h"
#include "document/PasswordDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStepReferenceItem.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPFlowArguements.h"
#include "plans/editor/DMPEditor.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

namespace
{

const char* const kPlanFilter = "MP (*.mp)|*.mp|All Files (*.*)|*.*||";

// Calls visit(argument) for every argument of every step that refers to another argument or step.
template <class Visit> void ForEachReference(const MPWrapper& plan, Visit visit)
{
    for (int s = 0; s < plan.GetStepCount(); ++s) {
        MPStep& step = *plan.GetStepAt(s);
        for (int a = 0; a < step.GetArgumentCount(); ++a) {
            MPArguement& argument = *step.GetArgumentAt(a);
            if (argument.IsReference())
                visit(s, a, argument);
        }
    }
}

} // namespace

bool MPWrapper::FindReferencesToStep(BKWObArray<MPStepReferenceItem>& list, int stepIndex) const
{
    list.DeleteAll();
    for (int s = 0; s < GetStepCount(); ++s) {
        MPStep& step = *GetStepAt(s);
        for (int a = 0; a < step.GetArgumentCount(); ++a) {
            MPArguement& argument = *step.GetArgumentAt(a);
            auto* stepId = dynamic_cast<MPStepIDArguement*>(&argument);
            if (!argument.IsReference() && !stepId)
                continue;
            // A step id names its step by its value.
            const int target = argument.IsReference() ? argument.GetReferenceStep() : int(stepId->Own().m_value);
            if (stepIndex != -1 && target != stepIndex)
                continue;
            auto* item = new MPStepReferenceItem(s, a, target, argument.IsReference() ? argument.GetReferenceArgument() : -1);
            const MPStep* targetStep = GetStepAt(target);
            item->m_description.Format("%s %d [%s], %s %d, %s %d [%s]", BKWLang.Get("Step"), s, step.m_title,
                                       BKWLang.Get("Argument"), a, BKWLang.Get("contains a reference to Step"), target,
                                       targetStep ? targetStep->m_title : CString());
            list.Add(item);
        }
    }
    return list.GetSize() != 0;
}

void MPWrapper::RemoveArgumentReferences(int stepIndex, int argumentIndex)
{
    ForEachReference(*this, [&](int, int, MPArguement& argument) {
        if (argument.GetReferenceStep() != stepIndex)
            return;
        if (argument.GetReferenceArgument() == argumentIndex)
            argument.SetReferenceFields(0, 0, 0);
        else if (argument.GetReferenceArgument() > argumentIndex)
            argument.SetReferenceFields(1, stepIndex, argument.GetReferenceArgument() - 1);
    });
}

void MPWrapper::RenumberReferences(int first, int second)
{
    ForEachReference(*this, [&](int, int, MPArguement& argument) {
        const int target = argument.GetReferenceStep();
        const int targetArgument = argument.GetReferenceArgument();
        if (first == second) { // step first was deleted
            if (target == first)
                argument.SetReferenceFields(0, 0, 0);
            else if (target > first)
                argument.SetReferenceFields(1, target - 1, targetArgument);
        } else if (first == -1) { // a step was inserted at second
            if (target >= second)
                argument.SetReferenceFields(1, target + 1, targetArgument);
        } else if (target == first) { // steps first and second changed places
            argument.SetReferenceFields(1, second, targetArgument);
        } else if (target == second) {
            argument.SetReferenceFields(1, first, targetArgument);
        }
    });
    RenumberStepIds(first, second);
}

void MPWrapper::RenumberStepIds(int first, int second)
{
    // Step ids hold plain step numbers: they follow the same moves, but one whose step was deleted keeps
    // its number (now the step that took its place) and the operator is told.
    for (int s = 0; s < GetStepCount(); ++s) {
        MPStep& step = *GetStepAt(s);
        for (int a = 0; a < step.GetArgumentCount(); ++a) {
            auto* stepId = dynamic_cast<MPStepIDArguement*>(step.GetArgumentAt(a));
            if (!stepId || stepId->IsReference())
                continue;
            LONG& target = stepId->Own().m_value;
            if (first == second) {
                if (target == first) {
                    CString text;
                    text.Format("%s %d", BKWLang.Get("Target of Reference Deleted - Step "), s);
                    AfxMessageBox(text, MB_OK);
                } else if (target > first) {
                    --target;
                }
            } else if (first == -1) {
                if (target >= second)
                    ++target;
            } else if (target == first) {
                target = second;
            } else if (target == second) {
                target = first;
            }
        }
    }
}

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
    copy->m_filePath = m_filePath;
    copy->m_planFolder = m_planFolder;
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

bool MPWrapper::Save()
{
    if (HasEmbeddedSource())
        return SaveToEmbeddedSource();
    if (m_filePath == BKWLang.Get("Untitled")) {
        CFileDialog dialog(FALSE, "mp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kPlanFilter);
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
    CString folder, name;
    StringHelper::ExtractDirectoryAndFilenameFromPath(path, folder, name);
    m_planFolder = folder;
    m_fileName = name;
    return true;
}

bool MPWrapper::OpenWithDialog()
{
    CFileDialog dialog(TRUE, "mp", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPlanFilter);
    const CString title = BKWLang.Get("Load or Create Measurement Plan File");
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return false;
    return LoadFromFile(dialog.GetPathName());
}

bool MPWrapper::CheckPassword()
{
    if (m_password.IsEmpty())
        return true;
    const CString digest = PromptForPassword(BKWLang.Get("This Measurement Plan is password-protected"));
    if (!JobPasswordRecordAccepts(m_password, digest))
        return false;
    if (JobPasswordRecordNeedsUpgrade(m_password))
        m_password = MakeJobPasswordRecord(digest);
    return true;
}

void MPWrapper::SetPasswordDigest(const CString& digest)
{
    m_password = digest.IsEmpty() ? CString() : MakeJobPasswordRecord(digest);
}

bool MPWrapper::OpenEditor()
{
    if (!CheckPassword()) {
        AfxMessageBox(BKWLang.Get("This Measurement Plan can not be edited without the correct password"));
        delete this;
        return false;
    }
    m_editor = new DMPEditor(this);
    m_editor->Create(IDD_MP_EDITOR);
    m_editor->ShowWindow(SW_SHOW);
    return true;
}
