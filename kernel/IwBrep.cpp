/*
 * Holds a boundary representation as an Open CASCADE shape and works on it by face index. An index
 * is the face's place in a map that BrepData builds when first asked, and the list of face ids
 * runs parallel to that map. Methods that replace the shape therefore either keep the order of its
 * faces or rewrite the ids, and then report the change to BrepData. Setting an id or the tolerance
 * raises the generation that callers can read. Tessellation leaves its triangles on the stored
 * faces and then passes those faces on to build the mesh.
 */
#include "kernel/IwBrep.h"

#include "kernel/BrepData.h"
#include "kernel/IwFacetRefiner.h"
#include "kernel/IwShape.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GProp_GProps.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kernel {

// Fills the map inside a const method on the first call and reuses it while the flag holds. The
// map compares geometry and location but not orientation, so a face met twice in the same place
// has one entry, with the orientation it was first met in.
const TopTools_IndexedMapOfShape& BrepData::Faces() const
{
    if (!m_facesValid) {
        m_faces.Clear();
        if (!shape.IsNull())
            TopExp::MapShapes(shape, TopAbs_FACE, m_faces);
        m_facesValid = true;
    }
    return m_faces;
}

// Indices start at 0 here and at 1 in the map. The methods below check the range before asking.
// The reference points into the cached map, so fetch it again after the shape changes.
const TopoDS_Face& BrepData::Face(int index) const { return TopoDS::Face(Faces().FindKey(index + 1)); }

const TopTools_IndexedMapOfShape& BrepData::Edges() const
{
    if (!m_edgesValid) {
        m_edges.Clear();
        if (!shape.IsNull())
            TopExp::MapShapes(shape, TopAbs_EDGE, m_edges);
        m_edgesValid = true;
    }
    return m_edges;
}

void BrepData::SetShape(const TopoDS_Shape& newShape)
{
    shape = newShape;
    // Comes before the call to Faces(), because the count below has to be that of the new shape.
    Changed();
    // Ids keep their index and added faces get 0: going from six faces to eight appends two zeros.
    faceIds.resize(size_t(Faces().Extent()), 0);
}

IwExtent3d ExtentOf(const Bnd_Box& box)
{
    IwExtent3d extent;
    // A void box has no corners to read, so the extent stays as constructed.
    if (box.IsVoid())
        return extent;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    extent.Add(IwVector3d(x0, y0, z0));
    extent.Add(IwVector3d(x1, y1, z1));
    return extent;
}

gp_Trsf ToTrsf(const IwAxis2Placement& placement)
{
    const IwVector3d& o = placement.GetOrigin();
    const IwVector3d& x = placement.GetXAxis();
    IwVector3d z = placement.GetZAxis();
    gp_Trsf t;
    // Carries the world frame onto the placement, so local coordinates become world ones. Z is
    // kept as given and X is squared up against it; gp_Ax3 throws if the two are parallel, gp_Dir
    // if one has no length.
    t.SetDisplacement(gp_Ax3(), gp_Ax3(ToPnt(o), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z)));
    return t;
}

IwVector3d FaceNormal(const TopoDS_Face& face, double u, double v)
{
    // The untrimmed surface: the derivatives need no bounds, whose finding walks every edge.
    const BRepAdaptor_Surface surface(face, false);
    gp_Pnt p;
    gp_Vec du, dv;
    surface.D1(u, v, p, du, dv);
    gp_Vec n = du.Crossed(dv);
    // The derivatives belong to the surface and know nothing of the face's orientation, so a
    // reversed face needs its normal turned.
    if (face.Orientation() == TopAbs_REVERSED)
        n.Reverse();
    double length = n.Magnitude();
    // Where the derivatives vanish or run parallel, as at a tip, there is no direction to scale; a
    // fixed unit vector avoids dividing by zero.
    if (length < 1e-300)
        return {0, 0, 1};
    n /= length;
    return {n.X(), n.Y(), n.Z()};
}

} // namespace kernel

using kernel::BrepData;

IwBrep::IwBrep() : m_data(std::make_unique<BrepData>()) {}

IwBrep::~IwBrep() = default;

IwBrep::IwBrep(const IwBrep& other) : m_data(std::make_unique<BrepData>())
{
    if (!other.IsEmpty()) {
        BRepBuilderAPI_Copy copier(other.m_data->shape);
        m_data->SetShape(copier.Shape());
    }
    // SetShape has just filled the ids with zeros. The copy lists its faces in the source's order,
    // so the source's ids fit index by index.
    m_data->faceIds = other.m_data->faceIds;
    m_data->tolerance = other.m_data->tolerance;
}

IwBrep::IwBrep(const IwBrep& other, const IwAxis2Placement& placement) : m_data(std::make_unique<BrepData>())
{
    if (!other.IsEmpty()) {
        BRepBuilderAPI_Transform transformer(other.m_data->shape, kernel::ToTrsf(placement), true);
        m_data->SetShape(transformer.Shape());
    }
    // Moving a shape keeps the order of its faces, so the ids carry over unchanged.
    m_data->faceIds = other.m_data->faceIds;
    m_data->tolerance = other.m_data->tolerance;
}

bool IwBrep::IsEmpty() const { return m_data->shape.IsNull(); }

int IwBrep::GetFaceCount() const { return m_data->Faces().Extent(); }

int IwBrep::GetEdgeCount() const
{
    if (IsEmpty())
        return 0;
    // The map holds a shared edge once: a box has 12 edges, although its faces use 24.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(m_data->shape, TopAbs_EDGE, edges);
    return edges.Extent();
}

int IwBrep::GetVertexCount() const
{
    if (IsEmpty())
        return 0;
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(m_data->shape, TopAbs_VERTEX, vertices);
    return vertices.Extent();
}

std::vector<IwVector3d> IwBrep::GetVertices() const
{
    std::vector<IwVector3d> points;
    if (IsEmpty())
        return points;
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(m_data->shape, TopAbs_VERTEX, vertices);
    for (int i = 1; i <= vertices.Extent(); ++i)
        points.push_back(kernel::FromXYZ(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))).XYZ()));
    return points;
}

std::vector<IwVector3d> IwBrep::GetFaceVertices(int face) const
{
    std::vector<IwVector3d> points;
    if (face < 0 || face >= GetFaceCount())
        return points;
    TopTools_IndexedMapOfShape vertices;
    // Neighbouring edges share their end vertex, so a rectangular face gives four points, not
    // eight.
    TopExp::MapShapes(m_data->Face(face), TopAbs_VERTEX, vertices);
    for (int i = 1; i <= vertices.Extent(); ++i)
        points.push_back(kernel::FromXYZ(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))).XYZ()));
    return points;
}

uint32_t IwBrep::GetFaceId(int face) const
{
    // 0 stands both for an index out of range and for a face that was never given an id.
    return face >= 0 && size_t(face) < m_data->faceIds.size() ? m_data->faceIds[size_t(face)] : 0;
}

void IwBrep::SetFaceId(int face, uint32_t id)
{
    if (face >= 0 && size_t(face) < m_data->faceIds.size()) {
        m_data->faceIds[size_t(face)] = id;
        ++m_data->generation;
    }
}

double IwBrep::GetTolerance() const
{
    if (m_data->tolerance > 0.0)
        return m_data->tolerance;
    // With no tolerance set, the loosest face decides, but never below 1e-7: faces of 1e-7 and
    // 3e-5 give 3e-5.
    double tolerance = 1e-7;
    if (IsEmpty())
        return tolerance;
    for (TopExp_Explorer it(m_data->shape, TopAbs_FACE); it.More(); it.Next())
        tolerance = std::max(tolerance, BRep_Tool::Tolerance(TopoDS::Face(it.Current())));
    return tolerance;
}

void IwBrep::SetTolerance(double tolerance)
{
    if (std::isfinite(tolerance) && tolerance > 0.0) {
        m_data->tolerance = tolerance;
        ++m_data->generation;
    }
}

uint64_t IwBrep::GetGeneration() const { return m_data->generation; }

IwExtent3d IwBrep::CalculateBoundingBox() const
{
    IwExtent3d extent;
    if (IsEmpty())
        return extent;
    Bnd_Box box;
    // The two flags leave out any stored triangles and the shape's tolerances, so the box does not
    // depend on whether the shape has been tessellated before.
    BRepBndLib::AddOptimal(m_data->shape, box, false, false);
    return kernel::ExtentOf(box);
}

void IwBrep::Transform(const IwAxis2Placement& placement, double scale)
{
    if (IsEmpty())
        return;
    gp_Trsf trsf = kernel::ToTrsf(placement);
    if (scale != 1.0) {
        gp_Trsf scaling;
        scaling.SetScaleFactor(scale);
        // The right-hand factor acts first, so the shape is scaled about the origin and then
        // placed. With scale 2 and an origin at (10, 0, 0), the point (1, 0, 0) goes to (12, 0,
        // 0); the other order would give (22, 0, 0).
        trsf = trsf * scaling;
    }
    BRepBuilderAPI_Transform transformer(m_data->shape, trsf, true);
    // Assigned directly, not through SetShape: the number and order of the faces stay, so the ids
    // need no resizing.
    m_data->shape = transformer.Shape();
    m_data->Changed();
}

void IwBrep::StorePlaneCurves()
{
    if (IsEmpty())
        return;
    for (TopExp_Explorer faces(m_data->shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        // Open CASCADE can work out an edge's parameter curve on a plane when asked and need not
        // store it. This stores it in the edge; faces that are not planar are passed over.
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
            BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(edges.Current()), face);
    }
}

void IwBrep::Mirror(const IwAxis2Placement& plane)
{
    if (IsEmpty())
        return;
    const IwVector3d& o = plane.GetOrigin();
    const IwVector3d& x = plane.GetXAxis();
    IwVector3d z = plane.GetZAxis();
    gp_Trsf mirror;
    // Z is the normal of the mirror plane. X only completes the frame and does not affect the
    // reflection.
    mirror.SetMirror(gp_Ax2(kernel::ToPnt(o), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z)));
    BRepBuilderAPI_Transform transformer(m_data->shape, mirror, true);
    // A reflection turns each surface's sides: the faces come out facing the other way.
    m_data->shape = transformer.Shape().Reversed();
    m_data->Changed();
}

namespace {
// The shape rebuilt with every use of the face's geometry reversed.
TopoDS_Shape WithFaceReversed(const TopoDS_Shape& shape, const Handle(TopoDS_TShape)& face)
{
    // Compares the underlying geometry, so each use of it is turned, whatever its location or
    // orientation.
    if (shape.TShape() == face)
        return shape.Reversed();
    // Shape types run from compound down to vertex, so this stops at faces and anything smaller,
    // which are shared with the old shape and not rebuilt.
    if (shape.ShapeType() >= TopAbs_FACE)
        return shape;
    TopoDS_Shape rebuilt = shape.EmptyCopied();
    BRep_Builder builder;
    // The two false flags give each child with its own orientation and location. The parent's are
    // already on the empty copy, and adding them here would apply them twice.
    for (TopoDS_Iterator it(shape, false, false); it.More(); it.Next())
        builder.Add(rebuilt, WithFaceReversed(it.Value(), face));
    return rebuilt;
}
} // namespace

void IwBrep::SwapUV(int face)
{
    if (face < 0 || face >= GetFaceCount())
        return;
    // Turns the face's orientation and leaves its parameters alone. The rebuild visits children in
    // their old order, so face indices and ids still match.
    m_data->shape = WithFaceReversed(m_data->shape, m_data->Face(face).TShape());
    m_data->Changed();
}

IwStatus IwBrep::CopyFaces(const IwBrep& source, const std::vector<int>& faces)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    std::vector<uint32_t> ids;
    // The present shape goes in first, so its faces keep their indices and the copies follow.
    // Copying {2, 2} into a body of six faces adds faces 6 and 7.
    if (!IsEmpty()) {
        builder.Add(compound, m_data->shape);
        ids = m_data->faceIds;
    }
    for (int face : faces) {
        // Everything is still in local variables here, so a bad index leaves this body as it was.
        if (face < 0 || face >= source.GetFaceCount())
            return IW_ERR_GENERAL;
        BRepBuilderAPI_Copy copier(source.m_data->Face(face));
        builder.Add(compound, copier.Shape());
        ids.push_back(source.GetFaceId(face));
    }
    m_data->SetShape(compound);
    // Replaces the ids that SetShape merely resized; the next line evens out the length with the
    // final face count.
    m_data->faceIds = ids;
    m_data->faceIds.resize(size_t(GetFaceCount()), 0);
    return IW_SUCCESS;
}

IwStatus IwBrep::ComputePreciseMassProperties(double tolerance, double& area, double& volume) const
{
    area = volume = 0.0;
    if (IsEmpty())
        return IW_ERR_GENERAL;
    try {
        GProp_GProps surface;
        // The tolerance is a relative error for each face: 1e-4 allows 0.01 percent of its area.
        BRepGProp::SurfaceProperties(m_data->shape, surface, tolerance);
        area = surface.Mass();
        for (TopExp_Explorer it(m_data->shape, TopAbs_SHELL); it.More(); it.Next()) {
            // An open shell encloses nothing, and its integral would depend on where the origin
            // lies.
            if (!BRep_Tool::IsClosed(it.Current()))
                continue;
            GProp_GProps enclosed;
            BRepGProp::VolumeProperties(it.Current(), enclosed, tolerance);
            // The volume is signed by the way the faces point. A shell facing into a cavity
            // subtracts: a cube of side 10 with a hollow of side 2 gives 1000 - 8 = 992.
            volume += enclosed.Mass();
        }
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

double IwBrep::ComputeFaceArea(int face, double tolerance) const
{
    if (face < 0 || face >= GetFaceCount())
        return 0.0;
    GProp_GProps props;
    BRepGProp::SurfaceProperties(m_data->Face(face), props, tolerance);
    return props.Mass();
}

std::vector<std::vector<IwVector3d>> IwBrep::TessellateEdges(double chordal, double angleDegrees) const
{
    std::vector<std::vector<IwVector3d>> polylines;
    if (IsEmpty())
        return polylines;
    // Without a chordal limit the size of the body sets it: a diagonal of 200 gives 0.2. The floor
    // keeps it positive for a tiny body.
    if (chordal <= 0.0)
        chordal = std::max(CalculateBoundingBox().Diagonal() / 1000.0, 1e-6);
    double angle = angleDegrees > 0.0 ? angleDegrees * std::numbers::pi / 180.0 : 0.5;
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(m_data->shape, TopAbs_EDGE, edges);
    // One polyline for each edge, in map order. Edges skipped below, or failing in the catch, keep
    // an empty one so that later edges stay at their index.
    polylines.resize(size_t(edges.Extent()));
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges.FindKey(i));
        // A degenerated edge, like the one at a sphere's pole, has no length in space, and an edge
        // without geometry has no curve to sample.
        if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
            continue;
        try {
            BRepAdaptor_Curve curve(edge);
            GCPnts_TangentialDeflection points(curve, angle, chordal);
            auto& line = polylines[size_t(i - 1)];
            for (int k = 1; k <= points.NbPoints(); ++k)
                line.push_back(kernel::FromXYZ(points.Value(k).XYZ()));
        } catch (const Standard_Failure&) {
        }
    }
    return polylines;
}

namespace
{
IMeshTools_Parameters MeshParameters(const IwBrep& brep, double chordal, double angleDegrees)
{
    // Coarser than the default for edges: a diagonal of 200 gives 0.4. The angle falls back to 0.5
    // radians, about 29 degrees.
    if (chordal <= 0.0)
        chordal = std::max(brep.CalculateBoundingBox().Diagonal() / 500.0, 1e-6);
    IMeshTools_Parameters parameters;
    parameters.Deflection = chordal;
    parameters.Angle = angleDegrees > 0.0 ? angleDegrees * std::numbers::pi / 180.0 : 0.5;
    return parameters;
}
} // namespace

IwStatus IwBrep::Tessellate(const IwTessLimits& limits, IwMesh& mesh) const
{
    mesh = IwMesh();
    if (IsEmpty())
        return IW_SUCCESS;
    IwTessLimits used = limits;
    const IMeshTools_Parameters parameters = MeshParameters(*this, limits.chordal, limits.angleDegrees);
    // Passes on the deflection actually used, as the caller's value may have been zero or
    // negative.
    used.chordal = parameters.Deflection;
    // The constructor does the meshing and stores the triangles on the shape's faces, so it has to
    // run before the faces are handed on.
    BRepMesh_IncrementalMesh mesher(m_data->shape, parameters);
    std::vector<TopoDS_Face> faces;
    for (int f = 0; f < GetFaceCount(); ++f)
        faces.push_back(m_data->Face(f));
    return kernel::MeshFacesWithLimits(faces, used, mesh);
}

IwMesh IwBrep::TessellateFace(int face, double chordal, double angleDegrees) const
{
    IwMesh mesh;
    if (face < 0 || face >= GetFaceCount())
        return mesh;
    // The default deflection comes from the box of the whole body, not of this face, so single
    // faces are meshed as finely as in Tessellate.
    BRepMesh_IncrementalMesh mesher(m_data->Face(face), MeshParameters(*this, chordal, angleDegrees));
    kernel::MeshFacesWithLimits({m_data->Face(face)}, IwTessLimits(), mesh);
    return mesh;
}

bool IwBrep::IsFaceReversed(int face) const
{
    return face >= 0 && face < GetFaceCount() && m_data->Face(face).Orientation() == TopAbs_REVERSED;
}

bool IwBrep::IsFaceUpSideInInfiniteRegion(int face) const
{
    // Only a reversed face can give false; an index out of range counts as not reversed and gives
    // true.
    if (!IsFaceReversed(face))
        return true;
    TopTools_IndexedDataMapOfShapeListOfShape shells;
    TopExp::MapShapesAndAncestors(m_data->shape, TopAbs_FACE, TopAbs_SHELL, shells);
    const int found = shells.FindIndex(m_data->Face(face));
    // Index 0 means the map has no such face, and the lookup below needs a valid index. A face
    // outside any shell is listed with no shells, so the loop finds nothing and the answer is
    // true.
    if (found == 0)
        return true;
    // One closed shell among those using the face is enough for false.
    for (const TopoDS_Shape& shell : shells.FindFromIndex(found))
        if (BRep_Tool::IsClosed(shell))
            return false;
    return true;
}
