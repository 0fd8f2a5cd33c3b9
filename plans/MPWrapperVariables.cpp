// MPWrapper: the plan's variable store.
#include "plans/MPWrapper.h"

#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"

#include <memory>

namespace
{
// Every lookup, insertion and deletion by name goes through this key, so that they agree on which
// names are the same.
std::string KeyOf(const CString& name)
{
    return std::string(static_cast<const char*>(VariableKey(name)));
}

// Null means either that no variable has the name or that it is of another class; the typed
// getters below treat both alike.
template <class Kind> Kind* FindOfKind(const MPWrapper& plan, const CString& name)
{
    MPVariableBase* variable = nullptr;
    return plan.FindVariable(name, variable) ? dynamic_cast<Kind*>(variable) : nullptr;
}
} // namespace

bool MPWrapper::FindVariable(const CString& name, MPVariableBase*& variable) const
{
    // Shared scopes come before the plan's own variables. The loop does not stop at a hit, so the
    // scope added last wins: with X in scopes A and then B, the X of B is returned. The own map is
    // searched only if no scope has the name, and on failure the caller's pointer is left as it
    // was.
    const std::string key = KeyOf(name);
    MPVariableBase* found = nullptr;
    for (MPVariableMap* shared : m_sharedVariables)
        if (auto entry = shared->find(key); entry != shared->end())
            found = entry->second.get();
    if (!found)
        if (auto entry = m_variables.find(key); entry != m_variables.end())
            found = entry->second.get();
    if (!found)
        return false;
    variable = found;
    return true;
}

bool MPWrapper::AddVariable(std::unique_ptr<MPVariableBase> variable)
{
    // A name with an empty key is refused, and the variable is destroyed with the parameter.
    const std::string key = KeyOf(variable->GetName());
    if (key.empty())
        return false;
    // An existing own variable with the same key is destroyed and replaced, so pointers to its
    // value end here. Shared scopes are not touched.
    m_variables[key] = std::move(variable);
    return true;
}

bool MPWrapper::DeleteVariable(const CString& name)
{
    MPVariableBase* variable = nullptr;
    if (!FindVariable(name, variable))
        return false;
    const std::string key = KeyOf(name);
    // At most one entry goes: the plan's own if it has one, otherwise that of the first shared
    // scope holding the key.
    if (m_variables.erase(key))
        return true;
    for (MPVariableMap* shared : m_sharedVariables)
        if (shared->erase(key))
            return true;
    return false;
}

bool MPWrapper::DeleteAllVariables()
{
    // Clears the plan's own variables only; those of its callers stay.
    m_variables.clear();
    return true;
}

// Works on the own map and all shared scopes, so callers' variables can go too. The result is
// false only for an empty pattern, and true even when nothing matched.
bool MPWrapper::DeleteVariablesMatching(const CString& pattern)
{
    const CString key = VariableKey(pattern);
    if (key.IsEmpty())
        return false;
    DeleteMatchingInMap(key, m_variables);
    for (MPVariableMap* shared : m_sharedVariables)
        DeleteMatchingInMap(key, *shared);
    return true;
}

bool MPWrapper::DeleteMatchingInMap(const CString& pattern, MPVariableMap& map)
{
    bool deleted = false;
    for (auto entry = map.begin(); entry != map.end();) {
        if (StringHelper::WildCardTest(pattern, entry->second->GetName(), TRUE, TRUE)) {
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            entry = map.erase(entry);
            deleted = true;
        } else {
            ++entry;
        }
    }
    return deleted;
}

// On failure the caller's value keeps what it held, so a default can be set before the call. The
// double and string getters do the same.
bool MPWrapper::GetIntegerVariable(const CString& name, int& value) const
{
    auto* variable = FindOfKind<MPVariableInteger>(*this, name);
    if (variable)
        value = int(variable->m_value);
    return variable != nullptr;
}

bool MPWrapper::GetDoubleVariable(const CString& name, double& value) const
{
    auto* variable = FindOfKind<MPVariableDouble>(*this, name);
    if (variable)
        value = variable->m_value;
    return variable != nullptr;
}

bool MPWrapper::GetStringVariable(const CString& name, CString& value) const
{
    auto* variable = FindOfKind<MPVariableString>(*this, name);
    if (variable)
        value = variable->m_value;
    return variable != nullptr;
}

// Hands out a pointer into the stored variable, not a copy: it lasts only as long as the variable
// does, and writing through it changes the variable. On failure it is set to null, as in the font
// and list getters.
bool MPWrapper::GetPointNameVariable(const CString& name, MPArgReturnPointName*& value) const
{
    auto* variable = FindOfKind<MPVariablePointName>(*this, name);
    value = variable ? &variable->m_value : nullptr;
    return variable != nullptr;
}

bool MPWrapper::GetFontVariable(const CString& name, MPArgReturnFont*& value) const
{
    auto* variable = FindOfKind<MPVariableFont>(*this, name);
    value = variable ? &variable->m_value : nullptr;
    return variable != nullptr;
}

bool MPWrapper::GetArgumentListVariable(const CString& name, MPArgReturnArgList*& value) const
{
    auto* variable = FindOfKind<MPVariableArgumentList>(*this, name);
    value = variable ? &variable->m_value : nullptr;
    return variable != nullptr;
}

// Appends the plan's own variables without clearing the vector; shared ones are left out. The map
// still owns the objects.
void MPWrapper::ListVariables(std::vector<MPVariableBase*>& variables) const
{
    for (const auto& [key, variable] : m_variables)
        variables.push_back(variable.get());
}

void MPWrapper::AddVariableScope(MPVariableMap& map)
{
    // Only the map's address is kept, so the map must outlive this plan's use of it. A map that is
    // empty at this moment is not added.
    if (!map.empty())
        m_sharedVariables.push_back(&map);
}

// The order matters to FindVariable, where the last scope wins. Outer scopes go in first and this
// plan's own map last, so the sub-plan sees its nearest caller's variable before one of the same
// name further out.
void MPWrapper::ShareVariablesWith(MPWrapper& subPlan)
{
    for (MPVariableMap* shared : m_sharedVariables)
        subPlan.AddVariableScope(*shared);
    subPlan.AddVariableScope(m_variables);
}

namespace
{
// Argument into the variable of that name and class, assigned; a new one goes into the own map.
template <class Variable, class Value>
bool SetVariableFromArgument(MPWrapper& plan, MPStep& step, const CString& name, int argument, int typeCode)
{
    auto* value = step.GetArgumentAs<Value>(argument, typeCode);
    if (!value)
        return false;
    MPVariableBase* found = nullptr;
    // A found variable may live in a caller's scope, and then the caller's value changes. A
    // variable of another class is not replaced: the call fails and leaves it alone.
    if (plan.FindVariable(name, found)) {
        auto* same = dynamic_cast<Variable*>(found);
        if (!same)
            return false;
        same->m_value.Assign(*value);
        return true;
    }
    auto made = std::make_unique<Variable>();
    made->SetName(name);
    made->m_value.Assign(*value);
    plan.AddVariable(std::move(made));
    return true;
}
} // namespace

bool MPWrapper::SetArgumentListVariableFromArgument(MPStep& step, const CString& name, int argument, int typeCode)
{
    return SetVariableFromArgument<MPVariableArgumentList, MPArgReturnArgList>(*this, step, name, argument, typeCode);
}

bool MPWrapper::SetFontVariableFromArgument(MPStep& step, const CString& name, int argument, int typeCode)
{
    return SetVariableFromArgument<MPVariableFont, MPArgReturnFont>(*this, step, name, argument, typeCode);
}
