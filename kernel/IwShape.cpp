/*
 * Gathers the faces of several models into one compound and answers closest-point, ray, segment
 * and curve queries on it, mapping touched faces back to their model and face index. The
 * constructor fills the compound, the owner map and the adjacency maps; the search structures are
 * built on first use. Ray and segment queries share one cached intersector, which must be loaded
 * before LineHit runs, while a curve query measures its distance to the compound. An IwBrep
 * answers its own queries through a cached shape holding just itself, rebuilt when its generation
 * changes.
 */
#include "kernel/IwShape.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwShapeClosest.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

struct IwShape::Impl
{
    TopoDS_Compound compound;
    bool empty = true;
    // Face of the compound -> (model, face index in the model).
    NCollection_DataMap<TopoDS_Shape, std::pair<int, int>, TopTools_ShapeMapHasher> owners;
    // Shapes are matched without regard to orientation, so an edge that runs reversed in the
    // neighbouring face still has one entry, listing both faces.
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopTools_IndexedDataMapOfShapeListOfShape vertexFaces;
    // Built on the first closest-point query.
    mutable std::once_flag closestBuilt;
    mutable std::unique_ptr<kernel::ShapeClosest> closest;
    // The owners of the compound's faces in the order the closest-point search numbers them, from 1.
    mutable std::vector<std::pair<int, int>> faceOwners;
    mutable std::optional<IntCurvesFace_ShapeIntersector> intersector;
    mutable double intersectorTolerance = -1.0;

    void Decode(int brep, int face, const TopoDS_Face& topoFace, double u, double v, IwShapeSolution& s) const
    {
        s.brep = brep;
        s.face = face;
        s.u = u;
        s.v = v;
        s.normal = kernel::FaceNormal(topoFace, u, v);
    }
    bool DecodeFace(const TopoDS_Face& face, double u, double v, IwShapeSolution& s) const
    {
        const std::pair<int, int>* owner = owners.Seek(face);
        if (!owner)
            return false;
        Decode(owner->first, owner->second, face, u, v, s);
        return true;
    }
    IntCurvesFace_ShapeIntersector& Intersector(double tolerance) const
    {
        // Loading the compound is the costly part, so the intersector is kept between queries and
        // replaced only when a different tolerance is asked for.
        if (!intersector || intersectorTolerance != tolerance) {
            intersector.emplace();
            intersector->Load(compound, tolerance);
            intersectorTolerance = tolerance;
        }
        return *intersector;
    }
    // Intersector() must have been called first: an empty optional would throw
    // std::bad_optional_access, which is no Standard_Failure and would pass the handler.
    IwStatus LineHit(const gp_Lin& line, double from, double to, IwShapeSolution& s) const;
    // Appends the (model, face) of each listed face, once each.
    void AddOwners(const TopTools_ListOfShape* faces, IwShapeSolution& s) const
    {
        if (!faces)
            return;
        for (const TopoDS_Shape& face : *faces)
            if (const std::pair<int, int>* owner = owners.Seek(face);
                owner && std::find(s.faces.begin(), s.faces.end(), *owner) == s.faces.end())
                s.faces.push_back(*owner);
    }
};

// Models are numbered by their place in the list, skipped ones included: for {null, A} the faces
// of A are owned by model 1. With no faces at all the adjacency maps stay empty and the queries
// return IW_ERR_GENERAL.
IwShape::IwShape(const std::vector<const IwBrep*>& breps) : m_impl(std::make_unique<Impl>())
{
    BRep_Builder builder;
    builder.MakeCompound(m_impl->compound);
    for (int b = 0; b < int(breps.size()); ++b) {
        const IwBrep* brep = breps[size_t(b)];
        if (!brep || brep->IsEmpty())
            continue;
        const kernel::BrepData& data = brep->Data();
        for (int f = 0; f < brep->GetFaceCount(); ++f) {
            const TopoDS_Face& face = data.Face(f);
            builder.Add(m_impl->compound, face);
            m_impl->owners.Bind(face, {b, f});
            m_impl->empty = false;
        }
    }
    if (m_impl->empty)
        return;
    TopExp::MapShapesAndAncestors(m_impl->compound, TopAbs_EDGE, TopAbs_FACE, m_impl->edgeFaces);
    TopExp::MapShapesAndAncestors(m_impl->compound, TopAbs_VERTEX, TopAbs_FACE, m_impl->vertexFaces);
}

IwShape::~IwShape() = default;

bool IwShape::IsEmpty() const { return m_impl->empty; }

IwStatus IwShape::ClosestPoint(const IwVector3d& p, IwShapeSolution& s, int* hint) const
{
    if (m_impl->empty)
        return IW_ERR_GENERAL;
    Impl& impl = *m_impl;
    try {
        // Concurrent first queries wait here until one thread has built the search. If building
        // throws, the flag stays unset and the next query tries again.
        std::call_once(impl.closestBuilt, [&impl] {
            impl.closest = std::make_unique<kernel::ShapeClosest>(impl.compound);
            TopTools_IndexedMapOfShape faces;
            TopExp::MapShapes(impl.compound, TopAbs_FACE, faces);
            // The indexed map counts from 1, so slot 0 is a filler and hit.order can be used as
            // the index unchanged. A face without an owner keeps -1.
            impl.faceOwners.assign(size_t(faces.Extent()) + 1, {-1, -1});
            for (int k = 1; k <= faces.Extent(); ++k)
                if (const std::pair<int, int>* owner = impl.owners.Seek(faces(k)))
                    impl.faceOwners[size_t(k)] = *owner;
        });
        kernel::ShapeClosest::Hit hit;
        s.faces.clear();
        if (!impl.closest->Find(kernel::ToPnt(p), hit, hint))
            return IW_ERR_GENERAL;
        s.point = kernel::FromXYZ(hit.point.XYZ());
        s.normal = IwVector3d(0, 0, 1);
        switch (hit.support) {
        case kernel::ShapeClosest::Support::Face:
            s.onEdge = 0;
            if (const auto [brep, face] = impl.faceOwners[size_t(hit.order)]; brep >= 0) {
                s.brep = brep;
                s.face = face;
                s.u = hit.u;
                s.v = hit.v;
                s.normal = impl.closest->FaceNormal(hit);
            }
            break;
        case kernel::ShapeClosest::Support::Edge: {
            s.onEdge = 1;
            const TopoDS_Edge& edge = TopoDS::Edge(*hit.shape);
            impl.AddOwners(impl.edgeFaces.Seek(edge), s);
            if (const TopTools_ListOfShape* faces = impl.edgeFaces.Seek(edge); faces && !faces->IsEmpty()) {
                const TopoDS_Face& face = TopoDS::Face(faces->First());
                double first, last;
                // The seam of a closed surface lies inside its face.
                bool oneFace = true;
                // A seam occurs twice in its face's boundary, so the list may name that face
                // twice; comparing the faces instead of counting them recognises this.
                for (const TopoDS_Shape& other : *faces)
                    oneFace = oneFace && other.IsSame(face);
                if (oneFace && BRep_Tool::IsClosed(edge, face))
                    s.onEdge = 0;
                Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
                if (!pcurve.IsNull()) {
                    // An edge hit gives only a parameter along the edge; the edge's curve in the
                    // face's parameter plane turns it into the u and v that the normal needs.
                    // These belong to the first face, while s.faces lists all of them.
                    gp_Pnt2d uv = pcurve->Value(hit.t);
                    impl.DecodeFace(face, uv.X(), uv.Y(), s);
                }
            }
            break;
        }
        case kernel::ShapeClosest::Support::Vertex: {
            s.onEdge = 1;
            const TopoDS_Vertex& vertex = TopoDS::Vertex(*hit.shape);
            impl.AddOwners(impl.vertexFaces.Seek(vertex), s);
            if (const TopTools_ListOfShape* faces = impl.vertexFaces.Seek(vertex); faces && !faces->IsEmpty()) {
                const TopoDS_Face& face = TopoDS::Face(faces->First());
                gp_Pnt2d uv = BRep_Tool::Parameters(vertex, face);
                impl.DecodeFace(face, uv.X(), uv.Y(), s);
            }
            break;
        }
        }
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

IwStatus IwShape::Impl::LineHit(const gp_Lin& line, double from, double to, IwShapeSolution& s) const
{
    try {
        IntCurvesFace_ShapeIntersector& hits = intersector.value();
        s.faces.clear();
        hits.Perform(line, from, to);
        if (!hits.IsDone())
            return IW_ERR_GENERAL;
        if (hits.NbPnt() < 1)
            return IW_NO_HIT;
        int best = 1;
        // Hits are not taken to be sorted, so the one with the smallest line parameter is searched
        // for: with parameters 7, 3 and 12, best moves from 1 to 2 and stays there.
        for (int i = 2; i <= hits.NbPnt(); ++i)
            if (std::abs(hits.WParameter(i)) < std::abs(hits.WParameter(best)))
                best = i;
        s.point = kernel::FromXYZ(hits.Pnt(best).XYZ());
        s.onEdge = hits.State(best) == TopAbs_ON ? 1 : 0;
        if (!DecodeFace(hits.Face(best), hits.UParameter(best), hits.VParameter(best), s))
            s.normal = IwVector3d(0, 0, 1);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

IwStatus IwShape::ProjectAlongDirection(const IwVector3d& p, const IwVector3d& direction, double tolerance,
                                        IwShapeSolution& s) const
{
    // gp_Dir throws for a vector of zero length, so such a direction is turned away before the
    // line is built.
    if (m_impl->empty || direction.Length() < 1e-300)
        return IW_ERR_GENERAL;
    m_impl->Intersector(tolerance);
    gp_Lin line(kernel::ToPnt(p), gp_Dir(direction.x, direction.y, direction.z));
    // Starting at 0 leaves out faces behind p, and 1e20 stands for an unbounded ray.
    return m_impl->LineHit(line, 0.0, 1e20, s);
}

IwStatus IwShape::IntersectSegment(const IwVector3d& a, const IwVector3d& b, double tolerance,
                                   IwShapeSolution& s) const
{
    IwVector3d d = b - a;
    double length = d.Length();
    if (m_impl->empty || length < 1e-300)
        return IW_ERR_GENERAL;
    m_impl->Intersector(tolerance);
    gp_Lin line(kernel::ToPnt(a), gp_Dir(d.x, d.y, d.z));
    // The direction is normalised, so line parameters are distances from a. For a = (0, 0, 0) and
    // b = (3, 4, 0) the range 0 to 5 ends exactly at b.
    return m_impl->LineHit(line, 0.0, length, s);
}

IwStatus IwShape::IntersectCurve(const IwBSplineCurve& curve, double tolerance, IwShapeSolution& s) const
{
    if (m_impl->empty || curve.IsEmpty())
        return IW_ERR_GENERAL;
    try {
        const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(curve.Data().curve).Edge();
        BRepExtrema_DistShapeShape meeting(edge, m_impl->compound);
        // Value() is the smallest distance between curve and shape. A curve that stays farther
        // away than the tolerance gives IW_ERR_GENERAL here, not IW_NO_HIT.
        if (!meeting.IsDone() || meeting.NbSolution() == 0 || meeting.Value() > tolerance)
            return IW_ERR_GENERAL;
        // The first solution is the first meeting along the curve.
        int first = 1;
        double firstParameter = 0.0;
        for (int i = 1; i <= meeting.NbSolution(); ++i) {
            double t = 0.0;
            // A solution at an end of the curve is supported by the edge's vertex and has no edge
            // parameter of its own, so it is read from the vertex.
            if (meeting.SupportTypeShape1(i) == BRepExtrema_IsOnEdge)
                meeting.ParOnEdgeS1(i, t);
            else
                t = BRep_Tool::Parameter(TopoDS::Vertex(meeting.SupportOnShape1(i)), edge);
            // Solutions may come in any order: for parameters 0.8, 0.2 and 0.5 the second is kept.
            if (i == 1 || t < firstParameter) {
                first = i;
                firstParameter = t;
            }
        }
        s = IwShapeSolution();
        s.point = kernel::FromXYZ(meeting.PointOnShape2(first).XYZ());
        // Only a point inside a face is decoded to a model and face; on an edge or vertex, brep
        // stays -1 and faces stays empty.
        if (meeting.SupportTypeShape2(first) == BRepExtrema_IsInFace) {
            double u, v;
            meeting.ParOnFaceS2(first, u, v);
            m_impl->DecodeFace(TopoDS::Face(meeting.SupportOnShape2(first)), u, v, s);
        } else {
            s.onEdge = 1;
        }
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

// The lock covers the check and the rebuild, not the use of the result. The reference lasts until
// a call after a generation change replaces the shape, so the model must not be changed while a
// query runs.
const IwShape& IwBrep::SearchShape() const
{
    std::lock_guard lock(m_searchMutex);
    if (!m_searchShape || m_searchGeneration != GetGeneration()) {
        m_searchShape = std::make_unique<IwShape>(std::vector<const IwBrep*>{this});
        m_searchGeneration = GetGeneration();
    }
    return *m_searchShape;
}

IwStatus IwBrep::ClosestPoint(const IwVector3d& p, IwPointSolution& solution) const
{
    // The query works on a local solution, so the caller's stays untouched on failure. The
    // assignment copies only the IwPointSolution part; model index and face list are dropped.
    IwShapeSolution s;
    IwStatus status = SearchShape().ClosestPoint(p, s);
    if (status == IW_SUCCESS)
        solution = s;
    return status;
}

IwStatus IwBrep::ProjectAlongDirection(const IwVector3d& p, const IwVector3d& direction,
                                       IwPointSolution& solution) const
{
    IwShapeSolution s;
    // The model's own tolerance is passed each time, so the loaded intersector is reused while
    // that stays the same. IW_NO_HIT reaches the caller unchanged.
    IwStatus status = SearchShape().ProjectAlongDirection(p, direction, GetTolerance(), s);
    if (status == IW_SUCCESS)
        solution = s;
    return status;
}
