// Observers, watches and pointing: live read-outs attached to instruments, and aiming an
// instrument at a point.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/measuring/WatchItemNotices.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/WatchClosestPoint.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchItemSpec.h"
#include "instruments/WatchObjects.h"
#include "instruments/WatchPoint.h"
#include "instruments/WatchPointZoom.h"
#include "instruments/WatchText.h"
#include "instruments/devices/DTheoMonitor.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "surfacing/SurfProjOpts.h"
#include "surfacing/SurfAnalysisShape.h"

namespace
{

const bool g_watchBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentPointInstrumentAtAPoint",
                              [](SelectionBodyCall& call) { call.doc.PointInstrumentAtPoint(); });
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddPointToPoint",
                              [](SelectionBodyCall& call) { call.doc.AddPointWatchFromSelection(); });
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddPointToObjects",
                              [](SelectionBodyCall& call) { call.doc.AddObjectsWatchFromSelection(); });
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddClosestPoint",
                              [](SelectionBodyCall& call) { call.doc.AddClosestPointWatchFromSelection(); });
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddTheodoliteObserverPointToPoint",
                              [](SelectionBodyCall& call) { call.doc.AddTheodoliteObserverPointWatchTo(); });
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddInstrumentSPoint", [](SelectionBodyCall& call) {
        const InstrumentRef* picked = call.doc.m_pSelection->GetSelectedInstrumentRef(0);
        if (!picked)
            return;
        const InstrumentRef instrument(*picked);
        call.doc.EndSelectionMode();
        call.doc.AddInstrumentWatch(instrument, -1);
    });
    return true;
}();

// The common finish of a new watch: its window opens, the instrument takes it over and feeds it at
// once, and the view redraws. A selection that started it was ended by its caller; a plan step's or
// the job tree's watch leaves a running selection alone.
void FinishNewWatch(CTDoc& document, Instrument& instrument, WatchItem* item, int stepIndex)
{
    item->SetDocument(&document);
    item->m_result.SetStepIndex(stepIndex);
    item->OpenWindow();
    instrument.GetWatchItems().Add(item);
    instrument.UpdateWatchWindows();
    document.UpdateView();
}

// A watch of the point: its nominal, and the point's own tolerance when it is given in the working
// frame or in a frame with the same axes.
WatchPoint* NewPointWatch(const Target& target, const BlobRef& workingFrame, bool zoomView = false)
{
    WatchPoint* watch = zoomView ? new WatchPointZoom : new WatchPoint;
    watch->m_nominal = *target.GetPosition();
    VectorTolerance own;
    if (target.GetTolerance().GetToleranceInFrame(workingFrame, own)) {
        watch->SetPointTolerance(workingFrame, own);
        watch->SetTitleSuffix(BKWLang.Get("(Pt. Tol)"));
    }
    return watch;
}

// An observer watch: opened, kept in the observer's list and fed at once.
void FinishObserverWatch(CTDoc& document, WatchItemList& list, WatchItem* item)
{
    item->SetDocument(&document);
    item->OpenWindow();
    list.Add(item);
    document.RefreshTheodoliteObserverWatches();
}

} // namespace

int CTDoc::PointInstrumentAtPoint()
{
    const InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    const TargetRef* point = m_pSelection->GetSelectedTargetRef(1);
    if (!instrument || !point || !m_pCollections->IsValidInstrumentRef(*instrument) ||
        !m_pCollections->IsValidTargetRef(*point))
        return 0;
    return m_pCollections->GetInstrument(*instrument)->AimAt(*m_pCollections->GetTarget(*point)->GetPosition());
}

void CTDoc::AddPointWatch(const InstrumentRef& instrument, const TargetRef& point, double tolerance, int stepIndex,
                          bool zoomView)
{
    if (!m_pCollections->IsValidInstrumentRef(instrument) || !m_pCollections->IsValidTargetRef(point))
        return;
    Instrument* device = m_pCollections->GetInstrument(instrument);
    WatchPoint* watch = NewPointWatch(*m_pCollections->GetTarget(point), *m_pWorkingFrameRef, zoomView);
    FormatTargetName(point, watch->m_strName);
    watch->m_dTolerance = tolerance;
    watch->m_bToleranceOn = tolerance != 0.0;
    FinishNewWatch(*this, *device, watch, stepIndex);
    UpdateTree();
}

void CTDoc::AddGuidePointWatch(const InstrumentRef& instrument, const TargetRef& point, double driveTolerance)
{
    if (!m_pCollections->IsValidInstrumentRef(instrument) || !m_pCollections->IsValidTargetRef(point))
        return;
    Instrument* device = m_pCollections->GetInstrument(instrument);
    WatchPoint* watch = NewPointWatch(*m_pCollections->GetTarget(point), *m_pWorkingFrameRef);
    FormatTargetName(point, watch->m_strName);
    watch->m_dTolerance = driveTolerance;
    watch->m_bToleranceOn = driveTolerance != 0.0;
    watch->SetDocument(this);
    watch->OpenWindow();
    device->GetWatchItems().Add(watch);
    device->UpdateWatchWindows();
    UpdateTreeAndView();
}

void CTDoc::AddPointWatchFromSelection()
{
    const InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    const TargetRef* point = m_pSelection->GetSelectedTargetRef(1);
    if (!instrument || !point)
        return;
    const InstrumentRef device(*instrument);
    const TargetRef target(*point);
    EndSelectionMode();
    AddPointWatch(device, target, 0.0, -1);
}

void CTDoc::AddClosestPointWatch(const InstrumentRef& instrument, const BKWObArray<BlobRef>& groups,
                                 const BKWObArray<TargetRef>& points, double tolerance, int stepIndex)
{
    if (!m_pCollections->IsValidInstrumentRef(instrument))
        return;
    Instrument* device = m_pCollections->GetInstrument(instrument);
    auto* watch = new WatchClosestPoint;
    watch->m_strName = BKWLang.Get("Closest Point");
    watch->m_groups.Copy(groups);
    watch->m_points.Copy(points);
    watch->m_dTolerance = tolerance;
    EndSelectionMode();
    FinishNewWatch(*this, *device, watch, stepIndex);
}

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

bool CTDoc::FindClosestPoint(const Vector& position, const BKWObArray<BlobRef>& groups,
                              const BKWObArray<TargetRef>& points, TargetRef& found) const
{
    double best = 1000000.0;
    bool any = false;
    auto consider = [&](const Vector& at, const TargetRef& reference) {
        const double distance = (at - position).Length();
        if (distance < best) {
            best = distance;
            found = reference;
            any = true;
        }
    };
    for (unsigned long g = 0; g < groups.GetSize(); ++g) {
        const Container* group =
            m_pCollections->IsValidBlobRef(groups[g]) ? dynamic_cast<const Container*>(m_pCollections->GetBlob(groups[g]))
                                                      : nullptr;
        if (!group)
            continue;
        const ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t)
            consider(*targets.GetAt(t)->GetPosition(), TargetRef(groups[g], TargetIndex(int(t))));
    }
    for (unsigned long p = 0; p < points.GetSize(); ++p)
        if (m_pCollections->IsValidTargetRef(points[p]))
            consider(*m_pCollections->GetTarget(points[p])->GetPosition(), points[p]);
    return any;
}

void CTDoc::AddInstrumentWatch(const InstrumentRef& instrument, int stepIndex)
{
    if (!m_pCollections->IsValidInstrumentRef(instrument))
        return;
    Instrument* device = m_pCollections->GetInstrument(instrument);
    auto* watch = new WatchItem;
    watch->m_strName = device->GetFullName();
    FinishNewWatch(*this, *device, watch, stepIndex);
}

bool CTDoc::AddObjectsWatch(const InstrumentRef& instrument, const BKWObArray<BlobRef>& objects,
                            const SurfProjOpts& options, double tolerance, int stepIndex)
{
    if (objects.GetSize() == 0 || !m_pCollections->IsValidInstrumentRef(instrument))
        return false;
    Instrument* device = m_pCollections->GetInstrument(instrument);
    auto* watch = new WatchObjects;
    if (m_pCollections->IsValidBlobRef(objects[0]))
        watch->m_strName = m_pCollections->GetBlob(objects[0])->GetName();
    watch->m_options.Copy(options);
    watch->m_dTolerance = tolerance != 0.0 ? tolerance : options.m_dTolerance;
    watch->m_bToleranceOn = options.m_dTolerance != 0.0;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        if (!m_pCollections->IsValidBlobRef(objects[i]))
            continue;
        Blob* object = m_pCollections->GetBlob(objects[i]);
        const bool surface = object->IsSurface();
        (surface ? watch->m_surfaces : watch->m_objects).Add(new BlobRef(objects[i]));
        watch->m_bHasSurfaces |= surface ? 1 : 0;
        if (auto* trimmed = DYNAMIC_DOWNCAST(TrimmedSurf, object))
            watch->m_pSurfaceShape->AddSurface(*trimmed);
    }
    if (watch->m_bHasSurfaces)
        watch->m_pSurfaceShape->Build();
    FinishNewWatch(*this, *device, watch, stepIndex);
    return true;
}

void CTDoc::AddObjectsWatchFromSelection()
{
    const InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    if (!instrument)
        return;
    const InstrumentRef device(*instrument);
    BKWObArray<BlobRef> objects;
    for (int i = 1; i < m_pSelection->GetSelectedCount(); ++i) {
        const CollectionRef* pick = m_pSelection->GetSelectedRef(i);
        const auto* object = dynamic_cast<const BlobRef*>(pick);
        if (!object || dynamic_cast<const TargetRef*>(pick) || !m_pCollections->IsValidBlobRef(*object))
            continue;
        objects.Add(new BlobRef(*object));
    }
    SurfProjOpts options;
    options.SetDefaultStyle();
    if (WatchObjects::AllLinesOrCurves(*m_pCollections, objects))
        WatchObjects::UseZeroOffset(options);
    if (!options.EditOptions())
        return;
    EndSelectionMode();
    AddObjectsWatch(device, objects, options, 0.0, -1);
}

void CTDoc::ClearAllWatchWindows()
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const CollectionInstruments& instruments = m_pCollections->GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            instruments.GetAt(i)->GetWatchItems().DeleteAll();
    }
    m_watchItems.DeleteAll();
    UpdateView();
}

DTheoMonitor* CTDoc::ShowTheodoliteMonitor()
{
    if (m_pTheoMonitor) {
        m_pTheoMonitor->SetActiveWindow();
        return m_pTheoMonitor;
    }
    auto* monitor = new DTheoMonitor(*this);
    if (!DlgFontCode::PreModelessWithFont(monitor, DTheoMonitor::IDD)) {
        delete monitor;
        return nullptr;
    }
    m_pTheoMonitor = monitor;
    monitor->ShowWindow(SW_SHOW);
    return monitor;
}

void CTDoc::AddTheodoliteObserverPointWatch()
{
    auto* watch = new WatchItemSpec;
    watch->m_strName = BKWLang.Get("Theodolite Observer Current Point");
    FinishObserverWatch(*this, m_watchItems, watch);
}

void CTDoc::AddTheodoliteObserverDataWatch()
{
    auto* watch = new WatchText;
    watch->m_strName = BKWLang.Get("Theodolite Observer Data");
    watch->m_pText = &m_theoObserverLines;
    FinishObserverWatch(*this, m_watchItems, watch);
}

void CTDoc::AddTheodoliteObserverPointWatchTo()
{
    const TargetRef* picked = m_pSelection->GetSelectedTargetRef(0);
    if (!picked || !m_pCollections->IsValidTargetRef(*picked))
        return;
    const Target* target = m_pCollections->GetTarget(*picked);
    WatchPoint* watch = NewPointWatch(*target, *m_pWorkingFrameRef);
    CString name;
    FormatTargetName(*picked, name);
    watch->m_strName.Format("%s %s", BKWLang.Get("Data Observer to:").GetString(), name.GetString());
    if (m_pTheoMonitor)
        m_pTheoMonitor->m_goal = watch->m_nominal;
    watch->SetDocument(this);
    watch->OpenWindow();
    EndSelectionMode();
    m_watchItems.Add(watch);
    RefreshTheodoliteObserverWatches();
    UpdateView();
}

void CTDoc::RefreshTheodoliteObserverWatches()
{
    WatchItemList& watches = m_watchItems;
    for (unsigned long i = 0; i < watches.GetSize();) {
        if (!watches[i].GetWindow().Exists()) {
            watches.DeleteAt(i);
            continue;
        }
        watches[i].m_livePoint = m_observerPoint;
        watches[i].Refresh();
        ++i;
    }
}

void ForEachWatchItem(const CTDoc& document, const std::function<void(WatchItem&)>& notice)
{
    // A notice may close a window, never delete an item; the list holds the items without owning them.
    BKWObArray<WatchItem> items;
    document.GetAllWatchItems(items);
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        notice(*items.GetAt(i));
    items.RemoveAll();
}

bool CTDoc::GetAllWatchItems(BKWObArray<WatchItem>& items) const
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c)
        m_pCollections->GetAt(c)->GetWatchItems(items);
    return items.GetSize() != 0;
}
