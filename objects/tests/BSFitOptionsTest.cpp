// The B-spline fit options record and the ordering of picked points by those options.
#include "objects/BSFitOptions.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace BSFitOptionsTest
{

// Tests turn coordinates into picks with Picks and read the result back through Order as plain
// indices, so expected orders can be written as small integer lists. Both helpers share first, so
// Order decodes correctly only for the list of the latest Picks call.
class PointOrdering : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The current document is a global setting that points at a fixture member; TearDown
        // clears it before doc is destroyed, so no dangling pointer reaches the next test.
        SetCurrentDoc(&doc);
        doc.GetDatabase().CreateDefaultCollection();
        group = new Container;
        group->SetName("G");
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(group);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Picks of new points at the positions, in that order; the list holds them as point i.
    BKWObArray<TargetRef> Picks(const std::vector<Vector>& positions)
    {
        BKWObArray<TargetRef> picks;
        for (const Vector& p : positions) {
            const TargetIndex index = group->AddTarget(p, "p", 0.0);
            picks.Add(TargetRef(group->GetRef(), index));
        }
        // The group keeps the targets of earlier calls, so a second call with 5 positions finds 10
        // targets and starts at 10 - 5 = 5. Target 7 then decodes as point 2.
        first = int(group->GetTargets().GetSize()) - int(positions.size());
        return picks;
    }

    // The ordered picks as indices into the positions given to Picks.
    std::vector<int> Order(BKWObArray<TargetRef> picks, const BSFitOptions& options, int& removed, bool& ok)
    {
        // The picks parameter is a copy, so emptying it leaves the caller's list alone.
        BKWObArray<TargetRef> ordered;
        BSFitUtility utility(picks, options);
        // No successful ordering can report -1, so a count that was never written shows up in the
        // caller's comparison.
        removed = -1;
        ok = utility.OrderPoints(ordered, removed);
        std::vector<int> indices;
        for (unsigned long i = 0; i < ordered.GetSize(); ++i)
            indices.push_back(ordered[i].GetTargetIndex().GetIndex() - first);
        EXPECT_TRUE(!ok || picks.GetSize() == 0) << "the source list is emptied";
        return indices;
    }

    CTDoc doc;
    Container* group = nullptr;
    int first = 0;
};

// The defaults leave both the gap limit and the close point filter switched off, so a case names
// only the settings it exercises.
BSFitOptions Options(int ordering, int termination = 0, double gap = 0.0, int ignore = 0, double distance = 0.0)
{
    BSFitOptions options;
    options.orderingMode = ordering;
    options.terminationMode = termination;
    options.maxGap = gap;
    options.ignoreClosePoints = ignore;
    options.ignoreDistance = distance;
    return options;
}

TEST_F(PointOrdering, TheMethodsGiveTheirOrderAndDropWhatTheyMust)
{
    // Along x: the picks in the order 0, 3, 1, 4, 2 of their positions 0, 1, 2, 3, 4 (at 0, 1.5, 2.5, ...).
    const std::vector<Vector> line = {{0, 0, 0}, {3.5, 0, 0}, {1, 0, 0}, {5, 0, 0}, {2, 0, 0}};
    // Expected orders are pick indices, not coordinates. Picked order on line steps 3.5, 2.5, 4
    // and 3, so a limit of 3.0 stops after the first point and 3.5 stops before the step of 4. By
    // nearest neighbour the steps are 1, 1, 1.5 and 1.5, so 1.2 stops after three points. In the
    // last case the second step goes from (1, 0) to (0.5, 0.9), at 1.03 nearer than (3, 0) at 2;
    // the next step (2.5, -0.9) has dot product -2.06 with (-0.5, 0.9), so (3, 0) is left out.
    const struct {
        const char* what;
        BSFitOptions options;
        std::vector<Vector> points;
        std::vector<int> order;
    } cases[] = {
        {"selection order as picked", Options(0), line, {0, 1, 2, 3, 4}},
        {"selection order ends at a gap larger than the limit", Options(0, 1, 3.0), line, {0}},
        {"a gap equal to the limit does not end it", Options(0, 1, 3.5), line, {0, 1, 2}},
        {"close points compared with the point kept",
         Options(0, 0, 0.0, 1, 1.0),
         {{0, 0, 0}, {0.5, 0, 0}, {0.9, 0, 0}, {3, 0, 0}},
         {0, 3}},
        {"closest neighbours from the first pick", Options(1), line, {0, 2, 4, 1, 3}},
        {"closest neighbours end before a gap larger than the limit", Options(1, 1, 1.2), line, {0, 2, 4}},
        {"closest neighbours drop the too close and take the rest",
         Options(1, 0, 0.0, 1, 0.6),
         {{0, 0, 0}, {2, 0, 0}, {0.5, 0, 0}, {1, 0, 0}},
         {0, 3, 1}},
        {"of two equally near the earlier pick comes first", Options(1), {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}}, {0, 1, 2}},
        // Ahead: along +x from 0 through 1 and 2 to 3.7; the point at -1.6 lies behind from then on.
        {"ahead never turns back once it has a direction",
         Options(2),
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-1.6, 0, 0}, {3.7, 0, 0}},
         {0, 1, 2, 4}},
        // The second step may go back; from the third on, the last step's direction rules.
        {"ahead takes the first two steps by distance alone",
         Options(2),
         {{0, 0, 0}, {1, 0, 0}, {0.5, 0.9, 0}, {3, 0, 0}},
         {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int removed = 0;
        bool ok = false;
        const std::vector<int> order = Order(Picks(c.points), c.options, removed, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(order, c.order);
        // Points cut off by a gap count as removed just like those too close: one kept out of five
        // gives 4.
        EXPECT_EQ(removed, int(c.points.size() - c.order.size()));
    }
}

TEST_F(PointOrdering, AnotherMethodIsRefusedWithNothingChanged)
{
    // Modes 0 to 2 are the accepted ones, so these probe both sides of that range. The utility is
    // called directly because Order works on a copy and overwrites the count, which would hide a
    // change to either.
    for (int method : {3, 4, -1}) {
        BKWObArray<TargetRef> picks = Picks({{0, 0, 0}, {1, 0, 0}});
        BKWObArray<TargetRef> ordered;
        // An arbitrary nonzero start value shows that a refusal leaves the count unwritten, not
        // reset to 0.
        int removed = 7;
        BSFitOptions options = Options(method);
        BSFitUtility utility(picks, options);
        EXPECT_FALSE(utility.OrderPoints(ordered, removed));
        EXPECT_EQ(picks.GetSize(), 2u);
        EXPECT_EQ(ordered.GetSize(), 0u);
        EXPECT_EQ(removed, 7);
    }
}

TEST(BSFitOptionsRecord, StoresVersionTwoAndOlderRecordsKeepTheLaterFields)
{
    BSFitOptions options;
    options.fitWithControlPoints = 1;
    options.openCurve = 0;
    options.orderingMode = 2;
    options.terminationMode = 1;
    options.maxGap = 1.5;
    options.reservedValue = 7.0;
    options.fitControlPoints = 12;
    options.ignoreClosePoints = 1;
    options.ignoreDistance = 0.25;
    const RecordBytes bytes = Store(options);
    // One version byte, four 4-byte integers, two doubles, two more integers and a last double: 1
    // + 16 + 16 + 8 + 8 = 49 bytes.
    ASSERT_EQ(bytes.size(), 1u + 4 * 4 + 8 * 2 + 4 * 2 + 8);
    EXPECT_EQ(bytes[0], 2);
    BSFitOptions read;
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.fitWithControlPoints, 1);
    EXPECT_EQ(read.openCurve, 0);
    EXPECT_EQ(read.orderingMode, 2);
    EXPECT_EQ(read.terminationMode, 1);
    EXPECT_EQ(read.maxGap, 1.5);
    EXPECT_EQ(read.reservedValue, 7.0);
    EXPECT_EQ(read.fitControlPoints, 12);
    EXPECT_EQ(read.ignoreClosePoints, 1);
    EXPECT_EQ(read.ignoreDistance, 0.25);

    // Version 0 stops after the reserved value; version 1 after the control point count.
    for (BYTE version : {BYTE(0), BYTE(1)}) {
        // Later versions only append fields, so an older record is the current one with its
        // version byte changed and its tail cut, to 33 bytes for version 0 and 37 for version 1.
        RecordBytes old = bytes;
        old[0] = version;
        old.resize(version == 0 ? 1 + 4 * 4 + 8 * 2 : 1 + 4 * 4 + 8 * 2 + 4);
        BSFitOptions fresh;
        EXPECT_EQ(LoadRecord(old, [&](CArchive& ar) { fresh.Serialize(ar); }), 0u) << int(version);
        EXPECT_EQ(fresh.maxGap, 1.5);
        // Version 0 ends before this count, so the 8 comes from the fresh object; the 12 in
        // version 1 comes from the record.
        EXPECT_EQ(fresh.fitControlPoints, version == 0 ? 8 : 12);
        EXPECT_EQ(fresh.ignoreClosePoints, 0);
        EXPECT_EQ(fresh.ignoreDistance, 0.0);
    }
}
} // namespace BSFitOptionsTest
