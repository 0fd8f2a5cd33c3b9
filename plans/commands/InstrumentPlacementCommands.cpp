// Plan commands that place an instrument in the job without measuring: moved from one frame to another.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// "Transform Instrument - Frame To Frame": the instrument keeps, in the destination frame, the place it
// had in the initial frame. The number of steps is not read: the move is made at once.
int MoveInstrumentBetweenFrames(CTDoc& doc, MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(doc, step, 0);
    if (!instrument)
        return 0;
    const Blob* frames[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* name = step.GetArgumentAs<MPArgReturnString>(1 + i, 150);
        if (!name)
            return 0;
        BlobRef found;
        if (!doc.FindObjectInActiveCollection(name->m_value, RUNTIME_CLASS(Frame), found))
            return FailStep(doc, step, NotFoundText("Unable to locate frame", name->m_value));
        frames[i] = doc.GetDatabase().GetBlob(found);
    }
    if (!doc.MoveInstrumentFrameToFrame(*instrument, *frames[0], *frames[1])) {
        step.ReportFailure();
        return 0;
    }
    step.ReportSuccess();
    return 1;
}

const MPCommandRegistration instrumentFrameToFrame(2723, &WithDocument<MoveInstrumentBetweenFrames>);

} // namespace
