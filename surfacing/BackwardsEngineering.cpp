/*
 * Turns a cloud of points into a grid of averaged surface points, and that grid into a vertex
 * cloud or a triangle mesh. AddPoint stores points as radius, theta and phi about a frame; Define
 * derives the grid's angular steps from them, BuildGrid allocates the cells and BuildMesh fills
 * them, in that order. MakeVertexCloud and MakeFacetedObject then read the valid cells and add
 * their result to the active collection. Sequential walks over the points share one read cursor,
 * so they cannot be nested.
 */
#include "surfacing/BackwardsEngineering.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwError.h"
#include "kernel/IwPolyBrep.h"
#include "kernel/IwTree.h"
#include "objects/PolySurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/Cloud.h"
#include "surfacing/DepthGrid.h"
#include "surfacing/KernelValues.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// A new object of the builder: named uniquely among the collection's objects of its kind, in the
// new-object colour, visible.
void PrepareNewObject(Blob& object, const CRuntimeClass* kind, const char* name, CTDoc& document,
                      const CollectionBlobs& blobs)
{
    object.SetName(blobs.MakeUniqueName(BKWLang.Get(name), kind, TRUE));
    object.GetColor() = document.m_pWorkingColor->GetNewObjectColor();
    object.SetVisible(true, true);
}
} // namespace

using RECloudBlock = BackwardsEngineering::RECloudBlock;
using GridPoint = BackwardsEngineering::GridPoint;
using GridRow = BackwardsEngineering::GridRow;
VELTRANE_IMPLEMENT_RUNTIMECLASS(RECloudBlock, CObject, "BackwardsEngineering::RECloudBlock", 0xFFFF, nullptr)
VELTRANE_IMPLEMENT_RUNTIMECLASS(GridPoint, CObject, "BackwardsEngineering::GridPoint", 0xFFFF, nullptr)
VELTRANE_IMPLEMENT_RUNTIMECLASS(GridRow, CObject, "BackwardsEngineering::GridRow", 0xFFFF, nullptr)

BackwardsEngineering::BackwardsEngineering() = default;
BackwardsEngineering::~BackwardsEngineering() = default;

// Belongs before the first AddPoint: stored points are relative to the frame in force when they
// were added and are not converted again, while results go back through the current m_frame.
void BackwardsEngineering::SetFrame(const Transform& frame)
{
    m_frame = frame;
    m_inverseFrame = frame.GetInverse();
}

void BackwardsEngineering::AddPoint(float x, float y, float z)
{
    const Vector local = m_inverseFrame * Vector(x, y, z);
    Vector rtp;
    // The vector comes back as radius, theta, phi in x, y, z; m_minimum, m_maximum and m_mean use
    // the same layout.
    local.XYZtoRTP(rtp);
    // A new block is started only when the last one is full, so the blocks before the last hold
    // exactly kBlockSize points. GetPointCount relies on this.
    if (m_blocks.GetSize() == 0 || m_blocks[m_blocks.GetUpperBound()].count == kBlockSize)
        m_blocks.Add(new RECloudBlock);
    RECloudBlock& last = m_blocks[m_blocks.GetUpperBound()];
    Record& record = last.records[last.count++];
    record.theta = float(rtp.y);
    record.phi = float(rtp.z);
    record.radius = float(rtp.x);
    record.flag = 1;
    // The bounds come from the double values while the records keep floats, so a stored angle can
    // lie a rounding step outside them.
    m_minimum.Set(std::fmin(m_minimum.x, rtp.x), std::fmin(m_minimum.y, rtp.y), std::fmin(m_minimum.z, rtp.z));
    m_maximum.Set(std::fmax(m_maximum.x, rtp.x), std::fmax(m_maximum.y, rtp.y), std::fmax(m_maximum.z, rtp.z));
}

// Needs no walk over the points: with three blocks and 7 points in the last, the count is 2 *
// kBlockSize + 7.
long BackwardsEngineering::GetPointCount() const
{
    return m_blocks.GetSize() == 0 ? 0
                                   : long(m_blocks.GetUpperBound()) * kBlockSize + m_blocks[m_blocks.GetUpperBound()].count;
}

void BackwardsEngineering::ResetReading()
{
    m_readBlock = 0;
    // One before the first point, because NextPoint advances before it reads.
    m_readPoint = -1;
}

const BackwardsEngineering::Record* BackwardsEngineering::NextPoint()
{
    while (m_readBlock < int(m_blocks.GetSize())) {
        RECloudBlock& block = m_blocks[static_cast<unsigned long>(m_readBlock)];
        if (++m_readPoint < block.count)
            return &block.records[m_readPoint];
        ++m_readBlock;
        m_readPoint = -1;
    }
    return nullptr;
}

// Works out the step angles and the grid size from the points added so far. On failure it shows a
// message and leaves the previous steps and counts in place; only m_mean and the read cursor have
// changed by then.
bool BackwardsEngineering::Define()
{
    const long count = GetPointCount();
    Vector sum;
    ResetReading();
    while (const Record* record = NextPoint())
        sum += Vector(record->radius, record->theta, record->phi);
    m_mean = count > 1 ? sum / double(count) : sum;
    // The angle that the resolution spans at the mean radius: asin gives radians, and the division
    // by DTR brings them to the unit of theta and phi. A resolution larger than the mean radius is
    // outside asin's domain and gives NaN, which the check below turns away.
    const double a = std::asin(m_resolutionA / m_mean.x) / DTR;
    const double b = std::asin(m_resolutionB / m_mean.x) / DTR;
    // A phi range of 10 with a step of 3 gives 4.33, cut to 4 rows later. The size is checked as a
    // double first, since converting a value too large for int is undefined.
    const double rows = (m_maximum.z - m_minimum.z) / a + 1.0;
    const double columns = (m_maximum.y - m_minimum.y) / b + 1.0;
    // Without points, with a resolution not below the mean distance or too fine a grid, the grid is
    // undefined.
    if (count == 0 || !std::isfinite(a) || !std::isfinite(b) || a <= 0.0 || b <= 0.0 || !std::isfinite(rows) ||
        !std::isfinite(columns) || rows * columns > double(kMaxGridCells)) {
        AfxMessageBox(BKWLang.Get("Error defining surface paramters (145)"), MB_OK);
        return false;
    }
    m_stepA = a;
    m_stepB = b;
    m_rowCount = int(rows);
    m_columnCount = int(columns);
    m_halfStepA = m_stepA / 2.0;
    m_halfStepB = m_stepB / 2.0;
    return true;
}

void BackwardsEngineering::BuildGrid()
{
    m_grid.DeleteAll();
    for (int row = 0; row < m_rowCount; ++row) {
        auto* gridRow = new GridRow;
        m_grid.Add(gridRow);
        for (int column = 0; column < m_columnCount; ++column)
            gridRow->points.Add(new GridPoint);
    }
    // The size of the grid that exists, kept apart from m_rowCount and m_columnCount: a later
    // Define changes those without touching the cells, and lookups must stay within what was
    // allocated.
    m_gridRows = m_rowCount;
    m_gridColumns = m_columnCount;
}

// Works in two stages: each point's radius goes to the cell its angles fall into, then each cell
// with an average becomes one grid point on the ray through its centre. A stop during the first
// stage returns false with the grid points untouched.
bool BackwardsEngineering::BuildMesh()
{
    BKWProgress progress(BKWLang.Get("Building Mesh..."));
    const long total = GetPointCount();
    DepthGridWrapper depths;
    depths.Init(m_rowCount, m_minimum.y, m_maximum.y, m_columnCount, m_minimum.z, m_maximum.z);
    const double thetaRange = m_maximum.y - m_minimum.y;
    const double phiRange = m_maximum.z - m_minimum.z;
    long done = 0;
    ResetReading();
    while (const Record* record = NextPoint()) {
        // With minimum theta 10, a range of 40 and 20 columns, theta 25 gives 7.5 and so column 7.
        const double c = (record->theta - m_minimum.y) / thetaRange * m_columnCount;
        const double r = (record->phi - m_minimum.z) / phiRange * m_rowCount;
        // A range of zero makes the division give NaN or infinity, which must not be converted to
        // int.
        if (!std::isfinite(c) || !std::isfinite(r))
            continue;
        const int column = int(c);
        const int row = int(r);
        if (row >= 0 && row < m_rowCount && column >= 0 && column < m_columnCount) {
            depths.AddValue(row, column, record->radius);
            progress.Update(++done, total);
        }
        if (StopNow)
            return false;
    }
    for (int row = 0; row < m_rowCount && row < m_gridRows; ++row)
        for (int column = 0; column < m_columnCount && column < m_gridColumns; ++column) {
            double depth = 0.0;
            if (!depths.GetAverage(row, column, depth))
                continue;
            // The half step aims at the middle of the cell: in the example above column 7 gives 10
            // + 7.5 * 2 = 25.
            const double theta = m_minimum.y + (column + 0.5) * (thetaRange / m_columnCount);
            const double phi = m_minimum.z + (row + 0.5) * (phiRange / m_rowCount);
            GridPoint& point = m_grid[static_cast<unsigned long>(row)].points[static_cast<unsigned long>(column)];
            point.point = m_frame * Vector::RTPtoXYZ(depth, theta, phi);
            point.valid = true;
        }
    progress.Kill();
    return StopNow == 0;
}

const BackwardsEngineering::GridPoint* BackwardsEngineering::GetGridPoint(int row, int column) const
{
    if (row < 0 || row >= m_gridRows || column < 0 || column >= m_gridColumns)
        return nullptr;
    return m_grid[static_cast<unsigned long>(row)].points.GetAt(static_cast<unsigned long>(column));
}

// Null both for a cell outside the grid and for one without a value, so callers can ask for
// neighbours past the edge without checking the range first.
const BackwardsEngineering::GridPoint* BackwardsEngineering::GetValidGridPoint(int row, int column) const
{
    const GridPoint* point = GetGridPoint(row, column);
    return point && point->valid ? point : nullptr;
}

void BackwardsEngineering::SetAllFlags(unsigned char value)
{
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        for (int i = 0; i < m_blocks[b].count; ++i)
            m_blocks[b].records[i].flag = value;
}

bool BackwardsEngineering::IsNear(double theta, double phi, const Record& record) const
{
    return std::fabs(record.theta - theta) < m_halfStepA && std::fabs(record.phi - phi) < m_halfStepB;
}

// Appends the flagged records near the given angles and clears their flags, so a record is handed
// out once until SetAllFlags restores it. nearSet is not emptied here; the result tells whether
// this call added something.
bool BackwardsEngineering::CollectNear(double theta, double phi, std::vector<Vector>& nearSet)
{
    bool any = false;
    for (unsigned long b = 0; b < m_blocks.GetSize(); ++b)
        for (int i = 0; i < m_blocks[b].count; ++i) {
            Record& record = m_blocks[b].records[i];
            if (!record.flag || !IsNear(theta, phi, record))
                continue;
            record.flag = 0;
            nearSet.emplace_back(record.radius, record.theta, record.phi);
            any = true;
        }
    return any;
}

// Only the radii are averaged; the direction is the one asked for. Radii 9 and 11 give a point at
// radius 10 along theta and phi, even if the records lie to one side.
bool BackwardsEngineering::PointFromNearSet(double theta, double phi, const std::vector<Vector>& nearSet,
                                            Vector& result) const
{
    if (nearSet.empty())
        return false;
    double radius = 0.0;
    for (const Vector& rtp : nearSet)
        radius += rtp.x;
    result = m_frame * Vector::RTPtoXYZ(radius / double(nearSet.size()), theta, phi);
    return true;
}

// Averages the cross products of adjacent spokes around the cell. The result is not normalised,
// and it is zero when the cell is invalid or no two adjacent neighbours are valid.
Vector BackwardsEngineering::GridNormal(int row, int column) const
{
    const GridPoint* centre = GetValidGridPoint(row, column);
    if (!centre)
        return Vector();
    // The six neighbours that the triangles of MakeFacetedObject join to the centre, listed in
    // turn around it so that the pairs all cross in the same sense. At cell (0, 0) only the last
    // three can exist, which leaves two pairs.
    const int around[][2] = {{row - 1, column}, {row - 1, column - 1}, {row, column - 1},
                             {row + 1, column}, {row + 1, column + 1}, {row, column + 1}};
    Vector sum;
    int pairs = 0;
    for (int k = 0; k < 6; ++k) {
        const GridPoint* first = GetValidGridPoint(around[k][0], around[k][1]);
        const GridPoint* second = GetValidGridPoint(around[(k + 1) % 6][0], around[(k + 1) % 6][1]);
        if (!first || !second)
            continue;
        sum += (first->point - centre->point).Cross(second->point - centre->point);
        ++pairs;
    }
    return pairs ? sum / double(pairs) : Vector();
}

Cloud* BackwardsEngineering::MakeVertexCloud(CTDoc& document) const
{
    Collection* active = document.GetDatabase().GetActiveCollection();
    if (!active)
        return nullptr;
    auto cloud = std::make_unique<Cloud>();
    CollectionBlobs& blobs = active->GetBlobs();
    PrepareNewObject(*cloud, RUNTIME_CLASS(Cloud), "Polygon Vertices", document, blobs);
    Cloud* added = cloud.release();
    blobs.Add(added);
    added->UpdateGeometry();
    for (unsigned long row = 0; row < m_grid.GetSize(); ++row)
        for (unsigned long column = 0; column < m_grid[row].points.GetSize(); ++column)
            if (const GridPoint& point = m_grid[row].points[column]; point.valid)
                added->AddPoint(point.point);
    return added;
}

namespace
{
constexpr const char* kSource = "Surfacing\\BackwardsEngineering";

double SquaredDistance(const Vector& a, const Vector& b)
{
    const Vector d = a - b;
    return d.Dot(d);
}
} // namespace

// Adds one triangle, reusing vertices from the tree that lie within tolerance of a corner. Returns
// 1 when the face is in the mesh, 0 when the triangle is degenerate, or the kernel's status after
// reporting a failure.
int BackwardsEngineering::AddTriangle(IwPolyBrep& mesh, IwTree& tree, const Vector& c1, const Vector& c2,
                                      const Vector& c3, double tolerance)
{
    const double t2 = tolerance * tolerance;
    const Vector corners[3] = {c1, c2, c3};
    IwExtent3d box;
    for (const Vector& corner : corners)
        box.Add(ToIw(corner));
    std::vector<IwTreeObject> objects;
    if (const IwStatus status = tree.GetObjectsInBox(box, objects); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kSource, __LINE__);
        return int(status);
    }
    IwPolyVertex* vertices[3] = {};
    for (const IwTreeObject& object : objects) {
        if (object.kind != IW_POLY_VERTEX_KIND)
            continue;
        auto* vertex = static_cast<IwPolyVertex*>(object.object);
        for (int k = 0; k < 3; ++k)
            if (!vertices[k] && SquaredDistance(FromIw(vertex->GetPoint()), corners[k]) < t2)
                vertices[k] = vertex;
    }
    // Turns collapsed triangles away before a face exists, so nothing has to be undone. Comparing
    // the vertices as well catches corners slightly more than the tolerance apart that matched the
    // same vertex.
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        if ((vertices[k] && vertices[k] == vertices[next]) || SquaredDistance(corners[k], corners[next]) < t2)
            return 0;
    }
    IwPolyFace* face = mesh.CreatePolyFace(nullptr);
    IwPolyLoop* loop = face->StartEdgeLoop();
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        if (const IwStatus status =
                loop->AddEdge(tolerance, ToIw(corners[k]), ToIw(corners[next]), vertices[k], vertices[next]);
            status != IW_SUCCESS) {
            iwos_ErrorMessage(status, kSource, __LINE__);
            mesh.DeletePolyFace(face);
            return int(status);
        }
    }
    // A face whose loop did not close leaves the mesh, so that the others stay a closed mesh.
    if (const IwStatus status = loop->FinishEdgeLoop(); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kSource, __LINE__);
        mesh.DeletePolyFace(face);
        return int(status);
    }
    // New vertices go into the tree at once, so that the later triangles share them.
    for (int k = 0; k < 3; ++k) {
        if (vertices[k])
            continue;
        // The edges were added in corner order, so edge k starts at corner k.
        IwPolyVertex* made = loop->GetPolyEdges()[std::size_t(k)]->GetStartVertex();
        IwExtent3d at;
        at.Add(made->GetPoint());
        if (const IwStatus status = tree.AddToSpatialTree(IW_POLY_VERTEX_KIND, made, at); status != IW_SUCCESS) {
            iwos_ErrorMessage(status, kSource, __LINE__);
            return int(status);
        }
    }
    const Vector normal = (c2 - c1).Cross(c3 - c1);
    if (normal.Dot(normal) < 1e-24) {
        mesh.DeletePolyFace(face);
        return 0;
    }
    return 1;
}

long BackwardsEngineering::MakeFacetedObject(CTDoc& document)
{
    Collection* active = document.GetDatabase().GetActiveCollection();
    if (!active)
        return IW_ERR_GENERAL;
    auto surface = std::make_unique<PolySurf>();
    CollectionBlobs& blobs = active->GetBlobs();
    PrepareNewObject(*surface, RUNTIME_CLASS(PolySurf), "Faceted Object", document, blobs);
    // A thousandth of an inch in document units: 0.0254 when the factor is 25.4.
    const double tolerance = 0.001 * document.InchesToUnitsFactor();
    auto mesh = std::make_unique<IwPolyBrep>(tolerance);

    // The two triangles of the cell at (i, j); null corners where a grid point is invalid.
    auto eachTriangle = [&](int i, int j, auto&& visit) {
        // The cell is split along the diagonal from a to b. With c invalid the triangle a, d, b is
        // still made, and with d invalid a, b, c; without a or b there is none. Cells in the last
        // row or column yield nothing.
        const GridPoint* a = GetValidGridPoint(i, j);
        const GridPoint* b = GetValidGridPoint(i + 1, j + 1);
        const GridPoint* c = GetValidGridPoint(i, j + 1);
        const GridPoint* d = GetValidGridPoint(i + 1, j);
        if (a && b && c)
            visit(a->point, b->point, c->point);
        if (a && d && b)
            visit(a->point, d->point, b->point);
    };
    // A first walk only counts the triangles and collects their box, as the tree takes its sizes
    // and extent when it is created, before the mesh is built.
    IwExtent3d box;
    long triangles = 0;
    for (int i = 0; i < m_gridRows; ++i)
        for (int j = 0; j < m_gridColumns; ++j)
            eachTriangle(i, j, [&](const Vector& p1, const Vector& p2, const Vector& p3) {
                ++triangles;
                box.Add(ToIw(p1));
                box.Add(ToIw(p2));
                box.Add(ToIw(p3));
            });
    // 5000 triangles give 500 and 50; fewer than 1010 give the floor of 100 and 10. The cap at
    // INT_MAX guards the narrowing from long to int.
    long size = triangles / 10;
    if (size < 101)
        size = 100;
    std::unique_ptr<IwTree> tree;
    if (IwTree::Create(box, int(std::min(size, long(INT_MAX))), int(std::min(size / 10, long(INT_MAX))), tree) !=
        IW_SUCCESS) {
        iwos_ErrorMessage(kTreeFailed, kSource, __LINE__);
        return kTreeFailed;
    }
    BKWProgress progress(BKWLang.Get("Making Faceted Object..."));
    for (int i = 0; i < m_gridRows; ++i) {
        for (int j = 0; j < m_gridColumns; ++j)
            eachTriangle(i, j, [&](const Vector& p1, const Vector& p2, const Vector& p3) {
                // The result is not used: a triangle that is turned away only leaves out its own
                // face, and the walk goes on.
                AddTriangle(*mesh, *tree, p1, p2, p3, tolerance);
            });
        progress.Update(i + 1, m_gridRows);
    }
    // The surface takes the mesh before it joins the collection. Until here both are held by
    // unique_ptr, so the early return above frees them.
    surface->SetMesh(mesh.release());
    PolySurf* added = surface.release();
    blobs.Add(added);
    added->UpdateGeometry();
    tree.reset();
    progress.Kill();
    return 1;
}
