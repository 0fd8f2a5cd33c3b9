// The plan command that jumps a live instrument to a new station: a new instrument of its model takes
// over its interface program.
#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

// "Jump Instrument To New Location"
int CTDoc::MPJumpInstrument(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    if (!instrument->IsInterfaceConnected()) {
        CString text;
        text.Format("%s %d %s", BKWLang.Get("Instrument"), instrument->GetIndex().GetIndex(),
                    BKWLang.Get("not a LIVE instrument."));
        return FailStep(*this, step, text);
    }
    auto* hide = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!hide)
        return 0;
    CString problem;
    if (!instrument->AddJumpInstrument(false, problem))
        return FailStep(*this, step, BKWLang.Get("Failed to Add New Instrument"));
    if (hide->m_value) {
        instrument->SetShown(false);
        RepaintTreeAndUpdateView();
    }
    return StepSucceeded(step);
}

namespace InstrumentJumpCommand
{

const MPCommandRegistration jumpInstrument(2674, &DocumentMember<&CTDoc::MPJumpInstrument>);

} // namespace InstrumentJumpCommand
