// The inspection auto-filter on a plate with a hole: the point test of one face's job, and runs
// that turn the picked points, groups and clouds into new groups and clouds (faces) or fill the
// point buckets of the datums and feature checks that use the faces (feature inspection).
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DInspAutoFilterSettings.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/InspAutoFilter.h"
#include "gdt/InspAutoFilterJob.h"
#include "gdt/InspAutoFilterSettings.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace auto_filter_run_test
{
using Settings = InspAutoFilter::Settings;

// The plate lies 200 along x in the job, so that its faces are placed.
const Vector kPlaced(200, 0, 0);
// The axis of the hole of radius 10 (job coordinates); the plate is 5 thick, its top at z = 5.
const Vector kHoleAxis(250, 30, 0);

// Gives a point beside the axis on its low-x side, already in job coordinates: radius 11.5 at z =
// 5.2 is (238.5, 30, 5.2). A radius below 10 lies in the open hole, one above 10 over or in the
// material.
Vector OnHoleRing(double radius, double z)
{
    return kHoleAxis + Vector(-radius, 0, z);
}

// Stops the run at the first progress report of a face's job.
class StopAtFirstJob : public ProgressSink
{
public:
    // The sink installed before is kept and put back by the destructor, so such sinks must be
    // destroyed in the reverse order of their creation. Local variables do this by themselves.
    StopAtFirstJob() : m_previous(Installed()) { Install(this); }
    ~StopAtFirstJob() override { Install(m_previous); }
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress& progress) override
    {
        // The job's name ends with the face's id, so only its beginning is compared. StopNow is
        // global and stays set after this object is gone; TearDown clears it.
        if (progress.GetMsg().Find("InspAutoFilterJob-Face") == 0)
            StopNow = 1;
    }
    void OnProgressClosed(const BKWProgress&) override {}

private:
    ProgressSink* m_previous;
};

// Does the action once, when a progress display shows the message: where a command served while
// the faces' jobs ran (they serve the event loop as they report) would already have acted.
class ActAtMessage : public ProgressSink
{
public:
    ActAtMessage(const char* message, std::function<void()> action)
        : m_previous(Installed()), m_message(message), m_action(std::move(action))
    {
        // Installed last, when the message and the action are ready for the first report.
        Install(this);
    }
    ~ActAtMessage() override { Install(m_previous); }
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress& progress) override
    {
        // Here the whole message must match. An empty action means that it has already been done.
        if (!m_action || progress.GetMsg() != m_message)
            return;
        // The action is moved out and the member cleared before the call. A progress report caused
        // by the action itself then finds nothing to do and can't start it a second time. The
        // explicit nullptr is needed because a moved-from std::function need not be empty.
        const std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        action();
    }
    void OnProgressClosed(const BKWProgress&) override {}
    // Tests assert this after the run. Otherwise a changed progress text would let them pass
    // without the action ever having happened.
    bool Acted() const { return !m_action; }

private:
    ProgressSink* m_previous;
    CString m_message;
    std::function<void()> m_action;
};

// Gives each test a new job with one plate in it, and finds the plate's faces by their position. A
// test adds groups and clouds, runs the filter and then looks up the results by name, since their
// names carry the face's id. Tests with several cases call SetUp again to start each case from a
// new document.
class AutoFilterRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.m_nUnits = 2;
        std::unique_ptr<IwBrep> brep = sample::PlateWithHole();
        // The ids start at 11, so a face's id is never equal to its index here and using one for
        // the other shows up.
        for (int f = 0; f < brep->GetFaceCount(); ++f)
            brep->SetFaceId(f, DWORD(11 + f));
        plate = new TrimmedSurf;
        // The surface takes over the brep, hence the release. The job's collection in turn is
        // given the surface, and the fixture keeps only a borrowed pointer.
        plate->SetBrep(brep.release());
        Transform placed;
        placed.SetTranslation(kPlaced);
        plate->SetTransform(placed);
        Blobs().Add(plate);
        plate->UpdateGeometry();
        // These boxes are in the plate's own coordinates, without the shift of 200. The top lies
        // wholly at z = 5 and reaches x = 100. The hole's axis is at x = 50 there, so its wall
        // spans 40 to 60, and the side face lies at x = 0. The margins allow for boxes that are
        // slightly larger than their faces.
        top = FaceWhere([](const IwExtent3d& box) { return box.min.z > 4.9 && box.max.x > 99; });
        hole = FaceWhere([](const IwExtent3d& box) { return box.min.x > 39 && box.max.x < 61 && box.max.z > 4.9; });
        side = FaceWhere([](const IwExtent3d& box) { return box.max.x < 0.1; });
        // The lookup gives -1 for a face it can't find, which must not be used as an index later.
        ASSERT_TRUE(top >= 0 && hole >= 0 && side >= 0);

        // The points in the tests are chosen around these limits: up to 1 away from a face, and at
        // least 2 from its edges. Thinning is off, so each point that passes is kept.
        Settings& stored = *doc.m_inspAutoFilterSettings;
        stored.m_dSurfaceOffset = 1.0;
        stored.m_dEdgeOffset = 2.0;
        stored.m_thinning.SetNoThinning();
    }
    void TearDown() override
    {
        // The shared-edge counts and StopNow are global and would carry over into the next test.
        // The current document is reset because doc is destroyed together with the fixture.
        ClearSharedEdgeCounts();
        StopNow = 0;
        SetCurrentDoc(nullptr);
    }

    CollectionBlobs& Blobs() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Returns the first face whose box meets the test, or -1, so a test has to be narrow enough to
    // fit one face only.
    int FaceWhere(const std::function<bool(const IwExtent3d&)>& test) const
    {
        const IwBrep& brep = *plate->GetBrep();
        for (int f = 0; f < brep.GetFaceCount(); ++f)
            if (test(brep.CalculateFaceBoundingBox(f)))
                return f;
        return -1;
    }
    // Features, chosen faces and result names use the id, while the brep's own calls take the
    // index.
    DWORD Id(int face) const { return plate->GetBrep()->GetFaceId(face); }

    // Targets are named after the group with a running number from 0, such as S0 and S1. The names
    // are how the tests recognise points that were copied or referred to.
    Container* AddGroup(const CString& name, const std::vector<Vector>& points, double offset = 0.0)
    {
        auto* group = new Container;
        group->SetName(name);
        Blobs().Add(group);
        int n = 0;
        for (const Vector& point : points) {
            CString label;
            label.Format("%s%d", (LPCTSTR)name, n++);
            group->AddTarget(point, label, offset);
        }
        return group;
    }
    // A datum whose surface feature is the face.
    DatumBase* AddDatumOnFace(int face)
    {
        auto* datum = new DatumBase;
        auto* feature = new GDTFeatureSurface;
        // The feature holds the face's id, not its index.
        feature->GetFaceIds().Add(Id(face));
        datum->SetFeature(feature);
        doc.GetDatabase().GetActiveCollection()->GetDatums().Add(datum);
        return datum;
    }
    Cloud* AddCloud(const CString& name, const std::vector<Vector>& points)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        Blobs().Add(cloud);
        for (const Vector& point : points)
            cloud->AddPoint(point);
        return cloud;
    }
    // Looks only among objects of class T and gives null if there is none. The tests use the null
    // to show that no result was made for a face.
    template <class T> T* Find(const CString& name)
    {
        BlobIndex found;
        if (!Blobs().FindByName(name, found, T::GetThisClass()))
            return nullptr;
        return dynamic_cast<T*>(Blobs().GetAt(found));
    }
    static CString Named(const char* format, DWORD id)
    {
        CString name;
        // The cast makes the argument match the %d of the format, as nothing checks the types of
        // variable arguments.
        name.Format(format, int(id));
        return name;
    }
    static std::vector<std::string> TargetNames(const Container& group)
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
            names.push_back(group.GetTargets().GetAt(i)->GetName().GetString());
        return names;
    }
    // Resolves each reference through the database and so tells which point it leads to now. A
    // reference whose index no longer fits would give another name.
    std::vector<std::string> Names(const BKWObArray<TargetRef>& references)
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < references.GetSize(); ++i)
            names.push_back(doc.GetDatabase().GetTarget(references[i])->GetName().GetString());
        return names;
    }
    static std::vector<Vector> CloudPoints(const Cloud& cloud)
    {
        std::vector<Vector> points;
        for (int i = 0; i < cloud.GetPointCount(); ++i) {
            const CloudPoint point = cloud.GetPoint(size_t(i));
            points.push_back(Vector(double(point.x), double(point.y), double(point.z)));
        }
        return points;
    }
    // The caller owns the array, and the tests wrap it in a unique_ptr. The picks keep the order
    // in which the objects are given.
    static BKWObArray<CollectionRef>* Picks(std::initializer_list<const Blob*> objects)
    {
        auto* picks = new BKWObArray<CollectionRef>;
        for (const Blob* object : objects)
            picks->Add(new BlobRef(object->GetRef()));
        return picks;
    }

    // The command's run: the settings dialog confirmed as it opens, then the filter.
    void Run(int source, const BKWObArray<CollectionRef>& picks,
             std::function<void(DInspAutoFilterSettings&)> edit = {})
    {
        platform::ScriptedUiHost host;
        host.AnswerModal<DInspAutoFilterSettings>([edit](DInspAutoFilterSettings& dialog) {
            // Calling an empty std::function throws, so it is checked first. The edit comes before
            // OK because that click is what stores the dialog's values.
            if (edit)
                edit(dialog);
            platform::UserActions::Click(dialog, IDOK);
        });
        // The source is read from the document, so it has to be set before the run.
        doc.m_nInspAutoFilterSource = source;
        doc.RunInspectionAutoFilter(picks);
        // Fails the test if the settings dialog never opened, so a run that returned early can't
        // pass unnoticed.
        host.VerifyAllAnswersUsed();
    }

    CTDoc doc;
    TrimmedSurf* plate = nullptr;
    int top = -1;
    int hole = -1;
    int side = -1;
};

TEST_F(AutoFilterRun, AJobTestsAPointAgainstItsFace)
{
    InspAutoFilter filter;
    // The filter works on its own copy, so what this test changes doesn't reach the document's
    // settings.
    filter.GetSettings() = *doc.m_inspAutoFilterSettings;
    // The picks stay empty, since points are handed to PassesFilter directly.
    BKWObArray<CollectionRef> picks;
    InspAutoFilterJob job(CadFace{plate, top}, picks, filter);
    EXPECT_EQ(job.GetFaceId(), int(Id(top)));
    EXPECT_EQ(job.getJobName(), Named("InspAutoFilterJob-Face%d", Id(top)));

    Settings& settings = filter.GetSettings();
    // With a surface offset of 1, z = 6.4 is 1.4 above the face: too far alone, but within 1 +
    // 0.5. The sign counts outwards from the material, so z = 4.5 is -0.5 and fails positiveOnly,
    // z = 5.5 is +0.5 and fails negativeOnly, and 0 passes both. Ring radius 11.5 is 1.5 from the
    // rim, less than the edge offset of 2; 12.5 is 2.5 away.
    const struct {
        Vector point;
        double offset1, offset2;
        int direction;
        bool passes;
    } cases[] = {
        {kPlaced + Vector(30, 15, 6), 0, 0, Settings::both, true},      // |s| = tolerance
        {kPlaced + Vector(30, 15, 6.01), 0, 0, Settings::both, false},  // just above it
        {kPlaced + Vector(30, 15, 6.4), 0.5, 0, Settings::both, true},  // the first offset widens
        {kPlaced + Vector(30, 15, 6.4), 0, 0.5, Settings::both, false}, // the second does not
        {kPlaced + Vector(30, 15, 4.5), 0, 0, Settings::both, true},    // inside the material
        {kPlaced + Vector(30, 15, 4.5), 0, 0, Settings::positiveOnly, false},
        {kPlaced + Vector(30, 15, 5), 0, 0, Settings::positiveOnly, true},
        {kPlaced + Vector(30, 15, 5), 0, 0, Settings::negativeOnly, true},
        {kPlaced + Vector(30, 15, 5.5), 0, 0, Settings::negativeOnly, false},
        {kPlaced + Vector(1.9, 30, 5.2), 0, 0, Settings::both, false},  // closer than the edge offset
        {kPlaced + Vector(2, 30, 5.2), 0, 0, Settings::both, true},     // exactly the edge offset
        {kPlaced + Vector(-0.5, 30, 5.2), 0, 0, Settings::both, false}, // its closest point is on the edge
        {OnHoleRing(11.5, 5.2), 0, 0, Settings::both, false},           // near the hole's rim
        {OnHoleRing(12.5, 5.2), 0, 0, Settings::both, true},
        {Vector(30, 15, 5.2), 0, 0, Settings::both, false}, // the plate's place unmoved
    };
    for (const auto& each : cases) {
        // One job serves all cases. The results depend on it reading the direction from the
        // filter's settings at each call, not once when it is made.
        settings.m_nOffsetDirection = each.direction;
        EXPECT_EQ(job.PassesFilter(each.point, each.offset1, each.offset2), each.passes)
            << each.point.x << ", " << each.point.y << ", " << each.point.z << " direction " << each.direction;
    }

    // An edge in the shared-edge table refuses no point: the rim is shared with the hole's face.
    settings.m_nOffsetDirection = Settings::both;
    // An edge that belongs to both faces is part of the rim. Only these go into the table; the
    // plate's outer edges stay out.
    const std::vector<int> topEdges = plate->GetBrep()->GetFaceEdges(top);
    for (int edge : plate->GetBrep()->GetFaceEdges(hole))
        if (std::find(topEdges.begin(), topEdges.end(), edge) != topEdges.end())
            AddSharedEdgeCount({plate, edge}, 2);
    // The same point was refused in the table above. The outer edge, which isn't shared, still
    // refuses its point in the next line.
    EXPECT_TRUE(job.PassesFilter(OnHoleRing(11.5, 5.2), 0, 0));
    EXPECT_FALSE(job.PassesFilter(kPlaced + Vector(1.9, 30, 5.2), 0, 0));
}

// A face of a model that is not in the job has no shape to project onto: no point lies on it, not
// even one inside the face's box.
TEST_F(AutoFilterRun, AFaceWithoutAShapePassesNoPoint)
{
    std::unique_ptr<IwBrep> brep = sample::PlateWithHole();
    for (int f = 0; f < brep->GetFaceCount(); ++f)
        brep->SetFaceId(f, DWORD(91 + f));
    // This surface is never added to the job's objects, unlike the plate.
    TrimmedSurf outside;
    outside.SetBrep(brep.release());
    InspAutoFilter filter;
    filter.GetSettings() = *doc.m_inspAutoFilterSettings;
    // The limits are made so wide that distance and edges give no reason to refuse the first two
    // points below, which lie on the face itself. What refuses them is the missing shape.
    filter.GetSettings().m_dSurfaceOffset = 10.0;
    filter.GetSettings().m_dEdgeOffset = 0.0;
    BKWObArray<CollectionRef> picks;
    InspAutoFilterJob job(CadFace{&outside, top}, picks, filter);
    EXPECT_EQ(job.GetFaceId(), 91 + top);
    for (const Vector& point : {Vector(0.5, 0.5, 5), Vector(30, 15, 5), kPlaced + Vector(30, 15, 5)})
        EXPECT_FALSE(job.PassesFilter(point, 0, 0)) << point.x << ", " << point.y << ", " << point.z;
}

TEST_F(AutoFilterRun, FacesMakeAGroupAndACloudPerFace)
{
    // S0 and S1 are 0.5 and 0.2 above the top, S2 is 0.5 off the hole's wall and 2.5 from both
    // rims. S3 is 4 above the top, too far even with its offset of 0.25.
    Container* scan = AddGroup("S",
                               {kPlaced + Vector(30, 15, 5.5), kPlaced + Vector(60, 45, 5.2), OnHoleRing(9.5, 2.5),
                                kPlaced + Vector(30, 15, 9)},
                               0.25);
    // P0 is 0.4 inside the material and passes; P1 is 3 above the top and fails.
    Container* single = AddGroup("P", {kPlaced + Vector(80, 10, 4.6), kPlaced + Vector(80, 10, 8)});
    // Three points belong to the top, two to the hole's wall on either side of it, and one lies
    // 0.5 inside the side face. The last is 2 above the top and belongs to none.
    Cloud* cloud = AddCloud("C", {kPlaced + Vector(20, 20, 5.1), kPlaced + Vector(70, 40, 4.9),
                                  kPlaced + Vector(75, 10, 5), OnHoleRing(9.8, 2.2), OnHoleRing(10.3, 2.8),
                                  kPlaced + Vector(0.5, 30, 2.5), kPlaced + Vector(70, 40, 7)});
    // Counted after the inputs are added, so the difference at the end is exactly what the run
    // made.
    const unsigned long objects = Blobs().GetSize();
    std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan, cloud}));
    // Single points can be picked as well as whole groups. They are put before the group, which is
    // why P0 comes first in the result.
    picks->InsertAt(0, new TargetRef(single->GetRef(), TargetIndex(0)));
    picks->InsertAt(1, new TargetRef(single->GetRef(), TargetIndex(1)));
    Run(Settings::faces, *picks);

    Container* onTop = Find<Container>(Named("InspAutoFilteredGroup-%d", Id(top)));
    Container* inHole = Find<Container>(Named("InspAutoFilteredGroup-%d", Id(hole)));
    ASSERT_TRUE(onTop && inHole);
    EXPECT_EQ(TargetNames(*onTop), (std::vector<std::string>{"P0", "S0", "S1"}));
    // The copy keeps the measured position and is not moved onto the face at z = 5. The target's
    // offset goes with it.
    EXPECT_EQ(*onTop->GetTargets().GetAt(1)->GetPosition(), kPlaced + Vector(30, 15, 5.5));
    EXPECT_EQ(onTop->GetTargets().GetAt(1)->GetOffset1(), 0.25);
    EXPECT_EQ(onTop->GetTargets().GetAt(1)->GetOffset2(), 0.25);
    EXPECT_EQ(TargetNames(*inHole), (std::vector<std::string>{"S2"}));
    // The side face caught a cloud point only: a cloud, no group.
    EXPECT_EQ(Find<Container>(Named("InspAutoFilteredGroup-%d", Id(side))), nullptr);

    Cloud* topCloud = Find<Cloud>(Named("InspAutoFilteredCloud-%d", Id(top)));
    Cloud* holeCloud = Find<Cloud>(Named("InspAutoFilteredCloud-%d", Id(hole)));
    Cloud* sideCloud = Find<Cloud>(Named("InspAutoFilteredCloud-%d", Id(side)));
    ASSERT_TRUE(topCloud && holeCloud && sideCloud);
    EXPECT_EQ(topCloud->GetPointCount(), 3);
    EXPECT_EQ(holeCloud->GetPointCount(), 2);
    // The coordinates 200.5, 30 and 2.5 are exact in binary, so the points can be compared without
    // a tolerance.
    EXPECT_EQ(CloudPoints(*sideCloud), std::vector<Vector>{kPlaced + Vector(0.5, 30, 2.5)});
    EXPECT_TRUE(topCloud->IsVisible());
    // Two groups and three clouds made.
    EXPECT_EQ(Blobs().GetSize(), objects + 2 + 3);
}

TEST_F(AutoFilterRun, CombinedOutputIsOneGroupAndOneCloud)
{
    // S0 belongs to the top, S1 to the hole; S2 is 4 above the top and drops out.
    Container* scan = AddGroup("S", {kPlaced + Vector(30, 15, 5.5), OnHoleRing(9.5, 2.5), kPlaced + Vector(9, 9, 9)});
    Cloud* cloud = AddCloud("C", {kPlaced + Vector(20, 20, 5.1), OnHoleRing(9.8, 2.2), kPlaced + Vector(0.5, 30, 2.5)});
    const unsigned long objects = Blobs().GetSize();
    std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan, cloud}));
    Run(Settings::faces, *picks,
        [](DInspAutoFilterSettings& dialog) { platform::UserActions::Click(dialog, IDC_AUTO_FILTER_SINGLE_GROUP); });
    // The click in the dialog must have reached the job's stored settings, not just this run.
    EXPECT_EQ(doc.m_inspAutoFilterSettings->m_nGrouping, Settings::combined);
    Container* group = Find<Container>("InspAutoFilteredGroup");
    Cloud* combined = Find<Cloud>("InspAutoFilteredCloud");
    ASSERT_TRUE(group && combined);
    std::vector<std::string> names = TargetNames(*group);
    // Sorted first, because the order in which the faces add their points to the common group
    // isn't part of this test.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"S0", "S1"}));
    // One point each from the top, the hole and the side face.
    EXPECT_EQ(combined->GetPointCount(), 3);
    EXPECT_EQ(Blobs().GetSize(), objects + 2);
}

TEST_F(AutoFilterRun, ChosenFacesAreTheOnlyOnes)
{
    Container* scan = AddGroup("S", {kPlaced + Vector(30, 15, 5.5), OnHoleRing(9.5, 2.5)});
    std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan}));
    // The list holds face ids. Here S0 would pass on the top face, but that face isn't chosen and
    // so gives no group. The other tests leave the list empty, and then all faces take part.
    doc.m_selectedFaces.Add(Id(hole));
    Run(Settings::faces, *picks);
    EXPECT_EQ(Find<Container>(Named("InspAutoFilteredGroup-%d", Id(top))), nullptr);
    Container* inHole = Find<Container>(Named("InspAutoFilteredGroup-%d", Id(hole)));
    ASSERT_NE(inHole, nullptr);
    EXPECT_EQ(TargetNames(*inHole), std::vector<std::string>{"S1"});
}

TEST_F(AutoFilterRun, AnEnforcedLimitSpreadsThePointsGivenOut)
{
    // Ten points 5 apart, each 0.5 above the top and well away from its edges and the hole. All
    // pass the filter, so only the limit can remove any.
    std::vector<Vector> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(kPlaced + Vector(10 + 5 * i, 10, 5.5));
    // Every coordinate grows with the index, so the cloud's index hands the points out in order.
    std::vector<Vector> thousand;
    for (int i = 0; i < 1000; ++i)
        thousand.push_back(kPlaced + Vector(5 + 0.05 * i, 3 + 0.01 * i, 5 + 0.0005 * i));
    // With 10 targets and a limit of 4, every third one is given out, from G0 to G9. With 5
    // targets and 10 cloud points, a limit of 12 leaves two targets and the whole cloud. A limit
    // of 15 equals the total and removes nothing, and a limit of 0 removes nothing either.
    const struct {
        int limit;
        int targets, cloudPoints;
        std::vector<std::string> given;
        int kept;
    } cases[] = {
        {4, 10, 0, {"G0", "G3", "G6", "G9"}, 0},
        {300, 0, 1000, {}, 300},
        {12, 5, 10, {"G0", "G1"}, 10},
        {0, 5, 10, {"G0", "G1", "G2", "G3", "G4"}, 10},
        {15, 5, 10, {"G0", "G1", "G2", "G3", "G4"}, 10},
    };
    for (const auto& each : cases) {
        // The results of each case have the same names, so each needs a new document or the lookup
        // could find those of the case before.
        SetUp();
        Container* group = AddGroup("G", std::vector<Vector>(ten.begin(), ten.begin() + each.targets));
        Cloud* cloud = AddCloud("C", std::vector<Vector>(thousand.begin(), thousand.begin() + each.cloudPoints));
        std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({group, cloud}));
        const CString limit = Named("%d", DWORD(each.limit));
        Run(Settings::faces, *picks, [limit](DInspAutoFilterSettings& dialog) {
            platform::UserActions::Click(dialog, IDC_AUTO_FILTER_ENFORCE_MAX_POINTS);
            platform::UserActions::Type(dialog, IDC_AUTO_FILTER_MAX_POINTS, limit);
        });
        Container* made = Find<Container>(Named("InspAutoFilteredGroup-%d", Id(top)));
        EXPECT_EQ(made ? TargetNames(*made) : std::vector<std::string>{}, each.given) << each.limit;
        Cloud* kept = Find<Cloud>(Named("InspAutoFilteredCloud-%d", Id(top)));
        // A case that expects no cloud points also expects that no empty cloud is made.
        ASSERT_EQ(kept != nullptr, each.kept > 0) << each.limit;
        if (!kept)
            continue;
        const std::vector<Vector> points = CloudPoints(*kept);
        ASSERT_EQ(int(points.size()), each.kept);
        // With 1000 points and a limit of 300, kept point i must be point 3 * i, so the last one
        // is number 897. The smaller clouds are kept whole, hence a step of 1.
        const int step = each.cloudPoints == 1000 ? 3 : 1;
        // Neighbouring points are at least 0.05 apart, so a difference below 1e-4 still picks out
        // a single point.
        for (int i = 0; i < each.kept; ++i)
            EXPECT_LT((points[size_t(i)] - thousand[size_t(i * step)]).Length(), 1e-4) << i;
    }
}

TEST_F(AutoFilterRun, FeatureInspectionFillsTheBucketsOfTheItemsOnEachFace)
{
    // Datum A uses the top face. Datum B uses the side face, which no picked point reaches. The
    // check uses the top and the hole and lists the top twice.
    auto* datum = new DatumBase;
    datum->SetName("A");
    auto* datumFeature = new GDTFeatureSurface;
    datumFeature->GetFaceIds().Add(Id(top));
    datum->SetFeature(datumFeature);
    auto* unused = new DatumBase;
    unused->SetName("B");
    auto* unusedFeature = new GDTFeatureSurface;
    unusedFeature->GetFaceIds().Add(Id(side));
    unused->SetFeature(unusedFeature);
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    collection.GetDatums().Add(datum);
    collection.GetDatums().Add(unused);
    auto* check = new FeatureCheckBase;
    auto* checkFeature = new GDTFeatureSurface;
    for (DWORD id : {Id(top), Id(hole), Id(top)})
        checkFeature->GetFaceIds().Add(id);
    check->GetFeatures().Add(checkFeature);
    collection.GetFeatureChecks().Add(check);

    // A, on the top face; H, in the hole; E, on the top face 1 from the hole's rim.
    Container* scan = AddGroup(
        "S", {kPlaced + Vector(30, 15, 5.5), OnHoleRing(9.5, 2.5), OnHoleRing(11, 5.2), kPlaced + Vector(9, 9, 9)});
    Cloud* cloud = AddCloud("C", {kPlaced + Vector(20, 20, 5.1), OnHoleRing(9.8, 2.2)});
    // Both buckets start with an old reference to S3, which lies on no face. It must be gone
    // afterwards, from B as well, although B gets nothing new.
    unused->GetMeasuredPoints().AddTarget(TargetRef(scan->GetRef(), TargetIndex(3)));
    datum->GetMeasuredPoints().AddTarget(TargetRef(scan->GetRef(), TargetIndex(3)));
    std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan, cloud}));
    Run(Settings::featureInspection, *picks);

    // The check's feature lost its repeated id; the rim its two faces share refuses no point.
    EXPECT_EQ(checkFeature->GetFaceIds().GetSize(), 2);
    // S2 is only 1 from the rim and passes because the check's feature holds both faces that meet
    // there. The datum gets it too, although its own feature has the top face alone. The check's
    // points follow face by face: S0 and S2 from the top, then S1 from the hole.
    EXPECT_EQ(Names(datum->GetMeasuredPoints().GetTargets()), (std::vector<std::string>{"S0", "S2"}));
    EXPECT_EQ(Names(check->GetMeasuredPoints().GetTargets()), (std::vector<std::string>{"S0", "S2", "S1"}));
    EXPECT_EQ(unused->GetMeasuredPoints().GetTargets().GetSize(), 0ul);
    Cloud* topCloud = Find<Cloud>(Named("InspAutoFilteredCloud-%d", Id(top)));
    Cloud* holeCloud = Find<Cloud>(Named("InspAutoFilteredCloud-%d", Id(hole)));
    ASSERT_TRUE(topCloud && holeCloud);
    // Cloud points are not entered one by one; the bucket refers to the filtered cloud. Datum and
    // check refer to the same cloud for the top face.
    ASSERT_EQ(datum->GetMeasuredPoints().GetObjects().GetSize(), 1ul);
    EXPECT_EQ(datum->GetMeasuredPoints().GetObjects()[0], topCloud->GetRef());
    ASSERT_EQ(check->GetMeasuredPoints().GetObjects().GetSize(), 2ul);
    EXPECT_EQ(check->GetMeasuredPoints().GetObjects()[0], topCloud->GetRef());
    EXPECT_EQ(check->GetMeasuredPoints().GetObjects()[1], holeCloud->GetRef());
    // No point groups are made in feature inspection.
    EXPECT_EQ(Find<Container>(Named("InspAutoFilteredGroup-%d", Id(top))), nullptr);

    // Filtering to faces, the rim refuses E.
    Run(Settings::faces, *picks);
    Container* onTop = Find<Container>(Named("InspAutoFilteredGroup-%d", Id(top)));
    ASSERT_NE(onTop, nullptr);
    EXPECT_EQ(TargetNames(*onTop), std::vector<std::string>{"S0"});
}

TEST_F(AutoFilterRun, AStoppedRunKeepsOrDropsThePartialResults)
{
    for (const int answer : {IDNO, IDYES}) {
        SetUp();
        DatumBase* datum = AddDatumOnFace(top);
        Container* scan = AddGroup("S", {kPlaced + Vector(30, 15, 5.5), kPlaced + Vector(9, 9, 9)});
        // An old reference in the bucket is what tells the two answers apart, since the stopped
        // run finds no points of its own.
        datum->GetMeasuredPoints().AddTarget(TargetRef(scan->GetRef(), TargetIndex(1)));
        std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan}));
        const unsigned long objects = Blobs().GetSize();

        // Has to be in place before the run starts. It is destroyed at the end of each pass, so
        // the next one installs its own.
        StopAtFirstJob stop;
        platform::ScriptedUiHost host;
        host.AnswerModal<DInspAutoFilterSettings>(
            [](DInspAutoFilterSettings& dialog) { platform::UserActions::Click(dialog, IDOK); });
        // The question comes after the settings dialog and needs its own answer.
        host.AnswerMessageBox(answer,
                              "Inspection Auto-Filter Cancelled.  Do you want to retain the partial filtered results?");
        doc.m_nInspAutoFilterSource = Settings::featureInspection;
        doc.RunInspectionAutoFilter(*picks);
        host.VerifyAllAnswersUsed();
        // The job stopped before its first point: nothing was found.
        EXPECT_EQ(Blobs().GetSize(), objects);
        // With No the bucket keeps its old reference. With Yes the partial result replaces it,
        // even though that result is empty.
        EXPECT_EQ(datum->GetMeasuredPoints().GetTargets().GetSize(), answer == IDNO ? 1ul : 0ul);
    }
}

// Points deleted once the faces' jobs have filtered them, before their results are taken: the
// other points still reach their groups, in their order, and no deleted point is copied.
TEST_F(AutoFilterRun, PointsDeletedDuringTheRunAreLeftOut)
{
    // Deleting a point moves the later ones down: without S0, S2 goes from index 2 to 1 and S3
    // from 3 to 2. Results kept as plain indices would then copy S3 in place of S2 and miss the
    // last point. The names stay with the points, so the lists show which ones were really taken.
    struct Case {
        const char* what;
        std::vector<int> deleted; // indices in S
        std::vector<std::string> onTop, inHole;
    } cases[] = {
        {"the last point", {3}, {"P0", "S0", "S2"}, {"S1"}},
        {"a point before others", {0}, {"P0", "S2", "S3"}, {"S1"}},
        {"the hole's only point", {1}, {"P0", "S0", "S2", "S3"}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Container* scan = AddGroup("S", {kPlaced + Vector(30, 15, 5.5), OnHoleRing(9.5, 2.5),
                                         kPlaced + Vector(60, 45, 5.2), kPlaced + Vector(70, 40, 4.8)});
        Container* single = AddGroup("P", {kPlaced + Vector(80, 10, 4.6)});
        std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({single, scan}));
        BKWObArray<TargetRef> deleted;
        for (int index : c.deleted)
            deleted.Add(new TargetRef(scan->GetRef(), TargetIndex(index)));
        // At this message the jobs have done their filtering but the groups are not yet made.
        ActAtMessage deleting("Extracting filtered results", [&] { doc.DeleteTargets(deleted, false); });
        Run(Settings::faces, *picks);
        ASSERT_TRUE(deleting.Acted()) << c.what;

        Container* onTop = Find<Container>(Named("InspAutoFilteredGroup-%d", Id(top)));
        Container* inHole = Find<Container>(Named("InspAutoFilteredGroup-%d", Id(hole)));
        ASSERT_NE(onTop, nullptr) << c.what;
        EXPECT_EQ(TargetNames(*onTop), c.onTop) << c.what;
        // A face that lost its only point may have no group or an empty one; both count as no
        // names.
        EXPECT_EQ(inHole ? TargetNames(*inHole) : std::vector<std::string>{}, c.inHole) << c.what;
    }

    // Feature inspection: the datum on the top face gets the references of the points left.
    SetUp();
    DatumBase* datum = AddDatumOnFace(top);
    Container* scan = AddGroup("S", {kPlaced + Vector(30, 15, 5.5), OnHoleRing(9.5, 2.5),
                                     kPlaced + Vector(60, 45, 5.2), kPlaced + Vector(70, 40, 4.8)});
    std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan}));
    // S0 is deleted after S0, S2 and S3 have passed. The references put into the bucket must
    // therefore use the new indices 1 and 2; the old index 2 would now lead to S3.
    ActAtMessage deleting("Extracting filtered results",
                          [&] { doc.DeleteTarget(TargetRef(scan->GetRef(), TargetIndex(0)), false); });
    Run(Settings::featureInspection, *picks);
    ASSERT_TRUE(deleting.Acted());
    EXPECT_EQ(Names(datum->GetMeasuredPoints().GetTargets()), (std::vector<std::string>{"S2", "S3"}));
}

TEST_F(AutoFilterRun, CancellingTheSettingsChangesNothing)
{
    Container* scan = AddGroup("S", {kPlaced + Vector(30, 15, 5.5)});
    std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan}));
    const unsigned long objects = Blobs().GetSize();
    // A copy, since the run could change the settings it is compared with.
    const Settings before = *doc.m_inspAutoFilterSettings;
    platform::ScriptedUiHost host;
    host.AnswerModal<DInspAutoFilterSettings>([](DInspAutoFilterSettings& dialog) {
        platform::UserActions::Type(dialog, IDC_AUTO_FILTER_SURFACE_OFFSET, "4");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    doc.m_nInspAutoFilterSource = Settings::faces;
    // Called directly, because the fixture's Run ends the dialog with OK.
    doc.RunInspectionAutoFilter(*picks);
    host.VerifyAllAnswersUsed();
    EXPECT_TRUE(*doc.m_inspAutoFilterSettings == before);
    EXPECT_EQ(Blobs().GetSize(), objects);

    // Confirmed, the edit is stored with the job's settings, and the mode of the run.
    Run(Settings::faces, *picks, [](DInspAutoFilterSettings& dialog) {
        platform::UserActions::Type(dialog, IDC_AUTO_FILTER_SURFACE_OFFSET, "4");
    });
    // The same edit, now confirmed, changes the stored offset from 1 to 4. The mode isn't set in
    // the dialog here but comes from the run's source.
    EXPECT_EQ(doc.m_inspAutoFilterSettings->m_dSurfaceOffset, 4.0);
    EXPECT_EQ(doc.m_inspAutoFilterSettings->m_nMode, Settings::faces);
}

TEST_F(AutoFilterRun, RunsWithoutPicksModeOrFacesDoNothing)
{
    Container* scan = AddGroup("S", {kPlaced + Vector(30, 15, 5.5)});
    std::unique_ptr<BKWObArray<CollectionRef>> picks(Picks({scan}));
    const unsigned long objects = Blobs().GetSize();
    const BKWObArray<CollectionRef> none;
    // The cases are: nothing picked, two sources that match neither mode, and feature inspection
    // in a job where no datum or check uses a face. The settings dialog still opens in each of
    // them, as Run checks that its answer was used.
    const struct {
        int source;
        const BKWObArray<CollectionRef>* picks;
    } cases[] = {
        {Settings::faces, &none}, {0, picks.get()}, {3, picks.get()}, {Settings::featureInspection, picks.get()}};
    for (const auto& each : cases) {
        Run(each.source, *each.picks);
        EXPECT_EQ(Blobs().GetSize(), objects) << each.source;
    }
}
} // namespace auto_filter_run_test
