/*
 * Edits the argument list of one step and tells the plan when an insertion or removal affects
 * references, which go by step and argument index. New arguments are bound to the plan and step
 * before the list takes them over. An index the step lacks ends in ThrowDamagedStep before the
 * list is changed.
 */
#include "plans/StepUpgrade.h"

#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"
#include "platform/core/Exceptions.h"

void ThrowDamagedStep(const MPStep& step)
{
    CString message;
    message.Format("step %d (%s) has fewer arguments than its command had in the version it was saved with",
                   int(step.m_stepIndex), step.m_title.GetString());
    throw CArchiveException(CArchiveException::genericException, message);
}

int StepUpgrade::Version() const
{
    return int(m_step.m_catalogVersion);
}

void StepUpgrade::SetVersion(int version)
{
    // Run calls this after the body returns, so a body that throws leaves the old version in
    // place.
    m_step.m_catalogVersion = version;
}

int StepUpgrade::ArgumentCount() const
{
    return m_step.GetArgumentCount();
}

MPArguement& StepUpgrade::At(int index)
{
    if (index < 0 || index >= ArgumentCount())
        ThrowDamagedStep(m_step);
    return *m_step.GetArgumentAt(index);
}

void StepUpgrade::Insert(int index, std::unique_ptr<MPArguement> argument)
{
    // An index equal to the count is allowed and puts the argument at the end.
    if (index < 0 || index > ArgumentCount())
        ThrowDamagedStep(m_step);
    argument->SetWrapper(&m_plan);
    argument->SetStep(&m_step);
    m_step.m_arguments.InsertAt(index, argument.release());
    // Inserting at 1 among three arguments turns the old 1 and 2 into 2 and 3.
    m_plan.ShiftReferencesForInsert(int(m_step.m_stepIndex), index);
}

void StepUpgrade::Append(std::unique_ptr<MPArguement> argument)
{
    // No existing argument changes its index here, so no references need shifting.
    argument->SetWrapper(&m_plan);
    argument->SetStep(&m_step);
    m_step.m_arguments.Add(argument.release());
}

void StepUpgrade::Remove(int index)
{
    // Called for its range check alone, which must come before the cast to unsigned below.
    At(index);
    m_step.m_arguments.DeleteAt(static_cast<unsigned long>(index));
    m_plan.ClearReferencesForRemove(int(m_step.m_stepIndex), index);
}

void StepUpgrade::Replace(int index, std::unique_ptr<MPArguement> argument)
{
    // Fetched before SetAt overwrites the slot, since the old argument is deleted by hand
    // afterwards.
    MPArguement* old = &At(index);
    argument->SetWrapper(&m_plan);
    argument->SetStep(&m_step);
    m_step.m_arguments.SetAt(static_cast<unsigned long>(index), argument.release());
    delete old;
}

void StepUpgrade::Name(int index)
{
    At(index);
    m_plan.UpgradeToCollectionObjectName(m_step, index);
}

void StepUpgrade::NameList(int index)
{
    At(index);
    m_plan.UpgradeToCollectionObjectNameList(m_step, index);
}

void StepUpgrade::InstrumentList(int index, const CString& label)
{
    At(index);
    m_plan.UpgradeToInstrumentIdList(m_step, index, label);
}

void StepUpgrade::FilePath(int version)
{
    At(0);
    m_plan.UpgradeToFilePathArgument(m_step, version);
    // Set directly, because this upgrade does not itself pass through Run.
    m_ran = true;
}
