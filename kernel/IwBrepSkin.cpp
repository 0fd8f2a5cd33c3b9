// IwBrep: a face skinned through section curves.
#include "kernel/IwBrep.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <GeomFill_AppSurf.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

IwStatus IwBrep::CreateSkinnedFace(const std::vector<const IwBSplineCurve*>& sections, double tolerance)
{
    if (sections.size() < 2)
        return IW_ERR_GENERAL;
    try {
        GeomFill_SectionGenerator generator;
        for (const IwBSplineCurve* section : sections) {
            if (!section || section->IsEmpty())
                return IW_ERR_GENERAL;
            generator.AddCurve(Handle(Geom_Curve)::DownCast(section->Data().curve->Copy()));
        }
        generator.Perform(Precision::PConfusion());
        Handle(GeomFill_Line) line = new GeomFill_Line(int(sections.size()));
        GeomFill_AppSurf approximation(2, 8, tolerance, Precision::PConfusion(), 0);
        approximation.Perform(line, generator);
        if (!approximation.IsDone())
            return IW_ERR_GENERAL;
        Handle(Geom_BSplineSurface) surface =
            new Geom_BSplineSurface(approximation.SurfPoles(), approximation.SurfWeights(), approximation.SurfUKnots(),
                                    approximation.SurfVKnots(), approximation.SurfUMults(), approximation.SurfVMults(),
                                    approximation.UDegree(), approximation.VDegree());
        BRepBuilderAPI_MakeFace face(surface, tolerance);
        if (!face.IsDone())
            return IW_ERR_GENERAL;
        m_data->SetShape(face.Face());
        m_data->faceIds.assign(1, 0);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
