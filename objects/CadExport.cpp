// What the objects hand the CAD exporter: a plane or frame as a coordinate system, a line and
// each vector of a group as a segment, a point group's targets as points, a surface as its model;
// all in the working frame.
#include "document/CTDoc.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/CadAttributes.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "surfacing/KernelValues.h"

int Blob::ExportToCAD(HwTSLibViaNlibExporter&) { return 0; }

namespace
{
Vector Working(const Vector& world)
{
    Vector working = world;
    if (CTDoc* doc = GetCurrentDoc())
        doc->ToWorking(world, working);
    return working;
}

bool PutSegment(HwTSLibViaNlibExporter& exporter, const Vector& begin, const Vector& end,
                const HwAttributes& attributes)
{
    auto segment = IwBSplineCurve::CreateLineSegment(ToIw(Working(begin)), ToIw(Working(end)));
    return exporter.PutCurve(*segment, attributes);
}

Transform WorkingTransform(const Transform& world)
{
    Transform working = world;
    if (CTDoc* doc = GetCurrentDoc())
        doc->ToWorkingTransform(world, working);
    return working;
}

// Coordinate systems go to IGES files only: in a STEP file the object is absent.
int PutCoordinateSystem(HwTSLibViaNlibExporter& exporter, const Transform& world, const HwAttributes& attributes)
{
    const Transform working = WorkingTransform(world);
    return exporter.PutCoordinateSystem(ToIw(working.GetTranslation()), ToIw(working.GetXAxis()),
                                        ToIw(working.GetYAxis()), ToIw(working.GetZAxis()), attributes)
               ? 1
               : 0;
}
} // namespace

int Plane::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    return PutCoordinateSystem(exporter, m_transform, CadAttributes(GetName(), GetColor()));
}

int Frame::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    return PutCoordinateSystem(exporter, m_transform, CadAttributes(GetName(), GetColor()));
}

int TrimmedSurf::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    if (!m_brep)
        return 0;
    IwBrep copy(*m_brep);
    copy.Transform(ToPlacement(WorkingTransform(m_transform)));
    return exporter.PutBrep(copy, CadAttributes(GetName(), GetColor())) ? 1 : 0;
}

int Line::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    Vector begin, end;
    GetEndPoints(begin, end);
    return PutSegment(exporter, begin, end, CadAttributes(GetName(), GetColor())) ? 1 : 0;
}

int VectorContainer::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    int result = 1;
    const ColorObVX& scale = GetColorScale();
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        const GVector& vector = *m_vectors->GetAt(i);
        Vector rgb;
        if (scale.IsColorizing())
            rgb = scale.GetColor(vector.GetSignedLength());
        else
            GetColor().GetColorVector(rgb);
        if (!PutSegment(exporter, vector.m_base, vector.m_base + vector.m_vector, CadAttributes(vector.m_name, rgb)))
            result = 0;
    }
    return result;
}

int Container::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        const Target& target = *m_targets.GetAt(i);
        exporter.PutPoint(ToIw(Working(*target.GetPosition())), CadAttributes(target.GetName(), GetColor()));
    }
    return 0;
}
