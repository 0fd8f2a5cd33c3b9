// The locate commands started from an instrument's locate prompt: the mode begins as from the menu,
// then the instrument stands picked and the operator goes on with the step after it.
#include "document/CTDoc.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "view/CTView.h"

namespace
{
struct LocateStart {
    SelectionMode mode;
    void (CTView::*begin)(Instrument&);
};

constexpr LocateStart kLocateStarts[] = {
    {SelectionMode::GuideStartSixPointAlign, &CTView::BeginQuickAlignWithInstrument},
    {SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints, &CTView::BeginMeasureNominalsWithInstrument},
    {SelectionMode::InstrumentLocateTransformToPartBestFit, &CTView::BeginBestFitWithInstrument},
    {SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321, &CTView::BeginPlaneLinePointWithInstrument},
    {SelectionMode::InstrumentLocateTransformToPartFrameToFrame, &CTView::BeginFrameToFrameWithInstrument},
    {SelectionMode::InstrumentLocateTransformToPart3Planes, &CTView::BeginThreePlanesWithInstrument},
};
} // namespace

void CTView::BeginLocateWithInstrument(SelectionMode mode, Instrument& instrument)
{
    for (const LocateStart& start : kLocateStarts)
        if (start.mode == mode) {
            (this->*start.begin)(instrument);
            return;
        }
}

void CTView::BeginQuickAlignWithInstrument(Instrument& instrument)
{
    // Beginning mode 350 has the guide store the current view with its zoom.
    BeginSelection(SelectionMode::GuideStartSixPointAlign, nullptr, TRUE);
    SelectionWrapper* selection = Selection();
    if (!selection || selection->mode != SelectionMode::GuideStartSixPointAlign)
        return;
    selection->step = 2;
    selection->firstStagePicks.Add(new InstrumentRef(instrument.GetRef()));
    ShowSelectionPrompt();
}

void CTView::BeginWithInstrumentPicked(SelectionMode mode, Instrument& instrument)
{
    BeginSelection(mode, nullptr, TRUE);
    SelectionWrapper* selection = Selection();
    if (!selection || selection->mode != mode)
        return;
    selection->step = 1;
    selection->SetSelectedRefAt(0, instrument.GetRef());
    ShowSelectionPrompt();
}

void CTView::BeginMeasureNominalsWithInstrument(Instrument& instrument)
{
    BeginWithInstrumentPicked(SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints, instrument);
}

void CTView::BeginBestFitWithInstrument(Instrument& instrument)
{
    BeginWithInstrumentPicked(SelectionMode::InstrumentLocateTransformToPartBestFit, instrument);
}

void CTView::BeginPlaneLinePointWithInstrument(Instrument& instrument)
{
    BeginWithInstrumentPicked(SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321, instrument);
}

void CTView::BeginFrameToFrameWithInstrument(Instrument& instrument)
{
    BeginWithInstrumentPicked(SelectionMode::InstrumentLocateTransformToPartFrameToFrame, instrument);
}

void CTView::BeginThreePlanesWithInstrument(Instrument& instrument)
{
    BeginWithInstrumentPicked(SelectionMode::InstrumentLocateTransformToPart3Planes, instrument);
}
