#pragma once
// Turns measured points into a faceted surface "Faceted Object": the points are seen from the origin
// of a frame in spherical coordinates, a regular grid in the two angles keeps the mean distance per
// cell (a depth map), each filled cell gives a grid vertex, and neighbouring vertices are joined into
// the triangles of a polygon mesh sharing their vertices. Hidden parts along one direction merge into
// their mean depth. Lengths in the job's unit.
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"

#include <vector>

class Cloud;
class CTDoc;
class IwPolyBrep;
class IwTree;
class PolySurf;

class BackwardsEngineering : public CObject
{
public:
    // Points stored per block.
    static constexpr int kBlockSize = 1000;
    // The largest grid built; a finer one is refused as undefined.
    static constexpr long kMaxGridCells = 4L * 1024 * 1024;

    struct Record {
        float theta = 0.0f, phi = 0.0f, radius = 0.0f;
        unsigned char flag = 0;
    };
    // A block of stored points, zero-filled.
    class RECloudBlock : public CObject
    {
        DECLARE_DYNAMIC(RECloudBlock)
    public:
        Record records[kBlockSize] = {};
        int count = 0;
    };
    // A grid vertex in world coordinates; invalid until a cell's depths place it.
    class GridPoint : public CObject
    {
        DECLARE_DYNAMIC(GridPoint)
    public:
        Vector point;
        bool valid = false;
    };
    // One row of grid vertices, one per column.
    class GridRow : public CObject
    {
        DECLARE_DYNAMIC(GridRow)
    public:
        BKWObArray<GridPoint> points;
    };

    BackwardsEngineering();
    ~BackwardsEngineering() override;
    BackwardsEngineering(const BackwardsEngineering&) = delete;
    BackwardsEngineering& operator=(const BackwardsEngineering&) = delete;

    double m_resolutionA = 0.25;
    double m_resolutionB = 0.25;

    void SetFrame(const Transform& frame);
    // The world point seen from the frame, stored as (theta, phi, radius).
    void AddPoint(float x, float y, float z);
    long GetPointCount() const;
    void ResetReading();
    const Record* NextPoint();
    // The angular steps and the grid size from the resolutions and the points' mean distance; false
    // with "Error defining surface paramters (145)" when they are undefined or the grid too large.
    bool Define();
    void BuildGrid();
    // Bins the points into the depth grid and places the grid vertices; false when stopped.
    bool BuildMesh();
    // The faceted object of the grid's triangles in the job's active collection; 1, or a kernel status:
    // kTreeFailed (reported, no object) when the vertex tree cannot be made, as for a grid without a
    // triangle.
    static constexpr long kTreeFailed = 1006;
    long MakeFacetedObject(CTDoc& document);
    const GridPoint* GetGridPoint(int row, int column) const;
    const GridPoint* GetValidGridPoint(int row, int column) const;

    // Every stored record's flag byte.
    void SetAllFlags(unsigned char value);
    // Whether the record lies within half a step of (theta, phi): theta by step A, phi by step B.
    bool IsNear(double theta, double phi, const Record& record) const;
    // Clears the flag of every flagged record near (theta, phi) and appends its (radius, theta, phi);
    // true when any was appended.
    bool CollectNear(double theta, double phi, std::vector<Vector>& nearSet);
    // The world point at the set's mean radius in the direction (theta, phi); false for an empty set.
    bool PointFromNearSet(double theta, double phi, const std::vector<Vector>& nearSet, Vector& result) const;
    // The mean of the cross products towards each valid pair of consecutive neighbours of a valid grid
    // point; the zero vector when the point or every pair is invalid.
    Vector GridNormal(int row, int column) const;
    // A cloud "Polygon Vertices" of the valid grid points, row by row, in the job's active collection;
    // null without one.
    Cloud* MakeVertexCloud(CTDoc& document) const;

    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_columnCount; }
    double GetStepA() const { return m_stepA; }
    double GetStepB() const { return m_stepB; }

private:
    // 1 added, 0 skipped (corners within the tolerance of each other, one vertex twice, no normal),
    // else the kernel status (reported). Corners within the tolerance of a vertex in the tree take it.
    int AddTriangle(IwPolyBrep& mesh, IwTree& tree, const Vector& c1, const Vector& c2, const Vector& c3,
                    double tolerance);

    double m_stepA = 1.0, m_stepB = 1.0;
    double m_halfStepA = 0.5, m_halfStepB = 0.5;
    int m_rowCount = 0, m_columnCount = 0;
    BKWObArray<RECloudBlock> m_blocks;
    int m_readBlock = 0, m_readPoint = -1;
    Vector m_minimum{1000000, 1000000, 1000000};
    Vector m_maximum{-1000000, -1000000, -1000000};
    Vector m_mean;
    BKWObArray<GridRow> m_grid;
    int m_gridRows = 0, m_gridColumns = 0;
    Transform m_frame;
    Transform m_inverseFrame;
};
