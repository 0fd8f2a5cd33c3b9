// IwBrep: models merged into one, their faces oriented and sewn together; a face filled inside
// boundary curves through points.
#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepOffsetAPI_MakeFilling.hxx>
#include <BRep_Builder.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeExtend_Status.hxx>
#include <ShapeFix_Shell.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <vector>

// Adds a copy of the other model's shape beside this one; nothing is joined, so touching faces
// keep separate edges until SewFaces runs. An empty other model changes nothing.
IwStatus IwBrep::MergeBrep(const IwBrep& other)
{
    if (other.IsEmpty())
        return IW_SUCCESS;
    try {
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        std::vector<uint32_t> ids;
        // This model goes in first, and the ids are joined in the same order, its own before the
        // other's.
        if (!IsEmpty()) {
            builder.Add(compound, m_data->shape);
            ids = m_data->faceIds;
        }
        // The copy shares no topology with the other model, so merging a model with itself also
        // gives separate faces.
        builder.Add(compound, BRepBuilderAPI_Copy(other.m_data->shape).Shape());
        ids.insert(ids.end(), other.m_data->faceIds.begin(), other.m_data->faceIds.end());
        m_data->SetShape(compound);
        // Keeps one id for each face of the merged shape; a face left without one gets 0.
        ids.resize(size_t(GetFaceCount()), 0);
        m_data->faceIds = ids;
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

IwStatus IwBrep::OrientFaces()
{
    if (IsEmpty())
        return IW_ERR_GENERAL;
    try {
        BRep_Builder builder;
        TopoDS_Compound result;
        builder.MakeCompound(result);
        bool changed = false;
        for (TopExp_Explorer shells(m_data->shape, TopAbs_SHELL); shells.More(); shells.Next()) {
            const TopoDS_Shell& shell = TopoDS::Shell(shells.Current());
            ShapeFix_Shell fixer(shell);
            // The call stands before the || so that it runs for each shell; the other way round,
            // the first change would skip the remaining ones.
            changed = fixer.FixFaceOrientation(shell) || changed;
            builder.Add(result, fixer.Shell());
        }
        // Faces outside any shell have no neighbours to agree with.
        for (TopExp_Explorer faces(m_data->shape, TopAbs_FACE, TopAbs_SHELL); faces.More(); faces.Next())
            builder.Add(result, faces.Current());
        // The compound holds shells and loose faces without the solids around them, so the model
        // keeps its present shape when no face had to be turned.
        if (changed) {
            const std::vector<uint32_t> ids = m_data->faceIds;
            m_data->SetShape(result);
            m_data->faceIds = ids;
            m_data->faceIds.resize(size_t(GetFaceCount()), 0);
        }
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

// Joins faces whose edges lie within the tolerance of each other, so that they share one edge. The
// tolerance must be positive, and the model is replaced after sewing has produced a shape.
IwStatus IwBrep::SewFaces(double tolerance)
{
    if (IsEmpty() || tolerance <= 0.0)
        return IW_ERR_GENERAL;
    try {
        BRepBuilderAPI_Sewing sewing(tolerance);
        sewing.Add(m_data->shape);
        sewing.Perform();
        const TopoDS_Shape sewn = sewing.SewedShape();
        if (sewn.IsNull())
            return IW_ERR_GENERAL;
        m_data->SetShape(sewn);
        // Sewing may rebuild and reorder the faces, so the old ids cannot be matched by position
        // and all become 0.
        m_data->faceIds.assign(size_t(GetFaceCount()), 0);
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

// Cuts faces that close on themselves, such as a full cylinder side, into open parts. The parts
// inherit the id of the face they came from, and their new indices go into madeFaces.
IwStatus IwBrep::SplitAtSeams(IwContext&, int, std::vector<int>& madeFaces)
{
    madeFaces.clear();
    if (IsEmpty())
        return IW_SUCCESS;
    try {
        ShapeUpgrade_ShapeDivideClosed divide(m_data->shape);
        // One split point cuts a closed face into two parts.
        divide.SetNbSplitPoints(1);
        divide.Perform();
        // Failure is tested before success because both flags can be set when some of the faces
        // were divided and others were not.
        if (divide.Status(ShapeExtend_FAIL))
            return IW_ERR_GENERAL;
        // Nothing was closed: the model stays as it is and madeFaces stays empty.
        if (!divide.Status(ShapeExtend_DONE))
            return IW_SUCCESS;
        const TopoDS_Shape split = divide.Result();
        if (split.IsNull())
            return IW_ERR_GENERAL;
        const Handle(ShapeBuild_ReShape) history = divide.GetContext();
        struct Part
        {
            TopoDS_Shape face;
            uint32_t id;
            bool made; // a part of a face that was split
        };
        // The parts are collected before SetShape, while face indices and ids still refer to the
        // old shape.
        std::vector<Part> parts;
        for (int f = 0; f < GetFaceCount(); ++f) {
            const TopoDS_Shape& old = m_data->Face(f);
            // The history gives what replaced the old face: itself if untouched, one new face if
            // its edges alone were cut, or a shape holding several parts.
            const TopoDS_Shape now = history.IsNull() ? old : history->Value(old);
            const size_t first = parts.size();
            for (TopExp_Explorer faces(now, TopAbs_FACE); faces.More(); faces.Next())
                parts.push_back({faces.Current(), m_data->faceIds[size_t(f)], false});
            // If two parts are added for a face, both are marked; a face that yields one part
            // keeps made false.
            if (parts.size() - first > 1) // split; a neighbour whose edges were cut stays one face
                for (size_t p = first; p < parts.size(); ++p)
                    parts[p].made = true;
        }
        m_data->SetShape(split);
        for (const Part& part : parts) {
            // The new shape numbers its faces afresh, so each part is looked up there to find
            // where its id belongs. Indices enter madeFaces in the order of the old faces and need
            // not ascend.
            const int index = m_data->Faces().FindIndex(part.face);
            if (index <= 0)
                continue;
            m_data->faceIds[size_t(index - 1)] = part.id;
            if (part.made)
                madeFaces.push_back(index - 1);
        }
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

// Builds one face bounded by the curves and drawn through the points, and makes it the whole
// model. The model is replaced at the very end, so a null or empty curve or a failed filling
// leaves it unchanged.
IwStatus IwBrep::CreateFilledFace(const std::vector<const IwBSplineCurve*>& loop, const std::vector<IwVector3d>& points,
                                  double tolerance)
{
    if (loop.size() < 2 || tolerance <= 0.0)
        return IW_ERR_GENERAL;
    try {
        // The arguments are degree 3, 15 points per curve, 2 iterations, no anisotropy, and the
        // tolerances in the parameter plane and in space; the caller's tolerance is the one in
        // space.
        BRepOffsetAPI_MakeFilling filling(3, 15, 2, false, 1e-5, tolerance);
        for (const IwBSplineCurve* curve : loop) {
            if (!curve || curve->IsEmpty())
                return IW_ERR_GENERAL;
            BRepBuilderAPI_MakeEdge edge(curve->Data().curve);
            if (!edge.IsDone())
                return IW_ERR_GENERAL;
            // True makes the edge part of the face's boundary and not an inner constraint; C0 asks
            // the surface to meet it in position, with no demand on tangents.
            filling.Add(edge.Edge(), GeomAbs_C0, true);
        }
        for (const IwVector3d& p : points)
            filling.Add(kernel::ToPnt(p));
        filling.Build();
        if (!filling.IsDone())
            return IW_ERR_GENERAL;
        TopoDS_Face face;
        // The loop ends at the first face found.
        for (TopExp_Explorer faces(filling.Shape(), TopAbs_FACE); faces.More() && face.IsNull(); faces.Next())
            face = TopoDS::Face(faces.Current());
        if (face.IsNull())
            return IW_ERR_GENERAL;
        m_data->SetShape(face);
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}
