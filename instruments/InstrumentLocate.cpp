// Instrument: the locate command.
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DLocateInstrumentPrompt.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The selection mode of each method, in the order of the prompt's choices.
constexpr SelectionMode kMethodModes[] = {
    SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints,
    SelectionMode::GuideStartSixPointAlign,
    SelectionMode::InstrumentLocateTransformToPartBestFit,
    SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321,
    SelectionMode::InstrumentLocateTransformToPartFrameToFrame,
    SelectionMode::InstrumentLocateTransformToPart3Planes,
};
} // namespace

// Turns the operator's choice into a selection mode and announces it to the views; the placement
// is not changed here. Cancelling ends without a message.
void Instrument::PointAt()
{
    DLocateInstrumentPrompt prompt;
    DlgFontCode::PreModalWithFont(&prompt, DLocateInstrumentPrompt::IDD);
    if (prompt.DoModal() != IDOK)
        return;
    const int method = DLocateInstrumentPrompt::s_method;
    // The choice is used as an index into the table, so both ends are checked: with six modes, 0
    // to 5 pass, while -1 or 6 brings the message.
    if (method < 0 || method >= int(std::size(kMethodModes))) {
        AfxMessageBox(BKWLang.Get("Invalid option"));
        return;
    }
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // The hint is a local object passed by address, so it is valid only until UpdateAllViews
    // returns.
    ViewHint::LocateStart start(kMethodModes[method], *this);
    document->UpdateAllViews(nullptr, ViewHint::BeginLocate, &start);
}
