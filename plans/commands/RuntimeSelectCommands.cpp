// The runtime select commands: the step shows its prompt at the cursor of the 3-D view and waits for
// the operator's picks; its result comes when the selection ends (CTDoc::CompleteRuntimeSelect).
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "view/selection/PickKind.h"

namespace
{

template <int CommandId, PickKind Kind, bool OnePick> int RuntimeSelect(CTDoc& doc, MPStep& step)
{
    auto* prompt = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!prompt)
        return 0;
    CString text = prompt->m_value;
    if (!OnePick)
        text += BKWLang.Get(" (Enter when Done)");
    // Without a view nobody could pick: the step would wait for ever.
    if (!doc.BeginRuntimeSelect(text, int(Kind), OnePick, &step, CommandId))
        return FailStep(doc, step, BKWLang.Get("Runtime selection needs the 3-D view."));
    return 1;
}

const MPCommandRegistration collectionName(1004, &WithDocument<RuntimeSelect<1004, PickKind::Collection, true>>);
const MPCommandRegistration pointName(1013, &WithDocument<RuntimeSelect<1013, PickKind::Point, true>>);
const MPCommandRegistration objectName(1017, &WithDocument<RuntimeSelect<1017, PickKind::Object, true>>);
const MPCommandRegistration pointList(1014, &WithDocument<RuntimeSelect<1014, PickKind::Points, false>>);
const MPCommandRegistration objectList(1016, &WithDocument<RuntimeSelect<1016, PickKind::Objects, false>>);
const MPCommandRegistration instrumentList(1025,
                                           &WithDocument<RuntimeSelect<1025, PickKind::Instruments, false>>);

} // namespace
