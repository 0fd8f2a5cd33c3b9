#pragma once
// The parts of a job that its trimmed surfaces and CAD imports keep beside the document: the CAD
// import flags, the surface tolerance and the job's surface-analysis shape; the document owns them.
// Also the document-wide services of the surfaces: face ids, the snapshot that tells the surfaces
// an import added, and the surfaces that could not be read from the job file.
#include "document/CADFlags.h"
#include "document/ShapeManager.h"

#include <set>

class CTDoc;

class SurfaceJobParts
{
public:
    explicit SurfaceJobParts(CTDoc& document);
    SurfaceJobParts(const SurfaceJobParts&) = delete;
    SurfaceJobParts& operator=(const SurfaceJobParts&) = delete;

    // The document's parts, made on first use.
    static SurfaceJobParts& Of(CTDoc& document);
    // The document's parts when it has any, without making them.
    static SurfaceJobParts* Find(const CTDoc& document);

    CADFlags m_cadFlags;
    // Tolerance of the point-to-surface queries (job units).
    double m_dSurfaceTolerance = 1e-6;
    ShapeManager m_shapes;
};

// The job's face-id counter, advanced by one under the document's lock.
int NextFaceId(CTDoc& document);
// The job's trimmed surfaces, to tell the ones an import adds.
using ItemSnapshot = std::set<const void*>;
void SnapshotItems(CTDoc& document, ItemSnapshot& items);
// Gives the faces of every trimmed surface not in the snapshot new job-unique ids.
void RenumberNewFaceIds(CTDoc& document, const ItemSnapshot& items);
// Removes the surfaces that could not be read from the job and tells the operator which.
void DropUnreadableSurfaces(CTDoc& document);
