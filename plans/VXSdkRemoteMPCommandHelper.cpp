#include "plans/VXSdkRemoteMPCommandHelper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPRemoteArgumentText.h"
#include "platform/archive/CArchive.h"

#include <memory>

namespace
{

CString ReasonLine(const char* text, const CString& name)
{
    CString line;
    line.Format("%s: %s", BKWLang.Get(text), name);
    return line;
}

// Only inputs are set by a request.
MPArguement* FindInputByLabel(const MPStep& step, const CString& label)
{
    for (int i = 0; i < step.GetArgumentCount(); ++i) {
        MPArguement* argument = step.GetArgumentAt(i);
        if (!argument->GetResultFlag() && StringHelper::NameCompare(argument->GetLabel(), label))
            return argument;
    }
    return nullptr;
}

} // namespace

IMPLEMENT_SERIAL(VXSdkRemoteMPCommandHelper, CObject, 0)

void VXSdkRemoteMPCommandHelper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE schema;
        ar >> schema;
    }
}

bool VXSdkRemoteMPCommandHelper::ApplyRemoteCommand(const VXIPRemoteMPCommand& command, MPWrapper& plan,
                                           CStringArray& lines)
{
    lines.RemoveAll();
    int node = -1;
    if (!plan.FindCommandByName(command.GetStepName(), node)) {
        lines.Add(ReasonLine("Could not find step", command.GetStepName()));
        return false;
    }
    auto step = std::make_unique<MPStep>(&plan);
    step->CreateArguments(node);
    MPStep& added = *step;
    plan.AddStep(step.release());
    lines.Add(ReasonLine("Step", command.GetStepName()));
    bool allSet = true;
    for (int i = 0; i < command.GetArgumentCount(); ++i) {
        const VXIPRemoteMPArgument& given = command.GetArgument(i);
        MPArguement* argument = FindInputByLabel(added, given.m_name);
        if (!argument) {
            lines.Add(ReasonLine("Could not find argument", given.m_name));
            allSet = false;
        } else if (!remote_argument::Set(*argument, given.m_value)) {
            lines.Add(ReasonLine("Invalid argument data found for argument", given.m_name));
            allSet = false;
        }
    }
    if (allSet)
        lines.RemoveAll();
    return allSet;
}

bool VXSdkRemoteMPCommandHelper::FillAnswer(MPStep& step, const CStringArray& lines, VXIPRemoteMPCommand& reply)
{
    reply.SetMPResult(step.m_status);
    reply.SetMPResultMessage(lines);
    for (int i = 0; i < step.GetArgumentCount(); ++i) {
        MPArguement* argument = step.GetArgumentAt(i);
        CString name, text;
        if (!remote_argument::Answer(*argument, name, text))
            return false;
        reply.AddArgument(new VXIPRemoteMPArgument(name, argument->GetTypeCode(), text));
    }
    return true;
}
