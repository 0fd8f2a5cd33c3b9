/*
 * Collects measured points into polylines stored in the job and sends them to one projector at a
 * time. A point enters through OnTargetMeasured, lands in the last polyline of m_painted and sets
 * m_changed; the next timer tick then builds the list and sends it. m_awaitingAnswer holds back
 * further sends until OnProjectorAnswered clears it, and changes made meanwhile go out together
 * later. m_painted holds references, not objects, so the On...Removed and On...Moved methods must
 * be called as the job changes.
 */
#include "instruments/devices/projector/PaintMeasurementsWithLaserProjectorWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/projector/DPaintMeasurementsWithProjector.h"
#include "instruments/devices/projector/LaserProjector.h"
#include "objects/Perimeter.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/ProjectorPoints.h"
#include "olmarek/ui/DlgFontCode.h"

#include <cmath>

PaintMeasurementsWithLaserProjectorWrapper::PaintMeasurementsWithLaserProjectorWrapper(Instrument& instrument)
    : m_instrument(instrument)
{
}

PaintMeasurementsWithLaserProjectorWrapper::~PaintMeasurementsWithLaserProjectorWrapper()
{
    // The window keeps a reference to this object and a pointer to its tracker, so it has to go
    // first.
    if (m_tracker.IsPopped())
        m_tracker.CloseDialog();
}

DPaintMeasurementsWithProjector* PaintMeasurementsWithLaserProjectorWrapper::GetDialog() const
{
    // With no window open the cast gives null, which IsBrushOn reads as brush off.
    return dynamic_cast<DPaintMeasurementsWithProjector*>(m_tracker.GetDlg());
}

bool PaintMeasurementsWithLaserProjectorWrapper::IsActive() const
{
    return m_tracker.IsPopped() != 0;
}

bool PaintMeasurementsWithLaserProjectorWrapper::IsBrushOn() const
{
    const DPaintMeasurementsWithProjector* dialog = GetDialog();
    return dialog && dialog->m_brushOn;
}

void PaintMeasurementsWithLaserProjectorWrapper::ArmTimer()
{
    const double ms = std::round(m_cycleRate * 1000.0);
    // The limits are applied before the cast, since a double outside the range of unsigned has no
    // defined conversion. 0.5 s gives 500 ms, 0 or a negative rate gives 1 ms, and 5,000,000 s is
    // held at 4,000,000,000 ms.
    SetTimer(kTimerId, ms < 1.0 ? 1u : ms > 4.0e9 ? 4000000000u : unsigned(ms));
}

void PaintMeasurementsWithLaserProjectorWrapper::Start(const InstrumentRef& projector)
{
    m_projector = std::make_unique<InstrumentRef>(projector);
    m_painted.DeleteAll();
    // The tracker follows one window, so the old one is closed before a new one is registered with
    // it.
    if (m_tracker.IsPopped())
        m_tracker.CloseDialog();
    auto* dialog = new DPaintMeasurementsWithProjector(&m_tracker, *this);
    // Set before the window is created, so that the first data exchange shows the painter's rate
    // instead of the dialog's default.
    dialog->m_cycleRate = m_cycleRate;
    if (DlgFontCode::PreModelessWithFont(dialog, DPaintMeasurementsWithProjector::IDD))
        dialog->ShowWindow(SW_SHOW);
    else
        delete dialog;
    m_changed = false;
    // An answer still owed by an earlier projector must not block the new one, as
    // OnProjectorAnswered ignores every projector but the bound one.
    m_awaitingAnswer = false;
    ArmTimer();
}

void PaintMeasurementsWithLaserProjectorWrapper::Stop()
{
    if (m_tracker.IsPopped())
        m_tracker.CloseDialog();
    m_projector.reset();
    m_painted.DeleteAll();
    KillTimer(kTimerId);
}

void PaintMeasurementsWithLaserProjectorWrapper::OnTargetMeasured(const TargetRef& point)
{
    if (!IsActive() || !IsBrushOn())
        return;
    CTDoc* document = m_instrument.GetDocument();
    const Target* target = document ? document->GetDatabase().GetTarget(point) : nullptr;
    if (!target)
        return;
    AddPoint(*target->GetPosition());
    m_changed = true;
}

void PaintMeasurementsWithLaserProjectorWrapper::OnProjectorAnswered(const InstrumentRef& projector)
{
    if (IsActive() && m_projector && *m_projector == projector)
        m_awaitingAnswer = false;
}

void PaintMeasurementsWithLaserProjectorWrapper::OnInstrumentRemoved(const InstrumentRef& removed)
{
    // A true result ends the painting; otherwise the reference stays bound as adjusted.
    if (m_projector && m_projector->AdjustForRemoval(removed))
        Stop();
}

void PaintMeasurementsWithLaserProjectorWrapper::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    if (m_projector)
        m_projector->Redirect(from, to);
}

void PaintMeasurementsWithLaserProjectorWrapper::OnCollectionRemoved(const CollectionRef& removed)
{
    if (m_projector && m_projector->AdjustForRemovedCollection(removed)) {
        Stop();
        return;
    }
    // Runs backwards because DeleteAt shifts the later entries down: after deleting index 1 of
    // three, the former index 2 sits at 1 and has been checked already. The i-- > 0 form also
    // copes with an empty list and an unsigned index.
    for (unsigned long i = m_painted.GetSize(); i-- > 0;)
        if (m_painted[i].AdjustForRemovedCollection(removed))
            m_painted.DeleteAt(i);
}

void PaintMeasurementsWithLaserProjectorWrapper::OnObjectRemoved(const BlobRef& removed)
{
    for (unsigned long i = m_painted.GetSize(); i-- > 0;)
        if (m_painted[i].AdjustForRemovedItem(removed))
            m_painted.DeleteAt(i);
}

void PaintMeasurementsWithLaserProjectorWrapper::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_painted.GetSize(); ++i)
        m_painted[i].Replace(from, to);
}

// Returns the last painted polyline if it still resolves to a Perimeter. Otherwise that entry is
// dropped and a new polyline started, so a stroke deleted from the job does not stop the painting.
Perimeter* PaintMeasurementsWithLaserProjectorWrapper::GetCurrentPolyline()
{
    CTDoc* document = m_instrument.GetDocument();
    if (!document)
        return nullptr;
    CollectionArray& database = document->GetDatabase();
    if (m_painted.GetSize()) {
        const BlobRef& last = m_painted[m_painted.GetSize() - 1];
        if (database.IsValidBlobRef(last))
            if (auto* polyline = dynamic_cast<Perimeter*>(database.GetBlob(last)))
                return polyline;
        m_painted.DeleteAt(m_painted.GetSize() - 1);
    }
    StartNewPolyline();
    // StartNewPolyline adds nothing when there is no active collection, so the list can still be
    // empty here.
    if (!m_painted.GetSize())
        return nullptr;
    return dynamic_cast<Perimeter*>(database.GetBlob(m_painted[m_painted.GetSize() - 1]));
}

// Each call adds an open, empty polyline to the active collection and makes it current by putting
// its reference last in m_painted. Polylines left empty do no harm to the drawing, as
// SendPaintList passes over objects without projection points.
void PaintMeasurementsWithLaserProjectorWrapper::StartNewPolyline()
{
    CTDoc* document = m_instrument.GetDocument();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!collection)
        return;
    auto* polyline = new Perimeter;
    polyline->SetClosed(false);
    polyline->GetColor() = document->m_pWorkingColor->GetNewObjectColor();
    CollectionBlobs& blobs = collection->GetBlobs();
    polyline->SetName(blobs.MakeUniqueName("Painting", RUNTIME_CLASS(Perimeter), TRUE));
    blobs.Add(polyline);
    polyline->UpdateGeometry();
    // The reference is taken only after the polyline has its name and its place in the collection,
    // which are what it is found by later.
    m_painted.Add(polyline->GetRef());
    document->UpdateTree();
}

void PaintMeasurementsWithLaserProjectorWrapper::AddPoint(const Vector& point)
{
    Perimeter* polyline = GetCurrentPolyline();
    if (!polyline)
        return;
    // The polyline's points are its own coordinates.
    polyline->AddPoint(polyline->GetTransform().GetInverse() * point);
    polyline->UpdateGeometry();
}

void PaintMeasurementsWithLaserProjectorWrapper::ClearAll()
{
    m_painted.DeleteAll();
    StartNewPolyline();
    // Set although no point was added, so that the next tick sends the emptied list.
    m_changed = true;
}

// With strokes A and B drawn and an empty C begun by switching the brush off, C is dropped, then
// B, and the loop stops; A stays and a new empty stroke follows. References that no longer resolve
// count as empty.
void PaintMeasurementsWithLaserProjectorWrapper::ClearLast()
{
    CTDoc* document = m_instrument.GetDocument();
    while (m_painted.GetSize()) {
        const unsigned long last = m_painted.GetSize() - 1;
        Blob* object = document && document->GetDatabase().IsValidBlobRef(m_painted[last])
                           ? document->GetDatabase().GetBlob(m_painted[last])
                           : nullptr;
        const bool hadPoints = object && object->HasProjectionPoints();
        m_painted.DeleteAt(last);
        if (hadPoints)
            break;
    }
    StartNewPolyline();
    m_changed = true;
}

void PaintMeasurementsWithLaserProjectorWrapper::OnTimer(unsigned id)
{
    if (id != kTimerId)
        return;
    // The timer is stopped during the send and set again afterwards, so ticks do not pile up. This
    // is also where a new cycle rate takes effect: going from 0.5 to 2 s, the running 500 ms wait
    // ends first and the next lasts 2000 ms.
    KillTimer(kTimerId);
    if (!m_awaitingAnswer && m_changed) {
        SendPaintList();
        m_changed = false;
    }
    ArmTimer();
}

// Sends the whole picture each time, not just the new points. The inch conversion in
// SendProjectionList changes the local items, not the polylines in the job.
bool PaintMeasurementsWithLaserProjectorWrapper::SendPaintList()
{
    CTDoc* document = m_instrument.GetDocument();
    if (!document)
        return false;
    document->DeferViewUpdate();
    CollectionArray& database = document->GetDatabase();
    if (!m_projector || !database.IsValidInstrumentRef(*m_projector))
        return false;
    auto* projector = dynamic_cast<LaserProjector*>(database.GetInstrument(*m_projector));
    if (!projector || !projector->IsInterfaceConnected())
        return false;
    BKWObArray<ProjectorPoints> outlines;
    for (unsigned long i = 0; i < m_painted.GetSize(); ++i)
        if (database.IsValidBlobRef(m_painted[i]))
            if (Blob* object = database.GetBlob(m_painted[i]); object && object->HasProjectionPoints())
                object->GetProjectionPoints(outlines);
    BKWObArray<ProjectorCommandItem> items;
    for (unsigned long i = 0; i < outlines.GetSize(); ++i)
        items.Add(outlines.GetAt(i));
    // The elements have been handed on to items, so outlines lets go of them with RemoveAll
    // instead of DeleteAll.
    outlines.RemoveAll();
    document->JoinProjectionPolylines(items);
    const bool sent = projector->SendProjectionList(items) != 0;
    // Only a list that went out can be answered, so a failed send must not set the flag and block
    // later ticks.
    if (sent)
        m_awaitingAnswer = true;
    return sent;
}
