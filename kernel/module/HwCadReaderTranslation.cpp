#include "kernel/module/HwCadReaderTranslation.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/module/HwIgesNumbers.h"
#include "kernel/module/HwStepStyles.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/vdafs/HwVdafsRead.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_Graph.hxx>
#include <gp_GTrsf.hxx>
#include <IGESGraph_Color.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <StepData_StepModel.hxx>
#include <StepGeom_Axis2Placement3d.hxx>
#include <StepGeom_CartesianPoint.hxx>
#include <StepGeom_Direction.hxx>
#include <StepGeom_Plane.hxx>
#include <StepRepr_Representation.hxx>
#include <StepRepr_RepresentationItem.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Transfer_TransientProcess.hxx>
#include <TransferBRep.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_Reader.hxx>
#include <XSControl_WorkSession.hxx>
#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <fstream>
#include <memory>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <numbers>
#include <vector>

namespace {

// A coordinate system: origin in file units and unit axes.
struct CoordinateSystem
{
    IwVector3d origin, xAxis, yAxis, zAxis;
};

// A shape, or (with no shape) a coordinate system.
struct Entity
{
    TopoDS_Shape shape;
    TopoDS_Shape read; // the shape as the file gave it, before it was put in file units
    HwAttributes attributes;
    CoordinateSystem frame;
};

std::string Text(const Handle(TCollection_HAsciiString)& text) { return text.IsNull() ? "" : text->ToCString(); }

// Millimetres per unit of a header unit code, 0 for an unknown code.
double MillimetresPerUnit(int code)
{
    switch (code) {
    case 0: return 25.4;
    case 1: return 1.0;
    case 2: return 304.8;
    case 4: return 1000.0;
    case 8: return 10.0;
    default: return 0.0;
    }
}

// The transfer gives millimetres; hand geometry over in the file's own unit.
TopoDS_Shape ToFileUnits(const TopoDS_Shape& shape, int unitCode)
{
    double mm = MillimetresPerUnit(unitCode);
    if (mm == 0.0 || mm == 1.0)
        return shape;
    gp_Trsf scaling;
    scaling.SetScaleFactor(1.0 / mm);
    return BRepBuilderAPI_Transform(shape, scaling, true).Shape();
}

// Walks the entities and hands each to the receptacle; stops at the first answer other than success.
class EntityPasser
{
public:
    // The name of a shape of the file, empty when it has none.
    using NameOf = std::function<std::string(const TopoDS_Shape&)>;

    EntityPasser(HwTSLibReceptacleInterface& receptacle, HwMessageLogger& logger, NameOf nameOf)
        : m_receptacle(receptacle), m_logger(logger), m_nameOf(std::move(nameOf))
    {}

    void Count(const TopoDS_Shape& shape)
    {
        switch (shape.ShapeType()) {
        case TopAbs_COMPOUND:
            for (TopoDS_Iterator it(shape); it.More(); it.Next())
                Count(it.Value());
            break;
        case TopAbs_VERTEX: ++m_points; break;
        case TopAbs_EDGE: ++m_curves; break;
        case TopAbs_WIRE:
            for (TopoDS_Iterator it(shape); it.More(); it.Next())
                ++m_curves;
            break;
        default: ++m_breps; break;
        }
    }

    IwStatus PassCounts() { return m_receptacle.PassEntityCounts(m_points, m_curves, 0, m_breps); }

    IwStatus PassFrame(const CoordinateSystem& frame, const HwAttributes& attributes)
    {
        if (!m_receptacle.WantsCoordinateSystems())
            return IW_SUCCESS;
        return m_receptacle.PassCoordinateSystem(++m_id, frame.origin, frame.xAxis, frame.yAxis, frame.zAxis,
                                                 attributes);
    }

    // `read` is the shape as the file gave it (null when it is not known): its parts are named in the file.
    IwStatus Pass(const TopoDS_Shape& shape, const TopoDS_Shape& read, const HwAttributes& attributes)
    {
        IwStatus status = IW_SUCCESS;
        switch (shape.ShapeType()) {
        case TopAbs_COMPOUND: {
            // A part of a compound keeps its own name; a scaled copy keeps the order of its parts.
            TopoDS_Iterator readPart;
            if (!read.IsNull())
                readPart.Initialize(read);
            for (TopoDS_Iterator it(shape); it.More() && status == IW_SUCCESS; it.Next()) {
                HwAttributes part = attributes;
                TopoDS_Shape readShape;
                if (readPart.More()) {
                    readShape = readPart.Value();
                    readPart.Next();
                    if (std::string name = m_nameOf ? m_nameOf(readShape) : std::string(); !name.empty())
                        part.name = name;
                }
                status = Pass(it.Value(), readShape, part);
            }
            return status;
        }
        case TopAbs_VERTEX:
            if (!m_receptacle.WantsPoints())
                return IW_SUCCESS;
            return m_receptacle.PassPoint(++m_id, kernel::FromXYZ(BRep_Tool::Pnt(TopoDS::Vertex(shape)).XYZ()),
                                          attributes);
        case TopAbs_WIRE:
            for (TopoDS_Iterator it(shape); it.More() && status == IW_SUCCESS; it.Next())
                status = Pass(it.Value(), TopoDS_Shape(), attributes);
            return status;
        case TopAbs_EDGE: return m_receptacle.WantsCurves() ? PassEdge(TopoDS::Edge(shape), attributes) : IW_SUCCESS;
        default: {
            if (!m_receptacle.WantsSurfaces())
                return IW_SUCCESS;
            auto* brep = new IwBrep();
            brep->Data().SetShape(shape);
            return m_receptacle.PassBrep(++m_id, brep, attributes);
        }
        }
    }

private:
    IwStatus PassEdge(const TopoDS_Edge& edge, const HwAttributes& attributes)
    {
        if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
            return IW_SUCCESS;
        try {
            BRepAdaptor_Curve curve(edge);
            double first = curve.FirstParameter(), last = curve.LastParameter();
            if (curve.GetType() == GeomAbs_Line)
                return m_receptacle.PassLine(++m_id, kernel::FromXYZ(curve.Value(first).XYZ()),
                                             kernel::FromXYZ(curve.Value(last).XYZ()), attributes);
            if (curve.GetType() == GeomAbs_Circle) {
                gp_Circ circle = curve.Circle();
                gp_Ax2 axes = circle.Position();
                // The arc starts on the x axis: turn the axes to the first parameter.
                if (edge.Orientation() == TopAbs_REVERSED)
                    std::swap(first, last), axes = gp_Ax2(axes.Location(), axes.Direction().Reversed(), axes.XDirection());
                axes.Rotate(gp_Ax1(axes.Location(), axes.Direction()), edge.Orientation() == TopAbs_REVERSED ? -first : first);
                return m_receptacle.PassCircle(++m_id, kernel::FromXYZ(axes.Location().XYZ()),
                                               kernel::FromXYZ(axes.XDirection().XYZ()),
                                               kernel::FromXYZ(axes.YDirection().XYZ()), circle.Radius(),
                                               std::abs(last - first), attributes);
            }
            TopLoc_Location location;
            Handle(Geom_Curve) geometry = BRep_Tool::Curve(edge, location, first, last);
            if (geometry.IsNull())
                return IW_SUCCESS;
            auto kernelCurve = std::make_unique<IwBSplineCurve>();
            kernelCurve->Data().curve = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(geometry, first, last));
            if (!location.IsIdentity())
                kernelCurve->Data().curve->Transform(location.Transformation());
            return m_receptacle.PassCurve(++m_id, kernelCurve.release(), attributes);
        } catch (const Standard_Failure& failure) {
            m_logger.Log(std::string("Curve skipped: ") + failure.GetMessageString());
            return IW_SUCCESS;
        }
    }

    HwTSLibReceptacleInterface& m_receptacle;
    HwMessageLogger& m_logger;
    NameOf m_nameOf;
    long m_id = 0, m_points = 0, m_curves = 0, m_breps = 0;
};

IwStatus PassAll(std::vector<Entity>& entities, HwTSLibReceptacleInterface& receptacle, HwMessageLogger& logger,
                 EntityPasser::NameOf nameOf = {})
{
    if (entities.empty()) {
        logger.Note("No geometry could be read from the file.");
        return IW_ERR_FILE;
    }
    EntityPasser passer(receptacle, logger, std::move(nameOf));
    for (const Entity& entity : entities)
        if (!entity.shape.IsNull())
            passer.Count(entity.shape);
    IwStatus status = passer.PassCounts();
    for (size_t i = 0; i < entities.size() && status == IW_SUCCESS; ++i)
        status = entities[i].shape.IsNull() ? passer.PassFrame(entities[i].frame, entities[i].attributes)
                                            : passer.Pass(entities[i].shape, entities[i].read, entities[i].attributes);
    return status;
}

int IgesUnitCode(int flag)
{
    switch (flag) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 6: return 4;
    case 10: return 8;
    default: return 10;
    }
}

// The entity's own colour, as red, green and blue of 0 to 1; false when it gives none.
bool IgesColour(const Handle(IGESData_IGESEntity)& entity, double rgb[3])
{
    static const double ranks[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                       {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    if (entity.IsNull())
        return false;
    if (entity->DefColor() == IGESData_DefValue && entity->RankColor() >= 1 && entity->RankColor() <= 8) {
        std::copy(ranks[entity->RankColor() - 1], ranks[entity->RankColor() - 1] + 3, rgb);
        return true;
    }
    if (entity->DefColor() == IGESData_DefReference) {
        Handle(IGESGraph_Color) color = Handle(IGESGraph_Color)::DownCast(entity->Color());
        if (!color.IsNull()) {
            color->RGBIntensity(rgb[0], rgb[1], rgb[2]);
            for (int c = 0; c < 3; ++c)
                rgb[c] /= 100.0;
            return true;
        }
    }
    return false;
}

// A model's first face, null for a shape without faces.
TopoDS_Shape FirstFace(const TopoDS_Shape& shape)
{
    TopExp_Explorer faces(shape, TopAbs_FACE);
    return faces.More() ? faces.Current() : TopoDS_Shape();
}

void IgesAttributes(const Handle(IGESData_IGESEntity)& entity, HwAttributes& attributes)
{
    if (entity.IsNull())
        return;
    // Labels fill fixed 8-column fields: the blanks after them are no part of the name.
    auto trimmed = [](std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    if (entity->HasName())
        attributes.name = trimmed(Text(entity->NameValue()));
    if (entity->HasShortLabel())
        attributes.label = trimmed(Text(entity->ShortLabel()));
    if (entity->DefLevel() == IGESData_DefOne)
        attributes.levels.push_back(entity->Level());
    attributes.blanked = entity->BlankStatus() == 1;
    double rgb[3];
    if (IgesColour(entity, rgb)) {
        attributes.hasColor = true;
        attributes.red = rgb[0], attributes.green = rgb[1], attributes.blue = rgb[2];
    }
}

// A transformation matrix that defines a coordinate system: one of the coordinate-system forms (10 to
// 12), or a plain transformation (forms 0 and 1) that no entity of the file uses.
bool IsIgesCoordinateSystem(const Handle(IGESGeom_TransformationMatrix)& matrix, const Interface_Graph& graph)
{
    if (matrix.IsNull())
        return false;
    const int form = matrix->FormNumber();
    return form >= 10 || (form <= 1 && !graph.Sharings(matrix).More());
}

// The coordinate systems the file's transformation matrices define.
void IgesCoordinateSystems(const IGESControl_Reader& reader, std::vector<Entity>& entities)
{
    Handle(IGESData_IGESModel) model = reader.IGESModel();
    const Interface_Graph& graph = reader.WS()->Graph();
    for (int i = 1; i <= model->NbEntities(); ++i) {
        Handle(IGESGeom_TransformationMatrix) matrix = Handle(IGESGeom_TransformationMatrix)::DownCast(model->Value(i));
        if (!IsIgesCoordinateSystem(matrix, graph))
            continue;
        const gp_GTrsf placement = matrix->Value();
        auto column = [&](int c) {
            gp_XYZ axis(placement.Value(1, c), placement.Value(2, c), placement.Value(3, c));
            const double length = axis.Modulus();
            return length > 0.0 ? kernel::FromXYZ(axis / length) : IwVector3d();
        };
        Entity entity;
        entity.frame.origin = kernel::FromXYZ(placement.TranslationPart());
        entity.frame.xAxis = column(1);
        entity.frame.yAxis = column(2);
        entity.frame.zAxis = column(3);
        if (entity.frame.xAxis.Length() == 0.0 || entity.frame.yAxis.Length() == 0.0 || entity.frame.zAxis.Length() == 0.0)
            continue;
        IgesAttributes(matrix, entity.attributes);
        entities.push_back(entity);
    }
}

// An unbounded plane entity: a coordinate system on the plane at its symbol (else at the point nearest
// the origin), z along the normal, marked as a plane of the symbol's size.
bool IgesPlane(const Handle(IGESGeom_Plane)& plane, Entity& entity)
{
    if (plane.IsNull() || plane->HasBoundingCurve())
        return false;
    // The transformed forms are only defined for an entity with its own transformation.
    const bool moved = plane->HasTransf();
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    if (moved)
        plane->TransformedEquation(a, b, c, d);
    else
        plane->Equation(a, b, c, d);
    const gp_XYZ normal(a, b, c);
    if (!(normal.Modulus() > 0.0) || !std::isfinite(d))
        return false;
    const gp_Ax3 position = gp_Pln(a, b, c, -d).Position();
    gp_XYZ origin = position.Location().XYZ();
    if (plane->HasSymbolAttach()) {
        const gp_XYZ attach = (moved ? plane->TransformedSymbolAttach() : plane->SymbolAttach()).XYZ();
        origin = attach - normal * ((normal.Dot(attach) - d) / normal.SquareModulus());
    }
    entity.frame.origin = kernel::FromXYZ(origin);
    entity.frame.xAxis = kernel::FromXYZ(position.XDirection().XYZ());
    entity.frame.yAxis = kernel::FromXYZ(position.YDirection().XYZ());
    entity.frame.zAxis = kernel::FromXYZ(position.Direction().XYZ());
    IgesAttributes(plane, entity.attributes);
    entity.attributes.plane = true;
    entity.attributes.planeSize = plane->SymbolSize();
    return true;
}

// The unbounded planes that no other entity of the file uses.
void IgesPlanes(const IGESControl_Reader& reader, std::vector<Entity>& entities)
{
    Handle(IGESData_IGESModel) model = reader.IGESModel();
    const Interface_Graph& graph = reader.WS()->Graph();
    for (int i = 1; i <= model->NbEntities(); ++i)
        if (Entity plane; !graph.Sharings(model->Value(i)).More() &&
                          IgesPlane(Handle(IGESGeom_Plane)::DownCast(model->Value(i)), plane))
            entities.push_back(plane);
}

// A STEP direction as a unit vector; false when it is missing or has no length.
bool StepDirection(const Handle(StepGeom_Direction)& direction, gp_XYZ& unit)
{
    if (direction.IsNull() || direction->NbDirectionRatios() != 3)
        return false;
    unit.SetCoord(direction->DirectionRatiosValue(1), direction->DirectionRatiosValue(2),
                  direction->DirectionRatiosValue(3));
    if (!(unit.Modulus() > 0.0) || !std::isfinite(unit.Modulus()))
        return false;
    unit.Normalize();
    return true;
}

// A plane no other entity uses: a coordinate system at its placement marked as a plane.
bool StepPlane(const Handle(StepGeom_Plane)& plane, Entity& entity)
{
    if (plane.IsNull() || plane->Position().IsNull() || plane->Position()->Location().IsNull())
        return false;
    const Handle(StepGeom_Axis2Placement3d)& position = plane->Position();
    const Handle(StepGeom_CartesianPoint)& location = position->Location();
    gp_XYZ z(0, 0, 1), x(1, 0, 0);
    if (location->NbCoordinates() != 3 || (position->HasAxis() && !StepDirection(position->Axis(), z)) ||
        (position->HasRefDirection() && !StepDirection(position->RefDirection(), x)))
        return false;
    const gp_XYZ origin(location->CoordinatesValue(1), location->CoordinatesValue(2), location->CoordinatesValue(3));
    if (!std::isfinite(origin.Modulus()))
        return false;
    gp_Ax3 axes;
    try {
        axes = gp_Ax3(gp_Pnt(origin), gp_Dir(z), gp_Dir(x));
    } catch (const Standard_Failure&) {
        return false; // X along the normal
    }
    entity.frame.origin = kernel::FromXYZ(origin);
    entity.frame.xAxis = kernel::FromXYZ(axes.XDirection().XYZ());
    entity.frame.yAxis = kernel::FromXYZ(axes.YDirection().XYZ());
    entity.frame.zAxis = kernel::FromXYZ(axes.Direction().XYZ());
    entity.attributes.name = Text(plane->Name());
    entity.attributes.plane = true;
    return true;
}

// A plane is a frame of its own when it is loose or an item of representations only, not a face's surface.
bool OnlyRepresentationsShare(const Interface_Graph& graph, const Handle(Standard_Transient)& entity)
{
    for (Interface_EntityIterator sharing = graph.Sharings(entity); sharing.More(); sharing.Next())
        if (!sharing.Value()->IsKind(STANDARD_TYPE(StepRepr_Representation)))
            return false;
    return true;
}

void StepPlanes(const STEPControl_Reader& reader, std::vector<Entity>& entities)
{
    Handle(StepData_StepModel) model = reader.StepModel();
    const Interface_Graph& graph = reader.WS()->Graph();
    for (int i = 1; i <= model->NbEntities(); ++i)
        if (Entity plane; OnlyRepresentationsShare(graph, model->Value(i)) &&
                          StepPlane(Handle(StepGeom_Plane)::DownCast(model->Value(i)), plane))
            entities.push_back(plane);
}

// The file's check messages for the operator: each text once, with the entity it was first met on and how
// many more; only the first few texts.
void NoteChecks(const Interface_CheckIterator& checks, HwMessageLogger& logger)
{
    constexpr size_t kMostTexts = 8;
    struct Seen
    {
        std::string text;
        int entity;
        int more;
    };
    std::vector<Seen> seen;
    long others = 0;
    auto add = [&](const char* kind, const char* message, int entity) {
        const std::string text = std::string(kind) + ": " + message;
        for (Seen& s : seen)
            if (s.text == text)
                return void(++s.more);
        if (seen.size() < kMostTexts)
            seen.push_back({text, entity, 0});
        else
            ++others;
    };
    for (checks.Start(); checks.More(); checks.Next()) {
        const Handle(Interface_Check)& check = checks.Value();
        for (int i = 1; i <= check->NbFails(); ++i)
            add("Fail", check->CFail(i), checks.Number());
        for (int i = 1; i <= check->NbWarnings(); ++i)
            add("Warning", check->CWarning(i), checks.Number());
    }
    for (const Seen& s : seen)
        logger.Note(s.text + (s.entity > 0 ? " (entity #" + std::to_string(s.entity) + ")" : std::string()) +
                    (s.more > 0 ? " and " + std::to_string(s.more) + " more alike" : std::string()));
    if (others > 0)
        logger.Note(std::to_string(others) + " further messages are in the import log.");
}

void NoteTransferChecks(const XSControl_Reader& reader, HwMessageLogger& logger)
{
    const Handle(XSControl_TransferReader)& transfers = reader.WS()->TransferReader();
    if (!transfers.IsNull() && !transfers->TransientProcess().IsNull())
        NoteChecks(transfers->TransientProcess()->CheckList(false), logger);
}

using StepNameMap = NCollection_DataMap<TopoDS_Shape, std::string, TopTools_ShapeMapHasher>;

// The shape's own name, else, for a shape that is no compound, that of its first named part down to its
// faces and edges: a fitted surface is a product whose shell has no name but whose face does.
std::string NameWithin(const StepNameMap& names, const TopoDS_Shape& shape, bool top)
{
    if (const std::string* name = names.Seek(shape))
        return *name;
    const TopAbs_ShapeEnum kind = shape.ShapeType();
    if ((top && kind == TopAbs_COMPOUND) || kind == TopAbs_FACE || kind == TopAbs_EDGE || kind == TopAbs_VERTEX)
        return {};
    for (TopoDS_Iterator part(shape); part.More(); part.Next())
        if (std::string name = NameWithin(names, part.Value(), false); !name.empty())
            return name;
    return {};
}

// The names of the representation items the shapes were made from, by shape (as the file gave it, before
// it was put in file units); the results are mapped once, at the first lookup.
EntityPasser::NameOf StepNames(const Handle(XSControl_TransferReader)& transfers)
{
    auto names = std::make_shared<StepNameMap>();
    auto mapped = std::make_shared<bool>(false);
    return [transfers, names, mapped](const TopoDS_Shape& shape) {
        if (!*mapped) {
            *mapped = true;
            const Handle(Transfer_TransientProcess) process = transfers->TransientProcess();
            for (int i = 1; !process.IsNull() && i <= process->NbMapped(); ++i) {
                const Handle(StepRepr_RepresentationItem) item =
                    Handle(StepRepr_RepresentationItem)::DownCast(process->Mapped(i));
                if (item.IsNull() || item->Name().IsNull() || item->Name()->IsEmpty())
                    continue;
                const TopoDS_Shape made = TransferBRep::ShapeResult(process->MapItem(i));
                if (!made.IsNull() && !names->IsBound(made))
                    names->Bind(made, Text(item->Name()));
            }
        }
        return NameWithin(*names, shape, true);
    };
}

// A file the reader refused: why, and its load messages.
IwStatus ReadFailed(HwMessageLogger& logger, const std::string& path, const char* format, IFSelect_ReturnStatus status,
                    const XSControl_Reader* reader)
{
    logger.Log("The file " + path + " could not be read as " + format + ".");
    std::ifstream file(path, std::ios::binary);
    char start[3] = {};
    file.read(start, sizeof start);
    if (std::string(start, size_t(file.gcount())) == "\xEF\xBB\xBF") {
        logger.Note(std::string("The file starts with a UTF-8 byte-order mark, which the ") + format +
                    " reader does not read.");
        return IW_ERR_FILE;
    }
    logger.Note(status == IFSelect_RetVoid ? "The file holds no entities."
                                           : std::string("The file is not well-formed ") + format + " data.");
    if (reader)
        NoteChecks(reader->WS()->ModelCheckList(false), logger);
    return IW_ERR_FILE;
}

IwStatus ReadIges(const std::string& path, HwMessageLogger& logger, HwTSLibReceptacleInterface& receptacle)
{
    if (HwDetectCadFormat(path) != 1)
        return ReadFailed(logger, path, "IGES", IFSelect_RetError, nullptr);
    if (const std::string refused = HwIgesNonFiniteNumber(path); !refused.empty()) {
        logger.Log("The file " + path + " could not be read as IGES.");
        logger.Note(refused);
        return IW_ERR_FILE;
    }
    try {
        IGESControl_Reader reader;
        if (const IFSelect_ReturnStatus read = reader.ReadFile(path.c_str()); read != IFSelect_RetDone)
            return ReadFailed(logger, path, "IGES", read, &reader);
        NoteChecks(reader.WS()->ModelCheckList(false), logger);
        const IGESData_GlobalSection& global = reader.IGESModel()->GlobalSection();
        HwHeader header;
        header.softwareSource = Text(global.SendName());
        header.preprocessor = Text(global.SystemId());
        header.author = Text(global.AuthorName());
        header.organization = Text(global.CompanyName());
        header.hasUnits = true;
        header.unitCode = IgesUnitCode(global.UnitFlag());
        header.scaleModifier = 1.0;
        header.hasTolerance = global.Resolution() > 0.0;
        header.tolerance = global.Resolution();
        IwStatus status = receptacle.PassHeader(header);
        if (status != IW_SUCCESS)
            return status;

        std::vector<Entity> entities;
        int roots = reader.NbRootsForTransfer();
        for (int i = 1; i <= roots; ++i) {
            if (reader.RootForTransfer(i)->IsKind(STANDARD_TYPE(IGESGeom_TransformationMatrix)))
                continue; // a coordinate system, passed below
            if (Entity plane; IgesPlane(Handle(IGESGeom_Plane)::DownCast(reader.RootForTransfer(i)), plane))
                continue; // a plane, passed below
            int before = reader.NbShapes();
            if (!reader.TransferOneRoot(i) || reader.NbShapes() == before) {
                logger.Log("Entity " + std::to_string(i) + " could not be transferred.");
                continue;
            }
            Entity entity;
            const TopoDS_Shape read = reader.Shape(reader.NbShapes());
            entity.shape = ToFileUnits(read, header.unitCode);
            IgesAttributes(Handle(IGESData_IGESEntity)::DownCast(reader.RootForTransfer(i)), entity.attributes);
            // The IGES entity the model's first face was made from, and that entity's colour.
            if (const TopoDS_Shape face = FirstFace(read); !face.IsNull()) {
                double rgb[3];
                const Handle(IGESData_IGESEntity) faceEntity =
                    Handle(IGESData_IGESEntity)::DownCast(reader.WS()->TransferReader()->EntityFromShapeResult(face, 3));
                if (IgesColour(faceEntity, rgb)) {
                    entity.attributes.hasFaceColor = true;
                    entity.attributes.faceRed = rgb[0], entity.attributes.faceGreen = rgb[1];
                    entity.attributes.faceBlue = rgb[2];
                }
            }
            entities.push_back(entity);
        }
        NoteTransferChecks(reader, logger);
        IgesCoordinateSystems(reader, entities);
        IgesPlanes(reader, entities);
        return PassAll(entities, receptacle, logger);
    } catch (const Standard_Failure& failure) {
        logger.Note(std::string("IGES reading failed: ") + failure.GetMessageString());
        return IW_ERR_FILE;
    }
}

IwStatus ReadStep(const std::string& path, HwMessageLogger& logger, HwTSLibReceptacleInterface& receptacle)
{
    if (HwDetectCadFormat(path) != 3)
        return ReadFailed(logger, path, "STEP", IFSelect_RetError, nullptr);
    try {
        STEPControl_Reader reader;
        if (const IFSelect_ReturnStatus read = reader.ReadFile(path.c_str()); read != IFSelect_RetDone)
            return ReadFailed(logger, path, "STEP", read, &reader);
        NoteChecks(reader.WS()->ModelCheckList(false), logger);
        APIHeaderSection_MakeHeader made(reader.StepModel());
        HwHeader header;
        if (made.IsDone()) {
            header.softwareSource = Text(made.OriginatingSystem());
            header.preprocessor = Text(made.PreprocessorVersion());
            if (made.NbAuthor() > 0)
                header.author = Text(made.AuthorValue(1));
            if (made.NbOrganization() > 0)
                header.organization = Text(made.OrganizationValue(1));
        }
        TColStd_SequenceOfAsciiString lengths, angles, solidAngles;
        reader.FileUnits(lengths, angles, solidAngles);
        if (!lengths.IsEmpty()) {
            TCollection_AsciiString unit = lengths.First();
            unit.UpperCase();
            header.hasUnits = true;
            header.unitCode = unit == "MM" || unit == "MILLIMETRE" ? 1
                              : unit == "INCH" || unit == "IN"  ? 0
                              : unit == "FT" || unit == "FOOT"  ? 2
                              : unit == "M" || unit == "METRE"  ? 4
                              : unit == "CM" || unit == "CENTIMETRE" ? 8
                                                                 : 10;
        }
        IwStatus status = receptacle.PassHeader(header);
        if (status != IW_SUCCESS)
            return status;

        reader.TransferRoots();
        std::vector<Entity> entities;
        Handle(XSControl_TransferReader) transfers = reader.WS()->TransferReader();
        const EntityPasser::NameOf nameOf = StepNames(transfers);
        const kernel::StepColours colours(reader.WS());
        const kernel::StepLevels levels(reader.WS());
        for (int i = 1; i <= reader.NbShapes(); ++i) {
            const TopoDS_Shape& read = reader.Shape(i);
            if (read.IsNull() || (read.ShapeType() == TopAbs_COMPOUND && !TopoDS_Iterator(read).More()))
                continue; // a product holding no shape, such as a plane's
            Entity entity;
            entity.read = reader.Shape(i);
            entity.shape = ToFileUnits(entity.read, header.unitCode);
            Quantity_Color colour;
            if (colours.Find(reader.Shape(i), colour)) {
                entity.attributes.hasColor = true;
                colour.Values(entity.attributes.red, entity.attributes.green, entity.attributes.blue, Quantity_TOC_RGB);
            }
            if (const TopoDS_Shape face = FirstFace(reader.Shape(i)); !face.IsNull() && colours.FindOwn(face, colour)) {
                entity.attributes.hasFaceColor = true;
                colour.Values(entity.attributes.faceRed, entity.attributes.faceGreen, entity.attributes.faceBlue,
                              Quantity_TOC_RGB);
            }
            entity.attributes.levels = levels.Find(reader.Shape(i));
            entity.attributes.name = nameOf(reader.Shape(i));
            entities.push_back(entity);
        }
        NoteTransferChecks(reader, logger);
        StepPlanes(reader, entities);
        return PassAll(entities, receptacle, logger, nameOf);
    } catch (const Standard_Failure& failure) {
        logger.Note(std::string("STEP reading failed: ") + failure.GetMessageString());
        return IW_ERR_FILE;
    }
}

} // namespace

IwStatus HwTranslateCadFile(int format, const std::string& path, HwMessageLogger& logger,
                            HwTSLibReceptacleInterface& receptacle)
{
    switch (format) {
    case 1: return ReadIges(path, logger, receptacle);
    case 2: return HwReadVdafsFile(path, logger, receptacle);
    default: return ReadStep(path, logger, receptacle);
    }
}
