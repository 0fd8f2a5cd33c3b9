#pragma once
// A point cloud: a job object holding many points as single-precision records in blocks of 2000,
// appended at the end only, so that every block but the last is full and point i lies in block
// i / 2000. Points are world coordinates of the job; the placement is not applied to them.
// Closest-point queries scan the points until a tree pays; every change of the points drops the tree.
#include "objects/Blob.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/RandomDataGenerator.h"
#include "surfacing/CloudBlock.h"
#include "surfacing/CloudIndex.h"

#include <cstdint>
#include <cstdio>
#include <memory>

class CloudNearestPoint;
class CloudThinner;
class CTView;

class Cloud : public Blob
{
    DECLARE_SERIAL(Cloud)
public:
    static constexpr BYTE kVersion = 4;

    Cloud();
    ~Cloud() override;

    // Appends a point; the flag byte is 1 for a non-zero flag, else 0.
    void AddPoint(float x, float y, float z, int flag);
    void AddPoint(const Vector& point);
    // The next record at the cursor's stride, or null at the end. With a counter, it tells how many
    // points lay between the entry position (inclusive) and the end of the blocks left behind.
    CloudPoint* GetNextPoint(CloudIndex& cursor, int* counter = nullptr);
    // The next record of a thinned reading; start with a fresh cursor and read until null.
    CloudPoint* GetNextPointThinned(const CloudThinner& thinner, CloudIndex& cursor);

    // Constant time: every block but the last is full.
    int GetPointCount() const;
    // The sum of every block's count.
    int CountPoints() const;
    // The job's draw stride; the cloud must be in a job.
    int GetDisplayStride() const;
    int GetDisplayedPointCount() const { return GetPointCount() / GetDisplayStride(); }
    // The stride that reads about n points (n below 10 taken as 10); 1 for a cloud of at most n.
    int StrideForTarget(int n) const;
    // The record of point i (0 <= i < GetPointCount()).
    const CloudPoint& GetPoint(std::size_t i) const;

    void SetTargetingOffsets(double planar, double radial);
    double GetPlanarOffset() const { return m_planarOffset; }
    double GetRadialOffset() const { return m_radialOffset; }
    void ComputeCentroid();
    const Vector& GetCentroid() const { return m_centroid; }

    void RemoveAllPoints();
    // Keeps, in order and repacked, the points whose present bit is set; their selected bit clears.
    void RemoveUnflaggedPoints();
    // Moves every point to the end of the other cloud and leaves this one empty. Whole blocks move
    // when the other cloud's last block is full; otherwise the points are appended record by record,
    // so the other cloud keeps every block but its last full.
    void TransferBlocksTo(Cloud& other);
    // Every point p becomes t x (p scaled by s about c).
    void TransformPoints(const Transform& t, double s, const Vector& c);

    // The nearest point to the position, searched only within 1e9 squared length units (the zero
    // vector when nothing is that near); false for an empty cloud, leaving the result untouched.
    bool FindClosestPoint(const Vector& position, Vector& result);
    // The point drawn nearest to the window position (at the draw stride) within 1000 pixels, with
    // its squared pixel distance; null when none is that near.
    CloudPoint* FindNearestOnScreen(const CTView& view, int x, int y, double& squaredDistance);
    // Adds n points spread uniformly over the box between the corners, given in working-frame
    // coordinates, with a progress window.
    void GenerateRandomPoints(int n, const Vector& low, const Vector& high);

    // Writes the header and every point through the transform into a file the caller opened;
    // separator 1 gives ", ", anything else a blank; labels number the points from 0. A stop request
    // ends the writing after the current block. The header names the cloud by its full name.
    void WriteAscii(FILE* file, const Transform& toOutput, int separator, bool showProgress, bool labels);
    // The same for the clouds text file of several clouds, whose headers name each cloud by its own name.
    void ExportToText(FILE* file, const Transform& toOutput, int separator, bool showProgress, bool labels);

    int GetBlockCount() const { return int(m_blocks.GetSize()); }

    const CloudBlock& GetBlock(int index) const { return *m_blocks.GetAt(static_cast<unsigned long>(index)); }

    // Job-item and object slots.
    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // Tree command "Export to ASCII File": asks for a file and writes this cloud in working coordinates.
    void ExportToAscii() override;
    void Draw(CTView* view) override;
    // Widens the box by the points at the draw stride.
    void GetBounds(const Transform& transform, Vector& minimum, Vector& maximum) override;
    bool ProjectPoint(const Vector&, Vector&, Vector&) override { return false; }
    CString GetTypeName() override { return "Cloud"; }
    void BeginMove() override;
    void MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre) override;
    void EndMove() override;
    void CancelMove() override;
    // Every block's points mapped through the motion after scaling about the centre; no placement is
    // saved and nothing is reported (the caller tells the job).
    void MoveBlocks(const Transform& motion, double scale, const Vector& centre);
    Blob* Clone() override;
    void Scale(double factor) override;
    void OpenPropertiesDialog() override;

private:
    void WriteText(FILE* file, const CString& heading, const Transform& toOutput, int separator, bool showProgress,
                   bool labels);
    CloudBlock& AppendBlock();
    void AppendRecord(const CloudPoint& record);
    // Every change of the points drops the nearest-point search's tree.
    void PointsChanged();
    // Stored blocks written while a partly filled block could precede the last are repacked.
    void RepackBlocks();

    Vector m_centroid;
    BKWObArray<CloudBlock> m_blocks;
    double m_planarOffset = 0.0;
    double m_radialOffset = 0.0;
    RandomDataGenerator m_random{std::uint64_t(-1)};
    std::unique_ptr<CloudNearestPoint> m_nearest;
};
