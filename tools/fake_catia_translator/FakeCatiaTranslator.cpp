// A stand-in for the CATIA translator library, built as libTfFundationsU.so: it checks and loads any
// file whose first line is "FAKE-CATIA" (a first line "FAKE-CATIA-OLD" is an unsupported version) and
// serves one product definition (millimetres, part number "PN-77") holding:
//   point "P1" (1, 2, 3) on layer 7; line "Edge" from (0, 0, 0) to (10, 0, 0); circle "Hole" of radius 5;
//   frame "Datum frame" at (10, 0, 0) turned 90 degrees; plane "Top" at z = 10; body "MechanicalTool.1"
//   (one 10 x 10 face, hidden); an entity of kind 1000999 without body; a geometric set with point "P2";
//   an unnamed faceted solid whose triangles are: two sharing an edge, one with a corner 0.1 from an earlier
//   vertex, one whose box holds a vertex far from its corners, one with two corners 0.1 apart, one with
//   collinear corners and one naming a coordinate outside the mesh; free-form curves "Spline" (a quadratic
//   arch from (0, 0, 0) over (5, 5, 0) to (10, 0, 0)) and "Straight" (collinear poles from (0, 0, 5) to (20, 0, 5)).
// Its markups (see BuildMarkups) cover every kind the PMI reader turns into annotations.
#include "cad/catia/TfuApi.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <tuple>
#include <string>
#include <typeindex>
#include <vector>

namespace {

// One node of the fake model. Its fixed fields cover what a few exports read directly, such as
// kind, name and colour, and the typed data that Serve hands out sits in records, so one node can
// answer for several record types at once.
struct Entity
{
    int32_t kind = 0;
    std::string name;
    bool hasColor = false;
    double color[3] = {0, 0, 0};
    // Has two uses: for a KE_CURVE entity it is the curve's geometry, read by TfuGetCurveGeometry,
    // and for other kinds it is the body read by TfuGetBody. 0 means none, which no entity can
    // have as its handle because they start at 100.
    TfuEntity body = 0;
    const TfuMesh* mesh = nullptr; // a faceted body's tessellation
    bool refused = false;          // a body the translator will not convert
    // Raw copies of API structs, keyed by their C++ type. An entity without the record asked for
    // makes Serve return -3, and many of the failure cases below rest on that.
    std::map<std::type_index, std::vector<unsigned char>> records;
    std::map<std::string, std::vector<unsigned char>> attributes;
};

// Owns the entities and most of the arrays and strings their records point into. Records are
// copied out shallowly, so pointers a caller has received stay good only while this object lives.
struct Model
{
    // A std::map keeps its nodes in place on insertion, so a pointer from Find or a name from
    // TfuGetName is not disturbed by other entries.
    std::map<TfuEntity, Entity> entities;
    // Inner vectors keep their heap buffers when the outer vector grows and moves them, so the
    // pointers returned by List and Numbers survive later calls.
    std::vector<std::vector<TfuEntity>> lists;
    std::vector<std::vector<double>> numbers;
    TfuModellerAttribute partNumber{"PartNumber", 4, "PN-77"};
    TfuEntity next = 100;

    // Hands out handles in rising order and never reuses one within a model. Each new Model starts
    // at 100 again, so a handle from an earlier load may name an entity of the next one.
    TfuEntity New(int32_t kind, const char* name = "")
    {
        entities[next].kind = kind;
        entities[next].name = name;
        return next++;
    }
    // Stores the record under its type and stamps its size, which is why callers write 0 as the
    // first member. A second Set of the same type on the same entity replaces the first, and
    // square in BuildBodies relies on this. Record must be trivially copyable, since it is kept
    // and served as bytes.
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
    // The type of value fixes how many bytes TfuGetAttribute later writes into the caller's
    // buffer, so integer arguments need an explicit cast such as int32_t(3) or uint8_t(1) to give
    // the width the reader expects.
    template <class Value> void Attribute(TfuEntity entity, const char* name, Value value)
    {
        auto& bytes = entities[entity].attributes[name];
        bytes.resize(sizeof(Value));
        std::memcpy(bytes.data(), &value, sizeof(Value));
    }
    const char* Text(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
    // For structs that are reached by pointer and not by handle. Unlike Set it stamps no size, so
    // a leading 0 in a kept struct stays 0.
    template <class Item> const Item* Keep(Item item) { return &kept<Item>().emplace_back(item); }
    // One deque per Item type, shared by all models, so kept items outlast the Model that asked
    // for them. The strings they point to do not, as those belong to that Model's texts.
    template <class Item> std::deque<Item>& kept()
    {
        static std::deque<Item> items;
        return items;
    }
    // Must be a deque: a short std::string holds its characters inside itself, so a vector that
    // moved its strings on growth would break the pointers Text has returned.
    std::deque<std::string> texts;
    std::deque<std::vector<const char*>> textLists;
    std::deque<std::vector<TfuFrameRow>> rowLists;
};

// The single loaded model and the two handles remembered from its Build. Freeing resets only
// model, so code that uses root or definition has to check model as well.
Model* model = nullptr;
TfuEntity root = 0;
TfuEntity definition = 0;

void BuildMarkups(Model& m, TfuEntity owner);
std::vector<TfuEntity> BuildBodies(Model& m);

// Fills the globals from scratch. It overwrites model without freeing it, so the caller deletes
// the old one first, as TfuLoadModel does. Children are made before their parents because a
// parent's record stores the handles of its children.
void Build()
{
    model = new Model;
    Model& m = *model;
    m.lists.reserve(64);
    m.numbers.reserve(64);
    const TfuPlacement identity{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

    const TfuEntity p1 = m.New(KE_POINT, "P1");
    // After the size come a flag for shown, the layer and the entity ID. The coordinates are not
    // stored here; TfuGetPointData works them out from the name.
    m.Set(p1, TfuEntityData{0, 1, 7, 1});
    const TfuEntity lineGeometry = m.New(KG_LINE);
    // The parameter range ends at 0.01 although the edge is 10 mm long, so a reader has to
    // multiply by 1000: 0.01 * 1000 = 10 along the x axis of the placement.
    m.Set(lineGeometry, TfuLineData{0, 0.0, 0.01, identity});
    const TfuEntity line = m.New(KE_CURVE, "Edge");
    m.entities[line].body = lineGeometry; // the curve's geometry
    m.entities[line].hasColor = true;
    // Green and blue keep their 0, so the edge is pure red. It is the one entity with hasColor
    // set; for the others TfuGetColor returns -1.
    m.entities[line].color[0] = 1.0;
    const TfuEntity circleGeometry = m.New(KG_CIRCLE);
    m.Set(circleGeometry, TfuCircleData{0, 0.0, 1.0, 6.283185307179586, 0.0, identity, 1.0, 5.0, 5.0});
    const TfuEntity circle = m.New(KE_CURVE, "Hole");
    m.entities[circle].body = circleGeometry;
    const TfuEntity frame = m.New(KE_COORDINATE_SYSTEM, "Datum frame");
    // Origin, then x axis (0, 1, 0) and y axis (-1, 0, 0). Their cross product is (0, 0, 1), so
    // the frame is right-handed and the turn is about z.
    m.Set(frame, TfuCoordinateSystemData{0, {10, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 0, 1.0});

    // Builds the chain surface, face, shell, region, body from the bottom up and returns the body.
    // The face has no loops and outer index -1, so its extent is that of the surface itself.
    auto squareBody = [&](double size, double z, bool planar) {
        // Both variants carry the NURBS record. The planar one has kind 0 and a plane record in
        // addition, so a reader can ask the same handle for either form.
        const TfuEntity surface = m.New(planar ? 0 : KG_NURBS_SURFACE);
        if (planar)
            m.Set(surface, TfuPlaneData{0, {{0, 0, z}, {1, 0, 0}, {0, 1, 0}}});
        // Degree 1 with 2 poles needs 2 + 1 + 1 = 4 knots, and the same array serves u and v.
        const double* knots = m.Numbers({0, 0, 1, 1});
        // Poles run u first, as in patch in BuildBodies. The second pole is (0, size), so here u
        // goes along y and v along x.
        m.Set(surface, TfuNurbsSurfaceData{0, 1, 1, 2, 2, {0, 0, 1, 1},
                                           m.Numbers({0, 0, z, 0, size, z, size, 0, z, size, size, z}), nullptr, 4,
                                           4, knots, knots});
        const TfuEntity face = m.New(0);
        m.Set(face, TfuFaceData{0, surface, 0, nullptr, -1, 1, 1e-6});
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
    // The second value 0 is what hides the solid; P1 has 1 there. The last value is entity ID 2.
    m.Set(solid, TfuEntityData{0, 0, 0, 2});
    // Has neither body nor records, so TfuGetBody returns -1 and a reader sees only its kind and
    // name.
    const TfuEntity unknown = m.New(1000999, "Sketch");
    const TfuEntity faceted = m.New(KE_FACETED_SOLID_BREP);
    {
        // The mesh lives in statics because the entity keeps a bare pointer to it. The statics are
        // shared by successive models, so both vectors are cleared first; otherwise a second load
        // would append seven more triangles to the old ones.
        static std::vector<float> coordinates;
        static std::vector<TfuMeshTriangle> triangles;
        static TfuMeshGroup groups[2];
        static TfuMeshVertices vertices;
        static TfuMesh mesh;
        coordinates.clear();
        triangles.clear();
        // Each corner gets its own three floats, even where triangles touch, so joining equal
        // points is left to the reader. A corner's coordinate is an index into the floats, not a
        // vertex number: the first triangle has 0, 3 and 6, the second 9, 12 and 15.
        auto triangle = [&](std::vector<float> corners) {
            TfuMeshTriangle t{};
            for (int c = 0; c < 3; ++c) {
                t.corners[c].coordinate = uint32_t(coordinates.size());
                coordinates.insert(coordinates.end(), corners.begin() + 3 * c, corners.begin() + 3 * c + 3);
            }
            triangles.push_back(t);
        };
        triangle({0, 0, 0, 10, 0, 0, 0, 10, 0});
        // Runs the edge shared with the first triangle from (0, 10, 0) to (10, 0, 0), opposite to
        // the first one, so both face +z.
        triangle({10, 0, 0, 10, 10, 0, 0, 10, 0});
        triangle({0.1f, 0, 0, 0, -10, 0, 5, -10, 0});
        // Its box spans -1 to 3 in x and y and so holds the vertex (0, 0, 0), whose nearest corner
        // (-1, -1, 0) is about 1.41 away. A reader that joins vertices by box alone would go wrong
        // here.
        triangle({-1, -1, 0, 3, -1, 0, -1, 3, 0});
        triangle({20, 0, 0, 20.1f, 0, 0, 20, 5, 0});
        triangle({30, 0, 0, 35, 0, 0, 40, 0, 0});
        triangle({50, 0, 0, 55, 0, 0, 50, 5, 0});
        // Seven triangles give 7 * 9 = 63 floats, so 1000000 lies far outside. The corner's own
        // three floats stay in the array but nothing refers to them.
        triangles.back().corners[2].coordinate = 1000000;
        // Take the pointers only after the last push_back, since growth would move the array. The
        // groups are two windows on it: triangles 0 and 1, then the other 5.
        groups[0] = TfuMeshGroup{{0, 0}, 2, triangles.data()};
        groups[1] = TfuMeshGroup{{0, 0}, uint32_t(triangles.size() - 2), triangles.data() + 2};
        // The count is of floats, 63 here, and not of vertices, which would be 21.
        vertices = TfuMeshVertices{uint32_t(coordinates.size()), coordinates.data()};
        mesh = TfuMesh{2, groups, &vertices};
        m.entities[faceted].mesh = &mesh;
    }
    const TfuEntity p2 = m.New(KE_POINT, "P2");
    // P2 is left out of the definition's items below and can be reached only through this set. The
    // counts and the list pointers are parallel arrays of four, of which the first slot alone is
    // filled.
    const TfuEntity set = m.New(KE_GEOMETRIC_SET, "Set");
    m.Set(set, TfuGeometricSetData{0, {1, 0, 0, 0}, {m.List({p2}), nullptr, nullptr, nullptr}});

    definition = m.New(0, "Part");
    // Three poles of degree 2 need 3 + 2 + 1 = 6 knots. The geometry holds only a NURBS record, so
    // TfuGetLineData and TfuGetCircleData return -3 for it.
    auto freeForm = [&](const char* name, std::vector<double> poles) {
        const TfuEntity geometry = m.New(14033);
        m.Set(geometry, TfuNurbsCurveData{0, 0.0, 1.0, 3, 2, m.Numbers(poles), m.Numbers({0, 0, 0, 1, 1, 1}), nullptr});
        const TfuEntity curve = m.New(KE_CURVE, name);
        m.entities[curve].body = geometry;
        return curve;
    };
    // At parameter 0.5 the pole weights are 0.25, 0.5 and 0.25, which gives (5, 2.5, 0): the arch
    // rises to half the height of its middle pole.
    const TfuEntity spline = freeForm("Spline", {0, 0, 0, 5, 5, 0, 10, 0, 0});
    // The poles are collinear but unevenly spaced, so the shape is straight while its speed
    // varies: parameter 0.5 lies at x = 0.5 * 5 + 0.25 * 20 = 7.5 and not at 10.
    const TfuEntity straight = freeForm("Straight", {0, 0, 5, 5, 0, 5, 20, 0, 5});
    std::vector<TfuEntity> items{p1, line, circle, frame, plane, solid, unknown, set, faceted, spline, straight};
    for (TfuEntity body : BuildBodies(m))
        items.push_back(body);
    // items must be complete by now, since List takes a copy and the count is fixed here.
    m.Set(definition, TfuProductDefinitionItems{0, uint32_t(items.size()), m.List(items), 0});
    m.Set(definition, TfuProductDefinitionData{0, 1.0});
    // Comes after BuildBodies because the markups refer to faces 42 and 44; they do so by entity
    // ID, not by handle.
    BuildMarkups(m, definition);
    root = m.New(0, "Model");
    m.Set(root, TfuModelFileData{0, 1, m.List({definition})});
}

// Bodies rebuilt face by face:
//   "Bracket": one region of two open shells. The first holds a 10 x 10 face at z = 0 with a 2 x 2 hole
//     (loops given hole first, outer loop index 1; entity ID 42) and a 10 x 10 face at x = 10 (ID 44) that
//     shares the edge from (10, 0, 0) to (10, 10, 0) with it through neighbouring coedges, running it the
//     other way. The second shell
//     holds a face at z = 20 whose first coedge neighbours the first face's first coedge.
//   "Patch": an untrimmed surface of one face without loops, its domain half its u range; "Looped patch":
//   a whole one with a loop on it;
//   "Broken": a face of orientation 2; "Refused": a body the translator will not convert; "Cube": a closed
//   shell of six 10 x 10 faces; "Curves on the face": a 5 x 5 face whose edges have only curves in its
//   parameter plane and a tolerance of 0.01; "No outer loop" (outer loop index -1), "Outer loop out of
//   range" (index 1 of one loop), "Loop of orientation 2", "No shells" (a region without shells), "Ring
//   without its start" (its first coedge's neighbours close a ring that does not come back to it) and
//   "Broken ring" (a neighbour without neighbour), which must all fail; "Tube": a cylinder side that closes
//   on itself along a seam (entity ID 46).
std::vector<TfuEntity> BuildBodies(Model& m)
{
    // Serves both for points in space and for points in a face's parameter plane, where x is u, y
    // is v and z stays 0.
    struct P3 { double x, y, z; };
    const double* knots = m.Numbers({0, 0, 1, 1});
    // Corners at (u, v) = (0, 0), (1, 0), (0, 1), (1, 1); the domain is the whole of that unless given.
    auto patch = [&](P3 a, P3 b, P3 c, P3 d, double uLast = 1.0) {
        const TfuEntity surface = m.New(KG_NURBS_SURFACE);
        m.Set(surface, TfuNurbsSurfaceData{0, 1, 1, 2, 2, {0, 0, uLast, 1},
                                           m.Numbers({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, d.x, d.y, d.z}),
                                           nullptr, 4, 4, knots, knots});
        return surface;
    };
    // Remembers where each vertex lies, so edge can draw its line from two vertex handles and the
    // cube can find its corners again.
    std::map<TfuEntity, P3> at;
    auto vertex = [&](P3 p) {
        const TfuEntity v = m.New(0);
        m.Set(v, TfuVertexData{0, {p.x, p.y, p.z}, 1e-6});
        at[v] = p;
        return v;
    };
    // A degree 1 curve over the range 0 to 1, used for edges in space as well as for coedge curves
    // in the parameter plane.
    auto line = [&](P3 a, P3 b) {
        const TfuEntity curve = m.New(0);
        m.Set(curve, TfuNurbsCurveData{0, 0.0, 1.0, 2, 1, m.Numbers({a.x, a.y, a.z, b.x, b.y, b.z}), knots, nullptr});
        return curve;
    };
    // Expects handles made by vertex. For any other handle, at would insert the point (0, 0, 0)
    // without a complaint.
    auto edge = [&](TfuEntity a, TfuEntity b) {
        const TfuEntity e = m.New(0);
        m.Set(e, TfuEdgeData{0, a, b, line(at[a], at[b]), 0.0, 1.0, 1e-6});
        return e;
    };
    // Coedges along their edges, with their curve in the face's parameter plane.
    struct Use { TfuEntity edge; P3 uvFrom, uvTo; TfuEntity neighbour = 0; TfuEntity self = 0; int8_t along = 1; };
    // Takes the uses by reference and writes the new coedge handles back into self, so a caller
    // can list them afterwards. A self set beforehand is kept, which lets two coedges name each
    // other as neighbours before either has a record.
    auto loop = [&](std::vector<Use>& uses) {
        std::vector<TfuEntity> coedges;
        for (Use& use : uses) {
            if (!use.self)
                use.self = m.New(0);
            coedges.push_back(use.self);
        }
        // uvFrom and uvTo follow the loop even where along is -1; that flag speaks only of the
        // edge and its curve in space. A neighbour of 0 means that the coedge has none.
        for (Use& use : uses)
            m.Set(use.self, TfuCoedgeData{0, use.along, use.neighbour, line(use.uvFrom, use.uvTo), 1, use.edge});
        const TfuEntity l = m.New(0);
        m.Set(l, TfuLoopData{0, uint32_t(coedges.size()), m.List(coedges), 1});
        return l;
    };
    // outer is an index into loops, with -1 for none. An id of 0 leaves the face without entity
    // data, so TfuGetEntityData returns -3 for it.
    auto face = [&](TfuEntity surface, std::vector<TfuEntity> loops, int32_t outer, int8_t orientation, uint32_t id) {
        const TfuEntity f = m.New(0);
        m.Set(f, TfuFaceData{0, surface, uint32_t(loops.size()), loops.empty() ? nullptr : m.List(loops), outer,
                             orientation, 1e-6});
        if (id)
            m.Set(f, TfuEntityData{0, 1, 0, id});
        return f;
    };
    // The last value 0 marks the shell as open. The cube writes its own shell record because it
    // needs 1 there.
    auto shell = [&](std::vector<TfuEntity> faces) {
        const TfuEntity s = m.New(0);
        m.Set(s, TfuShellData{0, uint32_t(faces.size()), m.List(faces), 0});
        return s;
    };
    auto body = [&](std::vector<TfuEntity> shells) {
        const TfuEntity region = m.New(0);
        m.Set(region, TfuRegionData{0, uint32_t(shells.size()), m.List(shells)});
        const TfuEntity b = m.New(0);
        m.Set(b, TfuBodyData{0, 1, m.List({region}), 1e-6, 1.0});
        return b;
    };
    auto item = [&](int32_t kind, const char* name, TfuEntity b) {
        const TfuEntity entity = m.New(kind, name);
        m.entities[entity].body = b;
        return entity;
    };

    // Bracket
    const TfuEntity A = vertex({0, 0, 0}), B = vertex({10, 0, 0}), C = vertex({10, 10, 0}), D = vertex({0, 10, 0});
    const TfuEntity H1 = vertex({4, 4, 0}), H2 = vertex({4, 6, 0}), H3 = vertex({6, 6, 0}), H4 = vertex({6, 4, 0});
    const TfuEntity E = vertex({10, 0, 10}), F = vertex({10, 10, 10});
    // Made once, from B to C, and used by two faces. Calling edge a second time would give two
    // separate edges lying on top of each other.
    const TfuEntity shared = edge(B, C);
    // These handles must exist before the loops because the neighbours point both ways. The two
    // first coedges are linked although their edges lie 20 apart in z, so the link joins the two
    // shells by reference and not by position.
    const TfuEntity firstOfBottom = m.New(0), sharedInBottom = m.New(0), sharedInSide = m.New(0), firstOfTop = m.New(0);
    std::vector<Use> bottomOuter{{edge(A, B), {0, 0, 0}, {1, 0, 0}, firstOfTop, firstOfBottom},
                                 {shared, {1, 0, 0}, {1, 1, 0}, sharedInSide, sharedInBottom},
                                 {edge(C, D), {1, 1, 0}, {0, 1, 0}},
                                 {edge(D, A), {0, 1, 0}, {0, 0, 0}}};
    // Parameters are positions divided by 10, so H1 at (4, 4) is (0.4, 0.4). The hole runs
    // clockwise in the parameter plane, against the outer loop.
    std::vector<Use> bottomHole{{edge(H1, H2), {0.4, 0.4, 0}, {0.4, 0.6, 0}},
                                {edge(H2, H3), {0.4, 0.6, 0}, {0.6, 0.6, 0}},
                                {edge(H3, H4), {0.6, 0.6, 0}, {0.6, 0.4, 0}},
                                {edge(H4, H1), {0.6, 0.4, 0}, {0.4, 0.4, 0}}};
    const TfuEntity bottom = face(patch({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}),
                                  {loop(bottomHole), loop(bottomOuter)}, 1, 1, 42);
    // The side runs the shared edge the other way (C to B), its curve in the parameter plane along the loop.
    std::vector<Use> sideLoop{{shared, {0, 1, 0}, {0, 0, 0}, sharedInBottom, sharedInSide, -1},
                              {edge(B, E), {0, 0, 0}, {1, 0, 0}},
                              {edge(E, F), {1, 0, 0}, {1, 1, 0}},
                              {edge(F, C), {1, 1, 0}, {0, 1, 0}}};
    // On this patch u runs along z and v along y, so C is at (0, 1) and B at (0, 0), matching the
    // first coedge of sideLoop.
    const TfuEntity side = face(patch({10, 0, 0}, {10, 0, 10}, {10, 10, 0}, {10, 10, 10}), {loop(sideLoop)}, 0, 1, 44);
    const TfuEntity G = vertex({0, 0, 20}), I = vertex({10, 0, 20}), J = vertex({10, 10, 20}), K = vertex({0, 10, 20});
    std::vector<Use> topLoop{{edge(G, I), {0, 0, 0}, {1, 0, 0}, firstOfBottom, firstOfTop},
                             {edge(I, J), {1, 0, 0}, {1, 1, 0}},
                             {edge(J, K), {1, 1, 0}, {0, 1, 0}},
                             {edge(K, G), {0, 1, 0}, {0, 0, 0}}};
    const TfuEntity top = face(patch({0, 0, 20}, {10, 0, 20}, {0, 10, 20}, {10, 10, 20}), {loop(topLoop)}, 0, 1, 0);
    const TfuEntity bracket = item(1000020, "Bracket", body({shell({bottom, side}), shell({top})}));

    // Cube: a closed shell of six faces, each edge shared by two faces that run it opposite ways.
    TfuEntity cube = 0;
    {
        // Shares each corner among the three faces that meet there. A handle of 0 from the map
        // means that the vertex is not made yet.
        std::map<std::tuple<int, int, int>, TfuEntity> corners;
        auto corner = [&](int x, int y, int z) {
            auto& v = corners[{x, y, z}];
            if (!v)
                v = vertex({10.0 * x, 10.0 * y, 10.0 * z});
            return v;
        };
        // Corners in loop order, each face counterclockwise as seen from outside. For the first,
        // +y then +x gives a normal of -z. This order makes two adjoining faces run their common
        // edge opposite ways, and the lookups below depend on it.
        const int quads[6][4][3] = {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                                    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
                                    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}};
        std::map<std::pair<TfuEntity, TfuEntity>, TfuEntity> edges;    // by first and second vertex
        std::map<std::pair<TfuEntity, TfuEntity>, TfuEntity> coedges;  // by the vertices in loop order
        std::vector<std::vector<Use>> loops(6);
        std::vector<TfuEntity> faces;
        const P3 uv[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        for (int f = 0; f < 6; ++f) {
            TfuEntity v[4];
            P3 p[4];
            for (int c = 0; c < 4; ++c) {
                v[c] = corner(quads[f][c][0], quads[f][c][1], quads[f][c][2]);
                p[c] = at[v[c]];
            }
            for (int c = 0; c < 4; ++c) {
                const TfuEntity a = v[c], b = v[(c + 1) % 4];
                Use use{0, uv[c], uv[(c + 1) % 4]};
                // The first face to reach an edge creates it in its own direction; the second
                // finds it under the swapped vertices and marks its use as reversed. For example,
                // face 0 makes (0, 1, 0) to (1, 1, 0) and face 3 runs it back.
                if (auto known = edges.find({b, a}); known != edges.end()) {
                    use.edge = known->second;
                    use.along = -1;
                } else {
                    use.edge = edges[{a, b}] = edge(a, b);
                }
                // A key with direction is unique because only one face runs from a to b. The
                // coedge of the adjoining face is then found under {b, a}.
                use.self = coedges[{a, b}] = m.New(0);
                loops[size_t(f)].push_back(use);
            }
        }
        // Needs a second pass: the neighbour of an early face's coedge belongs to a later face, so
        // all 24 coedges have to be registered first.
        for (int f = 0; f < 6; ++f) {
            for (int c = 0; c < 4; ++c) {
                Use& use = loops[size_t(f)][size_t(c)];
                TfuEntity a = 0, b = 0;
                // Finds the two vertices again by searching for the coedge's handle, since Use
                // does not hold them.
                for (const auto& [ends, self] : coedges)
                    if (self == use.self) {
                        a = ends.first;
                        b = ends.second;
                    }
                use.neighbour = coedges[{b, a}];
            }
            P3 p[4];
            for (int c = 0; c < 4; ++c)
                p[c] = at[corner(quads[f][c][0], quads[f][c][1], quads[f][c][2])];
            // The loop order goes round the square while patch wants a grid, so the last two
            // corners are swapped: p[3] is at (0, 1) and p[2] at (1, 1).
            faces.push_back(face(patch(p[0], p[1], p[3], p[2]), {loop(loops[size_t(f)])}, 0, 1, 0));
        }
        const TfuEntity closed = m.New(0);
        m.Set(closed, TfuShellData{0, 6, m.List(faces), 1});
        cube = item(1000020, "Cube", body({closed}));
    }

    auto plain = [&](double z) { return patch({0, 0, z}, {5, 0, z}, {0, 5, z}, {5, 5, z}); };
    // The knots still run to 1 but the domain stops at u = 0.5, so the face covers x from 0 to 2.5
    // of the 5 wide surface. A reader that ignores the domain would get the whole of it.
    const TfuEntity halfPatch = patch({0, 0, 30}, {5, 0, 30}, {0, 5, 30}, {5, 5, 30}, 0.5);
    const TfuEntity patchItem = item(KE_UNTRIMMED_SURFACE, "Patch", body({shell({face(halfPatch, {}, -1, 1, 0)})}));
    // The loop is a bare entity without a loop record: the face counts one loop, but
    // TfuGetLoopData returns -3 for it.
    const TfuEntity looped =
        item(KE_UNTRIMMED_SURFACE, "Looped patch", body({shell({face(plain(31), {m.New(0)}, 0, 1, 0)})}));
    const TfuEntity broken = item(1000020, "Broken", body({shell({face(plain(32), {}, -1, 2, 0)})}));
    // A square loop for the bodies below that must fail at their loops.
    auto square = [&](double z, int8_t orientation, TfuEntity firstNeighbour = 0) {
        // Each call makes its own vertices and edges, so the squares of different bodies share
        // nothing.
        const TfuEntity a = vertex({0, 0, z}), b = vertex({5, 0, z}), c = vertex({5, 5, z}), d = vertex({0, 5, z});
        std::vector<Use> uses{{edge(a, b), {0, 0, 0}, {1, 0, 0}, firstNeighbour},
                              {edge(b, c), {1, 0, 0}, {1, 1, 0}},
                              {edge(c, d), {1, 1, 0}, {0, 1, 0}},
                              {edge(d, a), {0, 1, 0}, {0, 0, 0}}};
        const TfuEntity l = loop(uses);
        // Replaces the record that loop has just written with orientation 1, because loop takes no
        // orientation of its own. The handles come from uses, where loop has stored them.
        m.Set(l, TfuLoopData{0, 4, m.List({uses[0].self, uses[1].self, uses[2].self, uses[3].self}), orientation});
        return l;
    };
    const TfuEntity noOuter = item(1000020, "No outer loop", body({shell({face(plain(34), {square(34, 1)}, -1, 1, 0)})}));
    const TfuEntity badLoop = item(1000020, "Loop of orientation 2", body({shell({face(plain(35), {square(35, 2)}, 0, 1, 0)})}));
    const TfuEntity outerOutOfRange =
        item(1000020, "Outer loop out of range", body({shell({face(plain(36), {square(36, 1)}, 1, 1, 0)})}));
    // Neighbour rings of a square's first coedge: one that closes without coming back to it, one broken.
    const TfuEntity n1 = m.New(0), n2 = m.New(0), n3 = m.New(0);
    m.Set(n1, TfuCoedgeData{0, 1, n2, 0, 1, 0});
    // From the square's first coedge the neighbours run n1, n2, n1, n2 and so on, so a walk that
    // ends only at its start would never stop.
    m.Set(n2, TfuCoedgeData{0, 1, n1, 0, 1, 0});
    // Its neighbour is handle 0, for which Serve returns -2, so the ring ends at a missing coedge.
    m.Set(n3, TfuCoedgeData{0, 1, 0, 0, 1, 0});
    const TfuEntity ringWithoutStart =
        item(1000020, "Ring without its start", body({shell({face(plain(38), {square(38, 1, n1)}, 0, 1, 0)})}));
    const TfuEntity brokenRing =
        item(1000020, "Broken ring", body({shell({face(plain(39), {square(39, 1, n3)}, 0, 1, 0)})}));
    // Edges known only by their curves on the face, with a tolerance of their own.
    const TfuEntity uvOnly = [&] {
        const TfuEntity a = vertex({0, 0, 37}), b = vertex({5, 0, 37}), c = vertex({5, 5, 37}), d = vertex({0, 5, 37});
        auto bare = [&](TfuEntity from, TfuEntity to) {
            const TfuEntity e = m.New(0);
            // The curve handle is 0, so the shape has to come from the coedge curve on the
            // surface: (1, 0) in the parameter plane is (5, 0, 37). The tolerance 0.01 differs
            // from the 1e-6 of the other edges, so it shows whether it is carried over.
            m.Set(e, TfuEdgeData{0, from, to, 0, 0.0, 1.0, 0.01});
            return e;
        };
        std::vector<Use> uses{{bare(a, b), {0, 0, 0}, {1, 0, 0}},
                              {bare(b, c), {1, 0, 0}, {1, 1, 0}},
                              {bare(c, d), {1, 1, 0}, {0, 1, 0}},
                              {bare(d, a), {0, 1, 0}, {0, 0, 0}}};
        return item(1000020, "Curves on the face", body({shell({face(plain(37), {loop(uses)}, 0, 1, 0)})}));
    }();
    // Tube: a cylinder side of radius 5 and height 10 about z (a rational surface, a full turn in u),
    // closing on itself along a seam that its loop runs up and down again.
    const TfuEntity tube = [&] {
        // w is the cosine of 45 degrees, the weight of the middle pole of a quarter circle. In
        // ring the third value is the weight, not z.
        const double w = std::sqrt(0.5), r = 5.0;
        // Poles are plain positions, not multiplied by their weights. Halfway through the first
        // quarter x = (0.25 * 5 + 0.5 * w * 5) / (0.5 + 0.5 * w), about 3.536, and y is the same,
        // which lies on radius 5.
        const double ring[9][3] = {{r, 0, 1}, {r, r, w}, {0, r, 1}, {-r, r, w}, {-r, 0, 1},
                                   {-r, -r, w}, {0, -r, 1}, {r, -r, w}, {r, 0, 1}};
        // Nine poles of degree 2 need 9 + 2 + 1 = 12 knots. The doubled inner knots split the turn
        // into four quarter arcs.
        const double* turnKnots = m.Numbers({0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1});
        auto circleAt = [&](double z) {
            std::vector<double> points, weights;
            for (const auto& p : ring) {
                points.insert(points.end(), {p[0], p[1], z});
                weights.push_back(p[2]);
            }
            const TfuEntity curve = m.New(0);
            m.Set(curve, TfuNurbsCurveData{0, 0.0, 1.0, 9, 2, m.Numbers(points), turnKnots, m.Numbers(weights)});
            return curve;
        };
        std::vector<double> points, weights;
        // Writes the whole ring at z = 0 and then the whole ring at z = 10, because u must run
        // fastest: 9 poles in u by 2 in v.
        for (double z : {0.0, 10.0})
            for (const auto& p : ring) {
                points.insert(points.end(), {p[0], p[1], z});
                weights.push_back(p[2]);
            }
        const TfuEntity surface = m.New(KG_NURBS_SURFACE);
        m.Set(surface, TfuNurbsSurfaceData{0, 2, 1, 9, 2, {0, 0, 1, 1}, m.Numbers(points), m.Numbers(weights), 12, 4,
                                           turnKnots, knots});
        const TfuEntity low = vertex({r, 0, 0}), high = vertex({r, 0, 10});
        // Start and end are the same vertex, so a reader cannot tell the extent of this edge from
        // its vertices; the curve and its range give the full circle.
        auto closedEdge = [&](TfuEntity v, double z) {
            const TfuEntity e = m.New(0);
            m.Set(e, TfuEdgeData{0, v, v, circleAt(z), 0.0, 1.0, 1e-6});
            return e;
        };
        const TfuEntity seam = edge(low, high);
        const TfuEntity up = m.New(0), down = m.New(0);
        // The seam is one edge with two coedges that are each other's neighbours. They differ in
        // their parameter curves: up runs at u = 1 and down at u = 0, which are the same line in
        // space. The top circle is run backwards, from u = 1 to 0.
        std::vector<Use> uses{{closedEdge(low, 0), {0, 0, 0}, {1, 0, 0}},
                              {seam, {1, 0, 0}, {1, 1, 0}, down, up},
                              {closedEdge(high, 10), {1, 1, 0}, {0, 1, 0}, 0, 0, -1},
                              {seam, {0, 1, 0}, {0, 0, 0}, up, down, -1}};
        return item(1000020, "Tube", body({shell({face(surface, {loop(uses)}, 0, 1, 46)})}));
    }();
    const TfuEntity shellless = item(1000020, "No shells", body({}));
    const TfuEntity refusedBody = body({shell({face(plain(33), {}, -1, 1, 0)})});
    // The flag goes on the body and not on the item, because TfuCheckBody looks it up on the
    // handle it is given. TfuConvertBody does not read it, so the refusal shows only in the check.
    m.entities[refusedBody].refused = true;
    const TfuEntity refused = item(1000020, "Refused", refusedBody);
    return {bracket, patchItem, looped, broken, refused, cube, noOuter, badLoop, shellless, outerOutOfRange,
            ringWithoutStart, brokenRing, uvOnly, tube};
}

// The markups of the product definition:
//   "Length.1": 10 +0.1/-0.05 mm at step 0.01, texts (diameter escape, "S", "above", "below"), a combinate
//     tolerance whose second format cannot be read, in a view whose plane turns x to y, at (5, 0, 0), anchor
//     type 3; faces 42 and 44 through a looping chain of links (43 is an edge); two leaders of two points
//     each, chained by their next leaders in a loop, the second one's last point in a plane;
//   a view set holding datum "Datum.1" (label " A ") and a tolerance set holding GD&T "Flatness.1" (two
//     frames: the second has a flatness row 0.05 with datums A and B, a surface-profile text row and a row of
//     code 99) and rich text "Note.1";
//   "Angle.1" (pi/2 rad, sub-kind 27, no tolerance format); "Hole.1" (25.4 in unit code 2, sub-kind 27, step
//     0.0005); "Feet.1" (4 +0.5 in unit code 7, step 0.1); "Text.1" (a textual value, simple tolerance 3); "Empty.1" (no main value); datum target
//     "Target.1" (A, A1); an unnamed datum "B" in a set that holds itself; roughness "Rough.1"; a balloon.
void BuildMarkups(Model& m, TfuEntity owner)
{
    // Wraps a markup in an annotation item. Sets go into lists without such a wrapper, so a reader
    // has to tell the two apart by kind.
    auto item = [&](TfuEntity markup) {
        const TfuEntity entity = m.New(KE_MARKUP_ANNOTATION_ITEM);
        m.Set(entity, TfuAnnotationItemData{0, markup});
        return entity;
    };
    auto set = [&](int32_t kind, std::vector<TfuEntity> members) {
        const TfuEntity entity = m.New(kind);
        m.Set(entity, TfuAnnotationSetData{0, uint32_t(members.size()), m.List(members)});
        return entity;
    };
    auto plane = [&](TfuPlacement placement) {
        const TfuEntity entity = m.New(KE_PLANE);
        m.Set(entity, TfuPlaneData{0, placement});
        return entity;
    };
    // Has kind 0, like the point in a plane further down, so only the record that can be read
    // tells which of the two a position is.
    auto point = [&](double x, double y, double z) {
        const TfuEntity entity = m.New(0);
        m.Set(entity, TfuPosition3DData{0, {x, y, z}});
        return entity;
    };
    auto properties = [&](double height) {
        const TfuEntity entity = m.New(0);
        m.Set(entity, TfuTextPropertiesData{0, height});
        return entity;
    };
    auto valueFormat = [&](int32_t kind, int32_t unit) {
        const TfuEntity entity = m.New(0);
        m.Set(entity, TfuValueFormatData{0, kind, unit});
        return entity;
    };
    auto simpleTolerance = [&](int32_t kind) {
        const TfuEntity entity = m.New(KE_MARKUP_SIMPLE_TOLERANCE_FORMAT);
        m.Set(entity, TfuSimpleToleranceData{0, kind});
        return entity;
    };
    auto faceReference = [&](int32_t topology, uint32_t id) {
        const TfuEntity entity = m.New(KE_REFERENCE_ON_TOPO_ITEM);
        m.Set(entity, TfuReferenceOnTopoData{0, topology, id});
        return entity;
    };
    // value is the main value and second the other one; either may be 0 for none.
    auto dimension = [&](const char* name, double nominal, int32_t subKind, TfuEntity value, TfuEntity second) {
        const TfuEntity entity = m.New(KE_MARKUP_DIMENSION, name);
        m.Set(entity, TfuDimensionData{0, properties(0.35), nominal, subKind, value, second});
        return entity;
    };
    // At most four texts are taken, in the order of the record's slots. Slots without a text stay
    // null, so a reader must expect null there.
    auto dimValue = [&](int32_t textFlag, double step, double upper, double lower, TfuEntity format,
                        TfuEntity tolerance, std::vector<const char*> texts = {}) {
        TfuDimValueData data{0, textFlag, step, upper, lower, {nullptr, nullptr, nullptr, nullptr}, format, tolerance};
        for (size_t i = 0; i < texts.size() && i < 4; ++i)
            data.texts[i] = m.Text(texts[i]);
        const TfuEntity entity = m.New(0);
        m.Set(entity, data);
        return entity;
    };
    auto datum = [&](const char* name, const char* label, const char* target, uint8_t targetFlag) {
        const TfuEntity entity = m.New(KE_MARKUP_DATUM, name);
        m.Set(entity, TfuDatumData{0, m.Text(label), m.Text(target), targetFlag, 1, 0, properties(2.0)});
        return entity;
    };
    // Copies the rows into the model, but the structs that the rows point to must already be kept
    // elsewhere.
    auto frame = [&](std::vector<TfuFrameRow> rows) {
        const TfuEntity entity = m.New(KE_MARKUP_FEATURE_FRAME_CONTROL);
        m.Set(entity, TfuFeatureFrameData{0, uint32_t(rows.size()), m.rowLists.emplace_back(rows).data()});
        return entity;
    };

    // Length.1
    const TfuEntity combinate = m.New(KE_MARKUP_COMBINATE_TOLERANCE_FORMAT);
    // The second format is an entity without a simple tolerance record, so reading it returns -3
    // while the first one reads as kind 3.
    m.Set(combinate, TfuCombinateToleranceData{0, simpleTolerance(3), m.New(0)});
    const TfuEntity length =
        dimension("Length.1", 10.0, 0,
                  dimValue(0, 0.01, 0.1, -0.05, valueFormat(1, 1), combinate, {"\\u8960?", "S", "above", "below"}),
                  dimValue(0, 0.1, 0, 0, valueFormat(1, 1), simpleTolerance(2)));
    const TfuEntity view = m.New(0);
    // The axes have lengths 2 and 3 and are not unit vectors, so a reader that uses them unscaled
    // would stretch the view. Only their directions give the turn of x to y.
    m.Set(view, TfuViewData{0, plane({{0, 0, 0}, {0, 2, 0}, {-3, 0, 0}})});
    m.Attribute(length, "TFU_MARKUP_OWNERVIEW", view);
    m.Attribute(length, "TFU_MARKUP_ANCHORPOINTTYPE", int32_t(3));
    m.Attribute(length, "TFU_MARKUP_ZOOMABLE", uint8_t(1));
    // All three handles are made first because the chain closes on itself: link1, link2, link3 and
    // back to link1. A reader has to remember which links it has seen.
    const TfuEntity link3 = m.New(0), link2 = m.New(0), link1 = m.New(0);
    m.Set(link1, TfuLinkedItemData{0, link2, faceReference(1000009, 42)});
    m.Set(link2, TfuLinkedItemData{0, link3, faceReference(1000010, 43)});
    m.Set(link3, TfuLinkedItemData{0, link1, faceReference(1000009, 44)});
    const TfuEntity onPlane = m.New(0);
    // Two coordinates in a plane of their own: (0, 0, 5) + 1 * (0, 1, 0) + 2 * (-1, 0, 0) gives
    // (-2, 1, 5) in space.
    m.Set(onPlane, TfuPositionOnPlaneData{0, {1, 2, 0}, plane({{0, 0, 5}, {0, 1, 0}, {-1, 0, 0}})});
    const TfuEntity leader1 = m.New(0), leader2 = m.New(0);
    m.Set(leader1, TfuLeaderData{0, 2, m.List({point(1, 0, 0), point(2, 0, 0)})});
    m.Set(leader2, TfuLeaderData{0, 2, m.List({point(3, 0, 0), onPlane})});
    m.Attribute(leader1, "TFU_MARKUPLEADER_NEXT", leader2);
    m.Attribute(leader2, "TFU_MARKUPLEADER_NEXT", leader1); // the chain loops back
    m.Attribute(leader1, "TFU_MARKUPLEADER_ANCHORPOINTTYPE", int32_t(7));
    // Lists only the first leader and the first link; leader2 can be reached only through the next
    // attribute, and faces beyond the first only through the chain of links.
    m.Set(length, TfuMarkupData{0, point(5, 0, 0), 1, m.List({leader1}), 1, m.List({link1})});

    // Flatness.1
    auto datumReference = [&](const char* text) { return m.Keep(TfuDatumReference{0, m.Text(text)}); };
    const TfuEntity firstFrame =
        frame({TfuFrameRow{0, m.Keep(TfuFrameStructuredRow{0, 1, m.Text("0.3"), 0, 0, {}}), nullptr}});
    const TfuFrameStructuredRow flatness{
        0, 2, m.Text("0.05"), 1, 2, {datumReference("A"), datumReference("B"), nullptr}};
    // The text row keeps a pointer to this vector's buffer, so the vector must not grow
    // afterwards, and its length has to match the 3 given in the row.
    std::vector<const char*>& profileTexts =
        m.textLists.emplace_back(std::vector<const char*>{m.Text("{\\ql\\fs70\\u8960?0.2}"), m.Text("{\\ql A}"),
                                                          m.Text("{\\ql B}")});
    // Each row fills one of its two pointers, structured or text, and leaves the other null.
    const TfuEntity secondFrame = frame({
        TfuFrameRow{0, m.Keep(flatness), nullptr},
        TfuFrameRow{0, nullptr, m.Keep(TfuFrameTextRow{0, 6, 3, profileTexts.data()})},
        TfuFrameRow{0, m.Keep(TfuFrameStructuredRow{0, 99, m.Text("1"), 0, 0, {}}), nullptr},
    });
    const TfuEntity gdt = m.New(KE_MARKUP_GDT, "Flatness.1");
    // Three frames are listed, but the middle one is an entity without a frame record, so
    // TfuGetFeatureFrameData returns -3 for it and two readable frames remain.
    m.Set(gdt, TfuGdtData{0,
                          {m.Text("{\\ql Above}"), m.Text("{\\ql Below}"), m.Text("{\\ql \\u9410?}"), nullptr},
                          3,
                          m.List({firstFrame, m.New(0), secondFrame}),
                          properties(3.0)});
    // Placed at the same point in a plane as the end of the second leader, so its position has to
    // be worked out through that plane too. It has no leaders and no links.
    m.Set(gdt, TfuMarkupData{0, onPlane, 0, nullptr, 0, nullptr});
    m.Attribute(gdt, "TFU_MARKUP_ANCHORPOINTTYPE", int32_t(5));

    // Note.1
    const TfuEntity note = m.New(KE_MARKUP_RICH_TEXT, "Note.1");
    m.Set(note, TfuRichTextData{0, m.Text("{\\rtf1{\\ql\\fs70 First \\u8960?line\\par Second \"q\"}}"), 5});
    // Stored as a double, so the caller has to pass a double to receive its 8 bytes.
    m.Attribute(note, "TFU_MARKUPRICHTEXT_WRAPPINGWIDTH", 12.5);

    // acos(0) is pi/2, so the nominal value is in radians, 90 degrees.
    const TfuEntity angle = dimension("Angle.1", std::acos(0.0), 27,
                                      dimValue(0, 1.0, 0, 0, valueFormat(2, 4), 0), 0);
    const TfuEntity hole = dimension("Hole.1", 25.4, 27,
                                     dimValue(0, 0.0005, 0.254, 0, valueFormat(1, 2), 0), 0);
    const TfuEntity feet = dimension("Feet.1", 4.0, 0, dimValue(0, 0.1, 0.5, 0, valueFormat(1, 7), 0), 0);
    // The first argument 1 marks the value as textual; the other dimension values here pass 0.
    const TfuEntity textual = dimension("Text.1", 3.0, 0,
                                        dimValue(1, 0.01, 0.1, 0, valueFormat(1, 1), simpleTolerance(3)), 0);
    const TfuEntity empty = dimension("Empty.1", 3.0, 0, 0, 0);
    // Has no data record; its two values exist only as attributes.
    const TfuEntity rough = m.New(KE_MARKUP_ROUGHNESS, "Rough.1");
    m.Attribute(rough, "TFU_MARKUPROUGHNESS_MATERIALREMOVAL", 1.5);
    m.Attribute(rough, "TFU_MARKUPROUGHNESS_HEIGHT", 0.8);
    const TfuEntity balloon = m.New(KE_MARKUP_BALLOON, "Balloon.1");

    const TfuEntity looping = m.New(KE_MARKUP_ANNOTATION_SET);
    // The set lists itself before its datum, so a recursive reader needs a guard against sets it
    // has already entered, and must still go on to the datum.
    m.Set(looping, TfuAnnotationSetData{0, 2, m.List({looping, item(datum("", "B", "", 0))})});

    const std::vector<TfuEntity> markups{
        item(length),
        set(KE_MARKUP_ANNOTATION_VIEW_SET,
            {item(datum("Datum.1", " A ", "", 0)), set(KE_MARKUP_ANNOTATION_TOL_SET, {item(gdt), item(note)})}),
        item(angle), item(hole), item(feet), item(textual), item(empty), item(datum("Target.1", "A", "A1", 1)), looping,
        item(rough), item(balloon)};
    // Hangs the list on the definition, so TfuGetProductMarkups answers for that handle and
    // returns -3 for the model's other entities.
    m.Set(owner, TfuProductMarkups{0, uint32_t(markups.size()), m.List(markups)});
}

// The common path of most getters: Record picks the stored bytes by type and the caller gets a
// shallow copy. Returns -1 for no model, a null record or a size the caller has not filled in
// correctly, -2 for an unknown entity and -3 for an entity without such a record.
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
    // Pointers inside the copy still lead into the model's own arrays. This is why the Free
    // functions for records have nothing to release.
    std::memcpy(static_cast<void*>(record), bytes->second.data(), sizeof(Record));
    return 0;
}

// The pointer is good until the model is freed or the next load. Null stands both for no model and
// for an unknown handle.
const Entity* Find(TfuEntity entity)
{
    if (!model)
        return nullptr;
    auto found = model->entities.find(entity);
    return found == model->entities.end() ? nullptr : &found->second;
}

// A file that cannot be opened gives an empty line, which matches neither marker. A carriage
// return before the line end stays in the result, so such a file does not match either.
std::string FirstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Kept outside the model, so they stay in force over loads and frees until they are set again.
TfuReportCallback reportState = nullptr, reportTotal = nullptr, reportPosition = nullptr;

} // namespace

// C linkage keeps the plain function names, so they can be looked up by name in the shared
// library, and default visibility exports them even if the build hides symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT int32_t TfuInitialize(uint32_t) { return 0; }
// The end callback is accepted but not kept.
FAKE_EXPORT int32_t TfuSetProgressCallbacks(TfuReportCallback state, TfuReportCallback total,
                                            TfuReportCallback position, TfuEndCallback)
{
    reportState = state;
    reportTotal = total;
    reportPosition = position;
    return 0;
}
FAKE_EXPORT int32_t TfuBegin() { return 0; }
// Looks at the first byte alone and stores nothing, so options do not change what the model
// serves.
FAKE_EXPORT int32_t TfuSetOptions(const uint8_t* options) { return options && options[0] == 56 ? 0 : -1; }
// kind is written before the result is known, so it is 1 even for a file that is turned down. An
// old version gets its own code, -1007, while TfuLoadModel answers -1 to both.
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
    // Checked before anything else changes, so a failed load leaves the earlier model and the
    // caller's handle as they were.
    if (FirstLine(path) != "FAKE-CATIA")
        return -1;
    // A state callback stands for the whole group: with it set, total and position are called too,
    // so the three have to be set together. The calls come in the order state 2, total 4,
    // positions 1 to 4.
    if (reportState) {
        reportState(2);
        reportTotal(4);
        for (int i = 1; i <= 4; ++i)
            reportPosition(i);
    }
    // Only one model exists at a time, so loading again ends the life of all pointers handed out
    // from the one before.
    delete model;
    Build();
    *loaded = root;
    return 0;
}
// The handle is ignored because there is just one model. Resetting the pointer makes later lookups
// fail cleanly with an error code and lets a second call do nothing.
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
    if (!found)
        return 0;
    // View and tolerance sets are annotation sets.
    const bool subKind = kind == KE_MARKUP_ANNOTATION_SET &&
                         (found->kind == KE_MARKUP_ANNOTATION_VIEW_SET || found->kind == KE_MARKUP_ANNOTATION_TOL_SET);
    return found->kind == kind || subKind;
}
FAKE_EXPORT int32_t TfuGetKind(TfuEntity entity, int32_t* kind)
{
    const Entity* found = Find(entity);
    if (!found)
        return -2;
    *kind = found->kind;
    return 0;
}
// An unnamed entity succeeds with an empty string, not an error. The text belongs to the model and
// must not be freed by the caller.
FAKE_EXPORT int32_t TfuGetName(TfuEntity entity, const char** name)
{
    const Entity* found = Find(entity);
    if (!found)
        return -2;
    *name = found->name.c_str();
    return 0;
}
// Unknown and uncoloured entities give the same -1, and the outputs are then left untouched.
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
    // Only the product definition has a part number. The test of model is needed because
    // definition keeps its old handle after a free.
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
    // Coordinates hang on the name: P1 gets (1, 2, 3) and any other point (4, 5, 6). A further
    // point in Build would need its own case here.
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
FAKE_EXPORT int32_t TfuGetCurveAsNurbs(TfuEntity entity, const TfuCurveAsNurbsParameters* parameters,
                                       TfuNurbsCurveData* data)
{
    // The parameters are checked for presence and size and then ignored. Nothing is converted:
    // geometry without a stored NURBS record, such as the line of Edge or the circle of Hole,
    // gives -3.
    if (!parameters || parameters->size != sizeof(TfuCurveAsNurbsParameters))
        return -1;
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuFreeNurbsCurveData(TfuNurbsCurveData*) { return 0; }
FAKE_EXPORT int32_t TfuGetCoordinateSystemData(TfuEntity entity, TfuCoordinateSystemData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetBody(TfuEntity entity, TfuEntity* body)
{
    const Entity* found = Find(entity);
    // Curves are shut out because they keep their geometry in the same field; without this test a
    // line would be handed out as a body.
    if (!found || !found->body || found->kind == KE_CURVE)
        return -1;
    *body = found->body;
    return 0;
}
// status is 0 even for a refused body, so a caller has to go by the return value. An unknown
// handle passes as well.
FAKE_EXPORT int32_t TfuCheckBody(TfuEntity entity, uint32_t* status)
{
    const Entity* found = Find(entity);
    *status = 0;
    return found && found->refused ? -1 : 0;
}
// Returns the body itself as its conversion, not a copy. TfuFreeBody therefore has to leave it
// alone, or freeing the converted body would destroy the original.
FAKE_EXPORT int32_t TfuConvertBody(TfuEntity body, const TfuConvertOptions* options, TfuEntity* converted, uint32_t)
{
    if (!Find(body) || !options || !converted)
        return -1;
    *converted = body;
    return 0;
}
FAKE_EXPORT int32_t TfuFreeBody(TfuEntity) { return 0; }
FAKE_EXPORT int32_t TfuGetLoopData(TfuEntity entity, TfuLoopData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeLoopData(TfuLoopData*) { return 0; }
FAKE_EXPORT int32_t TfuGetCoedgeData(TfuEntity entity, TfuCoedgeData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetEdgeData(TfuEntity entity, TfuEdgeData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetVertexData(TfuEntity entity, TfuVertexData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetNurbsCurveData(TfuEntity entity, TfuNurbsCurveData* data) { return Serve(entity, data); }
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

FAKE_EXPORT int32_t TfuGetAttribute(TfuEntity entity, const char* name, void* value)
{
    const Entity* found = Find(entity);
    if (!found || !name || !value)
        return -2;
    auto attribute = found->attributes.find(name);
    if (attribute == found->attributes.end())
        return -3;
    // Copies as many bytes as Attribute stored and cannot know the size of the caller's buffer, so
    // value must point to the exact type, such as TfuEntity for the owner view or double for the
    // wrapping width.
    std::memcpy(value, attribute->second.data(), attribute->second.size());
    return 0;
}
FAKE_EXPORT int32_t TfuGetProductMarkups(TfuEntity entity, TfuProductMarkups* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeProductMarkups(TfuProductMarkups*) { return 0; }
FAKE_EXPORT int32_t TfuGetAnnotationItemData(TfuEntity entity, TfuAnnotationItemData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetAnnotationSetData(TfuEntity entity, TfuAnnotationSetData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuFreeAnnotationSetData(TfuAnnotationSetData*) { return 0; }
FAKE_EXPORT int32_t TfuGetMarkupData(TfuEntity entity, TfuMarkupData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetViewData(TfuEntity entity, TfuViewData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeViewData(TfuViewData*) { return 0; }
FAKE_EXPORT int32_t TfuGetPosition3DData(TfuEntity entity, TfuPosition3DData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetPositionOnPlaneData(TfuEntity entity, TfuPositionOnPlaneData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetLinkedItemData(TfuEntity entity, TfuLinkedItemData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetReferenceOnTopoData(TfuEntity entity, TfuReferenceOnTopoData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetLeaderData(TfuEntity entity, TfuLeaderData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetTextPropertiesData(TfuEntity entity, TfuTextPropertiesData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetDimensionData(TfuEntity entity, TfuDimensionData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetDimValueData(TfuEntity entity, TfuDimValueData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetValueFormatData(TfuEntity entity, TfuValueFormatData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetSimpleToleranceData(TfuEntity entity, TfuSimpleToleranceData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetCombinateToleranceData(TfuEntity entity, TfuCombinateToleranceData* data)
{
    return Serve(entity, data);
}
FAKE_EXPORT int32_t TfuGetDatumData(TfuEntity entity, TfuDatumData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuGetRichTextData(TfuEntity entity, TfuRichTextData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeRichTextData(TfuRichTextData*) { return 0; }
FAKE_EXPORT int32_t TfuGetGdtData(TfuEntity entity, TfuGdtData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeGdtData(TfuGdtData*) { return 0; }
FAKE_EXPORT int32_t TfuGetFeatureFrameData(TfuEntity entity, TfuFeatureFrameData* data) { return Serve(entity, data); }
FAKE_EXPORT int32_t TfuFreeFeatureFrameData(TfuFeatureFrameData*) { return 0; }
FAKE_EXPORT int32_t TfuSetTessellationOptions(const TfuTessellationOptions* options)
{
    return options && options->size == sizeof(TfuTessellationOptions) ? 0 : -1;
}
// The record read and filled by its byte layout: 96 bytes, 400.0 at 8, 20.0 at 72, 1 at 80, the mesh at 88.
FAKE_EXPORT int32_t TfuTessellate(TfuEntity entity, TfuTessellation* data)
{
    const Entity* found = Find(entity);
    if (!found || !found->mesh || !data)
        return -1;
    // The fields are copied out with memcpy at fixed offsets, so the check tests the raw layout a
    // caller has filled and not the names in the header.
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    uint16_t size = 0;
    double chordal = 0, angle = 0;
    std::memcpy(&size, bytes, sizeof size);
    std::memcpy(&chordal, bytes + 8, sizeof chordal);
    std::memcpy(&angle, bytes + 72, sizeof angle);
    // The settings must match exactly, but they have no effect on the mesh; the comparison only
    // shows that the caller put each value at its right place.
    if (size != 96 || chordal != 400.0 || angle != 20.0 || bytes[80] != 1)
        return -1;
    const TfuMesh* mesh = found->mesh;
    // Writes the address of the mesh, not its contents, and only after the checks have passed. The
    // mesh is static, so TfuFreeMesh has nothing to do.
    std::memcpy(bytes + 88, &mesh, sizeof mesh);
    return 0;
}
FAKE_EXPORT int32_t TfuFreeMesh(const TfuMesh*) { return 0; }
