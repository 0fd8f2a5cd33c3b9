#include "kernel/IwBrepTube.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <GeomFill_Pipe.hxx>
#include <Standard_Failure.hxx>

IwStatus IwBrepCreateTubeAlongCurve(const IwBSplineCurve& path, double diameter, double tolerance, IwBrep& brep)
{
    if (path.IsEmpty() || !(diameter > 0.0) || !(tolerance > 0.0))
        return IW_ERR_GENERAL;
    try {
        GeomFill_Pipe pipe(path.Data().curve, diameter / 2.0);
        pipe.Perform(tolerance, false);
        if (!pipe.IsDone() || pipe.Surface().IsNull())
            return IW_ERR_GENERAL;
        BRepBuilderAPI_MakeFace face(pipe.Surface(), tolerance);
        if (!face.IsDone())
            return IW_ERR_GENERAL;
        brep.Data().SetShape(face.Face());
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
