// Objects guided onto a goal by point measurements of an instrument, the axis through two targets
// monitored; lines made for other commands.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/modes/DMonitorTwoPointAxis.h"
#include "instruments/modes/DSlaveObjsToInstPoints.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
const bool g_guideObjectsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditMoveObjectsGuideObjectsIn6DUsingPointMeasurements",
                              [](SelectionBodyCall& call) { call.doc.GuideObjectsUsingPointsFromSelection(); });
    return true;
}();
} // namespace

void CTDoc::CreateLine(const CString& name, const Vector& first, const Vector& second, bool newColour,
                       Collection* collection)
{
    if (!collection)
        collection = GetDatabase().GetActiveCollection();
    if (!collection)
        return;
    auto* line = new Line;
    line->SetName(name);
    line->SetFromPoints(first, second);
    line->GetColor() = newColour ? m_pWorkingColor->GetNewObjectColor() : m_pWorkingColor->GetWorkingColor();
    collection->GetBlobs().Add(line);
    line->UpdateGeometry();
}

void CTDoc::GuideObjectsUsingPointsFromSelection()
{
    SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() < 3)
        return;
    const InstrumentRef* instrument = selection.GetSelectedInstrumentRef(0);
    const BlobRef* destination = selection.GetSelectedBlobRef(1);
    const BlobRef* moving = selection.GetSelectedBlobRef(2);
    CollectionArray& database = GetDatabase();
    if (!instrument || !destination || !moving || !database.IsValidGroupRef(*destination) ||
        !database.IsValidGroupRef(*moving))
        return;
    BKWObArray<BlobRef> objects;
    for (int i = 3; i < selection.GetSelectedCount(); ++i)
        if (const BlobRef* object = selection.GetSelectedBlobRef(i))
            objects.Add(new BlobRef(*object));
    const InstrumentRef picked = *instrument;
    const BlobRef goal = *destination, attached = *moving;
    EndSelectionMode();
    GuideObjectsUsingPointMeasurements(picked, attached, objects, goal, nullptr, nullptr, nullptr, nullptr);
}

void CTDoc::GuideObjectsUsingPointMeasurements(const InstrumentRef& instrumentRef, const BlobRef& moving,
                                               const BKWObArray<BlobRef>& objects, const BlobRef& destination,
                                               const CString* measurementGroup, const VectorTolerance* positional,
                                               const VectorTolerance* rotational, Collection* collection)
{
    CollectionArray& database = GetDatabase();
    Instrument* instrument =
        database.IsValidInstrumentRef(instrumentRef) ? database.GetInstrument(instrumentRef) : nullptr;
    if (!instrument)
        return;
    if (DSlaveObjsToInstPoints* open = instrument->GetPointGuideDialog()) {
        AfxMessageBox(BKWLang.Get("This instrument is already moving objects using points!"));
        open->SetForegroundWindow();
        return;
    }
    CollectionRef collectionRef;
    if (collection)
        database.FindCollection(collection->GetName(), collectionRef);
    auto* dialog = new DSlaveObjsToInstPoints(*this, *instrument, moving, destination, objects, collectionRef);
    if (measurementGroup)
        dialog->m_groupName = *measurementGroup;
    dialog->SetTolerances(positional, rotational);
    instrument->SetPointGuideDialog(dialog);
    if (DlgFontCode::PreModelessWithFont(dialog, DSlaveObjsToInstPoints::IDD)) {
        dialog->ShowWindow(SW_SHOW);
    } else {
        instrument->SetPointGuideDialog(nullptr);
        delete dialog;
    }
}

void CTDoc::WatchTwoPointAxis(const InstrumentRef& instrumentRef, const TargetRef& first, const TargetRef& second,
                              const CString* group, const VectorTolerance* tolerance, Collection* collection)
{
    CollectionArray& database = GetDatabase();
    Instrument* instrument =
        database.IsValidInstrumentRef(instrumentRef) ? database.GetInstrument(instrumentRef) : nullptr;
    if (!instrument)
        return;
    if (DMonitorTwoPointAxis* open = instrument->GetAxisMonitor()) {
        AfxMessageBox(BKWLang.Get("This instrument is already monitoring objects using points!"));
        open->SetForegroundWindow();
        return;
    }
    if (!database.IsValidTargetRef(first) || !database.IsValidTargetRef(second))
        return;
    auto* dialog = new DMonitorTwoPointAxis(*this, *instrument, first, second,
                                            collection ? collection->GetRef() : CollectionRef());
    dialog->m_groupName = group ? *group : BKWLang.Get("AxisCheck");
    if (tolerance)
        dialog->m_tolerance = *tolerance;
    instrument->SetAxisMonitor(dialog);
    if (DlgFontCode::PreModelessWithFont(dialog, DMonitorTwoPointAxis::IDD)) {
        dialog->ShowWindow(SW_SHOW);
    } else {
        instrument->SetAxisMonitor(nullptr);
        delete dialog;
    }
}
