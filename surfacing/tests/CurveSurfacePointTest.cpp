// The point where a picked curve pierces picked surfaces, through its selection body: the position
// offered for the new point, and nothing offered for a miss or a cancelled tolerance.
#include "document/CTDoc.h"
#include "document/constructions/DConstructTarget.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

namespace CurveSurfacePointTest
{
using platform::UserActions;

class CurveSurfacePoint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        floorSurface = &SquareSurface("Floor", {0, 0, 0}, {0, 0, 1});
        wallSurface = &SquareSurface("Wall", {30, 0, 0}, {1, 0, 0});
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // The surface of a square plane of side 10 about the origin.
    TrimmedSurf& SquareSurface(const char* name, const Vector& origin, const Vector& z)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        plane->SetTransform(placement);
        for (const auto& [x, y] : {std::pair{-5.0, -5.0}, {5.0, -5.0}, {5.0, 5.0}, {-5.0, 5.0}})
            plane->AddOutlineCorner(x, y);
        Objects().Add(plane);
        EXPECT_TRUE(plane->CreateSurface(name, doc.GetDatabase().GetActiveCollection()));
        return *dynamic_cast<TrimmedSurf*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1)));
    }

    const Blob& Segment(const Vector& from, const Vector& to)
    {
        auto* curve = new BSCurve;
        curve->SetName("C");
        curve->SetCurve(IwBSplineCurve::CreateLineSegment({from.x, from.y, from.z}, {to.x, to.y, to.z}).release());
        Objects().Add(curve);
        return *curve;
    }

    // Runs the body on the picks with the tolerance answered (null cancels) when asked is set, and the
    // new point's dialog answered when offered is set; the positions offered.
    std::vector<Vector> Run(std::initializer_list<const Blob*> picks, const char* tolerance, bool asked, bool offers)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (const Blob* pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, pick->GetRef());
        std::vector<Vector> offered;
        if (asked)
            host.AnswerModal<DAskUser>([this, tolerance](DAskUser& box) {
                UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(offeredTolerance);
                if (tolerance)
                    UserActions::Type(box, olmarek::IDC_ASK_VALUE, tolerance);
                UserActions::Click(box, tolerance ? IDOK : IDCANCEL);
            });
        if (offers)
            host.AnswerModal<DConstructTarget>([&offered](DConstructTarget& dialog) {
                offered.push_back(Vector(dialog.m_x, dialog.m_y, dialog.m_z));
                UserActions::Click(dialog, IDCANCEL);
            });
        SelectionBodyCall call(doc, view, SelectionMode::ConstructPointsIntersectionBSplineAndSurfaces);
        EXPECT_TRUE(SelectionBodies::Run("CTDoc::OnConstructPointsIntersectionBSplineAndSurfaces", call));
        host.VerifyAllAnswersUsed();
        EXPECT_TRUE(host.Failures().empty());
        return offered;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    TrimmedSurf* floorSurface = nullptr;
    TrimmedSurf* wallSurface = nullptr;
    CString offeredTolerance;
};

TEST_F(CurveSurfacePoint, TheCurveOffersThePointWhereItPiercesTheSurfaces)
{
    // Down through the floor at (1, 2, 0); the wall at x = 30 is far from it.
    const Blob& curve = Segment({1, 2, -5}, {1, 2, 5});
    const std::vector<Vector> offered = Run({&curve, wallSurface, floorSurface}, "0.001", true, true);
    EXPECT_NEAR(std::atof(offeredTolerance), 0.001 * doc.InchesToUnitsFactor(), 1e-12);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_LT(offered[0].Distance(Vector(1, 2, 0)), 1e-3);
}

TEST_F(CurveSurfacePoint, AMissACancelledToleranceOrNoCurveFirstOfferNothing)
{
    const Blob& beside = Segment({20, 20, -5}, {20, 20, 5});
    const Blob& through = Segment({1, 2, -5}, {1, 2, 5});
    Run({&beside, floorSurface}, "0.001", true, false);
    Run({&through, floorSurface}, nullptr, true, false);
    // With the surface picked first, or the curve alone, the command does not start.
    Run({floorSurface, &through}, "0.001", false, false);
    Run({&through}, "0.001", false, false);
}

} // namespace CurveSurfacePointTest
