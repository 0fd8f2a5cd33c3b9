/*
 * Measures how far the latest point, or a live reading, lies from a list of objects and shows the
 * deviation of the nearest one. Surfaces are gathered into one shape, built on first need and
 * again after the object list has changed; other objects are projected onto one by one. Accepted
 * readings are computed at once, whereas live readings are held back by a timer and only the
 * newest is kept. Both end in ComputeDeviation, whose stored points then serve the dialog and the
 * error vector.
 */
#include "instruments/wizards/IMeasSingleList.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "instruments/wizards/IMeasDialogs.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/SurfAnalysisShape.h"

#include <cmath>

IMeasSingleList::IMeasSingleList(IMeasWrap* wrap, const BKWObArray<BlobRef>& objects)
    : IMeas(wrap), m_objects(objects), m_tracker(*this), m_shape(std::make_unique<SurfAnalysisShape>(m_shapeTolerance))
{
    // The document's options are only the starting values. The wizard works on its own copy, so
    // later edits here do not change the document's.
    if (CTDoc* document = GetDoc(); document && document->m_pSurfProjOpts)
        m_options.Copy(*document->m_pSurfProjOpts);
    m_steps.Add(new IMeasStep(this, BKWLang.Get("Points")));
    SetCurrentStep(0);
}

IMeasSingleList::~IMeasSingleList() = default;

bool IMeasSingleList::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    if (!IMeas::OnTargetMeasured(instrument, point))
        return false;
    BKWObArray<TargetRef>& samples = m_steps.GetAt(0ul)->GetSamples();
    // The oldest samples go first, so only the reading just accepted remains in the step.
    while (samples.GetSize() > 1)
        samples.DeleteAt(0);
    if (const Target* measured = LatestPoint()) {
        ComputeDeviation(*measured->GetPosition(), measured->GetOffset1());
        IMeasSingleListDialog* dialog = IMeasSingleListDialog::Of(m_tracker);
        // The vector is made after ComputeDeviation because it uses the points and the result flag
        // stored there.
        if (dialog && dialog->IsMakeVectorsChecked())
            MakeVector();
    }
    return true;
}

bool IMeasSingleList::OnLiveReading(const InstrumentRef& instrument)
{
    if (!IMeas::OnLiveReading(instrument))
        return false;
    double secondOffset = 0.0;
    // A newer reading overwrites one still waiting, so readings never queue up behind the timer.
    if (m_wrap->GetInstrumentReading(instrument, m_livePosition, m_liveOffset, secondOffset)) {
        m_hasLiveReading = 1;
        OnLiveUpdate();
    }
    return true;
}

void IMeasSingleList::OnCollectionRemoved(const CollectionRef& removed)
{
    IMeas::OnCollectionRemoved(removed);
    // Going backwards keeps the indices still to be visited valid after a deletion. The decrement
    // inside the test also suits an unsigned index: three objects are visited as 2, 1, 0, and an
    // empty list ends the loop at once.
    for (unsigned long i = m_objects.GetSize(); i-- > 0;)
        if (m_objects.GetAt(i)->AdjustForRemovedCollection(removed))
            m_objects.DeleteAt(i);
    // The shape and m_otherObjects were made from the old references, so the next computation must
    // rebuild both.
    m_shapeBuilt = 0;
}

void IMeasSingleList::OnBlobRemoved(const BlobRef& removed)
{
    IMeas::OnBlobRemoved(removed);
    for (unsigned long i = m_objects.GetSize(); i-- > 0;)
        if (m_objects.GetAt(i)->AdjustForRemovedItem(removed))
            m_objects.DeleteAt(i);
    m_shapeBuilt = 0;
}

void IMeasSingleList::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    IMeas::OnBlobMoved(from, to);
    // A move only changes references and removes none, so the order of the loop does not matter
    // here.
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        m_objects.GetAt(i)->Replace(from, to);
    m_shapeBuilt = 0;
}

void IMeasSingleList::RemapCollectionIndices(MergeHelper& tables)
{
    IMeas::RemapCollectionIndices(tables);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        tables.ConvertCollectionRef(*m_objects.GetAt(i));
    m_shapeBuilt = 0;
}

void IMeasSingleList::BuildShape()
{
    m_otherObjects.DeleteAll();
    m_shape->Clear();
    CollectionArray& database = GetDoc()->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        const BlobRef& reference = *m_objects.GetAt(i);
        // References that no longer lead to an object are passed over but stay in m_objects.
        Blob* object = database.IsValidBlobRef(reference) ? database.GetBlob(reference) : nullptr;
        if (!object)
            continue;
        if (auto* surface = dynamic_cast<TrimmedSurf*>(object); surface && object->IsSurface())
            m_shape->AddSurface(*surface);
        else
            m_otherObjects.Add(new BlobRef(reference));
    }
    m_shape->Build();
    // Set even when no object was usable, so that an empty list is not rebuilt at every reading.
    m_shapeBuilt = 1;
}

void IMeasSingleList::ComputeDeviation(const Vector& position, double offset)
{
    if (!m_shapeBuilt)
        BuildShape();
    m_hasResult = 0;
    // The override replaces the reading's offset, and the extra thickness is added to whichever is
    // used. With an offset of 5, an override of 10 and an extra thickness of 2, the result is 12;
    // without the override it is 7.
    double used = m_options.m_bOverrideTargetValue ? m_options.m_dOverrideValue : offset;
    if (m_options.m_bAddExtraThickness)
        used += m_options.m_dExtraThickness;

    struct Answer {
        Vector closest, offsetSurfacePoint, corrected, normal;
        double deviation = 0.0;
    } best, answer;
    double bestDistance = 1000000.0;
    bool found = false;
    int onEdge = 0;
    if (!m_shape->IsEmpty() &&
        m_shape->MeasurePoint(position, used, answer.closest, answer.offsetSurfacePoint, answer.corrected,
                              answer.normal, answer.deviation, onEdge, nullptr)) {
        best = answer;
        bestDistance = std::fabs(answer.deviation);
        found = true;
    }
    CollectionArray& database = GetDoc()->GetDatabase();
    for (unsigned long i = 0; i < m_otherObjects.GetSize(); ++i) {
        const BlobRef& reference = *m_otherObjects.GetAt(i);
        int face = 0;
        // The validity test has to come first, as the object is dereferenced directly after it.
        if (!database.IsValidBlobRef(reference) ||
            !database.GetBlob(reference)->ProjectPointWithOffset(position, used, answer.closest,
                                                                 answer.offsetSurfacePoint, answer.corrected,
                                                                 answer.normal, answer.deviation, face))
            continue;
        found = true;
        // Sizes are compared without sign, but the answer keeps its sign: 0.3 from the shape and
        // -0.2 from an object give -0.2. On a tie the earlier answer stays, so the shape comes
        // before the other objects.
        if (std::fabs(answer.deviation) < bestDistance) {
            best = answer;
            bestDistance = std::fabs(answer.deviation);
        }
    }
    m_closestPoint = best.closest;
    m_offsetSurfacePoint = best.offsetSurfacePoint;
    m_correctedPoint = best.corrected;
    m_measuredPosition = position;
    m_deviationVector = position - best.offsetSurfacePoint;
    m_deviation = best.deviation;
    m_offsetUsed = used;
    // When nothing could be projected onto, the members above hold the values of an unfilled
    // answer, so readers must check this flag before using them.
    m_hasResult = found ? 1 : 0;
    RefreshDialog();
    // Every computation, also one for an accepted point, starts the waiting interval anew.
    // Clearing m_hasLiveReading drops a live reading that was still waiting, so it cannot replace
    // this newer result when the timer fires.
    SetTimer(kTimerId, kLiveIntervalMs);
    m_timerRunning = 1;
    m_hasLiveReading = 0;
}

bool IMeasSingleList::GetResult(Vector& deviationVector, double& deviation, double& offsetUsed,
                                double& tolerance) const
{
    if (!m_hasResult)
        return false;
    deviationVector = m_deviationVector;
    deviation = m_deviation;
    offsetUsed = m_offsetUsed;
    tolerance = m_options.m_dTolerance;
    return true;
}

const Target* IMeasSingleList::LatestPoint(TargetRef* reference) const
{
    const BKWObArray<TargetRef>& samples = m_steps.GetAt(0ul)->GetSamples();
    if (samples.GetSize() == 0)
        return nullptr;
    // New samples are appended, so the newest is the last one.
    const TargetRef& newest = *samples.GetAt(samples.GetSize() - 1);
    if (reference)
        *reference = newest;
    return GetDoc()->GetDatabase().GetTarget(newest);
}

// The vector takes the names of the latest point and of the object that owns it. On false, group
// and point are left as they were.
bool IMeasSingleList::VectorGroupName(CString& group, CString& point) const
{
    TargetRef reference;
    const Target* measured = LatestPoint(&reference);
    const Blob* owner = measured ? GetDoc()->GetDatabase().GetBlob(reference) : nullptr;
    if (!owner)
        return false;
    group = owner->GetName();
    point = measured->GetName();
    return true;
}

void IMeasSingleList::MakeVector()
{
    CString group, point;
    if (!m_hasResult || !VectorGroupName(group, point))
        return;
    // The start and end by the first indicator style that is on.
    int style = 0;
    // The loop stops at 3 when none of the first three styles is on, which makes the last pair
    // below the default. With only style 1 on, the vector runs from the closest point to the
    // corrected one.
    while (style < 3 && !m_options.m_bOutput[style])
        ++style;
    const Vector* ends[4][2] = {{&m_correctedPoint, &m_closestPoint},
                                {&m_closestPoint, &m_correctedPoint},
                                {&m_measuredPosition, &m_offsetSurfacePoint},
                                {&m_offsetSurfacePoint, &m_measuredPosition}};
    // The last argument carries the sign of the deviation; zero counts as positive.
    PutErrorVector(group, point, *ends[style][0], *ends[style][1], m_deviation >= 0.0 ? 1 : 0);
}

void IMeasSingleList::ShowVectorOptions()
{
    CString group, point;
    if (!VectorGroupName(group, point)) {
        AfxMessageBox(BKWLang.Get("You must first measure at least one point to establish a valid Group name"),
                      MB_OK);
        return;
    }
    OpenVectorGroupProperties(group);
}

void IMeasSingleList::EditProjectionOptions()
{
    // The dialog works on a copy, so m_options stays unchanged unless EditOptions returns true.
    // Nothing is computed again here: new offsets count from the next reading, while GetResult
    // returns the new tolerance at once.
    SurfProjOpts edited(m_options);
    if (edited.EditOptions())
        m_options.Copy(edited);
}

void IMeasSingleList::OnLiveUpdate()
{
    // While the timer runs the reading just waits, and OnTimer picks it up. Otherwise it is
    // computed immediately, which starts the timer again.
    if (!m_timerRunning)
        ShowLatestLive();
}

void IMeasSingleList::ShowLatestLive()
{
    if (m_hasLiveReading)
        ComputeDeviation(m_livePosition, m_liveOffset);
}

void IMeasSingleList::OnTimer(unsigned id)
{
    TimerWrapper::OnTimer(id);
    if (id != kTimerId)
        return;
    // Must be cleared before ShowLatestLive, since a computation there sets it again. If no
    // reading is waiting it stays cleared, and the next live reading is shown without delay.
    m_timerRunning = 0;
    ShowLatestLive();
}

void IMeasSingleList::RefreshDialog()
{
    // Without an open dialog the result is still computed and stored; only the display is skipped.
    if (IMeasSingleListDialog* dialog = IMeasSingleListDialog::Of(m_tracker))
        dialog->FillDeviationGrid();
}
