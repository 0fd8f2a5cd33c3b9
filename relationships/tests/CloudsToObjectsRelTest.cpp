// Clouds-to-objects: the sampled cloud points of the relationship's clouds against the plane z = 0.
#include "RelationshipJob.h"

#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Plane.h"
#include "relationships/AutoRelationshipVectorGroupWrapper.h"
#include "objects/VectorContainer.h"
#include "platform/ui/ScriptedUiHost.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"

#include <cmath>

namespace
{

// Builds one cloud, one floor plane and the relationship between them. The two pointers stay null
// until Make has run, so a test calls Make before it touches them.
class CloudsToObjects : public RelationshipJob
{
protected:
    // A cloud of points (i, 0, height(i)) with the planar targeting offset, and the floor.
    CloudsToObjectsRel& Make(int count, double (*height)(int), double planarOffset = 0.0)
    {
        cloud = &Add<Cloud>("C");
        for (int i = 0; i < count; ++i)
            cloud->AddPoint(Vector(i, 0, height(i)));
        // The planar offset is taken off the signed deviation: with 0.25, a point at height 1.0
        // gives 0.75 and one at -0.5 gives -0.75.
        cloud->SetTargetingOffsets(planarOffset, 0.0);
        // The normal points along +z, so points above the floor count as positive. Where the
        // plane's origin lies does not matter, because the distance depends on z alone.
        plane = &Add<Plane>("Floor", Along({5, 5, 0}, {0, 0, 1}));
        BKWObArray<BlobRef> clouds, objects;
        clouds.Add(cloud->GetRef());
        objects.Add(plane->GetRef());
        CloudsToObjectsRel* made = nullptr;
        doc.CreateCloudsToObjectsRel("", "Skin", clouds, objects, SurfProjOpts(), &made);
        return *made;
    }
    // Finds a vector group of the first collection by name. A missing name gives null, so a test
    // can assert on the pointer before reading the vectors.
    VectorContainer* Vectors(const char* name)
    {
        BlobRef found;
        if (!doc.FindObject(First().GetName(), name, RUNTIME_CLASS(VectorContainer), found))
            return nullptr;
        return DYNAMIC_DOWNCAST(VectorContainer, doc.GetDatabase().GetBlob(found));
    }

    Cloud* cloud = nullptr;
    Plane* plane = nullptr;
};

// Even indices lie one unit above the floor and odd ones half a unit below, so the sign of a value
// tells the parity of the cloud point it came from.
double Alternating(int i)
{
    return i % 2 ? -0.5 : 1.0;
}

// Checks which points the sampler takes and that the offset reaches the deviations. The default
// mode takes at most 200 points, and 1000 points divided by 200 gives the step of five used below.
TEST_F(CloudsToObjects, SampledDeviationsWithThePlanarOffset)
{
    CloudsToObjectsRel& relationship = Make(1000, Alternating, 0.25);
    ASSERT_TRUE(relationship.GetSubSampler().IsAtMostN());
    EXPECT_EQ(relationship.GetSubSampler().GetN(), 200u);
    EXPECT_EQ(relationship.GetSubSampler().GetI(), 20);
    EXPECT_EQ(relationship.Evaluate(), 1);
    const GenVec& values = relationship.GetValues();
    ASSERT_EQ(values.GetSize(), 200) << "at most 200 points, spread over the cloud";
    // Point k of the sample is cloud point 5k: heights alternate with the cloud's index parity.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(values[k], (5 * k) % 2 ? -0.75 : 0.75, 1e-9) << k;
    // The offset of 0.25 was chosen so that both heights end up equally far from zero: 1.0 - 0.25
    // and -0.5 - 0.25 have the same size.
    EXPECT_NEAR(relationship.GetAbsMax(), 0.75, 1e-9);
    EXPECT_EQ(relationship.GetEvaluatedCount(), 200);

    // Every 20th point, then every point.
    relationship.GetSubSampler().Set(SubSampler::everyIth, 20, 200);
    relationship.SetNeedsEvaluation();
    relationship.Evaluate();
    // 1000 points at a step of 20 leave 50 values.
    EXPECT_EQ(relationship.GetValues().GetSize(), 50);
    relationship.GetSubSampler().Set(SubSampler::everyIth, 1, 200);
    relationship.SetNeedsEvaluation();
    relationship.Evaluate();
    // The last argument is the limit of the at-most mode. In the every-Ith mode it does not cap
    // the count, so a step of one uses the whole cloud and not 200 points.
    EXPECT_EQ(relationship.GetValues().GetSize(), 1000);
    // GetMin keeps the sign, unlike GetAbsMax above.
    EXPECT_NEAR(relationship.GetMin(), -0.75, 1e-9);
}

TEST_F(CloudsToObjects, AStaleCloudIsSkippedAndAnEmptyPickEmptiesTheList)
{
    CloudsToObjectsRel& relationship = Make(10, Alternating);
    // A second reference that designates nothing.
    BKWObArray<BlobRef> clouds, objects;
    clouds.Add(cloud->GetRef());
    // No blob has index 999, so this reference leads nowhere. Evaluate still succeeds with the ten
    // points of the first cloud, which are fewer than 200 and are therefore taken without gaps.
    clouds.Add(BlobRef(CollectionIndex(0), BlobIndex(999)));
    objects.Add(plane->GetRef());
    relationship.SetPointsAndObjects(clouds, objects);
    EXPECT_EQ(relationship.Evaluate(), 1);
    EXPECT_EQ(relationship.GetValues().GetSize(), 10);

    CTView view;
    SelectionBodyCall call(doc, view, SelectionMode::RelationshipClouds);
    const RelationshipRef receiver = relationship.GetRef();
    // The selection body changes the relationship named by the document's selection, so the
    // receiver is set before Run.
    doc.m_pSelection->SetRelationshipRef(&receiver);
    // The first repick command addresses the clouds. With no references in the call, the new pick
    // is empty and replaces the old list, while the objects are left alone.
    call.values = {double(ID_REPICK_FIRST)};
    EXPECT_TRUE(SelectionBodies::Run("Relationship::SetFromSelection", call));
    EXPECT_EQ(relationship.GetClouds().GetSize(), 0ul);
    EXPECT_EQ(relationship.GetObjects().GetSize(), 1ul) << "the objects stay";
    // Without points Evaluate returns 0, and the first result line gives the reason instead of a
    // statistic.
    EXPECT_EQ(relationship.Evaluate(), 0);
    EXPECT_EQ(relationship.GetResultLines()[0], "No Points Specified.");

    // The call holds the address of this reference, so it has to be a named variable that lives
    // through Run. The repick command set above is still in call.values and again selects the
    // clouds.
    const BlobRef picked = cloud->GetRef();
    call.references = {&picked};
    EXPECT_TRUE(SelectionBodies::Run("Relationship::SetFromSelection", call));
    EXPECT_EQ(relationship.Evaluate(), 1);
    EXPECT_EQ(relationship.GetValues().GetSize(), 10);
}

// The heights are 1, 2 and 3. Row 0 is the heading, rows 1 to 3 are the points, row 4 is the
// separator and the statistics start at row 5.
TEST_F(CloudsToObjects, ReportTableWithPointRowsAndStatistics)
{
    CloudsToObjectsRel& relationship = Make(3, [](int i) { return double(i + 1); });
    relationship.GetSubSampler().Set(SubSampler::everyIth, 1, 200);
    relationship.SetReportRows(true, true);
    // With a band of 2.5 either way, the third point is outside and the second inside, so both
    // outcomes of the flag are seen.
    relationship.GetResultTolerance().Set(-2.5, 2.5);
    GReportTable table;
    ASSERT_TRUE(relationship.GetReportTable(table));
    EXPECT_EQ(table.widthPercent, 50);
    int span = 0;
    bool outside = false;
    // The label covers two columns, which is why the deviations are read from column 2.
    EXPECT_EQ(table.GetCellText(0, 0, span, outside), "Cloud Point");
    EXPECT_EQ(span, 2);
    // Point labels count from zero: row 3 is the third point, p2, with height(2) = 3.
    EXPECT_EQ(table.GetCellText(3, 0, span, outside), "p2");
    EXPECT_EQ(table.GetCellText(3, 2, span, outside), "3.0000");
    EXPECT_TRUE(outside) << "3 lies outside the tolerance";
    EXPECT_EQ(table.GetCellText(2, 2, span, outside), "2.0000");
    EXPECT_FALSE(outside);
    EXPECT_EQ(table.GetCellText(4, 0, span, outside), " ");
    EXPECT_EQ(table.GetCellText(5, 0, span, outside), "Max Abs. Deviation");
    EXPECT_EQ(table.GetCellText(5, 2, span, outside), "3.0000");
    EXPECT_EQ(table.GetCellText(7, 0, span, outside), "Number of Points");
    EXPECT_EQ(table.GetCellText(7, 2, span, outside), "3");
    // Labels left, values right (0 left, 1 centre, 2 right); the heading row centred.
    const struct {
        UINT row, column;
        int alignment;
    } aligned[] = {{0, 0, 1}, {0, 2, 1}, {3, 0, 0}, {3, 2, 2}, {5, 0, 0}, {5, 2, 2}, {7, 2, 2}};
    for (const auto& a : aligned) {
        GReportTableCell* cell = nullptr;
        ASSERT_TRUE(table.FindCell(a.row, a.column, cell)) << a.row << "," << a.column;
        EXPECT_EQ(cell->GetAlignment(), a.alignment) << a.row << "," << a.column;
    }

    // No cloud points: the heading stays, then the separator and the statistics.
    relationship.GetSubSampler().Set(SubSampler::atMostN, 1, 0);
    // A limit of zero points empties the sample although the cloud still has its three points.
    relationship.SetNeedsEvaluation();
    GReportTable empty;
    relationship.GetReportTable(empty);
    // One message row replaces the three point rows, so the rest moves up by two: the maximum goes
    // from row 5 to row 3 and the count from row 7 to row 5.
    EXPECT_EQ(empty.GetCellText(1, 0, span, outside), "No Cloud Points");
    EXPECT_EQ(empty.GetCellText(3, 0, span, outside), "Max Abs. Deviation");
    EXPECT_EQ(empty.GetCellText(5, 2, span, outside), "0");
}

TEST_F(CloudsToObjects, RecordKeepsTheStoredSampling)
{
    CloudsToObjectsRel& relationship = Make(3, Alternating);
    // Both numbers differ from the defaults of 20 and 200, so a reader that kept its own defaults
    // would be noticed.
    relationship.GetSubSampler().Set(SubSampler::everyIth, 3, 50);
    const RecordBytes stored = Store(relationship);
    EXPECT_EQ(stored.back(), 0) << "the kind's version byte ends the record";
    CloudsToObjectsRel read;
    Load(stored, read);
    EXPECT_EQ(read.GetName(), CString("Skin"));
    EXPECT_TRUE(read.GetSubSampler().IsEveryIth());
    EXPECT_EQ(read.GetSubSampler().GetI(), 3);
    EXPECT_EQ(read.GetClouds().GetSize(), 1ul);
    // A record cut off at any length has to throw on reading, so a damaged file cannot pass as a
    // shorter relationship.
    EXPECT_TRUE(EveryPrefixThrows<CloudsToObjectsRel>(stored));
}

TEST_F(CloudsToObjects, VectorGroupsAreNamedFromTheGroupNameWithoutPointGroups)
{
    CloudsToObjectsRel& relationship = Make(4, Alternating);
    relationship.GetSubSampler().Set(SubSampler::everyIth, 1, 200);
    relationship.GetResultTolerance().Set(0.0, 0.0);      // a zero band: the whole deviations
    relationship.GetProjectionOptions().m_bOutput[0] = 1; // probe to object
    relationship.GetProjectionOptions().m_bOutput[6] = 1; // object points: switched off
    platform::ScriptedUiHost host;
    EXPECT_TRUE(relationship.MakeVectorGroupNamed("", "G", false));
    // The switch is cleared in the relationship's own options, so it stays off after the call.
    EXPECT_EQ(relationship.GetProjectionOptions().m_bOutput[6], 0);
    VectorContainer* probeToObject = Vectors("G-ProbeToObject");
    ASSERT_NE(probeToObject, nullptr);
    ASSERT_EQ(probeToObject->GetVectors().GetSize(), 4ul);
    // Vector names count from 1, whereas the point labels of the report count from p0.
    EXPECT_EQ(probeToObject->GetVectors().GetAt(0)->m_name, "1");
    // The second point lies at -0.5, so the vector from the probe to the floor goes up by 0.5.
    EXPECT_NEAR(probeToObject->GetVectors().GetAt(1)->m_vector.z, 0.5, 1e-9);
    BlobRef none;
    EXPECT_FALSE(doc.FindObject(First().GetName(), "G-ObjectPoint", nullptr, none));

    // The automatic group is refilled in place.
    relationship.GetAutoVectors().SetEnabled(true);
    relationship.SetNeedsEvaluation();
    relationship.Evaluate();
    VectorContainer* automatic = Vectors("Auto Vectors: Skin");
    ASSERT_NE(automatic, nullptr);
    EXPECT_EQ(automatic->GetVectors().GetSize(), 4ul);
    cloud->AddPoint(Vector(9, 0, 2));
    relationship.SetNeedsEvaluation();
    relationship.Evaluate();
    // The same container is filled again, not replaced, so other holders of its reference keep a
    // valid object. Five vectors show that the old four were removed first.
    EXPECT_EQ(Vectors("Auto Vectors: Skin"), automatic);
    EXPECT_EQ(automatic->GetVectors().GetSize(), 5ul);

    // The points-to-objects refill gathers the targets of the relationship's point groups; the
    // clouds have none, so it would leave the automatic group of five deviations empty.
    relationship.PointsToObjectsRel::FillVectorGroup(*automatic);
    // Refilling touches the container alone; the deviations of the last evaluation are kept.
    EXPECT_EQ(relationship.GetValues().GetSize(), 5);
    EXPECT_EQ(automatic->GetVectors().GetSize(), 0ul);
}

TEST_F(CloudsToObjects, HtmlListsCloudPointsByNumber)
{
    CloudsToObjectsRel& relationship = Make(2, [](int i) { return 1.0 + i; });
    // With a step of one both points are listed, at heights 1 and 2; the second is p1 with 2.0000.
    relationship.GetSubSampler().Set(SubSampler::everyIth, 1, 200);
    relationship.SetReportRows(true, true);
    ScratchFolder folder;
    const std::string path = folder / "clouds.htm";
    ASSERT_TRUE(First().GetRelationships().WriteHtmlReport(path.c_str(), 1));
    const std::string html = ScratchFolder::Read(path);
    EXPECT_NE(html.find(">p1<"), std::string::npos) << html;
    EXPECT_NE(html.find(">2.0000<"), std::string::npos) << html;
    // A cloud relationship has no point groups, so the message about an empty group must not
    // replace its rows.
    EXPECT_EQ(html.find("No Points in Group"), std::string::npos) << html;
}

} // namespace
