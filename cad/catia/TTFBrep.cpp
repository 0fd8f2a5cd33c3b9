// Translator bodies rebuilt as kernel B-reps: region by region, shell by shell, face by face, loop by
// loop and coedge by coedge; untrimmed single faces and planar single faces take shorter roads.
#include "cad/catia/TTFTools.h"
#include "document/CTDoc.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBrepConstructor.h"
#include "kernel/IwBrepFromSurfaces.h"
#include "kernel/IwContext.h"
#include "kernel/IwError.h"
#include "objects/Plane.h"
#include "olmarek/Transform.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Counts and sizes beyond these are not a body the translator can mean.
constexpr uint64_t kMaxBrepPoles = 10000000;

// The list, or nothing when the translator gave none.
uint32_t BrepListCount(uint32_t count, const void* list) { return list ? count : 0; }

// The only face of a body of one region, one shell and one face; the records stay read for the
// caller to release in reverse order. False, with what was read released, for any other body.
struct SingleFace
{
    // Each record supplies the handle for the next: the body lists the region, the region the
    // shell, the shell the face. Reading therefore goes downwards while the records above are
    // still held.
    TfuBodyData body = TfuRecord<TfuBodyData>();
    TfuRegionData region = TfuRecord<TfuRegionData>();
    TfuShellData shell = TfuRecord<TfuShellData>();
    TfuFaceData face = TfuRecord<TfuFaceData>();
    int read = 0; // how many of the four records are held

    // Raises the level only after a successful get, so on failure it names exactly the records
    // that the destructor has to free.
    bool Read(TfuEntity converted)
    {
        if (TfuApi.TfuGetBodyData(converted, &body) != 0)
            return false;
        read = 1;
        // The count is tested before the first element is touched; a null list counts as 0 and so
        // fails here without being read.
        if (BrepListCount(body.regionCount, body.regions) != 1 || TfuApi.TfuGetRegionData(body.regions[0], &region) != 0)
            return false;
        read = 2;
        if (BrepListCount(region.shellCount, region.shells) != 1 || TfuApi.TfuGetShellData(region.shells[0], &shell) != 0)
            return false;
        read = 3;
        if (BrepListCount(shell.faceCount, shell.faces) != 1 || TfuApi.TfuGetFaceData(shell.faces[0], &face) != 0)
            return false;
        read = 4;
        return true;
    }
    // A body whose region has two shells stops at level 2, so the region and then the body are
    // freed, and the shell and face are left alone.
    ~SingleFace()
    {
        if (read >= 4)
            TfuApi.TfuFreeFaceData(&face);
        if (read >= 3)
            TfuApi.TfuFreeShellData(&shell);
        if (read >= 2)
            TfuApi.TfuFreeRegionData(&region);
        if (read >= 1)
            TfuApi.TfuFreeBodyData(&body);
    }
};

// Releases a record with its free operation at scope end.
template <class Record> struct BrepRecordGuard
{
    // Both members are references: the record is freed in its state at scope end, and the function
    // is looked up in TfuApi then. Create the guard only after the get has succeeded, and keep the
    // translator loaded while it lives.
    Record& record;
    int32_t (*&release)(Record*);
    ~BrepRecordGuard() { release(&record); }
};

} // namespace

// Checks the body, converts it, builds the kernel body and frees the conversion. The result is 0
// with out set, or nonzero with out empty; besides -1 it can be a kernel status handed up from the
// seam split.
int TTFTools::TreatBrep(TfuEntity body, bool untrimmed, std::unique_ptr<IwBrep>& out)
{
    out.reset();
    Trace("in TreatBrep begin conversion\n");
    // Filled by the check and passed on to the conversion, so the check has to run first.
    uint32_t status = 0;
    if (TfuApi.TfuCheckBody(body, &status) != 0) {
        AfxMessageBox("Validate Brep Issue", MB_OK);
        return -1;
    }
    CTDoc* document = GetCurrentDoc();
    TfuConvertOptions options{};
    // The tolerance is 0.001 times the job's factor: 0.0254 for a factor of 25.4, and 0.001 when
    // there is no document.
    options.tolerance = 0.001 * (document ? document->InchesToUnitsFactor() : 1.0);
    options.flags[0] = options.flags[3] = options.flags[4] = options.flags[5] = 1;
    options.modelUnitFactor = modelUnitFactor;
    options.jobScale = scale * modelUnitFactor;
    TfuEntity converted = 0;
    if (TfuApi.TfuConvertBody(body, &options, &converted, status) != 0)
        return -1;
    Trace("in TreatBrep done with conversion\n");
    // The body is built in a kernel context of its own.
    IwContext context;
    auto brep = std::make_unique<IwBrep>();
    const int result =
        untrimmed ? MakeSingleFaceBrep(converted, context, *brep) : BuildBrepFromBody(converted, context, *brep);
    // Freed whether or not the build succeeded. This is possible because the surface and curve
    // makers copy poles, weights and knots into the kernel's data.
    TfuApi.TfuFreeBody(converted);
    if (result == 0)
        out = std::move(brep);
    return result;
}

// Accepts only a body of one face without loops, which has nothing to trim it; a face with a loop
// gives -1 rather than losing its boundary.
int TTFTools::MakeSingleFaceBrep(TfuEntity converted, IwContext& context, IwBrep& out)
{
    // Lives outside the inner block, since the translator's records are released at the block's
    // end and the copied surface is still needed.
    IwNurbsSurfaceData surface;
    {
        SingleFace single;
        if (!single.Read(converted) || BrepListCount(single.face.loopCount, single.face.loops) != 0)
            return -1;
        if (MakeNurbsSurface(single.face.surface, single.body.scale, context, surface) != 0)
            return -1;
    }
    return IwBrepFromNurbsSurfaces({surface}, out) == IW_SUCCESS ? 0 : -1;
}

// Reads the body it is given without converting it, and leaves that body to the caller. On success
// the caller receives a newly allocated plane; on failure out is null.
int TTFTools::MakePlaneFromBody(TfuEntity body, Plane*& out)
{
    out = nullptr;
    SingleFace single;
    if (!single.Read(body))
        return -1;
    auto data = TfuRecord<TfuPlaneData>();
    // This call decides whether the face is planar: a surface that yields no plane data ends with
    // -1. The face's loops are not consulted, since the plane gets a fixed outline.
    if (TfuApi.TfuGetPlaneData(single.face.surface, &data) != 0)
        return -1;
    // The plane's size and placement are the job's.
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return -1;
    auto* plane = new Plane;
    // The side follows the job's unit: with a factor of 25.4 the value passed is 508.
    plane->MakeSquareOutline(20.0 * document->InchesToUnitsFactor());
    Transform placement;
    MakePlacement(data.placement, placement);
    plane->SetTransform(placement);
    out = plane;
    return 0;
}

// Feeds the constructor from the outside in. Any failure below returns at once, before EndBrep, so
// out receives no finished model.
int TTFTools::BuildBrepFromBody(TfuEntity converted, IwContext& context, IwBrep& out)
{
    log.Info("brep");
    auto body = TfuRecord<TfuBodyData>();
    if (TfuApi.TfuGetBodyData(converted, &body) != 0)
        return -1;
    BrepRecordGuard<TfuBodyData> release{body, TfuApi.TfuFreeBodyData};
    // One state passes through all levels: the scale and precision hold for the whole body, while
    // the vertex and edge maps are emptied for each shell.
    BrepBuildState state;
    state.precision = body.precision;
    state.scale = body.scale;
    IwBrepConstructor constructor;
    // The record's precision is in body units, so it is scaled like the coordinates: 0.001 at a
    // scale of 25.4 becomes 0.0254.
    constructor.StartBrep(state.precision * state.scale);
    const uint32_t regions = BrepListCount(body.regionCount, body.regions);
    log.Info("%d regions", int(regions));
    for (uint32_t r = 0; r < regions; ++r) {
        log.Info("region %d", int(r));
        if (BuildRegion(state, body.regions[r], context, constructor) != 0)
            return -1;
    }
    // The kernel's model exists once the constructor has ended it (which also brings the edges'
    // curves and tolerances up to date); its closed faces are then split at their seams.
    if (constructor.EndBrep(out) != IW_SUCCESS)
        return -1;
    std::vector<int> faces;
    if (const IwStatus split = out.SplitAtSeams(context, 0, faces); split != IW_SUCCESS) {
        iwos_ErrorMessage(split, "TTFTools", __LINE__);
        // Returns the kernel's own status instead of -1, and TreatBrep passes it on.
        return int(split);
    }
    return 0;
}

// The first shell decides for the whole region: if it is closed, each shell gets a kernel region
// of its own, otherwise the shells are built without one.
int TTFTools::BuildRegion(BrepBuildState& state, TfuEntity region, IwContext& context,
                          IwBrepConstructor& constructor)
{
    auto data = TfuRecord<TfuRegionData>();
    if (TfuApi.TfuGetRegionData(region, &data) != 0)
        return -1;
    BrepRecordGuard<TfuRegionData> release{data, TfuApi.TfuFreeRegionData};
    const uint32_t shells = BrepListCount(data.shellCount, data.shells);
    // An empty region is refused here because the next step reads the first shell.
    if (shells == 0)
        return -1;
    const bool closed = IsShellClosed(data.shells[0]);
    // Only the first shell opens its region with true; later ones use false. Three shells of a
    // closed region give true, false, false.
    bool regionOpen = closed && constructor.StartRegion(true) == IW_SUCCESS;
    log.Info("%d shells", int(shells));
    for (uint32_t j = 0; j < shells; ++j) {
        log.Info("shell %d", int(j));
        if (closed && j > 0)
            regionOpen = constructor.StartRegion(false) == IW_SUCCESS;
        state.shell = data.shells[j];
        // Kernel vertices and edges are shared only within a shell. The coedge map may still hold
        // coedges of earlier shells, but with the edge map emptied they lead to no existing edge.
        state.vertices.clear();
        state.edges.clear();
        if (BuildShell(state, state.shell, context, constructor) != 0)
            return -1;
        // Ends a region only if its StartRegion succeeded, so the two calls stay paired.
        if (regionOpen)
            constructor.EndRegion();
        regionOpen = false;
    }
    return 0;
}

// A shell that can't be read counts as open. The record is freed here, and BuildShell reads the
// shell again for itself.
bool TTFTools::IsShellClosed(TfuEntity shell)
{
    auto data = TfuRecord<TfuShellData>();
    if (TfuApi.TfuGetShellData(shell, &data) != 0)
        return false;
    const bool closed = data.closed != 0;
    TfuApi.TfuFreeShellData(&data);
    return closed;
}

int TTFTools::BuildShell(BrepBuildState& state, TfuEntity shell, IwContext& context, IwBrepConstructor& constructor)
{
    if (constructor.StartShell() != IW_SUCCESS)
        return -1;
    auto data = TfuRecord<TfuShellData>();
    if (TfuApi.TfuGetShellData(shell, &data) != 0)
        return -1;
    BrepRecordGuard<TfuShellData> release{data, TfuApi.TfuFreeShellData};
    log.Info("closed: %d", int(data.closed));
    const uint32_t faces = BrepListCount(data.faceCount, data.faces);
    // The map must cover the faces of the shell before the first is built, because
    // FindMappedNeighbours drops coedges that are not in it.
    MapCoedgesToFaces(faces, data.faces, state.coedgeFaces);
    log.Info("%d faces", int(faces));
    for (uint32_t i = 0; i < faces; ++i) {
        log.Info("face %d", int(i));
        if (BuildFace(state, data.faces[i], context, constructor) != 0)
            return -1;
    }
    constructor.EndShell();
    return 0;
}

// Records for each coedge the index of its face within the shell. FindMappedNeighbours tests only
// whether a coedge is present, not which index it has.
int TTFTools::MapCoedgesToFaces(uint32_t count, const TfuEntity* faces, std::map<TfuEntity, int>& coedgeFaces)
{
    for (uint32_t i = 0; faces && i < count; ++i) {
        auto face = TfuRecord<TfuFaceData>();
        if (TfuApi.TfuGetFaceData(faces[i], &face) != 0)
            return -1;
        for (uint32_t l = 0; l < BrepListCount(face.loopCount, face.loops); ++l) {
            auto loop = TfuRecord<TfuLoopData>();
            // An unreadable loop is passed over and the others are still mapped, whereas an
            // unreadable face ends the mapping.
            if (TfuApi.TfuGetLoopData(face.loops[l], &loop) != 0)
                continue;
            for (uint32_t c = 0; c < BrepListCount(loop.coedgeCount, loop.coedges); ++c)
                coedgeFaces[loop.coedges[c]] = int(i);
            TfuApi.TfuFreeLoopData(&loop);
        }
        TfuApi.TfuFreeFaceData(&face);
    }
    return 0;
}

int TTFTools::BuildFace(BrepBuildState& state, TfuEntity face, IwContext& context, IwBrepConstructor& constructor)
{
    auto data = TfuRecord<TfuFaceData>();
    if (TfuApi.TfuGetFaceData(face, &data) != 0)
        return -1;
    BrepRecordGuard<TfuFaceData> release{data, TfuApi.TfuFreeFaceData};
    log.Info("   outer loop index:    %d", data.outerLoopIndex);
    log.Info("   orientation w/shell: %d", int(data.orientation));
    log.Info("   precision:           %0.16f", data.precision);
    // Orientation 2 gives no usable direction and is refused. Of the rest, 1 reaches StartFace as
    // false and any other value as true.
    if (data.orientation == 2)
        return -1;
    const uint32_t count = BrepListCount(data.loopCount, data.loops);
    // A copy, so that reordering leaves the translator's own list untouched until its record is
    // freed.
    std::vector<TfuEntity> loops(data.loops, data.loops + count);
    if (count > 0) {
        // The outer loop goes first.
        if (data.outerLoopIndex < 0 || uint32_t(data.outerLoopIndex) >= count)
            return -1;
        // A swap, not a rotation: with three loops and outer index 2 the order becomes 2, 1, 0.
        std::swap(loops[0], loops[size_t(data.outerLoopIndex)]);
    }
    // Stays 0 when the entity data can't be read; the face is built all the same.
    uint32_t id = 0;
    auto entity = TfuRecord<TfuEntityData>();
    if (TfuApi.TfuGetEntityData(face, &entity) == 0)
        id = entity.id;
    // Lengths in the records are in body units, so the face's precision takes the same factor as
    // its points.
    const double tolerance = data.precision * state.scale;
    if (constructor.StartFace(data.orientation != 1, id, tolerance) != IW_SUCCESS)
        return -1;
    log.Info("   face ID:             %d", int(id));
    log.Info("   set face tolerance:  %0.16f", tolerance);
    IwNurbsSurfaceData surface;
    if (MakeNurbsSurface(data.surface, state.scale, context, surface) != 0 || constructor.SetFaceSurface(surface) != IW_SUCCESS)
        return -1;
    log.Info("   %d loops", int(count));
    for (uint32_t l = 0; l < count; ++l) {
        log.Info("   loop %d", int(l));
        if (BuildLoop(state, loops[l], context, constructor) != 0)
            return -1;
    }
    return constructor.EndFace() == IW_SUCCESS ? 0 : -1;
}

// Recognises a loop shrunk to a point, such as the apex of a cone: one coedge without a UV curve,
// on an edge without a 3D curve. Anything else gives 0, and BuildLoop then takes the normal road.
TfuEntity TTFTools::GetSingleVertexOfLoop(const TfuLoopData& loop)
{
    if (BrepListCount(loop.coedgeCount, loop.coedges) != 1)
        return 0;
    auto coedge = TfuRecord<TfuCoedgeData>();
    if (TfuApi.TfuGetCoedgeData(loop.coedges[0], &coedge) != 0 || coedge.uvCurve)
        return 0;
    auto edge = TfuRecord<TfuEdgeData>();
    if (TfuApi.TfuGetEdgeData(coedge.edge, &edge) != 0 || edge.curve)
        return 0;
    // Differing ends are only reported; the start vertex is used in either case.
    if (edge.endVertex != edge.startVertex)
        iwos_ErrorMessage(1005, "TTFTools", __LINE__);
    return edge.startVertex;
}

int TTFTools::BuildLoop(BrepBuildState& state, TfuEntity loop, IwContext& context, IwBrepConstructor& constructor)
{
    auto data = TfuRecord<TfuLoopData>();
    if (TfuApi.TfuGetLoopData(loop, &data) != 0)
        return -1;
    BrepRecordGuard<TfuLoopData> release{data, TfuApi.TfuFreeLoopData};
    log.Info("      orientation with surf: %d", int(data.orientation));
    if (data.orientation == 2)
        return -1;
    // Tested before StartLoop because the kernel starts and ends such a loop in a single call.
    if (const TfuEntity single = GetSingleVertexOfLoop(data)) {
        auto vertex = TfuRecord<TfuVertexData>();
        if (TfuApi.TfuGetVertexData(single, &vertex) != 0)
            return -1;
        const IwVector3d point(vertex.xyz[0] * state.scale, vertex.xyz[1] * state.scale, vertex.xyz[2] * state.scale);
        return constructor.StartAndEndSingleVertexLoop(point) == IW_SUCCESS ? 0 : -1;
    }
    if (constructor.StartLoop() != IW_SUCCESS)
        return -1;
    const uint32_t count = BrepListCount(data.coedgeCount, data.coedges);
    log.Info("      %d coedges", int(count));
    for (uint32_t k = 0; k < count; ++k) {
        // A loop that runs against the surface is walked backwards: four coedges go 0, 1, 2, 3 for
        // orientation 1 and 3, 2, 1, 0 otherwise. BuildCoedge flips each edge's direction to
        // match, so change both together.
        const uint32_t c = data.orientation == 1 ? k : count - 1 - k;
        log.Info("      coedge %d", int(c));
        if (BuildCoedge(state, data.coedges[c], data.orientation, context, constructor) != 0)
            return -1;
    }
    constructor.EndLoop();
    return 0;
}

// Follows the neighbour links from a coedge until they return to start, which is added last. If A
// and B point to each other, the ring of A is B, A. The order matters, since BuildCoedge uses the
// first mapped member.
int TTFTools::CollectCoedgeRing(TfuEntity coedge, TfuEntity start, std::vector<TfuEntity>& ring)
{
    ring.clear();
    for (TfuEntity current = coedge;;) {
        auto data = TfuRecord<TfuCoedgeData>();
        if (TfuApi.TfuGetCoedgeData(current, &data) != 0)
            return -1;
        const TfuEntity next = data.neighbour;
        // Tested ahead of the search below, so coming back to the start counts as a complete ring
        // and not as a stray cycle.
        if (next == start) {
            ring.push_back(next);
            return 0;
        }
        // A null neighbour names no record; a ring that closes without coming back to its start never ends.
        if (!next || std::find(ring.begin(), ring.end(), next) != ring.end())
            return -1;
        ring.push_back(next);
        current = next;
    }
}

// Keeps the ring's order and drops unmapped coedges. The coedge itself can appear, as the last
// member. A broken ring gives -1, which makes the build of the coedge fail.
int TTFTools::FindMappedNeighbours(TfuEntity coedge, const std::map<TfuEntity, int>& coedgeFaces,
                                   std::vector<TfuEntity>& found)
{
    found.clear();
    std::vector<TfuEntity> ring;
    if (CollectCoedgeRing(coedge, coedge, ring) != 0)
        return -1;
    for (TfuEntity member : ring)
        if (coedgeFaces.count(member))
            found.push_back(member);
    return 0;
}

// Builds one use of an edge. The first coedge to reach an edge creates its vertices, curve and
// tolerance; a neighbour reached later reuses the kernel edge and adds just its own UV curve.
int TTFTools::BuildCoedge(BrepBuildState& state, TfuEntity coedge, int loopOrientation, IwContext& context,
                          IwBrepConstructor& constructor)
{
    auto data = TfuRecord<TfuCoedgeData>();
    if (TfuApi.TfuGetCoedgeData(coedge, &data) != 0)
        return -1;
    log.Info("         this:                           0x%x", unsigned(coedge));
    log.Info("         neighbor:                       0x%x", unsigned(data.neighbour));
    log.Info("         edge orientation with loop:     %d", int(data.edgeOrientation));
    if (data.uvCurve)
        log.Info("         UV curve orientation with loop: %d", int(data.uvOrientation));
    else
        log.Info("         UV curve:                       NULL");
    if (data.edgeOrientation == 2)
        return -1;
    const bool alongLoop = data.edgeOrientation == 1;
    // Two reversals cancel out: with the loop and the edge both reversed the edge runs forward,
    // and with only one of them reversed it runs backward.
    const bool forward = loopOrientation == 1 ? alongLoop : !alongLoop;
    log.Info("         edge orientation with surface:  %d", forward ? 1 : 0);

    // The kernel index of an edge already built from a neighbour, or -1 when a new one is needed.
    int existing = -1;
    // A coedge without a neighbour lies on an open border and gets a new edge. The test is also
    // needed because CollectCoedgeRing treats a null link as a failure.
    if (data.neighbour) {
        std::vector<TfuEntity> neighbours;
        if (FindMappedNeighbours(coedge, state.coedgeFaces, neighbours) != 0)
            return -1;
        log.Info("         num neighbors:                  %d", int(neighbours.size()));
        if (!neighbours.empty()) {
            // With A and B as neighbours, A is built first and finds B not yet in the map, so it
            // creates the edge; B then finds A and reuses it.
            auto built = state.edges.find(neighbours.front());
            if (built != state.edges.end())
                existing = built->second;
        }
        // Adding 1 makes the logged value 0 when no edge exists.
        log.Info("         other edge:                     0x%x", unsigned(existing + 1));
    }
    auto edge = TfuRecord<TfuEdgeData>();
    if (TfuApi.TfuGetEdgeData(data.edge, &edge) != 0)
        return -1;
    int vertices[2] = {-1, -1};
    const TfuEntity ends[2] = {edge.startVertex, edge.endVertex};
    // Skipped for an existing edge, for which both entries go to StartEdge as -1. An end without a
    // vertex, or with one that can't be read, also stays -1.
    for (int e = 0; e < 2 && existing < 0; ++e) {
        if (!ends[e])
            continue;
        // Edges of the shell that meet at a point must get the same kernel vertex, so each
        // translator vertex is made once and then looked up.
        auto known = state.vertices.find(ends[e]);
        if (known != state.vertices.end()) {
            vertices[e] = known->second;
            continue;
        }
        auto vertex = TfuRecord<TfuVertexData>();
        if (TfuApi.TfuGetVertexData(ends[e], &vertex) != 0)
            continue;
        const double s = state.scale;
        vertices[e] = constructor.MakeVertex(IwVector3d(vertex.xyz[0] * s, vertex.xyz[1] * s, vertex.xyz[2] * s),
                                             vertex.tolerance * s);
        state.vertices[ends[e]] = vertices[e];
    }
    const int kernelEdge = constructor.StartEdge(forward, existing, vertices[0], vertices[1]);
    if (kernelEdge < 0)
        return -1;
    // Keyed by coedge rather than by edge, because later coedges find their way here through the
    // neighbour ring.
    state.edges[coedge] = kernelEdge;

    // A UV curve runs along the loop or against it; the kernel wants it along the edge.
    const bool uvAgainstEdge = data.uvOrientation != data.edgeOrientation;
    IwNurbsCurveData uv;
    if (existing >= 0) {
        log.Info("         edge exists");
        if (data.uvCurve) {
            log.Info("         UV curve");
            // UV poles are surface parameters, not lengths, so the factor is 1: the surface's
            // domain and knots are copied unscaled too. On an edge that already exists, an
            // unreadable UV curve is simply left out.
            if (MakeNurbsCurveFromHandle(data.uvCurve, 2, 1.0, context, uv) == 0) {
                if (data.uvOrientation == 2)
                    iwos_ErrorMessage(1005, "TTFTools", __LINE__);
                constructor.SetEdgeUVCurve(uv, uvAgainstEdge);
            }
        }
    } else {
        log.Info("         creating new edge");
        const double tolerance = edge.tolerance * state.scale;
        if (edge.curve) {
            log.Info("         3D curve");
            IwNurbsCurveData curve;
            if (MakeNurbsCurveFromHandle(edge.curve, 3, state.scale, context, curve) != 0)
                return -1;
            // Parameters are not scaled either. A reversed pair such as 5 and 2 is reported and
            // then used as 2 to 5.
            double first = edge.startParameter, last = edge.endParameter;
            if (first > last) {
                iwos_ErrorMessage(1001, "IwExtent1d", __LINE__);
                std::swap(first, last);
            }
            if (constructor.SetEdgeCurve(curve, first, last, tolerance) != IW_SUCCESS)
                return -1;
            if (data.uvCurve) {
                log.Info("         UV curve");
                // With a 3D curve in place the UV curve is optional, so one that can't be read is
                // skipped; one that is read but refused by the kernel fails the coedge.
                if (MakeNurbsCurveFromHandle(data.uvCurve, 2, 1.0, context, uv) == 0) {
                    if (data.uvOrientation == 2)
                        iwos_ErrorMessage(1005, "TTFTools", __LINE__);
                    if (constructor.SetEdgeUVCurve(uv, uvAgainstEdge) != IW_SUCCESS)
                        return -1;
                }
            }
        } else {
            // Without either curve the edge has no shape. Loops of a single such edge were already
            // handled as single vertices in BuildLoop.
            if (!data.uvCurve)
                return -1;
            log.Info("         UV curve");
            if (MakeNurbsCurveFromHandle(data.uvCurve, 2, 1.0, context, uv) != 0)
                return -1;
            if (data.uvOrientation == 2)
                iwos_ErrorMessage(1005, "TTFTools", __LINE__);
            // SetEdgeCurve, which otherwise carries the tolerance, is not called for an edge that
            // has only a UV curve, so the tolerance is set by itself.
            if (constructor.SetEdgeUVCurve(uv, uvAgainstEdge) != IW_SUCCESS ||
                constructor.SetEdgeTolerance(tolerance) != IW_SUCCESS)
                return -1;
        }
    }
    return constructor.EndEdge() == IW_SUCCESS ? 0 : -1;
}

// Copies a translator surface into the kernel's form with its poles multiplied by factor. A
// surface of any kind but NURBS gives -1, as do counts that don't fit together.
int TTFTools::MakeNurbsSurface(TfuEntity surface, double factor, IwContext&, IwNurbsSurfaceData& out)
{
    int32_t kind = 0;
    if (TfuApi.TfuGetKind(surface, &kind) != 0 || kind != KG_NURBS_SURFACE)
        return -1;
    auto data = TfuRecord<TfuNurbsSurfaceData>();
    if (TfuApi.TfuGetNurbsSurfaceData(surface, &data) != 0)
        return -1;
    BrepRecordGuard<TfuNurbsSurfaceData> release{data, TfuApi.TfuFreeNurbsSurfaceData};
    // Computed in 64 bits, since 65536 by 65536 poles would wrap to 0 in 32 bits and slip under
    // the limit.
    const uint64_t poles = uint64_t(data.uCount) * data.vCount;
    // A direction needs more poles than its degree and exactly poles + degree + 1 knots: degree 3
    // with 10 poles takes 14. The loops and copies below rely on these counts.
    if (!data.controlPoints || !data.uKnots || !data.vKnots || data.uCount <= data.uDegree ||
        data.vCount <= data.vDegree || poles > kMaxBrepPoles ||
        uint64_t(data.uKnotCount) != uint64_t(data.uCount) + data.uDegree + 1 ||
        uint64_t(data.vKnotCount) != uint64_t(data.vCount) + data.vDegree + 1)
        return -1;
    out = IwNurbsSurfaceData();
    out.uDegree = int(data.uDegree);
    out.vDegree = int(data.vDegree);
    out.uCount = int(data.uCount);
    out.vCount = int(data.vCount);
    for (uint32_t i = 0; i < data.uCount; ++i)
        for (uint32_t j = 0; j < data.vCount; ++j) {
            // With uCount 4, pole i = 1, j = 2 is number 9, and its coordinates start at 27. The
            // outer loop runs over U, so in the output the V index runs fastest, and the weights
            // are reordered in step.
            const size_t at = size_t(j) * data.uCount + i; // the U index runs fastest in the record
            const double* p = data.controlPoints + 3 * at;
            out.poles.emplace_back(p[0] * factor, p[1] * factor, p[2] * factor);
            if (data.weights)
                out.weights.push_back(data.weights[at]);
        }
    out.uKnots.assign(data.uKnots, data.uKnots + data.uKnotCount);
    out.vKnots.assign(data.vKnots, data.vKnots + data.vKnotCount);
    // The domain lists both starts before both ends: U first, V first, U last, V last.
    out.uFirst = data.domain[0];
    out.vFirst = data.domain[1];
    out.uLast = data.domain[2];
    out.vLast = data.domain[3];
    return 0;
}

// Serves 3D curves and UV curves alike; dimension and factor come from the caller. It only copies,
// so the caller still has to free the record.
int TTFTools::MakeNurbsCurve(const TfuNurbsCurveData& curve, int dimension, double factor, IwContext&,
                             IwNurbsCurveData& out)
{
    const uint32_t count = curve.controlPointCount;
    // The degree must be below the pole count, and the limit on poles also keeps the knot count
    // computed below within 32 bits.
    if (!curve.controlPoints || !curve.knots || count <= curve.degree || count > kMaxBrepPoles)
        return -1;
    out = IwNurbsCurveData();
    out.dimension = dimension;
    out.degree = int(curve.degree);
    out.first = curve.firstParameter;
    out.last = curve.lastParameter;
    for (uint32_t i = 0; i < count; ++i) {
        // Poles are three values apart even for a curve of dimension 2, so the step doesn't depend
        // on dimension.
        const double* p = curve.controlPoints + 3 * i;
        out.poles.emplace_back(p[0] * factor, p[1] * factor, p[2] * factor);
        if (curve.weights)
            out.weights.push_back(curve.weights[i]);
    }
    // The length follows from the NURBS rule: 4 poles of degree 3 mean 8 knots.
    out.knots.assign(curve.knots, curve.knots + count + curve.degree + 1);
    return 0;
}

// Reads the record, copies it through MakeNurbsCurve and frees it whatever the result, so out
// holds no pointer into the translator's memory.
int TTFTools::MakeNurbsCurveFromHandle(TfuEntity curve, int dimension, double factor, IwContext& context,
                                       IwNurbsCurveData& out)
{
    auto data = TfuRecord<TfuNurbsCurveData>();
    if (TfuApi.TfuGetNurbsCurveData(curve, &data) != 0)
        return -1;
    const int result = MakeNurbsCurve(data, dimension, factor, context, out);
    TfuApi.TfuFreeNurbsCurveData(&data);
    return result;
}
