// Plan steps that fit geometry to point groups, import fit profiles, best fit groups and make a
// temperature-compensated copy of a group.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionRef.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "tessagar/GFitProfileWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Builds small jobs with known geometry, runs fitting plans on them and compares the results with
// values that can be worked out by hand. A test fills the document with groups, adds steps to a
// plan, sets their arguments by index and calls RunPlan. It then reads the step statuses, the
// returned argument values, the job log and the objects in the active collection. RunPlan returns
// true even when steps fail, so the statuses carry the verdict: 2 for a step that succeeded, 3 for
// one that failed. Document and plan are shared by the steps of a test, so an earlier step can
// change what a later one finds.
class FitCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    Container& AddGroup(const char* name, const std::vector<Vector>& points)
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
        // Points are named from P1 in list order, so points[0] is P1; the temperature test looks
        // its targets up by that name.
        for (size_t i = 0; i < points.size(); ++i)
            group->AddTarget(points[i], CString("P") + std::to_string(i + 1).c_str(), 0.0);
        return *group;
    }

    template <class Kind> Kind* Object(const char* name)
    {
        // The result is null both when no object of that class has the name and when the cast
        // fails, so a test can use it to show that nothing was made.
        BlobRef found;
        return document.FindObjectInActiveCollection(name, Kind::GetThisClass(), found)
                   ? dynamic_cast<Kind*>(document.GetDatabase().GetBlob(found))
                   : nullptr;
    }

    // "Fit Geometry to Point Group" of the type on the group into the object name.
    MPStep& FitStep(MPWrapper& plan, const char* type, const char* group, const char* object)
    {
        // Arguments 0, 1 and 2 are the geometry type, the source group and the resulting object.
        // The leading "::" leaves the collection part blank, which the step resolves to the active
        // collection. The type is checked with EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        MPStep& step = AddCommandStep(plan, 2838);
        EXPECT_TRUE(step.GetArgumentAt(0)->SetChoice(type)) << type;
        SetText(step, 1, (CString("::") + group).GetString());
        SetText(step, 2, (CString("::") + object).GetString());
        SetText(step, 5, "-1");
        return step;
    }
};

// A cylinder of radius 5 about an oblique axis through (1, 2, 3): rings of points at three heights.
std::vector<Vector> CylinderPoints()
{
    // The frame puts local z along (1, 1, 2), so points can be laid out as circles in local x and
    // y and then carried into the oblique position.
    Transform axisFrame;
    axisFrame.Set(Vector(1, 2, 3), Vector(1, 1, 2));
    std::vector<Vector> points;
    for (int ring = 0; ring < 3; ++ring)
        for (int k = 0; k < 6; ++k) {
            // Rings are turned by 20 degrees against each other: ring 0 starts at 0, ring 1 at 20
            // and ring 2 at 40. The 18 points therefore lie at 18 different angles, at heights 0,
            // 4 and 8.
            const double angle = (k * 60.0 + ring * 20.0) * M_PI / 180.0;
            points.push_back(axisFrame * Vector(5 * std::cos(angle), 5 * std::sin(angle), ring * 4.0));
        }
    return points;
}

TEST_F(FitCommands, APlaneAndACylinderAreFittedUnderFreeNames)
{
    AddGroup("Flat", {{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}, {5, 5, 2}});
    AddGroup("Round", CylinderPoints());
    AddGroup("Datum 1", {}); // the name asked for is taken... by a group, not a plane
    MPWrapper& plan = NewCurrentPlan();
    // A name is taken only by an object of the same type. The first plane keeps "Datum 1" despite
    // the group, and the second finds a plane there and becomes "Datum 2".
    FitStep(plan, "Plane", "Flat", "Datum 1");
    FitStep(plan, "Plane", "Flat", "Datum 1");
    FitStep(plan, "Cylinder", "Round", "Bore");

    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), 2) << i;
    // The step writes the name it really used back into its own argument 2, which is how a later
    // step can find the object.
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 2).m_value.m_object, CString("Datum 1"));
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 2).m_value.m_object, CString("Datum 2"));
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 2).m_value.m_collection, Active().GetName());
    Plane* plane = Object<Plane>("Datum 2");
    ASSERT_NE(plane, nullptr);
    Vector normal;
    ASSERT_TRUE(plane->GetDirection(normal));
    // A plane's normal may point to either side, so only its size along z is compared.
    EXPECT_NEAR(std::fabs(normal.z), 1.0, 1e-9);
    EXPECT_NEAR(plane->GetTranslation().z, 2.0, 1e-9);
    Cylinder* bore = Object<Cylinder>("Bore");
    ASSERT_NE(bore, nullptr);
    // Twice the radius of 5 used by CylinderPoints.
    EXPECT_NEAR(bore->m_diameter, 10.0, 1e-6);
    Vector axis;
    bore->GetAxisDirection(axis);
    // The vector (1, 1, 2) has length sqrt(1 + 1 + 4), so dividing by sqrt(6) makes it a unit
    // vector. The dot product of two parallel unit vectors is 1 or -1, and the absolute value
    // accepts either sense of the axis.
    EXPECT_NEAR(std::fabs(axis.Dot(Vector(1, 1, 2) / std::sqrt(6.0))), 1.0, 1e-9);
}

TEST_F(FitCommands, FitStepsThatCannotFitFailWithTheirText)
{
    AddGroup("Flat", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    AddGroup("Pair", {{0, 0, 0}, {1, 0, 0}});
    MPWrapper& plan = NewCurrentPlan();
    FitStep(plan, "Ellipse", "Flat", "E");  // no plan step fits ellipses: no text
    FitStep(plan, "Frame", "Flat", "F");    // not a geometry type: no text
    FitStep(plan, "Plane", "Nope", "P");    // the group is missing
    // Argument 7 names the geometry to start the fit from. The group and type are good here, so
    // the missing seed alone makes the step fail.
    SetText(FitStep(plan, "Plane", "Flat", "P"), 7, "::Seed");
    FitStep(plan, "Plane", "Pair", "P");    // too few points
    // The fit of two points raises a message box, so its answer has to be lined up before the plan
    // runs.
    ui.AnswerMessageBox(IDOK, "Not enough points selected for fit.");

    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), 3) << i;
    // Five steps fail but three lines appear, in step order: the two unsupported types fail
    // silently, and the short group gives the general text after its message box.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Group ::Nope  not found",
                                                  "Starting Condition Geometry ::Seed not found",
                                                  "Unable to fit geometry."}));
    EXPECT_EQ(Object<Plane>("P"), nullptr);
}

// A blank resulting name, which later steps could not find the object by, and a profile the job does not
// hold fail the step saying so, in both forms of the command; nothing is made.
TEST_F(FitCommands, ABlankResultNameOrAMissingProfileFailsTheFitSayingWhich)
{
    AddGroup("Flat", {{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}, {5, 5, 2}});
    MPWrapper& plan = NewCurrentPlan();
    FitStep(plan, "Plane", "Flat", "Datum");
    // The value is written directly into argument 2 of step 0, replacing the "Datum" that FitStep
    // had set.
    OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 2).m_value.m_object = " "; // no typed text is blank
    SetText(FitStep(plan, "Plane", "Flat", "Datum"), 3, "Shop Plane");
    // In the older form the resulting name is left unset in argument 2, which has to count as
    // blank just like the single space above.
    MPStep& older = AddHiddenCommandStep(plan, 2820);
    ASSERT_TRUE(older.GetArgumentAt(0)->SetChoice("Plane"));
    SetText(older, 1, "Flat");
    MPStep& missing = AddHiddenCommandStep(plan, 2820);
    ASSERT_TRUE(missing.GetArgumentAt(0)->SetChoice("Plane"));
    SetText(missing, 1, "Flat");
    SetText(missing, 2, "Datum");
    SetText(missing, 3, "Shop Plane");

    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), 3) << i;
    const std::string blank = "Resulting Object Name: the fitted object needs a name.";
    const std::string profile = "Unable to fit geometry. The job has no fit profile named \"Shop Plane\".";
    // The texts alternate because steps 0 and 2 lack a name while steps 1 and 3 ask for the
    // unknown profile.
    EXPECT_EQ(Log(150), (std::vector<std::string>{blank, profile, blank, profile}));
    int planes = 0;
    // The whole collection is searched by type rather than by name, so a plane made under an
    // unexpected name would be counted too.
    for (long i = 0; i < long(Active().GetBlobs().GetSize()); ++i)
        planes += dynamic_cast<Plane*>(Active().GetBlobs().GetAt(BlobIndex(i))) != nullptr;
    EXPECT_EQ(planes, 0);
}

TEST_F(FitCommands, AFitWhoseProfileMakesNoObjectSucceedsWithoutTouchingAnotherObject)
{
    // The group lies in a second collection; the first one holds no object at all.
    CollectionArray& database = document.GetDatabase();
    Collection& shop = *database.GetCollection(database.FindOrCreateCollection("Shop"));
    auto* group = dynamic_cast<Container*>(shop.GetBlobs().GetAt(shop.GetBlobs().FindOrCreateGroup("Flat", true)));
    ASSERT_NE(group, nullptr);
    for (const Vector& point : std::vector<Vector>{{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}})
        group->AddTarget(point, "P", 0.0);
    // A default reference leads to the first collection. It must be empty for this test, so that
    // code reaching for an object there after the fit would find none.
    ASSERT_EQ(database.GetCollection(CollectionRef())->GetBlobs().GetSize(), 0);
    GFitProfile* profile = document.m_pFitProfiles->FindProfile("Plane");
    ASSERT_NE(profile, nullptr);
    // With this flag off the fit still runs and succeeds, but leaves no object behind.
    profile->m_bMakeGeometry = 0;

    MPWrapper& plan = NewCurrentPlan();
    // The step is put together by hand because FitStep prefixes names with "::", which would point
    // at the active collection instead of "Shop".
    MPStep& step = AddCommandStep(plan, 2838);
    ASSERT_TRUE(step.GetArgumentAt(0)->SetChoice("Plane"));
    SetText(step, 1, "Shop::Flat");
    SetText(step, 2, "Shop::Datum");
    // The profile has to be named, since the changed flag belongs to this profile.
    SetText(step, 3, "Plane");
    SetText(step, 5, "-1");

    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(shop.GetBlobs().GetSize(), 1); // only the group: no plane was made
}

// The corresponding group is the reference group moved by a known motion (and one point disturbed).
struct MovedGroups {
    // The points do not lie in one plane, and their distances differ, so the motion between the
    // groups is fully determined.
    std::vector<Vector> reference{{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 1}, {5, 4, 6}};
    Transform motion;
    std::vector<Vector> Moved(double disturbance) const
    {
        std::vector<Vector> moved;
        for (const Vector& point : reference)
            moved.push_back(motion * point);
        // The disturbance is added after the motion, to the third point alone; with 0.0 the result
        // is an exact rigid copy of the reference.
        moved[2] += Vector(0, 0, disturbance);
        return moved;
    }
    MovedGroups()
    {
        // A turn of 10 degrees about z followed by a shift: the reference point (0, 0, 0) ends up
        // at (1, 2, 3).
        motion.SetRotation(Vector(0, 0, 1), 10.0 * M_PI / 180.0);
        motion.SetTranslation(Vector(1, 2, 3));
    }
};

TEST_F(FitCommands, BestFitOfNamedGroupsGivesTheMotionBackAndChecksItsTolerances)
{
    MovedGroups groups;
    AddGroup("Nominal", groups.reference);
    AddGroup("Actual", groups.Moved(0.0));
    AddGroup("Rough", groups.Moved(0.5));
    MPWrapper& plan = NewCurrentPlan();
    // The three steps cover an exact match, a match over the tolerance in argument 3, and a group
    // that does not exist.
    for (const char* corresponding : {"Actual", "Rough", "Missing"}) {
        MPStep& step = AddCommandStep(plan, 2842);
        SetText(step, 0, "::Nominal");
        SetText(step, 1, (CString("::") + corresponding).GetString());
        SetText(step, 3, "0.01");
    }

    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 3); // over the RMS tolerance, its figures kept
    EXPECT_EQ(Status(plan, 2), 3);
    // Exceeding the tolerance is told by the status and the figures alone; just the missing group
    // writes a line.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Group Missing"}));

    // The returned transform carries the corresponding group onto the reference, so it is the
    // inverse of groups.motion: (1, 2, 3) goes back to (0, 0, 0).
    const ScalingTransform& world = OwnValue<MPArgReturnWorldTransformOperator>(plan, 0, 6).m_value;
    const std::vector<Vector> actual = groups.Moved(0.0);
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR((world * actual[i] - groups.reference[i]).Length(), 0.0, 1e-9) << i;
    EXPECT_NEAR(world.GetScale(), 1.0, 1e-9);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 7).m_value, 0.0, 1e-9);
    // Under the exact motion, one error of 0.5 among five points would give an RMS of 0.5 /
    // sqrt(5), about 0.22. A best fit can spread that error and get lower, but must stay above
    // 0.01.
    EXPECT_GT(OwnValue<MPArgReturnDouble>(plan, 1, 7).m_value, 0.01);
    EXPECT_GT(OwnValue<MPArgReturnDouble>(plan, 1, 8).m_value, OwnValue<MPArgReturnDouble>(plan, 1, 7).m_value);
    // The groups themselves stay where they are.
    BlobRef actualRef;
    ASSERT_TRUE(document.FindGroupInActiveCollection("Actual", actualRef));
    EXPECT_NEAR((*document.GetDatabase().GetTargetGroup(actualRef)->GetTargets().BKWObArray<Target>::GetAt(1ul)->GetPosition() -
                 actual[1])
                    .Length(),
                0.0, 1e-12);
}

TEST_F(FitCommands, ATemperatureCompensatedCopyScalesAboutTheFrame)
{
    Transform base;
    base.SetTranslation(Vector(10, 0, 0));
    BlobRef frame;
    document.AddNamedFrame(frame, base, "Base");
    AddGroup("Part", {{20, 0, 0}, {10, 5, 0}});
    // An empty group already holds the name the second step asks for, which forces the step to
    // choose another one.
    AddGroup("Part Cold", {});
    MPWrapper& plan = NewCurrentPlan();
    struct Case {
        const char* initial;
        const char* final;
        const char* name;
    };
    // The same difference of 10 degrees is run in both directions, with a coefficient of 0.001,
    // giving a factor of 1 + 0.001 * 10 = 1.01.
    for (const Case& c : {Case{"60", "70", "::Part Warm"}, Case{"70", "60", "::Part Cold"}}) {
        MPStep& step = AddCommandStep(plan, 2829);
        SetText(step, 0, "::Part");
        SetText(step, 1, "Base");
        SetText(step, 2, "0.001");
        SetText(step, 3, c.initial);
        SetText(step, 4, c.final);
        SetText(step, 5, c.name);
    }

    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 2);
    // The taken name gets an asterisk, and the existing group is not reused.
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 5).m_value.m_object, CString("Part Cold*"));
    Vector warm, cold;
    ASSERT_TRUE(document.FindTarget("", "Part Warm", "P1", &warm));
    ASSERT_TRUE(document.FindTarget("", "Part Cold*", "P1", &cold));
    // P1 lies at x = 20, which is 10 from the origin of "Base". Scaling that distance gives 10 +
    // 10.1 = 20.1, whereas scaling about the world origin would give 20.2.
    EXPECT_NEAR(warm.x, 10.0 + 10.0 * 1.01, 1e-12);
    // Division gives about 19.90099 and subtraction would give 19.9; the tolerance is tight enough
    // to tell them apart.
    EXPECT_NEAR(cold.x, 10.0 + 10.0 / 1.01, 1e-12); // cooling divides, it does not subtract
    BlobRef part;
    ASSERT_TRUE(document.FindGroupInActiveCollection("Part", part));
    // A successful run hides the source group, leaving the copies to be seen in its place.
    EXPECT_FALSE(document.GetDatabase().GetBlob(part)->IsVisible());
}

TEST_F(FitCommands, ProfilesImportFromAnEmbeddedFileWithoutEllipsesAndLeaveNoTemporaryFile)
{
    ScratchFolder folder;
    const std::string path = folder / "shop.gfp";
    {
        GFitProfileWrapper shop;
        // A new wrapper comes with profiles of its own. The prefix keeps the imported ones apart
        // from those the document already holds.
        for (unsigned long i = 0; i < shop.GetProfiles().GetSize(); ++i)
            shop.GetProfiles().GetAt(i)->m_strName = "Shop " + shop.GetProfiles().GetAt(i)->m_strName;
        // The inner block closes the archive and destroys the file object, so the contents are on
        // disk before EmbedFileAs reads them.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store);
        shop.Serialize(ar);
        ar.Close();
    }
    ASSERT_TRUE(document.EmbedFileAs(&Active(), "shop.gfp", path.c_str(), true));
    auto temporaryFiles = [] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
            count += entry.path().extension() == ".gfp" ? 1 : 0;
        return count;
    };
    // Taken after the file has been written and embedded, so the comparison covers the plan run
    // alone; files that were there before do not matter.
    const int before = temporaryFiles();

    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = AddCommandStep(plan, 2956);
    step.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(step, 0, "::shop.gfp");
    MPStep& missing = AddCommandStep(plan, 2956);
    missing.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(missing, 0, "::none.gfp");

    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 3);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Embedded file not found."}));
    EXPECT_EQ(temporaryFiles(), before);
    const GFitProfileWrapper& profiles = *document.m_pFitProfiles;
    int imported = 0;
    for (unsigned long i = 0; i < profiles.GetProfiles().GetSize(); ++i) {
        const GFitProfile& profile = *profiles.GetProfiles().GetAt(i);
        // The prefix is five characters long, counting the space.
        if (profile.m_strName.Left(5) != "Shop ")
            continue;
        ++imported;
        EXPECT_NE(profile.m_nGeometryKind, int(GFitProfile::ellipse)) << profile.m_strName.GetString();
    }
    EXPECT_EQ(imported, 7); // every kind but the ellipse
}

} // namespace

namespace
{

class GroupToSurfaceFitCommand : public FitCommands
{
protected:
    // A square surface of side 100 on z = 0; its name.
    CString AddFloor()
    {
        auto* plane = new Plane;
        plane->SetName("Floor");
        // The corners go round the square in order, from -50 to 50 on both axes.
        for (const auto& [x, y] : {std::pair{-50.0, -50.0}, {50.0, -50.0}, {50.0, 50.0}, {-50.0, 50.0}})
            plane->AddOutlineCorner(x, y);
        Active().GetBlobs().Add(plane);
        EXPECT_TRUE(plane->CreateSurface("Floor", &Active()));
        CollectionBlobs& blobs = Active().GetBlobs();
        // The surface is the last object added, and its name is read back from there because the
        // plane already bears the name "Floor".
        return blobs.GetAt(BlobIndex(int(blobs.GetSize()) - 1))->GetName();
    }
};

TEST_F(GroupToSurfaceFitCommand, TheGroupsMotionOntoTheSurfaceAndItsQualityAreTheResults)
{
    const CString floor = AddFloor();
    const std::vector<Vector> lifted = {{-20, -20, 0.3}, {20, -20, 0.3}, {20, 20, 0.3}, {-20, 20, 0.3}, {0, 0, 0.3}};
    AddGroup("Lifted", lifted);
    // A saddle: no plane comes nearer than 0.1 to each of its corners.
    AddGroup("Bumpy", {{-20, -20, 0.1}, {20, -20, -0.1}, {20, 20, 0.1}, {-20, 20, -0.1}});
    MPWrapper& plan = NewCurrentPlan();
    for (const char* group : {"Lifted", "Bumpy", "Missing"}) {
        MPStep& step = AddCommandStep(plan, 2862);
        SetText(step, 0, (CString("::") + group).GetString());
        SetText(step, 1, (CString("::") + floor).GetString());
        SetText(step, 3, "0.05");
    }
    const int logBefore = document.GetJobLog().GetCount();

    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 3); // over the RMS tolerance, its figures kept
    EXPECT_EQ(Status(plan, 2), 3);

    const ScalingTransform& motion = OwnValue<MPArgReturnWorldTransformOperator>(plan, 0, 5).m_value;
    // Only z is compared, because sliding or turning within a flat floor leaves the distances
    // unchanged and the fit may return such a motion.
    for (const Vector& p : lifted)
        EXPECT_NEAR((motion * p).z, 0.0, 1e-4);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 6).m_value, 0.0, 1e-4);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 7).m_value, 0.0, 1e-4);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 1, 6).m_value, 0.1, 1e-3);
    // Equality is allowed here: all four corners deviate by about the same 0.1, so the two figures
    // can coincide.
    EXPECT_GE(OwnValue<MPArgReturnDouble>(plan, 1, 7).m_value, OwnValue<MPArgReturnDouble>(plan, 1, 6).m_value);
    // The group stays where it is, and the plan's fit writes no log entry of its own.
    EXPECT_EQ(*Object<Container>("Lifted")->GetTargets().BKWObArray<Target>::GetAt(0ul)->GetPosition(), lifted[0]);
    // The scan starts at the count taken before the run, so older entries cannot fail the test.
    for (int i = logBefore; i < document.GetJobLog().GetCount(); ++i)
        EXPECT_NE(document.GetJobLog().GetEntry(i).GetTitle(), CString("Best-Fit: Points to Objects"));
}

} // namespace
