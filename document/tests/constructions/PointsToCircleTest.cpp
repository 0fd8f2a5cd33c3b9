// Points measured against a circle as radial, planar and combined vector groups, through the query
// body and its dialog; vector groups merged from picked ones.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "platform/ui/UserActions.h"
#include "relationships/DQueryPointsToCircle.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using platform::UserActions;

class PointsToCircle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        DQueryPointsToCircle::s_settings = DQueryPointsToCircle::Settings();
        auto* made = new Circle;
        made->SetName("Bore");
        made->m_radius = 50;
        Transform placement;
        placement.Set(Vector(10, 0, 0), Vector(0, 0, 1));
        made->SetTransform(placement);
        Objects().Add(made);
        circle = made;
        group = new Container;
        group->SetName("G");
        Objects().Add(group);
        // Radial deviations +2 and -1, planar deviations +3 and -4.
        AddPoint("A", Vector(10 + 52, 0, 3));
        AddPoint("B", Vector(10, 49, -4));
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    void AddPoint(const char* name, const Vector& p)
    {
        points.Add(TargetRef(group->GetRef(), group->AddTarget(p, name, 0.0)));
    }
    VectorContainer* VectorGroup(const char* name)
    {
        BlobIndex found;
        return Objects().FindVectorGroup(name, found) ? dynamic_cast<VectorContainer*>(Objects().GetAt(found))
                                                      : nullptr;
    }
    static GVector& VectorAt(VectorContainer& vectors, int i) { return *vectors.GetVectors().GetVector(VectorIndex(i)); }

    // The query as the view completes mode 332: the circle picked, then the points.
    void RunQuery()
    {
        doc.m_pSelection->SetSelectedRefAt(0, circle->GetRef());
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            doc.m_pSelection->pointPicks.Add(points[i]);
        SelectionBodyCall call(doc, view, SelectionMode::QueryPointsToCircleRadialAndPlanar);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnQueryPointsToCircleRadialAndPlanar", call));
        doc.m_pSelection->Clear();
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Circle* circle = nullptr;
    Container* group = nullptr;
    BKWObArray<TargetRef> points;
};

TEST_F(PointsToCircle, StartValuesMakeRadialAndPlanarGroupsScaledToFortyPercentOfTheRadius)
{
    ui.AnswerModal<DQueryPointsToCircle>([](DQueryPointsToCircle& dialog) {
        // An outward-facing circle presets "Outside"; the base name starts as "Circle Query".
        EXPECT_EQ(DQueryPointsToCircle::s_settings.measurementType, 1);
        EXPECT_EQ(DQueryPointsToCircle::s_settings.baseName, "Circle Query");
        CString shown;
        dialog.GetDlgItemText(IDC_QPC_BASE_NAME, shown);
        EXPECT_EQ(shown, "Circle Query");
        UserActions::Click(dialog, IDOK);
    });
    RunQuery();

    VectorContainer* radial = VectorGroup("Circle Query - radial");
    VectorContainer* planar = VectorGroup("Circle Query - planar");
    ASSERT_NE(radial, nullptr);
    ASSERT_NE(planar, nullptr);
    EXPECT_EQ(VectorGroup("Circle Query - mag"), nullptr);
    ASSERT_EQ(radial->GetVectors().GetCount(), 2);
    // Vectors run from the deviated point to the circle (radial) or to the foot (planar).
    EXPECT_EQ(VectorAt(*radial, 0).m_name, "A");
    EXPECT_LT(VectorAt(*radial, 0).m_base.Distance(Vector(62, 0, 0)), 1e-9);
    EXPECT_LT(VectorAt(*radial, 0).m_vector.Distance(Vector(-2, 0, 0)), 1e-9);
    EXPECT_LT(VectorAt(*planar, 1).m_vector.Distance(Vector(0, 0, 4)), 1e-9);
    EXPECT_NEAR(radial->GetValueAbsMax(), 2.0, 1e-9);
    // The largest of both groups (4) is drawn 20 long: 40 % of 50.
    EXPECT_NEAR(radial->m_dMagnification, 5.0, 1e-9);
    EXPECT_NEAR(planar->m_dMagnification, 5.0, 1e-9);
    const LogEntry& radialLog = radial->GetHistory().GetEntry(radial->GetHistory().GetCount() - 1);
    EXPECT_EQ(radialLog.GetTitle(), "Constructed Using Points to Circle (Radial)");
    EXPECT_EQ(radialLog.GetLines()[1], CString("   ") + doc.GetTargetName(points[1]) + " with " +
                                                                 circle->GetFullName());

    // The dialog keeps its values; the same names again get "*".
    ui.AnswerModal<DQueryPointsToCircle>([](DQueryPointsToCircle& dialog) { UserActions::Click(dialog, IDOK); });
    RunQuery();
    EXPECT_NE(VectorGroup("Circle Query - radial*"), nullptr);
    EXPECT_NE(VectorGroup("Circle Query - planar*"), nullptr);
}

// A plan step may name an object that is no circle, or one since removed: there is no circle to measure
// against, so nothing is made and the step learns it.
TEST_F(PointsToCircle, AReferenceThatNamesNoCircleMakesNothing)
{
    const unsigned long before = Objects().GetSize();
    EXPECT_FALSE(doc.ComputePointsToCircle(group->GetRef(), points, true, 40.0, "R", "P", "M"));
    BlobRef removed = circle->GetRef();
    doc.GetDatabase().RemoveBlob(removed);
    EXPECT_FALSE(doc.GetDatabase().IsValidBlobRef(removed) &&
                 dynamic_cast<Circle*>(doc.GetDatabase().GetBlob(removed)) != nullptr);
    EXPECT_FALSE(doc.ComputePointsToCircle(removed, points, true, 40.0, "R", "P", "M"));
    EXPECT_EQ(Objects().GetSize(), before - 1);
    EXPECT_EQ(VectorGroup("R"), nullptr);
}

TEST_F(PointsToCircle, ChosenGroupsAreScaledByTheirOwnValues)
{
    circle->m_normalsInward = 1;
    ui.AnswerModal<DQueryPointsToCircle>([](DQueryPointsToCircle& dialog) {
        EXPECT_EQ(DQueryPointsToCircle::s_settings.measurementType, 0);
        UserActions::Type(dialog, IDC_QPC_BASE_NAME, "Q");
        UserActions::Click(dialog, IDC_QPC_RADIAL);
        UserActions::Click(dialog, IDC_QPC_PLANAR);
        UserActions::Click(dialog, IDC_QPC_COMBINED);
        UserActions::Click(dialog, IDOK);
    });
    RunQuery();
    EXPECT_EQ(VectorGroup("Q - radial"), nullptr);
    EXPECT_EQ(VectorGroup("Q - planar"), nullptr);
    VectorContainer* combined = VectorGroup("Q - mag");
    ASSERT_NE(combined, nullptr);
    // Measured inside: A lies 2 beyond the circle (-2), B 1 short of it (+1).
    EXPECT_NEAR(combined->GetColorScale().GetMin(), -std::hypot(2.0, 3.0), 1e-9);
    EXPECT_NEAR(combined->GetValueAbsMax(), std::hypot(1.0, 4.0), 1e-9);
    EXPECT_NEAR(combined->m_dMagnification, 20.0 / std::hypot(1.0, 4.0), 1e-9);

    // Without automatic scaling the display scale stays as made.
    EXPECT_TRUE(doc.ComputePointsToCircle(circle->GetRef(), points, false, 0, "", "P", ""));
    EXPECT_DOUBLE_EQ(VectorGroup("P")->m_dMagnification, VectorContainer(&doc).m_dMagnification);
}

TEST_F(PointsToCircle, CancelOrNoPointsMakeNothing)
{
    const unsigned long before = Objects().GetSize();
    ui.AnswerModal<DQueryPointsToCircle>([](DQueryPointsToCircle& dialog) { UserActions::Click(dialog, IDCANCEL); });
    RunQuery();
    doc.QueryPointsToCircle(circle->GetRef(), BKWObArray<TargetRef>());
    EXPECT_EQ(Objects().GetSize(), before);
}

TEST_F(PointsToCircle, MergedGroupCopiesEveryPickedGroupInPickOrder)
{
    ASSERT_TRUE(doc.ComputePointsToCircle(circle->GetRef(), points, false, 0, "R", "", ""));
    VectorContainer* radial = VectorGroup("R");
    ASSERT_NE(radial, nullptr);
    const unsigned long before = Objects().GetSize();
    doc.m_pSelection->SetSelectedRefAt(0, radial->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, group->GetRef());
    doc.m_pSelection->SetSelectedRefAt(2, radial->GetRef());
    SelectionBodyCall call(doc, view, SelectionMode::ConstructVectorGroupFromExistingVectorGroups);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructVectorGroupFromExistingVectorGroups", call));

    ASSERT_EQ(Objects().GetSize(), before + 1);
    auto* merged = dynamic_cast<VectorContainer*>(Objects().GetAt(BlobIndex(int(before))));
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->GetVectors().GetCount(), 4);
    EXPECT_EQ(VectorAt(*merged, 2).m_name, "A");
    EXPECT_NEAR(merged->GetValueAbsMax(), 2.0, 1e-9);
    EXPECT_FALSE(merged->GetName().IsEmpty());
    const LogEntry& mergeLog = merged->GetHistory().GetEntry(merged->GetHistory().GetCount() - 1);
    EXPECT_EQ(mergeLog.GetTitle(), "Merge Vector Containers");
    EXPECT_EQ(mergeLog.GetLines().GetSize(), 2);

    // No vector group among the picks: nothing.
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, group->GetRef());
    SelectionBodies::Run("CTDoc::OnConstructVectorGroupFromExistingVectorGroups", call);
    EXPECT_EQ(Objects().GetSize(), before + 1);
}
} // namespace
