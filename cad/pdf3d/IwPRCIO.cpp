/*
 * Rebuilds a toolkit B-rep model as a single kernel B-rep. The import walks connexes, shells and
 * faces, copies each face's NURBS surface into a flat list, builds the B-rep from that list and
 * then moves it by the item's placement. Toolkit records follow one pattern throughout: a Get call
 * with an entity fills the record, and the same call with a null entity releases what it holds.
 * Values needed later are therefore copied out before the release.
 */
#include "cad/pdf3d/IwPRCIO.h"

#include "kernel/IwBrepFromSurfaces.h"

#include <cmath>

namespace {

IwVector3d ToVector(const A3DVector3dData& v) { return IwVector3d(v.m_dX, v.m_dY, v.m_dZ); }

// Scales a vector to length 1, so (0, 3, 4) becomes (0, 0.6, 0.8). A zero vector comes back
// unchanged, which avoids dividing by zero.
IwVector3d Unit(const IwVector3d& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0 ? IwVector3d(v.x / length, v.y / length, v.z / length) : v;
}

} // namespace

// Identity is set first, so null attributes, no coordinate system or no transformation all succeed
// with an unmoved placement. A failed read or a transformation of another type than the two
// handled below returns false.
bool IwPRCIO::ReadPlacement(const A3DEntity* attributes, IwAxis2Placement& placement)
{
    placement = IwAxis2Placement(IwVector3d(0, 0, 0), IwVector3d(1, 0, 0), IwVector3d(0, 1, 0));
    if (!attributes)
        return true;
    auto data = A3DRecord<A3DMiscCascadedAttributesData>();
    if (A3DApi.A3DMiscCascadedAttributesGet(attributes, &data) != A3D_SUCCESS)
        return false;
    // The entity pointer is taken out before the release call, because the record's contents can't
    // be relied on afterwards.
    const A3DEntity* system = data.m_pCoordinateSystem;
    A3DApi.A3DMiscCascadedAttributesGet(nullptr, &data);
    if (!system)
        return true;
    auto systemData = A3DRecord<A3DRiCoordinateSystemData>();
    if (A3DApi.A3DRiCoordinateSystemGet(system, &systemData) != A3D_SUCCESS)
        return false;
    const A3DEntity* transformation = systemData.m_pTransformation;
    A3DApi.A3DRiCoordinateSystemGet(nullptr, &systemData);
    int32_t type = 0;
    // One return serves two cases: a missing transformation gives true and keeps the identity,
    // while a failed type query gives false.
    if (!transformation || A3DApi.A3DEntityGetType(transformation, &type) != A3D_SUCCESS)
        return transformation == nullptr;
    if (type == kA3DTypeMiscCartesianTransformation) {
        auto t = A3DRecord<A3DMiscCartesianTransformationData>();
        if (A3DApi.A3DMiscCartesianTransformationGet(transformation, &t) != A3D_SUCCESS)
            return false;
        // Only the directions of the axes are kept: an X vector of (2, 0, 0) enters the placement
        // as (1, 0, 0).
        placement = IwAxis2Placement(ToVector(t.m_sOrigin), Unit(ToVector(t.m_sXVector)), Unit(ToVector(t.m_sYVector)));
        A3DApi.A3DMiscCartesianTransformationGet(nullptr, &t);
        return true;
    }
    if (type == kA3DTypeMiscGeneralTransformation) {
        auto t = A3DRecord<A3DMiscGeneralTransformationData>();
        if (A3DApi.A3DMiscGeneralTransformationGet(transformation, &t) != A3D_SUCCESS)
            return false;
        // Each column takes four values, so the X axis starts at 0, the Y axis at 4 and the origin
        // at 12. The third column, from 8, isn't read because the placement is built from an
        // origin and two axes.
        const double* c = t.m_adCoeff; // column by column
        placement = IwAxis2Placement(IwVector3d(c[12], c[13], c[14]), Unit(IwVector3d(c[0], c[1], c[2])),
                                     Unit(IwVector3d(c[4], c[5], c[6])));
        A3DApi.A3DMiscGeneralTransformationGet(nullptr, &t);
        return true;
    }
    return false;
}

namespace {

// Copies one face's surface and id. The id is optional: if the base data can't be read it stays 0
// and the face still counts. A missing surface, or one that can't be read as NURBS, fails the
// face. Poles and weights are appended, so the caller must pass an empty surface.
bool ReadSurface(const A3DEntity* face, IwNurbsSurfaceData& surface, uint32_t& persistentId)
{
    auto base = A3DRecord<A3DRootBaseData>();
    persistentId = 0;
    if (A3DApi.A3DRootBaseGet(face, &base) == A3D_SUCCESS) {
        persistentId = base.m_uiPersistentId;
        A3DApi.A3DRootBaseGet(nullptr, &base);
    }
    auto faceData = A3DRecord<A3DTopoFaceData>();
    if (A3DApi.A3DTopoFaceGet(face, &faceData) != A3D_SUCCESS)
        return false;
    const A3DEntity* support = faceData.m_pSurface;
    A3DApi.A3DTopoFaceGet(nullptr, &faceData);
    auto nurbs = A3DRecord<A3DSurfNurbsData>();
    if (!support || A3DApi.A3DSurfNurbsGet(support, &nurbs) != A3D_SUCCESS)
        return false;
    surface.uDegree = int(nurbs.m_uiUDegree);
    surface.vDegree = int(nurbs.m_uiVDegree);
    surface.uCount = int(nurbs.m_uiUCtrlSize);
    surface.vCount = int(nurbs.m_uiVCtrlSize);
    // The toolkit stores U varying fastest; the kernel takes V varying fastest.
    const size_t uCount = size_t(surface.uCount), vCount = size_t(surface.vCount);
    // With 3 poles in U and 2 in V, the toolkit's indices are visited as 0, 3, 1, 4, 2, 5. Weights
    // use the same index, so each stays paired with its pole; without a weight array the list
    // stays empty.
    for (size_t i = 0; i < uCount; ++i)
        for (size_t j = 0; j < vCount; ++j) {
            surface.poles.push_back(ToVector(nurbs.m_pCtrlPts[j * uCount + i]));
            if (nurbs.m_pdWeights)
                surface.weights.push_back(nurbs.m_pdWeights[j * uCount + i]);
        }
    surface.uKnots.assign(nurbs.m_pdUKnots, nurbs.m_pdUKnots + nurbs.m_uiUKnotSize);
    surface.vKnots.assign(nurbs.m_pdVKnots, nurbs.m_pdVKnots + nurbs.m_uiVKnotSize);
    A3DApi.A3DSurfNurbsGet(nullptr, &nurbs);
    return true;
}

} // namespace

IwStatus IwPRCIO::Init()
{
    const bool bound = A3DApi.A3DRiBrepModelGet && A3DApi.A3DTopoBrepDataGet && A3DApi.A3DTopoConnexGet &&
                       A3DApi.A3DTopoShellGet && A3DApi.A3DTopoFaceGet && A3DApi.A3DSurfNurbsGet &&
                       A3DApi.A3DMiscCascadedAttributesGet && A3DApi.A3DRiCoordinateSystemGet;
    return bound ? IW_SUCCESS : IW_ERR_GENERAL;
}

// Each call discards the previous result, which invalidates pointers handed out by GetBreps. The
// import is all or nothing: one unreadable connex, shell or face fails the whole model and leaves
// the list empty.
IwStatus IwPRCIO::ImportRepItemBrepModel(const A3DEntity* brepModel, const A3DEntity*,
                                         const A3DEntity* itemAttributes, double, IwPRCIOProgressListener* listener)
{
    (void)m_context;
    m_breps.clear();
    auto model = A3DRecord<A3DRiBrepModelData>();
    if (A3DApi.A3DRiBrepModelGet(brepModel, &model) != A3D_SUCCESS)
        return IW_ERR_GENERAL;
    auto brepData = A3DRecord<A3DTopoBrepDataData>();
    // This must run before the model record is released, since the B-rep data pointer comes from
    // that record.
    const bool read = model.m_pBrepData && A3DApi.A3DTopoBrepDataGet(model.m_pBrepData, &brepData) == A3D_SUCCESS;
    A3DApi.A3DRiBrepModelGet(nullptr, &model);
    if (!read)
        return IW_ERR_GENERAL;
    std::vector<IwNurbsSurfaceData> surfaces;
    std::vector<uint32_t> persistentIds;
    bool ok = true;
    // Failures clear ok instead of returning, so control still passes through the release calls of
    // the records already filled. The breaks skip the release only for the record whose own read
    // failed.
    for (uint32_t c = 0; ok && c < brepData.m_uiConnexSize; ++c) {
        auto connex = A3DRecord<A3DTopoConnexData>();
        if (A3DApi.A3DTopoConnexGet(brepData.m_ppConnexes[c], &connex) != A3D_SUCCESS) {
            ok = false;
            break;
        }
        for (uint32_t s = 0; ok && s < connex.m_uiShellSize; ++s) {
            auto shell = A3DRecord<A3DTopoShellData>();
            if (A3DApi.A3DTopoShellGet(connex.m_ppShells[s], &shell) != A3D_SUCCESS) {
                ok = false;
                break;
            }
            for (uint32_t f = 0; ok && f < shell.m_uiFaceSize; ++f) {
                IwNurbsSurfaceData surface;
                uint32_t persistentId = 0;
                ok = ReadSurface(shell.m_ppFaces[f], surface, persistentId);
                if (ok) {
                    // Both lists grow together, so index f means the same face in each; the ids
                    // are later assigned by that position. The listener is called once the surface
                    // is read, before the kernel B-rep exists.
                    surfaces.push_back(std::move(surface));
                    persistentIds.push_back(persistentId);
                    if (listener)
                        listener->OnFace();
                }
            }
            A3DApi.A3DTopoShellGet(nullptr, &shell);
        }
        A3DApi.A3DTopoConnexGet(nullptr, &connex);
    }
    A3DApi.A3DTopoBrepDataGet(nullptr, &brepData);
    IwAxis2Placement placement;
    if (!ok || !ReadPlacement(itemAttributes, placement))
        return IW_ERR_GENERAL;
    auto brep = std::make_unique<IwBrep>();
    if (IwBrepFromNurbsSurfaces(surfaces, *brep) != IW_SUCCESS)
        return IW_ERR_GENERAL;
    // Faces keep the toolkit's persistent ids until the import gives them job-wide ones.
    if (brep->GetFaceCount() == int(persistentIds.size()))
        for (size_t f = 0; f < persistentIds.size(); ++f)
            brep->SetFaceId(int(f), persistentIds[f]);
    // Surfaces are gathered in the item's local coordinates, and the finished B-rep is moved once
    // as a whole. It's stored only after every step has succeeded.
    brep->Transform(placement);
    m_breps.push_back(std::move(brep));
    return IW_SUCCESS;
}

// The vector is new on each call, but its pointers are borrowed and last only until the next
// import or the importer's destruction.
std::vector<IwBrep*> IwPRCIO::GetBreps() const
{
    std::vector<IwBrep*> breps;
    for (const auto& brep : m_breps)
        breps.push_back(brep.get());
    return breps;
}
