// The upgrade of steps saved for an older catalogue version of their command, while a plan is read:
// the conversions of old arguments into their current classes, and the line each step adds to the log.
#include "plans/MPWrapper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "plans/StepUpgrade.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgReturnIntList.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPPathArguements.h"
#include "plans/arguments/MPRefListArguements.h"

#include <memory>

namespace
{

// The text of an old argument's own value.
CString OwnValueText(MPArguement& argument)
{
    // Text is taken as it stands and an integer is written in decimal, so 7 becomes "7". Other
    // value classes, and an argument without an own value, fall back on the argument's display
    // text.
    MPArgReturn* value = argument.GetOwnValue();
    if (auto* text = dynamic_cast<MPArgReturnString*>(value))
        return text->m_value;
    if (auto* number = dynamic_cast<MPArgReturnInt*>(value)) {
        CString text;
        text.Format("%d", int(number->m_value));
        return text;
    }
    return argument.GetValueText();
}

// Copies the link to another step's argument. The target is left alone when the source is not a
// reference, so its own value stays in force.
void TakeReference(MPArguement& target, const MPArguement& source)
{
    if (source.IsReference())
        target.SetReferenceFields(1, source.GetReferenceStep(), source.GetReferenceArgument());
}

// A collection object name made from an old name argument: its result flag, label, mode and
// reference, and its value's text as the object name (no collection).
std::unique_ptr<MPCollectionObjectNameArguement> CollectionObjectNameFrom(MPArguement& old)
{
    auto made = std::make_unique<MPCollectionObjectNameArguement>();
    made->SetResultFlag(old.GetResultFlag());
    made->SetLabel(old.GetLabel());
    // The mode is set before the reference fields and the value, in the same order in all
    // conversions of this file.
    made->SetMode(0, 0, old.GetMode(), nullptr);
    TakeReference(*made, old);
    made->Own().m_value.m_collection.Empty();
    made->Own().m_value.m_object = OwnValueText(old);
    return made;
}

// Puts the new argument in the place of the old one at index, bound to the plan and step, and
// deletes the old one.
void ReplaceAt(MPWrapper& plan, MPStep& step, int index, std::unique_ptr<MPArguement> made)
{
    // The old pointer is fetched before SetAt overwrites its slot, and deleted only after the new
    // argument is in place. References to the old argument are dead once this returns, so callers
    // read all they need from it beforehand.
    MPArguement* old = step.GetArgumentAt(index);
    made->SetWrapper(&plan);
    made->SetStep(&step);
    step.m_arguments.SetAt(static_cast<unsigned long>(index), made.release());
    delete old;
}

// Chooses the first mode the argument class allows, and leaves the mode alone when the class lists
// none.
void SetFirstMode(MPArguement& argument)
{
    if (argument.GetAllowedModes().GetSize() > 0)
        argument.SetMode(0, 0, argument.GetAllowedModes()[0], nullptr);
}

} // namespace

// The new argument is built completely before ReplaceAt deletes the one it is read from.
bool MPWrapper::UpgradeToCollectionObjectName(MPStep& step, int index)
{
    ReplaceAt(*this, step, index, CollectionObjectNameFrom(*step.GetArgumentAt(index)));
    return true;
}

// Converts a list argument entry by entry, keeping the order. The check on the old value comes
// before any change, so a damaged step is reported with this argument still in place.
bool MPWrapper::UpgradeToCollectionObjectNameList(MPStep& step, int index)
{
    MPArguement& old = *step.GetArgumentAt(index);
    auto* oldList = dynamic_cast<MPArgReturnArgList*>(old.GetOwnValue());
    if (!oldList)
        ThrowDamagedStep(step);
    auto made = std::make_unique<MPCollectionObjectNameRefListArguement>();
    made->SetResultFlag(old.GetResultFlag());
    made->SetLabel(old.GetLabel());
    made->SetMode(0, 0, old.GetMode(), nullptr);
    TakeReference(*made, old);
    for (unsigned long e = 0; e < oldList->m_entries.GetSize(); ++e) {
        auto element = CollectionObjectNameFrom(oldList->m_entries[e]);
        // Elements need their own binding, since ReplaceAt binds just the outer list argument.
        element->SetWrapper(this);
        element->SetStep(&step);
        made->Own().m_entries.Add(element.release());
    }
    ReplaceAt(*this, step, index, std::move(made));
    return true;
}

// Turns a list of instrument numbers into a list of instrument ids without a collection: 3 and 5
// become the object names "3" and "5". The label comes from the caller instead of the old
// argument, and the result flag is not carried over.
bool MPWrapper::UpgradeToInstrumentIdList(MPStep& step, int index, const CString& label)
{
    MPArguement& old = *step.GetArgumentAt(index);
    auto* numbers = dynamic_cast<MPArgReturnIntList*>(old.GetOwnValue());
    if (!numbers)
        ThrowDamagedStep(step);
    auto made = std::make_unique<MPCollectionInstrumentIDRefListArguement>();
    SetFirstMode(*made);
    made->SetLabel(label);
    // A reference keeps the old mode, which replaces the first allowed one set above; a plain
    // value keeps the first allowed mode.
    if (old.IsReference()) {
        made->SetMode(0, 0, old.GetMode(), nullptr);
        TakeReference(*made, old);
    }
    for (INT_PTR i = 0; i < numbers->m_value.GetSize(); ++i) {
        auto element = std::make_unique<MPCollectionInstrumentIDArguement>();
        SetFirstMode(*element);
        element->Own().m_value.m_collection.Empty();
        element->Own().m_value.m_object.Format("%d", int(numbers->m_value[i]));
        element->SetWrapper(this);
        element->SetStep(&step);
        // The list takes over the element, so release() is needed to keep the smart pointer from
        // deleting it.
        made->Own().m_entries.Add(element.release());
    }
    ReplaceAt(*this, step, index, std::move(made));
    return true;
}

// Works on argument 0 only and stamps the step with the version given. It does not look at the
// step's present version, so the caller decides whether the conversion is due.
bool MPWrapper::UpgradeToFilePathArgument(MPStep& step, int version)
{
    MPArguement& old = *step.GetArgumentAt(0);
    auto made = std::make_unique<MPFilePathArguement>();
    made->SetLabel(old.GetLabel());
    made->SetResultFlag(old.GetResultFlag());
    made->SetMode(0, 0, old.GetMode(), nullptr);
    TakeReference(*made, old);
    made->Own().m_value = OwnValueText(old);
    ReplaceAt(*this, step, 0, std::move(made));
    step.m_catalogVersion = version;
    return true;
}

// Replaces each argument of type code 140, whatever the command, and tells whether there was one.
// The indices stay valid during the loop because every replacement keeps its slot.
bool MPWrapper::UpgradeGroupNameArguments(MPStep& step)
{
    bool replaced = false;
    for (int a = 0; a < step.GetArgumentCount(); ++a) {
        MPArguement& old = *step.GetArgumentAt(a);
        if (old.GetTypeCode() != 140)
            continue;
        auto made = CollectionObjectNameFrom(old);
        // The label copied from the old argument is overwritten here, before ownership passes to
        // the step.
        made->SetLabel("Collection Group Name");
        ReplaceAt(*this, step, a, std::move(made));
        replaced = true;
    }
    return replaced;
}

// Runs the command's own rule first and the group name conversion second, then adds one line to
// the log for the step. Command 2618 is passed over without a line.
void MPWrapper::UpgradeStep(MPStep& step, CStringArray& lines)
{
    if (step.m_commandId == 2618)
        return;
    StepUpgrade upgrade(*this, step);
    bool changed = ApplyUpgradeRule(upgrade);
    if (UpgradeGroupNameArguments(step)) {
        // The group name conversion belongs to no command rule, so the step's version is brought
        // up to the catalogue's here.
        step.m_catalogVersion = GetCommandVersion(int(step.m_commandId));
        changed = true;
    }
    CString line;
    if (changed) {
        line.Format("%s %d (%s) %s", BKWLang.Get("Step").GetString(), int(step.m_stepIndex),
                    step.m_title.GetString(), BKWLang.Get("upgraded to new format").GetString());
        // Marks the whole plan as changed by the upgrade; one converted step is enough.
        m_upgraded = 1;
    } else {
        // Also reached when a rule exists for the command but none of its stages applied to the
        // step.
        line.Format("%s %d (%s) %s", BKWLang.Get("Could not upgrade step").GetString(), int(step.m_stepIndex),
                    step.m_title.GetString(), BKWLang.Get("replace with new style function").GetString());
    }
    lines.Add(line);
}
