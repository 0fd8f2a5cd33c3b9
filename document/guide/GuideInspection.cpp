// The guide's inspection workflows: their starts, the points created by double clicks on the CAD
// surfaces, and the guided run's trap, measurement profile and automatic measurement.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/guide/Guide.h"
#include "document/guide/InspectionItem.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/PointBucket.h"
#include "instruments/Instrument.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"

#include <algorithm>

// Common start of the three workflows. An empty list returns before any state changes, so a
// workflow already running carries on untouched. Otherwise the guide stands at the first item, and
// the caller still has to set the points, the point index and, where it uses them, the names
// before it shows the bar.
bool Guide::StartInspection(int mode, const std::vector<DatabaseItem*>& items)
{
    if (items.empty())
        return false;
    // A workflow started over a running one takes its place; the items it leaves are not current.
    for (DatabaseItem* item : m_items)
        InspectionItem(item).SetActive(false);
    m_mode = mode;
    m_items = items;
    m_itemIndex = 0;
    // Has to be set before the caller asks FindUnmeasuredItem for its first step, which answers -1
    // while skipping is off.
    if (mode == kRehearsal || mode == kInspection)
        m_skipMeasured = 1;
    for (DatabaseItem* item : m_items)
        InspectionItem(item).SetCurrentFeature(0);
    return true;
}

// Last step of each start: the refresh works from the current item and points, so these must be in
// place by now. The callback is bound before the bar can appear and send events.
void Guide::ShowInspectionBar()
{
    m_bar->SetCallback(&m_callback);
    m_bar->EnsureCreated();
    RefreshPage(true);
    m_bar->ShowAtView();
}

namespace
{
// The point-group and first point names of a datum (the translated "Datum", then its name) and of
// a feature check (its name), in the design and in the rehearsal.
struct ItemNameFormats {
    // The datum formats take two strings and the check formats one; MakeItemNames passes exactly
    // that many, so a changed placeholder needs a change there too. With "Datum" as the
    // translation, a datum named A gives the group "DatumA-InspNomPts" and the first point
    // "DatumA-InspNomPt0".
    const char* datumGroup;
    const char* datumPoint;
    const char* checkGroup;
    const char* checkPoint;
};
constexpr ItemNameFormats kDesignNames = {"%s%s-InspNomPts", "%s%s-InspNomPt0", "%s-InspNomPts", "%s-InspNomPt0"};
constexpr ItemNameFormats kRehearsalNames = {"%s%s-InspSimMeas", "%s%s-InspSimMeas0", "%s-InspSimMeas",
                                             "%s-InspSimMeas0"};
} // namespace

// Adds one group name and one point name per item, both empty for an item that is neither a datum
// nor a check, so that both arrays come out as long as the item list.
void Guide::MakeItemNames()
{
    const ItemNameFormats& formats = m_mode == kDesign ? kDesignNames : kRehearsalNames;
    const Collection* active = m_document.GetDatabase().GetActiveCollection();
    const CString datum = BKWLang.Get("Datum");
    m_groupNames.RemoveAll();
    m_firstPointNames.RemoveAll();
    for (DatabaseItem* each : m_items) {
        const InspectionItem item(each);
        const CString name = item.GetName();
        CString group, point;
        if (item.IsDatum()) {
            group.Format(formats.datumGroup, datum.GetString(), name.GetString());
            point.Format(formats.datumPoint, datum.GetString(), name.GetString());
        } else if (item.IsCheck()) {
            group.Format(formats.checkGroup, name.GetString());
            point.Format(formats.checkPoint, name.GetString());
        }
        // Only the group name is made unique, against the active collection; without an active
        // collection it stays as formatted.
        if (!group.IsEmpty() && active)
            group = active->GetBlobs().MakeUniqueGroupName(group, FALSE);
        m_groupNames.Add(group);
        m_firstPointNames.Add(point);
    }
}

void Guide::DesignInspection(const std::vector<DatabaseItem*>& items)
{
    if (!StartInspection(kDesign, items))
        return;
    // Design starts without a point list, since its points come from the double clicks.
    m_points.RemoveAll();
    m_pointIndex = -1;
    m_saveView = 1;
    m_createPoints = 1;
    MakeItemNames();
    ShowInspectionBar();
}

void Guide::RehearseInspection(const std::vector<DatabaseItem*>& items)
{
    if (!StartInspection(kRehearsal, items))
        return;
    // When no unmeasured item is found, the first item stays current. The choice comes before
    // FillPointList, which reads the current item.
    if (const int found = FindUnmeasuredItem(true); found >= 0)
        m_itemIndex = found;
    FillPointList();
    m_pointIndex = m_points.GetSize() ? 0 : -1;
    MakeItemNames();
    // 0.005 inch in the job's length unit: in a job in millimetres the factor 25.4 gives 0.127.
    m_noiseMagnitude = 0.005 * m_document.InchesToUnitsFactor();
    ShowInspectionBar();
}

void Guide::RunInspection(const std::vector<DatabaseItem*>& items)
{
    if (!StartInspection(kInspection, items))
        return;
    if (const int found = FindUnmeasuredItem(true); found >= 0)
        m_itemIndex = found;
    FillPointList();
    const InspectionItem item = CurrentItem();
    const int automatic = item.GetAutoMeasure();
    // Trapping starts before the lookup below and before the profile is sent, because both find
    // the instrument by the item it is trapping into.
    item.Get()->TrapMeasurements(true, item.GetCurrentFeature());
    Instrument* instrument = FindTrappingInstrument(item.Get());
    SendMeasurementProfile(item);
    m_pointIndex = m_points.GetSize() ? 0 : -1;
    ShowInspectionBar();
    // Comes after the bar is shown, because the call waits for the measurement and, as further
    // points are queued, may go on through several of them.
    if (m_pointIndex == 0 && automatic && instrument && instrument->IsInterfaceConnected())
        MeasureAutomatically(0);
}

// Gives the first match in collection order, or null when no instrument traps into the item; a
// null item also gives null.
Instrument* Guide::FindTrappingInstrument(const DatabaseItem* item) const
{
    const CollectionArray& database = m_document.GetDatabase();
    for (unsigned long c = 0; item && c < database.GetSize(); ++c) {
        const CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (instruments.GetAt(i)->GetTrapWrapper().IsTrappingInto(item))
                return instruments.GetAt(i);
    }
    return nullptr;
}

// The instrument that trapped into the old item keeps working on the new one; if there was none,
// the new item starts its own trapping. The profile goes last, since its instrument is looked up
// through the new item.
void Guide::EnterInspectionStep(DatabaseItem* oldItem, DatabaseItem* newItem)
{
    if (!newItem)
        return;
    if (Instrument* instrument = FindTrappingInstrument(oldItem))
        instrument->GetTrapWrapper().StartTrapping(newItem); // lets go of the old item first
    else
        newItem->TrapMeasurements(true, InspectionItem(newItem).GetCurrentFeature());
    SendMeasurementProfile(InspectionItem(newItem));
}

void Guide::SendMeasurementProfile(const InspectionItem& item)
{
    const CString profile = item.GetProfileName();
    // An item without a profile leaves the instrument's measurement mode as it is.
    if (profile.IsEmpty())
        return;
    Instrument* instrument = FindTrappingInstrument(item.Get());
    CString message;
    if (instrument && instrument->IsInterfaceConnected())
        instrument->SetMeasurementMode(profile, message);
}

void Guide::MeasureAutomatically(int point)
{
    // The measurement stored during the wait advances the guide, which asks for the next point: it is
    // measured once the wait has returned, so that the waits do not nest.
    m_queuedAutoPoint = point;
    // A call made during the wait only leaves its point in the queue. For example, while point 0
    // is measured the advance asks for point 1; that call returns here, and the outer loop takes
    // point 1 next.
    if (m_autoMeasuring)
        return;
    m_autoMeasuring = true;
    while (m_queuedAutoPoint >= 0) {
        const int next = m_queuedAutoPoint;
        // Emptied before the wait: clearing it afterwards would lose the point queued meanwhile.
        // If nothing is queued, the -1 ends the loop.
        m_queuedAutoPoint = -1;
        if (!HasCurrentItem() || next >= int(m_points.GetSize()))
            break;
        // Looked up anew for each point, as the advance may have changed the current item during
        // the wait.
        Instrument* instrument = FindTrappingInstrument(CurrentItem().Get());
        if (!instrument || !instrument->IsInterfaceConnected())
            break;
        CString name;
        name.Format("TmpTar-%d", next);
        instrument->MeasureThereAndWait("TmpCol", "TmpGrp", name, m_points[next]);
    }
    m_autoMeasuring = false;
}

void Guide::StartInspectionWorkflow(int mode, const std::vector<DatabaseItem*>& items)
{
    if (mode == kDesign)
        DesignInspection(items);
    else if (mode == kRehearsal)
        RehearseInspection(items);
    else if (mode == kInspection)
        RunInspection(items);
}

bool Guide::WantsDoubleClick()
{
    return m_bar->IsShown() && (m_mode == kRehearsal || (m_mode == kDesign && m_bar->GetChecked("optionCreateNomPts")));
}

void Guide::OnViewDoubleClick(const Vector& surfacePoint)
{
    if (m_mode != kDesign && m_mode != kRehearsal)
        return;
    const bool design = m_mode == kDesign;
    const char* groupField = design ? "optionNomGroupName" : "optionSimGroupName";
    const char* pointField = design ? "optionNomPointName" : "optionSimPointName";
    const CString groupName = m_bar->GetValue(groupField);
    CString pointName = m_bar->GetValue(pointField);
    Collection* collection = m_document.GetDatabase().GetActiveCollection();
    // Checked before the group is created, so that an empty name leaves no group behind.
    if (groupName.IsEmpty() || pointName.IsEmpty() || !collection)
        return;
    const BlobIndex groupIndex = collection->GetBlobs().FindOrCreateGroup(groupName, true);
    auto* group = dynamic_cast<Container*>(collection->GetBlobs().GetAt(groupIndex));
    if (!group)
        return;
    Vector at = surfacePoint;
    if (!design) {
        // The noise is in the job's length unit, as the points are.
        m_noiseMagnitude = ReadNoiseMagnitude();
        // Each axis gets its own draw: with a magnitude of 0.005, a draw of -1.2 moves x by
        // -0.006.
        at.x += m_noiseMagnitude * m_random.GaussianRandom();
        at.y += m_noiseMagnitude * m_random.GaussianRandom();
        at.z += m_noiseMagnitude * m_random.GaussianRandom();
    }
    const TargetRef point(BlobRef(collection->GetRef(), groupIndex), group->AddTarget(at, pointName, 0.0));
    if (design)
        m_workingBucket->AddTarget(point);
    StringHelper::IncrementName(pointName, 1);
    // The next double click reads its point name from the page, so the incremented name has to be
    // written back.
    m_bar->SetValue(pointField, pointName);
    if (design)
        ShowNominalPointCount();
    else if (HasCurrentItem()) {
        CurrentItem().Get()->AddAssociation(point);
        // With no nominal points to step through, the guide stays on the item and further points
        // can be added to it.
        if (m_points.GetSize())
            AdvanceAfterPoint();
    }
    m_document.UpdateTreeAndView();
}

void Guide::OnItemDeleting(DatabaseItem* item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end())
        return;
    const int index = int(found - m_items.begin());
    m_items.erase(found);
    if (m_items.empty()) {
        if (m_bar->IsShown())
            m_bar->OnCloseGuide();
        else
            CloseWorkflow();
        return;
    }
    // The current item moves down one place: with A, B, C and C current at 2, deleting A makes the
    // index 1, which is still C.
    if (index < m_itemIndex) {
        --m_itemIndex;
    } else if (index == m_itemIndex) {
        // The step that follows the deleted one becomes current, its points not yet visited.
        m_itemIndex = std::min(m_itemIndex, int(m_items.size()) - 1);
        CurrentItem().SetCurrentFeature(0);
        m_points.RemoveAll();
        if (m_mode != kDesign)
            FillPointList();
        m_pointIndex = m_points.GetSize() ? 0 : -1;
    }
    RefreshPage(false);
}
