// Points projected onto picked objects as the selection modes end: the naming, probe offset and
// axis dialogs answered, then the new points by position and name.
#include "SampleModels.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/constructions/DPickAxis.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DPointNaming.h"
#include "document/measuring/DProbeOffset.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/StopNow.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/app/LoadedLanguage.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace project_points_commands_test
{
using platform::UserActions;

class ProjectPointsCommands : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    template <class T> T& Add(T* object, const char* name)
    {
        object->SetName(name);
        Objects().Add(object);
        return *object;
    }
    TrimmedSurf& AddSurface(IwBrep* model)
    {
        TrimmedSurf& surface = Add(new TrimmedSurf, "S");
        surface.SetBrep(model);
        surface.UpdateGeometry();
        return surface;
    }
    // Picks the objects, then the points of a new group "Src" at the positions (named P1, P2 ...).
    void Pick(std::initializer_list<const Blob*> objects, std::initializer_list<Vector> positions)
    {
        Container& source = Add(new Container, "Src");
        int n = 0;
        for (const Vector& p : positions) {
            CString name;
            name.Format("P%d", ++n);
            source.AddTarget(p, name, 0.0);
            doc.m_pSelection->pointPicks.Add(new TargetRef(source.GetRef(), TargetIndex(n - 1)));
        }
        int i = 0;
        for (const Blob* object : objects)
            doc.m_pSelection->SetSelectedRefAt(i++, object->GetRef());
    }
    void Run(const char* operation)
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    // Answers "Point Naming" with the group (null: Cancel), noting what it offered.
    void AnswerNaming(const char* group)
    {
        ui.AnswerModal<DPointNaming>([this, group](DPointNaming& dialog) {
            UserActions::Control(dialog, DPointNaming::kLabel).GetWindowText(label);
            UserActions::Control(dialog, DPointNaming::kSuffix).GetWindowText(suffix);
            if (group)
                UserActions::Type(dialog, DPointNaming::kGroup, group);
            UserActions::Click(dialog, group ? IDOK : IDCANCEL);
        });
    }
    void AnswerOffset(const char* offset)
    {
        ui.AnswerModal<DProbeOffset>([offset](DProbeOffset& dialog) {
            if (offset)
                UserActions::Type(dialog, DProbeOffset::kOffset, offset);
            UserActions::Click(dialog, offset ? IDOK : IDCANCEL);
        });
    }
    void AnswerAxis(int radio)
    {
        ui.AnswerModal<DPickAxis>([radio](DPickAxis& dialog) {
            UserActions::Click(dialog, radio);
            UserActions::Click(dialog, IDOK);
        });
    }
    // The points of the group: name and position.
    std::vector<std::pair<CString, Vector>> Made(const char* group)
    {
        std::vector<std::pair<CString, Vector>> made;
        BlobIndex found;
        if (!Objects().FindGroup(group, found))
            return made;
        const auto& targets = static_cast<Container*>(Objects().GetAt(found))->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            made.emplace_back(targets.GetAt(i)->GetName(), *targets.GetAt(i)->GetPosition());
        return made;
    }
    static void Expect(const std::vector<std::pair<CString, Vector>>& made,
                       const std::vector<std::pair<CString, Vector>>& expected)
    {
        ASSERT_EQ(made.size(), expected.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].first, expected[i].first);
            EXPECT_LT(made[i].second.Distance(expected[i].second), 1e-4) << expected[i].first;
        }
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    CString label, suffix;
};

TEST_F(ProjectPointsCommands, ClosestObjectPutsThePointTheProbeOffsetAboveIt)
{
    auto* floor = new Plane;
    Transform placement;
    placement.Set(Vector(0, 0, 0), Vector(0, 0, 1));
    floor->SetTransform(placement);
    Pick({&Add(floor, "Floor")}, {{3, 4, 10}});
    AnswerNaming("Out");
    AnswerOffset("2");
    StopNow = 1; // left set by an operation stopped earlier: this command was not stopped
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsClosestPoint");

    EXPECT_EQ(label, "1 points will be projected onto the selected objects.");
    EXPECT_EQ(suffix, " on object");
    Expect(Made("Out"), {{"P1 on object", {3, 4, 2}}});
    EXPECT_EQ(doc.m_strCurrentGroupName, "Out");
}

TEST_F(ProjectPointsCommands, AnyObjectIsSurfaceLooksAtEveryObject)
{
    auto* floor = new Plane;
    const BlobRef plane = Add(floor, "Floor").GetRef();
    const BlobRef surface = AddSurface(sample::PlateWithHole().release()).GetRef();
    BKWObArray<BlobRef> objects;
    objects.Add(plane);
    EXPECT_FALSE(doc.AnyObjectIsSurface(objects));
    objects.Add(surface);
    EXPECT_TRUE(doc.AnyObjectIsSurface(objects));
    EXPECT_FALSE(doc.AnyObjectIsSurface(BKWObArray<BlobRef>()));
}

TEST_F(ProjectPointsCommands, ClosestObjectOnASurfaceSharesManyPointsOverTheThreadsInPickOrder)
{
    CTApp app; // parallel processing is on unless switched off
    app.GetParallelProcessing().ReadSettings();
    // Points above the top face of the plate (z = 5), clear of its hole and its sides.
    Container& source = Add(new Container, "Src");
    std::vector<std::pair<CString, Vector>> expected;
    for (int i = 0; i < 300; ++i) {
        const Vector p(5.0 + (i % 30) * 3.0, 5.0 + (i / 30) * 0.3, 6.0 + (i % 7) * 0.5);
        CString name;
        name.Format("P%d", i + 1);
        source.AddTarget(p, name, 0.0);
        doc.m_pSelection->pointPicks.Add(new TargetRef(source.GetRef(), TargetIndex(i)));
        expected.emplace_back(name + " on object", Vector(p.x, p.y, 5.5));
    }
    doc.m_pSelection->SetSelectedRefAt(0, AddSurface(sample::PlateWithHole().release()).GetRef());
    AnswerNaming("Out");
    AnswerOffset("0.5");
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsClosestPoint");
    Expect(Made("Out"), expected);
}

TEST_F(ProjectPointsCommands, CancelInEitherDialogMakesNothing)
{
    auto* floor = new Plane;
    Pick({&Add(floor, "Floor")}, {{3, 4, 10}});
    AnswerNaming(nullptr);
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsClosestPoint");
    AnswerNaming("Out");
    AnswerOffset(nullptr);
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsClosestPoint");
    EXPECT_TRUE(Made("Out").empty());
}

TEST_F(ProjectPointsCommands, CurvesGiveTheProjectionOnTheNearestCurveAndNamesStayUnique)
{
    Line& near = Add(new Line, "Near");
    near.SetFromPoints({0, 0, 0}, {10, 0, 0});
    Line& far = Add(new Line, "Far");
    far.SetFromPoints({0, 5, 0}, {10, 5, 0});
    Pick({&far, &near}, {{4, 1, 0}});
    for (int run = 0; run < 2; ++run) {
        AnswerNaming("OnCurves");
        AnswerOffset("0");
        Run("CTDoc::OnConstructPointsProjectPointsToCurves");
    }
    Expect(Made("OnCurves"), {{"P1 on curve", {4, 0, 0}}, {"P1 on curve*", {4, 0, 0}}});
}

// The offered suffix and the sentence come in the operator's language, and so do the point names.
TEST_F(ProjectPointsCommands, TheSuffixAndTheSentenceAreTranslated)
{
    const LoadedLanguage language(" on curve\t auf Kurve\npoints will be projected onto the selected curves.\t"
                              "Punkte werden auf die Kurven projiziert.\n");

    Line& line = Add(new Line, "L");
    line.SetFromPoints({0, 0, 0}, {10, 0, 0});
    Pick({&line}, {{4, 1, 0}});
    AnswerNaming("OnCurves");
    AnswerOffset("0");
    Run("CTDoc::OnConstructPointsProjectPointsToCurves");
    EXPECT_EQ(suffix, " auf Kurve");
    EXPECT_EQ(label, "1 Punkte werden auf die Kurven projiziert.");
    Expect(Made("OnCurves"), {{"P1 auf Kurve", {4, 0, 0}}});
}

TEST_F(ProjectPointsCommands, ParallelToAnAxisTakesTheOtherSenseWhenTheFirstMisses)
{
    // The plate's top face is z = 5; its hole of radius 10 stands about (50, 30).
    Pick({&AddSurface(sample::PlateWithHole().release())}, {{20, 20, 15}, {50, 30, 15}});
    AnswerAxis(IDC_PICK_AXIS_Z);
    AnswerNaming("OnPlate");
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsRelativeTo");
    EXPECT_EQ(suffix, " on surface");
    // Upwards misses; downwards meets the top; the point over the hole meets nothing.
    Expect(Made("OnPlate"), {{"P1 on surface", {20, 20, 5}}});
}

// Midway between the cylinder's caps both senses hit 15 away: the hit along +Z is kept.
TEST_F(ProjectPointsCommands, ParallelToAnAxisKeepsTheForwardHitOnATie)
{
    Pick({&AddSurface(sample::Cylinder().release())}, {{0, 0, 15}, {0, 0, 10}});
    AnswerAxis(IDC_PICK_AXIS_Z);
    AnswerNaming("Tie");
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsRelativeTo");
    Expect(Made("Tie"), {{"P1 on surface", {0, 0, 30}}, {"P2 on surface", {0, 0, 0}}});
}

TEST_F(ProjectPointsCommands, RadialFromAnAxisTakesTheNearerHit)
{
    // A cylinder of radius 10 about the Z axis, from z = 0 to 30.
    Pick({&AddSurface(sample::Cylinder().release())}, {{3, 4, 15}});
    AnswerAxis(IDC_PICK_AXIS_Z);
    AnswerNaming("Radial");
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsRelativeTo236");
    Expect(Made("Radial"), {{"P1 on surface", {6, 8, 15}}});
}

TEST_F(ProjectPointsCommands, PolarFromTheOriginTakesTheNearerCap)
{
    // On the line from the origin up the cylinder's axis: the top cap at z = 30, the bottom at z = 0.
    Pick({&AddSurface(sample::Cylinder().release())}, {{0, 0, 20}, {0, 0, 12}});
    AnswerNaming("Polar");
    Run("CTDoc::OnConstructPointsProjectPointsToObjectsRelativeTo237");
    Expect(Made("Polar"), {{"P1 on surface", {0, 0, 30}}, {"P2 on surface", {0, 0, 0}}});
}

} // namespace project_points_commands_test
