#pragma once
// The parts of a job that its trimmed surfaces and CAD imports keep beside the document: the CAD
// import flags, the surface tolerance and the job's surface-analysis shape; the document owns them.
#include "document/CADFlags.h"
#include "document/ShapeManager.h"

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
