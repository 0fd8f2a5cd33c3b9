// The model check and the kernel's dump: sound models pass, a face whose edges have no curves on
// its surface does not; a dump reads back with the kernel's own reader.
#include "SampleModels.h"
#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace BrepCheckTest
{

TEST(BrepCheck, SoundModelsPassAndAFaceWithoutCurvesOnItsSurfaceFails)
{
    EXPECT_EQ(sample::PlateWithHole()->ValidatePointers(), IW_SUCCESS);
    EXPECT_EQ(sample::FaceGrid(2, 2)->ValidatePointers(), IW_SUCCESS);
    EXPECT_EQ(IwBrep().ValidatePointers(), IW_SUCCESS);

    // A square face put together by hand: its edges are 3-D curves only.
    BRep_Builder builder;
    TopoDS_Face face;
    builder.MakeFace(face, new Geom_Plane(gp_Pln()), 1e-7);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    const gp_Pnt corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i)
        builder.Add(wire, BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge());
    builder.Add(face, wire);
    IwBrep broken;
    broken.Data().SetShape(face);
    EXPECT_NE(broken.ValidatePointers(), IW_SUCCESS);
}

TEST(BrepCheck, TheDumpReadsBackAndAnUnwritablePathFails)
{
    const std::string path = (std::filesystem::temp_directory_path() / "brep-check-test.dmp").string();
    const auto plate = sample::PlateWithHole();
    ASSERT_EQ(plate->WriteToFile(path), IW_SUCCESS);
    TopoDS_Shape read;
    BRep_Builder builder;
    ASSERT_TRUE(BRepTools::Read(read, path.c_str(), builder));
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(read, TopAbs_FACE, faces);
    EXPECT_EQ(faces.Extent(), plate->GetFaceCount());
    std::filesystem::remove(path);

    EXPECT_EQ(plate->WriteToFile("/nonexistent-folder/plate.dmp"), IW_ERR_FILE);
}

} // namespace BrepCheckTest
