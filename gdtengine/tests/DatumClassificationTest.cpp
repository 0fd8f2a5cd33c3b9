/*
 * Feeds triples of fake datums to CDatumEvaluator and checks how it sorts them: the combination
 * code, the freedoms left open, and the error with the two names it carries. A table row holds
 * factories instead of objects; the test loop builds the datums, hands them to Classify and
 * compares the Outcome with the row. Classify opens an engine context before it makes the
 * evaluator, runs the nominal pass and copies the results out before that context closes. The
 * tests after the table alter their fakes by hand, to reach invalid geometry and patterns with
 * several axes.
 */
#include "DatumFakes.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace DatumClassificationCases
{

namespace
{
using Make = std::function<std::unique_ptr<IGDTObject>()>;

// Returns a maker, not a plane, so the objects of a row come into being when the loop reaches that
// row and die at the end of its turn.
Make Plane(const char* name, double x, double y, double z, double nx, double ny, double nz)
{
    // The capture copies the pointer and not the text, so the name must outlive the maker. The
    // string literals in the table do.
    return [=] { return FakeDatum::Plane(name, PlaneAt(x, y, z, nx, ny, nz)); };
}
Make Axis(const char* name, double x, double y, double z, double dx, double dy, double dz)
{
    return [=] { return FakeDatum::Line(name, LineAt(x, y, z, dx, dy, dz)); };
}
Make Point(const char* name, double x, double y, double z)
{
    return [=] { return FakeDatum::Point(name, CPoint(x, y, z)); };
}
// Stands for an empty slot: the maker yields a null pointer, which Classify hands to the setter as
// it is.
Make None()
{
    return [] { return std::unique_ptr<IGDTObject>(); };
}

// The free flags as letters, in the order Tx Ty Tz Rx Ry Rz.
std::string FreeOf(CDatumEvaluator& evaluator)
{
    // A set flag means the freedom is still open. A lone plane leaves entries 0, 1 and 5 set,
    // which reads "TxTyRz"; a fully fixed frame reads as the empty string.
    bool flags[6];
    evaluator.GetDOFFlags(flags);
    const char* names[6] = {"Tx", "Ty", "Tz", "Rx", "Ry", "Rz"};
    std::string free;
    for (int i = 0; i < 6; ++i)
        if (flags[i])
            free += names[i];
    return free;
}

// The result of one classification, held as plain copies so that it can be compared after the
// evaluator and its error list are gone.
struct Outcome {
    int combination;
    std::string free;
    int error;
    std::string first, second;
};

// Classifies through the nominal pass, as every evaluation does.
Outcome Classify(IGDTObject* p, IGDTObject* s, IGDTObject* t)
{
    // Declared ahead of the evaluator because locals are destroyed in reverse order: the evaluator
    // goes first, then the scope, then the context. A context per call also keeps the errors of
    // one row out of the next.
    CEngineContext context;
    CEngineContext::Scope scope(context);
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(p);
    evaluator.SetSecondaryDatum(s);
    evaluator.SetTertiaryDatum(t);
    // The return value is not looked at, since many rows expect a refusal. A refusal shows up as
    // combination -1 and an entry in the error list.
    evaluator.EvaluatePass(0);
    // Value-initialised, so a run without errors leaves code 0 and two empty names, the same as
    // the defaults in Row.
    Outcome outcome{};
    bool parallel;
    evaluator.GetCombinationCase(outcome.combination, parallel);
    outcome.free = FreeOf(evaluator);
    const auto& errors = *GetErrorList();
    EXPECT_LE(errors.size(), 1u);
    // At most one error is expected, so entry 0 holds the whole refusal. The assignments copy the
    // text out of the message buffers, which matters because the list belongs to the context that
    // closes on return.
    if (!errors.empty()) {
        outcome.error = errors[0].GetCode();
        outcome.first = errors[0].GetArgument1().GetBuffer();
        outcome.second = errors[0].GetArgument2().GetBuffer();
    }
    return outcome;
}

// One line of the table. The struct stays an aggregate, so a row that expects success can stop
// after the free flags and let the defaults state that no error is reported.
struct Row {
    const char* what;
    // Primary, secondary and tertiary. The order counts: a plane followed by a point gives 32,
    // while a point followed by a plane gives 111.
    Make p, s, t;
    int combination;
    const char* free;
    int error = 0;
    const char* first = "";
    const char* second = "";
};

// Cosine and sine pairs for directions that lean by a known angle. (s51, 0, c51) is 5.1 degrees
// away from Z, while (c01, 0, s01) rises 0.1 degrees out of the XY plane. The angles come in pairs
// that straddle a limit, such as 4.9 and 5.1 around 5 degrees, so moving a tolerance past either
// value changes the outcome of a row.
const double c01 = std::cos(0.1 * Degree), s01 = std::sin(0.1 * Degree);
const double c1 = std::cos(1 * Degree), s1 = std::sin(1 * Degree);
const double c4 = std::cos(4 * Degree), s4 = std::sin(4 * Degree);
const double c6 = std::cos(6 * Degree), s6 = std::sin(6 * Degree);
const double c49 = std::cos(4.9 * Degree), s49 = std::sin(4.9 * Degree);
const double c51 = std::cos(5.1 * Degree), s51 = std::sin(5.1 * Degree);
// The cosine of 5 degrees, the bound of parallel directions.
const double C5 = 0.9961946980917455;
} // namespace

// Each row is classified alone, so rows can be added or reordered freely. Neighbouring rows often
// differ in a single number, which pins down the limit between two outcomes: a point 0.0005 from
// the primary axis counts as on it (23), and one 0.002 away does not (22).
TEST(DatumCombination, CasesAndRefusalsOfEachGroup)
{
    // Shared by the rows with a plane primary. This copies a maker, so each of those rows still
    // gets a plane object of its own.
    const Make A = Plane("A", 0, 0, 0, 0, 0, 1);
    // The free letters refer to the axes of the datum frame, not to world axes. In "plane plane
    // 5.1 deg" the two planes meet along world Y, yet the open slide is "Tx"; in "point point" the
    // points lie along world X and the open turn is "Rz". The order of the two error names is part
    // of the expectation and differs by code: 36 names the tertiary plane first and then the axis,
    // 37 names the axis first and then the plane.
    const Row rows[] = {
        {"no datum", None(), None(), None(), 0, "TxTyTzRxRyRz"},
        {"plane", A, None(), None(), 31, "TxTyRz"},
        {"axis", Axis("A", 0, 0, 0, 0, 0, 1), None(), None(), 21, "TzRz"},
        {"point", Point("A", 1, 2, 3), None(), None(), 11, "RxRyRz"},
        // A plane primary.
        {"plane plane 5.1 deg", A, Plane("B", 0, 0, 0, s51, 0, c51), None(), 315, "Tx"},
        {"plane plane 4.9 deg", A, Plane("B", 0, 0, 0, s49, 0, c49), None(), -1, "", 46, "B", "A"},
        {"three planes", A, Plane("B", 0, 0, 0, 1, 0, 0), Plane("C", 0, 0, 0, 0, 1, 0), 318, ""},
        {"third plane along the edge", A, Plane("B", 0, 0, 0, 1, 0, 0), Plane("C", 0, 0, 0, 1, 0, 1), -1, "", 47, "C"},
        {"plane plane axis", A, Plane("B", 0, 0, 0, 1, 0, 0), Axis("C", 0, 5, 0, 1, 0, 0), 317, ""},
        {"axis along the edge", A, Plane("B", 0, 0, 0, 1, 0, 0), Axis("C", 0, 5, 0, 0, 1, 0), -1, "", 47, "C"},
        {"plane plane point", A, Plane("B", 0, 0, 0, 1, 0, 0), Point("C", 5, 5, 5), 316, ""},
        {"axis 0.1 deg out of plane", A, Axis("B", 0, 0, 5, c01, 0, s01), None(), 38, "Tx"},
        {"axis 1 deg out of plane", A, Axis("B", 0, 0, 5, c1, 0, s1), None(), 36, ""},
        {"axis 4 deg from normal", A, Axis("B", 0, 0, 0, s4, 0, c4), None(), 37, "Rz"},
        {"axis 6 deg from normal", A, Axis("B", 0, 0, 0, s6, 0, c6), None(), 36, ""},
        {"oblique axis and a plane", A, Axis("B", 0, 0, 5, c1, 0, s1), Plane("C", 0, 0, 0, 1, 0, 0), -1, "", 45, "B",
         "A"},
        {"plane axis point", A, Axis("B", 0, 0, 0, 0, 0, 1), Point("C", 10, 0, 0), 39, ""},
        {"point on the perpendicular axis", A, Axis("B", 0, 0, 0, 0, 0, 1), Point("C", 0, 0.0005, 7), -1, "", 34, "C",
         "B"},
        {"plane axis point along", A, Axis("B", 0, 0, 5, 1, 0, 0), Point("C", 3, 4, 5), 310, ""},
        {"plane axis plane", A, Axis("B", 0, 0, 0, 0, 0, 1), Plane("C", 10, 0, 0, 1, 0, 0), 313, ""},
        {"third plane across the axis", A, Axis("B", 0, 0, 0, 0, 0, 1), Plane("C", 0, 0, 9, 0, 0, 1), -1, "", 36, "C",
         "B"},
        {"plane axis along, plane", A, Axis("B", 0, 0, 5, 1, 0, 0), Plane("C", 0, 0, 0, 1, 0, 0), 314, ""},
        {"third plane along the axis", A, Axis("B", 0, 0, 5, 1, 0, 0), Plane("C", 0, 0, 0, 0, 1, 0), -1, "", 37, "B",
         "C"},
        {"plane axis axis", A, Axis("B", 0, 0, 0, 0, 0, 1), Axis("C", 10, 0, 0, 0, 0, 1), 311, ""},
        {"colinear axes", A, Axis("B", 0, 0, 0, 0, 0, 1), Axis("C", 0, 0, 4, 0, 0, 1), -1, "", 35, "C", "B"},
        {"plane axis along, axis", A, Axis("B", 0, 0, 5, 1, 0, 0), Axis("C", 0, 0, 5, 0, 1, 0), 312, ""},
        {"plane point", A, Point("B", 1, 0, 0), None(), 32, "Rz"},
        {"plane point point", A, Point("B", 1, 0, 0), Point("C", 0, 1, 0), 33, ""},
        {"point above the point", A, Point("B", 1, 0, 0), Point("C", 1, 0, 3), -1, "", 30, "C"},
        {"plane point axis", A, Point("B", 1, 0, 0), Axis("C", 5, 0, 0, 0, 0, 1), 34, ""},
        {"axis through the point", A, Point("B", 1, 0, 0), Axis("C", 1, 0, 9, 0, 0, 1), -1, "", 31, "C"},
        {"plane point plane", A, Point("B", 1, 0, 0), Plane("C", 0, 0, 0, 1, 0, 0), 35, ""},
        {"plane point parallel plane", A, Point("B", 1, 0, 0), Plane("C", 0, 0, 4, 0, 0, 1), -1, "", 44, "C", "A"},
        // An axis primary.
        {"axis, plane across", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 0, 0, 0, 0, 0, 1), None(), 214, "Rz"},
        {"axis, plane along", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 5, 0, 0, 1, 0, 0), None(), 213, "Tz"},
        {"axis, oblique plane", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 0, 0, 0, 0, 1, 1), None(), 212, ""},
        {"axis plane plane", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 5, 0, 0, 1, 0, 0), Plane("C", 0, 0, 0, 0, 0, 1),
         219, ""},
        {"axis, plane along, plane along", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 5, 0, 0, 1, 0, 0),
         Plane("C", 0, 5, 0, 0, 1, 0), -1, "", 44, "C", "A"},
        {"axis, plane across, plane", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 0, 0, 0, 0, 0, 1),
         Plane("C", 5, 0, 0, 1, 0, 0), 220, ""},
        {"axis, plane across, plane across", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 0, 0, 0, 0, 0, 1),
         Plane("C", 0, 0, 3, 0, 0, 1), -1, "", 41, "C", "A"},
        {"axis, plane across, axis on it", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 0, 0, 0, 0, 0, 1),
         Axis("C", 0, 0, 5, 0, 0, 1), -1, "", 40, "C", "A"},
        {"axis, plane across, point", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 0, 0, 0, 0, 0, 1), Point("C", 4, 0, 0),
         216, ""},
        {"axis, plane across, point on it", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 0, 0, 0, 0, 0, 1),
         Point("C", 0, 0, 4), -1, "", 39, "C", "A"},
        {"axis, plane along, point", Axis("A", 0, 0, 0, 0, 0, 1), Plane("B", 5, 0, 0, 1, 0, 0), Point("C", 0, 4, 0),
         215, ""},
        {"axis, point 0.0005 from it", Axis("A", 0, 0, 0, 0, 0, 1), Point("B", 0.0005, 0, 5), None(), 23, "Rz"},
        {"axis, point 0.002 from it", Axis("A", 0, 0, 0, 0, 0, 1), Point("B", 0.002, 0, 5), None(), 22, ""},
        {"axis, point off it, point", Axis("A", 0, 0, 0, 0, 0, 1), Point("B", 3, 0, 5), Point("C", 0, 3, 0), -1, "", 38,
         "B", "A"},
        {"axis, point, point", Axis("A", 0, 0, 0, 0, 0, 1), Point("B", 0, 0, 5), Point("C", 0, 3, 0), 24, ""},
        {"parallel axes 0.01 apart", Axis("A", 0, 0, 0, 0, 0, 1), Axis("B", 0.01, 0, 0, 0, 0, 1), None(), 28, "Tz"},
        {"parallel axes 0.0005 apart", Axis("A", 0, 0, 0, 0, 0, 1), Axis("B", 0.0005, 0, 0, 0, 0, 1), None(), -1, "",
         42, "B", "A"},
        {"crossing axes", Axis("A", 0, 0, 0, 0, 0, 1), Axis("B", 0, 0, 5, 1, 0, 0), None(), 27, ""},
        {"crossing axes and a point", Axis("A", 0, 0, 0, 0, 0, 1), Axis("B", 0, 0, 5, 1, 0, 0), Point("C", 1, 1, 1), -1,
         "", 43, "B", "A"},
        {"two axes and a point", Axis("A", 0, 0, 0, 0, 0, 1), Axis("B", 10, 0, 0, 0, 0, 1), Point("C", 1, 1, 1), 29,
         ""},
        // Only a secondary axis further than 5 degrees from the primary is refused.
        {"axes exactly 5 degrees apart and a point", Axis("A", 0, 0, 0, 0, 0, 1),
         Axis("B", 10, 0, 0, std::sqrt(1 - C5 * C5), 0, C5), Point("C", 1, 1, 1), 29, ""},
        {"axes 5.1 degrees apart and a point", Axis("A", 0, 0, 0, 0, 0, 1), Axis("B", 10, 0, 0, s51, 0, c51),
         Point("C", 1, 1, 1), -1, "", 43, "B", "A"},
        // A point primary.
        {"point point", Point("A", 0, 0, 0), Point("B", 10, 0, 0), None(), 12, "Rz"},
        {"points 0.0005 apart", Point("A", 0, 0, 0), Point("B", 0.0005, 0, 0), None(), -1, "", 29, "A", "B"},
        {"three points", Point("A", 0, 0, 0), Point("B", 10, 0, 0), Point("C", 0, 10, 0), 13, ""},
        {"three points on a line", Point("A", 0, 0, 0), Point("B", 10, 0, 0), Point("C", 20, 0, 0), -1, "", 30, "C"},
        {"point, point, plane across", Point("A", 0, 0, 0), Point("B", 10, 0, 0), Plane("C", 0, 0, 0, 1, 0, 0), -1, "",
         32, "C"},
        {"point, axis off it", Point("A", 5, 0, 0), Axis("B", 0, 0, 0, 0, 0, 1), None(), 16, ""},
        {"point, axis through it", Point("A", 0, 0, 5), Axis("B", 0, 0, 0, 0, 0, 1), None(), 17, "Rz"},
        {"point, axis off it, point", Point("A", 5, 0, 0), Axis("B", 0, 0, 0, 0, 0, 1), Point("C", 0, 5, 0), -1, "", 33,
         "A", "B"},
        {"point, axis, point on it", Point("A", 0, 0, 5), Axis("B", 0, 0, 0, 0, 0, 1), Point("C", 0, 0, 9), -1, "", 34,
         "C", "B"},
        {"point, plane", Point("A", 0, 0, 5), Plane("B", 0, 0, 0, 0, 0, 1), None(), 111, "Rz"},
        {"point, plane, parallel plane", Point("A", 0, 0, 5), Plane("B", 0, 0, 0, 0, 0, 1),
         Plane("C", 0, 0, 9, 0, 0, 1), -1, "", 37, "B", "C"},
        // Kinds that cannot form a frame.
        {"secondary without primary", None(), A, None(), -1, "", 14},
    };
    for (const Row& row : rows) {
        // Adds the row's description to the message of any check that fails below, since the line
        // number is the same for all rows.
        SCOPED_TRACE(row.what);
        // These owners live until the end of the loop body, so the datums outlive the evaluator
        // inside Classify, which holds raw pointers to them.
        auto p = row.p(), s = row.s(), t = row.t();
        const Outcome outcome = Classify(p.get(), s.get(), t.get());
        // For code 14 the error code alone is compared; the combination, flags and names written
        // in that row are not looked at.
        if (row.error == 14) {
            EXPECT_EQ(outcome.error, 14);
            continue;
        }
        EXPECT_EQ(outcome.combination, row.combination);
        EXPECT_EQ(outcome.free, row.free);
        EXPECT_EQ(outcome.error, row.error);
        EXPECT_EQ(outcome.first, row.first);
        EXPECT_EQ(outcome.second, row.second);
    }
}

TEST(DatumCombination, InvalidNominalGeometryIsRefusedForThatDatum)
{
    auto a = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    auto b = FakeDatum::Point("B", CPoint(1, 0, 0));
    // The point is still offered as a datum, but its nominal geometry now counts as invalid. The
    // error has to name B, the datum at fault, and not the sound primary A.
    b->nominalValid = false;
    Outcome outcome = Classify(a.get(), b.get(), nullptr);
    EXPECT_EQ(outcome.error, 12);
    EXPECT_EQ(outcome.first, "B");

    // The classifier itself refuses it too, leaving nothing free.
    CEngineContext context;
    // The context used inside Classify is gone by now, so the direct call below needs one of its
    // own to report into.
    CEngineContext::Scope scope(context);
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(a.get());
    evaluator.SetSecondaryDatum(b.get());
    // Starts with every flag set, so finding them all cleared shows that the refusal wrote to the
    // array and did not just return.
    bool flags[6] = {true, true, true, true, true, true};
    // The kinds are passed in by hand, which skips the pass that would have refused B before the
    // classifier saw it.
    EXPECT_EQ(evaluator.ClassifyDatumCombination(PlaneDatum, PointDatum, NoDatum, flags), -1);
    for (bool flag : flags)
        EXPECT_FALSE(flag);
    ASSERT_EQ(GetErrorList()->size(), 1u);
    EXPECT_EQ(GetErrorList()->at(0).GetCode(), 12);

    // Classify opens its own context inside the scope above, so the code 12 already in the outer
    // list does not count towards its limit of one error.
    auto unknown = std::make_unique<FakeDatum>(FakeDatum::Unknown, "U");
    outcome = Classify(unknown.get(), nullptr, nullptr);
    EXPECT_EQ(outcome.error, 25);
    EXPECT_EQ(outcome.first, "U");
}

TEST(DatumCombination, PatternsStandAsTheirLastKind)
{
    // The patterns here live on the stack and go in through the datum setter, which does not take
    // ownership. SetPrimaryPattern would make the evaluator delete them.
    FakePattern both("P");
    // This pattern answers both as an axis and as a plane. A lone axis gives 21 and a lone plane
    // 31, so 31 shows that the plane prevails.
    both.line = both.plane = true;
    both.axis = LineAt(0, 0, 0, 0, 0, 1);
    both.face = PlaneAt(0, 0, 0, 0, 0, 1);
    EXPECT_EQ(Classify(&both, nullptr, nullptr).combination, 31);

    // Axes that are not all parallel fix every freedom alone and refuse any secondary.
    FakePattern skew("S");
    // Still classified as a lone axis, code 21, but the pattern's own flags decide what stays
    // free: a plain axis leaves "TzRz", and this one nothing.
    skew.line = true;
    skew.axis = LineAt(0, 0, 0, 0, 0, 1);
    skew.allAxes = true;
    Outcome alone = Classify(&skew, nullptr, nullptr);
    EXPECT_EQ(alone.combination, 21);
    EXPECT_EQ(alone.free, "");
    // Not parallel decides, even for axes that all lie near the pattern axis.
    skew.allCoaxial = true;
    EXPECT_EQ(Classify(&skew, nullptr, nullptr).free, "");
    // Parallel axes leave the slide along them free, and the turn too when they all lie on one axis.
    skew.allParallel = true;
    // The flags carry over from one check to the next, so each block sets just what differs from
    // the state before it.
    skew.allCoaxial = false;
    EXPECT_EQ(Classify(&skew, nullptr, nullptr).free, "Tz");
    skew.allCoaxial = true;
    EXPECT_EQ(Classify(&skew, nullptr, nullptr).free, "TzRz");
    skew.allParallel = false;
    // With a plain axis along Z this plane gives combination 214, so the refusal below comes from
    // the pattern and not from how the two lie.
    auto b = FakeDatum::Plane("B", PlaneAt(0, 0, 0, 0, 0, 1));
    Outcome refused = Classify(&skew, b.get(), nullptr);
    EXPECT_EQ(refused.error, 89);
    EXPECT_EQ(refused.first, "S");

    // Parallel axes lying in the primary plane fix the slide along them.
    auto a = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    // A plain axis in this position also gives 38 but leaves "Tx" free. The code is therefore the
    // same for both, and the difference shows in the flags alone.
    FakePattern parallel("G");
    parallel.line = true;
    parallel.axis = LineAt(0, 0, 5, 1, 0, 0);
    parallel.allAxes = parallel.allParallel = true;
    Outcome along = Classify(a.get(), &parallel, nullptr);
    EXPECT_EQ(along.combination, 38);
    EXPECT_EQ(along.free, "");
    // A tertiary datum is still accepted although the first two left nothing free, and it gives
    // the same 310 as with a plain axis.
    auto c = FakeDatum::Point("C", CPoint(3, 4, 5));
    EXPECT_EQ(Classify(a.get(), &parallel, c.get()).combination, 310);
}

} // namespace DatumClassificationCases
