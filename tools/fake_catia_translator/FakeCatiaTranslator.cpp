// A stand-in for the CATIA translator library, built as libTfFundationsU.so: it checks and loads any
// file whose first line is "FAKE-CATIA" (a first line "FAKE-CATIA-OLD" is an unsupported version) and
// serves one product definition (millimetres, part number "PN-77") holding:
//   point "P1" (1, 2, 3) on layer 7; line "Edge" from (0, 0, 0) to (10, 0, 0); circle "Hole" of radius 5;
//   frame "Datum frame" at (10, 0, 0) turned 90 degrees; plane "Top" at z = 10; body "MechanicalTool.1"
//   (one 10 x 10 face, hidden); an entity of kind 1000999 without body; a geometric set with point "P2".
#include "cad/catia/TfuApi.h"

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace {

struct Entity
{
    int32_t kind = 0;
    std::string name;
    bool hasColor = false;
    double color[3] = {0, 0, 0};
    TfuEntity body = 0;
    std::map<std::type_index, std::vector<unsigned char>> records;
};

struct Model
{
    std::map<TfuEntity, Entity> entities;
    std::vector<std::vector<TfuEntity>> lists;
    std::vector<std::vector<double>> numbers;
    TfuModellerAttribute partNumber{"PartNumber", 4, "PN-77"};
    TfuEntity next = 100;

    TfuEntity New(int32_t kind, const char* name = "")
    {
        entities[next].kind = kind;
        entities[next].name = name;
        return next++;
    }
    template <class Record> void Set(TfuEntity entity, Record record)
    {
        record.size = uint16_t(sizeof(Record));
        auto& bytes = entities[entity].records[std::type_index(typeid(Record))];
        bytes.resize(sizeof(Record));
        std::memcpy(bytes.data(), &record, sizeof(Record));
    }
    const TfuEntity* List(std::vector<TfuEntity> items)
    {
        lists.push_back(std::move(items));
        return lists.back().data();
    }
    const double* Numbers(std::vector<double> values)
    {
        numbers.push_back(std::move(values));
        return numbers.back().data();
    }
};

Model* model = nullptr;
TfuEntity root = 0;
TfuEntity definition = 0;

void Build()
{
    model = new Model;
    Model& m = *model;
    m.lists.reserve(64);
    m.numbers.reserve(64);
    const TfuPlacement identity{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

    const TfuEntity p1 = m.New(KE_POINT, "P1");
    m.Set(p1, TfuEntityData{0, 1, 7, 1});
    const TfuEntity lineGeometry = m.New(KG_LINE);
    m.Set(lineGeometry, TfuLineData{0, 0.0, 0.01, identity});
    const TfuEntity line = m.New(KE_CURVE, "Edge");
    m.entities[line].body = lineGeometry; // the curve's geometry
    m.entities[line].hasColor = true;
    m.entities[line].color[0] = 1.0;
    const TfuEntity circleGeometry = m.New(KG_CIRCLE);
    m.Set(circleGeometry, TfuCircleData{0, 0.0, 1.0, 6.283185307179586, 0.0, identity, 1.0, 5.0, 5.0});
    const TfuEntity circle = m.New(KE_CURVE, "Hole");
    m.entities[circle].body = circleGeometry;
    const TfuEntity frame = m.New(KE_COORDINATE_SYSTEM, "Datum frame");
    m.Set(frame, TfuCoordinateSystemData{0, {10, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 0, 1.0});

    auto squareBody = [&](double size, double z, bool planar) {
        const TfuEntity surface = m.New(planar ? 0 : KG_NURBS_SURFACE);
        if (planar)
            m.Set(surface, TfuPlaneData{0, {{0, 0, z}, {1, 0, 0}, {0, 1, 0}}});
        const double* knots = m.Numbers({0, 0, 1, 1});
        m.Set(surface, TfuNurbsSurfaceData{0, 1, 1, 2, 2,
                                           m.Numbers({0, 0, z, 0, size, z, size, 0, z, size, size, z}), nullptr, 4,
                                           4, knots, knots});
        const TfuEntity face = m.New(0);
        m.Set(face, TfuFaceData{0, surface, 1});
        const TfuEntity shell = m.New(0);
        m.Set(shell, TfuShellData{0, 1, m.List({face}), 0});
        const TfuEntity region = m.New(0);
        m.Set(region, TfuRegionData{0, 1, m.List({shell})});
        const TfuEntity body = m.New(0);
        m.Set(body, TfuBodyData{0, 1, m.List({region}), 0.001, 1.0});
        return body;
    };
    const TfuEntity plane = m.New(KE_PLANE, "Top");
    m.entities[plane].body = squareBody(20, 10, true);
    const TfuEntity solid = m.New(1000020, "MechanicalTool.1");
    m.entities[solid].body = squareBody(10, 0, false);
    m.Set(solid, TfuEntityData{0, 0, 0, 2});
    const TfuEntity unknown = m.New(1000999, "Sketch");
    const TfuEntity p2 = m.New(KE_POINT, "P2");
    const TfuEntity set = m.New(KE_GEOMETRIC_SET, "Set");
    m.Set(set, TfuGeometricSetData{0, {1, 0, 0, 0}, {m.List({p2}), nullptr, nullptr, nullptr}});

    definition = m.New(0, "Part");
    m.Set(definition, TfuProductDefinitionItems{0, 8, m.List({p1, line, circle, frame, plane, solid, unknown, set}), 0});
    m.Set(definition, TfuProductDefinitionData{0, 1.0});
    root = m.New(0, "Model");
    m.Set(root, TfuModelFileData{0, 1, m.List({definition})});
}

template <class Record> int32_t Serve(TfuEntity entity, Record* record)
{
    if (!model || !record || record->size != sizeof(Record))
        return -1;
    auto found = model->entities.find(entity);
    if (found == model->entities.end())
        return -2;
    auto bytes = found->second.records.find(std::type_index(typeid(Record)));
    if (bytes == found->second.records.end())
        return -3;
    std::memcpy(static_cast<void*>(record), bytes->second.data(), sizeof(Record));
    return 0;
}

const Entity* Find(TfuEntity entity)
{
    if (!model)
        return nullptr;
    auto found = model->entities.find(entity);
    return found == model->entities.end() ? nullptr : &found->second;
}

std::string FirstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

TfuReportCallback reportState = nullptr, reportTotal = nullptr, reportPosition = nullptr;

} // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT int32_t TfuInitialize(uint32_t) { return 0; }
FAKE_EXPORT int32_t TfuSetProgressCallbacks(TfuReportCallback state, TfuReportCallback total,
                                            TfuReportCallback position, TfuEndCallback)
{
    reportState = state;
    reportTotal = total;
    reportPosition = position;
    return 0;
}
FAKE_EXPORT int32_t TfuBegin() { return 0; }
FAKE_EXPORT int32_t TfuSetOptions(const uint8_t* options) { return options && options[0] == 56 ? 0 : -1; }
FAKE_EXPORT int32_t TfuCheckFile(const char* path, int32_t, int32_t* kind)
{
    const std::string line = FirstLine(path);
    *kind = 1;
    if (line == "FAKE-CATIA-OLD")
        return -1007;
    return line == "FAKE-CATIA" ? 0 : -1;
}
FAKE_EXPORT int32_t TfuLoadModel(const char* path, int32_t, int32_t, TfuEntity* loaded)
{
    if (FirstLine(path) != "FAKE-CATIA")
        return -1;
    if (reportState) {
        reportState(2);
        reportTotal(4);
        for (int i = 1; i <= 4; ++i)
            reportPosition(i);
    }
    delete model;
    Build();
    *loaded = root;
    return 0;
}
FAKE_EXPORT int32_t TfuFreeModel(TfuEntity)
{
    delete model;
    model = nullptr;
    return 0;
}
FAKE_EXPORT int32_t TfuEndBegin() { return 0; }
FAKE_EXPORT int32_t TfuEnd() { return 0; }

FAKE_EXPORT int32_t TfuIsKindOf(TfuEntity entity, int32_t kind)
{
    const Entity* found = Find(entity);
    return found && found->kind == kind;
}
FAKE_EXPORT int32_t TfuGetKind(TfuEntity entity, int32_t* kind)
{
    const Entity* found = Find(entity);
    if (!found)
        return -2;
    *kind = found->kind;
    return 0;
}
FAKE_EXPORT int32_t TfuGetName(TfuEntity entity, const char** name)
{
    const Entity* found = Find(entity);
    if (!found)
        return -2;
    *name = found->name.c_str();
    return 0;
}
FAKE_EXPORT int32_t TfuGetColor(TfuEntity entity, double* red, double* green, double* blue)
{
    const Entity* found = Find(entity);
    if (!found || !found->hasColor)
        return -1;
    *red = found->color[0];
    *green = found->color[1];
    *blue = found->color[2];
    return 0;
}
FAKE_EXPORT int32_t TfuGetEntityData(TfuEntity entity, TfuEntityData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetModelFileData(TfuEntity entity, TfuModelFileData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeModelFileData(TfuModelFileData*) { return 0; }
FAKE_EXPORT int32_t TfuGetModellerAttributes(TfuEntity entity, TfuModellerAttributes* data)
{
    if (entity != definition || !model)
        return -1;
    data->count = 1;
    data->attributes = &model->partNumber;
    return 0;
}
FAKE_EXPORT int32_t TfuFreeModellerAttributes(TfuModellerAttributes*) { return 0; }
FAKE_EXPORT int32_t TfuGetProductDefinitionItems(TfuEntity entity, TfuProductDefinitionItems* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuFreeProductDefinitionItems(TfuProductDefinitionItems*) { return 0; }
FAKE_EXPORT int32_t TfuGetProductDefinitionData(TfuEntity entity, TfuProductDefinitionData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuFreeProductDefinitionData(TfuProductDefinitionData*) { return 0; }
FAKE_EXPORT int32_t TfuGetGeometricSetData(TfuEntity entity, TfuGeometricSetData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeGeometricSetData(TfuGeometricSetData*) { return 0; }
FAKE_EXPORT int32_t TfuGetPointData(TfuEntity entity, double* xyz)
{
    const Entity* found = Find(entity);
    if (!found || found->kind != KE_POINT)
        return -2;
    const bool first = found->name == "P1";
    xyz[0] = first ? 1 : 4;
    xyz[1] = first ? 2 : 5;
    xyz[2] = first ? 3 : 6;
    return 0;
}
FAKE_EXPORT int32_t TfuGetCurveGeometry(TfuEntity entity, TfuEntity* geometry)
{
    const Entity* found = Find(entity);
    if (!found || found->kind != KE_CURVE)
        return -2;
    *geometry = found->body;
    return 0;
}
FAKE_EXPORT int32_t TfuGetLineData(TfuEntity entity, TfuLineData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetCircleData(TfuEntity entity, TfuCircleData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetCurveAsNurbs(TfuEntity, const TfuCurveAsNurbsParameters*, TfuNurbsCurveData*) { return -1; }
FAKE_EXPORT int32_t TfuFreeNurbsCurveData(TfuNurbsCurveData*) { return 0; }
FAKE_EXPORT int32_t TfuGetCoordinateSystemData(TfuEntity entity, TfuCoordinateSystemData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetBody(TfuEntity entity, TfuEntity* body)
{
    const Entity* found = Find(entity);
    if (!found || !found->body || found->kind == KE_CURVE)
        return -1;
    *body = found->body;
    return 0;
}
FAKE_EXPORT int32_t TfuCheckBody(TfuEntity, uint32_t* status)
{
    *status = 0;
    return 0;
}
FAKE_EXPORT int32_t TfuGetBodyData(TfuEntity entity, TfuBodyData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeBodyData(TfuBodyData*) { return 0; }
FAKE_EXPORT int32_t TfuGetRegionData(TfuEntity entity, TfuRegionData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeRegionData(TfuRegionData*) { return 0; }
FAKE_EXPORT int32_t TfuGetShellData(TfuEntity entity, TfuShellData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeShellData(TfuShellData*) { return 0; }
FAKE_EXPORT int32_t TfuGetFaceData(TfuEntity entity, TfuFaceData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeFaceData(TfuFaceData*) { return 0; }
FAKE_EXPORT int32_t TfuGetNurbsSurfaceData(TfuEntity entity, TfuNurbsSurfaceData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeNurbsSurfaceData(TfuNurbsSurfaceData*) { return 0; }
FAKE_EXPORT int32_t TfuGetPlaneData(TfuEntity entity, TfuPlaneData* data) { return Serve(entity, data); }
