// Plan commands on datashare (VereRivoz) files: named values that plans share with other programs
// and with later runs, in files on disk or embedded in the job.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/VereRivoz.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/editor/GridStepArgProcessor.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>

namespace vererivoz_commands
{
namespace
{

// The file named by argument 0: the embedded name, or the disk path resolved against the plan's folder.
bool ReadStorePath(MPStep& step, CString& path, bool& embedded)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return false;
    embedded = file.embedded;
    path = embedded ? file.value : file.path;
    return true;
}

// Tells a writer's reason, when it gave one, and fails the step.
int FailWrite(MPStep& step, const CString& error)
{
    if (!error.IsEmpty())
        AfxMessageBox(error);
    return StepFailedWithoutText(step);
}

// How each kind is named in the step's type codes and in the text of a missing value.
template <class Value> struct KindOf;
template <> struct KindOf<MPArgReturnInt> {
    using Stored = int;
    static constexpr int typeCode = 100;
    static constexpr const char* missing = "Unable to locate Integer";
};
template <> struct KindOf<MPArgReturnDouble> {
    using Stored = double;
    static constexpr int typeCode = 101;
    static constexpr const char* missing = "Unable to locate Double";
};
template <> struct KindOf<MPArgReturnString> {
    using Stored = CString;
    static constexpr int typeCode = 103;
    static constexpr const char* missing = "Unable to locate String";
};
template <> struct KindOf<MPArgReturnVector> {
    using Stored = Vector;
    static constexpr int typeCode = 105;
    static constexpr const char* missing = "Unable to locate Vector";
};
template <> struct KindOf<MPArgReturnTransform> {
    using Stored = Transform;
    static constexpr int typeCode = 109;
    static constexpr const char* missing = "Unable to locate Transform";
};

// Adds the value of a step argument of one of the store's kinds under its label; other kinds are skipped.
bool AddArgumentValue(MPStep& step, int index, VereRivoz& store)
{
    const MPArguement& argument = *step.GetArgumentAt(index);
    const CString label = argument.GetLabel();
    switch (argument.GetTypeCode()) {
    case 100:
        if (auto* v = step.GetArgumentAs<MPArgReturnInt>(index, 100)) {
            store.AddValue(label, int(v->m_value));
            return true;
        }
        return false;
    case 101:
        if (auto* v = step.GetArgumentAs<MPArgReturnDouble>(index, 101)) {
            store.AddValue(label, v->m_value);
            return true;
        }
        return false;
    case 103:
        if (auto* v = step.GetArgumentAs<MPArgReturnString>(index, 103)) {
            store.AddValue(label, v->m_value);
            return true;
        }
        return false;
    case 104:
        if (auto* v = step.GetArgumentAs<MPArgReturnBool>(index, 104)) {
            store.AddValue(label, v->m_value != 0);
            return true;
        }
        return false;
    case 105:
        if (auto* v = step.GetArgumentAs<MPArgReturnVector>(index, 105)) {
            store.AddValue(label, v->m_value);
            return true;
        }
        return false;
    case 109:
        if (auto* v = step.GetArgumentAs<MPArgReturnTransform>(index, 109)) {
            store.AddValue(label, v->m_value);
            return true;
        }
        return false;
    default:
        return true;
    }
}

// The file to append to: an embedded one is read from a temporary copy. False after telling why.
bool ReadExisting(CTDoc& doc, const MPWrapper& plan, const CString& path, bool embedded, VereRivoz& store)
{
    CString readPath = path;
    CString error;
    if (embedded && !plan.ExtractEmbeddedFile(path, readPath, error)) {
        AfxMessageBox(BKWLang.Get(error));
        return false;
    }
    const bool read = doc.ReadVereRivozFile(readPath, false, store, error);
    if (embedded)
        std::remove(readPath);
    if (!read)
        AfxMessageBox(BKWLang.Get("Could not open existing file"));
    return read;
}

// Whether a step takes its value from the file or puts it into the file.
enum Access { get, set };

// "Get ... From VereRivoz File": the named value of the file into argument 2.
// "Set ... In VereRivoz File": argument 2 under the name in an existing file, written back in its form.
// Value is the argument's value class (MPArgReturnInt, ...Double, ...String, ...Vector, ...Transform).
template <Access access, class Value> int ValueStep(CTDoc* document, const MPWrapper& plan, MPStep& step)
{
    if (!document) {
        FailWithoutDocument(step);
        return 0;
    }
    using Kind = KindOf<Value>;
    CString path;
    bool embedded = false;
    auto* name = ReadStorePath(step, path, embedded) ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* value = name ? step.GetArgumentAs<Value>(2, Kind::typeCode) : nullptr;
    if (!value)
        return StepFailedWithoutText(step);
    VereRivoz store;
    CString error;
    bool binary = true;
    if (!document->ReadVereRivozFile(path, embedded, store, error, access == set ? &binary : nullptr))
        return FailStep(*document, step, error);
    if constexpr (access == get) {
        typename Kind::Stored found{};
        if (!store.FindValue(name->m_value, found))
            return FailStep(*document, step, NotFoundText(Kind::missing, name->m_value));
        value->m_value = found;
    } else {
        const auto stored = static_cast<typename Kind::Stored>(value->m_value);
        if (!store.SetValue(name->m_value, stored))
            store.AddValue(name->m_value, stored);
        if (!plan.WriteVereRivoz(path, binary, embedded, store, error))
            return FailWrite(step, error);
    }
    return StepSucceeded(step);
}

} // namespace
} // namespace vererivoz_commands

// "Save VereRivoz File": the step's arguments after the third, each under its label, optionally
// added to what the file holds.
int MPWrapper::DoSaveVereRivozFile(MPStep& step)
{
    CTDoc* document = GetCurrentDoc();
    if (!document) {
        FailWithoutDocument(step);
        return 0;
    }
    CString path;
    bool embedded = false;
    if (step.GetArgumentCount() < 3 || !vererivoz_commands::ReadStorePath(step, path, embedded))
        return StepFailedWithoutText(step);
    auto* binary = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    auto* append = binary ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!append)
        return StepFailedWithoutText(step);
    VereRivoz store;
    CString error;
    if (append->m_value && !vererivoz_commands::ReadExisting(*document, *this, path, embedded, store))
        return StepFailedWithoutText(step);
    for (int i = 3; i < step.GetArgumentCount(); ++i)
        if (!vererivoz_commands::AddArgumentValue(step, i, store))
            return StepFailedWithoutText(step);
    if (!WriteVereRivoz(path, binary->m_value != 0, embedded, store, error))
        return vererivoz_commands::FailWrite(step, error);
    return StepSucceeded(step);
}

int MPWrapper::DoLoadVereRivozFile(MPStep& step)
{
    if (!GetCurrentDoc()) {
        FailWithoutDocument(step);
        return 0;
    }
    if (!GridStepArgProcessor::LoadVereRivozArguments(&step))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int MPWrapper::DoGetVereRivozInteger(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::get, MPArgReturnInt>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoGetVereRivozDouble(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::get, MPArgReturnDouble>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoGetVereRivozString(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::get, MPArgReturnString>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoGetVereRivozVector(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::get, MPArgReturnVector>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoGetVereRivozTransform(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::get, MPArgReturnTransform>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoSetVereRivozInteger(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::set, MPArgReturnInt>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoSetVereRivozDouble(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::set, MPArgReturnDouble>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoSetVereRivozString(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::set, MPArgReturnString>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoSetVereRivozVector(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::set, MPArgReturnVector>(GetCurrentDoc(), *this, step);
}

int MPWrapper::DoSetVereRivozTransform(MPStep& step)
{
    return vererivoz_commands::ValueStep<vererivoz_commands::set, MPArgReturnTransform>(GetCurrentDoc(), *this, step);
}

namespace vererivoz_commands
{
namespace
{

const MPCommandRegistration loadStore(2106, &OnThePlan<&MPWrapper::DoLoadVereRivozFile>);
const MPCommandRegistration saveStore(2107, &OnThePlan<&MPWrapper::DoSaveVereRivozFile>);
const MPCommandRegistration getInteger(2151, &OnThePlan<&MPWrapper::DoGetVereRivozInteger>);
const MPCommandRegistration getDouble(2152, &OnThePlan<&MPWrapper::DoGetVereRivozDouble>);
const MPCommandRegistration getString(2153, &OnThePlan<&MPWrapper::DoGetVereRivozString>);
const MPCommandRegistration getVector(2154, &OnThePlan<&MPWrapper::DoGetVereRivozVector>);
const MPCommandRegistration getTransform(2155, &OnThePlan<&MPWrapper::DoGetVereRivozTransform>);
const MPCommandRegistration setInteger(2156, &OnThePlan<&MPWrapper::DoSetVereRivozInteger>);
const MPCommandRegistration setDouble(2157, &OnThePlan<&MPWrapper::DoSetVereRivozDouble>);
const MPCommandRegistration setString(2158, &OnThePlan<&MPWrapper::DoSetVereRivozString>);
const MPCommandRegistration setVector(2159, &OnThePlan<&MPWrapper::DoSetVereRivozVector>);
const MPCommandRegistration setTransform(2160, &OnThePlan<&MPWrapper::DoSetVereRivozTransform>);

} // namespace
} // namespace vererivoz_commands
