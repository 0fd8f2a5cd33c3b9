// The older parametric surfaces: the grid of a surface over its (u, v) domain, the curve-list
// surfaces and their records, and a job holding a record that can no longer be read.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/PSurface.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace parametric_surfaces_test
{

// z = u v over the domain; its normal is (-v, -u, 1).
class Saddle : public SurfBase
{
public:
    void EvaluateNode(int i, int j, Vector& point, Vector& normal) override
    {
        // The steps must be up to date before a node is evaluated. With the 4 by 5 shape below,
        // node (2, 3) has u = 1 + 2 * 0.5 = 2 and v = 2 + 3 * 1 = 5, giving the point (2, 5, 10)
        // and the normal (-5, -2, 1), which is not of unit length.
        const double u = domainMin.x + i * stepU, v = domainMin.y + j * stepV;
        point = Vector(u, v, u * v);
        normal = Vector(-v, -u, 1);
    }
};

// The domain runs from 1 to 3 in u and from 2 to 7 in v. The two sizes differ and neither corner
// is at the origin, so swapped directions or a forgotten offset change the results. Only the
// inputs are set here; the sizes and steps follow from UpdateDomain or UpdateGeometry.
void Shape(Saddle& s, unsigned short u, unsigned short v)
{
    s.divisionsU = u;
    s.divisionsV = v;
    s.domainMin = Vector2D(1, 2);
    s.domainMax = Vector2D(3, 7);
}

// The smaller index comes first, so an edge compares equal whichever way it was drawn.
std::pair<int, int> EdgeEnds(const BlobEdge& edge)
{
    return {std::min(edge.first, edge.second), std::max(edge.first, edge.second)};
}

TEST(SurfBase, DomainGivesSizeAndSteps)
{
    Saddle s;
    Shape(s, 4, 5);
    s.UpdateDomain();
    EXPECT_EQ(s.domainSize, Vector2D(2, 5));
    // The steps are the size over the divisions: 2 / 4 and 5 / 5.
    EXPECT_DOUBLE_EQ(s.stepU, 0.5);
    EXPECT_DOUBLE_EQ(s.stepV, 1.0);
}

TEST(SurfBase, GridIsEveryNodeWithItsNeighbourEdgesAndOneQuadPerCell)
{
    Saddle s;
    Shape(s, 4, 5);
    Transform placement;
    placement.SetTranslation(0, 0, 10);
    // The placement must be set before the update, because the vertices come out with it already
    // applied.
    s.SetTransform(placement);
    s.UpdateGeometry();
    const int u = 4, v = 5;
    ASSERT_EQ(s.GetVertexCount(), (u + 1) * (v + 1));
    for (int i = 0; i <= u; ++i)
        for (int j = 0; j <= v; ++j) {
            const double pu = 1 + 0.5 * i, pv = 2 + 1.0 * j;
            // The corner node (4, 5) lies at (3, 7), so its height is 21 plus the 10 of the
            // placement, 31.
            EXPECT_NEAR(s.GetVertex(s.GridIndex(i, j)).Distance(Vector(pu, pv, pu * pv + 10)), 0.0, 1e-12)
                << i << ", " << j;
        }
    // Applying the placement to the vertices leaves the placement itself as it was.
    EXPECT_EQ(s.placement.GetTranslation(), Vector(0, 0, 10));

    // The edges are exactly the pairs of neighbouring nodes, each once.
    std::set<std::pair<int, int>> expected;
    for (int i = 0; i <= u; ++i)
        for (int j = 0; j <= v; ++j) {
            // A row holds v + 1 = 6 nodes, so node (1, 2) has number 8; its neighbours further on
            // are 14 in the next row and 9 in the same row. The two conditions below stop at the
            // last row and the last node of a row.
            const int here = i * (v + 1) + j;
            if (i < u)
                expected.insert({here, here + v + 1});
            if (j < v)
                expected.insert({here, here + 1});
        }
    std::set<std::pair<int, int>> drawn;
    for (int e = 0; e < s.GetEdgeCount(); ++e)
        drawn.insert(EdgeEnds(s.GetEdge(e)));
    // The set swallows repeats, so the plain count is needed to notice an edge drawn twice. For
    // this grid it is 4 * 6 + 5 * 5 = 49.
    EXPECT_EQ(s.GetEdgeCount(), int(expected.size()));
    EXPECT_EQ(drawn, expected);

    // One quad per cell, going round it, each drawn smooth.
    ASSERT_EQ(s.GetFaceCount(), u * v);
    std::set<std::vector<int>> cells;
    for (int f = 0; f < s.GetFaceCount(); ++f) {
        const BlobFace& face = s.GetFace(f);
        ASSERT_EQ(face.size(), 4u);
        const int a = face[0];
        // From its first corner a face goes to the next row, along that row, and back: the first
        // cell is 0, 6, 7, 1. A change of this order would turn the faces round.
        EXPECT_EQ(std::vector<int>({face[1], face[2], face[3]}), std::vector<int>({a + v + 1, a + v + 2, a + 1}));
        cells.insert({face[0], face[1], face[2], face[3]});
        EXPECT_EQ(s.GetSmoothFlags()[f], 1);
    }
    // Equal faces would merge in the set, so 20 entries mean that no cell is drawn twice.
    EXPECT_EQ(int(cells.size()), u * v);
}

TEST(SurfBase, TooFewDivisionsAreRaisedToThree)
{
    // Each direction is raised on its own: 0 by 7 becomes 3 by 7, while counts of 3 or more stay
    // as they are.
    const struct {
        unsigned short u, v, drawnU, drawnV;
    } cases[] = {{1, 2, 3, 3}, {0, 7, 3, 7}, {3, 3, 3, 3}, {12, 1, 12, 3}};
    for (const auto& c : cases) {
        Saddle s;
        Shape(s, c.u, c.v);
        s.UpdateGeometry();
        // The raised count is written back to the surface, so it is also what a later store or
        // copy sees.
        EXPECT_EQ(s.divisionsU, c.drawnU);
        EXPECT_EQ(s.divisionsV, c.drawnV);
        EXPECT_EQ(s.GetVertexCount(), (c.drawnU + 1) * (c.drawnV + 1)) << c.u << " x " << c.v;
        EXPECT_EQ(s.GetFaceCount(), c.drawnU * c.drawnV);
        // The step comes from the raised count. For a u count of 0 it is 2 / 3, where the count as
        // given would mean a division by zero.
        EXPECT_DOUBLE_EQ(s.stepU, 2.0 / c.drawnU);
    }
}

TEST(SurfBase, GridIndexCountsRowByRow)
{
    SurfBase s;
    s.divisionsU = 4;
    s.divisionsV = 6;
    const struct {
        // With 7 nodes in a row, (4, 6) is 4 * 7 + 6 = 34. Each index needs its own range check:
        // (0, 7) would otherwise give 7, which is the number of node (1, 0).
        int i, j, index;
    } cases[] = {{0, 0, 0}, {0, 6, 6}, {1, 0, 7}, {4, 6, 34}, {-1, 0, -1}, {5, 0, -1}, {0, 7, -1}, {2, -1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(s.GridIndex(c.i, c.j), c.index) << c.i << ", " << c.j;
    // GridNode undoes GridIndex for all 5 * 7 = 35 positions; position 9, for example, is node (1,
    // 2).
    for (int position = 0; position < 35; ++position) {
        int i = -1, j = -1;
        ASSERT_TRUE(s.GridNode(position, i, j));
        EXPECT_EQ(s.GridIndex(i, j), position);
    }
    int i, j;
    // The valid positions end at 34, so 35 and -1 are both refused.
    EXPECT_FALSE(s.GridNode(35, i, j));
    EXPECT_FALSE(s.GridNode(-1, i, j));
}

TEST(SurfBase, AGridTooLargeToIndexIsNotDrawn)
{
    Saddle s;
    // This asks for 401 * 401 = 160801 nodes. The result is an empty grid, not the part of it that
    // would fit.
    Shape(s, 400, 400);
    s.UpdateGeometry();
    EXPECT_EQ(s.GetVertexCount(), 0);
    EXPECT_EQ(s.GetFaceCount(), 0);
}

TEST(SurfBase, CopyBaseTakesTheCountsAndTheDomain)
{
    Saddle s;
    Shape(s, 4, 5);
    s.GetColor().SetColorRef(RGB(1, 2, 3));
    SurfBase copy;
    // The copy goes into a plain SurfBase, so only what the base class knows is taken, the colour
    // of the object included.
    s.CopyBaseTo(copy);
    EXPECT_EQ(copy.divisionsU, 4);
    EXPECT_EQ(copy.divisionsV, 5);
    EXPECT_EQ(copy.domainMin, Vector2D(1, 2));
    EXPECT_EQ(copy.domainMax, Vector2D(3, 7));
    EXPECT_EQ(copy.GetColor().GetColorRef(), RGB(1, 2, 3));
    EXPECT_EQ(copy.GetTypeName(), "Surface");
}

TEST(SurfBase, RecordIsTheObjectThenCountsAndCorners)
{
    Saddle s;
    Shape(s, 4, 5);
    s.SetName("Grid");
    // The qualified call bypasses the override and stores the object part alone, which is the
    // start of the expected record.
    const RecordBytes blob = StoreRecord([&](CArchive& ar) { s.Blob::Serialize(ar); });
    // After the object part come a version byte of 0, the two counts as 16-bit words, and the
    // corners as doubles in the order min x, min y, max x, max y: 1 + 4 + 32 = 37 bytes.
    const RecordBytes golden = Golden().Bytes(blob).Byte(0).Word(4).Word(5).Double(1).Double(2).Double(3).Double(7);
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) { s.SurfBase::Serialize(ar); });
    EXPECT_EQ(bytes, golden);
    SurfBase back;
    Load(bytes, back);
    EXPECT_EQ(back.GetName(), "Grid");
    EXPECT_EQ(back.divisionsU, 4);
    EXPECT_EQ(back.divisionsV, 5);
    EXPECT_EQ(back.domainMin, Vector2D(1, 2));
    EXPECT_EQ(back.domainMax, Vector2D(3, 7));
    // A record cut short has to raise an error instead of loading as a half-filled surface.
    EXPECT_TRUE(EveryPrefixThrows<SurfBase>(bytes));
}

// Two segments of lengths 2 and 3 along X.
void Chain(PCurve& curve, const char* name)
{
    curve.SetName(name);
    // The segments join at (2, 0, 0): the first one ends where the second starts.
    auto first = std::make_unique<LinearSegment>();
    first->length = 2;
    first->end = Vector(2, 0, 0);
    auto second = std::make_unique<LinearSegment>();
    second->length = 3;
    second->start = Vector(2, 0, 0);
    second->end = Vector(5, 0, 0);
    curve.segments.push_back(std::move(first));
    curve.segments.push_back(std::move(second));
    // The segments are put into the list directly, so the total 2 + 3 is set by hand to match
    // them.
    curve.totalLength = 5;
}

TEST(PSurface, RecordHoldsBothCurveListsAndTheSurfaceRecordAfterThem)
{
    PSurface s;
    s.SetName("Lofted");
    s.divisionsU = 6;
    s.divisionsV = 8;
    s.domainMax = Vector2D(2, 4);
    auto* a = new LinearCurve;
    Chain(*a, "A");
    // The list takes ownership here; `a` was kept only to fill the curve first.
    s.curves.emplace_back(a);
    auto* b = new CubicCurve;
    b->SetName("B");
    b->cubicParameter = 0.25;
    s.derivedCurves.emplace_back(b);

    const RecordBytes bytes = Store(s);
    // The record starts with the object, version 1 and the counts, and ends with the base surface's
    // own record.
    const RecordBytes blob = StoreRecord([&](CArchive& ar) { s.Blob::Serialize(ar); });
    const RecordBytes head = Golden().Bytes(blob).Byte(1).Word(6).Word(8);
    // The comparison below reads as many bytes as the head has, so the record must be at least
    // that long.
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    // The object part and the counts are thus in the record twice, at the head and again in the
    // base surface's own record, which carries version 0 and adds the domain. Comparing from the
    // back avoids having to know how long the stored curves are.
    const RecordBytes tail = Golden().Bytes(blob).Byte(0).Word(6).Word(8).Double(0).Double(0).Double(2).Double(4);
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), bytes.rbegin()));

    PSurface back;
    Load(bytes, back);
    EXPECT_EQ(back.GetName(), "Lofted");
    EXPECT_EQ(back.divisionsU, 6);
    EXPECT_EQ(back.domainMax, Vector2D(2, 4));
    ASSERT_EQ(back.curves.size(), 1u);
    // The curve comes back as its own class, not merely as some curve.
    ASSERT_TRUE(dynamic_cast<LinearCurve*>(back.curves[0].get()));
    EXPECT_EQ(back.curves[0]->GetName(), "A");
    EXPECT_EQ(back.curves[0]->segments.size(), 2u);
    ASSERT_EQ(back.derivedCurves.size(), 1u);
    auto* cubic = dynamic_cast<CubicCurve*>(back.derivedCurves[0].get());
    ASSERT_TRUE(cubic);
    EXPECT_EQ(cubic->cubicParameter, 0.25);
    EXPECT_TRUE(EveryPrefixThrows<PSurface>(bytes));

    // An update empties the second list only and draws nothing.
    back.UpdateGeometry();
    EXPECT_EQ(back.curves.size(), 1u);
    EXPECT_TRUE(back.derivedCurves.empty());
    EXPECT_EQ(back.GetVertexCount(), 0);
}

TEST(PSurface, VersionZeroRecordEndsAfterTheCurveLists)
{
    PSurface s;
    s.SetName("Old");
    const RecordBytes blob = StoreRecord([&](CArchive& ar) { s.Blob::Serialize(ar); });
    // The two zero words are the counts of the empty curve lists. No base surface record follows,
    // so the reader must stop there for version 0, and the divisions can only come from the head.
    const RecordBytes bytes = Golden().Bytes(blob).Byte(0).Word(7).Word(9).Word(0).Word(0);
    PSurface back;
    Load(bytes, back);
    EXPECT_EQ(back.GetName(), "Old");
    EXPECT_EQ(back.divisionsU, 7);
    EXPECT_EQ(back.divisionsV, 9);
    EXPECT_TRUE(back.curves.empty());
}

TEST(PSurface, SetCurvesEmptiesBothListsAndAnswersOne)
{
    PSurface s;
    s.curves.emplace_back(new LinearCurve);
    s.derivedCurves.emplace_back(new CubicCurve);
    // These curves make no copies of themselves.
    LinearCurve listed;
    // The curves held before are dropped, the null entry is passed over, and the answer is 1
    // although nothing was added. `listed` is a local object, so a surface that kept the pointer
    // itself would delete something it does not own.
    EXPECT_EQ(s.SetCurves({&listed, nullptr}), 1);
    EXPECT_TRUE(s.curves.empty());
    EXPECT_TRUE(s.derivedCurves.empty());
}

TEST(Surface, RecordsOfEachReadableVersion)
{
    Surface s;
    s.SetName("BiParam");
    s.flag = 3;
    s.parameter = 2.5;
    const RecordBytes current = Store(s);
    const RecordBytes psurface = StoreRecord([&](CArchive& ar) { s.PSurface::Serialize(ar); });
    // This class adds 10 bytes to the PSurface record: its own version byte 2, the flag, and the
    // parameter as a double. That version is separate from the one inside the PSurface part.
    EXPECT_EQ(current, Golden().Bytes(psurface).Byte(2).Byte(3).Double(2.5).bytes());
    Surface back;
    Load(current, back);
    EXPECT_EQ(back.GetName(), "BiParam");
    EXPECT_EQ(back.flag, 3);
    EXPECT_EQ(back.parameter, 2.5);
    EXPECT_EQ(back.GetTypeName(), "Bi-Param Surface");
    EXPECT_TRUE(EveryPrefixThrows<Surface>(current));

    // Version 1 carried one more list, which is read and dropped.
    LinearCurve extra;
    Chain(extra, "Extra");
    const RecordBytes withList = StoreRecord([&](CArchive& ar) {
        s.PSurface::Serialize(ar);
        ar << BYTE(1) << BYTE(4) << 0.5;
        // The dropped list is a count followed by its objects. It has to be read through even
        // though it is not kept, or whatever is stored next would be read from the wrong place.
        ar.WriteCount(1);
        ar.WriteObject(&extra);
    });
    Surface older;
    Load(withList, older);
    EXPECT_EQ(older.flag, 4);
    EXPECT_EQ(older.parameter, 0.5);
    // The extra curve does not end up in the ordinary curve list either.
    EXPECT_TRUE(older.curves.empty());
}

// A job holding a bi-parametric surface, saved; the surface's version byte is then set to the given
// value in the file.
CString SaveJobWithSurface(const ScratchFolder& folder, BYTE version)
{
    const CString path = (folder / "surfaces.dov").c_str();
    {
        CTDoc saved;
        // The function returns a value, so the ASSERT macros, which return without one, cannot be
        // used here.
        EXPECT_TRUE(saved.OnNewDocument());
        auto* surface = new Surface;
        surface->SetName("Old");
        // The flag and the parameter are unusual values, so that together they form a pattern that
        // can be found in the saved file.
        surface->flag = 0xAB;
        surface->parameter = 12345.678;
        saved.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
        EXPECT_TRUE(saved.OnSaveDocument(path));
    }
    std::ifstream in(path.GetString(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The pattern is the end of the surface's record: version 2, the flag and the eight bytes of
    // the parameter, 10 in all. The version comes first, so the place where the pattern is found
    // is the byte to change. If the stored layout or current version changes, this pattern must
    // change with it.
    std::vector<char> marker = {char(2), char(0xAB)};
    const double parameter = 12345.678;
    marker.resize(10);
    std::memcpy(marker.data() + 2, &parameter, 8);
    const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    EXPECT_NE(at, bytes.end());
    // A failed EXPECT does not stop the function, so the end of the data must not be written to.
    if (at != bytes.end())
        *at = char(version);
    // One byte is replaced and the length stays the same, so everything else in the file keeps its
    // place.
    std::ofstream out(path.GetString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

// The first surface in any collection of the job is returned, or null if there is none.
Surface* FindSurface(CTDoc& doc)
{
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        // GetAt is taken from the underlying list by its qualified name, not from CollectionBlobs
        // itself.
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* surface = dynamic_cast<Surface*>(blobs.BKWObArray<Blob>::GetAt(b)))
                return surface;
    }
    return nullptr;
}

TEST(SurfaceInAJob, IsReadWithTheJobAndRemovedWhenItOpens)
{
    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    // Version 2 is what was saved, so this file holds the record unchanged.
    const CString path = SaveJobWithSurface(folder, 2);
    CTDoc reopened;
    ui.AnswerMessageBox(IDOK, "This file contained some obsolete objects.");
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(FindSurface(reopened), nullptr);
    // Saved again, the job holds none, and opens without the message.
    const CString again = (folder / "again.dov").c_str();
    ASSERT_TRUE(reopened.OnSaveDocument(again));
    CTDoc third;
    ASSERT_TRUE(third.OnOpenDocument(again));
    EXPECT_EQ(FindSurface(third), nullptr);
    // The single message belongs to the first opening; the third document opened without one.
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

TEST(SurfaceInAJob, AnOldStyleSurfaceIsRefusedAndTheOpenJobStays)
{
    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    const CString path = SaveJobWithSurface(folder, 0);
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // This surface keeps the default parameter 1.0, while the one in the file has 12345.678, so
    // the value tells at the end which of them is in the job.
    doc.GetDatabase().GetAt(0)->GetBlobs().Add(new Surface);
    ui.AnswerMessageBox(IDOK, "Cannot load files with old-style surfaces!");
    EXPECT_FALSE(doc.OnOpenDocument(path));
    // The only message is the reader's, and the job shown before is kept whole.
    EXPECT_EQ(ui.Prompts().size(), 1u);
    // The refused file must not have cleared the job or replaced its contents, so the surface
    // added before is still found.
    Surface* kept = FindSurface(doc);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parameter, 1.0);
}

} // namespace parametric_surfaces_test
