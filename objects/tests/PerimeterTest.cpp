#include "objects/Perimeter.h"
#include "olmarek/ProjectorPoints.h"

#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace PerimeterTest
{
std::unique_ptr<Perimeter> Through(const std::vector<Vector>& points, bool closed)
{
    auto perimeter = std::make_unique<Perimeter>();
    for (const Vector& point : points)
        perimeter->AddPoint(point);
    perimeter->SetClosed(closed);
    perimeter->UpdateGeometry();
    return perimeter;
}

std::vector<std::pair<int, int>> Edges(const Blob& blob)
{
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < blob.GetEdgeCount(); ++i)
        edges.emplace_back(blob.GetEdge(i).first, blob.GetEdge(i).second);
    return edges;
}

const std::vector<Vector> kSquare = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
} // namespace PerimeterTest

using namespace PerimeterTest;

TEST(PerimeterGeometry, EdgesJoinNeighboursAndCloseTheLoop)
{
    using EdgeList = std::vector<std::pair<int, int>>;
    struct Case {
        size_t points;
        bool closed;
        EdgeList edges;
    };
    const Case cases[] = {
        {4, false, {{0, 1}, {1, 2}, {2, 3}}},
        {4, true, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
        {2, true, {{0, 1}, {1, 0}}}, // the edge twice, once each way
        {2, false, {{0, 1}}},
        {1, true, {}},
        {0, true, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Vector> points(kSquare.begin(), kSquare.begin() + long(c.points));
        const auto owner = Through(points, c.closed);
        const Perimeter& perimeter = *owner;
        EXPECT_EQ(Edges(perimeter), c.edges) << c.points << " points, closed " << c.closed;
        ASSERT_EQ(perimeter.GetVertexCount(), int(c.points));
        for (int i = 0; i < int(c.points); ++i)
            ExpectVectorNear(perimeter.GetVertex(i), points[size_t(i)]);
        EXPECT_FALSE(perimeter.AreFacesShown());
    }
}

TEST(PerimeterGeometry, ScaleAndCloneKeepThePolyline)
{
    const auto owner = Through(kSquare, false);
    Perimeter& perimeter = *owner;
    perimeter.ScaleGeometry(2.0);
    for (INT_PTR i = 0; i < perimeter.GetPoints().GetSize(); ++i)
        ExpectVectorNear(perimeter.GetPoints().GetAt(i), kSquare[size_t(i)] * 2.0);

    const std::unique_ptr<Blob> copy(perimeter.Clone());
    auto* clone = dynamic_cast<Perimeter*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_FALSE(clone->IsClosed());
    EXPECT_EQ(Edges(*clone), Edges(perimeter));
    ASSERT_EQ(clone->GetPoints().GetSize(), 4);
    ExpectVectorNear(clone->GetPoints().GetAt(2), Vector(4, 4, 0));
    EXPECT_EQ(clone->GetTypeName(), CString("Perimeter"));
    Vector projected, normal;
    EXPECT_FALSE(clone->ProjectPoint(Vector(1, 1, 1), projected, normal));
}

TEST(PerimeterRecord, VersionOneFormAndTheOlderClosedForm)
{
    const auto owner = Through({{1, 2, 3}, {4, 5, 6}}, false);
    Perimeter& perimeter = *owner;
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { perimeter.Blob::Serialize(ar); });
    const RecordBytes expected = Golden().Bytes(blobPart).Byte(1).Int(0).Word(2).Vector3(1, 2, 3).Vector3(4, 5, 6).bytes();
    EXPECT_EQ(Store(perimeter), expected);

    Perimeter read;
    Load(expected, read);
    EXPECT_FALSE(read.IsClosed());
    ASSERT_EQ(read.GetPoints().GetSize(), 2);
    ExpectVectorNear(read.GetPoints().GetAt(1), Vector(4, 5, 6));
    EXPECT_TRUE(EveryPrefixThrows<Perimeter>(expected));

    // Version 0 has no closed flag: such a perimeter is closed.
    Perimeter old;
    old.SetClosed(false);
    Load(Golden().Bytes(blobPart).Byte(0).Word(1).Vector3(7, 8, 9).bytes(), old);
    EXPECT_TRUE(old.IsClosed());
    ASSERT_EQ(old.GetPoints().GetSize(), 1);
    ExpectVectorNear(old.GetPoints().GetAt(0), Vector(7, 8, 9));
}

TEST(PerimeterRecord, CutShortOrOverCountedRecordsLoadNothing)
{
    const auto source = Through(kSquare, true);
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { source->Blob::Serialize(ar); });
    const RecordBytes records[] = {
        // A count far beyond the bytes that follow.
        Golden().Bytes(blobPart).Byte(1).Int(0).Word(0xFFFF).Dword(0x7FFFFFFF).Vector3(1, 1, 1).bytes(),
        // Three points promised, two present.
        Golden().Bytes(blobPart).Byte(1).Int(0).Word(3).Vector3(1, 1, 1).Vector3(2, 2, 2).bytes(),
    };
    for (const RecordBytes& record : records) {
        const auto owner = Through(kSquare, true);
        Perimeter& target = *owner;
        EXPECT_THROW(LoadRecord(record, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
        // The earlier points and flag stay: nothing of the broken record was taken.
        EXPECT_TRUE(target.IsClosed());
        ASSERT_EQ(target.GetPoints().GetSize(), 4);
        ExpectVectorNear(target.GetPoints().GetAt(3), kSquare[3]);
    }
}

TEST(PerimeterProjection, TheOutlineIsThePolylineInWorldCoordinatesClosedWhenItIsClosed)
{
    for (bool closed : {false, true}) {
        std::unique_ptr<Perimeter> perimeter = Through(kSquare, closed);
        Transform placement;
        placement.SetTranslation(10, 0, 0);
        perimeter->SetTransform(placement);
        perimeter->UpdateGeometry();
        ASSERT_EQ(perimeter->HasProjectionPoints(), 1);
        BKWObArray<ProjectorPoints> outlines;
        perimeter->GetProjectionPoints(outlines);
        ASSERT_EQ(outlines.GetSize(), 1ul);
        const BKWObArray<ProjectorPointAndNormal>& points = outlines.GetAt(0ul)->m_points;
        ASSERT_EQ(points.GetSize(), closed ? 5ul : 4ul) << closed;
        ExpectVectorNear(points[2].m_point, Vector(12, 2, 0));
        ExpectVectorNear(points[points.GetSize() - 1].m_point, closed ? Vector(10, 0, 0) : Vector(10, 2, 0));
    }
    Perimeter empty;
    EXPECT_EQ(empty.HasProjectionPoints(), 0);
}
