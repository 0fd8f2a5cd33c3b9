// IwBrep: models merged into one, their faces oriented and sewn together.
#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Builder.hxx>
#include <ShapeFix_Shell.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

IwStatus IwBrep::MergeBrep(const IwBrep& other)
{
    if (other.IsEmpty())
        return IW_SUCCESS;
    try {
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        std::vector<uint32_t> ids;
        if (!IsEmpty()) {
            builder.Add(compound, m_data->shape);
            ids = m_data->faceIds;
        }
        builder.Add(compound, BRepBuilderAPI_Copy(other.m_data->shape).Shape());
        ids.insert(ids.end(), other.m_data->faceIds.begin(), other.m_data->faceIds.end());
        m_data->SetShape(compound);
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
            changed = fixer.FixFaceOrientation(shell) || changed;
            builder.Add(result, fixer.Shell());
        }
        // Faces outside any shell have no neighbours to agree with.
        for (TopExp_Explorer faces(m_data->shape, TopAbs_FACE, TopAbs_SHELL); faces.More(); faces.Next())
            builder.Add(result, faces.Current());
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
        m_data->faceIds.assign(size_t(GetFaceCount()), 0);
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}
