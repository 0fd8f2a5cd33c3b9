// What the objects hand the CAD exporter: a plane or frame as a coordinate system (a plane marked as one), a line and
// each vector of a group as a segment, a circle as its arc, a B-spline curve as itself, a point group's targets as
// points, a surface as its model, a cylinder, cone or ball as a one-face model (each model whole when the exporter
// takes it so, else face by face); all in the working frame.
#include "document/CTDoc.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwCircle.h"
#include "kernel/IwError.h"
#include "kernel/IwLine.h"
#include "kernel/IwSurfaces.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/CadAttributes.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/KernelValues.h"

#include <cmath>
#include <memory>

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
    const auto segment = IwLine::CreateLineSegment(3, ToIw(Working(begin)), ToIw(Working(end)));
    return exporter.PutCurve(*segment, attributes);
}

Transform WorkingTransform(const Transform& world)
{
    Transform working = world;
    if (CTDoc* doc = GetCurrentDoc())
        doc->ToWorkingTransform(world, working);
    return working;
}

// Frames go to IGES files only; planes, marked with their display size, to STEP files too.
int PutCoordinateSystem(HwTSLibViaNlibExporter& exporter, const Transform& world, const HwAttributes& attributes)
{
    const Transform working = WorkingTransform(world);
    return exporter.PutCoordinateSystem(ToIw(working.GetTranslation()), ToIw(working.GetXAxis()),
                                        ToIw(working.GetYAxis()), ToIw(working.GetZAxis()), attributes)
               ? 1
               : 0;
}
// The model whole, else face by face: 1 when the exporter took it either way.
int PutModel(HwTSLibViaNlibExporter& exporter, const IwBrep& brep, const HwAttributes& attributes)
{
    return exporter.PutBrep(brep, attributes) || exporter.PutBrepFaces(brep, attributes) ? 1 : 0;
}

// The surface as a one-face model; 0 after "Error generating surface" when the kernel made no surface.
int PutFace(HwTSLibViaNlibExporter& exporter, IwStatus made, const IwSurface* surface, const HwAttributes& attributes)
{
    if (made != IW_SUCCESS || !surface) {
        AfxMessageBox(BKWLang.Get("Error generating surface"), MB_OK);
        return 0;
    }
    IwBrep brep;
    brep.CreateFaceFromSurface(*surface);
    return PutModel(exporter, brep, attributes);
}
} // namespace

int Plane::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    HwAttributes attributes = CadAttributes(GetName(), GetColor());
    attributes.plane = true;
    attributes.planeSize = 20.0;
    return PutCoordinateSystem(exporter, m_transform, attributes);
}

int Frame::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    return PutCoordinateSystem(exporter, m_transform, CadAttributes(GetName(), GetColor()));
}

int TrimmedSurf::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    if (!brep)
        return 0;
    IwBrep copy(*brep);
    copy.Transform(ToPlacement(WorkingTransform(m_transform)));
    return PutModel(exporter, copy, CadAttributes(GetName(), GetColor()));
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

// Each point with its name and the group's colour; 0 after the last one (a point the writer does not
// take is no failure of the group).
int Container::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        const Target& target = *m_targets.GetAt(i);
        exporter.PutPoint(ToIw(Working(*target.GetPosition())), CadAttributes(target.GetName(), GetColor()));
    }
    return 0;
}

// The tube runs a thousandth of an inch past each end; a negative length runs down the Z axis.
int Cylinder::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    const Transform working = WorkingTransform(m_transform);
    const CTDoc* doc = GetCurrentDoc();
    const double margin = 0.001 * (doc ? doc->InchesToUnitsFactor() : 1.0);
    const double length = std::fabs(m_length);
    const Vector bottom = m_length < 0.0 ? working.GetTranslation() - working.GetZAxis() * length
                                         : working.GetTranslation();
    const Vector origin = bottom - working.GetZAxis() * margin;
    const double radius = m_diameter / 2.0;
    std::unique_ptr<IwConePatch> patch;
    const IwStatus made =
        IwConePatch::CreateCanonical(IwAxis2Placement(ToIw(origin), ToIw(working.GetXAxis()), ToIw(working.GetYAxis())),
                                     radius, radius, length + 2.0 * margin, 0.0, 360.0, patch);
    return PutFace(exporter, made, patch.get(), CadAttributes(GetName(), GetColor()));
}

int Cone::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    const Transform working = WorkingTransform(m_transform);
    const double rim = std::tan(m_includedAngle / 2.0 * DTR) * m_length;
    std::unique_ptr<IwConePatch> patch;
    const IwStatus made = IwConePatch::CreateCanonical(ToPlacement(working), 0.0, rim, m_length, 0.0, 360.0, patch);
    return PutFace(exporter, made, patch.get(), CadAttributes(GetName(), GetColor()));
}

int Ball::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    std::unique_ptr<IwSphere> sphere;
    const IwStatus made = IwSphere::CreateCanonical(ToPlacement(WorkingTransform(m_transform)), m_radius, sphere);
    return PutFace(exporter, made, sphere.get(), CadAttributes(GetName(), GetColor()));
}

// A sweep of 360 or more (or none) is a full circle, in the circle too; a negative one makes no arc.
int Circle::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    const Transform working = WorkingTransform(m_transform);
    exporter.SetWriteCircles(true);
    if (!(m_sweep < 360.0))
        m_sweep = 360.0;
    IwExtent1d interval;
    if (const IwStatus status = interval.SetMinMax(0.0, m_sweep); status != IW_SUCCESS)
        iwos_ErrorMessage(status, "circle", __LINE__);
    const IwCircle circle(ToIw(working.GetTranslation()), ToIw(working.GetXAxis()), ToIw(working.GetYAxis()),
                          interval, m_radius);
    return exporter.PutCurve(circle, CadAttributes(GetName(), GetColor())) ? 1 : 0;
}

int BSCurve::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    if (!kernelCurve)
        return 0;
    IwBSplineCurve copy(*kernelCurve);
    copy.Transform(ToPlacement(WorkingTransform(m_transform)));
    return exporter.PutCurve(copy, CadAttributes(GetName(), GetColor())) ? 1 : 0;
}
