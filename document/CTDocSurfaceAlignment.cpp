// CTDoc: the quick alignment of picked instruments and objects by measured points and their
// corresponding locations picked on the CAD surfaces, recomputed and applied after each location.
#include "document/CTDoc.h"

#include "document/BlobRef.h"
#include "document/CollectionArray.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/QuickAlign.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"

#include <vector>

namespace surface_alignment
{
// The instruments (first stage) and objects (second stage) of the running alignment that still exist.
struct Moved {
    std::vector<Instrument*> instruments;
    std::vector<Blob*> objects;
};

Moved MovedItems(CTDoc& doc)
{
    Moved moved;
    CollectionArray& database = doc.GetDatabase();
    const SelectionWrapper& selection = *doc.m_pSelection;
    for (unsigned long i = 0; i < selection.firstStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<InstrumentRef*>(selection.firstStagePicks.GetAt(i));
            reference && database.IsValidInstrumentRef(*reference))
            moved.instruments.push_back(database.GetInstrument(*reference));
    for (unsigned long i = 0; i < selection.secondStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<BlobRef*>(selection.secondStagePicks.GetAt(i));
            reference && database.IsValidBlobRef(*reference))
            moved.objects.push_back(database.GetBlob(*reference));
    return moved;
}

// Every item from where it was when the alignment began.
void MoveAll(const Moved& moved, const Transform& motion)
{
    for (Blob* object : moved.objects)
        object->MoveFromOriginal(motion);
    for (Instrument* instrument : moved.instruments)
        instrument->ApplyMove(motion);
}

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
}

int CTDoc::QuickAlignFromSurfacePicks()
{
    const SelectionWrapper& selection = *m_pSelection;
    CollectionArray& database = GetDatabase();
    // Pair k: the measured point picked at step 2 + 2k and the k-th surface location.
    BKWObArray<TargetRef> targets;
    std::vector<CadFace> faces;
    VectorArray positions, directions;
    for (unsigned long k = 0;; ++k) {
        const unsigned long index = 2 + 2 * k;
        if (index >= selection.picks.GetSize() || k >= selection.facePicks.size() ||
            k >= static_cast<unsigned long>(selection.pickLocations.GetSize()) ||
            k >= static_cast<unsigned long>(selection.pickViews->GetSize()))
            break;
        const auto* point = dynamic_cast<const TargetRef*>(selection.picks.GetAt(index));
        if (!point || !database.IsValidTargetRef(*point))
            break;
        targets.Add(new TargetRef(*point));
        faces.push_back(selection.facePicks[k]);
        positions.Add(selection.pickLocations[INT_PTR(k)]);
        // Towards the viewer of the view the location was picked in.
        Transform rotation;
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
    if (!solver.Compute(motion)) {
        UpdateTreeAndView();
        return 0;
    }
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
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        CString name;
        FormatTargetName(*targets.GetAt(i), name);
        const Target* target = database.GetTarget(*targets.GetAt(i));
        const double deviation = int(i) < solver.m_residuals.GetSize() ? solver.m_residuals[int(i)] : 0.0;
        line.Format("%s\t%.*f\t%.*f", name.GetString(), decimals, target ? target->GetOffset1() : 0.0, decimals,
                    deviation);
        lines.Add(line);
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
    UpdateTreeAndView();
    return 1;
}
