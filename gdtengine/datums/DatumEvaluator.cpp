/*
 * Turns up to three datums into a reference frame for the nominal pass (slot 0) and the actual
 * pass (slot 1), and keeps the freedoms that frame leaves open. Each pass validates the datums,
 * classifies them and computes the frame, filling m_kinds, m_combination and m_free on the way.
 * EvaluateTolerance then widens those freedoms for datums at maximum or least material condition,
 * or replaces them with the tolerance's custom ones. It reads the kinds and the actual frame, so
 * the actual pass has to run first. Datums are linked to the evaluator, while patterns given to
 * AdoptPattern are owned and deleted here.
 */
#include "gdtengine/datums/DatumEvaluator.h"

#include "gdtengine/datums/DatumAccess.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace GDTAnalysis
{

using namespace DatumAccess;
using PatternMembers::Answer;

namespace
{
constexpr int InvalidNominalDatum = 12;
constexpr int DatumNotEvaluated = 13;
constexpr int SecondaryWithoutPrimary = 14;
constexpr int TertiaryWithoutSecondary = 15;
constexpr int InvalidDatumType = 25;
constexpr int ModifierOnNonFeatureOfSize = 50;
// Below this a shift allowance still gives an entry of this radius.
constexpr double SmallestShift = 2e-6;
// Half of SmallestShift, so the radius does not jump at the threshold.
constexpr double SmallestShiftRadius = 1e-6;
constexpr int MaximumMaterial = 1;
constexpr int LeastMaterial = 2;

// Calls `visit` with the kind of each datum interface the feature answers, in the order plane,
// line, point, pattern, other, and whether its nominal or actual definition is usable; only the
// first when `firstOnly`. False when the feature answers none.
template <class Visit> bool ForEachDatumKind(IGDTObject& datum, bool actual, bool firstOnly, Visit visit)
{
    bool answered = false;
    const auto offer = [&](int kind, auto usable) {
        if (answered && firstOnly)
            return;
        answered = true;
        visit(kind, usable());
    };
    if (Answer<ISupportDatumPlane>(&datum, GDTIds::DatumPlane))
        offer(PlaneDatum, [&] {
            CPlane plane;
            return ReadPlane(&datum, actual, plane) == Read::Usable;
        });
    if (Answer<ISupportDatumLine>(&datum, GDTIds::DatumLine))
        offer(AxisDatum, [&] {
            CLine line;
            return ReadLine(&datum, actual, line) == Read::Usable;
        });
    if (Answer<ISupportDatumPoint>(&datum, GDTIds::DatumPoint))
        offer(PointDatum, [&] {
            CPoint point;
            return ReadPoint(&datum, actual, point) == Read::Usable;
        });
    if (auto* pattern = DatumPatternOf(&datum))
        offer(PatternDatum, [&] { return actual ? pattern->IsActualValid() : pattern->IsNominalValid(); });
    if (Answer<CGDTSupports>(&datum, GDTIds::DatumOther))
        offer(OtherDatum, [] { return true; });
    return answered;
}

// Calls `visit` with the level, feature and condition of every label the tolerance names at
// maximum or least material condition.
template <class Visit> void ForEachModifiedDatum(IGDTWithDatums& tolerance, Visit visit)
{
    const std::vector<IGDTDatum*> labels[3] = {tolerance.GetPrimaryDatums(), tolerance.GetSecondaryDatums(),
                                               tolerance.GetTertiaryDatums()};
    const std::vector<int> modifiers[3] = {tolerance.GetPrimaryModifiers(), tolerance.GetSecondaryModifiers(),
                                           tolerance.GetTertiaryModifiers()};
    // Labels and modifiers are paired by index and the shorter list sets the end, so a label
    // without a modifier is skipped. A null feature is passed on, and CheckDatumFeatureOfSize
    // accepts it.
    for (int level = 0; level < 3; ++level)
        for (size_t i = 0; i < labels[level].size() && i < modifiers[level].size(); ++i) {
            IGDTObject* feature = labels[level][i]->GetFeature();
            const int condition = modifiers[level][i];
            if (condition == MaximumMaterial || condition == LeastMaterial)
                visit(level, feature, condition);
        }
}
} // namespace

void CDatumShiftEntries::Clear()
{
    // The three lists run in parallel, one element per entry, so they must be emptied together.
    radii.clear();
    features.clear();
    points.clear();
}

// Goes through SetDatum rather than copying the pointers, so that the copy registers its own link
// with each datum.
IDatumEvaluator::IDatumEvaluator(const IDatumEvaluator& other) : IGDTObject(other)
{
    SetDatum(0, other.m_datums[0]);
    SetDatum(1, other.m_datums[1]);
    SetDatum(2, other.m_datums[2]);
    m_override = other.m_override;
    m_overrideFrames[0] = other.m_overrideFrames[0];
    m_overrideFrames[1] = other.m_overrideFrames[1];
}

IDatumEvaluator::~IDatumEvaluator()
{
    for (int level = 0; level < 3; ++level)
        SetDatum(level, nullptr);
}

void IDatumEvaluator::SetDatum(int level, IGDTObject* datum)
{
    if (m_datums[level] == datum)
        return;
    if (m_datums[level])
        m_datums[level]->RemoveLink(this);
    m_datums[level] = datum;
    if (datum)
        datum->AddLink(this);
}

// Clears every slot that holds the object, as one datum may serve several levels. RemoveLink is
// not called, because the object is already being destroyed.
void IDatumEvaluator::DropDatum(IGDTObject* dying)
{
    for (IGDTObject*& datum : m_datums)
        if (datum == dying)
            datum = nullptr;
}

void IDatumEvaluator::SetOverrideFrames(bool override, const CTransform& frame0, const CTransform& frame1)
{
    m_override = override;
    m_overrideFrames[0] = frame0;
    m_overrideFrames[1] = frame1;
}

// m_patterns is left out of the copy: an evaluator deletes the patterns it holds, so sharing the
// pointers would delete them twice.
CDatumEvaluator::CDatumEvaluator(const CDatumEvaluator& other)
    : IDatumEvaluator(other), m_frames{other.m_frames[0], other.m_frames[1]}, m_passDone{other.m_passDone[0],
                                                                                         other.m_passDone[1]},
      m_free(other.m_free), m_combination(other.m_combination), m_axisParallel(other.m_axisParallel),
      m_datumPoint(other.m_datumPoint), m_limits(other.m_limits),
      m_limitsInForce(other.m_limitsInForce), m_kinds{other.m_kinds[0], other.m_kinds[1], other.m_kinds[2]},
      m_shift{other.m_shift[0], other.m_shift[1], other.m_shift[2]}, m_rotationScale{other.m_rotationScale[0],
                                                                                     other.m_rotationScale[1],
                                                                                     other.m_rotationScale[2]}
{
}

CDatumEvaluator::~CDatumEvaluator()
{
    // A dying pattern releases this evaluator's pointer to it.
    for (CGDTPattern* pattern : m_patterns)
        delete pattern;
}

bool CDatumEvaluator::QueryInterface(int id, void** out)
{
    if (id != GDTIds::Object && id != GDTIds::DatumEvaluator)
        return false;
    *out = static_cast<IGDTObject*>(this);
    return true;
}

int CDatumEvaluator::GetTypeId()
{
    return GDTIds::DatumEvaluator;
}

// Discards the actual pass alone; the nominal frame, the kinds and the freedoms stay as they were.
bool CDatumEvaluator::Reset()
{
    m_frames[1] = CTransform();
    m_passDone[1] = false;
    return true;
}

void CDatumEvaluator::ReleaseObject(IGDTObject* dying)
{
    DropDatum(dying);
}

void CDatumEvaluator::CollectReferences(std::vector<IGDTObject*>& out)
{
    for (IGDTObject* datum : {GetPrimaryDatum(), GetSecondaryDatum(), GetTertiaryDatum()})
        if (datum)
            out.push_back(datum);
}

// Takes ownership of the pattern and deletes the one held before at that level. The identity test
// matters, since adopting the same pointer again would otherwise delete the pattern about to be
// kept.
void CDatumEvaluator::AdoptPattern(int level, CGDTPattern* pattern)
{
    if (m_patterns[level] == pattern)
        return;
    delete m_patterns[level];
    m_patterns[level] = pattern;
}

void CDatumEvaluator::GetDatumKinds(int& primary, int& secondary, int& tertiary) const
{
    primary = m_kinds[0];
    secondary = m_kinds[1];
    tertiary = m_kinds[2];
}

void CDatumEvaluator::GetCombinationCase(int& combination, bool& axisParallel) const
{
    combination = m_combination;
    axisParallel = m_axisParallel;
}

bool CDatumEvaluator::GetDOFFlags(bool flags[6])
{
    std::copy(m_free.begin(), m_free.end(), flags);
    return true;
}

bool CDatumEvaluator::EvaluatePass(int pass)
{
    // Any pass other than the nominal one is the actual one.
    const int slot = pass == 0 ? 0 : 1;
    m_frames[slot] = CTransform();
    m_passDone[slot] = false;
    return ComputePass(slot);
}

// Both slots are cleared before either is computed, so a failing nominal pass cannot leave an
// earlier actual frame behind. The actual pass runs after a nominal success, and the kinds, case
// and freedoms then describe it.
int CDatumEvaluator::EvaluateBothPasses()
{
    for (int pass : {0, 1}) {
        m_frames[pass] = CTransform();
        m_passDone[pass] = false;
    }
    return ComputePass(0) && ComputePass(1) ? 1 : 0;
}

bool CDatumEvaluator::ComputePass(int pass)
{
    // The actual pass also needs usable nominal definitions, because classification reads nominal
    // geometry in both passes. ValidateActualDatums runs second and fills m_kinds anew.
    if (!ValidateDatums() || (pass == 1 && !ValidateActualDatums()))
        return false;
    bool flags[6];
    m_combination = ClassifyDatumCombination(m_kinds[0], m_kinds[1], m_kinds[2], flags);
    std::copy(flags, flags + 6, m_free.begin());
    if (m_combination < 0 || !ComputeDatumFrame(pass, m_combination))
        return false;
    // An override replaces the computed frame and fixes all six freedoms, but the datums must
    // still have passed validation and classification.
    if (m_override) {
        m_frames[pass] = m_overrideFrames[pass];
        m_free.fill(false);
    }
    return true;
}

bool CDatumEvaluator::ValidateDatums()
{
    return ValidateKinds(false);
}

bool CDatumEvaluator::ValidateActualDatums()
{
    return ValidateKinds(true);
}

bool CDatumEvaluator::ValidateKinds(bool actual)
{
    std::fill(std::begin(m_kinds), std::end(m_kinds), int(NoDatum));
    // The nominal check stops at the first failing datum; the actual one reports every datum not
    // evaluated.
    bool valid = true;
    for (int level = 0; level < 3; ++level) {
        IGDTObject* datum = Datum(level);
        if (!datum)
            continue;
        // The call stands left of && so that it runs even after an earlier failure; swapped, the
        // later datums would go unsolved and unreported.
        if (actual)
            valid = CheckActualDatumFeature(datum, m_kinds[level]) && valid;
        else if (!CheckNominalDatumFeature(datum, m_kinds[level]))
            return false;
    }
    if (!valid)
        return false;
    if (m_kinds[1] != NoDatum && m_kinds[0] == NoDatum) {
        GetErrorList()->emplace_back(SecondaryWithoutPrimary);
        return false;
    }
    // With a primary and a tertiary but no secondary this gives error 15; a missing primary with a
    // secondary present has already returned error 14.
    if (m_kinds[2] != NoDatum && (m_kinds[0] == NoDatum || m_kinds[1] == NoDatum)) {
        GetErrorList()->emplace_back(TertiaryWithoutSecondary);
        return false;
    }
    return true;
}

bool CDatumEvaluator::CheckNominalDatumFeature(IGDTObject* feature, int& kind)
{
    kind = NoDatum;
    if (!feature)
        return true;
    bool usable = true;
    const bool answered = ForEachDatumKind(*feature, false, true, [&](int found, bool ok) {
        kind = found;
        usable = ok;
    });
    if (!answered)
        return Refuse(InvalidDatumType, *feature);
    return usable || Refuse(InvalidNominalDatum, *feature);
}

// Solves an unsolved feature first, then checks every datum interface it answers. Each visit
// overwrites kind, so the last one answered stands, where the nominal check keeps the first. A
// feature answering nothing passes here, because ComputePass runs the nominal check beforehand and
// that refuses it.
bool CDatumEvaluator::CheckActualDatumFeature(IGDTObject* feature, int& kind)
{
    kind = NoDatum;
    if (!feature)
        return true;
    if (IGDTFeature* solvable = AsFeature(feature); solvable && !solvable->IsSolved()) {
        // A solve starts the error list afresh: what the datums checked before it reported stays.
        std::vector<CErrorMessage> reported = std::move(*GetErrorList());
        // A moved-from vector has unspecified contents, so it is emptied explicitly before the
        // solve.
        GetErrorList()->clear();
        solvable->Solve();
        // Earlier messages go back in front, which keeps the list in the order the problems arose.
        GetErrorList()->insert(GetErrorList()->begin(), reported.begin(), reported.end());
    }
    bool usable = true;
    ForEachDatumKind(*feature, true, false, [&](int found, bool ok) {
        kind = found;
        if (!ok)
            usable = Refuse(DatumNotEvaluated, *feature);
    });
    return usable;
}

// Leaves all translations free and takes the rotations from the selected datums alone. It uses
// m_kinds, so a pass must have run before. With a primary plane alone, case 31, the free ones are
// Tx, Ty, Tz and Rz.
void CDatumEvaluator::SetOrientationOnlyDatums(bool primary, bool secondary, bool tertiary)
{
    bool flags[6];
    ClassifyDatumCombination(primary ? m_kinds[0] : NoDatum, secondary ? m_kinds[1] : NoDatum,
                             tertiary ? m_kinds[2] : NoDatum, flags);
    m_free = {true, true, true, flags[Rx], flags[Ry], flags[Rz]};
    if (m_override)
        m_free.fill(false);
    for (CDatumShiftEntries& entries : m_shift)
        entries.Clear();
}

bool CDatumEvaluator::HasDatumShift()
{
    return std::any_of(std::begin(m_shift), std::end(m_shift), [](const auto& e) { return e.Count() >= 1; });
}

// Two entries must share a level: one at the primary and one at the secondary make HasDatumShift
// true but not this.
bool CDatumEvaluator::CanFitDatumShift()
{
    return std::any_of(std::begin(m_shift), std::end(m_shift), [](const auto& e) { return e.Count() >= 2; });
}

bool CDatumEvaluator::EvaluateTolerance(IGDTWithDatums& tolerance)
{
    for (CDatumShiftEntries& entries : m_shift)
        entries.Clear();
    tolerance.SetDatumShiftFlag(false);
    if (!m_override) {
        const std::vector<IGDTDatum*> labels[3] = {tolerance.GetPrimaryDatums(), tolerance.GetSecondaryDatums(),
                                                   tolerance.GetTertiaryDatums()};
        const std::vector<int> modifiers[3] = {tolerance.GetPrimaryModifiers(), tolerance.GetSecondaryModifiers(),
                                               tolerance.GetTertiaryModifiers()};
        for (int level = 0; level < 3; ++level)
            for (size_t i = 0; i < labels[level].size() && i < modifiers[level].size(); ++i) {
                const int condition = modifiers[level][i];
                if (condition != MaximumMaterial && condition != LeastMaterial)
                    continue;
                CDatumShiftEntries& entries = m_shift[level];
                if (!CollectDatumShift(tolerance, level, condition, labels[level][i]->GetFeature(), entries.radii,
                                       entries.features, entries.points))
                    return false;
                // Several labels at one level add to the same lists, and the level's freedoms are
                // released once any of them yields an entry.
                if (m_shift[level].Count() >= 1)
                    ReleaseShiftedFreedoms(level);
            }
    }
    // The flag was cleared above, so it is true here only if collecting the shift raised it.
    // Reclassifying then undoes what ReleaseShiftedFreedoms opened.
    if (tolerance.GetDatumShiftFlag()) {
        // A datum feature outside its material boundary: no shift at all.
        for (CDatumShiftEntries& entries : m_shift)
            entries.Clear();
        bool flags[6];
        ClassifyDatumCombination(m_kinds[0], m_kinds[1], m_kinds[2], flags);
        std::copy(flags, flags + 6, m_free.begin());
    }
    if (m_override)
        m_free.fill(false);
    bool custom = false, free[6];
    tolerance.GetDegreesOfFreedom(&custom, &free[0], &free[1], &free[2], &free[3], &free[4], &free[5]);
    if (!custom)
        return true;
    // Custom freedoms win over everything worked out above, including the override and any shift.
    std::copy(free, free + 6, m_free.begin());
    for (CDatumShiftEntries& entries : m_shift)
        entries.Clear();
    double given[12] = {};
    tolerance.GetLimitValues(&given[0], &given[1], &given[2], &given[3], &given[4], &given[5], &given[6], &given[7],
                             &given[8], &given[9], &given[10], &given[11]);
    // Limits come in pairs, lower at 2j and upper at 2j + 1, so the third freedom uses given[4]
    // and given[5]. A fixed freedom gets the widest range, as m_free already holds it.
    for (int j = 0; j < 6; ++j) {
        m_limits[2 * j] = free[j] ? given[2 * j] : -HugeValue;
        m_limits[2 * j + 1] = free[j] ? given[2 * j + 1] : HugeValue;
    }
    m_limitsInForce = true;
    RaiseScalesToDatumPoints(tolerance);
    return true;
}

void CDatumEvaluator::RaiseScalesToDatumPoints(IGDTWithDatums& tolerance)
{
    // Scales start at 1 and can only grow. A datum point at (3, 4, 0) in the actual frame lies 4
    // from the X axis, 3 from Y and 5 from Z, so the scales become 4, 3 and 5.
    std::fill(std::begin(m_rotationScale), std::end(m_rotationScale), 1.0);
    const CLine axes[3] = {CLine(CPoint(), CVector(1, 0, 0)), CLine(CPoint(), CVector(0, 1, 0)),
                           CLine(CPoint(), CVector(0, 0, 1))};
    for (const std::vector<IGDTDatum*>& labels :
         {tolerance.GetPrimaryDatums(), tolerance.GetSecondaryDatums(), tolerance.GetTertiaryDatums()})
        for (IGDTDatum* label : labels) {
            auto* construct = Answer<IGDTConstructPoints>(label->GetFeature(), GDTIds::ConstructPoints);
            std::vector<CPoint> points;
            if (!construct || !construct->ConstructPoints(true, points))
                continue;
            for (const CPoint& p : points) {
                const CPoint q = p.InverseTransform(m_frames[1]);
                for (int k = 0; k < 3; ++k)
                    m_rotationScale[k] = std::max(m_rotationScale[k], axes[k].DistanceTo(q));
            }
        }
}

// Classifies the datums above this level without it and then with it; the freedoms that differ are
// the ones this level fixes, and they are opened. With two planes and level 1, case 31 leaves Tx,
// Ty and Rz and case 315 leaves Tx, so Ty and Rz are released. Levels below are left out of both
// calls.
void CDatumEvaluator::ReleaseShiftedFreedoms(int level)
{
    int kinds[3] = {NoDatum, NoDatum, NoDatum};
    for (int above = 0; above < level; ++above)
        kinds[above] = m_kinds[above];
    bool without[6], with[6];
    ClassifyDatumCombination(kinds[0], kinds[1], kinds[2], without);
    kinds[level] = m_kinds[level];
    ClassifyDatumCombination(kinds[0], kinds[1], kinds[2], with);
    for (int j = 0; j < 6; ++j)
        if (without[j] != with[j])
            m_free[j] = without[j];
    const int c = m_combination;
    // In these four cases, all with a primary axis, the shift of the primary does not open the
    // tilts Rx and Ry.
    if (level == 0 && (c == 211 || c == 212 || c == 214 || c == 219))
        m_free[Rx] = m_free[Ry] = false;
}

bool CDatumEvaluator::CheckDatumModifiers(IGDTWithDatums& tolerance)
{
    bool sized = true;
    ForEachModifiedDatum(tolerance, [&](int, IGDTObject* feature, int condition) {
        sized = sized && CheckDatumFeatureOfSize(tolerance, feature, condition);
    });
    return sized;
}

bool CDatumEvaluator::CheckDatumFeatureOfSize(IGDTWithDatums& tolerance, IGDTObject* feature, int materialCondition)
{
    if (!feature)
        return true;
    if (auto* size = Answer<IGDTFeatureOfSize>(feature, GDTIds::FeatureOfSize)) {
        double value = 0.0;
        return materialCondition == MaximumMaterial ? size->GetMMCSize(&value, 0, 0.0) : size->GetLMCSize(&value, 0, 0.0);
    }
    // A pattern that answers no size itself is judged by its members, recursively; one failing
    // member refuses the whole.
    if (feature->GetTypeId() == GDTIds::PatternType) {
        auto* members = Answer<IGDTSubFeatures>(feature, GDTIds::SubFeatures);
        if (!members)
            return true;
        for (IGDTObject* member : members->GetSubFeatures())
            if (!CheckDatumFeatureOfSize(tolerance, member, materialCondition))
                return false;
        return true;
    }
    return Refuse(ModifierOnNonFeatureOfSize, tolerance);
}

bool CDatumEvaluator::CollectDatumShift(IGDTWithDatums& tolerance, int precedence, int materialCondition,
                                        IGDTObject* feature, std::vector<double>& radii,
                                        std::vector<IGDTObject*>& features, std::vector<std::vector<CPoint>>& points)
{
    if (!feature)
        return true;
    if (auto* size = Answer<IGDTFeatureOfSize>(feature, GDTIds::FeatureOfSize)) {
        double allowance = 0.0;
        if (!size->GetDatumShift(&tolerance, precedence != 0, materialCondition, &allowance) || allowance <= 0.0)
            return true;
        // The allowance is halved to a radius, so 0.2 gives 0.1, while a tiny positive one such as
        // 5e-7 is raised to 1e-6.
        radii.push_back(allowance > SmallestShift ? allowance / 2.0 : SmallestShiftRadius);
        features.push_back(feature);
        // An entry gets its point list even if no points are found, which keeps the three vectors
        // aligned by index.
        points.emplace_back();
        AppendDatumFeaturePoints(feature, EntryKind(feature), points.back());
        return true;
    }
    if (feature->GetTypeId() == GDTIds::PatternType) {
        auto* members = Answer<IGDTSubFeatures>(feature, GDTIds::SubFeatures);
        if (!members)
            return true;
        for (IGDTObject* member : members->GetSubFeatures())
            if (!CollectDatumShift(tolerance, precedence, materialCondition, member, radii, features, points))
                return false;
        return true;
    }
    return Refuse(ModifierOnNonFeatureOfSize, tolerance);
}

bool CDatumEvaluator::AppendDatumFeaturePoints(IGDTObject* feature, int kind, std::vector<CPoint>& points)
{
    // Points are stored in the coordinates of the actual frame, so that frame must be computed
    // before a shift is collected.
    const CTransform& frame = m_frames[1];
    auto append = [&](std::initializer_list<CPoint> found) {
        for (const CPoint& p : found)
            points.push_back(p.InverseTransform(frame));
    };
    CPoint a, b, c, d;
    // The kind comes from EntryKind as 1, 2 or 3, so the enumerators have to keep that numbering.
    // A feature without usable points leaves the list empty and still returns true.
    if (kind == PlaneDatum) {
        if (auto* face = Answer<ISupportDatumPlane>(feature, GDTIds::DatumPlane);
            face && face->GetCornerPoints(a, b, c, d))
            append({a, b, c, d});
    } else if (kind == AxisDatum) {
        if (auto* axis = Answer<ISupportDatumLine>(feature, GDTIds::DatumLine); axis && axis->GetAxisEndPoints(a, b))
            append({a, b});
    } else if (kind == PointDatum) {
        if (auto* single = Answer<ISupportDatumPoint>(feature, GDTIds::DatumPoint);
            single && single->HasActualDatumPoint())
            append({single->GetActualDatumPoint()});
    }
    return true;
}

} // namespace GDTAnalysis
