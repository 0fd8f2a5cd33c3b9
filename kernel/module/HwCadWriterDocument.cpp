// The CAD writer's translation through Open CASCADE's documents with names and colours: a module of
// its own, loaded by the exporter on first use (kernel/HwCadWriters.cpp), so that the program starts
// without the document libraries and what they load.
#include "kernel/HwCadWriterSession.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwCircle.h"
#include "kernel/IwLine.h"
#include "kernel/module/IgesRecordBreaks.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_Name.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESGraph_Color.hxx>
#include <Interface_Static.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Failure.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPConstruct.hxx>
#include <STEPControl_Controller.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <StepGeom_Axis2Placement3d.hxx>
#include <StepGeom_CartesianPoint.hxx>
#include <StepGeom_Direction.hxx>
#include <StepGeom_Plane.hxx>
#include <StepRepr_HArray1OfRepresentationItem.hxx>
#include <StepRepr_RepresentationItem.hxx>
#include <StepShape_ShapeDefinitionRepresentation.hxx>
#include <StepShape_ShapeRepresentation.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <Transfer_FinderProcess.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferWriter.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace kernel {
// A coordinate system or plane waiting for the translation.
struct Frame
{
    IwVector3d origin, axes[3];
    HwAttributes attributes;
    TopoDS_Compound product; // STEP: the empty shape whose product holds the plane
};
} // namespace kernel

namespace {

constexpr int kIges = 1, kStep = 3;

// A header unit code as the translators name it and in metres; millimetres for an unknown code.
struct FileUnit
{
    const char* name;
    double metres;
};

FileUnit UnitOf(int code)
{
    switch (code) {
    case 0: return {"INCH", 0.0254};
    case 2: return {"FT", 0.3048};
    case 4: return {"M", 1.0};
    case 8: return {"CM", 0.01};
    default: return {"MM", 0.001};
    }
}

Handle(TCollection_HAsciiString) Ascii(const std::string& text) { return new TCollection_HAsciiString(text.c_str()); }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text's first whole UTF-8 characters that fit the bytes.
std::string WholeCharacters(const std::string& text, size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    while (bytes > 0 && IsContinuationByte(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

// The STEP writer breaks its lines at a fixed width, inside a character too: the bytes of a character
// cut at a line's end go to the start of the next line, where readers join a string's lines again.
std::string WithLinesBetweenCharacters(const std::string& file)
{
    std::string mended;
    mended.reserve(file.size());
    size_t start = 0;
    std::string carried;
    while (start < file.size()) {
        size_t end = file.find('\n', start);
        end = end == std::string::npos ? file.size() : end + 1;
        size_t text = end;
        while (text > start && (file[text - 1] == '\n' || file[text - 1] == '\r'))
            --text;
        // The bytes of the line's last character when it is not whole.
        size_t lead = text;
        while (lead > start && IsContinuationByte(file[lead - 1]))
            --lead;
        size_t cut = text;
        if (lead > start) {
            const auto first = static_cast<unsigned char>(file[lead - 1]);
            const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
            if (first >= 0xC0 && text - (lead - 1) < length)
                cut = lead - 1;
        }
        mended += carried;
        mended.append(file, start, cut - start);
        mended.append(file, text, end - text);
        carried.assign(file, cut, text - cut);
        start = end;
    }
    return mended + carried;
}

// Rewrites the written file with its lines or records broken between characters.
bool MendLineBreaks(const std::string& path, const std::function<std::string(const std::string&)>& mend)
{
    std::string file;
    {
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof())
            return false;
    }
    const std::string mended = mend(file);
    if (mended == file)
        return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(mended.data(), std::streamsize(mended.size()));
    return bool(out.flush());
}

// Gives the entity the name (short label and name property) and colour; answers the property and
// colour entities made for it.
std::vector<Handle(IGESData_IGESEntity)> SetIgesAttributes(const Handle(IGESData_IGESEntity)& entity,
                                                          const HwAttributes& attributes)
{
    std::vector<Handle(IGESData_IGESEntity)> made;
    if (!attributes.name.empty()) {
        entity->SetLabel(Ascii(WholeCharacters(attributes.name, 8)));
        Handle(IGESBasic_Name) name = new IGESBasic_Name;
        name->Init(1, Ascii(attributes.name));
        entity->AddProperty(name);
        made.push_back(name);
    }
    if (attributes.hasColor) {
        Handle(IGESGraph_Color) colour = new IGESGraph_Color;
        colour->Init(attributes.red * 100.0, attributes.green * 100.0, attributes.blue * 100.0, Ascii(""));
        entity->InitColor(colour);
        made.push_back(colour);
    }
    return made;
}

// An IGES coordinate system: a transformation matrix of form 10 with the name as its label and
// its name property.
Handle(IGESGeom_TransformationMatrix) IgesFrame(const kernel::Frame& frame)
{
    Handle(TColStd_HArray2OfReal) values = new TColStd_HArray2OfReal(1, 3, 1, 4);
    for (int c = 0; c < 3; ++c) {
        values->SetValue(1, c + 1, frame.axes[c].x);
        values->SetValue(2, c + 1, frame.axes[c].y);
        values->SetValue(3, c + 1, frame.axes[c].z);
    }
    values->SetValue(1, 4, frame.origin.x);
    values->SetValue(2, 4, frame.origin.y);
    values->SetValue(3, 4, frame.origin.z);
    Handle(IGESGeom_TransformationMatrix) matrix = new IGESGeom_TransformationMatrix;
    matrix->Init(values);
    matrix->SetFormNumber(10);
    SetIgesAttributes(matrix, frame.attributes);
    return matrix;
}

// A plane: an unbounded IGES plane through the frame's origin, normal to its Z axis, with its symbol
// there in the plane's display size.
Handle(IGESGeom_Plane) IgesPlane(const kernel::Frame& frame)
{
    const IwVector3d& normal = frame.axes[2];
    const double length = normal.Length();
    const gp_XYZ n(normal.x / length, normal.y / length, normal.z / length);
    const gp_XYZ origin(frame.origin.x, frame.origin.y, frame.origin.z);
    Handle(IGESGeom_Plane) plane = new IGESGeom_Plane;
    plane->Init(n.X(), n.Y(), n.Z(), n.Dot(origin), nullptr, origin, frame.attributes.planeSize);
    plane->SetFormNumber(0); // unbounded
    SetIgesAttributes(plane, frame.attributes);
    return plane;
}

// A STEP plane named as the object, placed at the frame's origin with its Z and X axes.
Handle(StepGeom_Plane) StepPlane(const kernel::Frame& frame)
{
    auto direction = [](const IwVector3d& axis) {
        Handle(TColStd_HArray1OfReal) ratios = new TColStd_HArray1OfReal(1, 3);
        ratios->SetValue(1, axis.x), ratios->SetValue(2, axis.y), ratios->SetValue(3, axis.z);
        Handle(StepGeom_Direction) made = new StepGeom_Direction;
        made->Init(Ascii(""), ratios);
        return made;
    };
    Handle(TColStd_HArray1OfReal) coordinates = new TColStd_HArray1OfReal(1, 3);
    coordinates->SetValue(1, frame.origin.x), coordinates->SetValue(2, frame.origin.y),
        coordinates->SetValue(3, frame.origin.z);
    Handle(StepGeom_CartesianPoint) location = new StepGeom_CartesianPoint;
    location->Init(Ascii(""), coordinates);
    Handle(StepGeom_Axis2Placement3d) position = new StepGeom_Axis2Placement3d;
    position->Init(Ascii(""), location, true, direction(frame.axes[2]), true, direction(frame.axes[0]));
    Handle(StepGeom_Plane) plane = new StepGeom_Plane;
    plane->Init(Ascii(frame.attributes.name), position);
    return plane;
}

// The entities an exported shape became: its own, else those of its faces, edges or vertices.
std::vector<Handle(IGESData_IGESEntity)> IgesEntities(const Handle(Transfer_FinderProcess)& finder,
                                                      const TopoDS_Shape& shape)
{
    auto find = [&](const TopoDS_Shape& part) {
        Handle(Standard_Transient) found;
        finder->FindTypedTransient(TransferBRep::ShapeMapper(finder, part), STANDARD_TYPE(IGESData_IGESEntity), found);
        return Handle(IGESData_IGESEntity)::DownCast(found);
    };
    // A solid written face by face is a group of its faces: both carry the attributes.
    if (Handle(IGESBasic_Group) group = Handle(IGESBasic_Group)::DownCast(find(shape)); !group.IsNull()) {
        std::vector<Handle(IGESData_IGESEntity)> members{group};
        for (int i = 1; i <= group->NbEntities(); ++i)
            members.push_back(group->Entity(i));
        return members;
    }
    if (Handle(IGESData_IGESEntity) entity = find(shape); !entity.IsNull())
        return {entity};
    std::vector<Handle(IGESData_IGESEntity)> entities;
    for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
        for (TopExp_Explorer part(shape, kind); part.More(); part.Next())
            if (Handle(IGESData_IGESEntity) entity = find(part.Current()); !entity.IsNull())
                entities.push_back(entity);
        if (!entities.empty())
            break;
    }
    return entities;
}

// The entities the shape became get its name and colour.
void CompleteIgesAttributes(IGESControl_Writer& writer, const TopoDS_Shape& shape, const HwAttributes& attributes)
{
    for (const Handle(IGESData_IGESEntity)& entity : IgesEntities(writer.TransferProcess(), shape))
        for (const Handle(IGESData_IGESEntity)& added : SetIgesAttributes(entity, attributes))
            writer.AddEntity(added);
}

// Names the items of the shape and of its solids, shells and faces that carry no name yet.
void NameStepItems(const Handle(Transfer_FinderProcess)& finder, const TopoDS_Shape& shape,
                   const Handle(TCollection_HAsciiString)& name)
{
    auto nameItem = [&](const TopoDS_Shape& part) {
        Handle(StepRepr_RepresentationItem) item = STEPConstruct::FindEntity(finder, part);
        if (!item.IsNull() && (item->Name().IsNull() || item->Name()->IsEmpty()))
            item->SetName(name);
    };
    nameItem(shape);
    for (TopAbs_ShapeEnum kind : {TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE})
        for (TopExp_Explorer part(shape, kind); part.More(); part.Next())
            nameItem(part.Current());
}

// The plane becomes an item of its product's shape representation, where readers of the products
// find it in the file's unit; loose, as before, when the product has no such representation.
// A model without entities, its header alone: the writer's own Write refuses to send an empty model.
bool WriteEmptyStep(STEPControl_Writer& writer, const std::string& path)
{
    const Handle(StepData_StepModel) model = writer.Model();
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(writer.WS()->Protocol());
    if (model.IsNull() || protocol.IsNull())
        return false;
    StepData_StepWriter text(model);
    text.SendModel(protocol);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return text.Print(out) && out.flush().good();
}

void AddStepPlane(const Handle(Transfer_FinderProcess)& finder, const Handle(StepData_StepModel)& model,
                  const kernel::Frame& frame)
{
    const Handle(StepGeom_Plane) plane = StepPlane(frame);
    Handle(Standard_Transient) found;
    finder->FindTypedTransient(TransferBRep::ShapeMapper(finder, frame.product),
                               STANDARD_TYPE(StepShape_ShapeDefinitionRepresentation), found);
    const auto definition = Handle(StepShape_ShapeDefinitionRepresentation)::DownCast(found);
    const auto representation = definition.IsNull()
                                    ? Handle(StepShape_ShapeRepresentation)()
                                    : Handle(StepShape_ShapeRepresentation)::DownCast(definition->UsedRepresentation());
    if (!representation.IsNull()) {
        const Handle(StepRepr_HArray1OfRepresentationItem)& items = representation->Items();
        const int count = items.IsNull() ? 0 : items->Length();
        Handle(StepRepr_HArray1OfRepresentationItem) more = new StepRepr_HArray1OfRepresentationItem(1, count + 1);
        for (int i = 1; i <= count; ++i)
            more->SetValue(i, items->Value(i));
        more->SetValue(count + 1, plane);
        representation->SetItems(more);
    }
    model->AddWithRefs(plane);
}

} // namespace

using kernel::Frame;

namespace
{

struct Model
{
    Model(int fileFormat, HwMessageLogger& log) : format(fileFormat), logger(log) {}
    ~Model()
    {
        if (!document.IsNull())
            XCAFApp_Application::GetApplication()->Close(document);
    }

    // The document, made by Prelude, also marks a started file for IGES, whose shapes go straight
    // to the writer.
    bool Add(const TopoDS_Shape& shape, const HwAttributes& attributes)
    {
        if (document.IsNull() || shape.IsNull())
            return false;
        if (format == kIges)
            return AddIges(shape, attributes);
        TDF_Label label = shapes->AddShape(shape, false, false);
        if (!attributes.name.empty())
            TDataStd_Name::Set(label, TCollection_ExtendedString(attributes.name.c_str(), true));
        if (attributes.hasColor)
            colours->SetColor(label, Quantity_Color(attributes.red, attributes.green, attributes.blue, Quantity_TOC_RGB),
                              XCAFDoc_ColorGen);
        named.emplace_back(shape, attributes);
        return true;
    }

    // IGES shapes go straight to the writer, scaled to the translator's millimetres, which it
    // writes in the header's unit.
    bool AddIges(const TopoDS_Shape& shape, const HwAttributes& attributes)
    {
        gp_Trsf scaling;
        scaling.SetScaleFactor(UnitOf(header.unitCode).metres * 1000.0);
        const TopoDS_Shape scaled = BRepBuilderAPI_Transform(shape, scaling, true).Shape();
        if (!Writer().AddShape(scaled))
            return false;
        CompleteIgesAttributes(*iges, scaled, attributes);
        return true;
    }

    // A point entity in the header's unit (the translator makes none of a free vertex).
    bool AddIgesPoint(const IwVector3d& point, const HwAttributes& attributes)
    {
        if (document.IsNull())
            return false;
        Handle(IGESGeom_Point) entity = new IGESGeom_Point;
        entity->Init(gp_XYZ(point.x, point.y, point.z), nullptr);
        Writer().AddEntity(entity);
        for (const Handle(IGESData_IGESEntity)& added : SetIgesAttributes(entity, attributes))
            Writer().AddEntity(added);
        return true;
    }

    IGESControl_Writer& Writer()
    {
        if (!iges) {
            IGESControl_Controller::Init();
            iges = std::make_unique<IGESControl_Writer>(UnitOf(header.unitCode).name, 0);
        }
        return *iges;
    }

    IwStatus TranslateIges()
    {
        Writer();
        for (const Frame& frame : frames) {
            if (frame.attributes.plane)
                iges->AddEntity(IgesPlane(frame));
            else
                iges->AddEntity(IgesFrame(frame));
        }
        iges->ComputeModel();
        IGESData_GlobalSection global = iges->Model()->GlobalSection();
        global.SetSendName(Ascii(header.softwareSource));
        global.SetSystemId(Ascii(header.preprocessor));
        if (header.hasTolerance)
            global.SetResolution(header.tolerance);
        iges->Model()->SetGlobalSection(global);
        return IW_SUCCESS;
    }

    IwStatus TranslateStep()
    {
        STEPControl_Controller::Init();
        Interface_Static::SetCVal("write.step.unit", UnitOf(header.unitCode).name);
        if (header.hasTolerance) {
            Interface_Static::SetIVal("write.precision.mode", 2);
            Interface_Static::SetRVal("write.precision.val", header.tolerance);
        }
        step = std::make_unique<STEPCAFControl_Writer>();
        // Nothing to write makes the empty model: the header and no entity, as IGES and VDA-FS have it.
        TDF_LabelSequence free;
        shapes->GetFreeShapes(free);
        if (!free.IsEmpty() && !step->Transfer(document, STEPControl_AsIs))
            return IW_ERR_GENERAL;
        // The name also goes on each shape's own representation item, where readers look for it.
        const Handle(Transfer_FinderProcess)& finder = step->ChangeWriter().WS()->TransferWriter()->FinderProcess();
        for (const auto& [shape, attributes] : named)
            if (!attributes.name.empty())
                NameStepItems(finder, shape, Ascii(attributes.name));
        Handle(StepData_StepModel) model = step->ChangeWriter().Model();
        for (const Frame& frame : frames)
            AddStepPlane(finder, model, frame);
        APIHeaderSection_MakeHeader made(model);
        made.SetOriginatingSystem(Ascii(header.softwareSource));
        made.SetPreprocessorVersion(Ascii(header.preprocessor));
        made.Apply(model);
        return IW_SUCCESS;
    }

    const int format;
    HwMessageLogger& logger;
    HwHeader header;
    Handle(TDocStd_Document) document;
    Handle(XCAFDoc_ShapeTool) shapes;
    Handle(XCAFDoc_ColorTool) colours;
    std::vector<std::pair<TopoDS_Shape, HwAttributes>> named;
    std::vector<Frame> frames;
    std::unique_ptr<IGESControl_Writer> iges;
    std::unique_ptr<STEPCAFControl_Writer> step;
};

class XdeCadWriterSession final : public HwCadWriterSession
{
public:
    XdeCadWriterSession(int format, HwMessageLogger& logger) : m_model(std::make_unique<Model>(format, logger)) {}

    IwStatus Prelude(const std::string& path) override;
    void SetHeader(const HwHeader& header) override;
    bool PutPoint(const IwVector3d& point, const HwAttributes& attributes) override;
    bool PutCurve(const IwBSplineCurve& curve, const HwAttributes& attributes) override;
    bool PutCircle(const IwCircle& circle, const HwAttributes& attributes) override;
    bool PutLine(const IwLine& line, const HwAttributes& attributes) override;
    bool PutCoordinateSystem(const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis,
                             const IwVector3d& zAxis, const HwAttributes& attributes) override;
    bool PutBrep(const IwBrep& brep, const HwAttributes& attributes) override;
    IwStatus Postlude() override;
    IwStatus Write(const std::string& path) override;

private:
    std::unique_ptr<Model> m_model;
};

} // namespace

IwStatus XdeCadWriterSession::Prelude(const std::string& path)
{
    if (m_model->format != kIges && m_model->format != kStep) {
        m_model->logger.Log("This installation has no writer for the format of " + path);
        return IW_ERR_NOT_SUPPORTED;
    }
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", m_model->document);
    m_model->shapes = XCAFDoc_DocumentTool::ShapeTool(m_model->document->Main());
    m_model->colours = XCAFDoc_DocumentTool::ColorTool(m_model->document->Main());
    return IW_SUCCESS;
}

void XdeCadWriterSession::SetHeader(const HwHeader& header) { m_model->header = header; }

bool XdeCadWriterSession::PutPoint(const IwVector3d& point, const HwAttributes& attributes)
{
    if (m_model->format == kIges)
        return m_model->AddIgesPoint(point, attributes);
    return m_model->Add(BRepBuilderAPI_MakeVertex(kernel::ToPnt(point)).Vertex(), attributes);
}

bool XdeCadWriterSession::PutCurve(const IwBSplineCurve& curve, const HwAttributes& attributes)
{
    const Handle(Geom_BSplineCurve)& geometry = curve.Data().curve;
    if (geometry.IsNull())
        return false;
    BRepBuilderAPI_MakeEdge edge(Handle(Geom_BSplineCurve)::DownCast(geometry->Copy()));
    return edge.IsDone() && m_model->Add(edge.Edge(), attributes);
}

// A line of the file (IGES 110, a STEP line trimmed to the segment).
bool XdeCadWriterSession::PutLine(const IwLine& line, const HwAttributes& attributes)
{
    if ((line.GetEnd() - line.GetStart()).Length() < 1e-12)
        return false;
    try {
        BRepBuilderAPI_MakeEdge edge(kernel::ToPnt(line.GetStart()), kernel::ToPnt(line.GetEnd()));
        return edge.IsDone() && m_model->Add(edge.Edge(), attributes);
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool XdeCadWriterSession::PutCircle(const IwCircle& circle, const HwAttributes& attributes)
{
    const IwVector3d normal = circle.GetXAxis().Cross(circle.GetYAxis());
    if (!(circle.GetRadius() > 0.0) || normal.Length() < 1e-12 || circle.GetXAxis().Length() < 1e-12)
        return false;
    try {
        const gp_Ax2 axes(kernel::ToPnt(circle.GetOrigin()), gp_Dir(normal.x, normal.y, normal.z),
                          gp_Dir(circle.GetXAxis().x, circle.GetXAxis().y, circle.GetXAxis().z));
        const double toRadians = M_PI / 180.0;
        BRepBuilderAPI_MakeEdge edge(gp_Circ(axes, circle.GetRadius()), circle.GetInterval().min * toRadians,
                                     std::min(circle.GetInterval().max, 360.0) * toRadians);
        return edge.IsDone() && m_model->Add(edge.Edge(), attributes);
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool XdeCadWriterSession::PutCoordinateSystem(const IwVector3d& origin, const IwVector3d& xAxis,
                                                 const IwVector3d& yAxis, const IwVector3d& zAxis,
                                                 const HwAttributes& attributes)
{
    // STEP files hold planes only, each as a product of its own named as the plane.
    if (m_model->document.IsNull() || (m_model->format != kIges && !attributes.plane))
        return false;
    Frame frame{origin, {xAxis, yAxis, zAxis}, attributes, {}};
    if (m_model->format == kStep) {
        BRep_Builder().MakeCompound(frame.product);
        const TDF_Label label = m_model->shapes->AddShape(frame.product, false, false);
        if (!attributes.name.empty())
            TDataStd_Name::Set(label, TCollection_ExtendedString(attributes.name.c_str(), true));
    }
    m_model->frames.push_back(frame);
    return true;
}

bool XdeCadWriterSession::PutBrep(const IwBrep& brep, const HwAttributes& attributes)
{
    const TopoDS_Shape& shape = brep.Data().shape;
    return !shape.IsNull() && m_model->Add(BRepBuilderAPI_Copy(shape).Shape(), attributes);
}

IwStatus XdeCadWriterSession::Postlude()
{
    Model& model = *m_model;
    if (model.document.IsNull())
        return IW_ERR_GENERAL;
    XCAFDoc_DocumentTool::SetLengthUnit(model.document, UnitOf(model.header.unitCode).metres);
    try {
        const IwStatus status = model.format == kIges ? model.TranslateIges() : model.TranslateStep();
        if (status != IW_SUCCESS)
            model.logger.Log("The entities could not be translated.");
        return status;
    } catch (const Standard_Failure& failure) {
        model.logger.Log(std::string("Translating the entities failed: ") + failure.GetMessageString());
        return IW_ERR_GENERAL;
    }
}

IwStatus XdeCadWriterSession::Write(const std::string& path)
{
    Model& model = *m_model;
    bool written = false;
    try {
        if (path.empty())
            written = false;
        else if (model.iges)
            written = model.iges->Write(path.c_str()) && MendLineBreaks(path, [&](const std::string& file) {
                          const IGESData_GlobalSection& global = model.iges->Model()->GlobalSection();
                          return kernel::WithRecordsBetweenCharacters(file, global.Separator(), global.EndMark());
                      });
        else if (model.step)
            written = (model.step->ChangeWriter().Model()->NbEntities() > 0
                           ? model.step->Write(path.c_str()) == IFSelect_RetDone
                           : WriteEmptyStep(model.step->ChangeWriter(), path)) &&
                      MendLineBreaks(path, WithLinesBetweenCharacters);
    } catch (const Standard_Failure& failure) {
        model.logger.Log(std::string("Writing failed: ") + failure.GetMessageString());
    }
    if (!written)
        model.logger.Log("The file " + path + " could not be written.");
    return written ? IW_SUCCESS : IW_ERR_FILE;
}

extern "C" __attribute__((visibility("default"))) HwCadWriterSession* veltrane_make_cad_writer_session(
    int format, HwMessageLogger* logger)
{
    return new XdeCadWriterSession(format, *logger);
}
