#include "SolidModels.h"

#include "kernel/BrepData.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Pnt.hxx>

namespace sample
{
std::unique_ptr<IwBrep> HollowCube(double outer, double inner0, double inner1)
{
    const TopoDS_Shape block = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(outer, outer, outer)).Shape();
    const TopoDS_Shape hole =
        BRepPrimAPI_MakeBox(gp_Pnt(inner0, inner0, inner0), gp_Pnt(inner1, inner1, inner1)).Shape();
    BRepAlgoAPI_Cut cut(block, hole);
    auto model = std::make_unique<IwBrep>();
    if (!cut.IsDone())
        return model;
    TopExp_Explorer solid(cut.Shape(), TopAbs_SOLID);
    if (!solid.More())
        return model;
    model->Data().SetShape(solid.Current());
    model->Data().faceIds.assign(size_t(model->GetFaceCount()), 0);
    return model;
}
} // namespace sample
