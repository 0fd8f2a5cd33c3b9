// The end of a selection mode: every highlight of the job is cleared, except after the modes whose
// picks define a datum or a feature check.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotateText.h"
#include "objects/Line.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"

#include <gtest/gtest.h>

namespace
{

class EndSelectionMode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        line = new Line;
        line->SetName("L");
        active.GetBlobs().Add(line);
        cloud = new Cloud;
        cloud->SetName("K");
        cloud->AddPoint(Vector(1, 2, 3));
        cloud->AddPoint(Vector(4, 5, 6));
        active.GetBlobs().Add(cloud);
        annotation = new AnnotateText;
        active.GetAnnotations().Add(annotation);
        datum = new DatumBase;
        datum->SetName("A");
        active.GetDatums().Add(datum);
        check = new FeatureCheckBase;
        check->SetName("C");
        active.GetFeatureChecks().Add(check);
    }

    // Everything highlighted, and the cloud's points picked, as the view leaves them.
    void HighlightAll()
    {
        line->SetHighlighted(true);
        annotation->SetActive(true);
        datum->SetActive(true);
        check->SetActive(true);
        CloudIndex cursor;
        while (CloudPoint* point = cloud->GetNextPoint(cursor)) {
            point->flags |= CloudPoint::kSelected;
            doc.m_pSelection->cloudPointPicks.Add(point);
        }
    }

    int SelectedCloudPoints()
    {
        int count = 0;
        CloudIndex cursor;
        while (CloudPoint* point = cloud->GetNextPoint(cursor))
            count += (point->flags & CloudPoint::kSelected) ? 1 : 0;
        return count;
    }

    CTDoc doc;
    Line* line = nullptr;
    Cloud* cloud = nullptr;
    AnnotateText* annotation = nullptr;
    DatumBase* datum = nullptr;
    FeatureCheckBase* check = nullptr;
};

TEST_F(EndSelectionMode, ClearsEveryHighlightOfTheJob)
{
    HighlightAll();
    doc.m_pSelection->mode = SelectionMode::EditDeleteObjects;
    doc.m_pSelection->lastFinishedMode = SelectionMode::EditDeleteObjects;
    doc.EndSelectionMode();
    EXPECT_EQ(doc.m_pSelection->mode, SelectionMode::None);
    EXPECT_FALSE(line->IsHighlighted());
    EXPECT_FALSE(annotation->IsHighlighted());
    EXPECT_FALSE(datum->IsHighlighted());
    EXPECT_FALSE(check->IsHighlighted());
    EXPECT_EQ(SelectedCloudPoints(), 0);
    // The picks stay for the body that follows.
    EXPECT_EQ(doc.m_pSelection->cloudPointPicks.GetSize(), 2);
}

TEST_F(EndSelectionMode, DatumAndCheckPickingModesKeepTheirHighlights)
{
    for (SelectionMode mode : {SelectionMode::DatumPoints, SelectionMode::FeatureCheckPoints,
                               SelectionMode::DatumClouds, SelectionMode::FeatureCheckClouds}) {
        doc.m_pSelection->Clear();
        HighlightAll();
        doc.m_pSelection->lastFinishedMode = mode;
        doc.EndSelectionMode();
        EXPECT_TRUE(line->IsHighlighted()) << int(mode);
        EXPECT_TRUE(datum->IsHighlighted()) << int(mode);
        EXPECT_EQ(SelectedCloudPoints(), 2) << int(mode);
    }
}

TEST_F(EndSelectionMode, PicksOfACloudRemovedSinceAreNotTouched)
{
    HighlightAll();
    doc.GetDatabase().RemoveBlob(cloud->GetRef());
    cloud = nullptr;
    doc.m_pSelection->lastFinishedMode = SelectionMode::EditDeleteObjects;
    doc.EndSelectionMode(); // under the address sanitizer a write into the freed cloud fails here
    EXPECT_FALSE(line->IsHighlighted());
}

} // namespace
