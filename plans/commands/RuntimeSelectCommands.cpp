// The runtime select commands: the step shows its prompt at the cursor of the 3-D view and waits for
// the operator's picks; its result comes when the selection ends (CTDoc::CompleteRuntimeSelect).
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "view/selection/PickKind.h"

int CTDoc::MPRuntimeSelect(MPStep& step, int commandId, int pickKind, bool onePick)
{
    auto* prompt = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!prompt)
        return 0;
    CString text = prompt->m_value;
    if (!onePick)
        text += BKWLang.Get(" (Enter when Done)");
    // Without a view nobody could pick: the step would wait for ever.
    if (!BeginRuntimeSelect(text, pickKind, onePick, &step, commandId))
        return FailStep(*this, step, BKWLang.Get("Runtime selection needs the 3-D view."));
    return 1;
}

namespace
{

const MPCommandRegistration
    collectionName(1004, &DocumentMember<&CTDoc::MPRuntimeSelect, 1004, int(PickKind::Collection), true>);
const MPCommandRegistration pointName(1013, &DocumentMember<&CTDoc::MPRuntimeSelect, 1013, int(PickKind::Point), true>);
const MPCommandRegistration objectName(1017,
                                       &DocumentMember<&CTDoc::MPRuntimeSelect, 1017, int(PickKind::Object), true>);
const MPCommandRegistration pointList(1014,
                                      &DocumentMember<&CTDoc::MPRuntimeSelect, 1014, int(PickKind::Points), false>);
const MPCommandRegistration objectList(1016,
                                       &DocumentMember<&CTDoc::MPRuntimeSelect, 1016, int(PickKind::Objects), false>);
const MPCommandRegistration
    instrumentList(1025, &DocumentMember<&CTDoc::MPRuntimeSelect, 1025, int(PickKind::Instruments), false>);

} // namespace
