// CTDoc: the quick alignment of picked instruments and objects by measured points and their
// corresponding locations picked on the CAD surfaces, recomputed and applied after each location.
#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/inspection/DQuickAlign.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/QuickAlign.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"

#include <algorithm>
#include <vector>

namespace surface_alignment
{
// The instruments (first stage) and objects (second stage) of the running alignment that still exist.
struct Moved {
    // These pointers belong to the database. The struct is built anew from references for each
    // operation and should not be kept, since an item may be deleted in between.
    std::vector<Instrument*> instruments;
    std::vector<Blob*> objects;
};

Moved MovedItems(CTDoc& doc, const BKWObArray<CollectionRef>& instruments, const BKWObArray<CollectionRef>& objects)
{
    Moved moved;
    CollectionArray& database = doc.GetDatabase();
    // References of another kind, or to an instrument no longer in the job, are left out without a
    // message, as with the objects below.
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (auto* reference = dynamic_cast<InstrumentRef*>(instruments.GetAt(i));
            reference && database.IsValidInstrumentRef(*reference))
            moved.instruments.push_back(database.GetInstrument(*reference));
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (auto* reference = dynamic_cast<BlobRef*>(objects.GetAt(i)); reference && database.IsValidBlobRef(*reference))
            moved.objects.push_back(database.GetBlob(*reference));
    return moved;
}

// Reads the items from the selection, so it suits a running alignment; EndSurfaceAlignment passes
// the window's own lists instead.
Moved MovedItems(CTDoc& doc)
{
    return MovedItems(doc, doc.m_pSelection->firstStagePicks, doc.m_pSelection->secondStagePicks);
}

bool Running(const CTDoc& doc) { return doc.m_pSelection->mode == SelectionMode::QuickAlignFromSurfacePicks; }

// The complete pairs: as many as there are surface locations with a measured point picked before them.
unsigned long PairCount(const SelectionWrapper& selection)
{
    // Measured points sit at picks 2, 4, 6 and so on, so pair k needs index 2 + 2k to exist. With
    // two faces, two locations and four picks, the second pair would need index 4, and the count
    // drops to 1.
    unsigned long pairs = std::min<unsigned long>(selection.facePicks.size(),
                                                  static_cast<unsigned long>(selection.pickLocations.GetSize()));
    while (pairs > 0 && 2 + 2 * (pairs - 1) >= selection.picks.GetSize())
        --pairs;
    return pairs;
}

// Every item from where it was when the alignment began.
void MoveAll(const Moved& moved, const Transform& motion)
{
    // The motion replaces the previous one and is not added to it, so an identity Transform puts
    // the items back where they started.
    for (Blob* object : moved.objects)
        object->MoveFromOriginal(motion);
    for (Instrument* instrument : moved.instruments)
        instrument->ApplyMove(motion);
}

// The two bodies belong in this order: PrepareSurfaceAlignment calls BeginMove on the items, and
// QuickAlignFromSurfacePicks then moves them from those starting places, again after each new
// location.
const bool g_surfaceAlignmentRegistered = [] {
    SelectionBodies::Register("CTDoc::PrepareSurfaceAlignment",
                              [](SelectionBodyCall& call) { call.doc.PrepareSurfaceAlignment(); });
    SelectionBodies::Register("CTDoc::QuickAlignFromSurfacePicks",
                              [](SelectionBodyCall& call) { call.doc.QuickAlignFromSurfacePicks(); });
    return true;
}();
} // namespace surface_alignment

void CTDoc::PrepareSurfaceAlignment()
{
    const surface_alignment::Moved moved = surface_alignment::MovedItems(*this);
    for (Instrument* instrument : moved.instruments)
        instrument->BeginMove();
    for (Blob* object : moved.objects)
        object->BeginMove();
    OpenQuickAlign(m_pSelection->firstStagePicks, m_pSelection->secondStagePicks);
}

void CTDoc::OpenQuickAlign(const BKWObArray<CollectionRef>& instruments, const BKWObArray<CollectionRef>& objects)
{
    // The document has one tracker for this window, so an open one is closed before another is
    // created with it.
    if (m_quickAlignTracker.IsPopped())
        m_quickAlignTracker.CloseDialog();
    auto* window = new DQuickAlign(&m_quickAlignTracker, instruments, objects, *this);
    // The window is modeless and goes on living after this method when it was created; it is
    // deleted here only if creation failed.
    if (DlgFontCode::PreModelessWithFont(window, DQuickAlign::IDD))
        window->ShowWindow(SW_SHOW);
    else
        delete window;
}

// Null while the window is closed, which callers must test: an alignment can be computed without
// it.
DQuickAlign* CTDoc::GetQuickAlign() const
{
    return m_quickAlignTracker.IsPopped() ? dynamic_cast<DQuickAlign*>(m_quickAlignTracker.GetDlg()) : nullptr;
}

// Step 2 picks the first measured point, so from step 3 on there is at least that point to take
// back.
bool CTDoc::HasSurfaceAlignmentPairPicks() const
{
    const SelectionWrapper& selection = *m_pSelection;
    return surface_alignment::Running(*this) && selection.step >= 3;
}

bool CTDoc::RemoveLastSurfaceAlignmentPair()
{
    if (!HasSurfaceAlignmentPairPicks())
        return false;
    SelectionWrapper& selection = *m_pSelection;
    unsigned long pairs = surface_alignment::PairCount(selection);
    // A measured point that waits for its location is the pair being made; else the last whole pair.
    const bool waiting = selection.step % 2 == 1;
    // Odd steps wait for a location, even ones for a measured point. At step 6 the second pair is
    // whole, so its face, location and view go and one pair stays. At step 5 the second point has
    // no location yet, and these three lists are already right.
    if (!waiting) {
        if (pairs == 0)
            return false;
        --pairs;
        selection.facePicks.resize(pairs);
        while (static_cast<unsigned long>(selection.pickLocations.GetSize()) > pairs)
            selection.pickLocations.RemoveAt(selection.pickLocations.GetSize() - 1);
        while (static_cast<unsigned long>(selection.pickViews->GetSize()) > pairs)
            selection.pickViews->RemoveAt(selection.pickViews->GetSize() - 1);
    }
    // The step goes back to picking the measured point of the removed pair. In both examples above
    // one pair is left, so point is 4: picks from index 4 on are deleted and the step becomes 4.
    const unsigned long point = 2 + 2 * pairs;
    while (selection.picks.GetSize() > point)
        selection.picks.DeleteAt(selection.picks.GetUpperBound());
    selection.step = int(point);
    // The remaining pairs give a new motion. On success that call has already refreshed the views,
    // so nothing more is done.
    if (pairs > 0 && QuickAlignFromSurfacePicks())
        return true;
    // With no pair left there is nothing to compute from, so the items return to their starting
    // places and the window loses its old result.
    if (pairs == 0) {
        surface_alignment::MoveAll(surface_alignment::MovedItems(*this), Transform());
        if (DQuickAlign* window = GetQuickAlign())
            window->ClearResult();
    }
    UpdateTreeAndView();
    return true;
}

void CTDoc::EndSurfaceAlignment(DQuickAlign& window, bool accept)
{
    // The selection may have ended already, for which reason the items below come from the window
    // and not from the picks.
    if (surface_alignment::Running(*this))
        EndSelectionMode();
    const surface_alignment::Moved moved =
        surface_alignment::MovedItems(*this, window.GetInstruments(), window.GetObjects());
    // Accepting moves nothing, since the items already stand where the last computation put them;
    // it records the motion and ends the move of the objects. Refusing cancels the move of objects
    // and instruments alike.
    if (accept) {
        BestFitOperationWrapper& record = GetBestFitOperation();
        record.Reset();
        record.m_transform = window.GetMotion();
        record.m_scale = 1.0;
        for (unsigned long i = 0; i < window.GetObjects().GetSize(); ++i)
            if (auto* reference = dynamic_cast<BlobRef*>(window.GetObjects().GetAt(i))) {
                record.m_objects.Add(new BlobRef(*reference));
                record.m_objectsMoved = 1;
            }
        for (unsigned long i = 0; i < window.GetInstruments().GetSize(); ++i)
            if (auto* reference = dynamic_cast<InstrumentRef*>(window.GetInstruments().GetAt(i))) {
                record.m_instruments.Add(new InstrumentRef(*reference));
                record.m_instrumentsMoved = 1;
            }
        record.m_adjustInstrumentScale = 0;
        for (Blob* object : moved.objects)
            object->EndMove();
    } else {
        for (Blob* object : moved.objects)
            object->CancelMove();
        for (Instrument* instrument : moved.instruments)
            instrument->CancelMove();
    }
    UpdateTreeAndView();
}

// Returns 1 when a motion was computed and applied, and 0 when there is no usable pair or the
// solver fails.
int CTDoc::QuickAlignFromSurfacePicks()
{
    const SelectionWrapper& selection = *m_pSelection;
    CollectionArray& database = GetDatabase();
    // Pair k: the measured point picked at step 2 + 2k and the k-th surface location.
    BKWObArray<TargetRef> targets;
    std::vector<CadFace> faces;
    VectorArray positions, directions;
    // Stops at the first pair that lacks a part, so the four lists keep equal length and index i
    // means the same pair in each. With five picks but one location, k = 0 is taken and k = 1 ends
    // the loop.
    for (unsigned long k = 0;; ++k) {
        const unsigned long index = 2 + 2 * k;
        if (index >= selection.picks.GetSize() || k >= selection.facePicks.size() ||
            k >= static_cast<unsigned long>(selection.pickLocations.GetSize()) ||
            k >= static_cast<unsigned long>(selection.pickViews->GetSize()))
            break;
        // A measured point that is no longer in the job ends the list too, and the pairs after it
        // are not used.
        const auto* point = dynamic_cast<const TargetRef*>(selection.picks.GetAt(index));
        if (!point || !database.IsValidTargetRef(*point))
            break;
        targets.Add(new TargetRef(*point));
        faces.push_back(selection.facePicks[k]);
        positions.Add(selection.pickLocations[INT_PTR(k)]);
        // Towards the viewer of the view the location was picked in.
        Transform rotation;
        // The stored rotation takes job directions into the view, so the Z axis of its inverse is
        // the view's Z axis in job coordinates.
        rotation.SetRotation(selection.pickViews->GetAt(INT_PTR(k))->m_rotation);
        directions.Add(rotation.GetInverse().GetZAxis());
    }
    if (targets.GetSize() == 0)
        return 0;

    // Computed from the starting places (measured points that move with an instrument go back
    // too), so that the motion is the whole one for the pairs so far.
    const surface_alignment::Moved moved = surface_alignment::MovedItems(*this);
    surface_alignment::MoveAll(moved, Transform());
    QuickAlign solver(*this);
    solver.SetInput(faces, targets, positions, directions);
    Transform motion;
    // On failure the items stay at their starting places, as the earlier motion was undone above;
    // the refresh makes that visible.
    if (!solver.Compute(motion)) {
        UpdateTreeAndView();
        return 0;
    }
    // If one pair gave a shift of 10 and two pairs give 12, the items end at 12 from the start,
    // not at 22.
    surface_alignment::MoveAll(moved, motion);

    // The result as the guided quick align shows it: each pair's deviation and the motion in the
    // working frame.
    const int decimals = m_nDecimalPlaces;
    CStringArray lines;
    lines.Add(BKWLang.Get("QuickAlign Measurements"));
    CString line;
    line.Format("%s\t%s\t%s", BKWLang.Get("Point Name").GetString(), BKWLang.Get("Target Offset").GetString(),
                BKWLang.Get("Deviation").GetString());
    lines.Add(line);
    std::vector<DQuickAlign::Pair> pairs;
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        CString name;
        FormatTargetName(*targets.GetAt(i), name);
        const Target* target = database.GetTarget(*targets.GetAt(i));
        // A pair without a residual is listed with a deviation of 0, and a target that can't be
        // found with an offset of 0, so there is still one line for each pair.
        const double deviation = int(i) < solver.m_residuals.GetSize() ? solver.m_residuals[int(i)] : 0.0;
        line.Format("%s\t%.*f\t%.*f", name.GetString(), decimals, target ? target->GetOffset1() : 0.0, decimals,
                    deviation);
        lines.Add(line);
        pairs.push_back({name, target ? target->GetOffset1() : 0.0, deviation});
    }
    Vector translation, rotation;
    GetMotionInWorkingFrame(motion, translation, rotation);
    lines.Add(BKWLang.Get("QuickAlign Motion"));
    line.Format("%s\t%.*f\t%.*f\t%.*f", BKWLang.Get("Translation").GetString(), decimals, translation.x, decimals,
                translation.y, decimals, translation.z);
    lines.Add(line);
    line.Format("%s\t%.*f\t%.*f\t%.*f", BKWLang.Get("Rotation").GetString(), decimals, rotation.x, decimals,
                rotation.y, decimals, rotation.z);
    lines.Add(line);
    AddLogEntryWithLines(BKWLang.Get("Quick Align"), lines, LogEntry::eReferenceChange);
    // The log entry is written either way; the window shows the result only while it is open, and
    // keeps the motion that accepting it later records.
    if (DQuickAlign* window = GetQuickAlign())
        window->ShowResult(pairs, motion, translation, rotation);
    UpdateTreeAndView();
    return 1;
}
