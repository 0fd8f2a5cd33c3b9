/*
 * Takes CDatumEvaluator through its life: linking and releasing datums, owning patterns, and
 * building frame 0 from nominal geometry and frame 1 from actual geometry. Datums are set first;
 * the nominal pass then classifies them, and the actual pass solves the features, checks their
 * actual geometry and builds its own frame. Every pass has its own done flag, so one can fail
 * while the other's frame stays valid. Errors go to the list of the engine context in scope, and
 * the tests that read that list open a context before they make an evaluator.
 */
#include "DatumFakes.h"
#include "ReportedErrors.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace DatumEvaluatorCases
{

namespace
{
// Records the link calls it receives, in order.
class LinkRecorder : public FakeDatum
{
public:
    // Nominal and actual plane are the same valid plane, so the recorder could serve as an
    // ordinary datum as well.
    explicit LinkRecorder(const char* name) : FakeDatum(Face, name)
    {
        nominalPlane = actualPlane = PlaneAt(0, 0, 0, 0, 0, 1);
    }
    // Notes the call and then passes it on, so the real list of links is kept too and the test can
    // check that it ends up empty.
    bool AddLink(IGDTObject* obj) override
    {
        calls += "+" + std::string(GetName().GetBuffer());
        return IGDTObject::AddLink(obj);
    }
    bool RemoveLink(IGDTObject* obj) override
    {
        calls += "-" + std::string(GetName().GetBuffer());
        return IGDTObject::RemoveLink(obj);
    }
    // Shared by all recorders, so that one string shows the order of calls across different
    // datums. It also outlives the tests, which is why it has to be cleared before use.
    static std::string calls;
};
std::string LinkRecorder::calls;

// A pattern that counts its deaths.
class CountedPattern : public CGDTPattern
{
public:
    // Keeps a reference to the caller's counter, which must therefore outlive the pattern. The
    // count can then be read after the pattern has been deleted.
    explicit CountedPattern(int& deaths) : m_deaths(deaths) {}
    ~CountedPattern() override { ++m_deaths; }

private:
    int& m_deaths;
};

void ExpectFrame(const CTransform& frame, const CPoint& origin, const CVector& x, const CVector& y, const CVector& z)
{
    // The first nine elements hold the rotation row by row with the axes as its columns, so
    // element 1 is the X part of the y axis and element 3 the Y part of the x axis. Elements 9 to
    // 11 are the origin.
    const double expected[12] = {x.GetX(), y.GetX(), z.GetX(), x.GetY(),      y.GetY(),      z.GetY(),
                                 x.GetZ(), y.GetZ(), z.GetZ(), origin.GetX(), origin.GetY(), origin.GetZ()};
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_NEAR(frame.GetElement(i), expected[i], 1e-12) << "element " << i;
}

const CVector X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
} // namespace

TEST(DatumEvaluator, StartsFreeWithoutFramesOrEntries)
{
    CDatumEvaluator evaluator;
    bool flags[6];
    EXPECT_TRUE(evaluator.GetDOFFlags(flags));
    for (bool flag : flags)
        EXPECT_TRUE(flag);
    int combination;
    bool parallel;
    // -1 stands for "not classified" here as well as for a refused combination. A pass run without
    // any datum gives 0 instead.
    evaluator.GetCombinationCase(combination, parallel);
    EXPECT_EQ(combination, -1);
    EXPECT_FALSE(evaluator.IsPass0Done() || evaluator.IsPass1Done());
    EXPECT_FALSE(evaluator.HasDatumShift() || evaluator.CanFitDatumShift());
    ExpectFrame(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    void* out = nullptr;
    EXPECT_TRUE(evaluator.QueryInterface(GDTIds::DatumEvaluator, &out));
    // The pointer handed out is the address of the IGDTObject base, which need not equal the
    // address of the evaluator itself, hence the cast before comparing.
    EXPECT_EQ(out, static_cast<IGDTObject*>(&evaluator));
    EXPECT_FALSE(evaluator.QueryInterface(GDTIds::DatumPlane, &out));
}

// Links and releases have to balance, also across copies. An extra release or a missing one shows
// up in the recorded string.
TEST(DatumEvaluator, LinksItsDatumsOnceAndReleasesThem)
{
    LinkRecorder a("A"), b("B");
    LinkRecorder::calls.clear();
    {
        CDatumEvaluator evaluator;
        evaluator.SetPrimaryDatum(&a);
        // Setting the datum already held must do nothing: the string recorded below has a single
        // "+A" before the "-A" that comes with the change to B.
        evaluator.SetPrimaryDatum(&a);
        evaluator.SetPrimaryDatum(&b);
        evaluator.SetTertiaryDatum(&a);
        std::vector<IGDTObject*> references;
        evaluator.CollectReferences(references);
        // The empty secondary slot is left out and does not appear as a null; the rest come in
        // slot order.
        EXPECT_EQ(references, (std::vector<IGDTObject*>{&b, &a}));
        EXPECT_EQ(LinkRecorder::calls, "+A-A+B+A");
        // The copy links the same datums for itself, so it has links of its own to release when it
        // dies.
        CDatumEvaluator copy(evaluator);
        EXPECT_EQ(copy.GetTertiaryDatum(), &a);
        // Cleared after the copy was made, so that what follows holds releases alone. The copy
        // dies first and then the original, each letting go of its primary before its tertiary:
        // "-B-A" twice.
        LinkRecorder::calls.clear();
    }
    EXPECT_EQ(LinkRecorder::calls, "-B-A-B-A");
    EXPECT_TRUE(a.GetLinks().empty());

    CDatumEvaluator evaluator;
    {
        // Dies at the end of this block while the evaluator still holds it. The slot must read
        // null afterwards, or it would point to freed memory.
        auto dying = FakeDatum::Plane("D", PlaneAt(0, 0, 0, 0, 0, 1));
        evaluator.SetSecondaryDatum(dying.get());
    }
    EXPECT_EQ(evaluator.GetSecondaryDatum(), nullptr);
}

TEST(DatumEvaluator, OwnsItsPatterns)
{
    int deaths = 0;
    {
        CDatumEvaluator evaluator;
        // Allocated with new and never deleted here, because SetPrimaryPattern takes ownership.
        auto* first = new CountedPattern(deaths);
        // The same object fills the datum slot and the pattern slot. Replacing the pattern deletes
        // it, so the datum slot must become null with it.
        evaluator.SetPrimaryDatum(first);
        evaluator.SetPrimaryPattern(first);
        evaluator.SetPrimaryPattern(new CountedPattern(deaths));
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(evaluator.GetPrimaryDatum(), nullptr);
        // A copy must not become a second owner. The total of 2 is one death for each of the two
        // patterns; a copy that also deleted the second one would count 3.
        CDatumEvaluator copy(evaluator);
    }
    EXPECT_EQ(deaths, 2);

    // Handing over the pattern already held keeps it alive, and it dies once with the evaluator.
    deaths = 0;
    {
        CDatumEvaluator evaluator;
        auto* held = new CountedPattern(deaths);
        evaluator.SetSecondaryPattern(held);
        // Deleting the old pattern before storing the new one would destroy the very object being
        // handed over, so the setter has to notice that they are the same.
        evaluator.SetSecondaryPattern(held);
        EXPECT_EQ(deaths, 0);
        // Writing and reading back the name uses the object after the second call, as a further
        // sign that it is still alive.
        held->SetName("P");
        EXPECT_EQ(held->GetName(), CMyString("P"));
    }
    EXPECT_EQ(deaths, 1);
}

TEST(DatumFrames, NoDatumAndAPointGiveTheirFrames)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    CDatumEvaluator none;
    EXPECT_TRUE(none.EvaluateBothPasses());
    EXPECT_TRUE(none.IsPass0Done() && none.IsPass1Done());
    ExpectFrame(none.GetFrame1(), CPoint(), X, Y, Z);

    // A point fixes the origin and no direction, so the shift of 0.1 from nominal to actual moves
    // the frame while its axes stay those of the world.
    auto point = FakeDatum::Point("A", CPoint(10, 20, 30), CPoint(10.1, 20, 30));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(point.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrame(evaluator.GetFrame0(), CPoint(10, 20, 30), X, Y, Z);
    ExpectFrame(evaluator.GetFrame1(), CPoint(10.1, 20, 30), X, Y, Z);

    // A point not measured leaves pass 1 undone, with an error naming it.
    point->actualValid = false;
    // Pass 1 had succeeded just before, so this also shows that a failing pass takes its done flag
    // down again.
    EXPECT_FALSE(evaluator.EvaluatePass(1));
    EXPECT_FALSE(evaluator.IsPass1Done());
    ASSERT_EQ(GetErrorList()->size(), 1u);
    EXPECT_EQ(GetErrorList()->at(0).GetArgument1(), CMyString("A"));
}

TEST(DatumFrames, APlaneCarriesTheNominalXIntoTheActualFrame)
{
    const double a = 0.01;
    // The actual plane goes through (1, 2, 3) and is tilted by 0.01 rad about X. Its normal has no
    // X part, so the nominal X already lies in it and is carried over unchanged.
    auto plane = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1), PlaneAt(1, 2, 3, 0, -std::sin(a), std::cos(a)));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(plane.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ExpectFrame(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    // The origin is free in the plane: the nominal origin's foot on the actual plane.
    const CVector n(0, -std::sin(a), std::cos(a));
    // The distance from the world origin to the plane along its normal, n · (1, 2, 3), where the X
    // term is zero. It comes to about 2.97985, which puts the foot near (0, -0.0298, 2.9797).
    const double along = 2 * n.GetY() + 3 * n.GetZ();
    ExpectFrame(evaluator.GetFrame1(), CPoint(0, along * n.GetY(), along * n.GetZ()), X, n.Cross(X), n);

    // Reset forgets the actual frame only.
    evaluator.Reset();
    EXPECT_TRUE(evaluator.IsPass0Done());
    EXPECT_FALSE(evaluator.IsPass1Done());
    ExpectFrame(evaluator.GetFrame1(), CPoint(), X, Y, Z);
}

TEST(DatumFrames, AMeasuredFaceGivesTheActualFrame)
{
    // A face probed on z = 0.001 x: the actual frame's Z is its normal, X stays in the XZ plane.
    CEngineContext context;
    CEngineContext::Scope scope(context);
    // A real plane feature and not a fake, so the frame depends on an actual fit to probe points.
    CGDTPlane face;
    face.SetName("A");
    face.SetNominalPlane(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
    std::vector<CProbePoint> probes;
    // A 5 by 5 grid over 10 by 10 whose points lie exactly on the plane, so the fit has no form
    // error to spread and the expected normal is known in closed form.
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            probes.emplace_back(CPoint(2.5 * i, 2.5 * j, 0.001 * 2.5 * i), CVector(0, 0, 1), 0.0);
    face.SetProbePoints(probes);
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(&face);
    // The actual pass solves the face first.
    ASSERT_FALSE(face.IsSolved());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    EXPECT_TRUE(face.IsSolved());
    const CTransform frame = evaluator.GetFrame1();
    // Transforming the unit vectors reads the frame's axes without its translation; the origin is
    // read further down by transforming a point.
    const CVector z = CVector(0, 0, 1).Transform(frame), x = CVector(1, 0, 0).Transform(frame);
    // The length of (-0.001, 0, 1), the unscaled normal of z = 0.001 x.
    const double n = std::sqrt(1 + 1e-6);
    EXPECT_NEAR(z.GetX(), -0.001 / n, 1e-9);
    EXPECT_NEAR(z.GetZ(), 1 / n, 1e-9);
    EXPECT_NEAR(x.GetX(), 1 / n, 1e-9);
    EXPECT_NEAR(x.GetY(), 0.0, 1e-12);
    EXPECT_NEAR(x.GetZ(), 0.001 / n, 1e-9);
    const CPoint origin = CPoint().Transform(frame);
    // Checks that the origin lies on the measured plane, and leaves open where on it.
    EXPECT_NEAR(origin.GetZ(), 0.001 * origin.GetX(), 1e-9);
}

TEST(DatumFrames, AnAxisKeepsXOnTheNominalSide)
{
    // Nominal axis along Y: X_N = Z, Y_N = X.
    // The origin is the actual axis's own point, here 1 along the nominal axis: a shift along
    // the axis stays in the frame.
    struct Row {
        const char* what;
        // The direction of the actual axis and the x and y expected from it; z is the actual
        // direction itself. All three directions are square to world Z, so x stays at Z, and y
        // follows as z × x: for the reversed axis, -Y × Z = -X.
        CVector actual, x, y;
    } rows[] = {
        {"as nominal", {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"reversed", {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
        {"along the nominal Y", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto axis = FakeDatum::Line("A", LineAt(5, 0, 0, 0, 1, 0), CLine(CPoint(5, 1, 0), row.actual));
        CDatumEvaluator evaluator;
        evaluator.SetPrimaryDatum(axis.get());
        ASSERT_TRUE(evaluator.EvaluateBothPasses());
        ExpectFrame(evaluator.GetFrame0(), CPoint(5, 0, 0), Z, X, Y);
        ExpectFrame(evaluator.GetFrame1(), CPoint(5, 1, 0), row.x, row.y, row.actual);
    }
}

TEST(DatumFrames, AFrameThatWasNotBuiltFailsItsPass)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    auto axis = FakeDatum::Line("A", LineAt(0, 0, 0, 0, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(axis.get());
    // The nominal axis breaks after classification: pass 0 still ends, with the identity and its
    // flag down; pass 1 fails whatever the actual axis is. A lone plane does the same.
    ASSERT_TRUE(evaluator.EvaluatePass(0));
    // Calls the frame step directly with 21, the code of a lone axis. That leaves out the check of
    // the nominal geometry, so a broken axis can reach the frame step below.
    ASSERT_EQ(evaluator.ComputeDatumFrame(0, 21), true);
    axis->nominalLine = CLine();
    // True in spite of the missing frame, so the result of the nominal pass does not say that
    // frame 0 was built. IsPass0Done does.
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 21));
    EXPECT_FALSE(evaluator.IsPass0Done());
    ExpectFrame(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 21));
    EXPECT_FALSE(evaluator.IsPass1Done());

    // Nominal plane invalid and actual plane valid, the same pairing as for the axis. Pass 1 still
    // fails, because the actual frame takes its X from the nominal one.
    auto plane = FakeDatum::Plane("B", CPlane(), PlaneAt(0, 0, 0, 0, 0, 1));
    evaluator.SetPrimaryDatum(plane.get());
    EXPECT_TRUE(evaluator.ComputeDatumFrame(0, 31));
    EXPECT_FALSE(evaluator.IsPass0Done());
    EXPECT_FALSE(evaluator.ComputeDatumFrame(1, 31));
    EXPECT_FALSE(evaluator.IsPass1Done());
    EXPECT_FALSE(evaluator.ComputeDatumFrame(0, 99)) << "no such combination";
}

TEST(DatumFrames, TheActualPassReportsEveryDatumNotEvaluated)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    // A and B have valid nominal planes, so pass 0 succeeds, but no actual plane. C has both, so
    // the report must leave it out.
    auto a = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1), CPlane());
    auto b = FakeDatum::Plane("B", PlaneAt(0, 0, 0, 0, 1, 0), CPlane());
    auto c = FakeDatum::Plane("C", PlaneAt(0, 0, 0, 1, 0, 0));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(a.get());
    evaluator.SetSecondaryDatum(b.get());
    evaluator.SetTertiaryDatum(c.get());
    ASSERT_TRUE(evaluator.EvaluatePass(0));
    // Leaves nothing from pass 0 in the list, so the comparison below sees the entries of the
    // actual pass alone.
    GetErrorList()->clear();
    EXPECT_FALSE(evaluator.EvaluatePass(1));
    std::vector<std::pair<int, std::string>> reported;
    for (const CErrorMessage& e : *GetErrorList())
        reported.emplace_back(e.GetCode(), std::string(e.GetArgument1().GetBuffer()));
    // The pass does not stop at A: a user learns of both missing datums in one go, in slot order.
    EXPECT_EQ(reported, (std::vector<std::pair<int, std::string>>{{13, "A"}, {13, "B"}}));
    int primary = 0, secondary = 0, tertiary = 0;
    evaluator.GetDatumKinds(primary, secondary, tertiary);
    // The kinds are filled in even for the datums that failed, 1 being a plane.
    EXPECT_EQ((std::vector<int>{primary, secondary, tertiary}), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(evaluator.IsPass1Done());
    EXPECT_TRUE(evaluator.IsPass0Done()) << "a pass resets only its own frame";
}

// A datum feature that fails to solve, starting the error list afresh as a solve does.
class UnsolvableDatum : public FakeDatum
{
public:
    using FakeDatum::FakeDatum;
    bool Solve() override
    {
        ++solves;
        // This would also wipe what was reported for an earlier datum. The evaluator has to carry
        // those entries across the call, or the error for A would be lost once B is solved.
        GetErrorList()->clear();
        GetErrorList()->emplace_back(10, GetName());
        return false;
    }
    int solves = 0;
};

TEST(DatumFrames, TheActualPassSolvesEachDatumAndKeepsWhatEarlierDatumsReported)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    UnsolvableDatum a(FakeDatum::Face, "A");
    UnsolvableDatum b(FakeDatum::Face, "B");
    // The two nominal planes are square to each other, so pass 0 accepts them. The actual planes
    // are left unset, so each datum fails its check after the failed solve.
    a.nominalPlane = PlaneAt(0, 0, 0, 0, 0, 1);
    b.nominalPlane = PlaneAt(0, 0, 0, 0, 1, 0);
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(&a);
    evaluator.SetSecondaryDatum(&b);
    ASSERT_TRUE(evaluator.EvaluatePass(0));
    EXPECT_EQ(a.solves + b.solves, 0) << "the nominal pass solves nothing";
    EXPECT_FALSE(evaluator.EvaluatePass(1));
    EXPECT_EQ(a.solves, 1);
    EXPECT_EQ(b.solves, 1);
    std::vector<std::pair<int, std::string>> notEvaluated;
    // Picks out code 13, the evaluator's own report. The code 10 entries come from the fake solves
    // and are not compared.
    for (const CErrorMessage& e : *GetErrorList())
        if (e.GetCode() == 13)
            notEvaluated.emplace_back(e.GetCode(), std::string(e.GetArgument1().GetBuffer()));
    EXPECT_EQ(notEvaluated, (std::vector<std::pair<int, std::string>>{{13, "A"}, {13, "B"}}));

    int kind = -1;
    // An empty slot is no error: the check passes and gives kind 0. Starting from -1 shows that
    // the value was written.
    EXPECT_TRUE(evaluator.CheckActualDatumFeature(nullptr, kind));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(evaluator.CheckNominalDatumFeature(nullptr, kind));
    EXPECT_EQ(kind, 0);
}

// The nominal check reads the first datum interface a feature answers; the actual check tests
// each one it answers, and the last one answered gives the kind.
TEST(DatumFrames, TheActualPassTestsEveryDatumInterfaceAFeatureAnswers)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    // Answers as a plane and as an axis. Its nominal geometry is valid for both and its actual
    // geometry for neither, so each interface the actual pass tests leaves one error.
    FakeDatum both(FakeDatum::FaceAndAxis, "AB");
    both.nominalPlane = PlaneAt(0, 0, 0, 0, 0, 1);
    both.nominalLine = CLine(CPoint(0, 0, 0), CVector(0, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(&both);
    ASSERT_TRUE(evaluator.EvaluatePass(0)) << testing::PrintToString(Codes());
    int primary = 0, secondary = 0, tertiary = 0;
    evaluator.GetDatumKinds(primary, secondary, tertiary);
    EXPECT_EQ(primary, 1);
    GetErrorList()->clear();
    EXPECT_FALSE(evaluator.EvaluatePass(1));
    // Two entries for a single feature, one per interface. The kind then changes from 1, the plane
    // found first by the nominal check, to 2, the axis answered last.
    EXPECT_EQ(Codes(), (std::vector<int>{13, 13}));
    evaluator.GetDatumKinds(primary, secondary, tertiary);
    EXPECT_EQ(primary, 2);
}

TEST(DatumFrames, AnyPassButTheNominalOneIsTheActualOne)
{
    // The actual plane lies 2 above the nominal one, so a pass that took the wrong geometry would
    // give a visibly different origin.
    auto plane = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1), PlaneAt(0, 0, 2, 0, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(plane.get());
    ASSERT_TRUE(evaluator.EvaluatePass(0));
    ASSERT_TRUE(evaluator.EvaluatePass(1));
    const CTransform actual = evaluator.GetFrame1();
    EXPECT_NEAR(CPoint().Transform(actual).GetZ(), 2.0, 1e-12);
    for (int pass : {2, -1}) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(evaluator.EvaluatePass(pass));
        EXPECT_TRUE(evaluator.IsPass1Done());
        for (unsigned i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(evaluator.GetFrame1().GetElement(i), actual.GetElement(i));
        ExpectFrame(evaluator.GetFrame0(), CPoint(), X, Y, Z);
    }
    // The nominal plane stays valid, so a pass number that fell back to the nominal geometry would
    // succeed here.
    plane->actualPlane = CPlane();
    EXPECT_FALSE(evaluator.EvaluatePass(5)) << "the actual definition is checked";
    EXPECT_FALSE(evaluator.IsPass1Done());
    EXPECT_TRUE(evaluator.IsPass0Done());

    // Without datums and with a lone point the frame of such a pass is frame 1, and only frame 1.
    auto point = FakeDatum::Point("P", CPoint(10, 20, 30), CPoint(11, 21, 31));
    CDatumEvaluator none, spot;
    spot.SetPrimaryDatum(point.get());
    // For spot this is the first time frame 1 is built, so a result written to frame 0 by mistake
    // could not be hidden by an earlier pass 1.
    for (CDatumEvaluator* each : {&none, &spot}) {
        ASSERT_TRUE(each->EvaluatePass(0));
        const CTransform nominal = each->GetFrame0();
        ASSERT_TRUE(each->EvaluatePass(2));
        EXPECT_TRUE(each->IsPass1Done());
        for (unsigned i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(each->GetFrame0().GetElement(i), nominal.GetElement(i));
    }
    ExpectFrame(spot.GetFrame1(), CPoint(11, 21, 31), X, Y, Z);
}

TEST(DatumFrames, AnOverrideFrameReplacesTheFrameAndFixesEverything)
{
    auto plane = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(plane.get());
    // Neither equals the identity that plane A would give in both passes, so a frame built from
    // the datum could not be mistaken for the given one.
    const CTransform given0(1, 2, 3, 0, 0, 0.5), given1(4, 5, 6, 0.1, 0, 0);
    evaluator.SetOverrideFrames(true, given0, given1);
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    for (unsigned i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(evaluator.GetFrame0().GetElement(i), given0.GetElement(i));
        EXPECT_DOUBLE_EQ(evaluator.GetFrame1().GetElement(i), given1.GetElement(i));
    }
    bool flags[6];
    evaluator.GetDOFFlags(flags);
    // Without the override a lone plane leaves two slides and a turn free. A given frame settles
    // them all, although the datum is still set.
    for (bool flag : flags)
        EXPECT_FALSE(flag);
}

} // namespace DatumEvaluatorCases
