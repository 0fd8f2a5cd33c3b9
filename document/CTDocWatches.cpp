// Observers, watches and pointing: live read-outs attached to instruments, and aiming an
// instrument at a point.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/WatchClosestPoint.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchPoint.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"

namespace
{

// The modes that need a point expect a fixed order of picks: the instrument at position 0 and the
// point at position 1.
const bool g_watchBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentPointInstrumentAtAPoint",
                              [](SelectionBodyCall& call) { call.doc.PointInstrumentAtPoint(); });
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddPointToPoint",
                              [](SelectionBodyCall& call) { call.doc.AddPointWatchFromSelection(); });
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddClosestPoint",
                              [](SelectionBodyCall& call) { call.doc.AddClosestPointWatchFromSelection(); });
    // The reference still belongs to the selection. That works because AddInstrumentWatch resolves
    // it and reads the name before FinishNewWatch ends the mode.
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddInstrumentSPoint", [](SelectionBodyCall& call) {
        if (const InstrumentRef* instrument = call.doc.m_pSelection->GetSelectedInstrumentRef(0))
            call.doc.AddInstrumentWatch(*instrument, -1);
    });
    return true;
}();

// The common finish of a new watch: its window opens, the instrument takes it over and feeds it at
// once, and the view redraws.
void FinishNewWatch(CTDoc& document, Instrument& instrument, WatchItem* item, int stepIndex)
{
    // Document and step are set before the window opens, so it never opens on an item that lacks
    // them.
    item->SetDocument(&document);
    item->m_result.SetStepIndex(stepIndex);
    item->OpenWindow();
    document.EndSelectionMode();
    // The item must be in the list before UpdateWatchWindows runs, or the first update would pass
    // it by.
    instrument.GetWatchItems().Add(item);
    instrument.UpdateWatchWindows();
    document.UpdateView();
}

} // namespace

// Returns 0 when either pick is missing or does not resolve, otherwise whatever AimAt returns.
int CTDoc::PointInstrumentAtPoint()
{
    const InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    const TargetRef* point = m_pSelection->GetSelectedTargetRef(1);
    Instrument* device = instrument ? m_pCollections->GetInstrument(*instrument) : nullptr;
    const Target* target = point ? m_pCollections->GetTarget(*point) : nullptr;
    if (!device || !target)
        return 0;
    return device->AimAt(*target->GetPosition());
}

// A tolerance of 0.0 means no tolerance: 0.5 switches the check on, 0.0 leaves it off. If the
// instrument or the point does not resolve, the method returns before a watch is allocated.
void CTDoc::AddPointWatch(const InstrumentRef& instrument, const TargetRef& point, double tolerance, int stepIndex)
{
    Instrument* device = m_pCollections->GetInstrument(instrument);
    const Target* target = m_pCollections->GetTarget(point);
    if (!device || !target)
        return;
    auto* watch = new WatchPoint;
    FormatTargetName(point, watch->m_strName);
    watch->m_nominal = *target->GetPosition();
    watch->m_dTolerance = tolerance;
    watch->m_bToleranceOn = tolerance != 0.0;
    BlobRef frame;
    VectorTolerance own;
    // GetTolerance fills frame, so the comparison has to come second. The point's own tolerance is
    // used only when its frame is the current working frame; otherwise the watch keeps just the
    // tolerance passed in.
    if (target->GetTolerance().GetTolerance(frame, own) && frame == m_workingFrameRef) {
        watch->SetPointTolerance(frame, own);
        watch->SetTitleSuffix(BKWLang.Get("(Pt. Tol)"));
    }
    FinishNewWatch(*this, *device, watch, stepIndex);
}

void CTDoc::AddPointWatchFromSelection()
{
    const InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    const TargetRef* point = m_pSelection->GetSelectedTargetRef(1);
    if (!instrument || !point)
        return;
    // Copies are needed because the pointers lead into the selection, which EndSelectionMode
    // resets on the next lines. FinishNewWatch ends the mode once more.
    const InstrumentRef device(*instrument);
    const TargetRef target(*point);
    EndSelectionMode();
    AddPointWatch(device, target, 0.0, -1);
}

// The watch gets its own copies of both lists before FinishNewWatch ends the selection mode, so it
// does not depend on the caller's lists afterwards.
void CTDoc::AddClosestPointWatch(const InstrumentRef& instrument, const BKWObArray<BlobRef>& groups,
                                 const BKWObArray<TargetRef>& points, double tolerance, int stepIndex)
{
    Instrument* device = m_pCollections->GetInstrument(instrument);
    if (!device)
        return;
    auto* watch = new WatchClosestPoint;
    watch->m_strName = BKWLang.Get("Closest Point");
    watch->m_groups.Copy(groups);
    watch->m_points.Copy(points);
    watch->m_dTolerance = tolerance;
    FinishNewWatch(*this, *device, watch, stepIndex);
}

// Instrument and points are copied out of the selection first. The group list is passed empty, so
// only the picked points compete, with no tolerance and step index -1.
void CTDoc::AddClosestPointWatchFromSelection()
{
    const InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    if (!instrument)
        return;
    const InstrumentRef device(*instrument);
    BKWObArray<TargetRef> points;
    points.Copy(m_pSelection->pointPicks);
    AddClosestPointWatch(device, BKWObArray<BlobRef>(), points, 0.0, -1);
}

// Compares the straight distance from position to each candidate, groups first and single points
// after. When it returns false, found has not been written.
bool CTDoc::FindClosestPoint(const Vector& position, const BKWObArray<BlobRef>& groups,
                             const BKWObArray<TargetRef>& points, TargetRef& found) const
{
    // The start value is also a limit: a point at this distance or farther is never reported.
    double best = 1000000.0;
    bool any = false;
    auto consider = [&](const Vector& at, const TargetRef& reference) {
        const double distance = (at - position).Length();
        // The strict comparison keeps the first of equal distances: with 5, 3 and 3 the second
        // candidate wins. A point that is listed singly and also lies in a listed group is
        // therefore reported through its group.
        if (distance < best) {
            best = distance;
            found = reference;
            any = true;
        }
    };
    for (unsigned long g = 0; g < groups.GetSize(); ++g) {
        // An entry that does not resolve to a point group is skipped, and the search goes on with
        // the others.
        const Container* group = m_pCollections->GetTargetGroup(groups[g]);
        if (!group)
            continue;
        const ContainerTargetArray& targets = group->GetTargets();
        // The reference is built from the group and the position in its array, so it holds only
        // while the group's points keep their numbering.
        for (unsigned long t = 0; t < targets.GetSize(); ++t)
            consider(*targets.GetAt(t)->GetPosition(), TargetRef(groups[g], TargetIndex(int(t))));
    }
    for (unsigned long p = 0; p < points.GetSize(); ++p)
        if (const Target* point = m_pCollections->GetTarget(points[p]))
            consider(*point->GetPosition(), points[p]);
    return any;
}

// Uses the plain WatchItem, which has no target point here. The title is the instrument's full
// name at the time of the call.
void CTDoc::AddInstrumentWatch(const InstrumentRef& instrument, int stepIndex)
{
    Instrument* device = m_pCollections->GetInstrument(instrument);
    if (!device)
        return;
    auto* watch = new WatchItem;
    watch->m_strName = device->GetFullName();
    FinishNewWatch(*this, *device, watch, stepIndex);
}

// Deletes the watch items of every instrument in every collection, so pointers obtained earlier
// from GetAllWatchItems must not be used afterwards.
void CTDoc::ClearAllWatchWindows()
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const CollectionInstruments& instruments = m_pCollections->GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            instruments.GetAt(i)->GetWatchItems().DeleteAll();
    }
    UpdateView();
}

// Appends to items without emptying it first. The result says whether the list holds anything at
// the end, so it answers "are there watches?" only for a list that came in empty.
bool CTDoc::GetAllWatchItems(BKWObArray<WatchItem>& items) const
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const CollectionInstruments& instruments = m_pCollections->GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            const WatchItemList& watches = instruments.GetAt(i)->GetWatchItems();
            for (unsigned long w = 0; w < watches.GetSize(); ++w)
                items.Add(watches.GetAt(w));
        }
    }
    return items.GetSize() != 0;
}
