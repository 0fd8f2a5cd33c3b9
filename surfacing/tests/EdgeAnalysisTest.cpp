// The edge inspection's results when no collection is named: the job's active collection takes them,
// and without one nothing is made.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/Cloud.h"
#include "surfacing/EdgeAnalysis.h"

#include <gtest/gtest.h>

namespace edge_analysis_test
{

// The sheet z = 0, the edge x from 0 to 10 on it (parameter 0 to 1), and 20 points 0.02 above the edge.
TEST(EdgeAnalysis, ResultsGoToTheActiveCollectionAndWithoutOneNothingIsMade)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CollectionArray& database = doc.GetDatabase();
    // These references are taken while the collection is active; they serve later to count its
    // objects and to put it back.
    Collection& part = *database.GetActiveCollection();
    CollectionBlobs& objects = part.GetBlobs();
    auto* flat = new Plane;
    flat->SetName("Flat");
    flat->MakeSquareOutline(200.0);
    objects.Add(flat);
    ASSERT_TRUE(flat->CreateSurface("Sheet", &part));
    BlobIndex found;
    ASSERT_TRUE(objects.FindByName("Sheet", found, RUNTIME_CLASS(TrimmedSurf)));
    auto& sheet = static_cast<TrimmedSurf&>(*objects.GetAt(found));
    auto* edge = new BSCurve;
    edge->SetName("Edge");
    edge->SetCurve(IwBSplineCurve::CreateLineSegment(IwVector3d(0, 0, 0), IwVector3d(10, 0, 0)).release());
    objects.Add(edge);
    edge->UpdateGeometry();
    auto* scan = new Cloud;
    scan->SetName("Scan");
    // The points sit at x = 0.25, 0.75 and so on to 9.75: ten in each half of the edge, none on
    // its ends or its middle.
    for (int i = 0; i < 20; ++i)
        scan->AddPoint(Vector(10 * (i + 0.5) / 20, 0, 0.02));
    objects.Add(scan);
    BKWObArray<BlobRef> clouds;
    clouds.Add(scan->GetRef());

    CString summary;
    {
        EdgeAnalysis analysis(*edge, sheet, clouds, 0.5, 1);
        ASSERT_TRUE(analysis.Evaluate(0.05, 0.5, "L", summary, nullptr));
    }
    // Each point lies 0.02 off the sheet, so the expected distance does not depend on how the
    // points are shared between the bins.
    EXPECT_EQ(summary, "0.0200: 2 of 2 bins passed");
    // The group's name is the prefix "L" passed to Evaluate followed by "Good"; it holds one
    // target for each of the 20 scan points.
    ASSERT_TRUE(objects.FindGroup("LGood", found));
    EXPECT_EQ(static_cast<Container*>(objects.GetAt(found))->GetTargets().GetSize(), 20u);

    const unsigned long before = objects.GetSize();
    // Slot 0 held the active collection; emptying it leaves the job without one, while part itself
    // is still used below.
    database.SetAt(0, nullptr);
    // Cleared so that the last check sees only what the second run writes, not the first run's
    // text.
    summary.Empty();
    {
        // The inputs are those of the run that succeeded, with only a new prefix, so the refusal
        // comes from the absent collection.
        EdgeAnalysis analysis(*edge, sheet, clouds, 0.5, 1);
        EXPECT_FALSE(analysis.Evaluate(0.05, 0.5, "M", summary, nullptr));
    }
    database.SetAt(0, &part);
    EXPECT_EQ(objects.GetSize(), before) << "no group is made";
    EXPECT_TRUE(summary.IsEmpty());
}

} // namespace edge_analysis_test
