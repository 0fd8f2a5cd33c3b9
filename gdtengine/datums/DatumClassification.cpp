/*
 * Decides which numbered case a combination of up to three datums forms and which of the six
 * freedoms it leaves free. ClassifyDatumCombination first turns pattern datums into the plane,
 * axis or point they stand as, reads nominal geometry into one Nominal per datum, then asks the
 * Classifier method chosen by the primary's kind. A geometric refusal travels back as combination
 * -1 with a code and the datums concerned, and the caller writes it to the shared error list. Case
 * numbers start with 3 for a primary plane, 2 for an axis and 1 for a point.
 */
#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/datums/DatumTolerances.h"
#include "gdtengine/model/EngineContext.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

using namespace DatumAccess;
using namespace DatumTolerances;

namespace
{
namespace Error
{
constexpr int InvalidNominal = 12;
constexpr int IllegalCombination = 16;
constexpr int PrimaryOnSecondary = 29;
// In this code and the next two, the line is one the classifier builds, through a datum point
// along a plane normal or through two datum points. It belongs to no single datum, so the refusal
// names the tertiary alone.
constexpr int TertiaryOnLine = 30;
constexpr int TertiaryColinearWithLine = 31;
constexpr int TertiaryPerpendicularToLine = 32;
constexpr int PrimaryOffSecondary = 33;
constexpr int TertiaryOnSecondary = 34;
constexpr int TertiaryColinearWithSecondary = 35;
constexpr int TertiaryPerpendicularToSecondary = 36;
constexpr int SecondaryParallelToTertiary = 37;
constexpr int SecondaryOffPrimary = 38;
constexpr int TertiaryOnPrimary = 39;
constexpr int TertiaryColinearWithPrimary = 40;
constexpr int TertiaryPerpendicularToPrimary = 41;
constexpr int SecondaryColinearWithPrimary = 42;
constexpr int SecondaryNotParallelToPrimary = 43;
constexpr int TertiaryParallelToPrimary = 44;
constexpr int SecondaryObliqueToPrimary = 45;
constexpr int SecondaryParallelToPrimary = 46;
constexpr int TertiaryParallelToIntersection = 47;
constexpr int PatternConstrainsRemaining = 89;
} // namespace Error

// The nominal geometry of one datum as its kind reads it.
struct Nominal {
    IGDTObject* datum = nullptr;
    CPlane plane;
    CLine line;
    CPoint point;
    // Pattern axes: all members axes, all parallel, all on the pattern axis.
    bool allAxes = false, allParallel = false, allCoaxial = false;

    CVector Normal() const { return plane.GetNormal(); }
    CVector Direction() const { return line.GetDirection(); }
};

// The sign is dropped, so opposite directions count as parallel: (0,0,1) and (0,0,-1) give 1.
// Nothing is normalised here, so both inputs must have unit length for the result to be a cosine.
double Cos(const CVector& u, const CVector& v)
{
    return std::fabs(u.Dot(v));
}

// 0, or the error code that refuses the datum.
int Reach(IGDTObject* datum, int kind, Nominal& g)
{
    g.datum = datum;
    Read read = Read::Unreachable;
    if (kind == PlaneDatum)
        read = ReadPlane(datum, false, g.plane);
    else if (kind == AxisDatum)
        read = ReadLine(datum, false, g.line);
    else if (kind == PointDatum)
        read = ReadPoint(datum, false, g.point);
    if (read == Read::Unreachable)
        return Error::IllegalCombination;
    if (read == Read::Unusable)
        return Error::InvalidNominal;
    // A feature that answers the line interface itself keeps the three flags false and is treated
    // as a lone axis. Otherwise ReadLine has succeeded through the pattern, so DatumPatternOf is
    // not null once the two returns above are passed.
    if (kind == AxisDatum && !PatternMembers::Answer<ISupportDatumLine>(datum, GDTIds::DatumLine))
        DatumPatternOf(datum)->ClassifyAxes(&g.allAxes, &g.allParallel, &g.allCoaxial);
    return 0;
}

// One case's outcome: its number and the degrees of freedom it leaves free.
struct Outcome {
    int combination;
    FreedomFlags free;
};

// Every freedom not listed is fixed: Case(315, {Tx}) sets the Tx flag alone, and Case(318) leaves
// nothing free.
Outcome Case(int combination, std::initializer_list<Freedom> free = {})
{
    Outcome outcome{combination, {}};
    for (Freedom f : free)
        outcome.free[f] = true;
    return outcome;
}

// Holds the geometric rules, one method per kind of primary. The methods refuse a further datum
// when it removes no freedom still open or when its position has no case. An unused tertiary is an
// empty Nominal, so test its kind before reading its geometry.
class Classifier
{
public:
    Classifier(const Nominal& p, const Nominal& s, const Nominal& t) : pri(p), sec(s), ter(t) {}

    Outcome PlanePrimary(int secondary, int tertiary) const;
    Outcome AxisPrimary(int secondary, int tertiary) const;
    Outcome PointPrimary(int secondary, int tertiary) const;

    // The refusal the classifier reports, when the outcome is negative.
    int code = 0;
    IGDTObject* first = nullptr;
    IGDTObject* second = nullptr;

private:
    Outcome Refuse(int error, const Nominal& a) const { return Refuse(error, a, Nominal()); }
    // Records the refusal and returns combination -1, so a rule can refuse in a return expression.
    // The rule methods are const, hence the cast; the instance itself must not be const.
    Outcome Refuse(int error, const Nominal& a, const Nominal& b) const
    {
        auto* self = const_cast<Classifier*>(this);
        self->code = error;
        self->first = a.datum;
        self->second = b.datum;
        return Case(-1);
    }
    // Pattern axes that are not all parallel already fix every remaining freedom.
    static bool SkewPattern(const Nominal& g) { return g.allAxes && !g.allParallel; }

    const Nominal &pri, &sec, &ter;
};

Outcome Classifier::PlanePrimary(int secondary, int tertiary) const
{
    const CVector n1 = pri.Normal();
    if (secondary == PlaneDatum) {
        if (Cos(n1, sec.Normal()) > ParallelCosine)
            return Refuse(Error::SecondaryParallelToPrimary, sec, pri);
        // Direction of the line where the two planes meet, the one translation still open. A
        // tertiary plane must cut this line and a tertiary axis must not run along it; a tertiary
        // point is accepted wherever it lies.
        const CUnitVector u(n1.Cross(sec.Normal()));
        if (tertiary == PlaneDatum)
            return Cos(u, ter.Normal()) < PerpendicularCosine ? Refuse(Error::TertiaryParallelToIntersection, ter)
                                                              : Case(318);
        if (tertiary == AxisDatum)
            return Cos(u, ter.Direction()) > ParallelCosine ? Refuse(Error::TertiaryParallelToIntersection, ter)
                                                            : Case(317);
        if (tertiary == PointDatum)
            return Case(316);
        return Case(315, {Tx});
    }
    if (secondary == AxisDatum) {
        // Across means the axis stands square to the primary plane, along means it runs parallel
        // to it. For a plane with normal (0,0,1), the axis (0,0,1) gives c = 1 and is across,
        // while (1,0,0) gives c = 0 and is along.
        const double c = Cos(sec.Direction(), n1);
        const bool across = c > ParallelCosine, along = c < PerpendicularCosine;
        if (tertiary == NoDatum) {
            if (along)
                return sec.allAxes && sec.allParallel ? Case(38) : Case(38, {Tx});
            if (across)
                return sec.allAxes ? Case(37) : Case(37, {Rz});
            // An oblique axis is accepted here with nothing left free; the test below refuses it
            // as soon as a tertiary is given.
            return Case(36);
        }
        if (!across && !along)
            return Refuse(Error::SecondaryObliqueToPrimary, sec, pri);
        if (tertiary == PlaneDatum) {
            if (across) {
                if (Cos(ter.Normal(), sec.Direction()) > ParallelCosine)
                    return Refuse(Error::TertiaryPerpendicularToSecondary, ter, sec);
                // The pattern is refused after the geometric test, so a tertiary that cannot stop
                // the spin is reported first.
                return sec.allAxes ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(313);
            }
            if (Cos(ter.Normal(), sec.Direction()) < PerpendicularCosine)
                return Refuse(Error::SecondaryParallelToTertiary, sec, ter);
            return SkewPattern(sec) ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(314);
        }
        if (tertiary == AxisDatum) {
            if (across) {
                // Both tests are needed: a parallel axis some distance away does stop the spin,
                // and only one on the same line is refused.
                if (Cos(ter.Direction(), sec.Direction()) > ParallelCosine &&
                    sec.line.DistanceTo(ter.line.GetPoint()) < SameLocation)
                    return Refuse(Error::TertiaryColinearWithSecondary, ter, sec);
                return sec.allAxes ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(311);
            }
            if (Cos(ter.Direction(), sec.Direction()) > ParallelCosine)
                return Refuse(Error::SecondaryParallelToTertiary, sec, ter);
            return SkewPattern(sec) ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(312);
        }
        if (across) {
            if (!(sec.line.DistanceTo(ter.point) > SameLocation))
                return Refuse(Error::TertiaryOnSecondary, ter, sec);
            return sec.allAxes ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(39);
        }
        return SkewPattern(sec) ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(310);
    }
    // A secondary point.
    const CLine through(sec.point, n1);
    // The primary normal through the secondary point is the axis of the remaining spin. A tertiary
    // plane whose normal is parallel to it leaves that spin open, and so does an axis or point
    // lying on it.
    if (tertiary == PlaneDatum)
        return Cos(ter.Normal(), n1) > ParallelCosine ? Refuse(Error::TertiaryParallelToPrimary, ter, pri) : Case(35);
    if (tertiary == AxisDatum)
        return Cos(ter.Direction(), n1) > ParallelCosine && through.DistanceTo(ter.line.GetPoint()) < SameLocation
                   ? Refuse(Error::TertiaryColinearWithLine, ter)
                   : Case(34);
    if (tertiary == PointDatum)
        return through.DistanceTo(ter.point) < SameLocation ? Refuse(Error::TertiaryOnLine, ter) : Case(33);
    return Case(32, {Rz});
}

Outcome Classifier::AxisPrimary(int secondary, int tertiary) const
{
    const CVector a1 = pri.Direction();
    const CPoint b1 = pri.line.GetPoint();
    if (secondary == PlaneDatum) {
        // The normal is compared with the axis, so across means a plane square to the axis, which
        // leaves the spin, and along means a plane parallel to it, which leaves the slide. An
        // oblique plane leaves neither.
        const double c = Cos(sec.Normal(), a1);
        const bool across = c > ParallelCosine, along = c < PerpendicularCosine;
        if (tertiary == NoDatum)
            return across ? Case(214, {Rz}) : along ? Case(213, {Tz}) : Case(212);
        if (tertiary == PlaneDatum) {
            if (along)
                return Cos(ter.Normal(), a1) > PerpendicularCosine ? Case(219)
                                                                   : Refuse(Error::TertiaryParallelToPrimary, ter, pri);
            if (across)
                return Cos(ter.Normal(), a1) < ParallelCosine ? Case(220)
                                                              : Refuse(Error::TertiaryPerpendicularToPrimary, ter, pri);
            return Refuse(Error::SecondaryObliqueToPrimary, sec, pri);
        }
        if (tertiary == AxisDatum) {
            if (along)
                return Cos(ter.Direction(), a1) < ParallelCosine ? Case(217)
                                                                 : Refuse(Error::TertiaryParallelToPrimary, ter, pri);
            if (across)
                return Cos(a1, ter.Direction()) > ParallelCosine && ter.line.DistanceTo(b1) < SameLocation
                           ? Refuse(Error::TertiaryColinearWithPrimary, ter, pri)
                           : Case(218);
            return Refuse(Error::SecondaryObliqueToPrimary, sec, pri);
        }
        // Only a tertiary point gets this far. Any point is accepted when the slide is open; when
        // the spin is open the point must lie off the primary axis.
        if (along)
            return Case(215);
        if (c < ParallelCosine)
            return Refuse(Error::SecondaryObliqueToPrimary, sec, pri);
        return pri.line.DistanceTo(ter.point) < SameLocation ? Refuse(Error::TertiaryOnPrimary, ter, pri) : Case(216);
    }
    if (secondary == AxisDatum) {
        const bool parallel = Cos(sec.Direction(), a1) > ParallelCosine;
        if (parallel && pri.line.DistanceTo(sec.line.GetPoint()) < SameLocation)
            return Refuse(Error::SecondaryColinearWithPrimary, sec, pri);
        // Two parallel axes apart from each other leave the slide along them; a secondary in
        // another direction stops that as well. With a tertiary, the non-parallel pair is refused
        // below.
        if (tertiary == NoDatum)
            return parallel ? Case(28, {Tz}) : Case(27);
        if (Cos(sec.Direction(), a1) < ParallelCosine)
            return Refuse(Error::SecondaryNotParallelToPrimary, sec, pri);
        if (tertiary == PlaneDatum)
            return Cos(ter.Normal(), a1) < PerpendicularCosine ? Refuse(Error::TertiaryParallelToPrimary, ter, pri)
                                                               : Case(211);
        if (tertiary == AxisDatum)
            return Cos(ter.Direction(), a1) > ParallelCosine ? Refuse(Error::TertiaryParallelToPrimary, ter, pri)
                                                             : Case(210);
        return Case(29);
    }
    // A secondary point.
    const double off = pri.line.DistanceTo(sec.point);
    if (tertiary == NoDatum)
        return off < SameLocation ? Case(23, {Rz}) : Case(22);
    // An off-axis point has already fixed everything, so a tertiary is refused, and the error
    // names the secondary's position rather than the tertiary.
    if (off > SameLocation)
        return Refuse(Error::SecondaryOffPrimary, sec, pri);
    if (tertiary == PlaneDatum)
        return Cos(ter.Normal(), a1) > ParallelCosine ? Refuse(Error::TertiaryPerpendicularToPrimary, ter, pri)
                                                      : Case(26);
    if (tertiary == AxisDatum)
        return Cos(a1, ter.Direction()) > ParallelCosine && ter.line.DistanceTo(b1) < SameLocation
                   ? Refuse(Error::TertiaryColinearWithPrimary, ter, pri)
                   : Case(25);
    return pri.line.DistanceTo(ter.point) < SameLocation ? Refuse(Error::TertiaryOnPrimary, ter, pri) : Case(24);
}

Outcome Classifier::PointPrimary(int secondary, int tertiary) const
{
    const CPoint p1 = pri.point;
    if (secondary == PlaneDatum) {
        const CVector n2 = sec.Normal();
        if (tertiary == PlaneDatum)
            return Cos(n2, ter.Normal()) > ParallelCosine ? Refuse(Error::SecondaryParallelToTertiary, sec, ter)
                                                          : Case(114);
        if (tertiary == AxisDatum)
            return Cos(n2, ter.Direction()) > ParallelCosine && ter.line.DistanceTo(p1) < SameLocation
                       ? Refuse(Error::TertiaryColinearWithLine, ter)
                       : Case(113);
        if (tertiary == PointDatum)
            return CLine(p1, n2).DistanceTo(ter.point) < SameLocation ? Refuse(Error::TertiaryOnLine, ter) : Case(112);
        return Case(111, {Rz});
    }
    if (secondary == AxisDatum) {
        // An axis that misses the primary point leaves nothing free and gives case 16, but the
        // pair is refused once a tertiary is given.
        const bool on = !(sec.line.DistanceTo(p1) > SameLocation);
        if (tertiary == NoDatum)
            return on ? (sec.allAxes && sec.allParallel ? Case(17) : Case(17, {Rz})) : Case(16);
        if (tertiary == PointDatum) {
            if (sec.allAxes)
                return Refuse(Error::PatternConstrainsRemaining, sec);
            if (!(sec.line.DistanceTo(p1) < SameLocation))
                return Refuse(Error::PrimaryOffSecondary, pri, sec);
            return sec.line.DistanceTo(ter.point) > SameLocation ? Case(18)
                                                                 : Refuse(Error::TertiaryOnSecondary, ter, sec);
        }
        if (!on)
            return Refuse(Error::PrimaryOffSecondary, pri, sec);
        if (tertiary == PlaneDatum) {
            if (Cos(ter.Normal(), sec.Direction()) > ParallelCosine)
                return Refuse(Error::TertiaryPerpendicularToSecondary, ter, sec);
            return sec.allAxes ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(110);
        }
        if (Cos(sec.Direction(), ter.Direction()) > ParallelCosine &&
            ter.line.DistanceTo(sec.line.GetPoint()) < SameLocation)
            return Refuse(Error::TertiaryColinearWithSecondary, ter, sec);
        return sec.allAxes ? Refuse(Error::PatternConstrainsRemaining, sec) : Case(19);
    }
    // A secondary point.
    if (p1.DistanceTo(sec.point) < SameLocation)
        return Refuse(Error::PrimaryOnSecondary, pri, sec);
    // The distance test above keeps this direction defined, as coincident points would give a zero
    // vector. The remaining spin is about this line.
    const CLine through(p1, CVector(p1, sec.point));
    const CVector u = through.GetDirection();
    if (tertiary == PlaneDatum)
        return Cos(ter.Normal(), u) > ParallelCosine ? Refuse(Error::TertiaryPerpendicularToLine, ter) : Case(15);
    if (tertiary == AxisDatum)
        return Cos(ter.Direction(), u) > ParallelCosine && through.DistanceTo(ter.line.GetPoint()) < SameLocation
                   ? Refuse(Error::TertiaryColinearWithLine, ter)
                   : Case(14);
    if (tertiary == PointDatum)
        return through.DistanceTo(ter.point) < SameLocation ? Refuse(Error::TertiaryOnLine, ter) : Case(13);
    return Case(12, {Rz});
}

// The freedoms a lone axis leaves; a pattern of axes leaves fewer.
Outcome SingleAxis(const Nominal& g)
{
    // A single feature arrives with allAxes false, and a coaxial pattern acts like one axis, so
    // both keep the slide and the spin. Parallel axes set apart stop the spin, and axes that are
    // not all parallel stop the slide too. The number stays 21, so the flags alone tell them
    // apart.
    if (!g.allAxes || (g.allParallel && g.allCoaxial))
        return Case(21, {Tz, Rz});
    return g.allParallel ? Case(21, {Tz}) : Case(21);
}

int Refused(int code, IGDTObject* first = nullptr, IGDTObject* second = nullptr)
{
    auto& errors = *GetErrorList();
    if (first && second)
        errors.emplace_back(code, first->GetName(), second->GetName());
    else if (first)
        errors.emplace_back(code, first->GetName());
    else
        errors.emplace_back(code);
    return -1;
}

bool IsSingleKind(int kind)
{
    return kind >= PlaneDatum && kind <= PointDatum;
}
} // namespace

// Returns the case number, 0 when there is no primary, or -1 after adding an error. Flags must
// have room for six values; true means free, and after a refusal all six are false.
int CDatumEvaluator::ClassifyDatumCombination(int primary, int secondary, int tertiary, bool flags[6])
{
    std::fill(flags, flags + 6, false);
    IGDTObject* datums[3] = {GetPrimaryDatum(), GetSecondaryDatum(), GetTertiaryDatum()};
    int kinds[3] = {primary, secondary, tertiary};
    for (int level = 0; level < 3; ++level) {
        ISupportDatumPattern* pattern = kinds[level] == PatternDatum ? DatumPatternOf(datums[level]) : nullptr;
        if (!pattern)
            continue;
        // The tests overwrite one another, so a pattern that passes several of them ends as a
        // plane before a line and a line before a point. One that passes none keeps the pattern
        // kind and is refused when reached.
        if (pattern->IsPointPattern())
            kinds[level] = PointDatum;
        if (pattern->IsLinePattern())
            kinds[level] = AxisDatum;
        if (pattern->IsPlanePattern())
            kinds[level] = PlaneDatum;
    }
    // Without a primary the other two kinds are ignored. ReleaseShiftedFreedoms relies on this
    // when it compares the primary against no datum at all.
    if (kinds[0] == NoDatum) {
        std::fill(flags, flags + 6, true);
        return 0;
    }
    Nominal g[3];
    auto reach = [&](int level) {
        if (!IsSingleKind(kinds[level]))
            return Refused(Error::IllegalCombination);
        const int error = Reach(datums[level], kinds[level], g[level]);
        if (error == Error::InvalidNominal)
            return Refused(error, datums[level]);
        return error ? Refused(error) : 0;
    };
    if (reach(0) < 0)
        return -1;
    Outcome outcome = Case(-1);
    // A tertiary given without a secondary is ignored here; ValidateKinds refuses that arrangement
    // before a pass is classified.
    if (kinds[1] == NoDatum) {
        outcome = kinds[0] == PlaneDatum  ? Case(31, {Tx, Ty, Rz})
                  : kinds[0] == AxisDatum ? SingleAxis(g[0])
                                          : Case(11, {Rx, Ry, Rz});
    } else {
        if (!IsSingleKind(kinds[1]))
            return Refused(Error::IllegalCombination);
        // Primary pattern axes that are not all parallel leave nothing open, so no secondary can
        // be accepted, whatever its kind.
        if (kinds[0] == AxisDatum && g[0].allAxes && !g[0].allParallel)
            return Refused(Error::PatternConstrainsRemaining, datums[0]);
        if (reach(1) < 0)
            return -1;
        if (kinds[2] != NoDatum && reach(2) < 0)
            return -1;
        Classifier rules(g[0], g[1], g[2]);
        outcome = kinds[0] == PlaneDatum  ? rules.PlanePrimary(kinds[1], kinds[2])
                  : kinds[0] == AxisDatum ? rules.AxisPrimary(kinds[1], kinds[2])
                                          : rules.PointPrimary(kinds[1], kinds[2]);
        if (outcome.combination < 0)
            return Refused(rules.code, rules.first, rules.second);
    }
    std::copy(outcome.free.begin(), outcome.free.end(), flags);
    return outcome.combination;
}

} // namespace GDTAnalysis
