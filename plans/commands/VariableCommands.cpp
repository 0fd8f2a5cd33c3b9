// Plan commands that set, read and delete the plan's variables. A failure changes no variable.
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/values/MPNames.h"
#include "plans/variables/MPVariable.h"

#include <memory>

namespace
{

int Fail(MPStep& step)
{
    step.ReportFailure();
    return 0;
}

// Argument 0 without its blanks; false when nothing is left.
bool ReadName(MPStep& step, CString& name)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!text)
        return false;
    name = text->m_value;
    name.Remove(' ');
    return !name.IsEmpty();
}

// An argument's value into a variable: numbers and texts are copied, the rest assigned.
template <class Target, class Source> void Transfer(Target& target, const Source& source)
{
    target.m_value = source.m_value;
}
void Transfer(MPVariablePointName& target, const MPArgReturnPointName& source) { target.m_value.Assign(source); }

// Argument 1 into the variable of that name: an existing one must be of this kind, a new one goes
// into the plan's own map.
template <class Variable, class Value, int TypeCode> int SetVariable(MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    CString name;
    auto* value = plan && ReadName(step, name) ? step.GetArgumentAs<Value>(1, TypeCode) : nullptr;
    if (!value)
        return Fail(step);
    MPVariableBase* found = nullptr;
    if (plan->FindVariable(name, found)) {
        auto* same = dynamic_cast<Variable*>(found);
        if (!same)
            return Fail(step);
        Transfer(*same, *value);
    } else {
        auto made = std::make_unique<Variable>();
        made->SetName(name);
        Transfer(*made, *value);
        plan->AddVariable(std::move(made));
    }
    step.ReportSuccess();
    return 1;
}

// The font and list commands: argument 1 into the variable of that name, through the plan's setter.
template <bool (MPWrapper::*Set)(MPStep&, const CString&, int, int), int TypeCode>
int SetThroughPlan(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    CString name;
    if (!plan || !ReadName(step, name) || !(plan->*Set)(step, name, 1, TypeCode))
        return Fail(step);
    step.ReportSuccess();
    return 1;
}

// The store's value of that name and kind into the output; false, the output unchanged, without one.
bool Fetch(const MPWrapper& plan, const CString& name, MPArgReturnInt& output)
{
    int value = 0;
    if (!plan.GetIntegerVariable(name, value))
        return false;
    output.m_value = value;
    return true;
}
bool Fetch(const MPWrapper& plan, const CString& name, MPArgReturnDouble& output)
{
    return plan.GetDoubleVariable(name, output.m_value);
}
bool Fetch(const MPWrapper& plan, const CString& name, MPArgReturnString& output)
{
    return plan.GetStringVariable(name, output.m_value);
}
bool Fetch(const MPWrapper& plan, const CString& name, MPArgReturnPointName& output)
{
    MPArgReturnPointName* value = nullptr;
    if (!plan.GetPointNameVariable(name, value))
        return false;
    output.m_value.CopyFrom(value->m_value);
    return true;
}
bool Fetch(const MPWrapper& plan, const CString& name, MPArgReturnFont& output)
{
    MPArgReturnFont* value = nullptr;
    if (!plan.GetFontVariable(name, value))
        return false;
    output.Assign(*value);
    return true;
}
bool Fetch(const MPWrapper& plan, const CString& name, MPArgReturnArgList& output)
{
    MPArgReturnArgList* value = nullptr;
    if (!plan.GetArgumentListVariable(name, value))
        return false;
    output.Assign(*value);
    return true;
}

// The variable of that name and kind into argument 1; the output stays as it was without one.
template <class Value, int TypeCode> int GetVariable(MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    CString name;
    auto* output = plan && ReadName(step, name) ? step.GetArgumentAs<Value>(1, TypeCode) : nullptr;
    if (!output || !Fetch(*plan, name, *output))
        return Fail(step);
    step.ReportSuccess();
    return 1;
}

// A delete of the plan's store on the name (or pattern) of argument 0.
template <bool (MPWrapper::*Delete)(const CString&)> int DeleteBody(CTDoc*, MPStep& step)
{
    CString name;
    MPWrapper* plan = step.GetWrapper();
    if (!plan || !ReadName(step, name) || !(plan->*Delete)(name))
        return Fail(step);
    step.ReportSuccess();
    return 1;
}

template <class Variable, class Value, int TypeCode> MPCommandBody Setter()
{
    return [](CTDoc*, MPStep& step) { return SetVariable<Variable, Value, TypeCode>(step); };
}

template <class Value, int TypeCode> MPCommandBody Getter()
{
    return [](CTDoc*, MPStep& step) { return GetVariable<Value, TypeCode>(step); };
}

const MPCommandRegistration setInteger(5301, Setter<MPVariableInteger, MPArgReturnInt, 100>());
const MPCommandRegistration getInteger(5302, Getter<MPArgReturnInt, 100>());
const MPCommandRegistration setDouble(5303, Setter<MPVariableDouble, MPArgReturnDouble, 101>());
const MPCommandRegistration getDouble(5304, Getter<MPArgReturnDouble, 101>());
const MPCommandRegistration setString(5305, Setter<MPVariableString, MPArgReturnString, 103>());
const MPCommandRegistration getString(5306, Getter<MPArgReturnString, 103>());
const MPCommandRegistration setObjectList(5309, &SetThroughPlan<&MPWrapper::SetArgumentListVariableFromArgument, 198>);
const MPCommandRegistration getObjectList(5310, Getter<MPArgReturnArgList, 198>());
const MPCommandRegistration setPointList(5311, &SetThroughPlan<&MPWrapper::SetArgumentListVariableFromArgument, 143>);
const MPCommandRegistration getPointList(5312, Getter<MPArgReturnArgList, 143>());
const MPCommandRegistration setFont(5313, &SetThroughPlan<&MPWrapper::SetFontVariableFromArgument, 375>);
const MPCommandRegistration getFont(5314, Getter<MPArgReturnFont, 375>());
const MPCommandRegistration setPointName(5315, Setter<MPVariablePointName, MPArgReturnPointName, 142>());
const MPCommandRegistration getPointName(5316, Getter<MPArgReturnPointName, 142>());
const MPCommandRegistration deleteVariable(5307, &DeleteBody<&MPWrapper::DeleteVariable>);
const MPCommandRegistration deleteMatching(5308, &DeleteBody<&MPWrapper::DeleteVariablesMatching>);

} // namespace
