// Questions about one face of a model: its untrimmed surface, its box, its edges and whether it
// lies on another face's surface.
#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"
#include "kernel/IwSurfaces.h"
#include "kernel/SurfaceData.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Points of the face's surface on a grid over its parameter box that lie inside the face.
std::vector<gp_Pnt> FaceSamplePoints(const TopoDS_Face& face)
{
    // The grid has 9 by 9 points, both ends of each range included: with u from 0 to 4, i = 2
    // gives u = 1. Points on the trim's boundary count too, so a narrow face whose interior the
    // grid misses may still give samples. The result is empty when no grid point hits the face.
    std::vector<gp_Pnt> points;
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    const double tolerance = BRep_Tool::Tolerance(face);
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            const gp_Pnt2d uv(u0 + (u1 - u0) * i / kSteps, v0 + (v1 - v0) * j / kSteps);
            BRepClass_FaceClassifier inside(face, uv, tolerance);
            if (inside.State() == TopAbs_IN || inside.State() == TopAbs_ON)
                points.push_back(surface->Value(uv.X(), uv.Y()));
        }
    }
    return points;
}

// Measures against the whole surface under the face, so the face's trim plays no part. One point
// too far away, or one for which the projection finds no foot, settles the answer as false. An
// empty list is false as well: without samples nothing has been shown.
bool LiesOnSurface(const std::vector<gp_Pnt>& points, const TopoDS_Face& face, double tolerance)
{
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    for (const gp_Pnt& p : points) {
        GeomAPI_ProjectPointOnSurf solver(p, surface);
        if (solver.NbPoints() == 0 || solver.LowerDistance() > tolerance)
            return false;
    }
    return !points.empty();
}

} // namespace

// The surface comes back in the model's coordinates and without the face's trim. An index out of
// range or a face without surface gives null.
std::unique_ptr<IwSurface> IwBrep::CopyFaceSurface(int face) const
{
    if (face < 0 || face >= GetFaceCount())
        return nullptr;
    auto data = std::make_unique<kernel::SurfaceData>();
    TopLoc_Location location;
    Handle(Geom_Surface) surface = BRep_Tool::Surface(m_data->Face(face), location);
    if (surface.IsNull())
        return nullptr;
    // Transformed works on a copy of the geometry, so later changes to the returned surface do not
    // reach the model. The location has to be applied here because this form of BRep_Tool::Surface
    // hands it over separately.
    data->surface = Handle(Geom_Surface)::DownCast(surface->Transformed(location.Transformation()));
    // These are the bounds of the surface itself and not of the face: for a plane they are
    // practically infinite.
    data->surface->Bounds(data->u0, data->u1, data->v0, data->v1);
    return std::unique_ptr<IwSurface>(new IwSurface(std::move(data)));
}

int IwBrep::GetFaceEdgeCount(int face) const
{
    if (face < 0 || face >= GetFaceCount())
        return 0;
    // The map treats the same edge in either orientation as one entry, so a seam, which its face
    // uses twice, counts once: a full cylinder side has three edges, two circles and the seam.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(m_data->Face(face), TopAbs_EDGE, edges);
    return edges.Extent();
}

double IwBrep::ComputeFacePerimeter(int face) const
{
    if (face < 0 || face >= GetFaceCount())
        return 0.0;
    // Each distinct edge is measured once, a seam included. A cylinder side of radius 1 and height
    // 2 gives two circles and one seam, 4 pi + 2, about 14.57.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(m_data->Face(face), TopAbs_EDGE, edges);
    double length = 0.0;
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
        if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
            continue;
        try {
            BRepAdaptor_Curve curve(edge);
            length += GCPnts_AbscissaPoint::Length(curve);
        } catch (const Standard_Failure&) {
            // An edge whose length cannot be measured adds nothing.
        }
    }
    return length;
}

// Tests samples of each face against the other's surface, and both directions must hold. One is
// not enough: a small flat face may lie wholly on the flat part of a larger face that bends away
// elsewhere. The faces need not overlap, so two separate faces in one plane coincide in this
// sense.
bool IwBrep::FaceCoincidesWith(int face, const IwBrep& other, int otherFace, double tolerance) const
{
    if (face < 0 || face >= GetFaceCount() || otherFace < 0 || otherFace >= other.GetFaceCount())
        return false;
    try {
        const TopoDS_Face& mine = m_data->Face(face);
        const TopoDS_Face& theirs = other.m_data->Face(otherFace);
        return LiesOnSurface(FaceSamplePoints(mine), theirs, tolerance) &&
               LiesOnSurface(FaceSamplePoints(theirs), mine, tolerance);
    } catch (const Standard_Failure&) {
        return false;
    }
}

IwExtent3d IwBrep::CalculateFaceBoundingBox(int face) const
{
    IwExtent3d extent;
    if (face < 0 || face >= GetFaceCount())
        return extent;
    Bnd_Box box;
    // The two false flags keep the triangulation and the shapes' tolerances out of the box, which
    // then follows the exact geometry without a margin.
    BRepBndLib::AddOptimal(m_data->Face(face), box, false, false);
    return kernel::ExtentOf(box);
}

IwExtent3d IwBrep::CalculateEdgeBoundingBox(int edge) const
{
    IwExtent3d extent;
    if (IsEmpty() || edge < 0 || edge >= m_data->Edges().Extent())
        return extent;
    // Callers count edges from 0 while the map counts from 1, hence the + 1 here and the - 1
    // wherever an index is handed back.
    const TopoDS_Edge& shape = TopoDS::Edge(m_data->Edges()(edge + 1));
    // An edge without a space curve has nothing to measure and leaves the extent as constructed.
    if (BRep_Tool::Degenerated(shape) || !BRep_Tool::IsGeometric(shape))
        return extent;
    Bnd_Box box;
    try {
        BRepBndLib::AddOptimal(shape, box, false, false);
    } catch (const Standard_Failure&) {
        return extent;
    }
    return kernel::ExtentOf(box);
}

// Gives the face's distinct edges as indices into the model's edge map, in the order met on the
// face. The local map removes the second use of a seam, so no index is repeated.
std::vector<int> IwBrep::GetFaceEdges(int face) const
{
    std::vector<int> indices;
    if (face < 0 || face >= GetFaceCount())
        return indices;
    const TopTools_IndexedMapOfShape& all = m_data->Edges();
    TopTools_IndexedMapOfShape own;
    TopExp::MapShapes(m_data->Face(face), TopAbs_EDGE, own);
    for (int i = 1; i <= own.Extent(); ++i)
        if (const int index = all.FindIndex(own(i)); index > 0)
            indices.push_back(index - 1);
    return indices;
}

// Returns the edge indices of the shortest loop that uses the edge, looking through the wires of
// all faces. A circle between a cylinder's flat cap and its side lies in a loop of one edge on the
// cap and in one of four uses on the side, so the cap's loop is returned. An edge that no wire
// uses gives an empty list.
std::vector<int> IwBrep::GetEdgeLoop(int edge) const
{
    std::vector<int> loop;
    if (IsEmpty() || edge < 0)
        return loop;
    const TopTools_IndexedMapOfShape& all = m_data->Edges();
    if (edge >= all.Extent())
        return loop;
    const TopoDS_Shape& wanted = all(edge + 1);
    for (int f = 0; f < GetFaceCount(); ++f)
        for (TopExp_Explorer wires(m_data->Face(f), TopAbs_WIRE); wires.More(); wires.Next()) {
            std::vector<int> uses;
            bool holds = false;
            // Walking the wire directly, and not through a map, keeps its stored order and repeats
            // a seam for each of its two uses; both count towards the loop's length.
            for (TopoDS_Iterator use(wires.Current()); use.More(); use.Next()) {
                if (use.Value().ShapeType() != TopAbs_EDGE)
                    continue;
                holds = holds || use.Value().IsSame(wanted);
                if (const int index = all.FindIndex(use.Value()); index > 0)
                    uses.push_back(index - 1);
            }
            // The strict comparison keeps the first loop found when two are equally short.
            if (holds && (loop.empty() || uses.size() < loop.size()))
                loop = std::move(uses);
        }
    return loop;
}

// Finds the nearest point within the edge's extent, its ends included. The foot is written on
// success and otherwise left as it was, so callers must look at the status first.
IwStatus IwBrep::ClosestPointOnEdge(int edge, const IwVector3d& p, IwVector3d& foot) const
{
    if (IsEmpty() || edge < 0 || edge >= m_data->Edges().Extent())
        return IW_ERR_GENERAL;
    const TopoDS_Edge& shape = TopoDS::Edge(m_data->Edges()(edge + 1));
    if (BRep_Tool::Degenerated(shape) || !BRep_Tool::IsGeometric(shape))
        return IW_ERR_NOT_SUPPORTED;
    try {
        // The point goes in as the first shape and the edge as the second, which is why the answer
        // is read from PointOnShape2. When several points are equally near, such as from a
        // circle's centre, the first solution is taken.
        BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(kernel::ToPnt(p)).Vertex(), shape);
        if (!distance.IsDone() || distance.NbSolution() == 0)
            return IW_ERR_GENERAL;
        const gp_Pnt found = distance.PointOnShape2(1);
        foot = IwVector3d(found.X(), found.Y(), found.Z());
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

// A failure is reported as -1, which no real distance can equal; callers must test for it before
// comparing distances.
double IwBrep::DistanceToEdge(int edge, const IwVector3d& p) const
{
    IwVector3d foot;
    return ClosestPointOnEdge(edge, p, foot) == IW_SUCCESS ? (p - foot).Length() : -1.0;
}

// Marks, by face index, the faces of each solid's shells other than its outer one, that is, the
// walls of voids. Faces that belong to no solid stay false.
std::vector<bool> IwBrep::GetInnerShellFaces() const
{
    std::vector<bool> inner(size_t(GetFaceCount()), false);
    if (IsEmpty())
        return inner;
    const TopTools_IndexedMapOfShape& faces = m_data->Faces();
    try {
        for (TopExp_Explorer solids(m_data->shape, TopAbs_SOLID); solids.More(); solids.Next()) {
            const TopoDS_Solid& solid = TopoDS::Solid(solids.Current());
            const TopoDS_Shell outer = BRepClass3d::OuterShell(solid);
            for (TopoDS_Iterator shells(solid); shells.More(); shells.Next()) {
                // IsSame ignores orientation, so the outer shell is recognised even if it is
                // returned turned the other way.
                if (shells.Value().ShapeType() != TopAbs_SHELL || shells.Value().IsSame(outer))
                    continue;
                for (TopExp_Explorer face(shells.Value(), TopAbs_FACE); face.More(); face.Next())
                    if (const int index = faces.FindIndex(face.Current()); index > 0 && size_t(index) <= inner.size())
                        inner[size_t(index - 1)] = true;
            }
        }
    } catch (const Standard_Failure&) {
        // Marks made before the failure are dropped, so the caller gets a full result or none, in
        // a vector of the usual size.
        return std::vector<bool>(size_t(GetFaceCount()), false);
    }
    return inner;
}

namespace
{
// Parameters of a point inside the face's trim: the middle of its bounds, or the first of a grid over
// them that lies inside.
bool ParametersInside(const TopoDS_Face& face, double& u, double& v)
{
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const double tolerance = BRep_Tool::Tolerance(face);
    constexpr int kGrid = 7;
    // Step -1 tries the middle, which is enough for most plain faces; the other 49 steps try cell
    // centres, u running fastest. Over bounds 0 to 7 in both directions, k = 8 gives u = 1.5 and v
    // = 1.5. The grid is needed when the middle falls into a hole or outside a bent outline.
    for (int k = -1; k < kGrid * kGrid; ++k) {
        u = k < 0 ? 0.5 * (u0 + u1) : u0 + (u1 - u0) * (k % kGrid + 0.5) / kGrid;
        v = k < 0 ? 0.5 * (v0 + v1) : v0 + (v1 - v0) * (k / kGrid + 0.5) / kGrid;
        BRepClass_FaceClassifier classifier(face, gp_Pnt2d(u, v), tolerance);
        // Points on the boundary are refused here, unlike in FaceSamplePoints: a ray started on an
        // edge could touch the neighbouring face and spoil the count of crossings.
        if (classifier.State() == TopAbs_IN)
            return true;
    }
    return false;
}
} // namespace

// Tells whether the side of the face that its normal points to is filled by the solid. The first
// solid found to hold the face decides.
bool IwBrep::IsUpwardRegionBounded(int face) const
{
    if (face < 0 || face >= GetFaceCount())
        return false;
    try {
        const TopoDS_Face& wanted = m_data->Face(face);
        for (TopExp_Explorer solids(m_data->shape, TopAbs_SOLID); solids.More(); solids.Next()) {
            const TopoDS_Solid& solid = TopoDS::Solid(solids.Current());
            for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
                if (!faces.Current().IsSame(wanted))
                    continue;
                // A ray from the face along its normal: it leaves the solid when it crosses the solid's
                // faces an even number of times (the faces' own orientations, which this test checks,
                // play no part).
                const TopoDS_Face& inSolid = TopoDS::Face(faces.Current());
                double u = 0.0, v = 0.0;
                if (!ParametersInside(inSolid, u, v))
                    return false;
                const gp_Pnt onFace = BRep_Tool::Surface(inSolid)->Value(u, v);
                Bnd_Box box;
                BRepBndLib::Add(solid, box);
                const double tolerance = std::max(BRep_Tool::Tolerance(inSolid), 1e-7);
                // The ray is searched from a little way off the face, so that the face itself is
                // not counted as a crossing. With a box diagonal of 10 and a tolerance of 1e-7 the
                // step is the larger of 1e-5 and 1e-6, so 1e-5.
                const double step = std::max(1e-6 * std::sqrt(box.SquareExtent()), 10.0 * tolerance);
                const IwVector3d normal = kernel::FaceNormal(inSolid, u, v);
                IntCurvesFace_ShapeIntersector crossings;
                crossings.Load(solid, tolerance);
                crossings.Perform(gp_Lin(onFace, gp_Dir(normal.x, normal.y, normal.z)), step, RealLast());
                if (!crossings.IsDone())
                    return false;
                // For a cube, a normal pointing outwards meets nothing, 0 crossings, and gives
                // false; one pointing inwards meets the opposite wall, 1 crossing, and gives true.
                return crossings.NbPnt() % 2 == 1;
            }
        }
    } catch (const Standard_Failure&) {
    }
    // Reached when no solid holds the face, as in an open sheet, or when the geometry kernel
    // threw.
    return false;
}
