// The program's own builder of kernel B-reps from PRC topology: connexes, shells, faces, loops,
// coedges, edges and vertices are driven into the kernel's incremental B-rep constructor, surfaces and
// curves through the toolkit's NURBS forms. Vertices and edges are shared within one shell. Every step
// is traced in the topology log; failures go to the text log and the caller's error text.
#include "cad/pdf3d/A3DTexts.h"
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "kernel/IwBrepConstructor.h"
#include "kernel/IwContext.h"
#include "kernel/IwError.h"
#include "kernel/IwNurbsChecks.h"
#include "olmarek/VectorArray.h"

#include <algorithm>

namespace {

// Each level of the topology queries its toolkit record, leaves its release to a scope-end holder,
// opens the matching kernel item and descends, from BuildBrep down to BuildCoedge. The constructor
// is stateful, so the Start and End calls must nest and follow the order of the walk.
// TopoBuildContext travels down with the walk and carries the scale, the vertices and edges
// available for sharing and the map of coedges to faces, which has to be filled before a shell's
// first face is built. The first failing step returns 0 through all levels with the error text
// set, and EndBrep is then not reached.
constexpr const char* kSource = "APEXWrapperTopo";
// BuildFace refuses a face that has loops but carries this index. A face without loops never has
// its index looked at.
constexpr uint32_t kNoOuterLoop = 0xFFFFFFFFu;
constexpr IwStatus kUnknownOrientationReport = 1005;

// Where the steps of fitting a coedge's UV curve to its edge report their failures.
struct UVFitLines
{
    // One fitting routine serves both new and partner edges, so these numbers and the reversal
    // text are all that tells their failures apart. They are handed to the report calls in the
    // order the steps run: first edit, orientation, reversal, second edit, attach.
    int firstEdit, orientationReport, reversal, secondEdit, attach;
    const char* reversalText;
};
constexpr UVFitLines kNewEdgeFit{937, 942, 950, 958, 964, "reverse parameterization failed"};
constexpr UVFitLines kPartnerEdgeFit{1028, 1033, 1042, 1050, 1056, "ReverseParameterization failed"};

// Releases, at scope end, what a NURBS-form query allocated inside its record.
template <class Record, class Query>
struct NurbsFormHolder
{
    // The holder is filled by brace initialisation, so the order of these two fields is part of
    // its use: query first, then record.
    Query query;
    Record* record;
    ~NurbsFormHolder()
    {
        // A null entity asks the same entry point to free the record's lists. A holder is
        // therefore created only after the query succeeded, and the lists must be copied out
        // before the scope ends.
        if (query)
            query(nullptr, 0.0, 0, record);
    }
};

// A scale of 1.0 only converts the type, which is how ReadTopoVertex keeps model units and how UV
// poles stay unscaled.
IwVector3d Scaled(const A3DVector3dData& p, double scale)
{
    return IwVector3d(p.m_dX * scale, p.m_dY * scale, p.m_dZ * scale);
}

} // namespace

// Replaces whatever error held, so a caller that tolerates a failure passes a separate string. The
// text log receives the message in either case. The line argument is reported exactly as given.
void APEXWrapper::TopoCallFailed(CString& error, const char* message, A3DStatus status, int line)
{
    error = A3DCallError(message, status, line, kSource);
    m_textLog.Error("ERROR: %s", error.GetString());
}

// The counterpart of TopoCallFailed for a failed check or kernel call, where there is no toolkit
// status to report.
void APEXWrapper::TopoCheckFailed(CString& error, const char* message, int line)
{
    error = A3DCheckError(message, line, kSource);
    m_textLog.Error("ERROR: %s", error.GetString());
}

// Handles the two vertex kinds, a unique one with its own tolerance and a multiple one whose point
// and tolerance are derived from its list. Both results are zeroed first, so a tolerance of 0 on
// success means that the vertex gave none. Callers apply the scale themselves.
int APEXWrapper::ReadTopoVertex(const A3DEntity* vertex, IwVector3d& point, double& tolerance, CString& error)
{
    point = IwVector3d(0, 0, 0);
    tolerance = 0;
    int32_t type = 0;
    A3DStatus status = A3DApi.A3DEntityGetType(vertex, &type);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query the base vertex type", status, 16);
        return 0;
    }
    if (type == kA3DTypeTopoUniqueVertex) {
        auto data = A3DRecord<A3DTopoUniqueVertexData>();
        status = A3DApi.A3DTopoUniqueVertexGet(vertex, &data);
        if (status != A3D_SUCCESS) {
            TopoCallFailed(error, "unable to query the unique vertex", status, 27);
            return 0;
        }
        APEXEntityDataHolder holder(A3DApi.A3DTopoUniqueVertexGet, &data);
        point = Scaled(data.m_sPoint, 1.0);
        tolerance = data.m_dTolerance;
        return 1;
    }
    if (type == kA3DTypeTopoMultipleVertex) {
        auto data = A3DRecord<A3DTopoMultipleVertexData>();
        status = A3DApi.A3DTopoMultipleVertexGet(vertex, &data);
        if (status != A3D_SUCCESS) {
            TopoCallFailed(error, "unable to query multiple vertex data", status, 42);
            return 0;
        }
        APEXEntityDataHolder holder(A3DApi.A3DTopoMultipleVertexGet, &data);
        const uint32_t count = A3DListSize(data.m_uiSize, data.m_pPts);
        // An empty list has no mean, so it has to be refused before the average is taken.
        if (count == 0) {
            TopoCheckFailed(error, "multiple vertex contains no entries", 49);
            return 0;
        }
        VectorArray points;
        for (uint32_t i = 0; i < count; ++i)
            points.Add(Vector(data.m_pPts[i].m_dX, data.m_pPts[i].m_dY, data.m_pPts[i].m_dZ));
        // The mean stands for all the listed points. For (0,0,0) and (4,0,0) the vertex lies at
        // (2,0,0), and half the distance between the two gives a tolerance of 2.
        const Vector mean = points.Average();
        point = IwVector3d(mean.x, mean.y, mean.z);
        int first = -1, second = -1;
        // When no pair is found the tolerance stays 0, and BuildCoedge then falls back to the
        // edge's tolerance.
        if (points.Find2FarthestPoints(first, second))
            tolerance = (points[second] - points[first]).Length() / 2.0;
        return 1;
    }
    TopoCheckFailed(error, "unexpected vertex type", 78);
    return 0;
}

// A shell that cannot be read counts as open. BuildConnex needs no error from here, because
// BuildShell queries the same shell again and reports a failure itself.
bool APEXWrapper::IsShellClosed(const A3DEntity* shell)
{
    auto data = A3DRecord<A3DTopoShellData>();
    if (A3DApi.A3DTopoShellGet(shell, &data) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder holder(A3DApi.A3DTopoShellGet, &data);
    return data.m_bClosed != 0;
}

// Unreadable B-rep data answers false, as does a B-rep in which no readable face has a loop. No
// error text is set, so false does not tell these cases apart.
bool APEXWrapper::HasBoundedFaces(const A3DEntity* brepData)
{
    auto data = A3DRecord<A3DTopoBrepDataData>();
    if (A3DApi.A3DTopoBrepDataGet(brepData, &data) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder holder(A3DApi.A3DTopoBrepDataGet, &data);
    // The walk stops at the first face with a loop.
    return !ForEachReadableShell(data, [](const A3DTopoShellData& shell) {
        // The visitor answers false on success of the search, since that is what ends the walk
        // early; the negation outside turns it into true. A face that cannot be read is skipped
        // and does not decide the answer.
        for (uint32_t f = 0; f < A3DListSize(shell.m_uiFaceSize, shell.m_ppFaces); ++f) {
            auto face = A3DRecord<A3DTopoFaceData>();
            if (A3DApi.A3DTopoFaceGet(shell.m_ppFaces[f], &face) != A3D_SUCCESS)
                continue;
            APEXEntityDataHolder faceHolder(A3DApi.A3DTopoFaceGet, &face);
            if (A3DListSize(face.m_uiLoopSize, face.m_ppLoops) > 0)
                return false;
        }
        return true;
    });
}

// Within this code brep is written only by EndBrep, so a failure in the walk leaves it as the
// caller passed it. A B-rep without connexes still reaches EndBrep, whereas a connex without
// shells fails the whole build.
int APEXWrapper::BuildBrep(const A3DEntity* brepData, double scale, double tolerance, IwBrep& brep, CString& error,
                           TopoBuildContext* built)
{
    auto data = A3DRecord<A3DTopoBrepDataData>();
    const A3DStatus status = A3DApi.A3DTopoBrepDataGet(brepData, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query Brep model data", status, 100);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTopoBrepDataGet, &data);
    IwContext context;
    IwBrepConstructor constructor;
    // The tolerance arrives in model units and the kernel works in job units. With a scale of
    // 25.4, a tolerance of 0.01 becomes 0.254.
    constructor.StartBrep(tolerance * scale);
    TopoBuildContext build;
    build.scale = scale;
    for (uint32_t c = 0; c < A3DListSize(data.m_uiConnexSize, data.m_ppConnexes); ++c)
        if (!BuildConnex(build, data.m_ppConnexes[c], context, brep, constructor, error))
            return 0;
    if (constructor.EndBrep(brep) != IW_SUCCESS) {
        TopoCheckFailed(error, "EndBrep failed", 106);
        return 0;
    }
    // The context is handed over only on success. Its vertex and edge maps then describe just the
    // last shell, since they are cleared for each one, while coedgeFaces and persistentIds cover
    // the whole B-rep.
    if (built)
        *built = std::move(build);
    return 1;
}

// The brep parameter is unused here; the connex reaches the kernel solely through the constructor.
int APEXWrapper::BuildConnex(TopoBuildContext& build, const A3DEntity* connex, IwContext& context, IwBrep&,
                             IwBrepConstructor& constructor, CString& error)
{
    auto data = A3DRecord<A3DTopoConnexData>();
    const A3DStatus status = A3DApi.A3DTopoConnexGet(connex, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query connex", status, 116);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTopoConnexGet, &data);
    const uint32_t shells = A3DListSize(data.m_uiShellSize, data.m_ppShells);
    // This check also protects the look at the first shell just below.
    if (shells == 0) {
        TopoCheckFailed(error, "void topology", 124);
        return 0;
    }
    // A closed first shell makes a solid: its shell bounds the outer region, later shells are voids in it.
    const bool closed = IsShellClosed(data.m_ppShells[0]);
    // The first shell alone decides whether regions are used for the whole connex. For two shells
    // the calls run StartRegion(true), shell 0, EndRegion, StartRegion(false), shell 1, EndRegion.
    // With an open first shell no region is opened or closed at all.
    if (closed)
        constructor.StartRegion(true);
    m_topologyLog.Info("%d shells", shells);
    for (uint32_t i = 0; i < shells; ++i) {
        m_topologyLog.Info("shell %d", i);
        if (closed && i > 0)
            constructor.StartRegion(false);
        build.currentShell = data.m_ppShells[i];
        build.shellIndex = int(i);
        // Clearing here is what confines sharing to one shell: a toolkit vertex met again in the
        // next shell gets a new kernel vertex. The coedge map is deliberately not cleared with
        // them, so a partner from an earlier shell may still be found there but has no edge to
        // offer.
        build.vertices.clear();
        build.edges.clear();
        if (!BuildShell(build, data.m_ppShells[i], context, constructor, error))
            return 0;
        if (closed)
            constructor.EndRegion();
    }
    return 1;
}

// Walks faces, loops and coedges without touching the kernel, because partner lookup needs to know
// the coedges of faces that are not built yet. It adds to the map and does not clear it. A failure
// returns at once and leaves the entries made so far.
int APEXWrapper::MapShellCoedges(const A3DTopoShellData& shell, std::unordered_map<const A3DEntity*, int>& map,
                                 CString& error)
{
    for (uint32_t f = 0; f < A3DListSize(shell.m_uiFaceSize, shell.m_ppFaces); ++f) {
        auto face = A3DRecord<A3DTopoFaceData>();
        A3DStatus status = A3DApi.A3DTopoFaceGet(shell.m_ppFaces[f], &face);
        if (status != A3D_SUCCESS) {
            TopoCallFailed(error, "unable to query face", status, 184);
            return 0;
        }
        APEXEntityDataHolder faceHolder(A3DApi.A3DTopoFaceGet, &face);
        for (uint32_t l = 0; l < A3DListSize(face.m_uiLoopSize, face.m_ppLoops); ++l) {
            auto loop = A3DRecord<A3DTopoLoopData>();
            status = A3DApi.A3DTopoLoopGet(face.m_ppLoops[l], &loop);
            if (status != A3D_SUCCESS) {
                TopoCallFailed(error, "unable to query loop", status, 198);
                return 0;
            }
            APEXEntityDataHolder loopHolder(A3DApi.A3DTopoLoopGet, &loop);
            // The value is the face's position in this shell's list, not the face id that
            // BuildFace assigns. A coedge listed twice keeps the later face.
            for (uint32_t e = 0; e < A3DListSize(loop.m_uiCoEdgeSize, loop.m_ppCoEdges); ++e)
                map[loop.m_ppCoEdges[e]] = int(f);
        }
    }
    return 1;
}

// After StartShell a failure returns without EndShell, leaving the constructor in the middle of a
// shell. The callers must therefore give up the whole B-rep rather than go on with the next shell.
int APEXWrapper::BuildShell(TopoBuildContext& build, const A3DEntity* shell, IwContext& context,
                            IwBrepConstructor& constructor, CString& error)
{
    if (constructor.StartShell() != IW_SUCCESS) {
        TopoCheckFailed(error, "StartShell failed", 227);
        return 0;
    }
    auto data = A3DRecord<A3DTopoShellData>();
    const A3DStatus status = A3DApi.A3DTopoShellGet(shell, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query shell", status, 238);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTopoShellGet, &data);
    m_topologyLog.Info("closed: %d", int(data.m_bClosed));
    // A face or loop that cannot be read here fails again when it is built.
    CString mapError;
    // The result is ignored on purpose and the text goes to a separate string, so a mapping
    // failure cannot overwrite the caller's error. It still shows in the text log.
    MapShellCoedges(data, build.coedgeFaces, mapError);
    const uint32_t faces = A3DListSize(data.m_uiFaceSize, data.m_ppFaces);
    m_topologyLog.Info("%d faces", faces);
    for (uint32_t i = 0; i < faces; ++i) {
        m_topologyLog.Info("face %d", i);
        // Without orientations every face's is unknown.
        const uint8_t orientation = data.m_pucOrientationWithShell ? data.m_pucOrientationWithShell[i] : 2;
        if (!BuildFace(build, data.m_ppFaces[i], orientation, context, constructor, error))
            return 0;
    }
    constructor.EndShell();
    return 1;
}

// Checks orientation and outer loop before StartFace, so a face refused for these never reaches
// the kernel. After that the order is fixed: surface first, then the loops, then EndFace.
int APEXWrapper::BuildFace(TopoBuildContext& build, const A3DEntity* face, uint8_t orientation, IwContext& context,
                           IwBrepConstructor& constructor, CString& error)
{
    auto data = A3DRecord<A3DTopoFaceData>();
    const A3DStatus status = A3DApi.A3DTopoFaceGet(face, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query face", status, 281);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTopoFaceGet, &data);
    m_topologyLog.Info("   outer loop index:    %d", int(data.m_uiOuterLoopIndex));
    m_topologyLog.Info("   orientation w/shell: %d", int(orientation));
    m_topologyLog.Info("   tolerance:           %0.16f", data.m_dTolerance);
    if (data.m_bHasTrimDomain) {
        m_topologyLog.Info("   trim domain:         min=(%0.16f,%0.16f)", data.m_sSurfaceDomain.m_dMinU,
                           data.m_sSurfaceDomain.m_dMinV);
        m_topologyLog.Info("   trim domain:         max=(%0.16f,%0.16f)", data.m_sSurfaceDomain.m_dMaxU,
                           data.m_sSurfaceDomain.m_dMaxV);
    }
    // The value 2 means unknown, and it is also what BuildShell passes when the shell has no
    // orientation list. Such a shell therefore fails at its first face.
    if (orientation == 2) {
        TopoCheckFailed(error, "unknown face orientation", 301);
        return 0;
    }
    const uint32_t loopCount = A3DListSize(data.m_uiLoopSize, data.m_ppLoops);
    // The pointers are copied so that the loops can be reordered without changing the toolkit's
    // record.
    std::vector<const A3DEntity*> loops(data.m_ppLoops, data.m_ppLoops + loopCount);
    if (loopCount > 0) {
        // The outer loop is built first; an index past the loops names none.
        if (data.m_uiOuterLoopIndex == kNoOuterLoop || data.m_uiOuterLoopIndex >= loopCount) {
            TopoCheckFailed(error, "invalid outer loop index", 313);
            return 0;
        }
        // A swap, not a rotation: with three loops and outer index 2 the build order is 2, 1, 0.
        // The loop numbers logged below are positions in this new order.
        std::swap(loops[0], loops[data.m_uiOuterLoopIndex]);
    }
    CTDoc* document = GetCurrentDoc();
    // The document hands out the id; without a current document the id is 0.
    const int id = document ? document->NextFaceId() : 0;
    const double tolerance = data.m_dTolerance * build.scale;
    constructor.StartFace(orientation != 1, uint32_t(id), tolerance);
    m_topologyLog.Info("   face ID:             %d", id);
    auto base = A3DRecord<A3DRootBaseData>();
    // Links the new face id to the toolkit's persistent id, so the face can be traced back later.
    // A face whose base data cannot be read simply gets no entry, and the build goes on.
    if (A3DApi.A3DRootBaseGet(face, &base) == A3D_SUCCESS) {
        build.persistentIds[uint32_t(id)] = base.m_uiPersistentId;
        A3DApi.A3DRootBaseGet(nullptr, &base);
    }
    m_topologyLog.Info("   set face tolerance:  %0.16f", tolerance);
    IwNurbsSurfaceData surface;
    // The surface must be set before any loop, since the loops' UV curves are given in its
    // parameters.
    if (!MakeNurbsSurface(data.m_pSurface, build.scale, context, surface, error))
        return 0;
    if (constructor.SetFaceSurface(surface) != IW_SUCCESS) {
        TopoCheckFailed(error, "SetFaceSurface failed", 404);
        return 0;
    }
    m_topologyLog.Info("   %d loops", loopCount);
    for (uint32_t l = 0; l < loopCount; ++l) {
        m_topologyLog.Info("   loop %d", l);
        if (!BuildLoop(build, loops[l], context, constructor, error))
            return 0;
    }
    if (constructor.EndFace() != IW_SUCCESS) {
        TopoCheckFailed(error, "EndFace failed", 420);
        return 0;
    }
    return 1;
}

// Asks the toolkit for a NURBS form of whatever surface this is, checks the counts, then copies
// the data into the kernel's layout. On failure made may be untouched or partly filled, so it is
// usable only after a return of 1.
int APEXWrapper::MakeNurbsSurface(const A3DEntity* surface, double scale, IwContext&, IwNurbsSurfaceData& made,
                                  CString& error)
{
    auto data = A3DRecord<A3DSurfNurbsData>();
    // Dividing by the scale makes the tolerance 0.001 in job units: with a scale of 25.4 the
    // toolkit is asked for about 0.0000394 model units. The scale must not be 0.
    const A3DStatus status = A3DApi.A3DSurfBaseGetAsNurbs(surface, 0.001 / scale, 1, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query surf as NURBS", status, 437);
        return 0;
    }
    NurbsFormHolder<A3DSurfNurbsData, decltype(A3DApi.A3DSurfBaseGetAsNurbs)> holder{A3DApi.A3DSurfBaseGetAsNurbs,
                                                                                    &data};
    const uint64_t uCount = data.m_uiUCtrlSize, vCount = data.m_uiVCtrlSize;
    // A NURBS direction needs degree + poles + 1 knots, so degree 3 with 4 poles needs 8. The sums
    // and the pole product are formed in 64 bits, because 32-bit counts could wrap and pass the
    // checks below.
    const uint64_t uKnots = uint64_t(data.m_uiUDegree) + uCount + 1, vKnots = uint64_t(data.m_uiVDegree) + vCount + 1;
    // Counts that the record's lists do not hold make no surface.
    if (uCount == 0 || vCount == 0 || !data.m_pCtrlPts || !data.m_pdUKnots || !data.m_pdVKnots ||
        data.m_uiUKnotSize < uKnots || data.m_uiVKnotSize < vKnots || uCount * vCount > (uint64_t(1) << 24)) {
        TopoCheckFailed(error, "surface creation failed", 498);
        return 0;
    }
    made = IwNurbsSurfaceData();
    made.uDegree = int(data.m_uiUDegree);
    made.vDegree = int(data.m_uiVDegree);
    made.uCount = int(uCount);
    made.vCount = int(vCount);
    // The toolkit stores U varying fastest; the kernel takes V varying fastest.
    for (uint64_t i = 0; i < uCount; ++i)
        for (uint64_t j = 0; j < vCount; ++j) {
            // For 3 poles in U and 2 in V, the pole i=1, j=1 is read from index 1*3+1 = 4 and
            // lands at position 1*2+1 = 3. The weights must follow the same reordering or they
            // would belong to other poles.
            made.poles.push_back(Scaled(data.m_pCtrlPts[j * uCount + i], scale));
            if (data.m_pdWeights)
                made.weights.push_back(data.m_pdWeights[j * uCount + i]);
        }
    // Only the required number of knots is copied; surplus knots in the record are ignored. Knots
    // and domain are parameter values and so are not scaled.
    made.uKnots.assign(data.m_pdUKnots, data.m_pdUKnots + uKnots);
    made.vKnots.assign(data.m_pdVKnots, data.m_pdVKnots + vKnots);
    made.uFirst = data.m_sDomain.m_dMinU;
    made.vFirst = data.m_sDomain.m_dMinV;
    made.uLast = data.m_sDomain.m_dMaxU;
    made.vLast = data.m_sDomain.m_dMaxV;
    if (!IwNurbsSurfaceValid(made)) {
        TopoCheckFailed(error, "surface creation failed", 498);
        return 0;
    }
    return 1;
}

// Serves 3D curves, which take the job scale, and UV curves, which callers pass with dimension 2
// and scale 1.0 because their poles are surface parameters, not lengths.
int APEXWrapper::MakeNurbsCurve(const A3DEntity* curve, int dimension, double scale, IwContext&,
                                IwNurbsCurveData& made, CString& error)
{
    auto data = A3DRecord<A3DCrvNurbsData>();
    const A3DStatus status = A3DApi.A3DCrvBaseGetAsNurbs2(curve, 0.001 / scale, 1, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query NURBS curve", status, 1078);
        return 0;
    }
    NurbsFormHolder<A3DCrvNurbsData, decltype(A3DApi.A3DCrvBaseGetAsNurbs2)> holder{A3DApi.A3DCrvBaseGetAsNurbs2,
                                                                                  &data};
    const uint64_t count = data.m_uiCtrlSize;
    const uint64_t knots = uint64_t(data.m_uiDegree) + count + 1;
    made = IwNurbsCurveData();
    made.dimension = dimension;
    made.degree = int(data.m_uiDegree);
    // Counts that do not fit the lists skip the copy instead of failing here. The curve then
    // reaches the validity check below without poles or knots.
    if (count > 0 && data.m_pCtrlPts && data.m_pdKnots && data.m_uiKnotSize >= knots && count <= (uint64_t(1) << 24)) {
        for (uint64_t i = 0; i < count; ++i) {
            IwVector3d pole = Scaled(data.m_pCtrlPts[i], scale);
            // Clears the unused third coordinate, so that whatever the toolkit left there does not
            // enter a 2D curve.
            if (dimension == 2)
                pole.z = 0;
            made.poles.push_back(pole);
            if (data.m_pdWeights)
                made.weights.push_back(data.m_pdWeights[i]);
        }
        made.knots.assign(data.m_pdKnots, data.m_pdKnots + knots);
    }
    if (!IwNurbsCurveValid(made)) {
        TopoCheckFailed(error, "curve creation failed", 1147);
        return 0;
    }
    return 1;
}

// Recognises a loop shrunk to a point, such as the tip of a cone: a single coedge without UV
// curve, whose edge has no 3D curve and starts and ends at the same vertex. A failed query also
// answers null, and BuildLoop then treats the loop as an ordinary one, where BuildCoedge repeats
// the query and reports.
const A3DEntity* APEXWrapper::FindLoopVertex(const A3DTopoLoopData& loop)
{
    if (A3DListSize(loop.m_uiCoEdgeSize, loop.m_ppCoEdges) != 1)
        return nullptr;
    auto coedge = A3DRecord<A3DTopoCoEdgeData>();
    if (A3DApi.A3DTopoCoEdgeGet(loop.m_ppCoEdges[0], &coedge) != A3D_SUCCESS)
        return nullptr;
    APEXEntityDataHolder coedgeHolder(A3DApi.A3DTopoCoEdgeGet, &coedge);
    if (coedge.m_pUVCurve)
        return nullptr;
    auto edge = A3DRecord<A3DTopoEdgeData>();
    if (A3DApi.A3DTopoEdgeGet(coedge.m_pEdge, &edge) != A3D_SUCCESS)
        return nullptr;
    APEXEntityDataHolder edgeHolder(A3DApi.A3DTopoEdgeGet, &edge);
    // The two ends are compared by identity, so two distinct vertices at the same position do not
    // make a vertex loop.
    if (edge.m_p3dCurve || !edge.m_pStartVertex || edge.m_pStartVertex != edge.m_pEndVertex)
        return nullptr;
    return edge.m_pStartVertex;
}

// Chooses between a vertex loop and a loop of coedges. The outer loop needs no special treatment
// here, since BuildFace already put it first.
int APEXWrapper::BuildLoop(TopoBuildContext& build, const A3DEntity* loop, IwContext& context,
                           IwBrepConstructor& constructor, CString& error)
{
    auto data = A3DRecord<A3DTopoLoopData>();
    const A3DStatus status = A3DApi.A3DTopoLoopGet(loop, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query loop", status, 568);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTopoLoopGet, &data);
    m_topologyLog.Info("      orientation with surf: %d", int(data.m_ucOrientationWithSurface));
    if (data.m_ucOrientationWithSurface == 2) {
        TopoCheckFailed(error, "unknown loop orientation wrt shell", 578);
        return 0;
    }
    if (const A3DEntity* vertex = FindLoopVertex(data)) {
        IwVector3d point;
        double tolerance = 0;
        if (!ReadTopoVertex(vertex, point, tolerance, error))
            return 0;
        // This one call opens and closes the loop, so StartLoop and EndLoop must not be called
        // around it. The vertex's tolerance is not passed on.
        constructor.StartAndEndSingleVertexLoop(point * build.scale);
        return 1;
    }
    constructor.StartLoop();
    const uint32_t count = A3DListSize(data.m_uiCoEdgeSize, data.m_ppCoEdges);
    m_topologyLog.Info("      %d coedges", count);
    for (uint32_t k = 0; k < count; ++k) {
        // A loop that runs against the surface is walked backwards: with 4 coedges and orientation
        // 0 the indices are 3, 2, 1, 0. BuildCoedge receives the same loop orientation and flips
        // each edge's direction to match, so the two must change together.
        const uint32_t index = data.m_ucOrientationWithSurface == 1 ? k : count - 1 - k;
        m_topologyLog.Info("      coedge %d", index);
        if (!BuildCoedge(build, data.m_ucOrientationWithSurface, data.m_ppCoEdges[index], context, constructor, error))
            return 0;
    }
    constructor.EndLoop();
    return 1;
}

// Follows the neighbour links from coedge and collects what it meets, ending at a coedge without
// neighbour, at one already collected or on arrival at start. The start itself is collected when
// the ring closes: for A to B and back to A the ring is B, A.
int APEXWrapper::CollectNeighbourRing(const A3DEntity* coedge, const A3DEntity* start,
                                      std::vector<const A3DEntity*>& ring, CString& error)
{
    for (const A3DEntity* current = coedge;;) {
        auto data = A3DRecord<A3DTopoCoEdgeData>();
        const A3DStatus status = A3DApi.A3DTopoCoEdgeGet(current, &data);
        if (status != A3D_SUCCESS) {
            TopoCallFailed(error, "unable to query coedge", status, 647);
            return 0;
        }
        // The link is saved before the record is released, as the record is not to be used
        // afterwards.
        const A3DEntity* neighbour = data.m_pNeighbor;
        A3DApi.A3DTopoCoEdgeGet(nullptr, &data);
        // The search for repeats guarantees an end even when the links run into a loop that does
        // not pass through start.
        if (!neighbour || std::find(ring.begin(), ring.end(), neighbour) != ring.end())
            return 1;
        ring.push_back(neighbour);
        if (neighbour == start)
            return 1;
        current = neighbour;
    }
}

// Being in the map means that the coedge's face was mapped, not that its edge was built; the
// caller has to look that up separately.
int APEXWrapper::FindPartnerCoedges(const A3DEntity* coedge,
                                    const std::unordered_map<const A3DEntity*, int>& coedgeFaces,
                                    std::vector<const A3DEntity*>& partners, CString& error)
{
    partners.clear();
    std::vector<const A3DEntity*> ring;
    if (!CollectNeighbourRing(coedge, coedge, ring, error))
        return 0;
    for (const A3DEntity* member : ring)
        if (coedgeFaces.count(member))
            partners.push_back(member);
    return 1;
}

// Works in a fixed order: find an edge to share, make or reuse the end vertices, start the kernel
// edge, then attach curves. For an edge between faces 0 and 1, the first coedge creates it and
// records its number under its own pointer; the second finds the first through the neighbour ring
// and joins that edge.
int APEXWrapper::BuildCoedge(TopoBuildContext& build, uint8_t loopOrientation, const A3DEntity* coedge,
                             IwContext& context, IwBrepConstructor& constructor, CString& error)
{
    auto data = A3DRecord<A3DTopoCoEdgeData>();
    A3DStatus status = A3DApi.A3DTopoCoEdgeGet(coedge, &data);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query coedge", status, 710);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTopoCoEdgeGet, &data);
    m_topologyLog.Info("         this:                           0x%x", unsigned(uintptr_t(coedge)));
    m_topologyLog.Info("         neighbor:                       0x%x", unsigned(uintptr_t(data.m_pNeighbor)));
    m_topologyLog.Info("         edge orientation with loop:     %d", int(data.m_ucOrientationWithLoop));
    if (data.m_pUVCurve)
        m_topologyLog.Info("         UV curve orientation with loop: %d", int(data.m_ucOrientationUVWithLoop));
    else
        m_topologyLog.Info("         UV curve:                       NULL");
    if (data.m_ucOrientationWithLoop == 2) {
        TopoCheckFailed(error, "unknown coedge orientation wrt loop", 725);
        return 0;
    }
    // The two orientations combine like signs: 1 and 1, or 0 and 0, give forward, while a mixed
    // pair gives backward. The value 2 was refused earlier for both, so it cannot pass as 0 here.
    const bool forward = (loopOrientation == 1) == (data.m_ucOrientationWithLoop == 1);
    m_topologyLog.Info("         edge orientation with surface:  %d", forward ? 1 : 0);

    // The edge already made for the first partner in the shell, if any.
    int partnerEdge = -1;
    if (data.m_pNeighbor) {
        std::vector<const A3DEntity*> partners;
        if (!FindPartnerCoedges(coedge, build.coedgeFaces, partners, error))
            return 0;
        m_topologyLog.Info("         num neighbors:                  %d", int(partners.size()));
        if (!partners.empty()) {
            auto found = build.edges.find(partners.front());
            // A partner whose face is still to be built has no edge yet. The number then stays -1
            // and this coedge makes a new edge.
            if (found != build.edges.end())
                partnerEdge = found->second;
            if (partners.size() > 1)
                build.multiplePartners = 1;
        }
        // Logged one higher than the index, so that no edge shows as 0 and edge 0 shows as 1.
        m_topologyLog.Info("         other edge:                     0x%x", unsigned(partnerEdge + 1));
    }

    auto edge = A3DRecord<A3DTopoEdgeData>();
    status = A3DApi.A3DTopoEdgeGet(data.m_pEdge, &edge);
    if (status != A3D_SUCCESS) {
        TopoCallFailed(error, "unable to query edge", status, 772);
        return 0;
    }
    APEXEntityDataHolder edgeHolder(A3DApi.A3DTopoEdgeGet, &edge);

    // Vertices are made once per shell; a new one takes the edge's tolerance when it has none of its own.
    int ends[2] = {-1, -1};
    const A3DEntity* toolkitEnds[2] = {edge.m_pStartVertex, edge.m_pEndVertex};
    for (int e = 0; e < 2; ++e) {
        // A missing end keeps -1, which is passed to StartEdge as it is.
        if (!toolkitEnds[e])
            continue;
        auto known = build.vertices.find(toolkitEnds[e]);
        // An edge that starts and ends at the same vertex finds it here on the second pass, so
        // both ends get one kernel vertex.
        if (known != build.vertices.end()) {
            ends[e] = known->second;
            continue;
        }
        IwVector3d point;
        double tolerance = 0;
        if (!ReadTopoVertex(toolkitEnds[e], point, tolerance, error))
            return 0;
        // With a vertex tolerance of 0, an edge tolerance of 0.01 and a scale of 25.4, the vertex
        // gets 0.254. A shared vertex keeps the tolerance from the first edge that met it.
        tolerance = (tolerance != 0 ? tolerance : edge.m_dTolerance) * build.scale;
        ends[e] = constructor.MakeVertex(point * build.scale, tolerance);
        build.vertices[toolkitEnds[e]] = ends[e];
    }
    // The kernel takes the new edge's vertices in the edge's own direction, the coedge's direction
    // given by forward.
    const int made = constructor.StartEdge(forward, partnerEdge, ends[0], ends[1]);
    if (made < 0) {
        TopoCheckFailed(error, "StartEdge failed", 861);
        return 0;
    }
    // Recorded under the coedge, not the toolkit edge, because partners are looked up by coedge.
    build.edges[coedge] = made;

    // The UV curve has to run the same way as the edge, and both orientations are relative to the
    // loop. If both are 0 they already agree and nothing is turned; 1 for the edge and 0 for the
    // UV curve means a reversal.
    const bool uvReversed = data.m_ucOrientationUVWithLoop != data.m_ucOrientationWithLoop;
    // The UV curve, when it can be made, fitted to the edge's interval, turned to run with the loop
    // and fitted to the interval of the limits; -1 when it cannot be made.
    auto attachUV = [&](double edgeFirst, double edgeLast, double limitFirst, double limitLast,
                        const UVFitLines& lines) {
        IwNurbsCurveData uv;
        // Kept apart from the caller's error, since a UV curve that cannot be made is tolerated
        // here. The later steps do write to error, because their failures end the build.
        CString uvError;
        if (!MakeNurbsCurve(data.m_pUVCurve, 2, 1.0, context, uv, uvError))
            return -1;
        double from = 0, to = 0;
        IwNaturalInterval(uv, from, to);
        // Skipped when the intervals already match exactly, which leaves the curve's parameters
        // untouched.
        if ((from != edgeFirst || to != edgeLast) && IwEditParameterization(uv, edgeFirst, edgeLast) != IW_SUCCESS) {
            TopoCheckFailed(error, "EditParameterization failed", lines.firstEdit);
            return 0;
        }
        // An unknown orientation is reported to the kernel's error channel but does not stop the
        // build.
        if (data.m_ucOrientationUVWithLoop == 2)
            iwos_ErrorMessage(kUnknownOrientationReport, kSource, lines.orientationReport);
        if (uvReversed && IwReverseParameterization(uv) != IW_SUCCESS) {
            TopoCheckFailed(error, lines.reversalText, lines.reversal);
            return 0;
        }
        // Runs after the reversal so that the curve handed to the kernel spans the limits whatever
        // came before. Both callers pass the same interval for the edge and for the limits.
        if (IwEditParameterization(uv, limitFirst, limitLast) != IW_SUCCESS) {
            TopoCheckFailed(error, "EditParameterization failed", lines.secondEdit);
            return 0;
        }
        if (constructor.SetEdgeUVCurve(uv, false) != IW_SUCCESS) {
            TopoCheckFailed(error, "SetEdgeCurve failed", lines.attach);
            return 0;
        }
        return 1;
    };
    if (partnerEdge >= 0) {
        m_topologyLog.Info("         edge exists");
        if (data.m_pUVCurve) {
            m_topologyLog.Info("         UV curve");
            double first = 0, last = 0;
            // The interval comes from the kernel edge made by the partner, not from this coedge's
            // toolkit record. The 3D curve is already on that edge, so only this face's UV curve
            // is added.
            constructor.GetEdgeInterval(partnerEdge, first, last);
            // A UV curve that cannot be made leaves the edge without it.
            if (attachUV(first, last, first, last, kPartnerEdgeFit) == 0)
                return 0;
        }
    } else {
        m_topologyLog.Info("         creating new edge");
        const double tolerance = edge.m_dTolerance * build.scale;
        if (edge.m_p3dCurve) {
            m_topologyLog.Info("         3D curve");
            IwNurbsCurveData curve;
            if (!MakeNurbsCurve(edge.m_p3dCurve, 3, build.scale, context, curve, error))
                return 0;
            if (constructor.SetEdgeCurve(curve, tolerance) != IW_SUCCESS) {
                TopoCheckFailed(error, "SetEdgeCurve failed", 901);
                return 0;
            }
            // The record's interval may be given in descending order; 5 to 2 becomes 2 to 5 before
            // the limits are set.
            const double first = std::min(edge.m_sInterval.m_dMin, edge.m_sInterval.m_dMax);
            const double last = std::max(edge.m_sInterval.m_dMin, edge.m_sInterval.m_dMax);
            if (constructor.SetEdgeLimits(first, last) != IW_SUCCESS) {
                TopoCheckFailed(error, "SetLimits failed", 915);
                return 0;
            }
            if (data.m_pUVCurve) {
                m_topologyLog.Info("         UV curve");
                // Only 0 is a failure. The answer -1 leaves the edge with its 3D curve alone,
                // which is enough to go on.
                if (attachUV(first, last, first, last, kNewEdgeFit) == 0)
                    return 0;
            }
        } else if (!data.m_pUVCurve) {
            // With neither a 3D curve nor a UV curve a new edge would have no geometry at all.
            TopoCheckFailed(error, "no curve found", 1002);
            return 0;
        } else {
            m_topologyLog.Info("         UV curve");
            IwNurbsCurveData uv;
            // Here the UV curve is the edge's only geometry, so failing to make it ends the build
            // and its text goes to the caller's error. There is no 3D interval to fit to, so the
            // curve keeps its own.
            if (!MakeNurbsCurve(data.m_pUVCurve, 2, 1.0, context, uv, error))
                return 0;
            if (data.m_ucOrientationUVWithLoop == 2)
                iwos_ErrorMessage(kUnknownOrientationReport, kSource, 980);
            if (uvReversed && IwReverseParameterization(uv) != IW_SUCCESS) {
                TopoCheckFailed(error, "ReverseParameterization failed", 988);
                return 0;
            }
            // The tolerance needs a call of its own in this branch, because otherwise it travels
            // with SetEdgeCurve, which is not called here.
            if (constructor.SetEdgeUVCurve(uv, false) != IW_SUCCESS ||
                constructor.SetEdgeTolerance(tolerance) != IW_SUCCESS) {
                TopoCheckFailed(error, "SetEdgeCurve failed", 996);
                return 0;
            }
        }
    }
    constructor.EndEdge();
    return 1;
}
