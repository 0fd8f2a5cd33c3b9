// A stand-in for the 3D-PDF toolkit library, built as libA3DLIB.so: it answers the entry points the
// program calls and serves one small assembly for any file whose first line is "FAKE-PRC".
// Further lines of the file: "delay <ms>" makes loading take that long; "unit <mm>" sets the
// millimetres per model unit; "model pmi" serves the annotated part below instead, "model pmi-broken"
// the same with the markup of its set's third annotation unreadable; "model trimmed" serves two
// trimmed faces side by side (below); "model trimmed-void" adds an empty connex to them,
// "model trimmed-unknown" leaves the second face's orientation unknown, "model trimmed-limits" gives
// the first edge an empty parameter interval; "model cube" serves a closed
// cube of side 10 from (0, 0, 0), "model cube-flipped" the same with its bottom's surface facing
// inward; "model holed" one square face (2, 2) to (18, 18) with the hole
// (8, 8) to (12, 12), its inner loop first.
// The environment's FAKE_A3D_VERSION ("major.minor", 2.2 without it) is the version the library
// reports, and FAKE_A3D_INITIALIZE, when set, the status its initialisation answers.
//   Fake assembly (model file)
//   └ Assembly: annotation "Note" (a text markup); children:
//     ├ Plate: B-rep "Plate" (two faces), point set "Probe points" (4 points), a 3-D tessellation
//     ├ Bolt (on layer 3, hidden, moved by (10, 20, 30)) ─ prototype Bolt ─ set ─ B-rep "Bolt" (one face)
//     └ Bolt (moved by (50, 0, 0)) ─ the same prototype
#include "cad/pdf3d/A3DApi.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// A node of the served model. Its address is the handle the caller holds, and Find accepts a
// handle by comparing addresses. What the node says about itself is kept as raw bytes per record
// type, so one struct serves for faces, curves, occurrences and markups alike.
struct Entity
{
    int32_t type = 0;
    std::string name;
    // Show, layer and color stay -1 unless a builder sets them; A3DMiscCascadedAttributesPush
    // skips negative values, so such an entity takes over what its parent passed on.
    int show = -1;  // -1: from the parent
    int layer = -1; // -1: from the parent
    int color = -1; // -1: from the parent
    uint32_t persistentId = 0;
    Entity* coordinateSystem = nullptr;
    // Keyed by record type, so one entity can answer several getters: a B-rep model carries both
    // its own record and the general representation item record. Setting the same type again
    // overwrites the earlier one.
    std::map<std::type_index, std::vector<unsigned char>> records;
};

// The result of cascading attributes down the tree. The defaults are what an entity gets when
// neither it nor a parent says otherwise: shown, layer 0, color 1.
struct Cascaded
{
    A3DBool show = 1;
    uint16_t layer = 0;
    uint32_t color = 1;
    const Entity* coordinateSystem = nullptr;
};

// Owns the whole graph of one loaded file. Records refer to each other through raw pointers into
// the containers below, so nothing in them may move or be freed singly while the model lives;
// deleting the model releases it all at once.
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
    // Stores a bytewise copy of the record, so Record must be trivially copyable and the pointers
    // in it must lead to things this model keeps. The builders leave the leading size field 0 in
    // their initialisers because it is stamped here; Serve later copies it out along with the
    // rest.
    template <class Record> void Set(Entity* entity, Record record)
    {
        record.m_usStructSize = uint16_t(sizeof(Record));
        auto& bytes = entity->records[std::type_index(typeid(Record))];
        bytes.resize(sizeof(Record));
        std::memcpy(bytes.data(), &record, sizeof(Record));
    }
    // Returns a bare array without its length, so the count in the record has to be written
    // separately and must agree with the items. The array lives as long as the model.
    A3DEntity** List(std::initializer_list<Entity*> items)
    {
        lists.emplace_back(items.begin(), items.end());
        return reinterpret_cast<A3DEntity**>(lists.back().data());
    }
    template <class T> T* Array(std::initializer_list<T> items)
    {
        // The vector is put on the heap and not touched again, so its data pointer stays good. Its
        // element type differs from call to call, hence the deleter that casts back to the right
        // vector before deleting.
        auto* copy = new std::vector<T>(items);
        keep.emplace_back(copy, [](void* p) { delete static_cast<std::vector<T>*>(p); });
        return copy->data();
    }
    // Gives a writable char pointer, as the records want it, to a string the model owns. Later
    // calls do not disturb it, since appending to a deque leaves the existing elements in place.
    char* Text(const char* text)
    {
        texts.emplace_back(text);
        return texts.back().data();
    }
    // Wraps a pure translation in a coordinate system, in one of two forms, so that readers meet
    // both.
    Entity* Transformation(double tx, double ty, double tz, bool cartesian)
    {
        Entity* system = New(kA3DTypeRiCoordinateSystem);
        Entity* transformation =
            New(cartesian ? kA3DTypeMiscCartesianTransformation : kA3DTypeMiscGeneralTransformation);
        // The axis vectors are 2 and 3 long while the scale is 1, so a reader that uses them
        // without normalising would stretch the part by those factors.
        if (cartesian)
            Set(transformation, A3DMiscCartesianTransformationData{0, {0, tx, ty, tz}, {0, 2, 0, 0}, {0, 0, 3, 0},
                                                                   {0, 1, 1, 1}});
        else
            Set(transformation, A3DMiscGeneralTransformationData{0, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, tx, ty, tz, 1}});
        // The general form holds the matrix column by column: the translation is in elements 12 to
        // 14, after the three axis columns.
        Set(system, A3DRiCoordinateSystemData{0, transformation});
        return system;
    }
    // A flat square face of side size at height z.
    Entity* Face(double size, double z)
    {
        Entity* surface = New(kA3DTypeSurfNurbs);
        // The poles reach size along x and size / 2 along y, so Face(100, 0) covers 100 by 50 at z
        // = 0. The second pole differs from the first in y, unlike the order in
        // FlatTopology::Plane, where the first axis comes first.
        A3DVector3dData* poles = Array<A3DVector3dData>(
            {{0, 0, 0, z}, {0, 0, size / 2, z}, {0, size, 0, z}, {0, size, size / 2, z}});
        // Degree 1 with two poles needs 1 + 2 + 1 = 4 knots. Both directions share this one array,
        // so changing it changes U and V together.
        double* knots = Array<double>({0, 0, 1, 1});
        Set(surface, A3DSurfNurbsData{0, 1, 1, 2, 2, poles, nullptr, 4, 4, knots, knots, {0, 0, 0, 1, 1}});
        Entity* face = New(kA3DTypeTopoFace);
        // The face has no loops and no trimming domain, so its extent is that of the whole
        // surface, and the outer loop index names no loop.
        Set(face, A3DTopoFaceData{0, surface, 0, {0, 0, 0, 1, 1}, 0, nullptr, 0xFFFFFFFFu, 0.001});
        return face;
    }
    // Builds the chain from the inside out: faces, shell, connex, B-rep data, B-rep model. The
    // size goes into the bounding box alone and has to match the one given to Face; the box is
    // size by size / 2, like the faces, and 10 high.
    Entity* Brep(const char* name, std::initializer_list<Entity*> faces, double size)
    {
        Entity* shell = New(kA3DTypeTopoShell);
        Set(shell, A3DTopoShellData{0, uint32_t(faces.size()), List(faces), 0, nullptr});
        Entity* connex = New(kA3DTypeTopoConnex);
        Set(connex, A3DTopoConnexData{0, 1, List({shell})});
        Entity* context = New(kA3DTypeTopoContext);
        Set(context, A3DTopoContextData{0, 0x01, 0.001, 0.001, 0, 0, 1, 1.0});
        Entity* data = New(kA3DTypeTopoBrepData);
        Set(data, A3DTopoBrepDataData{0, 1, List({connex}), {0, 0, 0, 0}, {0, size, size / 2, 10}});
        // A second record on the same entity: the B-rep data answers as a body too, and this is
        // the way from it to the context with the tolerances.
        Set(data, A3DTopoBodyData{0, 2, context});
        Entity* brep = New(kA3DTypeRiBrepModel, name);
        Set(brep, A3DRiBrepModelData{0, data, 1});
        Set(brep, A3DRiRepresentationItemData{0, nullptr, nullptr});
        return brep;
    }
    // Part and prototype may each be null. The two bolts of the default assembly have no part of
    // their own, so their geometry is found by following the prototype to its part.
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
        // The struct was zeroed above, so the fields not named here read as 0 or null.
        Set(occurrence, data);
        return occurrence;
    }

    // The model file entity. The caller gets its address from A3DAsmModelFileLoad and hands it
    // back to A3DAsmModelFileDelete, which finds the model by it, so each builder must set it
    // before returning.
    Entity* root = nullptr;
    // Entities are held by pointer, so growing this vector leaves their addresses, and with them
    // the handles, unchanged.
    std::vector<std::unique_ptr<Entity>> entities;
    // Deques and not vectors, for this and for texts: records point into the elements, and a
    // vector would move the strings, with any short text stored inside them, when it grows.
    std::deque<std::vector<Entity*>> lists;
    std::deque<std::string> texts;
    std::vector<std::unique_ptr<void, void (*)(void*)>> keep;
    // Attribute objects are kept apart from the entities, so Find does not accept them as handles,
    // and FindCascaded does not accept entities.
    std::vector<std::unique_ptr<Cascaded>> cascaded;
};

// Works from the leaves up, because a record copies the pointers to its children and these must
// exist by then. The caller takes ownership of the returned model, as with the other builders.
Model* Build(double unit)
{
    auto* model = new Model;
    Model& m = *model;
    Entity* plate = m.Brep("Plate", {m.Face(100, 0), m.Face(100, 10)}, 100);
    plate->color = 0;
    Entity* points = m.New(kA3DTypeRiPointSet, "Probe points");
    m.Set(points, A3DRiRepresentationItemData{});
    // The point set needs this record for its points and the one above for its place among the
    // representation items.
    m.Set(points, A3DRiPointSetData{0, 4, m.Array<A3DVector3dData>({{0, 1, 1, 0}, {0, 2, 1, 0}, {0, 2, 2, 0}, {0, 1, 2, 0}})});
    Entity* mesh = m.New(kA3DTypeTess3D);
    // Nine coordinates are three corners, (0, 0, 0), (1, 0, 0) and (0, 1, 0). The count goes in
    // the base record, the layout of the mesh in the record set next on the same entity.
    m.Set(mesh, A3DTessBaseData{0, 1, 9, m.Array<double>({0, 0, 0, 1, 0, 0, 0, 1, 0})});
    m.Set(mesh, A3DTess3DData{0, 1, 1, 3, 0, 0, 3, 0});
    Entity* meshItem = m.New(kA3DTypeRiRepresentationItem, "Plate mesh");
    m.Set(meshItem, A3DRiRepresentationItemData{0, mesh, nullptr});
    Entity* platePart = m.New(kA3DTypeAsmPartDefinition, "Plate part");
    m.Set(platePart, A3DAsmPartDefinitionData{0, 3, m.List({plate, points, meshItem}), 0, nullptr, 0, nullptr, {}, {}});

    Entity* bolt = m.Brep("Bolt", {m.Face(5, 0)}, 5);
    Entity* set = m.New(kA3DTypeRiSet, "Bolt set");
    m.Set(set, A3DRiRepresentationItemData{});
    // The bolt's B-rep sits inside a set, so a reader that looks for B-reps directly in the part
    // definition finds none and has to descend.
    m.Set(set, A3DRiSetData{0, 1, m.List({bolt})});
    Entity* boltPart = m.New(kA3DTypeAsmPartDefinition, "");
    m.Set(boltPart, A3DAsmPartDefinitionData{0, 1, m.List({set}), 0, nullptr, 0, nullptr, {}, {}});
    // The prototype is not among the assembly's children. It is reached through the two
    // occurrences that name it, which keeps its part from appearing a third time.
    Entity* prototype = m.Occurrence("Bolt", unit, {}, boltPart, nullptr);

    Entity* plateOccurrence = m.Occurrence("Plate", unit, {}, platePart, nullptr);
    Entity* hiddenBolt = m.Occurrence("Bolt", unit, {}, nullptr, prototype);
    hiddenBolt->layer = 3;
    hiddenBolt->show = 0;
    // The two placements use different records: a general matrix here, a cartesian transformation
    // for the shown bolt.
    hiddenBolt->coordinateSystem = m.Transformation(10, 20, 30, false);
    Entity* shownBolt = m.Occurrence("Bolt", unit, {}, nullptr, prototype);
    shownBolt->coordinateSystem = m.Transformation(50, 0, 0, true);

    // The note: a matrix, a colour, a font, a text, a polyline and the matrix's end.
    const uint32_t matrix = 1u << 27, extra = 1u << 26;
    Entity* tessellation = m.New(kA3DTypeTessMarkup);
    // 24 values are used up in the order of the codes below: 16 for the matrix, 2 (4.5 and 1.5)
    // for the text, and 6 for the polyline from (0, 0, 0) to (20, 0, 0).
    m.Set(tessellation, A3DTessBaseData{0, 0, 24, m.Array<double>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1,
                                                                    4.5, 1.5, 0, 0, 0, 20, 0, 0})});
    // Each item is a code word, the number of coordinates it uses, and as many further words as
    // the low bits of the code say. The font, for one, ends in 2 and uses no coordinates, so it is
    // followed by 0 and two words. The items take 2 + 3 + 4 + 3 + 2 + 2 = 16 words, the count the
    // markup record must state; a wrong length anywhere would shift all that follows.
    uint32_t* codes = m.Array<uint32_t>({matrix, 16, extra | (11u << 21) | 1, 0, 0, extra | (13u << 21) | 2, 0, 0,
                                         (1u << 12) | 0x06, extra | (14u << 21) | 1, 2, 0, 0, 6, matrix, 0});
    // The literal is in two pieces because a hex escape takes in all hex digits after it: unsplit,
    // the 10 would become part of the second escape. The bytes are UTF-8 for a diameter-like O
    // with stroke, then 10.
    char** texts = m.Array<char*>({m.Text("\xC3\x98" "10")});
    m.Set(tessellation, A3DTessMarkupData{0, 16, codes, 1, texts, m.Text("Note 1"), 0x02});
    Entity* markup = m.New(kA3DTypeMkpMarkup);
    m.Set(markup, A3DMkpMarkupData{0, tessellation, 1, 0, 0, nullptr, 0, nullptr});
    Entity* note = m.New(kA3DTypeMkpAnnotationItem, "Note");
    m.Set(note, A3DMkpAnnotationItemData{0, markup});

    // The note hangs on the assembly occurrence itself and not on a part definition, unlike the
    // annotations of BuildAnnotated.
    Entity* assembly = m.Occurrence("Assembly", unit, {plateOccurrence, hiddenBolt, shownBolt}, nullptr, nullptr, {note});
    m.root = m.New(301, "Fake assembly");
    m.Set(m.root, A3DAsmModelFileData{0, 1, unit, 1, m.List({assembly})});
    return model;
}

// A polyline markup tessellation through the given points (x, y, z each).
Entity* PolylineTessellation(Model& m, const char* label, std::initializer_list<double> coordinates)
{
    Entity* tessellation = m.New(kA3DTypeTessMarkup);
    double* coords = m.Array<double>(coordinates);
    m.Set(tessellation, A3DTessBaseData{0, 0, uint32_t(coordinates.size()), coords});
    // Code 0 is a polyline without further words, followed by the number of coordinates: two
    // points give {0, 6}. The list must therefore hold whole points, three values each.
    uint32_t* codes = m.Array<uint32_t>({0, uint32_t(coordinates.size())});
    // A null label is passed on as null, which a reader can tell from an empty label.
    m.Set(tessellation, A3DTessMarkupData{0, 2, codes, 0, nullptr, label ? m.Text(label) : nullptr, 0});
    return tessellation;
}

// A linked item referring to faces of the B-rep data by their indexes across the B-rep.
Entity* FaceLink(Model& m, Entity* brepData, std::initializer_list<uint32_t> indexes)
{
    Entity* reference = m.New(206);
    // The indexes are stored as given, without a check against the faces. They count on from shell
    // to shell: in BuildAnnotated the first shell has faces 0 and 1, so 2 is the first face of the
    // second shell.
    m.Set(reference, A3DMiscReferenceOnTopologyData{0, 149, brepData, uint32_t(indexes.size()),
                                                    m.Array<uint32_t>(indexes)});
    Entity* link = m.New(204);
    m.Set(link, A3DMiscMarkupLinkedItemData{0, 1, 0, 1, 0, nullptr, reference});
    return link;
}

// Makes the pair a reader has to walk: the item carries the name, and the markup it points to
// carries type, subtype, leaders and links. The tessellation may be null, as for Frame.
Entity* Annotation(Model& m, const char* name, int32_t type, int32_t subType, Entity* tessellation,
                   std::initializer_list<Entity*> leaders = {}, std::initializer_list<Entity*> links = {})
{
    Entity* markup = m.New(kA3DTypeMkpMarkup);
    m.Set(markup, A3DMkpMarkupData{0, tessellation, type, subType, uint32_t(leaders.size()), m.List(leaders),
                                   uint32_t(links.size()), m.List(links)});
    Entity* item = m.New(kA3DTypeMkpAnnotationItem, name);
    m.Set(item, A3DMkpAnnotationItemData{0, markup});
    return item;
}

// An annotated part: a B-rep of two shells (faces with persistent ids 11, 12 and 21) and its PMI.
//   part definition: annotations Hole size (dimension, two leaders, links), Note list (a set of
//   Label (text), Bad dimension (subtype 0), Odd dimension (subtype 20), Frame (feature control frame
//   with a leader but no tessellation), Arrow and Datum B (datum target)), a reference and a stray
//   tessellation; view Front (Hole size again and Datum A, a plane, a display filter)
Model* BuildAnnotated(double unit, bool broken)
{
    auto* model = new Model;
    Model& m = *model;
    Entity* a = m.Face(10, 0);
    Entity* b = m.Face(10, 5);
    Entity* c = m.Face(10, 9);
    a->persistentId = 11;
    b->persistentId = 12;
    c->persistentId = 21;
    Entity* brep = m.Brep("Block", {a, b}, 10);
    // Brep returns the outer item, so its stored record is copied out to get at the B-rep data,
    // which both the extra shell and the face links need.
    auto brepRecord = *reinterpret_cast<A3DRiBrepModelData*>(brep->records[std::type_index(typeid(A3DRiBrepModelData))].data());
    Entity* brepData = static_cast<Entity*>(brepRecord.m_pBrepData);
    {
        // A second shell in the B-rep's connex.
        auto& bytes = brepData->records[std::type_index(typeid(A3DTopoBrepDataData))];
        // This and the connex record below are changed in the stored bytes, not in a copy, so the
        // getters will serve the change. The pointers stay valid while more entities and records
        // are added, since map nodes do not move.
        auto* data = reinterpret_cast<A3DTopoBrepDataData*>(bytes.data());
        Entity* connex = static_cast<Entity*>(data->m_ppConnexes[0]);
        auto* connexData =
            reinterpret_cast<A3DTopoConnexData*>(connex->records[std::type_index(typeid(A3DTopoConnexData))].data());
        Entity* second = m.New(kA3DTypeTopoShell);
        m.Set(second, A3DTopoShellData{0, 1, m.List({c}), 0, nullptr});
        // Count and list have to change together. The first shell is carried over ahead of the new
        // one, which keeps faces 0 and 1 at their indexes; the old one-element list remains with
        // the model, unused.
        connexData->m_uiShellSize = 2;
        connexData->m_ppShells = m.List({static_cast<Entity*>(connexData->m_ppShells[0]), second});
    }

    Entity* leader1 = m.New(kA3DTypeMkpLeader);
    m.Set(leader1, A3DMkpLeaderData{0, nullptr, PolylineTessellation(m, nullptr, {0, 0, 0, 1, 1, 0})});
    Entity* leader2 = m.New(kA3DTypeMkpLeader);
    m.Set(leader2, A3DMkpLeaderData{0, nullptr, PolylineTessellation(m, nullptr, {0, 0, 0, 2, 2, 0, 3, 3, 0})});
    // The first two links name face 12 twice; the third names the first face of the second shell and
    // an index past the last face.
    Entity* holeSize = Annotation(m, "Hole size", 2, 11, PolylineTessellation(m, "D1", {5, 5, 0, 6, 5, 0}),
                                  {leader1, leader2},
                                  {FaceLink(m, brepData, {1}), FaceLink(m, brepData, {1}), FaceLink(m, brepData, {2, 7})});
    Entity* label = Annotation(m, "Label", 1, 5, PolylineTessellation(m, nullptr, {0, 0, 0, 1, 0, 0}));
    Entity* badDimension = Annotation(m, "Bad dimension", 2, 0, PolylineTessellation(m, "X", {0, 0, 0, 1, 0, 0}));
    Entity* oddDimension = Annotation(m, "Odd dimension", 2, 20, PolylineTessellation(m, "Y", {0, 0, 0, 1, 0, 0}));
    if (broken) {
        // Its markup record cannot be had.
        auto& bytes = oddDimension->records[std::type_index(typeid(A3DMkpAnnotationItemData))];
        // The replacement markup has no records, so asking for its data fails with -103, while the
        // annotation itself still reads well and its neighbours in the set are not affected.
        reinterpret_cast<A3DMkpAnnotationItemData*>(bytes.data())->m_pMarkup = m.New(kA3DTypeMkpMarkup);
    }
    Entity* frameLeader = m.New(kA3DTypeMkpLeader);
    m.Set(frameLeader, A3DMkpLeaderData{0, nullptr, PolylineTessellation(m, nullptr, {0, 0, 0, 1, 1, 1})});
    Entity* frame = Annotation(m, "Frame", 9, 1, nullptr, {frameLeader});
    Entity* arrow = Annotation(m, "Arrow", 3, 0, PolylineTessellation(m, "Z", {0, 0, 0, 1, 0, 0}));
    Entity* datumB = Annotation(m, "Datum B", 7, 2, PolylineTessellation(m, "B", {0, 0, 0, 0, 1, 0}));
    Entity* set = m.New(kA3DTypeMkpAnnotationSet, "Note list");
    m.Set(set, A3DMkpAnnotationSetData{0, 6, m.List({label, badDimension, oddDimension, frame, arrow, datumB})});
    Entity* reference = m.New(kA3DTypeMkpAnnotationReference, "Reference");
    // Refers to two annotations that are also listed elsewhere, so a reader that collects through
    // references meets them twice.
    m.Set(reference, A3DMkpAnnotationReferenceData{0, 2, m.List({holeSize, label})});
    // Goes into the part's annotation list although it is no annotation entity; a reader has to
    // look at the type before asking for an annotation record.
    Entity* stray = PolylineTessellation(m, nullptr, {0, 0, 0});

    Entity* datumA = Annotation(m, "Datum A", 7, 1, PolylineTessellation(m, "A", {0, 0, 0, 0, 0, 1}));
    Entity* plane = m.New(kA3DTypeSurfPlane);
    m.Set(plane, A3DSurfPlaneData{0, nullptr});
    Entity* filter = m.New(kA3DTypeAsmFilter, "Filter");
    m.Set(filter, A3DAsmFilterData{0, 1, {0, 1, 3, nullptr}, {0, 0, 2, nullptr}});
    Entity* view = m.New(kA3DTypeMkpView, "Front");
    // Hole size is the very entity that the part lists, not a copy, so it has the same handle in
    // both places, while Datum A can be reached through this view alone.
    m.Set(view, A3DMkpViewData{0, 2, m.List({holeSize, datumA}), plane, nullptr, 1, 0, 4, nullptr, 1,
                               m.List({filter}), 1});

    Entity* part = m.New(kA3DTypeAsmPartDefinition, "Block part");
    A3DAsmPartDefinitionData partData{0, 1, m.List({brep}), 4, m.List({holeSize, set, reference, stray}), 1,
                                      m.List({view}), {0, 0, 0, 0}, {0, 10, 5, 9}};
    m.Set(part, partData);
    Entity* occurrence = m.Occurrence("Block", unit, {}, part, nullptr);
    m.root = m.New(301, "Annotated part");
    m.Set(m.root, A3DAsmModelFileData{0, 1, unit, 1, m.List({occurrence})});
    return model;
}

// Refers straight into the entity's stored bytes, so assigning to a field changes what the getters
// serve. The record must have been Set before: the map would otherwise add an empty one and there
// would be nothing to refer to.
template <class Record> Record& RecordOf(Entity* entity)
{
    return *reinterpret_cast<Record*>(entity->records[std::type_index(typeid(Record))].data());
}

// Two flat faces at z = 0 bounded by squares that share the edge x = 15: the left square (5, 5) to
// (15, 15) on a surface over (0, 0) to (20, 20), the right square (15, 5) to (25, 15) on a surface over
// (10, 0) to (30, 20). The corner (25, 5) is a multiple vertex of the points (24, 5, 0) and (26, 5, 0).
Model* BuildTrimmed(double unit, const std::string& kind)
{
    auto* model = new Model;
    Model& m = *model;
    // Entities made by these lambdas are joined by pointer, so passing the same vertex or edge
    // twice is what makes it shared.
    auto vertex = [&](double x, double y) {
        Entity* v = m.New(kA3DTypeTopoUniqueVertex);
        m.Set(v, A3DTopoUniqueVertexData{0, {0, x, y, 0}, 0.0});
        return v;
    };
    // A straight line of degree 1 whose parameter runs from 0 at the first point to 1 at the
    // second. With uv set, the x and y of the poles are the surface parameters and z stays 0.
    auto curve = [&](double x0, double y0, double x1, double y1, bool uv) {
        Entity* c = m.New(kA3DTypeCrvNurbs);
        m.Set(c, A3DCrvNurbsData{0, A3DBool(uv), 1, 2, m.Array<A3DVector3dData>({{0, x0, y0, 0}, {0, x1, y1, 0}}),
                                 nullptr, 4, m.Array<double>({0, 0, 1, 1}), 1});
        return c;
    };
    // "trimmed-uv": the edges have no 3-D curve, only their coedges' curves, and a coarser tolerance.
    const bool uvOnly = kind == "trimmed-uv";
    // The interval 0 to 1 covers the whole line. Without a 3-D curve the edge has a null curve,
    // and its course is known from the curves of its coedges.
    auto edge = [&](Entity* a, Entity* b, double xa, double ya, double xb, double yb) {
        Entity* e = m.New(kA3DTypeTopoEdge);
        m.Set(e, A3DTopoEdgeData{0, a, b, uvOnly ? nullptr : curve(xa, ya, xb, yb, false), {0, 0, 1},
                                 uvOnly ? 0.01 : 0.001});
        return e;
    };
    auto surface = [&](double x0) {
        Entity* s = m.New(kA3DTypeSurfNurbs);
        // The poles run along x first, then y, and the knots go from 0 to 1, so parameters are
        // plain fractions: on the surface over x0 = 10, the point (15, 5) lies at (0.25, 0.25).
        A3DSurfNurbsData data{0, 1, 1, 2, 2,
            m.Array<A3DVector3dData>({{0, x0, 0, 0}, {0, x0 + 20, 0, 0}, {0, x0, 20, 0}, {0, x0 + 20, 20, 0}}),
            nullptr, 4, 4, m.Array<double>({0, 0, 1, 1}), m.Array<double>({0, 0, 1, 1}), {0, 0, 0, 1, 1}};
        m.Set(s, data);
        return s;
    };
    // A coedge with its curve in the parameter plane of a surface over (x0, 0) to (x0 + 20, 20).
    auto coedge = [&](Entity* e, uint8_t orientation, double x0, double xa, double ya, double xb, double yb) {
        Entity* c = m.New(kA3DTypeTopoCoEdge);
        // The same edge has other parameters on each surface: the shared edge x = 15 is at u = (15
        // - 0) / 20 = 0.75 on the left and u = (15 - 10) / 20 = 0.25 on the right.
        Entity* uv = curve((xa - x0) / 20, ya / 20, (xb - x0) / 20, yb / 20, true);
        // One value serves for both orientations, of the edge and of the parameter curve against
        // the loop, because the curve is given in the edge's direction. For the reversed coedge,
        // both are 0.
        m.Set(c, A3DTopoCoEdgeData{0, e, uv, nullptr, orientation, orientation});
        return c;
    };
    Entity* v1 = vertex(5, 5);
    Entity* v2 = vertex(15, 5);
    Entity* v3 = vertex(15, 15);
    Entity* v4 = vertex(5, 15);
    Entity* v5 = m.New(kA3DTypeTopoMultipleVertex);
    m.Set(v5, A3DTopoMultipleVertexData{0, 2, m.Array<A3DVector3dData>({{0, 24, 5, 0}, {0, 26, 5, 0}})});
    Entity* v6 = vertex(25, 15);
    Entity* bottomLeft = edge(v1, v2, 5, 5, 15, 5);
    // Changes the record after the edge is built; its curve still runs from 0 to 1, but the edge's
    // interval starts and ends at 0.5.
    if (kind == "trimmed-limits")
        RecordOf<A3DTopoEdgeData>(bottomLeft).m_sInterval = {0, 0.5, 0.5};
    // One edge entity for both faces, running up from (15, 5) to (15, 15). The left loop follows
    // it upwards; the right loop arrives at (15, 15) and has to go down it.
    Entity* shared = edge(v2, v3, 15, 5, 15, 15);
    Entity* topLeft = edge(v3, v4, 15, 15, 5, 15);
    Entity* left = edge(v4, v1, 5, 15, 5, 5);
    Entity* bottomRight = edge(v2, v5, 15, 5, 25, 5);
    Entity* right = edge(v5, v6, 25, 5, 25, 15);
    Entity* topRight = edge(v6, v3, 25, 15, 15, 15);
    Entity* a1 = coedge(bottomLeft, 1, 0, 5, 5, 15, 5);
    Entity* a2 = coedge(shared, 1, 0, 15, 5, 15, 15);
    Entity* a3 = coedge(topLeft, 1, 0, 15, 15, 5, 15);
    Entity* a4 = coedge(left, 1, 0, 5, 15, 5, 5);
    Entity* b1 = coedge(bottomRight, 1, 10, 15, 5, 25, 5);
    Entity* b2 = coedge(right, 1, 10, 25, 5, 25, 15);
    Entity* b3 = coedge(topRight, 1, 10, 25, 15, 15, 15);
    Entity* b4 = coedge(shared, 0, 10, 15, 5, 15, 15); // runs against the shared edge
    // Set afterwards because each coedge needs the other's address. The six outer coedges keep a
    // null neighbour, as their edges bound one face.
    RecordOf<A3DTopoCoEdgeData>(a2).m_pNeighbor = b4;
    RecordOf<A3DTopoCoEdgeData>(b4).m_pNeighbor = a2;
    auto face = [&](Entity* support, std::initializer_list<Entity*> coedges, uint32_t id) {
        Entity* loop = m.New(kA3DTypeTopoLoop);
        m.Set(loop, A3DTopoLoopData{0, 1, uint32_t(coedges.size()), m.List(coedges)});
        Entity* f = m.New(kA3DTypeTopoFace);
        // The domain 0.25 to 0.75 fits both faces: 5 to 15 on the surface from 0, and 15 to 25 on
        // the surface from 10, give the same fractions of 20.
        m.Set(f, A3DTopoFaceData{0, support, 1, {0, 0.25, 0.25, 0.75, 0.75}, 1, m.List({loop}), 0, 0.001});
        f->persistentId = id;
        return f;
    };
    Entity* leftFace = face(surface(0), {a1, a2, a3, a4}, 31);
    Entity* rightFace = face(surface(10), {b1, b2, b3, b4}, 32);
    Entity* shell = m.New(kA3DTypeTopoShell);
    // One orientation byte per face, in the order of the list. The shell is marked as open.
    m.Set(shell, A3DTopoShellData{0, 2, m.List({leftFace, rightFace}), 0,
                                  m.Array<uint8_t>({1, uint8_t(kind == "trimmed-unknown" ? 2 : 1)})});
    Entity* connex = m.New(kA3DTypeTopoConnex);
    m.Set(connex, A3DTopoConnexData{0, 1, m.List({shell})});
    // Made for each kind, but it becomes part of the B-rep in the trimmed-void case alone.
    Entity* empty = m.New(kA3DTypeTopoConnex);
    m.Set(empty, A3DTopoConnexData{0, 0, nullptr});
    Entity* context = m.New(kA3DTypeTopoContext);
    m.Set(context, A3DTopoContextData{0, 0, 0.001, 0.001, 0, 0, 0, 1.0});
    Entity* data = m.New(kA3DTypeTopoBrepData);
    if (kind == "trimmed-void")
        m.Set(data, A3DTopoBrepDataData{0, 2, m.List({connex, empty}), {0, 5, 5, 0}, {0, 25, 15, 0}});
    else
        m.Set(data, A3DTopoBrepDataData{0, 1, m.List({connex}), {0, 5, 5, 0}, {0, 25, 15, 0}});
    m.Set(data, A3DTopoBodyData{0, 2, context});
    Entity* brep = m.New(kA3DTypeRiBrepModel, "Tiles");
    m.Set(brep, A3DRiBrepModelData{0, data, 0});
    m.Set(brep, A3DRiRepresentationItemData{0, nullptr, nullptr});
    Entity* part = m.New(kA3DTypeAsmPartDefinition, "Tiles part");
    m.Set(part, A3DAsmPartDefinitionData{0, 1, m.List({brep}), 0, nullptr, 0, nullptr, {}, {}});
    Entity* occurrence = m.Occurrence("Tiles", unit, {}, part, nullptr);
    m.root = m.New(301, "Trimmed part");
    m.Set(m.root, A3DAsmModelFileData{0, 1, unit, 1, m.List({occurrence})});
    return model;
}

// Builds B-reps of flat faces from corner points: vertices and edges are shared by their points, each
// coedge links to the other coedge of its edge, and every curve is a straight line.
struct FlatTopology
{
    // Entities are created in this model, which must outlive the helper; the maps below serve
    // during building and are not part of what is served.
    Model& m;
    // The key is the exact coordinates, without tolerance, so a corner must come out bit for bit
    // the same from each face. The sums of 0 and 10 in the cube do.
    std::map<std::vector<double>, Entity*> vertices;
    std::map<std::pair<Entity*, Entity*>, Entity*> edges; // by their two vertices
    // Collected by Loop and read by LinkNeighbours once all faces are there.
    std::map<Entity*, std::vector<Entity*>> coedgesOfEdge;

    Entity* Curve(const A3DVector3dData& a, const A3DVector3dData& b, bool uv)
    {
        Entity* c = m.New(kA3DTypeCrvNurbs);
        m.Set(c, A3DCrvNurbsData{0, A3DBool(uv), 1, 2, m.Array<A3DVector3dData>({a, b}), nullptr, 4,
                                 m.Array<double>({0, 0, 1, 1}), 1});
        return c;
    }
    Entity* Vertex(const A3DVector3dData& p)
    {
        // Looking up an unknown point adds a null entry, and the reference lets the new vertex be
        // stored in it; the next face with this corner finds it.
        Entity*& v = vertices[{p.m_dX, p.m_dY, p.m_dZ}];
        if (!v) {
            v = m.New(kA3DTypeTopoUniqueVertex);
            m.Set(v, A3DTopoUniqueVertexData{0, p, 0.0001});
        }
        return v;
    }
    // A loop through the corners (points of the surface at the given parameters), in the order given.
    Entity* Loop(const std::vector<A3DVector3dData>& corners, const std::vector<A3DVector3dData>& uvs,
                 uint8_t orientation)
    {
        // Corners and uvs must be equally long, the k-th parameters belonging to the k-th corner.
        // The orientation is merely recorded for the loop; it does not change the order of the
        // coedges.
        std::vector<Entity*> coedges;
        for (size_t k = 0; k < corners.size(); ++k) {
            // The last corner joins up with the first, which closes the loop: with four corners, k
            // = 3 gives n = 0.
            const size_t n = (k + 1) % corners.size();
            Entity* a = Vertex(corners[k]);
            Entity* b = Vertex(corners[n]);
            // The vertex pair is put in a fixed order, so the edge from a to b and the one from b
            // to a are the same entry.
            Entity*& edge = edges[a < b ? std::make_pair(a, b) : std::make_pair(b, a)];
            if (!edge) {
                edge = m.New(kA3DTypeTopoEdge);
                // The first loop to reach an edge sets its direction, in both the vertices and the
                // curve; later loops adapt through the orientation below.
                m.Set(edge, A3DTopoEdgeData{0, a, b, Curve(corners[k], corners[n], false), {0, 0, 1}, 0.0001});
            }
            // In the cube, the bottom makes the edge from (0, 0, 0) to (0, 10, 0) and gets 1. The
            // side at x = 0 closes its loop from (0, 10, 0) to (0, 0, 0), starts at the edge's end
            // vertex and gets 0.
            const uint8_t along = RecordOf<A3DTopoEdgeData>(edge).m_pStartVertex == a ? 1 : 0;
            Entity* coedge = m.New(kA3DTypeTopoCoEdge);
            // The curve in the parameter plane runs along the loop.
            m.Set(coedge, A3DTopoCoEdgeData{0, edge, Curve(uvs[k], uvs[n], true), nullptr, along, 1});
            coedgesOfEdge[edge].push_back(coedge);
            coedges.push_back(coedge);
        }
        Entity* loop = m.New(kA3DTypeTopoLoop);
        // List takes a braced list of fixed length, so a sequence built at run time gets its own
        // heap vector, handed to the model for keeping.
        auto* list = new std::vector<Entity*>(coedges);
        m.keep.emplace_back(list, [](void* p) { delete static_cast<std::vector<Entity*>*>(p); });
        m.Set(loop, A3DTopoLoopData{0, orientation, uint32_t(coedges.size()), reinterpret_cast<A3DEntity**>(list->data())});
        return loop;
    }
    // To be called after the last Loop; before that, an edge may still lack its second coedge.
    void LinkNeighbours()
    {
        // An edge with one coedge is a border and its neighbour stays null, as on the whole holed
        // face. In the cube, the 24 coedges pair up on 12 edges.
        for (auto& [edge, coedges] : coedgesOfEdge)
            if (coedges.size() == 2) {
                RecordOf<A3DTopoCoEdgeData>(coedges[0]).m_pNeighbor = coedges[1];
                RecordOf<A3DTopoCoEdgeData>(coedges[1]).m_pNeighbor = coedges[0];
            }
    }
    // A flat surface from o over the extent along u and v, U varying fastest.
    Entity* Plane(const A3DVector3dData& o, const A3DVector3dData& u, const A3DVector3dData& v)
    {
        // The point at parameters a and b, which is o + a * u + b * v; the surface normal is thus
        // the cross product of u and v, and swapping the two turns it round.
        auto at = [&](double a, double b) {
            return A3DVector3dData{0, o.m_dX + a * u.m_dX + b * v.m_dX, o.m_dY + a * u.m_dY + b * v.m_dY,
                                   o.m_dZ + a * u.m_dZ + b * v.m_dZ};
        };
        Entity* surface = m.New(kA3DTypeSurfNurbs);
        m.Set(surface, A3DSurfNurbsData{0, 1, 1, 2, 2, m.Array<A3DVector3dData>({at(0, 0), at(1, 0), at(0, 1), at(1, 1)}),
                                        nullptr, 4, 4, m.Array<double>({0, 0, 1, 1}), m.Array<double>({0, 0, 1, 1}),
                                        {0, 0, 0, 1, 1}});
        return surface;
    }
    // The outer argument is the position of the outer loop in the list, which need not be 0. No
    // trimming domain is given, so the bounds come from the loops.
    Entity* Face(Entity* surface, std::initializer_list<Entity*> loops, uint32_t outer)
    {
        Entity* f = m.New(kA3DTypeTopoFace);
        m.Set(f, A3DTopoFaceData{0, surface, 0, {}, uint32_t(loops.size()), m.List(loops), outer, 0.0001});
        return f;
    }
};

Model* BuildFlat(double unit, const std::string& kind)
{
    auto* model = new Model;
    Model& m = *model;
    FlatTopology t{m, {}, {}, {}};
    std::vector<Entity*> faces;
    bool closed = false;
    // Six bytes for either kind. The holed face uses the first, and the shell's face count keeps a
    // reader from the other five.
    std::vector<uint8_t> orientations(6, 1);
    if (kind == "cube" || kind == "cube-flipped") {
        closed = true;
        const double L = 10;
        auto P = [](double x, double y, double z) { return A3DVector3dData{0, x, y, z}; };
        // Origin and the two axes of each face, their cross product outward.
        const A3DVector3dData sides[6][3] = {
            {P(0, 0, 0), P(0, L, 0), P(L, 0, 0)}, {P(0, 0, L), P(L, 0, 0), P(0, L, 0)},
            {P(0, 0, 0), P(L, 0, 0), P(0, 0, L)}, {P(0, L, 0), P(0, 0, L), P(L, 0, 0)},
            {P(0, 0, 0), P(0, 0, L), P(0, L, 0)}, {P(L, 0, 0), P(0, L, 0), P(0, 0, L)}};
        for (const auto& side : sides) {
            A3DVector3dData o = side[0], u = side[1], v = side[2];
            // The side is bound by reference, so comparing addresses picks out the first entry.
            // The swap works on local copies, as the table is constant.
            if (kind == "cube-flipped" && &side == &sides[0]) {
                // The bottom's surface faces into the cube; the shell says so.
                std::swap(u, v);
                orientations[0] = 0;
            }
            auto at = [&](double a, double b) {
                return P(o.m_dX + a * u.m_dX + b * v.m_dX, o.m_dY + a * u.m_dY + b * v.m_dY,
                         o.m_dZ + a * u.m_dZ + b * v.m_dZ);
            };
            // The corners follow the axes after a swap, so the loop runs counter-clockwise in the
            // surface's own parameters in both cases. For the flipped bottom it goes from (0, 0,
            // 0) to (10, 0, 0), the same way as the side at y = 0, where without the flip the two
            // run against each other.
            Entity* loop = t.Loop({at(0, 0), at(1, 0), at(1, 1), at(0, 1)},
                                  {P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)}, 1);
            faces.push_back(t.Face(t.Plane(o, u, v), {loop}, 0));
        }
    } else {
        // The hole's coedges are listed counter-clockwise; its loop runs against them.
        auto P = [](double x, double y) { return A3DVector3dData{0, x, y, 0}; };
        auto uv = [](double x, double y) { return A3DVector3dData{0, x / 20, y / 20, 0}; };
        // The surface spans 20 by 20 from the origin, so parameters are coordinates divided by 20:
        // the hole lies between 0.4 and 0.6, the outer square between 0.1 and 0.9.
        Entity* hole = t.Loop({P(8, 8), P(12, 8), P(12, 12), P(8, 12)}, {uv(8, 8), uv(12, 8), uv(12, 12), uv(8, 12)}, 0);
        Entity* outer = t.Loop({P(2, 2), P(18, 2), P(18, 18), P(2, 18)}, {uv(2, 2), uv(18, 2), uv(18, 18), uv(2, 18)}, 1);
        // The hole comes first in the list, so the outer loop's index is 1; a reader that takes
        // the first loop as the outer one gets the wrong boundary.
        faces.push_back(t.Face(t.Plane(P(0, 0), P(20, 0), P(0, 20)), {hole, outer}, 1));
    }
    // Must come after all faces, since the second coedge of an edge usually belongs to a later
    // face.
    t.LinkNeighbours();
    Entity* shell = m.New(kA3DTypeTopoShell);
    auto* list = new std::vector<Entity*>(faces);
    m.keep.emplace_back(list, [](void* p) { delete static_cast<std::vector<Entity*>*>(p); });
    m.Set(shell, A3DTopoShellData{0, uint32_t(faces.size()), reinterpret_cast<A3DEntity**>(list->data()),
                                  A3DBool(closed), m.Array<uint8_t>({orientations[0], orientations[1], orientations[2],
                                                                     orientations[3], orientations[4], orientations[5]})});
    Entity* connex = m.New(kA3DTypeTopoConnex);
    m.Set(connex, A3DTopoConnexData{0, 1, m.List({shell})});
    Entity* context = m.New(kA3DTypeTopoContext);
    m.Set(context, A3DTopoContextData{0, 0, 0.0001, 0.0001, 0, 0, 0, 1.0});
    Entity* data = m.New(kA3DTypeTopoBrepData);
    // One box for both kinds: it encloses the cube and the holed face but fits neither tightly.
    m.Set(data, A3DTopoBrepDataData{0, 1, m.List({connex}), {0, 0, 0, 0}, {0, 20, 20, 10}});
    m.Set(data, A3DTopoBodyData{0, 2, context});
    Entity* brep = m.New(kA3DTypeRiBrepModel, closed ? "Cube" : "Washer");
    m.Set(brep, A3DRiBrepModelData{0, data, A3DBool(closed)});
    m.Set(brep, A3DRiRepresentationItemData{0, nullptr, nullptr});
    Entity* part = m.New(kA3DTypeAsmPartDefinition, "Flat part");
    m.Set(part, A3DAsmPartDefinitionData{0, 1, m.List({brep}), 0, nullptr, 0, nullptr, {}, {}});
    Entity* occurrence = m.Occurrence("Flat", unit, {}, part, nullptr);
    m.root = m.New(301, "Flat part");
    m.Set(m.root, A3DAsmModelFileData{0, 1, unit, 1, m.List({occurrence})});
    return model;
}

// The models loaded and not yet deleted.
std::vector<Model*>& Models()
{
    // Created at first use. There is no lock around it, so the entry points expect to be called by
    // one thread at a time.
    static std::vector<Model*> models;
    return models;
}

// The handle is compared and not followed, so an unknown or null one yields null. The search goes
// through the entities of all loaded models, and its cost grows with their number.
const Entity* Find(const A3DEntity* handle)
{
    for (Model* model : Models())
        for (const auto& entity : model->entities)
            if (entity.get() == handle)
                return entity.get();
    return nullptr;
}

// A null handle finds nothing, which Push relies on for a root without a parent.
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
    // The caller must have set the record's size beforehand. The record is checked before the
    // handle, so a wrong size is reported even with a null handle.
    if (!record)
        return -101; // A3D_INVALID_DATA_STRUCT_NULL
    if (record->m_usStructSize != sizeof(Record))
        return -100; // A3D_INVALID_DATA_STRUCT_SIZE
    // A null handle is a request to reset the record, not an error. There is nothing to free,
    // because the data handed out belongs to the model.
    if (!handle) {
        *record = Record{};
        // The reset has just zeroed the size; restoring it lets the caller use the record for the
        // next call.
        record->m_usStructSize = sizeof(Record);
        return A3D_SUCCESS;
    }
    const Entity* entity = Find(handle);
    if (!entity)
        return -102; // A3D_INVALID_ENTITY_NULL
    // The kind of entity is judged by its records and not by its type number: asking a curve for
    // surface data ends here with -103.
    auto found = entity->records.find(std::type_index(typeid(Record)));
    if (found == entity->records.end())
        return -103; // A3D_INVALID_ENTITY_TYPE
    // A flat copy: the lists and texts in the record still point into the model and are good until
    // its file is deleted.
    std::memcpy(static_cast<void*>(record), found->second.data(), sizeof(Record));
    return A3D_SUCCESS;
}

// Every entity has its base data: its name and no attributes.
template <> A3DStatus Serve(const A3DEntity* handle, A3DRootBaseData* data)
{
    // Here a null record gives the same status as a wrong size, unlike in the general case.
    if (!data || data->m_usStructSize != sizeof *data)
        return -100;
    // Keeps a null handle, which resets the record, apart from an unknown one, which is an error.
    const Entity* entity = handle ? Find(handle) : nullptr;
    if (handle && !entity)
        return -102;
    *data = A3DRootBaseData{};
    data->m_usStructSize = sizeof *data;
    // Points at the entity's own string, so it is not for the caller to free, and an unnamed
    // entity yields an empty text instead of null.
    data->m_pcName = entity ? const_cast<char*>(entity->name.c_str()) : nullptr;
    data->m_uiPersistentId = entity ? entity->persistentId : 0;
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
    // The fields are set one by one, so the caller's size field is left as it was.
    data->m_bShow = own->show;
    data->m_bRemoved = 0;
    data->m_usLayer = own->layer;
    data->m_sStyle = {0, own->color};
    data->m_pCoordinateSystem = const_cast<Entity*>(own->coordinateSystem);
    return A3D_SUCCESS;
}

// Index 0 is the plate's colour, index 1 the default of Cascaded. The size is filled in because
// entries are copied whole to the caller.
const A3DGraphRgbColorData colors[] = {{sizeof(A3DGraphRgbColorData), 1.0, 0.5, 0.0},
                                       {sizeof(A3DGraphRgbColorData), 0.5, 0.5, 0.5}};

} // namespace

extern "C" {

// Defines one exported getter for each pair in the entry point list; the record type alone selects
// the Serve to use. The specialisations of Serve must stay above the expansion, as C++ wants them
// declared before their first use.
#define FAKE_GET(name, record)                                                                                      \
    __attribute__((visibility("default"))) A3DStatus name(const A3DEntity* entity, record* data)                   \
    {                                                                                                               \
        return Serve(entity, data);                                                                                 \
    }
A3D_GET_ENTRY_POINTS(FAKE_GET)
#undef FAKE_GET

__attribute__((visibility("default"))) A3DStatus A3DDllInitialize(int32_t major, int32_t minor)
{
    // Read on each call and answered before the version is looked at; text that is no number
    // counts as 0.
    if (const char* status = std::getenv("FAKE_A3D_INITIALIZE"))
        return A3DStatus(std::atoi(status));
    // Accepts major 2 with a minor up to 2: 2.1 passes, 2.3 and 3.0 get -202.
    return major == 2 && minor <= 2 ? A3D_SUCCESS : -202;
}

__attribute__((visibility("default"))) A3DStatus A3DDllTerminate() { return A3D_SUCCESS; }

__attribute__((visibility("default"))) A3DStatus A3DDllGetVersion(int32_t* major, int32_t* minor)
{
    *major = 2;
    *minor = 2;
    // The defaults are written first and sscanf changes what it can read, so "3" reports 3.2.
    if (const char* version = std::getenv("FAKE_A3D_VERSION"))
        std::sscanf(version, "%d.%d", major, minor);
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DAsmModelFileLoad(const char* path, const char* settingsPath,
                                                                     const char*, int32_t*, A3DEntity** modelFile)
{
    // Checked before the model file, so when both are missing the settings status is returned. A
    // file that cannot be opened reads as empty text and fails the same test.
    std::ifstream settings(settingsPath);
    std::string settingsText((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    if (settingsText.find("<A3D_Settings") == std::string::npos)
        return -10002; // A3D_ASMLEVEL2_CANNOT_ACCESS_XMLSETTINGS
    std::ifstream file(path);
    if (!file)
        return -301; // A3D_LOAD_CANNOT_OPEN_FILE
    std::string line;
    // A test of the beginning, so more text may follow on the first line. An empty file fails as
    // well.
    if (!std::getline(file, line) || line.rfind("FAKE-PRC", 0) != 0)
        return -104; // A3D_INVALID_FILE_FORMAT
    double unit = 1.0;
    int delay = 0;
    std::string word, kind;
    // Reads word by word, so line breaks do not matter and unknown words are passed over. A
    // repeated setting takes the last value; a value that is no number ends the reading.
    while (file >> word) {
        if (word == "delay")
            file >> delay;
        else if (word == "unit")
            file >> unit;
        else if (word == "model")
            file >> kind;
    }
    // Comes after the checks, so errors are answered without the delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    // A kind that matches none of the tests gets the default assembly. The trimmed and cube tests
    // look at the beginning, and the builders then tell the variants apart by the full word.
    Model* model = kind == "pmi" || kind == "pmi-broken" ? BuildAnnotated(unit, kind == "pmi-broken")
                   : kind.rfind("trimmed", 0) == 0          ? BuildTrimmed(unit, kind)
                   : kind.rfind("cube", 0) == 0 || kind == "holed" ? BuildFlat(unit, kind)
                                                            : Build(unit);
    // From here on the handles can be found and the list owns the model, until
    // A3DAsmModelFileDelete.
    Models().push_back(model);
    *modelFile = model->root;
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DAsmModelFileDelete(A3DEntity* modelFile)
{
    auto& models = Models();
    for (auto it = models.begin(); it != models.end(); ++it)
        if ((*it)->root == modelFile) {
            // Takes all entities, texts and attribute objects of the model with it, so the handles
            // and pointers obtained from it end here. Returning at once matters, as the erase
            // invalidates the iterator.
            delete *it;
            models.erase(it);
            return A3D_SUCCESS;
        }
    return -102;
}

__attribute__((visibility("default"))) A3DStatus A3DEntityGetType(const A3DEntity* handle, int32_t* type)
{
    // A null handle is an error here, not a reset as in the getters; attribute objects are refused
    // too.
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
    // The object goes to the model loaded last, whichever entity it is later used for, and
    // disappears with that model if it is not deleted before.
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
    // The parent's values come first so that the entity's own can replace them. With a null
    // parent, the object keeps what it has, which is the defaults when it is new.
    if (const Cascaded* from = FindCascaded(parent))
        *own = *from;
    // Zero is a value of its own, hence the test against negative. The hidden bolt ends up with
    // show 0 and layer 3 and keeps the inherited color.
    if (entity->show >= 0)
        own->show = A3DBool(entity->show);
    if (entity->layer >= 0)
        own->layer = uint16_t(entity->layer);
    if (entity->color >= 0)
        own->color = uint32_t(entity->color);
    // The nearest coordinate system replaces the inherited one and is not multiplied with it; an
    // entity without its own therefore reports its parent's.
    if (entity->coordinateSystem)
        own->coordinateSystem = entity->coordinateSystem;
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DMiscCascadedAttributesDelete(A3DEntity* attributes)
{
    for (Model* model : Models())
        for (auto it = model->cascaded.begin(); it != model->cascaded.end(); ++it)
            if (it->get() == attributes) {
                // Frees the object; the iterator is not valid afterwards, so the function returns
                // straight away.
                model->cascaded.erase(it);
                return A3D_SUCCESS;
            }
    return -102;
}

__attribute__((visibility("default"))) A3DStatus A3DGlobalGetGraphRgbColorData(uint32_t index,
                                                                               A3DGraphRgbColorData* data)
{
    // The index is unsigned, so a -1 passed by the caller becomes a huge number and is refused
    // too.
    if (index >= sizeof colors / sizeof colors[0])
        return -2101; // A3D_INVALID_COLOR_INDEX
    *data = colors[index];
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DGlobalGetGraphMaterialData(uint32_t, A3DGraphMaterialData*)
{
    // There are no materials here; whatever the index, the caller's data is left untouched.
    return -2104; // A3D_INVALID_MATERIAL_INDEX
}

__attribute__((visibility("default"))) A3DStatus A3DGlobalFontKeyGet(const A3DFontKeyData* key, A3DFontData* data)
{
    // Family 0 is the one the note's font code refers to.
    if (key->m_iFontFamilyIndex != 0)
        return -9042; // A3D_MARKUP_INVALID_FONTKEY
    // An array and not a literal, because the record wants a writable char pointer. It is static,
    // shared by all calls, and not for the caller to free.
    static char family[] = "Myriad Pro";
    data->m_pcFamilyName = family;
    data->m_eCharset = 0;
    data->m_uiSize = 12;
    data->m_cAttributes = key->m_cAttributes;
    return A3D_SUCCESS;
}

__attribute__((visibility("default"))) A3DStatus A3DSurfBaseGetAsNurbs(const A3DEntity* surface, double,
                                                                       A3DBool, A3DSurfNurbsData* data)
{
    // No conversion takes place: the surfaces of the faces are stored as NURBS already, so the
    // tolerance and the flag are ignored. The view's plane has no such record and gives -103.
    return Serve(surface, data);
}

__attribute__((visibility("default"))) A3DStatus A3DCrvBaseGetAsNurbs2(const A3DEntity* curve, double, A3DBool,
                                                                       A3DCrvNurbsData* data)
{
    // As for surfaces, with the same null rule: the missing curve of a trimmed-uv edge yields
    // success and a zeroed record, so a caller has to test the curve handle itself.
    return Serve(curve, data);
}

} // extern "C"
