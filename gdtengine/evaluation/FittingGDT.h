#pragma once

#include "gdtengine/evaluation/ProfileZones.h"
#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/Plane.h"

#include <vector>

namespace GDTAnalysis
{

class CDatumEvaluator;
class CObjectiveFunction;
class CPositionObjectiveFunction;
class CProfileObjectiveFunction;
class IGDTAngleBetween;
class IGDTAnnotation;
class IGDTCircularity;
class IGDTCircularRunout;
class IGDTCylindricity;
class IGDTCompositePosition;
class IGDTCompositeLineProfile;
class IGDTCompositeSurfaceProfile;
class IGDTConcentricity;
class IGDTDistanceBetween;
class IGDTFeature;
class IGDTLineProfile;
class IGDTProfile;
class IGDTSymmetry;
class IGDTTotalRunout;
class IGDTFlatness;
class IGDTOrientation;
class IGDTPosition;
class IGDTStraightness;

using Section = std::vector<CCompPt>;
using Sections = std::vector<Section>;

// How CreateSections cuts comparison points.
enum SectionKind {
    // Slabs across the line's direction.
    AlongLine = 0,
    // Half-plane bands through the line: the line elements of a surface of revolution.
    ThroughAxis = 1,
    // Slabs across the given vector.
    AlongDirection = 2,
    // Rings about the line.
    AboutAxis = 3,
    // Slabs across the given vector, split by the side the surface faces.
    AlongDirectionBySide = 4,
};

// The evaluation bodies of the tolerance kinds. Each writes the measured value, the status and
// the results into its tolerance and returns false when the evaluation failed; problems go to
// the engine's error list. Holds no state: a support makes one for each evaluation.
class CFittingGDT
{
public:
    virtual ~CFittingGDT() = default;

    // Flatness over the whole face or over its unit-area windows.
    bool EvaluateFlatness(IGDTFlatness* tolerance, const std::vector<CPoint>& points);
    // Circularity cross-section by cross-section across `axis` (the tolerance's section width
    // apart): each section flattened and its minimum zone from a least-squares circle; the worst
    // section is the measured value.
    bool EvaluateCircularity(IGDTCircularity* tolerance, const std::vector<CCompPt>& points, const CVector& axis);
    // Cylindricity: the narrowest radial zone of the points about an axis moved and tilted from the
    // one through `start` along `axis` (of any length above 0.0001), in one simplex run.
    bool EvaluateCylindricity(IGDTCylindricity* tolerance, const std::vector<CPoint>& points, const CPoint& start,
                              const CVector& axis);
    // Windows of `length` by `width` whose length runs along `direction` in the plane of
    // `normal`, stepped by the step percentages; points on a window's edge belong to it. Without
    // the flag every point lies in one window. False, with no window, for a step of zero or less.
    bool SplitUnitAreas(const std::vector<CPoint>& points, bool perUnitArea, const CVector& normal, double length,
                        double lengthStep, double width, double widthStep, const CUnitVector& direction,
                        std::vector<std::vector<CPoint>>& windows);

    // Appends the sections of `points`; each point ends up in exactly one. A spacing of zero or
    // less counts as 1; false when no section was made or the kind is unknown.
    bool CreateSections(const std::vector<CCompPt>& points, Sections& sections, int kind, double spacing,
                        const CLine& line, const CVector& vector);
    bool SectionAlongLine(const std::vector<CCompPt>& points, Sections& sections, double spacing, const CLine& line);
    bool SectionThroughAxis(const std::vector<CCompPt>& points, Sections& sections, double spacing, const CLine& axis);
    bool SectionAlongDirection(const std::vector<CCompPt>& points, Sections& sections, double spacing,
                               const CVector& direction);
    bool SectionAboutAxis(const std::vector<CCompPt>& points, Sections& sections, double spacing, const CLine& axis);
    bool SectionAlongDirectionBySide(const std::vector<CCompPt>& points, Sections& sections, double spacing,
                                     const CVector& direction);

    // Straightness of line elements: the points cut into sections of `kind` about `line` or
    // across `vector`, judged section by section (or per unit length) against `toleranceValue`.
    bool EvaluateStraightness(IGDTStraightness* tolerance, const std::vector<CCompPt>& points, int kind,
                              const CLine& line, const CVector& vector, double toleranceValue);
    // Straightness of the median line through the centres of cross-sections about `axis`.
    bool EvaluateMedianLineStraightness(IGDTStraightness* tolerance, const std::vector<CCompPt>& points,
                                        const CLine& axis, double toleranceValue);
    // Windows of `length` along `direction`, stepped by `step` percent of it; without the flag
    // each section is one window. False, with no window, for a length or step of zero or less.
    bool SplitSectionsUnitLength(const Sections& sections, bool perUnitLength, const CUnitVector& direction,
                                 double length, double step, Sections& windows);
    bool SplitUnitLength(const std::vector<CPoint>& points, bool perUnitLength, const CUnitVector& direction,
                         double length, double step, std::vector<std::vector<CPoint>>& windows);

    // Position of the tolerance's feature (or pattern) in its datum reference frame: the nominal
    // moved within the freedoms the datums leave to fit the measured features into their zones.
    // Without a datum frame: error 3 and status 3.
    bool EvaluatePosition(IGDTPosition* tolerance);
    // The upper tier as a position, then the lower tier on the same objective moved into the
    // upper tier's fit: the lower zones, free to translate and to turn as the lower-tier datums
    // allow. The lower tier can only turn a pass into a fail; the result is the upper tier's.
    bool EvaluateCompositePosition(IGDTCompositePosition* tolerance);
    bool CompositePositionLowerTier(IGDTCompositePosition* tolerance, CDatumEvaluator* evaluator,
                                    CPositionObjectiveFunction* objective);
    // The objective of the tolerance's zone kind, filled from its feature's position support;
    // the caller owns it. Errors 145 (boundary zone) and 108 (no zone data).
    bool CreatePositionObjectiveFunction(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                         CPositionObjectiveFunction** out, bool flag);

    // Surface profile: every comparison point against its zone, the nominal moved as one body
    // within the freedoms the datums leave (least squares or minimum zone by the fit mode).
    // Without a datum frame: error 3 and status 3.
    bool EvaluateSurfaceProfile(IGDTProfile* tolerance);
    // The upper tier as a surface profile, then the lower tier on the same objective. The lower
    // tier can only turn a pass into a fail; it writes no measured value.
    bool EvaluateCompositeSurfaceProfile(IGDTCompositeSurfaceProfile* tolerance);
    // The zones moved into the upper tier's fit and narrowed to the lower tier's limits, fitted
    // again with the motions the lower-tier datums leave. Error 3 when that finds no fit.
    bool CompositeSurfaceProfileLowerTier(IGDTCompositeSurfaceProfile* tolerance, CDatumEvaluator* evaluator,
                                          CProfileObjectiveFunction* objective);
    // The objective over the zones of the feature's surface-profile support; the caller owns it.
    // Without primary datums and with `alignWithoutDatums` both frames move to the nominal
    // centroid (or, in fit mode 1 unless `plainFit`, to the best-spread three points). Error 108
    // without a support.
    bool CreateSurfaceProfileObjectiveFunction(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                               CProfileObjectiveFunction** out, bool alignWithoutDatums, bool plainFit);

    // Line profile: the zones grouped into line elements across the planar direction, each
    // element fitted on its own; the value and the fit are those of the widest element. A group
    // without a fit is skipped, but the last one's failure makes the evaluation fail. A profile
    // that is no line profile has no planar direction: status 3.
    bool EvaluateLineProfile(IGDTProfile* tolerance);
    // The upper tier as a line profile, then the lower tier on the same objective.
    bool EvaluateCompositeLineProfile(IGDTCompositeLineProfile* tolerance);
    // Every group's zones moved into the upper tier's fit and narrowed to the lower tier's
    // limits, each group fitted again; true when the last group found a fit.
    bool CompositeLineProfileLowerTier(IGDTCompositeLineProfile* tolerance, CDatumEvaluator* evaluator,
                                       CProfileObjectiveFunction* objective);
    // The objective over the zones of the feature's line-profile support, grouped by
    // GroupProfileZones; error 108 when no group can be formed; false for a profile that is no
    // line profile.
    bool CreateLineProfileObjectiveFunction(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                            CProfileObjectiveFunction** out, bool alignWithoutDatums, bool plainFit);
    // Copies the `count` zone pointers into `grouped` (room for `count`), group after group:
    // each group starts at the remaining zone whose measured point lies lowest along `direction`
    // and takes every remaining zone nearer than `spacing` to the plane through it. The zones
    // stay the caller's. False, with no group, for a spacing of zero or less or no zones.
    bool GroupProfileZones(const CUnitVector& direction, int count, CProfileZone* const* zones, double spacing,
                           CProfileZone** grouped, std::vector<int>& counts);

    // Circular runout of the features' circular elements about the datum axis: cross-sections
    // along it, or rings about it on a face, each `GetSectionWidth` wide.
    bool EvaluateCircularRunout(IGDTCircularRunout* tolerance, const std::vector<IGDTFeature*>& features);
    // Total runout of the features' surfaces about the datum axis.
    bool EvaluateTotalRunout(IGDTTotalRunout* tolerance, const std::vector<IGDTFeature*>& features);
    // Orientation of the measured points in the datum reference frame: the zone (two planes
    // across the zone direction, or a cylinder about the axis direction; both directions nominal)
    // after the freedoms the datums leave are used, judged against `toleranceValue`. False, with
    // everything still written, when the minimiser found no solution (error 3).
    bool EvaluateOrientation(IGDTOrientation* tolerance, const CUnitVector& zoneDirection,
                             const CUnitVector& axisDirection, const std::vector<CPoint>& points,
                             double toleranceValue);
    // Concentricity: the features' median points in the datum system, each within its zone about
    // the datum axis moved within the freedoms the datums leave. Error 4 without median points.
    bool EvaluateConcentricity(IGDTConcentricity* tolerance, const std::vector<IGDTFeature*>& features);
    // The centres of the comparison points' cross-sections across the datum axis (the tolerance's
    // section width apart), each with the zone diameter `value`; a section of fewer than three
    // points or without a circle sets the tolerance's too-few-points flag and makes the answer false.
    bool ComputeSectionCentres(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                               const std::vector<CCompPt>& points, std::vector<CPoint>& centres, double value,
                               std::vector<double>& values);
    // Symmetry of the features' points about their nominals along the zone direction, each list
    // in its own zone.
    bool EvaluateSymmetry(IGDTSymmetry* tolerance, const std::vector<IGDTFeature*>& features);

    // Moves the two measuring points of a distance from the features' centres to their sides:
    // P1 and P2 with their references R1 and R2, the features' direction modes (geometry kinds),
    // directions, half sizes and side codes (0 none, 1 the near side, 2 the far side), along V.
    void OffsetSizePoints(const CPoint& p1, const CPoint& p2, const CPoint& r1, const CPoint& r2, int mode1, int mode2,
                          const CUnitVector& direction1, const CUnitVector& direction2, const CUnitVector& v, double h1,
                          double h2, int side1, int side2, CPoint& out1, CPoint& out2);
    // The distance from the origin feature to the feature on the measured (pass 1) or nominal
    // geometry. With two-sided set, dMin and dMax are the range over the feature's points;
    // otherwise dMin is the distance. A points are on the nominal side, B on the pass's side;
    // every point output may be null.
    bool ComputeDistanceBetween(IGDTDistanceBetween* tolerance, int pass, bool& twoSided, double& dMin, double& dMax,
                                CUnitVector& direction, CPoint* pMinA, CPoint* pMinB, CPoint* pMaxA, CPoint* pMaxB);
    // Both distances, judged against the limits; status 3 and false when either cannot be measured.
    bool EvaluateDistanceBetween(IGDTDistanceBetween* tolerance);
    // The angle between the origin's and the feature's directions on the measured (side 1) or
    // nominal geometry, in radians, and the feature's nominal extent across the angle (written
    // only when the feature has constructed points).
    bool ComputeAngleBetween(IGDTAngleBetween* tolerance, int side, double* angle, double* extent);
    bool EvaluateAngleBetween(IGDTAngleBetween* tolerance);

    // Location and profile tolerances in one datum reference frame (the first tolerance's), fitted
    // by one minimisation to one verdict; then the lower tiers of composites. True without writing
    // anything when a datum frame cannot be built; false when a tolerance is of another kind, an
    // objective cannot be made or the minimisation fails (nothing written then).
    bool EvaluateSimultaneous(const std::vector<IGDTAnnotation*>& tolerances);
    // By kind: the tolerance's objective (the caller owns it), the writer of its results at a
    // common solution, and the lower tier of a composite (true for the plain kinds).
    bool CreateObjectiveFunction(IGDTAnnotation* tolerance, CDatumEvaluator* evaluator, CObjectiveFunction** out,
                                 bool flag);
    void FillSimultaneousResults(IGDTAnnotation* tolerance, CDatumEvaluator* evaluator, CObjectiveFunction* objective,
                                 const std::vector<double>& solution, int status);
    bool EvaluateLowerTier(IGDTAnnotation* tolerance, CDatumEvaluator* evaluator, CObjectiveFunction* objective);
    void FillSimultaneousPositionResults(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                         CPositionObjectiveFunction* objective, const std::vector<double>& solution,
                                         int status);
    void FillSimultaneousProfileResults(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                        CProfileObjectiveFunction* objective, const std::vector<double>& solution,
                                        int status);

private:
    // Position, with the lower tier of `composite` when given.
    bool EvaluatePositionTiers(IGDTPosition* tolerance, IGDTCompositePosition* composite);
    // Line profile, with the lower tier of `composite` when given.
    bool EvaluateLineProfileTiers(IGDTLineProfile* tolerance, IGDTCompositeLineProfile* composite);
    // Surface profile, with the lower tier of `composite` when given.
    bool EvaluateSurfaceProfileTiers(IGDTProfile* tolerance, IGDTCompositeSurfaceProfile* composite);
};

// The measured points of comparison points.
std::vector<CPoint> MeasuredPoints(const std::vector<CCompPt>& points);
} // namespace GDTAnalysis
