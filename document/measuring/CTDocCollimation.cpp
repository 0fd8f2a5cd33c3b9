// Instrument > Collimation: a second theodolite placed from mutual pointing with a stationary one
// through a common target; the baseline's length typed, from a scale bar or from a known point.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/dialogs/DShotSelDlg.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <numbers>

namespace
{
// The view's collimation options when the completion hands none over.
constexpr double kDefaultCollimationDistance = 120.0;

// Translates a finished collimation selection into the arguments of Collimate. Baseline kind 0 is
// a typed length, 1 a scale bar and 2 a known point.
void RunCollimation(SelectionBodyCall& call)
{
    // The view hands over the full flag, the baseline kind, the zero-azimuth flag and d; without them the
    // mode says the first two and the view's first options the others.
    if (call.values.size() >= 4) {
        // The values come as full flag, kind, zero-azimuth flag, d, whereas Collimate takes d
        // before the flag; hence index 3 ahead of index 2.
        call.doc.Collimate(call.values[0] != 0.0, int(call.values[1]), call.values[3], call.values[2] != 0.0);
        return;
    }
    bool full = true;
    int kind = 0;
    switch (call.mode) {
    case SelectionMode::InstrumentCollimation317: full = false; break;
    case SelectionMode::InstrumentCollimationScaleBar: kind = 1; break;
    case SelectionMode::InstrumentCollimationKnownPoints: kind = 2; break;
    case SelectionMode::InstrumentCollimationScaleBar347: full = false, kind = 1; break;
    case SelectionMode::InstrumentCollimationKnownPoints348: full = false, kind = 2; break;
    default: break;
    }
    call.doc.Collimate(full, kind, kDefaultCollimationDistance, true);
}

const bool g_collimationBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentCollimation", RunCollimation);
    return true;
}();

// Gives null both for an index past the picks and for a pick of another kind, so callers need a
// single test.
template <class Ref> const Ref* CollimationPick(SelectionWrapper& picks, int i)
{
    return i < picks.GetSelectedCount() ? dynamic_cast<const Ref*>(picks.GetSelectedRef(i)) : nullptr;
}

Transform RotationAbout(const Vector& axis, double degrees)
{
    Transform turn;
    turn.SetRotation(axis, degrees);
    return turn;
}

// A line from the instrument along its sighting, with an arrow, in the active collection.
void AddSightingLine(CTDoc& doc, const Vector& from, const Vector& to, const CString& name)
{
    Collection* active = doc.GetDatabase().GetActiveCollection();
    if (!active)
        return;
    auto* line = new Line;
    line->SetFromPoints(from, to);
    line->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    line->SetArrowDrawn(true);
    line->SetName(name);
    active->GetBlobs().Add(line);
    line->UpdateGeometry();
}

} // namespace

// Averages the angles one instrument measured to a point. False if the point is invalid, the
// instrument has no shots of it, the operator cancels or no shot can be resolved; the outputs are
// then left unchanged.
bool CTDoc::AverageShotsOfTarget(const InstrumentRef& instrumentRef, const TargetRef& pointRef, double& theta,
                                 double& phi, double& distance)
{
    CollectionArray& database = GetDatabase();
    const Target* point = database.IsValidTargetRef(pointRef) ? database.GetTarget(pointRef) : nullptr;
    if (!point)
        return false;
    BKWObArray<MeasurementRef> all, shots;
    point->GetMeasurementList().GetMeasurementRefs(database, all, false);
    // The cast compares the instrument part of the measurement reference alone, so shots to this
    // point by other instruments drop out.
    for (unsigned long i = 0; i < all.GetSize(); ++i)
        if (static_cast<const InstrumentRef&>(all[i]) == instrumentRef)
            shots.Add(all[i]);
    if (shots.GetSize() == 0)
        return false;
    if (shots.GetSize() > 1) {
        DShotSelDlg dialog;
        // The dialog works on this very list, so the averages below use what it leaves there. An
        // emptied list counts as a refusal.
        dialog.m_pShots = &shots;
        dialog.m_pDoc = this;
        DlgFontCode::PreModalWithFont(&dialog, DShotSelDlg::IDD);
        if (dialog.DoModal() != IDOK || shots.GetSize() == 0)
            return false;
    }
    double horizontal = 0.0, vertical = 0.0;
    int count = 0;
    for (unsigned long i = 0; i < shots.GetSize(); ++i) {
        const Measurement* shot = database.GetMeasurement(shots[i]);
        if (!shot)
            continue;
        double values[3];
        CString time, user, active;
        int xyz = 0;
        shot->GetReportFields(values, time, user, active, xyz);
        horizontal += values[0];
        vertical += values[1];
        ++count;
    }
    if (count == 0)
        return false;
    // The horizontal angle changes sign here: a mean reading of 30 becomes a theta of -30. The
    // vertical angle keeps its sign.
    theta = -horizontal / count;
    phi = vertical / count;
    // The distance does not come from the shots but is a unit conversion factor. Collimate puts
    // the typed d in its place for kind 0 and otherwise treats it as a provisional baseline.
    distance = UnitConversionFactor(0, m_nUnits);
    return true;
}

// Places the moving instrument in three stages: orientation and a provisional origin from the
// mutual sightings, the true origin from the baseline information, and optionally a zero azimuth.
// For kind 0, d is the baseline itself; for kind 1 it is the length of the scale bar.
void CTDoc::Collimate(bool full, int baselineKind, double d, bool zeroAzimuth)
{
    EndSelectionMode();
    SelectionWrapper& picks = *m_pSelection;
    CollectionArray& database = GetDatabase();
    const InstrumentRef* referenceRef = CollimationPick<InstrumentRef>(picks, 0);
    const InstrumentRef* movingRef = CollimationPick<InstrumentRef>(picks, 1);
    const TargetRef* targetRef = CollimationPick<TargetRef>(picks, 2);
    // Picks 3 and 4 matter for kinds 1 and 2: the two ends of the scale bar, or the known point
    // and the point whose shots by the moving instrument sight it.
    const bool withPoints = baselineKind == 1 || baselineKind == 2;
    const TargetRef* p1 = withPoints ? CollimationPick<TargetRef>(picks, 3) : nullptr;
    const TargetRef* p2 = withPoints ? CollimationPick<TargetRef>(picks, 4) : nullptr;
    if (!referenceRef || !movingRef || !targetRef || (withPoints && (!p1 || !p2)) ||
        !database.IsValidInstrumentRef(*referenceRef) || !database.IsValidInstrumentRef(*movingRef))
        return;
    // Copies: the picks may go while dialogs run.
    const InstrumentRef referenceId(*referenceRef), movingId(*movingRef);
    const TargetRef target(*targetRef);
    const TargetRef first = p1 ? *p1 : TargetRef(), second = p2 ? *p2 : TargetRef();
    auto* reference = dynamic_cast<Theodolite*>(database.GetInstrument(referenceId));
    auto* moving = dynamic_cast<Theodolite*>(database.GetInstrument(movingId));
    if (!reference || !moving) {
        AfxMessageBox(BKWLang.Get("This option not available with this instrument type!"));
        return;
    }
    CString pair;
    pair.Format("(%d-%d)", int(reference->GetIndex().GetIndex()), int(moving->GetIndex().GetIndex()));

    double thetaR = 0.0, phiR = 0.0, distanceR = 0.0;
    if (!AverageShotsOfTarget(referenceId, target, thetaR, phiR, distanceR))
        return;
    if (baselineKind == 0)
        distanceR = d;
    const Transform referencePlacement = reference->GetPlacement();
    const Vector referencePosition = referencePlacement.GetTranslation();
    // The moving instrument must lie on the reference sighting; how far along it is provisional
    // unless the length was typed.
    const Vector provisional = referencePlacement * Vector::RTPtoXYZ(distanceR, thetaR, phiR);
    // The line is drawn a quarter longer than the baseline, so a distance of 120 gives a line of
    // 150.
    AddSightingLine(*this, referencePosition, referencePlacement * Vector::RTPtoXYZ(1.25 * distanceR, thetaR, phiR),
                    BKWLang.Get("Reference Instrument Collimation Shot") + pair);

    // Unit direction from the moving instrument back to the reference one, which is where its own
    // shot must point.
    Vector u = referencePosition - provisional;
    u.Normalize();
    Vector x, y, z;
    // In the full case X lies along the sighting and Z is as near to the reference instrument's Z
    // as that allows. Otherwise the moving instrument keeps its own Z axis, and X is the part of
    // the sighting perpendicular to it.
    if (full) {
        x = u;
        y = referencePlacement.GetZAxis().Cross(x);
        y.Normalize();
        z = x.Cross(y);
        z.Normalize();
    } else {
        z = moving->GetPlacement().GetZAxis();
        y = z.Cross(u);
        y.Normalize();
        x = y.Cross(z);
        x.Normalize();
    }
    Transform frame;
    frame.SetAxes(x, y, z);
    frame.SetTranslation(provisional);

    double thetaM = 0.0, phiM = 0.0, distanceM = 0.0;
    if (!AverageShotsOfTarget(movingId, target, thetaM, phiM, distanceM))
        return;
    if (baselineKind == 0)
        distanceM = d;
    // The turns bring the moving instrument's shot onto the frame's X axis. With theta 30 and phi
    // 80, the turn of -30 about Z takes out the azimuth and, in the full case, 10 about Y takes
    // out the elevation. Without the second turn the instrument's Z axis keeps its direction.
    Transform placement = full ? frame * RotationAbout(Vector(0, 1, 0), 90.0 - phiM) *
                                     RotationAbout(Vector(0, 0, 1), -thetaM)
                               : frame * RotationAbout(Vector(0, 0, 1), -thetaM);
    placement.SetTranslation(provisional);
    // The scale bar and the known point are read where the moving instrument now sees them: with the job
    // not moving objects with instruments, its points are recomputed here all the same.
    auto moveTo = [&](const Transform& to) {
        moving->MoveAbsolute(to);
        if (!m_bMoveObjectsWithInstrument)
            moving->RecomputeMeasuredTargets();
    };
    moving->BeginMove();
    // The provisional move has to come first, because the scale bar's ends are measured below from
    // points computed at this placement.
    moveTo(placement);

    if (baselineKind == 1) {
        const Target* a = database.GetTarget(first);
        const Target* b = database.GetTarget(second);
        const double length = a && b ? a->GetPosition()->Distance(*b->GetPosition()) : 0.0;
        if (length > 0.0) {
            // With the directions fixed, measured lengths grow in proportion to the baseline. If
            // the provisional baseline is 10, the bar measures 50 and its true length is 100, the
            // baseline becomes 20. A length of zero or a missing end keeps the provisional origin.
            const double baseline = d / length * distanceR;
            placement.SetTranslation(referencePlacement * Vector::RTPtoXYZ(baseline, thetaR, phiR));
            moveTo(placement);
        }
    } else if (baselineKind == 2) {
        const Target* known = database.GetTarget(first);
        double thetaK = 0.0, phiK = 0.0, unused = 0.0;
        if (!known || !AverageShotsOfTarget(movingId, second, thetaK, phiK, unused))
            return;
        // The instrument's sighting, turned into world terms and reversed, leads from the known
        // point back to the instrument. With the reference at the origin sighting along X and the
        // known point at (20, 5, 0) seen along +Y, the two rays meet at (20, 0, 0).
        const Vector n = placement.MultiplyRot(-Vector::RTPtoXYZ(1.0, thetaK, phiK));
        // The ray from the known point and the reference sighting: the origin is the point of the
        // sighting closest to the first ray.
        Vector onKnown, origin;
        Ray(*known->GetPosition(), n).RayCompare(Ray(referencePosition, u), &onKnown, &origin);
        placement.SetTranslation(origin);
        moveTo(placement);
    }

    if (zeroAzimuth) {
        const Vector r = (referencePlacement.GetInverse() * moving->GetPlacement()).GetXAxis();
        // Azimuth of the moving instrument's X axis as seen in the reference frame. An X axis
        // along the reference Y gives 90; the turn by -90 then lines it up with the reference X if
        // the two Z axes are parallel.
        const double alpha = std::atan2(r.y, r.x) * 180.0 / std::numbers::pi;
        moving->SetPlacement(moving->GetPlacement() * RotationAbout(Vector(0, 0, 1), -alpha));
        // The instrument turned by -alpha: its sighting, like its offset azimuth records, turns by +alpha
        // in its own frame, so that it still points where it pointed.
        thetaM += alpha;
        if (!moving->OffsetAzimuth(-alpha))
            AfxMessageBox(BKWLang.Get("Error offsetting measurements"));
        CString referenceName = BKWLang.Get("Collimation Reference Instrument") + " " + pair;
        // Two frames record the placements that belong to the common zero azimuth, named with the
        // pair of instrument indices.
        AddFrame(referencePlacement, referenceName, 0, nullptr, 1);
        CString movingName = BKWLang.Get("Collimation Moving Instrument") + " " + pair;
        AddFrame(moving->GetPlacement(), movingName, 0, nullptr, 1);
    }
    // The placement is read again here, after the baseline and azimuth steps, so the line starts
    // from the final position. As thetaM already includes alpha, it still runs along the original
    // sighting.
    const Transform& finalPlacement = moving->GetPlacement();
    AddSightingLine(*this, finalPlacement.GetTranslation(),
                    finalPlacement * Vector::RTPtoXYZ(1.25 * distanceM, thetaM, phiM),
                    BKWLang.Get("Moving Instrument Collimation Shot") + pair);
    UpdateTreeAndView();
}
