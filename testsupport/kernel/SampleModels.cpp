#include "SampleModels.h"

#include "kernel/BrepData.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <cmath>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TCollection_HAsciiString.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <Quantity_Color.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>

namespace sample {
namespace {
std::unique_ptr<IwBrep> Wrap(const TopoDS_Shape& shape)
{
    auto brep = std::make_unique<IwBrep>();
    brep->Data().SetShape(shape);
    return brep;
}

FaceFigures Figures(const TopoDS_Face& face)
{
    FaceFigures figures;
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    figures.area = props.Mass();
    Bnd_Box box;
    BRepBndLib::AddOptimal(face, box, false, false);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    figures.box.Add(IwVector3d(x0, y0, z0));
    figures.box.Add(IwVector3d(x1, y1, z1));
    return figures;
}
} // namespace

std::unique_ptr<IwBrep> PlateWithHole()
{
    TopoDS_Shape plate = BRepPrimAPI_MakeBox(100.0, 60.0, 5.0).Shape();
    TopoDS_Shape hole = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 30, -1), gp::DZ()), 10.0, 7.0).Shape();
    return Wrap(BRepAlgoAPI_Cut(plate, hole).Shape());
}

std::unique_ptr<IwBrep> PlateWithHoles(int pieces)
{
    TopoDS_Shape plate = BRepPrimAPI_MakeBox(100.0, 60.0, 5.0).Shape();
    const double sweep = 2.0 * M_PI / pieces;
    TopoDS_Shape wall;
    for (int i = 0; i < pieces; ++i) {
        const gp_Dir x(std::cos(i * sweep), std::sin(i * sweep), 0.0);
        TopoDS_Shape sector =
            pieces == 1 ? BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(20, 30, -1), gp::DZ()), 10.0, 7.0).Shape()
                        : BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(20, 30, -1), gp::DZ(), x), 10.0, 7.0, sweep).Shape();
        wall = wall.IsNull() ? sector : BRepAlgoAPI_Fuse(wall, sector).Shape();
    }
    plate = BRepAlgoAPI_Cut(plate, wall).Shape();
    plate = BRepAlgoAPI_Cut(plate, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(60, 30, -1), gp::DZ()), 4.0, 7.0).Shape())
                .Shape();
    plate = BRepAlgoAPI_Cut(plate, BRepPrimAPI_MakeBox(gp_Pnt(80, 25, -1), 10.0, 10.0, 7.0).Shape()).Shape();
    return Wrap(plate);
}

std::unique_ptr<IwBrep> DrilledPlate(int rows, int columns)
{
    const double thickness = 10.0;
    TopoDS_Shape plate = BRepPrimAPI_MakeBox(18.0 * columns + 12.0, 18.0 * rows + 12.0, thickness).Shape();
    TopTools_ListOfShape tools;
    auto cylinder = [](double x, double y, double z, double radius, double height) {
        return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, z), gp::DZ()), radius, height).Shape();
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double x = 15.0 + 18.0 * c, y = 15.0 + 18.0 * r;
            switch ((r * columns + c) % 4) {
            case 0:
                tools.Append(cylinder(x, y, -1.0, 2.5, thickness + 2.0));
                break;
            case 1:
                tools.Append(cylinder(x, y, -1.0, 2.5, thickness + 2.0));
                tools.Append(cylinder(x, y, thickness - 3.0, 5.0, 4.0));
                break;
            case 2:
                tools.Append(cylinder(x, y, -1.0, 2.5, thickness + 2.0));
                tools.Append(cylinder(x, y, thickness - 3.5, 3.0, 1.0));
                tools.Append(BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(x, y, thickness - 2.5), gp::DZ()), 3.0, 6.5, 3.5)
                                 .Shape());
                break;
            default:
                tools.Append(BRepPrimAPI_MakeBox(gp_Pnt(x - 4.0, y - 4.0, thickness - 3.0), 8.0, 8.0, 4.0).Shape());
                break;
            }
        }
    TopTools_ListOfShape arguments;
    arguments.Append(plate);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    return Wrap(cut.Shape());
}

std::unique_ptr<IwBrep> CubeWithVoid()
{
    TopoDS_Shape cube = BRepPrimAPI_MakeBox(20.0, 20.0, 20.0).Shape();
    TopoDS_Shape cavity = BRepPrimAPI_MakeBox(gp_Pnt(5, 5, 5), 10.0, 10.0, 10.0).Shape();
    return Wrap(BRepAlgoAPI_Cut(cube, cavity).Shape());
}

std::unique_ptr<IwBrep> Cylinder() { return Wrap(BRepPrimAPI_MakeCylinder(10.0, 30.0).Shape()); }

std::unique_ptr<IwBrep> CylinderWithoutLid()
{
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (TopExp_Explorer face(BRepPrimAPI_MakeCylinder(10.0, 30.0).Shape(), TopAbs_FACE); face.More(); face.Next()) {
        Bnd_Box box;
        BRepBndLib::Add(face.Current(), box);
        if (box.CornerMin().Z() < 29.0) // all but the lid at z = 30
            builder.Add(shell, face.Current());
    }
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    return Wrap(solid);
}

std::unique_ptr<IwBrep> BSplineFace()
{
    TColgp_Array2OfPnt poles(1, 4, 1, 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            double bump = (i == 2 || i == 3) && (j == 2 || j == 3) ? 12.0 : 0.0;
            poles(i, j) = gp_Pnt((i - 1) * 50.0 / 3, (j - 1) * 50.0 / 3, bump + 2.0 * i - j);
        }
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0.0;
    knots(2) = 1.0;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities(1) = multiplicities(2) = 4;
    Handle(Geom_BSplineSurface) surface =
        new Geom_BSplineSurface(poles, knots, knots, multiplicities, multiplicities, 3, 3);
    return Wrap(BRepBuilderAPI_MakeFace(surface, 0.1, 0.9, 0.15, 0.85, 1e-7).Face());
}

std::unique_ptr<IwBrep> WavyCurve()
{
    TColgp_Array1OfPnt points(1, 5);
    for (int i = 1; i <= 5; ++i)
        points(i) = gp_Pnt(-8.0 + 4.0 * (i - 1), (i % 2) * 3.0, 5.0);
    Handle(Geom_BSplineCurve) curve = GeomAPI_PointsToBSpline(points).Curve();
    return Wrap(BRepBuilderAPI_MakeEdge(curve).Edge());
}

std::vector<IwVector3d> SampleEdge(const IwBrep& model, int n)
{
    TopExp_Explorer it(model.Data().shape, TopAbs_EDGE);
    BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    std::vector<IwVector3d> points;
    for (int i = 0; i <= n; ++i) {
        const double t = curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / n;
        const gp_Pnt p = curve.Value(t);
        points.emplace_back(p.X(), p.Y(), p.Z());
    }
    return points;
}

std::vector<double> EdgeTolerances(const IwBrep& model)
{
    std::vector<double> tolerances;
    const TopTools_IndexedMapOfShape& edges = model.Data().Edges();
    for (int e = 1; e <= edges.Extent(); ++e)
        tolerances.push_back(BRep_Tool::Tolerance(TopoDS::Edge(edges(e))));
    return tolerances;
}

std::unique_ptr<IwBrep> Extrusion(bool arc)
{
    Handle(Geom_BSplineCurve) profile;
    if (arc) {
        Handle(Geom_TrimmedCurve) half = GC_MakeArcOfCircle(gp_Pnt(8, 0, 0), gp_Pnt(0, 8, 0), gp_Pnt(-8, 0, 0)).Value();
        profile = GeomConvert::CurveToBSplineCurve(half);
    } else {
        TColgp_Array1OfPnt points(1, 5);
        for (int i = 1; i <= 5; ++i)
            points(i) = gp_Pnt(-8.0 + 4.0 * (i - 1), (i % 2) * 3.0, 0);
        profile = GeomAPI_PointsToBSpline(points).Curve();
    }
    Handle(Geom_SurfaceOfLinearExtrusion) surface = new Geom_SurfaceOfLinearExtrusion(profile, gp::DZ());
    return Wrap(BRepBuilderAPI_MakeFace(surface, profile->FirstParameter(), profile->LastParameter(), 0.0, 12.0, 1e-7)
                    .Face());
}

std::unique_ptr<IwBrep> FaceGrid(int rows, int columns)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            builder.Add(compound, BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0.05 * ((r + c) % 3)), gp::DZ()),
                                                          c * 10.0, c * 10.0 + 10.0, r * 10.0, r * 10.0 + 10.0)
                                      .Face());
    return Wrap(compound);
}

bool Write(const std::vector<const IwBrep*>& models, const std::string& path, Format format)
{
    if (format == Format::Iges) {
        IGESControl_Controller::Init();
        IGESControl_Writer writer("MM", 0);
        for (const IwBrep* model : models)
            writer.AddShape(model->Data().shape);
        writer.ComputeModel();
        return writer.Write(path.c_str());
    }
    STEPControl_Writer writer;
    for (const IwBrep* model : models)
        if (writer.Transfer(model->Data().shape, STEPControl_AsIs) != IFSelect_RetDone)
            return false;
    return writer.Write(path.c_str()) == IFSelect_RetDone;
}

bool WriteIgesWithFrames(const std::vector<const IwBrep*>& models, const std::vector<IgesFrame>& frames,
                         const std::string& path, const std::vector<IgesPlane>& planes)
{
    IGESControl_Controller::Init();
    IGESControl_Writer writer("MM", 0);
    for (const IwBrep* model : models)
        writer.AddShape(model->Data().shape);
    for (const IgesFrame& frame : frames) {
        const IwVector3d z = frame.xAxis.Cross(frame.yAxis);
        const IwVector3d axes[3] = {frame.xAxis, frame.yAxis, z};
        Handle(TColStd_HArray2OfReal) values = new TColStd_HArray2OfReal(1, 3, 1, 4);
        for (int c = 0; c < 3; ++c) {
            values->SetValue(1, c + 1, axes[c].x);
            values->SetValue(2, c + 1, axes[c].y);
            values->SetValue(3, c + 1, axes[c].z);
        }
        values->SetValue(1, 4, frame.origin.x);
        values->SetValue(2, 4, frame.origin.y);
        values->SetValue(3, 4, frame.origin.z);
        Handle(IGESGeom_TransformationMatrix) matrix = new IGESGeom_TransformationMatrix;
        matrix->Init(values);
        matrix->SetFormNumber(frame.form);
        if (!frame.label.empty())
            matrix->SetLabel(new TCollection_HAsciiString(frame.label.c_str()));
        writer.AddEntity(matrix);
    }
    for (const IgesPlane& plane : planes) {
        Handle(IGESGeom_Plane) entity = new IGESGeom_Plane;
        entity->Init(plane.a, plane.b, plane.c, plane.d, nullptr,
                     gp_XYZ(plane.attach.x, plane.attach.y, plane.attach.z), plane.size);
        if (!plane.label.empty())
            entity->SetLabel(new TCollection_HAsciiString(plane.label.c_str()));
        writer.AddEntity(entity);
    }
    writer.ComputeModel();
    return writer.Write(path.c_str());
}

bool WriteColouredStep(const std::vector<std::pair<const IwBrep*, IwVector3d>>& models, const std::string& path)
{
    Handle(TDocStd_Document) document;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(document->Main());
    for (const auto& [model, rgb] : models) {
        TDF_Label label = shapes->AddShape(model->Data().shape, false);
        colours->SetColor(label, Quantity_Color(rgb.x, rgb.y, rgb.z, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    }
    STEPCAFControl_Writer writer;
    writer.SetColorMode(true);
    const bool written = writer.Transfer(document, STEPControl_AsIs) && writer.Write(path.c_str()) == IFSelect_RetDone;
    XCAFApp_Application::GetApplication()->Close(document);
    return written;
}

bool WriteLayeredStep(const std::vector<std::pair<const IwBrep*, std::string>>& models, const std::string& path)
{
    Handle(TDocStd_Document) document;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    Handle(XCAFDoc_LayerTool) layers = XCAFDoc_DocumentTool::LayerTool(document->Main());
    for (const auto& [model, layer] : models) {
        TDF_Label label = shapes->AddShape(model->Data().shape, false);
        layers->SetLayer(label, TCollection_ExtendedString(layer.c_str()));
    }
    STEPCAFControl_Writer writer;
    writer.SetLayerMode(true);
    const bool written = writer.Transfer(document, STEPControl_AsIs) && writer.Write(path.c_str()) == IFSelect_RetDone;
    XCAFApp_Application::GetApplication()->Close(document);
    return written;
}

std::vector<FaceFigures> ReadFaces(const std::string& path, Format format)
{
    TopoDS_Shape shape;
    if (format == Format::Iges) {
        IGESControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
            return {};
        reader.TransferRoots();
        shape = reader.OneShape();
    } else {
        STEPControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
            return {};
        reader.TransferRoots();
        shape = reader.OneShape();
    }
    std::vector<FaceFigures> faces;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
        faces.push_back(Figures(TopoDS::Face(it.Current())));
    return faces;
}

long ReadStepAlone(const std::string& path, const std::function<void()>& measure)
{
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return 0;
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    measure();
    long faces = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
        ++faces;
    return faces;
}

std::vector<FaceFigures> Faces(const IwBrep& model)
{
    std::vector<FaceFigures> faces;
    for (int f = 0; f < model.GetFaceCount(); ++f)
        faces.push_back(Figures(model.Data().Face(f)));
    return faces;
}

std::vector<IwVector3d> SampleFace(const IwBrep& model, int face, int n)
{
    const TopoDS_Face& topoFace = model.Data().Face(face);
    double u0, u1, v0, v1;
    BRepTools::UVBounds(topoFace, u0, u1, v0, v1);
    Handle(Geom_Surface) surface = BRep_Tool::Surface(topoFace);
    std::vector<IwVector3d> points;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            gp_Pnt p = surface->Value(u0 + (u1 - u0) * i / (n - 1), v0 + (v1 - v0) * j / (n - 1));
            points.emplace_back(p.X(), p.Y(), p.Z());
        }
    return points;
}

} // namespace sample

namespace sample {
std::unique_ptr<IwPolyBrep> BoxMesh(const IwVector3d& low, const IwVector3d& high)
{
    auto mesh = std::make_unique<IwPolyBrep>();
    IwPolyVertex* v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = mesh->AddVertex({(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z});
    // Each loop runs counter-clockwise seen from outside.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
        mesh->AddFace({v[f[0]], v[f[1]], v[f[2]], v[f[3]]});
    return mesh;
}
} // namespace sample
