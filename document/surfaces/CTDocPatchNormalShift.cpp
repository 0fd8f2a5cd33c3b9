// CTDoc: the target offsets of point lists, and points shifted along the normal of a plane fitted to
// a patch of points measured around a feature (a single point, the centre of a hole or pin).
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/surfaces/PatchFitSetup.h"
#include "instruments/Instrument.h"
#include "instruments/MeasurementRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "surfacing/Cloud.h"
#include "tessagar/CircleFit.h"
#include "tessagar/PlaneFit.h"

#include <algorithm>

namespace
{

// Where the patch was seen from: the instrument of the first patch point's first active measurement,
// else the working frame's origin.
Vector PatchViewpoint(const CTDoc& doc, const BKWObArray<TargetRef>& patch)
{
    // patch[0] is read without a size test, so the patch must hold at least one point; both
    // callers of FitPatchPlane turn away fewer than three before they get here.
    const CollectionArray& database = doc.GetDatabase();
    BKWObArray<MeasurementRef> measurements;
    if (const Target* first = database.GetTarget(patch[0]))
        if (first->GetMeasurementList().GetMeasurementRefs(database, measurements, true))
            if (const Instrument* instrument = database.GetInstrument(*measurements.GetAt(0)))
                return instrument->GetPlacement().GetTranslation();
    return doc.GetWorkingTransform().GetTranslation();
}

// The plane of the patch points, its normal turned towards the viewpoint; null when the fit fails.
const GFPlane* FitPatchPlane(const CTDoc& doc, PlaneFit& fit, const BKWObArray<TargetRef>& patch, bool output)
{
    PreparePatchFit(doc, fit, output);
    // Three or more points fix a plane but not the sign of its normal. The viewpoint settles that
    // sign, and it decides which way both callers move their point when they subtract normal times
    // offset.
    fit.SetPointOnPositiveSide(PatchViewpoint(doc, patch));
    // References whose target is gone are passed over, so the fit may receive fewer points than
    // the callers counted. Its own status then decides.
    for (unsigned long i = 0; i < patch.GetSize(); ++i)
        if (const Target* point = doc.GetDatabase().GetTarget(patch[i]))
            fit.AddData(point->GetName(), *point->GetPosition(), 0.0, 0.0);
    if (!fit.Fit(1, nullptr))
        return nullptr;
    // The plane is reached through the caller's fit object, so that object has to stay alive, and
    // must not be fitted again, while the pointer is in use.
    return static_cast<const GFPlane*>(fit.GetGeometry());
}

} // namespace

// Only the first offset of each point counts. The result tells whether some offset differs from
// zero, not whether points were found: offsets 0, 0.5 and 0.25 give smallest 0, largest 0.5 and
// true, while all zeros give 0, 0 and false.
bool CTDoc::GetTargetOffsetRange(const BKWObArray<TargetRef>& points, double& smallest, double& largest) const
{
    // The limits start crossed over so that the first point read replaces both. With no point to
    // read they stay at these values and the result is false.
    smallest = 1000000.0;
    largest = -1000000.0;
    bool any = false;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        // A point that no longer exists has no offsets to read.
        const Target* point =
            m_pCollections->IsValidTargetRef(points[i]) ? m_pCollections->GetTarget(points[i]) : nullptr;
        if (!point)
            continue;
        const double offset = point->GetOffset1();
        largest = std::max(largest, offset);
        smallest = std::min(smallest, offset);
        any = any || offset != 0.0;
    }
    return any;
}

// The offsets are compared exactly, without a tolerance. The outputs are written only on success:
// (0.5, 0.1) twice returns that pair, but (0.5, 0.1) and (0.5, 0.2) return false and leave first
// and second untouched. A list with no existing point succeeds with 0 and 0.
bool CTDoc::GetCommonTargetOffsets(const BKWObArray<TargetRef>& points, double& first, double& second) const
{
    double common[2] = {0.0, 0.0};
    bool started = false;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        // A point that no longer exists has no offsets to read.
        const Target* point =
            m_pCollections->IsValidTargetRef(points[i]) ? m_pCollections->GetTarget(points[i]) : nullptr;
        if (!point)
            continue;
        // A flag marks the first point because 0 and 0 is a valid pair and could not serve as
        // "nothing read yet".
        if (!started) {
            common[0] = point->GetOffset1();
            common[1] = point->GetOffset2();
            started = true;
        } else if (point->GetOffset1() != common[0] || point->GetOffset2() != common[1]) {
            return false;
        }
    }
    first = common[0];
    second = common[1];
    return true;
}

bool CTDoc::GetCommonCloudOffsets(const BKWObArray<BlobRef>& clouds, double& planar, double& radial) const
{
    double common[2] = {0.0, 0.0};
    bool started = false;
    for (unsigned long i = 0; i < clouds.GetSize(); ++i) {
        const CollectionArray& database = *m_pCollections;
        const auto* cloud = database.IsValidBlobRef(clouds[i]) ? dynamic_cast<const Cloud*>(database.GetBlob(clouds[i]))
                                                               : nullptr;
        // Stricter than the point version: one reference that is gone or is not a cloud fails the
        // whole call, where a missing point is merely skipped.
        if (!cloud)
            return false;
        if (!started) {
            common[0] = cloud->GetPlanarOffset();
            common[1] = cloud->GetRadialOffset();
            started = true;
        } else if (cloud->GetPlanarOffset() != common[0] || cloud->GetRadialOffset() != common[1]) {
            return false;
        }
    }
    planar = common[0];
    radial = common[1];
    return true;
}

bool CTDoc::ShiftPointAlongPatchNormal(const TargetRef& point, const BKWObArray<TargetRef>& patch,
                                       const double* offset, Vector& result) const
{
    const Target* shifted = m_pCollections->GetTarget(point);
    if (!shifted || !offset || patch.GetSize() < 3)
        return false;
    PlaneFit fit;
    const GFPlane* plane = FitPatchPlane(*this, fit, patch, false);
    if (!plane)
        return false;
    // The normal is brought to unit length so that the offset is a true distance; a normal without
    // length cannot give a direction and ends the call.
    Vector normal = plane->normal;
    if (!normal.Normalize())
        return false;
    // The normal faces the viewpoint, so a positive offset moves the point away from the viewer
    // and a negative one towards it. With normal (0,0,1) and offset 0.5, (0,0,10) becomes
    // (0,0,9.5). The start is the point itself, not its projection on the plane.
    result = *shifted->GetPosition() - normal * *offset;
    return true;
}

bool CTDoc::HoleCenterFromPatch(const BKWObArray<TargetRef>& patch, const BKWObArray<TargetRef>& circlePoints,
                                double offset, Vector& result) const
{
    if (patch.GetSize() < 3 || circlePoints.GetSize() < 3)
        return false;
    // The plane has to be fitted before the circle, because the circle points are flattened onto
    // it first.
    PlaneFit planeFit;
    const GFPlane* plane = FitPatchPlane(*this, planeFit, patch, true);
    if (!plane)
        return false;
    Vector normal = plane->normal;
    if (!normal.Normalize())
        return false;
    CircleFit circleFit;
    PreparePatchFit(*this, circleFit, true);
    for (unsigned long i = 0; i < circlePoints.GetSize(); ++i) {
        const Target* point = m_pCollections->GetTarget(circlePoints[i]);
        if (!point)
            continue;
        const Vector& p = *point->GetPosition();
        // Subtracting the signed distance along the unit normal drops the point onto the patch
        // plane: with the plane through (0,0,2), normal (0,0,1), the point (3,4,2.5) is 0.5 off
        // and becomes (3,4,2). Points measured at different depths in the hole thus describe one
        // flat circle.
        circleFit.AddData(point->GetName(), p - normal * normal.Dot(p - plane->point), 0.0, 0.0);
    }
    if (!circleFit.Fit(1, nullptr))
        return false;
    result = static_cast<const GFCircle*>(circleFit.GetGeometry())->centre - normal * offset;
    return true;
}
