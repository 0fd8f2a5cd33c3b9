// Plan commands that make names and texts for later steps (an incremented point name, an
// incremented text, the texts the program knows: its version, the job and plan files, the date and
// time) and that rename a group's points after a reference group's points.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/files/JobFileVersion.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/core/CTime.h"

namespace name_string_commands
{
namespace
{

// The text a system string choice names, compared letter for letter; false for any other text.
bool SystemString(CTDoc& doc, MPStep& step, const CString& content, CString& text)
{
    const CTime now = CTime::GetCurrentTime();
    if (content == "VX Version")
        text = ProgramVersionText();
    else if (content == "DOV Filename")
        text = doc.GetPathName();
    else if (content == "MP Filename")
        text = step.GetWrapper() ? step.GetWrapper()->GetFileName() : CString();
    else if (content == "Date & Time")
        text = now.Format("%A, %B %d, %Y      %H:%M");
    else if (content == "Date")
        text = now.Format("%A, %B %d, %Y");
    else if (content == "Date (Short)")
        text = now.Format("%#m/%#d/%Y");
    else if (content == "Time")
        text = now.Format("%H:%M");
    else
        return false;
    return true;
}

// The point group that argument names; false after failing the step with the text (or after the
// read failed it).
bool GroupArgument(CTDoc& doc, MPStep& step, int argument, const char* notFound, BlobRef& group)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return false;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Container), group))
        return true;
    FailStep(doc, step, BKWLang.Get(notFound));
    return false;
}

} // namespace
} // namespace name_string_commands

int CTDoc::MPIncrementPointName(MPStep& step)
{
    auto* base = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    auto* increment = base ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* result = increment ? step.GetArgumentAs<MPArgReturnPointName>(2, 142) : nullptr;
    if (!result)
        return 0;
    MPPointName name;
    name.CopyFrom(base->m_value);
    StringHelper::IncrementName(name.m_target, int(increment->m_value));
    result->m_value.CopyFrom(name);
    return StepSucceeded(step);
}

int CTDoc::MPIncrementString(MPStep& step)
{
    auto* base = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* result = base ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!result)
        return 0;
    CString text = base->m_value;
    StringHelper::IncrementName(text, 1);
    result->m_value = text;
    return StepSucceeded(step);
}

int CTDoc::MPMakeSystemString(MPStep& step)
{
    auto* content = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* result = content ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!result)
        return 0;
    CString text;
    if (!name_string_commands::SystemString(*this, step, content->m_value, text))
        return StepFailedWithoutText(step);
    result->m_value = text;
    return StepSucceeded(step);
}

int CTDoc::MPRenameAfterReference(MPStep& step, bool (CTDoc::*rename)(const BlobRef&, const BlobRef&, double, bool))
{
    BlobRef reference, group;
    if (!name_string_commands::GroupArgument(*this, step, 0, "Ref Group not found", reference) ||
        !name_string_commands::GroupArgument(*this, step, 1, "Second Group not found", group))
        return 0;
    auto* threshold = step.GetArgumentAs<MPArgReturnDouble>(2, 101);
    auto* verify = threshold ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!verify)
        return 0;
    if (!(this->*rename)(reference, group, threshold->m_value, verify->m_value != 0))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

namespace name_string_commands
{
namespace
{

const MPCommandRegistration incrementPointName(2744, &DocumentMember<&CTDoc::MPIncrementPointName>);
const MPCommandRegistration incrementString(2745, &DocumentMember<&CTDoc::MPIncrementString>);
const MPCommandRegistration makeSystemString(2747, &DocumentMember<&CTDoc::MPMakeSystemString>);
const MPCommandRegistration
    renameByProximity(2799, &DocumentMember<&CTDoc::MPRenameAfterReference, &CTDoc::RenameGroupByProximity>);
const MPCommandRegistration
    renameByDistances(2798, &DocumentMember<&CTDoc::MPRenameAfterReference, &CTDoc::RenameGroupByInterPointDistance>);

} // namespace
} // namespace name_string_commands
