/*
 * Runs one measuring mode from the request to the final result code. Start sends the request and
 * opens the window; from then on stored points arrive at OnTargetMeasured, which tests them
 * against m_request, renames or draws as needed and refreshes the window. Closing the window
 * reaches EndMode through the tracker, and the run is wound up there. The checks, the leftover
 * groups and the final status all read m_request, so it must stay filled until EndMode is done
 * with it. Its points are in inches and in the instrument's frame, which is why they pass through
 * ToRequest and FromRequest.
 */
#include "instruments/AutoCorrProxTriggerWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/WatchAutoCorrespondProximityTrigger.h"
#include "instruments/WatchItemList.h"
#include "instruments/dialogs/DAutoMeasProxTrigger.h"
#include "instruments/modes/DWatchWindow.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CWinApp.h"

AutoCorrProxTriggerWrapper::AutoCorrProxTriggerWrapper(Instrument& instrument) : m_instrument(instrument)
{
    Reset();
}

void AutoCorrProxTriggerWrapper::Reset()
{
    m_request.Clear();
    // Only the pointer is dropped; the group stays in its collection, and the next run makes a
    // group of its own.
    m_resultsGroup = nullptr;
    m_makeVectors = 0;
    m_resultsGroupName.Empty();
    m_pendingAtEnd = 0;
    m_openWatchAtStart = 0;
}

DAutoMeasProxTrigger* AutoCorrProxTriggerWrapper::GetDialog() const
{
    return dynamic_cast<DAutoMeasProxTrigger*>(m_tracker.GetDlg());
}

bool AutoCorrProxTriggerWrapper::SendRequest()
{
    if (!m_instrument.IsInterfaceConnected()) {
        AfxMessageBox(BKWLang.Get("Instrument interface not connected to VX."));
        return false;
    }
    if (!m_instrument.GetQuickSock().SendPacket(m_request)) {
        AfxMessageBox(BKWLang.Get("Unable to send measurement request to instrument."));
        return false;
    }
    return true;
}

bool AutoCorrProxTriggerWrapper::Start()
{
    // The outcome is not looked at: the window opens even if the request did not go out, and
    // SendRequest has then already told the operator.
    SendRequest();
    auto* dialog = new DAutoMeasProxTrigger(&m_tracker, *this);
    if (!DlgFontCode::PreModelessWithFont(dialog, DAutoMeasProxTrigger::IDD)) {
        delete dialog;
        return false;
    }
    dialog->ShowWindow(SW_SHOW);
    return true;
}

void AutoCorrProxTriggerWrapper::EndOpenMode()
{
    if (m_tracker.IsPopped())
        m_tracker.CloseDialog();
}

void AutoCorrProxTriggerWrapper::GetLogInfo(CStringArray& lines) const
{
    m_request.GetLogInfo(lines);
}

Vector AutoCorrProxTriggerWrapper::ToRequest(const Vector& point) const
{
    const CTDoc* document = m_instrument.GetDocument();
    // The placement works in job units, so the scaling to inches comes last. For a job in
    // millimetres and an unrotated instrument at x = 254, a point at x = 508 becomes 254 and then
    // 10 inches.
    return m_instrument.GetPlacement().GetInverse() * point * (document ? document->UnitsToInchesFactor() : 1.0);
}

Vector AutoCorrProxTriggerWrapper::FromRequest(const Vector& point) const
{
    const CTDoc* document = m_instrument.GetDocument();
    // The reverse order of ToRequest: 10 inches become 254 mm first, and the placement then adds
    // its 254 to give 508. Scaling last would scale the instrument's own position too.
    return m_instrument.GetPlacement() * (point * (document ? document->InchesToUnitsFactor() : 1.0));
}

Vector AutoCorrProxTriggerWrapper::DirectionFromRequest(const Vector& direction) const
{
    // A direction takes only the rotation; an offset or a unit factor would falsify it.
    return m_instrument.GetPlacement().MultiplyRot(direction);
}

void AutoCorrProxTriggerWrapper::OnTargetMeasured(const TargetRef& point)
{
    CTDoc* document = m_instrument.GetDocument();
    if (!document || m_request.m_group.IsEmpty())
        return;
    CollectionArray& database = document->GetDatabase();
    if (!database.IsValidTargetRef(point))
        return;
    Collection* collection = database.GetCollection(point);
    Container* group = database.GetTargetGroup(point);
    Target* target = database.GetTarget(point);
    if (!collection || !group || !target || !StringHelper::NameCompare(collection->GetName(), m_request.m_collection) ||
        !StringHelper::NameCompare(group->GetName(), m_request.m_group))
        return;
    const Vector reading = ToRequest(*target->GetPosition());
    const double offset = target->GetOffset1() * document->UnitsToInchesFactor();
    CString name;
    double distance = 0.0, axisDistance = 0.0;
    Vector start, end, nominal, placed;
    int flag = 1;
    const bool matched = m_request.CheckPoint(reading, offset, true, m_request.m_measureOnce != 0, true, name,
                                              distance, axisDistance, start, end, flag, nominal, placed);
    if (!matched) {
        name = target->GetName();
        // The second check writes into spare variables, so the start, end and flag of the first
        // one survive for the result vector below.
        Vector unusedStart, unusedEnd;
        int unusedFlag = 1;
        m_request.CheckPoint(reading, offset, false, false, true, name, distance, axisDistance, unusedStart, unusedEnd,
                             unusedFlag, nominal, placed);
    }
    TargetIndex index = point.GetTargetIndex();
    if (!matched || !StringHelper::NameCompare(name, target->GetName())) {
        // Measured otherwise than by the trigger: marked as such, unique in its group.
        CString manual = name + " - manual";
        TargetIndex other;
        // With "P1 - manual" held by another point the name becomes "P1 - manual*", then "P1 -
        // manual**". Finding the point itself is no clash, hence the index test.
        while (group->GetTargets().FindTarget(manual, other) && other != index)
            manual += "*";
        group->RenameTarget(index, manual);
    }
    // The result vector of the first match, from the nominal it came nearest to; without a nominal to
    // compare with there is none.
    bool compared = matched;
    // A match counts at once. Otherwise one nominal open to comparison is enough: any nominal
    // normally, an unmeasured one under measure-once. With measure-once and all of them measured,
    // no vector is drawn.
    for (int i = 0; !compared && i < m_request.GetElementCount(); ++i)
        compared = !m_request.m_measureOnce || !m_request.GetElement(i).m_measured;
    if (compared && m_makeVectors) {
        // Created with the first vector, so a run without vectors leaves no empty group. If
        // creation fails, the pointer stays null and the next point tries again.
        if (!m_resultsGroup) {
            CString groupName = m_resultsGroupName;
            if (Collection* active = database.GetActiveCollection())
                m_resultsGroup = dynamic_cast<VectorContainer*>(active->GetBlobs().CreateVectorGroup(groupName));
        }
        if (m_resultsGroup) {
            m_resultsGroup->SetVectorBetweenPoints(target->GetName(), FromRequest(start), FromRequest(end), flag);
            m_resultsGroup->UpdateGeometry();
        }
    }
    RefreshDialog();
}

void AutoCorrProxTriggerWrapper::RefreshDialog()
{
    if (DAutoMeasProxTrigger* dialog = GetDialog(); dialog && dialog->GetSafeHwnd())
        dialog->Refresh();
}

bool AutoCorrProxTriggerWrapper::HasPendingNominals() const
{
    // An empty request has nothing pending, so EndMode then posts success.
    for (int i = 0; i < m_request.GetElementCount(); ++i)
        if (!m_request.GetElement(i).m_measured)
            return true;
    return false;
}

bool AutoCorrProxTriggerWrapper::CreatePendingNominals()
{
    CTDoc* document = m_instrument.GetDocument();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return true;
    const CString name = m_request.m_group + " - unmeasured ";
    Container* points = nullptr;
    VectorContainer* vectors = nullptr;
    // Each group is made when its first pending nominal turns up: pending points and vectors
    // together yield two groups, a fully measured request none.
    for (int i = 0; i < m_request.GetElementCount(); ++i) {
        const AutoMeasProximityElement& element = m_request.GetElement(i);
        if (element.m_measured)
            continue;
        const Vector at = FromRequest(element.m_point);
        if (element.HasDirection()) {
            if (!vectors) {
                CString groupName = name;
                vectors = dynamic_cast<VectorContainer*>(active->GetBlobs().CreateVectorGroup(groupName));
            }
            if (vectors)
                vectors->AddNamedVector(element.m_name, at, DirectionFromRequest(element.GetDirection()));
        } else {
            if (!points) {
                CString groupName = name;
                points = static_cast<Container*>(active->GetBlobs().CreateGroup(groupName));
            }
            if (points)
                points->AddTarget(at, element.m_name, 0.0);
        }
    }
    if (vectors)
        vectors->UpdateGeometry();
    document->UpdateTreeAndView();
    return true;
}

WatchAutoCorrespondProximityTrigger* AutoCorrProxTriggerWrapper::FindWatchItem() const
{
    WatchItemList& watches = m_instrument.GetWatchItems();
    for (unsigned long i = 0; i < watches.GetSize(); ++i)
        if (auto* watch = dynamic_cast<WatchAutoCorrespondProximityTrigger*>(watches.GetAt(i)))
            return watch;
    return nullptr;
}

void AutoCorrProxTriggerWrapper::OpenWatchWindow()
{
    // A second watch is not added: asking again raises the window of the first, if it has one.
    if (WatchAutoCorrespondProximityTrigger* open = FindWatchItem()) {
        if (DWatchWindow* window = open->GetWindow().GetWindow())
            window->BringWindowToTop();
        return;
    }
    auto* watch = new WatchAutoCorrespondProximityTrigger;
    watch->m_strName = BKWLang.Get("Auto Correspond w/ Proximity Trigger");
    watch->SetDocument(m_instrument.GetDocument());
    watch->OpenWindow();
    m_instrument.GetWatchItems().Add(watch);
    m_instrument.UpdateWatchWindows();
}

void AutoCorrProxTriggerWrapper::EndMode()
{
    if (WatchAutoCorrespondProximityTrigger* watch = FindWatchItem())
        watch->CloseWindow();
    // The leftover groups and the status are both worked out from the request, so they come before
    // Reset, which clears it.
    if (m_pendingAtEnd)
        CreatePendingNominals();
    const int status = HasPendingNominals() ? MPResult::kPartialSuccess : MPResult::kSuccessful;
    Reset();
    if (CTDoc* document = m_instrument.GetDocument()) {
        document->AddLogEntry(BKWLang.Get("Auto Correspond by proximity Measurement Mode ENDED"), LogEntry::eOperation);
        document->PostMPResultCode(status);
    }
}
