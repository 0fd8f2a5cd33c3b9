/*
 * Keeps a plan's life cycle and its step list: setting up and emptying, adding and inserting
 * steps, saving into the embedded source and closing the editor. Both constructors go through
 * Reset, which empties the plan before it builds the catalogue. Steps carry their own position,
 * which their results report, so code that changes the order of steps must renumber them.
 */
#include "plans/MPWrapper.h"

#include "document/files/EmbeddedFile.h"
#include "document/files/JobFileVersion.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/EmbeddedMP.h"
#include "plans/SubroutineCommandIds.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/editor/DMPEditor.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CImageList.h"

IMPLEMENT_SERIAL(MPWrapper, CObject, 0)

MPWrapper::MPWrapper()
{
    Reset();
}

MPWrapper::MPWrapper(VXSdkInterface* sdk) : m_sdk(sdk)
{
    Reset();
}

MPWrapper::~MPWrapper()
{
    *m_alive = false;
    Clear();
    CloseRunPanel();
}

void MPWrapper::Reset()
{
    m_embeddedSource = nullptr;
    m_runPanel = nullptr;
    m_parent = nullptr;
    m_currentStep = 0;
    m_title = BKWLang.Get("Inspection Steps");
    m_haltMode = haltOnFailure;
    m_filePath = BKWLang.Get("Untitled");
    Clear();
    // Must follow Clear, which drops the catalogue. Called from a constructor, this virtual call
    // runs this class's version, not an override.
    BuildCatalog();
    m_password.Empty();
    m_savedWithVersion = ProgramVersionText();
    m_originNumber = 0;
    m_upgraded = 0;
}

void MPWrapper::Clear()
{
    DeleteAllVariables();
    DeleteAllSteps();
    DeleteCatalog();
    m_filePath = BKWLang.Get("Untitled");
    m_breakpointLatch = 0;
}

void MPWrapper::DeleteAllSteps()
{
    m_steps.DeleteAll();
}

void MPWrapper::DeleteCatalog()
{
    // The raw pointer refers to the catalogue held here when the plan has its own, so both are
    // dropped together. Other plans keep a shared catalogue alive through their own pointers.
    m_catalog.reset();
    m_ownCatalog = nullptr;
}

int MPWrapper::AddStep(MPStep* step)
{
    // Appending moves no other step, so no reference needs repair.
    const int position = int(m_steps.Add(step));
    step->m_stepIndex = position;
    return position;
}

int MPWrapper::InsertStep(int position, MPStep* step)
{
    // A place past the end would leave empty steps between; the step stays the caller's then.
    if (position < 0 || position > GetStepCount())
        throw CInvalidArgException("step position out of range");
    m_steps.InsertAt(position, step);
    // Inserting at 2 in a plan of 5 moves steps 2 to 4 to 3 to 5. This call moves the references
    // to them along and renumbers the steps, and the method then returns 6.
    RepairStepReferences(-1, position);
    return GetStepCount();
}

void MPWrapper::RenumberSteps()
{
    for (int i = 0; i < GetStepCount(); ++i) {
        if (MPStep* step = GetStepAt(i))
            step->m_stepIndex = i;
    }
}

MPStep* MPWrapper::GetStepAt(int index) const
{
    if (index < 0 || index >= GetStepCount())
        return nullptr;
    return m_steps.GetAt(static_cast<unsigned long>(index));
}

bool MPWrapper::IsValidArgumentReference(int step, int argument) const
{
    const MPStep* target = GetStepAt(step);
    return target && argument >= 0 && argument < target->GetArgumentCount();
}

bool MPWrapper::IsSubroutine() const
{
    // The count is tested first: it keeps both indexes in range and the first and last step
    // distinct.
    return GetStepCount() >= 2 && GetStepAt(0)->m_commandId == SubroutineCommand::DefineInputs &&
           GetStepAt(GetStepCount() - 1)->m_commandId == SubroutineCommand::DefineReturns;
}

bool MPWrapper::SaveToEmbeddedSource()
{
    if (!m_embeddedSource)
        return false;
    if (auto* plan = dynamic_cast<EmbeddedMP*>(m_embeddedSource))
        plan->SetSubroutine(IsSubroutine());
    CMemFile memory(1024);
    {
        // The archive buffers its output, so it is closed and destroyed before the memory file
        // gives up its content; otherwise the end of the record could be lacking.
        CArchive ar(&memory, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
    }
    m_embeddedSource->SetContent(memory.Detach());
    return true;
}

// The editor owns the plan it edits and deletes it when it closes; a plan that runs has none.
void MPWrapper::CloseWindows()
{
    if (auto* source = dynamic_cast<EmbeddedMP*>(m_embeddedSource))
        source->ForgetEditedPlan(this);
    m_embeddedSource = nullptr;
    // Has to stay last: closing the editor deletes this plan, so no member may be used afterwards.
    if (m_editor)
        m_editor->DestroyWindow();
}

void MPWrapper::OpenStepDocument(int stepIndex)
{
    // A bad index or a step without a link is ignored without a message.
    const MPStep* step = GetStepAt(stepIndex);
    if (step && !step->m_documentLink.IsEmpty())
        platform::ShellOpen(step->m_documentLink.GetString());
}

