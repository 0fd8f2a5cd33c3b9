// A stand-in for the 3D-PDF toolkit library, built as libA3DLIB.so: it answers the entry points the
// program calls and serves one small assembly for any file whose first line is "FAKE-PRC".
// Further lines of the file: "delay <ms>" makes loading take that long; "unit <mm>" sets the
// millimetres per model unit.
//   Fake assembly (model file)
//   └ Assembly: annotation "Note" (a text markup); children:
//     ├ Plate: B-rep "Plate" (two faces), point set "Probe points" (4 points), a 3-D tessellation
//     ├ Bolt (on layer 3, hidden, moved by (10, 20, 30)) ─ prototype Bolt ─ set ─ B-rep "Bolt" (one face)
//     └ Bolt (moved by (50, 0, 0)) ─ the same prototype
#include "cad/pdf3d/A3DApi.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace {

struct Entity
{
    int32_t type = 0;
    std::string name;
    int show = -1;  // -1: from the parent
    int layer = -1; // -1: from the parent
    int color = -1; // -1: from the parent
    Entity* coordinateSystem = nullptr;
    std::map<std::type_index, std::vector<unsigned char>> records;
};

struct Cascaded
{
    A3DBool show = 1;
    uint16_t layer = 0;
    uint32_t color = 1;
    const Entity* coordinateSystem = nullptr;
};

class Model
{
public:
    Entity* New(int32_t type, const char* name = "")
    {
        entities.push_back(std::make_unique<Entity>());
        entities.back()->type = type;
        entities.back()->name = name;
        return entities.back().get();
    }
    template <class Record> void Set(Entity* entity, Record record)
    {
        record.m_usStructSize = uint16_t(sizeof(Record));
        auto& bytes = entity->records[std::type_index(typeid(Record))];
        bytes.resize(sizeof(Record));
        std::memcpy(bytes.data(), &record, sizeof(Record));
    }
    A3DEntity** List(std::initializer_list<Entity*> items)
    {
        lists.emplace_back(items.begin(), items.end());
        return reinterpret_cast<A3DEntity**>(lists.back().data());
    }
    template <class T> T* Array(std::initializer_list<T> items)
    {
        auto* copy = new std::vector<T>(items);
        keep.emplace_back(copy, [](void* p) { delete static_cast<std::vector<T>*>(p); });
        return copy->data();
    }
    char* Text(const char* text)
    {
        texts.emplace_back(text);
        return texts.back().data();
    }
    Entity* Transformation(double tx, double ty, double tz, bool cartesian)
    {
        Entity* system = New(kA3DTypeRiCoordinateSystem);
        Entity* transformation =
            New(cartesian ? kA3DTypeMiscCartesianTransformation : kA3DTypeMiscGeneralTransformation);
        if (cartesian)
            Set(transformation, A3DMiscCartesianTransformationData{0, {0, tx, ty, tz}, {0, 2, 0, 0}, {0, 0, 3, 0},
                                                                   {0, 1, 1, 1}});
        else
            Set(transformation, A3DMiscGeneralTransformationData{0, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, tx, ty, tz, 1}});
        Set(system, A3DRiCoordinateSystemData{0, transformation});
        return system;
    }
    // A flat square face of side size at height z.
    Entity* Face(double size, double z)
    {
        Entity* surface = New(kA3DTypeSurfNurbs);
        A3DVector3dData* poles = Array<A3DVector3dData>(
            {{0, 0, 0, z}, {0, 0, size / 2, z}, {0, size, 0, z}, {0, size, size / 2, z}});
        double* knots = Array<double>({0, 0, 1, 1});
        Set(surface, A3DSurfNurbsData{0, 1, 1, 2, 2, poles, nullptr, 4, 4, knots, knots});
        Entity* face = New(kA3DTypeTopoFace);
        Set(face, A3DTopoFaceData{0, surface});
        return face;
    }
    Entity* Brep(const char* name, std::initializer_list<Entity*> faces, double size)
    {
        Entity* shell = New(kA3DTypeTopoShell);
        Set(shell, A3DTopoShellData{0, uint32_t(faces.size()), List(faces)});
        Entity* connex = New(kA3DTypeTopoConnex);
        Set(connex, A3DTopoConnexData{0, 1, List({shell})});
        Entity* context = New(kA3DTypeTopoContext);
        Set(context, A3DTopoContextData{0, 0x01, 0.001, 0.001, 0, 0, 1, 1.0});
        Entity* data = New(kA3DTypeTopoBrepData);
        Set(data, A3DTopoBrepDataData{0, 1, List({connex}), {0, 0, 0, 0}, {0, size, size / 2, 10}});
        Set(data, A3DTopoBodyData{0, 2, context});
        Entity* brep = New(kA3DTypeRiBrepModel, name);
        Set(brep, A3DRiBrepModelData{0, data, 1});
        Set(brep, A3DRiRepresentationItemData{0, nullptr, nullptr});
        return brep;
    }
    Entity* Occurrence(const char* name, double unit, std::initializer_list<Entity*> children, Entity* part,
                       Entity* prototype, std::initializer_list<Entity*> annotations = {})
    {
        Entity* occurrence = New(kA3DTypeAsmProductOccurrence, name);
        A3DAsmProductOccurrenceData data{};
        data.m_uiPOccurrencesSize = uint32_t(children.size());
        data.m_ppPOccurrences = List(children);
        data.m_pPart = part;
        data.m_pPrototype = prototype;
        data.m_uiAnnotationsSize = uint32_t(annotations.size());
        data.m_ppAnnotations = List(annotations);
        data.m_eLoadStatus = 4;
        data.m_uiProductFlags = 0x01;
        data.m_dUnit = unit;
        data.m_bUnitFromCAD = 1;
        Set(occurrence, data);
        return occurrence;
    }

    Entity* root = nullptr;
    std::vector<std::unique_ptr<Entity>> entities;
    std::deque<std::vector<Entity*>> lists;
    std::deque<std::string> texts;
    std::vector<std::unique_ptr<void, void (*)(void*)>> keep;
    std::vector<std::unique_ptr<Cascaded>> cascaded;
};

Model* Build(double unit)
{
    auto* model = new Model;
    Model& m = *model;
    Entity* plate = m.Brep("Plate", {m.Face(100, 0), m.Face(100, 10)}, 100);
    plate->color = 0;
    Entity* points = m.New(kA3DTypeRiPointSet, "Probe points");
    m.Set(points, A3DRiRepresentationItemData{});
    m.Set(points, A3DRiPointSetData{0, 4, m.Array<A3DVector3dData>({{0, 1, 1, 0}, {0, 2, 1, 0}, {0, 2, 2, 0}, {0, 1, 2, 0}})});
    Entity* mesh = m.New(kA3DTypeTess3D);
    m.Set(mesh, A3DTessBaseData{0, 1, 9, m.Array<double>({0, 0, 0, 1, 0, 0, 0, 1, 0})});
    m.Set(mesh, A3DTess3DData{0, 1, 1, 3, 0, 0, 3, 0});
    Entity* meshItem = m.New(kA3DTypeRiRepresentationItem, "Plate mesh");
    m.Set(meshItem, A3DRiRepresentationItemData{0, mesh, nullptr});
    Entity* platePart = m.New(kA3DTypeAsmPartDefinition, "Plate part");
    m.Set(platePart, A3DAsmPartDefinitionData{0, 3, m.List({plate, points, meshItem}), 0, nullptr, 0, nullptr});

    Entity* bolt = m.Brep("Bolt", {m.Face(5, 0)}, 5);
    Entity* set = m.New(kA3DTypeRiSet, "Bolt set");
    m.Set(set, A3DRiRepresentationItemData{});
    m.Set(set, A3DRiSetData{0, 1, m.List({bolt})});
    Entity* boltPart = m.New(kA3DTypeAsmPartDefinition, "");
    m.Set(boltPart, A3DAsmPartDefinitionData{0, 1, m.List({set}), 0, nullptr, 0, nullptr});
    Entity* prototype = m.Occurrence("Bolt", unit, {}, boltPart, nullptr);

    Entity* plateOccurrence = m.Occurrence("Plate", unit, {}, platePart, nullptr);
    Entity* hiddenBolt = m.Occurrence("Bolt", unit, {}, nullptr, prototype);
    hiddenBolt->layer = 3;
    hiddenBolt->show = 0;
    hiddenBolt->coordinateSystem = m.Transformation(10, 20, 30, false);
    Entity* shownBolt = m.Occurrence("Bolt", unit, {}, nullptr, prototype);
    shownBolt->coordinateSystem = m.Transformation(50, 0, 0, true);

    // The note: a matrix, a colour, a font, a text, a polyline and the matrix's end.
    const uint32_t matrix = 1u << 27, extra = 1u << 26;
    Entity* tessellation = m.New(kA3DTypeTessMarkup);
    m.Set(tessellation, A3DTessBaseData{0, 0, 24, m.Array<double>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1,
                                                                    4.5, 1.5, 0, 0, 0, 20, 0, 0})});
    uint32_t* codes = m.Array<uint32_t>({matrix, 16, extra | (11u << 21) | 1, 0, 0, extra | (13u << 21) | 2, 0, 0,
                                         (1u << 12) | 0x06, extra | (14u << 21) | 1, 2, 0, 0, 6, matrix, 0});
    char** texts = m.Array<char*>({m.Text("\xC3\x98" "10")});
    m.Set(tessellation, A3DTessMarkupData{0, 16, codes, 1, texts, m.Text("Note 1"), 0x02});
    Entity* markup = m.New(kA3DTypeMkpMarkup);
    m.Set(markup, A3DMkpMarkupData{0, tessellation, 1, 0});
    Entity* note = m.New(kA3DTypeMkpAnnotationItem, "Note");
    m.Set(note, A3DMkpAnnotationItemData{0, markup});

    Entity* assembly = m.Occurrence("Assembly", unit, {plateOccurrence, hiddenBolt, shownBolt}, nullptr, nullptr, {note});
    m.root = m.New(301, "Fake assembly");
    m.Set(m.root, A3DAsmModelFileData{0, 1, unit, 1, m.List({assembly})});
    return model;
}

// The models loaded and not yet deleted.
std::vector<Model*>& Models()
{
    static std::vector<Model*> models;
    return models;
}

const Entity* Find(const A3DEntity* handle)
{
    for (Model* model : Models())
        for (const auto& entity : model->entities)
            if (entity.get() == handle)
                return entity.get();
    return nullptr;
}

Cascaded* FindCascaded(const A3DEntity* handle)
{
    for (Model* model : Models())
        for (const auto& attributes : model->cascaded)
            if (attributes.get() == handle)
                return attributes.get();
    return nullptr;
}

template <class Record> A3DStatus Serve(const A3DEntity* handle, Record* record)
{
    if (!record)
        return -101; // A3D_INVALID_DATA_STRUCT_NULL
    if (record->m_usStructSize != sizeof(Record))
        return -100; // A3D_INVALID_DATA_STRUCT_SIZE
    if (!handle) {
        *record = Record{};
        record->m_usStructSize = sizeof(Record);
        return A3D_SUCCESS;
    }
    const Entity* entity = Find(handle);
    if (!entity)
        return -102; // A3D_INVALID_ENTITY_NULL
    auto found = entity->records.find(std::type_index(typeid(Record)));
    if (found == entity->records.end())
        return -103; // A3D_INVALID_ENTITY_TYPE
    std::memcpy(static_cast<void*>(record), found->second.data(), sizeof(Record));
    return A3D_SUCCESS;
}

// Every entity has its base data: its name and no attributes.
template <> A3DStatus Serve(const A3DEntity* handle, A3DRootBaseData* data)
{
    if (!data || data->m_usStructSize != sizeof *data)
        return -100;
    const Entity* entity = handle ? Find(handle) : nullptr;
    if (handle && !entity)
        return -102;
    *data = A3DRootBaseData{};
    data->m_usStructSize = sizeof *data;
    data->m_pcName = entity ? const_cast<char*>(entity->name.c_str()) : nullptr;
    return A3D_SUCCESS;
}

// Cascaded attributes are objects of their own, not entities of the model.
template <> A3DStatus Serve(const A3DEntity* attributes, A3DMiscCascadedAttributesData* data)
{
    if (!attributes) {
        *data = A3DMiscCascadedAttributesData{};
        data->m_usStructSize = sizeof *data;
        return A3D_SUCCESS;
    }
    const Cascaded* own = FindCascaded(attributes);
    if (!own)
        return -102;
    data->m_bShow = own->show;
    data->m_bRemoved = 0;
    data->m_usLayer = own->layer;
    data->m_sStyle = {0, own->color};
    data->m_pCoordinateSystem = const_cast<Entity*>(own->coordinateSystem);
    return A3D_SUCCESS;
}

const A3DGraphRgbColorData colors[] = {{sizeof(A3DGraphRgbColorData), 1.0, 0.5, 0.0},
                                       {sizeof(A3DGraphRgbColorData), 0.5, 0.5, 0.5}};

} // namespace

extern "C" {

#define FAKE_GET(name, record)                                                                                      \
    __attribute__((visibility("default"))) A3DStatus name(const A3DEntity* entity, record* data)                   \
    {                                                                                                               \
        return Serve(entity, data);                                                                                 \
    }
A3D_GET_ENTRY_POINTS(FAKE_GET)
#undef FAKE_GET

__attribute__((visibility("default"))) A3DStatus A3DDllInitialize(int32_t major, int32_t minor)
{
    return major == 2 && minor <= 2 ? A3D_SUCCESS : -202;
}

__attribute__((visibility("default"))) A3DStatus A3DDllTerminate() { return A3D_SUCCESS; }

__attribute__((visibility("default"))) A3DStatus A3DDllGetVersion(int32_t* major, int32_t* minor)
{
    *major = 2;
    *minor = 2;
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DAsmModelFileLoad(const char* path, const char* settingsPath,
                                                                     const char*, int32_t*, A3DEntity** modelFile)
{
    std::ifstream settings(settingsPath);
    std::string settingsText((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    if (settingsText.find("<A3D_Settings") == std::string::npos)
        return -10002; // A3D_ASMLEVEL2_CANNOT_ACCESS_XMLSETTINGS
    std::ifstream file(path);
    if (!file)
        return -301; // A3D_LOAD_CANNOT_OPEN_FILE
    std::string line;
    if (!std::getline(file, line) || line.rfind("FAKE-PRC", 0) != 0)
        return -104; // A3D_INVALID_FILE_FORMAT
    double unit = 1.0;
    int delay = 0;
    std::string word;
    while (file >> word) {
        if (word == "delay")
            file >> delay;
        else if (word == "unit")
            file >> unit;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    Model* model = Build(unit);
    Models().push_back(model);
    *modelFile = model->root;
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DAsmModelFileDelete(A3DEntity* modelFile)
{
    auto& models = Models();
    for (auto it = models.begin(); it != models.end(); ++it)
        if ((*it)->root == modelFile) {
            delete *it;
            models.erase(it);
            return A3D_SUCCESS;
        }
    return -102;
}

__attribute__((visibility("default"))) A3DStatus A3DEntityGetType(const A3DEntity* handle, int32_t* type)
{
    const Entity* entity = Find(handle);
    if (!entity)
        return -102;
    *type = entity->type;
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DMiscCascadedAttributesCreate(A3DEntity** created)
{
    if (Models().empty())
        return -1;
    Models().back()->cascaded.push_back(std::make_unique<Cascaded>());
    *created = Models().back()->cascaded.back().get();
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DMiscCascadedAttributesPush(A3DEntity* attributes,
                                                                               const A3DEntity* handle,
                                                                               const A3DEntity* parent)
{
    Cascaded* own = FindCascaded(attributes);
    const Entity* entity = Find(handle);
    if (!own || !entity)
        return -102;
    if (const Cascaded* from = FindCascaded(parent))
        *own = *from;
    if (entity->show >= 0)
        own->show = A3DBool(entity->show);
    if (entity->layer >= 0)
        own->layer = uint16_t(entity->layer);
    if (entity->color >= 0)
        own->color = uint32_t(entity->color);
    if (entity->coordinateSystem)
        own->coordinateSystem = entity->coordinateSystem;
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DMiscCascadedAttributesDelete(A3DEntity* attributes)
{
    for (Model* model : Models())
        for (auto it = model->cascaded.begin(); it != model->cascaded.end(); ++it)
            if (it->get() == attributes) {
                model->cascaded.erase(it);
                return A3D_SUCCESS;
            }
    return -102;
}

__attribute__((visibility("default"))) A3DStatus A3DGlobalGetGraphRgbColorData(uint32_t index,
                                                                               A3DGraphRgbColorData* data)
{
    if (index >= sizeof colors / sizeof colors[0])
        return -2101; // A3D_INVALID_COLOR_INDEX
    *data = colors[index];
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DGlobalGetGraphMaterialData(uint32_t, A3DGraphMaterialData*)
{
    return -2104; // A3D_INVALID_MATERIAL_INDEX
}

__attribute__((visibility("default"))) A3DStatus A3DGlobalFontKeyGet(const A3DFontKeyData* key, A3DFontData* data)
{
    if (key->m_iFontFamilyIndex != 0)
        return -9042; // A3D_MARKUP_INVALID_FONTKEY
    static char family[] = "Myriad Pro";
    data->m_pcFamilyName = family;
    data->m_eCharset = 0;
    data->m_uiSize = 12;
    data->m_cAttributes = key->m_cAttributes;
    return A3D_SUCCESS;
}

} // extern "C"
