// Point and vector callouts read a job: titles from the names, working-frame values with the job's
// decimals, the uncertainty rows, the vector's tolerance indicator, the notes.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorTolerance.h"
#include "reports/CalloutPoint.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutVector.h"
#include "reports/GReportTableCell.h"

#include <gtest/gtest.h>

namespace
{

// Each test sets a callout's public members, calls RebuildTable and compares the cells of m_table
// as text. The callouts name job items by reference only, so SetUp makes the filled job the
// current document before a table is built. The tests rebuild again after each change to the job
// or to the callout.
class CalloutJobTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // OnNewDocument has to run first, because collection 0 is fetched from the database right
        // after it.
        document.OnNewDocument();
        SetCurrentDoc(&document);
        collection = document.GetDatabase().GetAt(0);
        group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(1.5, -2, 3), "A", 0);
        collection->GetBlobs().Add(group);
        vectors = new VectorContainer;
        vectors->SetName("V");
        vectors->AddVector(new GVector("v1", Vector(0, 0, 0), Vector(0, 0, 2)));
        // The extra last argument 0 goes with a negative magnitude: v2 has length 0.05 but its row
        // reads -0.0500, while v1, made without it, reads 2.0000.
        vectors->AddVector(new GVector("v2", Vector(0, 0, 0), Vector(0, 0, 0.05), 0));
        collection->GetBlobs().Add(vectors);
    }
    // The document is a member and dies with the fixture, so the current document is reset before
    // the pointer could dangle.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Every cell's text, row by row, cells joined by "|".
    static std::vector<std::string> Rows(const GReportTable& table)
    {
        // A missing cell adds neither text nor separator, so a row with a cell in column 0 only
        // reads "checked" and not "checked|".
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        std::vector<std::string> out;
        for (UINT r = 0; r < rows; ++r) {
            std::string line;
            for (UINT c = 0; c < columns; ++c) {
                int span = 0;
                bool outOfTolerance = false;
                GReportTableCell* cell = nullptr;
                if (table.FindCell(r, c, cell))
                    line += (c ? "|" : "") + std::string(table.GetCellText(r, c, span, outOfTolerance).GetString());
            }
            out.push_back(line);
        }
        return out;
    }

    CTDoc document;
    Collection* collection = nullptr;
    Container* group = nullptr;
    VectorContainer* vectors = nullptr;
};

TEST_F(CalloutJobTables, PointCoordinatesUncertaintyAndNotes)
{
    CalloutPoint callout;
    callout.m_target = TargetRef(group->GetRef(), TargetIndex(0));
    // The point was given no uncertainty, so this switch yields a single message row, and the
    // callout's own text lines come after it.
    callout.m_showUmag = 1;
    callout.m_textLines.Add("checked");
    callout.RebuildTable();
    EXPECT_EQ(callout.m_table.GetTitle(), CString("G::A"));
    // Values are padded to ten characters with four decimals: -2 becomes three blanks and
    // "-2.0000".
    std::vector<std::string> expected = {"X|    1.5000", "Y|   -2.0000", "Z|    3.0000", "Uncertainty not available",
                                         "checked"};
    EXPECT_EQ(Rows(callout.m_table), expected);
}

TEST_F(CalloutJobTables, UnsetPointSaysSo)
{
    CalloutPoint callout;
    callout.m_target.Invalidate();
    callout.RebuildTable();
    EXPECT_EQ(Rows(callout.m_table), std::vector<std::string>{"* unknown point"});
}

TEST_F(CalloutJobTables, ComparisonOfTwoPointsWithTheFirstPointsTolerance)
{
    // B gets target index 1. The rows are A minus B: 1.5 - 1 = 0.5, -2 + 1 = -1, 3 - 1 = 2, and
    // the length is the root of 5.25, 2.2913.
    group->AddTarget(Vector(1, -1, 1), "B", 0);
    CalloutPointCompare callout;
    callout.m_target = TargetRef(group->GetRef(), TargetIndex(0));
    callout.m_target2 = TargetRef(group->GetRef(), TargetIndex(1));
    callout.m_commentY = "too low";
    callout.RebuildTable();
    EXPECT_EQ(callout.m_table.GetTitle(), CString(" G::A\n-G::B"));
    const std::vector<std::string> expected = {"dX|    0.5000", "dY|   -1.0000|too low", "dZ|    2.0000",
                                               "Mag|    2.2913"};
    EXPECT_EQ(Rows(callout.m_table), expected);

    // The first point's tolerance in the working frame: |dZ| and the length exceed their high limits.
    const Blob* frame = document.GetWorkingFrameObject();
    ASSERT_TRUE(frame);
    VectorTolerance tolerance;
    // dY = -1 lies exactly on its low limit and must stay uncoloured; dZ = 2 is above 1 and the
    // length 2.2913 is above 2.
    tolerance.SetAll(Vector(1, 1, 1), Vector(-1, -1, -1), 2.0, 0.0, 1, 1, 1, 1);
    group->GetTargets().GetTarget(TargetIndex(0))->GetTolerance().SetTolerance(frame->GetRef(), tolerance);
    // Hiding X moves the other rows up, so rows 0, 1 and 2 are now dY, dZ and Mag, in the order of
    // red.
    callout.m_showX = 0;
    callout.RebuildTable();
    const bool red[] = {false, true, true};
    for (UINT row = 0; row < 3; ++row) {
        GReportTableCell* cell = nullptr;
        ASSERT_TRUE(callout.m_table.FindCell(row, 1, cell));
        COLORREF colour = 0;
        // A cell without a text colour of its own counts as not red.
        EXPECT_EQ(cell->GetTextColor(colour) && colour == RGB(255, 0, 0), red[row]) << row;
    }

    // One unset point is enough to replace all rows, the Y comment included, by the message.
    callout.m_target2.Invalidate();
    callout.RebuildTable();
    EXPECT_EQ(Rows(callout.m_table), std::vector<std::string>{"* unknown points"});
}

TEST_F(CalloutJobTables, VectorRowsAndToleranceIndicator)
{
    // The limits sit in the container's colour scale and are changed in place. Magnitude 2 is
    // above 1 and gives the plus sign; -0.05 lies between the limits and gives five blanks.
    ColorObOpt& limits = vectors->GetColorScale().GetOptions();
    limits.m_dHighTolerance = 1.0;
    limits.m_dLowTolerance = -1.0;
    const struct {
        int index;
        std::vector<std::string> rows;
    } cases[] = {
        {0, {"dX|    0.0000", "dY|    0.0000", "dZ|    2.0000", "Mag|    2.0000", "  +  "}},
        {1, {"dX|    0.0000", "dY|    0.0000", "dZ|    0.0500", "Mag|   -0.0500", "     "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        CalloutVector callout;
        callout.m_vector = VectorRef(vectors->GetRef(), VectorIndex(c.index));
        callout.RebuildTable();
        EXPECT_EQ(Rows(callout.m_table), c.rows);
    }
    CalloutVector gone;
    // The container holds two vectors, so index 7 finds none. The table stays empty, where the
    // point callouts show a message.
    gone.m_vector = VectorRef(vectors->GetRef(), VectorIndex(7));
    gone.RebuildTable();
    EXPECT_TRUE(Rows(gone.m_table).empty());
}

} // namespace
