#include "plans/VXSdkRemoteMPCommandHelper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPFontArgument.h"

#include <memory>

namespace
{

CString ReasonLine(const char* text, const CString& name)
{
    CString line;
    line.Format("%s: %s", BKWLang.Get(text), name);
    return line;
}

MPArguement* FindArgumentByLabel(const MPStep& step, const CString& label)
{
    for (int i = 0; i < step.GetArgumentCount(); ++i) {
        if (StringHelper::NameCompare(step.GetArgumentAt(i)->GetLabel(), label))
            return step.GetArgumentAt(i);
    }
    return nullptr;
}

// A font travels as its comma-separated items; every other value as its value text.
bool SetFromRequest(MPArguement& argument, const CString& text)
{
    auto* font = dynamic_cast<MPFontArgument*>(&argument);
    if (!font)
        return argument.SetValueText(text) != 0;
    CStringArray items;
    StringHelper::Tokenize(text, ",", items);
    return font->SetRemoteItems(items);
}

CString AnswerText(MPArguement& argument)
{
    auto* font = dynamic_cast<MPFontArgument*>(&argument);
    if (!font)
        return argument.GetValueText();
    CStringArray items;
    font->GetRemoteItems(items);
    CString text;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        text += (i ? "," : "") + items[i];
    return text;
}

} // namespace

bool VXSdkRemoteMPCommandHelper::BuildStep(const VXIPRemoteMPCommand& command, MPWrapper& plan,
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
        MPArguement* argument = FindArgumentByLabel(added, given.m_name);
        if (!argument) {
            lines.Add(ReasonLine("Could not find argument", given.m_name));
            allSet = false;
        } else if (!SetFromRequest(*argument, given.m_value)) {
            lines.Add(ReasonLine("Invalid argument data found for argument", given.m_name));
            allSet = false;
        }
    }
    if (allSet)
        lines.RemoveAll();
    return allSet;
}

bool VXSdkRemoteMPCommandHelper::FillReply(MPStep& step, const CStringArray& lines, VXIPRemoteMPCommand& reply)
{
    reply.SetMPResult(step.m_status);
    reply.SetMPResultMessage(lines);
    for (int i = 0; i < step.GetArgumentCount(); ++i) {
        MPArguement* argument = step.GetArgumentAt(i);
        if (!argument->GetValue())
            return false;
        reply.AddArgument(new VXIPRemoteMPArgument(argument->GetLabel(), argument->GetTypeCode(),
                                                   AnswerText(*argument)));
    }
    return true;
}
