// CTDoc: the plane of a mirror from a point measured directly and through it, with its spread under
// the points' uncertainty fields, and the planes that bound picked points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GenVec.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <vector>

namespace plane_constructions
{
// Gives null both when pick i is absent and when it is a reference of another kind, so callers
// need a single null check for either case.
template <class Ref> const Ref* PickedRef(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    return i < selection.GetSelectedCount() ? dynamic_cast<const Ref*>(selection.GetSelectedRef(i)) : nullptr;
}

const Target* PickedTarget(const CTDoc& doc, int i)
{
    const TargetRef* ref = PickedRef<TargetRef>(doc, i);
    return ref ? doc.GetDatabase().GetTarget(*ref) : nullptr;
}

// The notes of the mirror plane: how far its normal and origin spread over the samples.
void AddSpreadNotes(CTDoc& doc, Plane& plane, const Transform& mirror, const Vector& instrument, const Target& direct,
                    const Target& mirrored)
{
    const TarvoUncertaintyField& directField = direct.GetUncertaintyField();
    const TarvoUncertaintyField& mirroredField = mirrored.GetUncertaintyField();
    // The larger of the two counts sets the number of samples, so a point without a field still
    // takes part with its fixed position while the other one varies.
    const int samples = std::max(directField.GetSampleCount(), mirroredField.GetSampleCount());
    if (samples == 0)
        return;
    // A sample whose two points coincide has no mirror plane and is left out.
    std::vector<double> sampleAngles, sampleShifts;
    for (int k = 0; k < samples; ++k) {
        // Samples are offsets from the measured position. Index k can run past the count of the
        // shorter field, hence the wrapped access; a field with no samples contributes a zero
        // offset instead of being indexed.
        const Vector d = *direct.GetPosition() + (directField.GetSampleCount() ? directField.GetSampleWrapped(k) : Vector());
        const Vector m =
            *mirrored.GetPosition() + (mirroredField.GetSampleCount() ? mirroredField.GetSampleWrapped(k) : Vector());
        Transform sample;
        if (!doc.ComputeMirrorPlane(instrument, d, m, sample))
            continue;
        // Each sample is compared with the nominal mirror plane: the angle between the normals and
        // the distance between the origins, both of which depend on ComputeMirrorPlane placing its
        // origin the same way every time.
        sampleAngles.push_back(mirror.GetZAxis().AngleBetween(sample.GetZAxis()));
        sampleShifts.push_back(mirror.GetTranslation().Distance(sample.GetTranslation()));
    }
    const int used = int(sampleAngles.size());
    if (used == 0)
        return;
    // Sized by the samples that gave a plane, not by the samples tried, so left-out samples do not
    // enter the deviation as zeros.
    GenVec angles(used), shifts(used);
    for (int k = 0; k < used; ++k) {
        angles[k] = sampleAngles[size_t(k)];
        shifts[k] = sampleShifts[size_t(k)];
    }
    // The spread of the origin is reported in the job's length unit, under the unit's name.
    const CString units = CTDoc::m_strUnitNames[doc.m_nUnits < 5 ? doc.m_nUnits : 4];
    CStringArray& notes = plane.GetNoteLines();
    // The note lines are replaced, not extended, so the plane carries just this spread report.
    notes.RemoveAll();
    CString line;
    notes.Add(BKWLang.Get("Mirror Plane from 2 Points:"));
    line.Format(BKWLang.Get("Normal Direction Uncertainty = %f (deg)").GetString(), angles.StandardDeviation());
    notes.Add(line);
    line.Format(BKWLang.Get("Plane Origin Uncertainty = %f (%s)").GetString(), shifts.StandardDeviation() * doc.InchesToUnitsFactor(), units.GetString());
    notes.Add(line);
    line.Format(BKWLang.Get("Samples: %d").GetString(), used);
    notes.Add(line);
    notes.Add(units);
    plane.ShowProperties();
}

// The initializer runs during static initialization and ties the command names to the CTDoc
// methods; the bool exists to trigger it. The strings are the lookup keys and do not follow a
// renamed method.
const bool g_planeConstructionsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPlanesMirrorFrom2MeasuredPoints",
                              [](SelectionBodyCall& call) { call.doc.ConstructMirrorPlane(); });
    SelectionBodies::Register("CTDoc::OnConstructPlanesEstablishBoundingPlanesForPoints",
                              [](SelectionBodyCall& call) { call.doc.MakeBoundingPlanes(); });
    return true;
}();
} // namespace plane_constructions

// The mirror plane is the perpendicular bisector of the segment between the direct point and its
// mirrored image. Returns false, with the plane untouched, when the two coincide, because no
// normal can then be formed.
bool CTDoc::ComputeMirrorPlane(const Vector& instrument, const Vector& direct, const Vector& mirrored,
                               Transform& plane) const
{
    Vector normal = direct - mirrored;
    if (!normal.Normalize())
        return false;
    plane.Set((direct + mirrored) * 0.5, normal);
    Plane mirror;
    mirror.SetTransform(plane);
    // Moves the origin from the midpoint to where the line of sight towards the mirrored point
    // meets the plane. With direct (0,0,0), mirrored (0,0,10) and the instrument at (4,0,0), the
    // midpoint is (0,0,5) and the origin becomes (2,0,5).
    plane.SetTranslation(mirror.IntersectSegment(instrument, mirrored));
    return true;
}

void CTDoc::ConstructMirrorPlane()
{
    // The pick order is fixed: instrument, then the point measured directly, then the point
    // measured through the mirror.
    const InstrumentRef* instrumentRef = plane_constructions::PickedRef<InstrumentRef>(*this, 0);
    Instrument* instrument = instrumentRef ? GetDatabase().GetInstrument(*instrumentRef) : nullptr;
    const Target* direct = plane_constructions::PickedTarget(*this, 1);
    const Target* mirrored = plane_constructions::PickedTarget(*this, 2);
    if (!instrument || !direct || !mirrored)
        return;
    const Vector position = instrument->GetPlacement().GetTranslation();
    Transform placement;
    if (!ComputeMirrorPlane(position, *direct->GetPosition(), *mirrored->GetPosition(), placement)) {
        AfxMessageBox(BKWLang.Get("The point measured through the mirror must differ from the direct one."), MB_OK);
        return;
    }
    CString name;
    name.Format(BKWLang.Get("Mirror from %s, %s").GetString(), direct->GetName().GetString(),
                mirrored->GetName().GetString());
    // The composed name can already be taken, for instance when the same two points are used
    // again, so it is made unique among planes.
    name = GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueName(name, RUNTIME_CLASS(Plane), TRUE);
    BlobRef added;
    AddNamedPlane(added, placement, name, 10 * InchesToUnitsFactor());
    UpdateTreeAndView();
    // The new plane is fetched back through the reference filled by AddNamedPlane; if that gives
    // no plane, the notes are skipped and the construction still stands.
    if (auto* plane = dynamic_cast<Plane*>(GetDatabase().GetBlob(added)))
        plane_constructions::AddSpreadNotes(*this, *plane, placement, position, *direct, *mirrored);
}

void CTDoc::MakeBoundingPlanes()
{
    // The reference plane is the first ordinary pick, while the points to bound come from the
    // separate point picks; both are required.
    const BlobRef* referenceRef = plane_constructions::PickedRef<BlobRef>(*this, 0);
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    if (!referenceRef || points.GetSize() == 0)
        return;
    EndSelectionMode();
    auto* reference =
        GetDatabase().IsValidBlobRef(*referenceRef) ? dynamic_cast<Plane*>(GetDatabase().GetBlob(*referenceRef)) : nullptr;
    if (!reference)
        return;
    const CollectionBlobs& active = GetDatabase().GetActiveCollection()->GetBlobs();
    // Both names are settled before either copy exists. They cannot clash with each other because
    // their suffixes differ.
    const CString high =
        active.MakeUniqueName(reference->GetName() + BKWLang.Get(" High"), RUNTIME_CLASS(Plane), TRUE);
    const CString low = active.MakeUniqueName(reference->GetName() + BKWLang.Get(" Low"), RUNTIME_CLASS(Plane), TRUE);
    MakeBoundingCopies(*reference, points, CString(), &high, CString(), &low, nullptr);
}
