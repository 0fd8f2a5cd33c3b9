// The plan step that places trackers by solving their measurement network: the trackers measured
// the same points from placements the job only partly knows.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "uncertainty/dialogs/DTarvo.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using platform::UserActions;

namespace
{

// Each entry serves twice: the fixture constructor builds a target from it, and the tests look up
// the solved points by the same name and compare them with the same position.
struct NetworkPoint {
    const char* name;
    Vector position;
};

// The six points do not lie in one plane or on one line, so matching them between two trackers
// fixes both rotation and translation.
const std::vector<NetworkPoint> kNetworkPoints = {{"N1", {0, 0, 0}},   {"N2", {40, 0, 0}},  {"N3", {0, 30, 0}},
                                                  {"N4", {0, 0, 25}},  {"N5", {35, 28, 12}}, {"N6", {-16, 20, -8}}};

// Takes the angles first, whereas SetTranslationRotation takes the translation first; both are
// Vectors, so a swap at a call would still compile.
Transform NetworkPlacement(const Vector& angles, const Vector& translation)
{
    Transform placement;
    placement.SetTranslationRotation(translation, angles);
    return placement;
}

class InstrumentNetworkCommands : public CommandRun
{
protected:
    InstrumentNetworkCommands()
    {
        document.SetInstrumentLinksPermitted(false);
        Collection& active = *document.GetDatabase().GetActiveCollection();
        CollectionBlobs& blobs = active.GetBlobs();
        auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Nominals", true)));
        for (const NetworkPoint& point : kNetworkPoints)
            nominals.Add(new TargetRef(group->GetRef(), group->AddTarget(point.position, point.name, 0.0)));
    }

    // A tracker that measured every nominal from where it truly stands, each reading off by the given
    // amount along a fixed uneven pattern. The job believes the first one at the identity; the others
    // stand where a new instrument is put when no placement is given, clear of it along X.
    XYZDevice& AddTracker(const Transform& truePlacement, double disturbance = 0.0)
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        const Transform identity;
        auto* tracker = DYNAMIC_DOWNCAST(
            XYZDevice, AddedInstrument(document, options, nullptr, trackers == 0 ? &identity : nullptr, false));
        EXPECT_NE(tracker, nullptr);
        // The true placement takes tracker coordinates to job coordinates, so its inverse gives
        // what the tracker would read. With a plain shift of (5, 0, 0), a nominal at the origin
        // would read (-5, 0, 0).
        const Transform toTracker = truePlacement.GetInverse();
        for (unsigned long i = 0; i < nominals.GetSize(); ++i) {
            Target& target = *document.GetDatabase().GetTarget(*nominals.GetAt(i));
            // Copied by value before the measurement is fabricated and written back at the end of
            // the pass, so the next tracker's readings start from the same nominal whatever
            // fabricating does to the target.
            const Vector nominal = *target.GetPosition();
            // The size before the call is the index of the record the call appends: with 3
            // measurements present, the new one is at 3.
            const unsigned long before = tracker->GetMeasurements().GetSize();
            tracker->FabricateMeasurement(*nominals.GetAt(i));
            auto* record = static_cast<UncertXyzShot*>(tracker->GetMeasurements().GetAt(before));
            // The phase depends on both point and tracker, so the errors differ between trackers
            // and no change of placement can absorb them. The first point of the first tracker has
            // a = 0, which at a disturbance of 0.01 shifts the reading by about (0, 0.0092,
            // 0.0089). A disturbance of 0 leaves the readings exact.
            const double a = 1.7 * double(i) + 2.3 * double(trackers);
            record->SetReading(toTracker * nominal +
                               Vector(std::sin(a), std::cos(1.3 * a + 0.4), std::sin(0.7 * a + 1.1)) * disturbance);
            record->SetUncertainty(Vector(0.001, 0.001, 0.001));
            *target.GetPosition() = nominal;
        }
        // Raised only after the readings are made, because until then the count is the index of
        // the tracker being built: it selects the identity placement for the first one and enters
        // the phase of the pattern.
        ++trackers;
        return *tracker;
    }

    // Fills arguments 0 to 6 by position; the tests read the step's numeric results from 7 and 8
    // after the run.
    MPStep& NetworkStep(MPWrapper& plan, std::initializer_list<const char*> instruments, const char* nominalGroup,
                        const char* output, const char* showDialog, const char* rmsTolerance = "0")
    {
        MPStep& step = AddCommandStep(plan, 2650);
        // One list entry is added per name, so an empty list leaves argument 0 without entries.
        for (const char* instrument : instruments)
            AddListEntry<MPCollectionInstrumentIDArguement>(step, 0, instrument);
        if (*nominalGroup) // blank: the argument's own empty name
            SetText(step, 1, nominalGroup);
        SetText(step, 2, output);
        SetText(step, 3, "FALSE");
        EXPECT_TRUE(step.GetArgumentAt(4)->SetChoice(showDialog));
        SetText(step, 5, rmsTolerance);
        SetText(step, 6, "0");
        return step;
    }

    // Looks in the active collection only and returns null when the group is absent. The index is
    // meaningful only after FindGroup has succeeded.
    const Container* Group(const char* name)
    {
        BlobIndex index;
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        return blobs.FindGroup(name, index) ? static_cast<const Container*>(blobs.GetAt(index)) : nullptr;
    }

    // Holds the same order as kNetworkPoints.
    BKWObArray<TargetRef> nominals;
    int trackers = 0;
};

TEST_F(InstrumentNetworkCommands, TheNetworkPlacesTheTrackersAndBuildsTheOutputGroup)
{
    AddTracker(Transform());
    const Transform hidden = NetworkPlacement({3, -2, 5}, {10, 4, -3});
    XYZDevice& moved = AddTracker(hidden);

    MPWrapper& plan = NewCurrentPlan();
    NetworkStep(plan, {"::0", "::1"}, "", "::Nominals", "No");    // 0: a point group has that name
    // Both steps run on the same document, so this one starts from the placements step 0 left
    // behind.
    NetworkStep(plan, {"::1", "::0", "::7"}, "", "::Again", "No"); // 1: one instrument is not there
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), 2);
    // One missing instrument among three does not stop the solution: the other two still give an
    // output group, and status 4 sets the result apart from the full success of 2, with nothing
    // logged.
    EXPECT_EQ(Status(plan, 1), 4);
    EXPECT_TRUE(Log(150).empty());
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 2).m_value.m_object, CString("Nominals*"));
    for (int step : {0, 1}) {
        EXPECT_LT(OwnValue<MPArgReturnDouble>(plan, step, 7).m_value, 1e-6) << step;
        EXPECT_LT(OwnValue<MPArgReturnDouble>(plan, step, 8).m_value, 1e-6) << step;
    }
    // The inverse of the hidden placement gives the tracker's reading, and the solved placement
    // must bring it back to the nominal. Agreement on all six points means the solved placement
    // equals the hidden one.
    for (const NetworkPoint& point : kNetworkPoints)
        EXPECT_NEAR((moved.GetPlacement() * hidden.GetInverse() * point.position).Distance(point.position), 0.0, 1e-6)
            << point.name;
    for (const char* output : {"Nominals*", "Again"}) {
        const Container* group = Group(output);
        ASSERT_NE(group, nullptr) << output;
        ASSERT_EQ(group->GetTargets().GetSize(), kNetworkPoints.size()) << output;
        for (const NetworkPoint& point : kNetworkPoints) {
            Vector position;
            EXPECT_TRUE(document.FindTarget("", output, point.name, &position));
            EXPECT_NEAR(position.Distance(point.position), 0.0, 1e-6) << output << " " << point.name;
        }
    }
}

TEST_F(InstrumentNetworkCommands, StepsWithoutInstrumentsOrWithAMissingNominalGroupFailWithTheirTexts)
{
    AddTracker(Transform());
    AddTracker(NetworkPlacement({0, 0, 10}, {5, 0, 0}));

    MPWrapper& plan = NewCurrentPlan();
    NetworkStep(plan, {}, "", "::Out", "No");                 // 0
    // Only instruments 0 and 1 exist, and the second name asks for a collection that is not there,
    // so no entry resolves and the step ends like the one with an empty list.
    NetworkStep(plan, {"::4", "Nowhere::0"}, "", "::Out", "No"); // 1
    NetworkStep(plan, {"::0", "::1"}, "::Absent", "::Out", "No"); // 2
    NetworkStep(plan, {"::0", "::1"}, "::Nominals", "::Out", "No"); // 3: the nominals join the network
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {3, 3, 3, 2};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    // The log holds one text per failed step in plan order; the successful fourth step adds none.
    // It also shows that a failed step does not keep later ones from running.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"No Instruments Found", "No Instruments Found",
                                                  "Unable to locate Nominal Group Absent"}));
    EXPECT_NE(Group("Out"), nullptr);
}

// A plan that counts the results its steps report.
class CountingPlan : public MPWrapper
{
public:
    int ProcessStepResult(const MPResult& result) override
    {
        // A step's first report creates its entry at zero, so the count becomes 1.
        ++reported[result.GetStepIndex()];
        return MPWrapper::ProcessStepResult(result);
    }
    std::map<int, int> reported;
};

// An output name argument that cannot be read fails the step once: the read has reported it.
TEST_F(InstrumentNetworkCommands, AnOutputNameThatCannotBeReadFailsTheStepOnce)
{
    AddTracker(Transform());
    auto* plan = new CountingPlan;
    app.SetCurrentMP(plan);
    MPStep& step = NetworkStep(*plan, {"::0"}, "", "::Out", "No");
    auto* wrong = new MPIntArguement;
    wrong->SetWrapper(plan);
    wrong->SetStep(&step);
    // The old argument must be fetched and deleted before SetAt, since afterwards slot 2 returns
    // the new one.
    delete step.GetArgumentAt(2);
    step.m_arguments.SetAt(2ul, wrong);
    ASSERT_TRUE(RunPlan(*plan));
    EXPECT_EQ(Status(*plan, 0), 3);
    // The status would be 3 after one report or two; only the count tells them apart.
    EXPECT_EQ(plan->reported[0], 1);
}

TEST_F(InstrumentNetworkCommands, TheDialogChoiceDecidesWhetherTheOperatorReviewsTheNetwork)
{
    // Uneven readings leave residuals of about a hundredth.
    AddTracker(Transform(), 0.01);
    AddTracker(NetworkPlacement({2, 1, -4}, {6, -3, 2}), 0.01);

    // The disturbed readings give an rms between 0.0001 and 0.1, so a tolerance of 1 is always met
    // and 0.000001 always exceeded. "Sometimes" expects no dialog even when the tolerance is
    // exceeded.
    const struct {
        const char* choice;
        const char* rmsTolerance;
        bool reviewed;
        bool accepted;
    } cases[] = {
        {"No", "0.000001", false, false},
        {"Sometimes", "0.000001", false, false},
        {"On Tolerance Violation", "1", false, false},
        {"On Tolerance Violation", "0.000001", true, false},
        {"Yes", "1", true, true},
    };
    for (const auto& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        NetworkStep(plan, {"::0", "::1"}, "", "::Reviewed", c.choice, c.rmsTolerance);
        bool shown = false;
        if (c.reviewed)
            ui.AnswerModal<DTarvo>([&](DTarvo& dialog) {
                shown = true;
                // The plan's review hides the choices the plan applies itself.
                EXPECT_FALSE(dialog.GetDlgItem(IDC_TARVO_APPLY_TRANSFORMS)->IsWindowVisible());
                UserActions::Click(dialog, c.accepted ? IDOK : IDCANCEL);
            });
        ASSERT_TRUE(RunPlan(plan)) << c.choice;
        EXPECT_EQ(shown, c.reviewed) << c.choice << " " << c.rmsTolerance;

        // The name is read back from the step because groups from earlier rounds stay in the
        // document and a clash changes the name. Looking for "Reviewed" itself would find the
        // first round's group even after a cancelled review.
        const CString output = OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 2).m_value.m_object;
        const double rms = OwnValue<MPArgReturnDouble>(plan, 0, 7).m_value;
        EXPECT_GT(rms, 1e-4) << c.choice;
        EXPECT_LT(rms, 0.1) << c.choice;
        EXPECT_GE(OwnValue<MPArgReturnDouble>(plan, 0, 8).m_value, rms) << c.choice;
        // True for the fourth case alone. The rms results are still expected there, although the
        // step fails.
        const bool cancelled = c.reviewed && !c.accepted;
        EXPECT_EQ(Status(plan, 0), cancelled ? 3 : 2) << c.choice << " " << c.rmsTolerance;
        // The review run rebuilds the output group; a cancelled review leaves none.
        EXPECT_EQ(Group(output) != nullptr, !cancelled) << c.choice << " " << c.rmsTolerance;
        plan.Finish();
    }
    // The log spans all five rounds, so the single entry shows that only the cancelled review
    // reports an error.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Error establishing instrument network"}));
}

} // namespace
