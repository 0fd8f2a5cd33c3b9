/*
 * Builds a step from a catalogue node, stores and reads it, and gives checked access to its
 * argument values. Run hands the step to its plan, and the three report methods send the outcome
 * to the same plan as a result carrying the step index; a step that is suppressed or has no plan
 * does neither. A read that fails its class check reports the step as failed by itself unless the
 * caller asks for quiet.
 */
#include "plans/MPStep.h"

#include "olmarek/packets/MPResult.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(MPStep, CObject, 0)

namespace
{

// Commands whose new steps take a fixed number of descriptors; the editor adds the rest.
int FixedArgumentCount(int commandId)
{
    // Here -1 means no fixed count, so the step takes one argument per descriptor, while 0 is a
    // real count: a new 1801 step starts without arguments.
    switch (commandId) {
    case 2106: return 1;
    case 2107: return 3;
    case 2181: return 2;
    case 2182: return 3;
    case 1801: return 0;
    case 1802: return 1;
    case 1803: return 2;
    default: return -1;
    }
}

} // namespace

void MPStep::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(4) << m_commandId << m_title << m_commandName << m_status << m_reserved1 << m_stepIndex
           << m_documentLink << m_reserved2 << m_catalogVersion << m_comment << m_rem << m_breakpoint;
    } else {
        // Each later field is read only from the version that brought it. A version 2 record, for
        // example, fills the catalogue version and the comment but leaves m_rem and m_breakpoint
        // as the step already had them. A new field needs a higher version byte and its own test
        // after these.
        BYTE version;
        ar >> version >> m_commandId >> m_title >> m_commandName >> m_status >> m_reserved1 >> m_stepIndex >>
            m_documentLink >> m_reserved2;
        if (version >= 1)
            ar >> m_catalogVersion;
        if (version >= 2)
            ar >> m_comment;
        if (version >= 3)
            ar >> m_rem;
        if (version >= 4)
            ar >> m_breakpoint;
    }
    m_arguments.SerializeObArray(ar);
}

bool MPStep::Run()
{
    if (m_suppressed || !m_owner)
        return false;
    // The plan's return value is dropped: true says only that the step was handed over, not that
    // it succeeded.
    m_owner->ExecuteStep(this);
    return true;
}

void MPStep::CreateArguments(int nodeIndex)
{
    if (!m_owner || nodeIndex < 0 || nodeIndex >= m_owner->GetCatalogSize())
        throw CInvalidArgException("catalogue node index out of range");
    const MPFunctTreeItem& node = m_owner->GetCatalogNode(nodeIndex);
    m_commandName = node.m_name;
    m_title = node.m_name;
    m_commandId = node.m_id;
    m_catalogVersion = node.m_version;
    int count = FixedArgumentCount(node.m_id);
    if (count < 0)
        count = int(node.m_descriptors.size());
    if (node.m_id == stepCommentCommand)
        m_rem = 1;
    // Keeps the loop below inside the descriptors. A 2107 step wants 3, so a node with 2 ends
    // here, after the step has already taken the name, id and version.
    if (count > int(node.m_descriptors.size()))
        throw CInvalidArgException("more arguments than the command describes");
    for (int i = 0; i < count; ++i) {
        const ArgDescriptor& descriptor = *node.m_descriptors[size_t(i)];
        MPArguement* argument = MakeArgument(descriptor.m_typeCode);
        argument->SetLabel(descriptor.m_label);
        argument->SetResultFlag(descriptor.m_output);
        if (descriptor.m_default && argument->GetOwnValue())
            argument->GetOwnValue()->SetValue(*descriptor.m_default);
        // AddArgument only appends and binds nothing, so the plan and the step have to be set
        // here.
        argument->SetWrapper(m_owner);
        argument->SetStep(this);
        AddArgument(argument);
    }
}

int MPStep::AddArgument(MPArguement* argument)
{
    return int(m_arguments.Add(argument));
}

bool MPStep::FindArgument(const MPArguement* argument, int& index) const
{
    // Compares addresses, not contents: an equal copy of an argument is not found.
    for (int i = 0; i < GetArgumentCount(); ++i) {
        if (m_arguments.GetAt(static_cast<unsigned long>(i)) == argument) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool MPStep::HasReference() const
{
    for (int i = 0; i < GetArgumentCount(); ++i) {
        if (GetArgumentAt(i)->IsReference())
            return true;
    }
    return false;
}

MPArguement* MPStep::GetArgumentAt(int index) const
{
    if (index < 0 || index >= GetArgumentCount())
        return nullptr;
    return m_arguments.GetAt(static_cast<unsigned long>(index));
}

bool MPStep::GetArgumentValue(int index, MPArgReturn*& value) const
{
    MPArguement* argument = GetArgumentAt(index);
    if (!argument)
        return false;
    // May be null: true means only that the argument exists.
    value = argument->GetValue();
    return true;
}

bool MPStep::GetArgument(int index, int typeCode, MPArgReturn*& value, bool quiet)
{
    bool read = false;
    if (MPArguement* argument = GetArgumentAt(index)) {
        // The output is written before the class check, so after a false return it may hold a
        // value of the wrong class and must not be used.
        value = argument->GetValue();
        if (value) {
            const char* required = RequiredValueClassName(typeCode);
            const CRuntimeClass* cls = required ? CRuntimeClass::FromName(required) : nullptr;
            // A required class this program does not have yet accepts nothing.
            read = !required || (cls && value->IsKindOf(cls));
        }
    }
    if (!read && !quiet)
        ReportFailure();
    return read;
}

MPArgReturnInt* MPStep::GetResultValue()
{
    // The result object is a member that each call refills, so callers share one object that lives
    // as long as the step.
    m_resultValue.m_value = m_stepIndex;
    return &m_resultValue;
}

void MPStep::ReportSuccess()
{
    Report(MPResult::kSuccessful);
}

void MPStep::ReportFailure()
{
    if (!m_suppressed && m_owner)
        m_owner->ShowRunPanel();
    Report(MPResult::kFailure);
}

void MPStep::ReportPartialSuccess()
{
    Report(MPResult::kPartialSuccess);
}

void MPStep::Report(int status)
{
    if (m_suppressed || !m_owner)
        return;
    MPResult result(0, status);
    // The plan gets the step by its index, so m_stepIndex must match the step's place in the list
    // whenever a report goes out.
    result.SetStepIndex(m_stepIndex);
    m_owner->ProcessStepResult(result);
}
