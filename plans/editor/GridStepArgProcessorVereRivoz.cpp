// The arguments of a "Load VereRivoz File" step follow the values of its file.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/VereRivoz.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/GridStepArgProcessor.h"
#include "platform/ui/CWinApp.h"

#include <type_traits>

namespace
{

constexpr int loadVereRivozCommand = 2106;

// A new argument holding the value, of the argument class of the value's kind.
MPArguement* ArgumentFor(const VereRivoz::Data& data)
{
    // The kind is chosen at compile time from the type held in the variant. Each static_cast
    // relies on the argument class made just before it keeping its own value in the matching
    // MPArgReturn class.
    return std::visit(
        [](const auto& value) -> MPArguement* {
            using T = std::decay_t<decltype(value)>;
            MPArguement* argument = nullptr;
            if constexpr (std::is_same_v<T, int>) {
                argument = new MPIntArguement;
                static_cast<MPArgReturnInt*>(argument->GetOwnValue())->m_value = value;
            } else if constexpr (std::is_same_v<T, double>) {
                argument = new MPDoubleArguement;
                static_cast<MPArgReturnDouble*>(argument->GetOwnValue())->m_value = value;
            } else if constexpr (std::is_same_v<T, CString>) {
                argument = new MPStringArguement;
                static_cast<MPArgReturnString*>(argument->GetOwnValue())->m_value = value;
            } else if constexpr (std::is_same_v<T, bool>) {
                argument = new MPBoolArguement;
                static_cast<MPArgReturnBool*>(argument->GetOwnValue())->m_value = value;
            } else if constexpr (std::is_same_v<T, Vector>) {
                argument = new MPVectorArguement;
                static_cast<MPArgReturnVector*>(argument->GetOwnValue())->m_value = value;
            } else {
                // Takes every type not named above, which is the transform. A further kind in
                // VereRivoz::Data needs its own branch before this one, or it would end up here.
                argument = new MPTransformArguement;
                static_cast<MPArgReturnTransform*>(argument->GetOwnValue())->m_value = value;
            }
            return argument;
        },
        data);
}

} // namespace

// Touches no editor, being static, so a caller that shows the step has to refresh it.
bool GridStepArgProcessor::LoadVereRivozArguments(MPStep* step, bool reportEmbeddedFailure)
{
    if (!step || step->m_commandId != loadVereRivozCommand)
        return false;
    auto* text = step->GetArgumentAs<MPArgReturnString>(0, 103);
    CTDoc* document = GetCurrentDoc();
    // Without a readable path argument or an open document the step keeps its old arguments,
    // because this comes before the deletion.
    if (!text || !document)
        return false;
    CString path = text->m_value;
    MPWrapper* plan = step->GetWrapper();
    // A step without a plan counts as not embedded, and its path is then used as written.
    const bool embedded = plan && plan->IsEmbeddedFileValue(path, step->GetArgumentAt(0)->GetMode(), true);
    if (!embedded && plan)
        plan->ResolveRelativePath(path);
    // Deleting at index 1 moves the later arguments down, so the index stays fixed: with four
    // arguments it runs three times and leaves the path. It comes before the read, so a failed
    // read leaves the path alone.
    while (step->GetArgumentCount() > 1)
        step->m_arguments.DeleteAt(1);

    VereRivoz store;
    CString error;
    // The cases are told apart by the translated text, so the reader has to report this one in
    // exactly these words.
    if (!document->ReadVereRivozFile(path, embedded, store, error)) {
        // A file that was found but cannot be read gives no value arguments, without a message.
        if (error != BKWLang.Get("Problem reading datashare file.")) {
            AfxMessageBox(error);
            if (embedded && reportEmbeddedFailure)
                step->ReportFailure();
        }
        return false;
    }
    // The arguments follow the order of the store's values, so the first value becomes argument 1.
    for (const VereRivoz::Value& value : store.GetValues()) {
        MPArguement* argument = ArgumentFor(value.data);
        argument->SetLabel(value.name);
        argument->SetWrapper(plan);
        argument->SetStep(step);
        step->AddArgument(argument);
    }
    return true;
}
