// The walk of a loaded PRC model: the model file, its product occurrences and entity references, with
// the entity services every step uses (unit scale, unique names, base data, cascaded attributes,
// placements) and the counting pass for the progress display.
#include "cad/pdf3d/A3DTexts.h"
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/core/Maps.h"

#include <iterator>

namespace {
// These serve both as unit codes for CTDoc::UnitConversionFactor and as indexes into
// CTDoc::m_strUnitNames, so they must keep step with that table.
constexpr int kMillimetres = 2;
constexpr int kInches = 4;
} // namespace

// ---- entity services ----

double APEXWrapper::GetCADToJobScale(double unit, const CString& prefix)
{
    // The unit argument is the length of one CAD unit in millimetres. The result turns CAD
    // coordinates into job coordinates in one multiplication.
    ProcessWaitingMessages();
    CTDoc* document = GetCurrentDoc();
    // Without a current document the job counts as millimetres.
    int jobUnit = document ? document->m_nUnits : kMillimetres;
    // A unit the table does not know converts as inches and is named so.
    if (jobUnit < 0 || jobUnit >= int(std::size(CTDoc::m_strUnitNames)))
        jobUnit = kInches;
    const double factor = CTDoc::UnitConversionFactor(kMillimetres, jobUnit);
    // A model in metres has a unit of 1000; with a factor of 1 for a millimetre job the scale is
    // 1000, so a CAD length of 0.25 becomes 250.
    const double scale = unit * factor;
    m_textLog.Info("%sCAD Units from PRC (# mm): %.16e", prefix.GetString(), unit);
    m_textLog.Info("%sJob Units: %s", prefix.GetString(), CTDoc::m_strUnitNames[jobUnit]);
    m_textLog.Info("%sScale from mm to Job Units: %.16e", prefix.GetString(), factor);
    m_textLog.Info("%sCAD Units to Job Units: %0.4f", prefix.GetString(), scale);
    return scale;
}

// Gives each entity a name that no other entity has, for use as its node name in the graph log.
// The first call for a pointer fixes the name, and later calls return the same one, so an entity
// reached by several paths stays a single node. A null pointer gives the text NULL and is not
// recorded.
CString APEXWrapper::GetUniqueEntityName(const A3DEntity* entity)
{
    ProcessWaitingMessages();
    if (!entity)
        return "NULL";
    // The cache is keyed by address, which holds only while the model is loaded; ImportCADFile
    // therefore empties both maps before each walk.
    auto known = m_entityNames.find(entity);
    if (known != m_entityNames.end())
        return known->second;
    CString base;
    auto data = A3DRecord<A3DRootBaseData>();
    if (A3DApi.A3DRootBaseGet(entity, &data) == A3D_SUCCESS) {
        APEXEntityDataHolder holder(A3DApi.A3DRootBaseGet, &data);
        base = data.m_pcName ? data.m_pcName : "";
        base.Trim();
    }
    // A name that is missing, unreadable or made of blanks alone falls back to the text for the
    // entity's type, and to NoName if the type cannot be read either.
    if (base.IsEmpty()) {
        int32_t type = 0;
        base = A3DApi.A3DEntityGetType(entity, &type) == A3D_SUCCESS ? A3DEntityTypeText(type) : CString("NoName");
    }
    CString candidate = base;
    // Numbering starts at 2 because the first holder keeps the bare name: three entities called
    // Bolt become Bolt, Bolt (2) and Bolt (3). The loop also steps over a numbered name that some
    // entity already carries as its own.
    for (int number = 2; m_entitiesByName.count(candidate); ++number)
        candidate.Format("%s (%d)", base.GetString(), number);
    // Both maps are written together: one answers repeat calls for this entity, the other marks
    // the name as taken.
    m_entityNames[entity] = candidate;
    m_entitiesByName[candidate] = entity;
    return candidate;
}

// Reads the stored name and type of an entity and logs them with its attributes. The name is
// handed back as stored, so it may be empty or shared by several entities; GetUniqueEntityName is
// the one to use where names must differ.
bool APEXWrapper::DumpEntityBase(const A3DEntity* entity, CString& name, int& type, const CString& prefix,
                                 CString& error)
{
    ProcessWaitingMessages();
    // Reset first, so that a failure at the base data leaves an empty name and type -1. A failure
    // further down can leave the name, or both, already filled in.
    name.Empty();
    type = -1;
    const CString deeper = prefix + "|||";
    auto data = A3DRecord<A3DRootBaseData>();
    A3DStatus status = A3DApi.A3DRootBaseGet(entity, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query the entity base data", status, 1882);
        return false;
    }
    APEXEntityDataHolder holder(A3DApi.A3DRootBaseGet, &data);
    name = data.m_pcName ? data.m_pcName : "";
    m_textLog.Info("%sentity name: %s", prefix.GetString(), name.GetString());
    int32_t code = 0;
    status = A3DApi.A3DEntityGetType(entity, &code);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query the entity base type", status, 1902);
        return false;
    }
    type = code;
    m_textLog.Info("%sentity type: %s", prefix.GetString(), A3DEntityTypeText(code).GetString());
    // An attribute that cannot be read fails the whole entity, and with it the import step that
    // asked for it.
    for (uint32_t i = 0; i < data.m_uiSize; ++i) {
        auto attribute = A3DRecord<A3DMiscAttributeData>();
        status = A3DApi.A3DMiscAttributeGet(data.m_ppAttributes[i], &attribute);
        if (status != A3D_SUCCESS) {
            CallFailed(error, "unable to query entity base attribute", status, 1925);
            return false;
        }
        APEXEntityDataHolder attributeHolder(A3DApi.A3DMiscAttributeGet, &attribute);
        m_textLog.Info("%sentity attr %d title: %s%s", prefix.GetString(), i, attribute.m_bTitleIsInt ? "(int)" : "",
                       attribute.m_pcTitle ? attribute.m_pcTitle : "");
        // An attribute can hold several values; the log shows the first, and the size test keeps
        // index 0 from being read when there is none.
        if (attribute.m_uiSize > 0) {
            const A3DMiscSingleAttributeData& single = attribute.m_asSingleAttributesData[0];
            m_textLog.Info("%sentity attr %d data title: %s%s", deeper.GetString(), i,
                           single.m_bTitleIsInt ? "(int)" : "", single.m_pcTitle ? single.m_pcTitle : "");
            m_textLog.Info("%sentity attr %d data type: %s", deeper.GetString(), i,
                           A3DAttributeTypeText(single.m_eType).GetString());
            m_textLog.Info("%sentity attr %d data value: %s", deeper.GetString(), i,
                           A3DAttributeValueText(single.m_eType, single.m_pcData).GetString());
        }
    }
    return true;
}

// Makes the attribute set that applies to an entity below its parent, by pushing the entity onto a
// new object together with the parent's set. On success the caller owns the object in created and
// must delete it, which APEXEntityBase does in Release. On failure created is null and nothing is
// left to delete.
bool APEXWrapper::PushCascadedAttributes(const A3DEntity* entity, const A3DEntity* parent, A3DEntity*& created,
                                         CString& error)
{
    ProcessWaitingMessages();
    created = nullptr;
    A3DEntity* attributes = nullptr;
    A3DStatus status = A3DApi.A3DMiscCascadedAttributesCreate(&attributes);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to create cascaded attributes object", status, 1977);
        return false;
    }
    status = A3DApi.A3DMiscCascadedAttributesPush(attributes, entity, parent);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to push cascaded attributes", status, 1989);
        // The object exists although the push failed, and the caller never sees it, so it has to
        // be deleted here.
        A3DApi.A3DMiscCascadedAttributesDelete(attributes);
        return false;
    }
    created = attributes;
    return true;
}

// Gives the placement held by a coordinate system entity, or the identity if there is none. It
// returns false only when GetTransformation does, that is, when the system was read but its
// transformation could not be used.
bool APEXWrapper::GetCoordinateSystemTransform(const A3DEntity* system, Transform& transform, double scale,
                                               const CString& prefix, CString& error)
{
    ProcessWaitingMessages();
    transform.SetIdentity();
    // A missing coordinate system is a normal case and means that the entity is not moved.
    if (!system) {
        m_textLog.Info("%scoord sys: NULL", prefix.GetString());
        return true;
    }
    auto data = A3DRecord<A3DRiCoordinateSystemData>();
    const A3DStatus status = A3DApi.A3DRiCoordinateSystemGet(system, &data);
    if (status != A3D_SUCCESS) {
        // The entity stays where it is; the import goes on.
        CallFailed(error, "unable to query coord sys data", status, 2036);
        m_textLog.Info("%sunable to query coord sys data", prefix.GetString());
        return true;
    }
    APEXEntityDataHolder holder(A3DApi.A3DRiCoordinateSystemGet, &data);
    return GetTransformation(data.m_pTransformation, transform, scale, prefix, error);
}

// Turns either kind of PRC transformation into a Transform in job units. The scale reaches the
// translation alone, as the rotation part has no unit of length. A null transformation gives the
// identity and counts as success, while a type other than cartesian or general is an error.
bool APEXWrapper::GetTransformation(const A3DEntity* transformation, Transform& transform, double scale,
                                    const CString& prefix, CString& error)
{
    ProcessWaitingMessages();
    transform.SetIdentity();
    if (!transformation) {
        m_textLog.Info("%stransform: NULL", prefix.GetString());
        return true;
    }
    int32_t type = 0;
    A3DStatus status = A3DApi.A3DEntityGetType(transformation, &type);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to determine transform type", status, 2080);
        return false;
    }
    // Left without a value because both branches below fill all sixteen cells and the remaining
    // paths return before the matrix is used.
    double m[4][4];
    if (type == kA3DTypeMiscCartesianTransformation) {
        m_textLog.Info("%stransform type: cartesian", prefix.GetString());
        auto data = A3DRecord<A3DMiscCartesianTransformationData>();
        status = A3DApi.A3DMiscCartesianTransformationGet(transformation, &data);
        if (status != A3D_SUCCESS) {
            CallFailed(error, "unable to query cartesian transformation data", status, 2096);
            return false;
        }
        APEXEntityDataHolder holder(A3DApi.A3DMiscCartesianTransformationGet, &data);
        // Taken over with a scale of 1, that is, still in CAD units. The shared step after the
        // branches scales it, and doing so here as well would apply the scale twice.
        transform.SetTranslation(ToScaledVector(data.m_sOrigin, 1.0));
        Vector x = ToScaledVector(data.m_sXVector, 1.0), y = ToScaledVector(data.m_sYVector, 1.0);
        // Only the directions are taken from the stored axes: (2,0,0) and (0,3,0) become (1,0,0)
        // and (0,1,0).
        x.Normalize();
        y.Normalize();
        // The third axis is worked out from the other two, x cross y, which makes the frame
        // right-handed; for (1,0,0) and (0,1,0) it is (0,0,1).
        Vector z = x.Cross(y);
        z.Normalize();
        transform.SetRotation(x, y, z);
        transform.Get(m);
        m[0][0] *= data.m_sScale.m_dX;
        m[1][1] *= data.m_sScale.m_dY;
        m[2][2] *= data.m_sScale.m_dZ;
    } else if (type == kA3DTypeMiscGeneralTransformation) {
        m_textLog.Info("%stransform type: general", prefix.GetString());
        auto data = A3DRecord<A3DMiscGeneralTransformationData>();
        status = A3DApi.A3DMiscGeneralTransformationGet(transformation, &data);
        if (status != A3D_SUCCESS) {
            CallFailed(error, "unable to query general transformation data", status, 2129);
            return false;
        }
        APEXEntityDataHolder holder(A3DApi.A3DMiscGeneralTransformationGet, &data);
        // The sixteen coefficients are stored column after column, so the translation sits at
        // indexes 12, 13 and 14. Column 3, row 0 reads index 4 * 3 + 0 = 12 into m[0][3].
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                m[r][c] = data.m_adCoeff[4 * c + r];
    } else {
        CheckFailed(error, "unexpected transform type", 2144);
        return false;
    }
    // Column 3 holds the translation for both kinds. With a scale of 25.4 an origin at x = 10 ends
    // up at 254; the bottom row is left alone.
    for (int r = 0; r < 3; ++r)
        m[r][3] *= scale;
    transform.Set(m);
    Vector translation, rotation;
    transform.GetTranslationRotation(translation, rotation);
    m_textLog.Info("%stransform: trans=(%0.4f,%0.4f,%0.4f), rot=(%0.4f,%0.4f,%0.4f)", prefix.GetString(), translation.x,
                   translation.y, translation.z, rotation.x, rotation.y, rotation.z);
    return true;
}

Vector APEXWrapper::ToScaledVector(const A3DVector3dData& point, double scale)
{
    return Vector(point.m_dX * scale, point.m_dY * scale, point.m_dZ * scale);
}

// ---- the entity under import ----

APEXEntityBase::~APEXEntityBase()
{
    // Release calls into the toolkit, so an object that holds attributes must be gone before the
    // library is unloaded. In the walk these objects are locals, and an early return at any depth
    // frees them.
    Release();
}

// Puts the object back to its state before Initialize. It may be called again or on an object that
// was never filled, since the toolkit is called only when there is an attributes object.
void APEXEntityBase::Release()
{
    if (m_cascadedAttributes) {
        // A Get with a null entity is the toolkit's way of freeing what an earlier Get put into
        // the record. It must come before the record is reset below, which would lose the pointers
        // to that memory.
        A3DApi.A3DMiscCascadedAttributesGet(nullptr, &m_attributesData);
        A3DApi.A3DMiscCascadedAttributesDelete(m_cascadedAttributes);
    }
    m_cascadedAttributes = nullptr;
    m_attributesData = A3DRecord<A3DMiscCascadedAttributesData>();
    m_entity = nullptr;
    m_name.Empty();
    m_type = -1;
    m_color = 0;
    m_transform.SetIdentity();
    m_initialized = false;
}

// Ties the object to one entity: base data first, then the attributes inherited through the
// parent, then the colour and placement taken from those attributes. The parent is the attributes
// object of the level above, not the entity there.
bool APEXEntityBase::Initialize(const A3DEntity* entity, const A3DEntity* parent, double scale, const CString& prefix,
                                CString& error)
{
    ProcessWaitingMessages();
    // A second call keeps the first entity and ignores the new arguments; Release has to come
    // between two uses of one object.
    if (m_initialized)
        return true;
    if (!entity) {
        error = "invalid args";
        return false;
    }
    m_entity = entity;
    if (!m_owner.DumpEntityBase(entity, m_name, m_type, prefix, error))
        return false;
    // The returns up to this point need no clean-up, because PushCascadedAttributes leaves the
    // pointer null when it fails. Later failures call Release.
    if (!m_owner.PushCascadedAttributes(entity, parent, m_cascadedAttributes, error))
        return false;
    const A3DStatus status = A3DApi.A3DMiscCascadedAttributesGet(m_cascadedAttributes, &m_attributesData);
    if (status != A3D_SUCCESS) {
        m_owner.CallFailed(error, "unable to query cascaded attributes", status, 2289);
        Release();
        return false;
    }
    const uint32_t index = m_attributesData.m_sStyle.m_uiRgbColorIndex;
    if (m_attributesData.m_sStyle.m_bMaterial) {
        auto material = A3DRecord<A3DGraphMaterialData>();
        A3DApi.A3DGlobalGetGraphMaterialData(index, &material);
    } else {
        auto rgb = A3DRecord<A3DGraphRgbColorData>();
        if (A3DApi.A3DGlobalGetGraphRgbColorData(index, &rgb) == A3D_SUCCESS) {
            // Components run from 0.0 to 1.0 and are cut, not rounded, to a byte, with red lowest.
            // Red 1.0, green 0.5 and blue 0.0 give 255, 127 and 0, packed as 255 + 256 * 127 =
            // 32767.
            auto byte = [](double c) { return COLORREF(int(c * 255.0) & 0xFF); };
            m_color = byte(rgb.m_dRed) + 256 * byte(rgb.m_dGreen) + 65536 * byte(rgb.m_dBlue);
        }
    }
    if (!m_owner.GetCoordinateSystemTransform(m_attributesData.m_pCoordinateSystem, m_transform, scale, prefix,
                                              error)) {
        Release();
        return false;
    }
    // Set last, so that a failed attempt does not pass for a finished one on the next call.
    m_initialized = true;
    return true;
}

// ---- counting pass ----

bool APEXWrapper::CountModelFile(const A3DEntity* modelFile)
{
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DAsmModelFileData>();
    if (A3DApi.A3DAsmModelFileGet(modelFile, &data) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder holder(A3DApi.A3DAsmModelFileGet, &data);
    // Results of the branches are not looked at: one that cannot be read adds less to the count
    // and does not stop its neighbours.
    for (uint32_t i = 0; i < data.m_uiPOccurrencesSize; ++i)
        CountProductOccurrence(data.m_ppPOccurrences[i]);
    return true;
}

// Counts what lies under an occurrence: its prototype, its external data, its children and its
// part. An entity reached through two occurrences is counted twice, in line with
// ImportProductOccurrence, which also goes down each link it meets.
bool APEXWrapper::CountProductOccurrence(const A3DEntity* occurrence)
{
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DAsmProductOccurrenceData>();
    if (A3DApi.A3DAsmProductOccurrenceGet(occurrence, &data) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder holder(A3DApi.A3DAsmProductOccurrenceGet, &data);
    if (data.m_pPrototype)
        CountProductOccurrence(data.m_pPrototype);
    if (data.m_pExternalData)
        CountProductOccurrence(data.m_pExternalData);
    for (uint32_t i = 0; i < data.m_uiPOccurrencesSize; ++i)
        CountProductOccurrence(data.m_ppPOccurrences[i]);
    if (data.m_pPart)
        CountPartDefinition(data.m_pPart);
    return true;
}

// A part has no count of its own; it passes each of its representation items on.
bool APEXWrapper::CountPartDefinition(const A3DEntity* part)
{
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DAsmPartDefinitionData>();
    if (A3DApi.A3DAsmPartDefinitionGet(part, &data) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder holder(A3DApi.A3DAsmPartDefinitionGet, &data);
    for (uint32_t i = 0; i < data.m_uiRepItemsSize; ++i)
        CountRepresentationItem(data.m_ppRepItems[i]);
    return true;
}

// Handles one item by type: a set is opened and its members are counted in turn, a brep model adds
// itself and its faces, and other types add nothing and still succeed. A set of two breps with six
// faces each adds 2 to m_brepCount and 12 to m_faceCount.
bool APEXWrapper::CountRepresentationItem(const A3DEntity* item)
{
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DRiRepresentationItemData>();
    int32_t type = 0;
    if (A3DApi.A3DRiRepresentationItemGet(item, &data) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder holder(A3DApi.A3DRiRepresentationItemGet, &data);
    if (A3DApi.A3DEntityGetType(item, &type) != A3D_SUCCESS)
        return false;
    if (type == kA3DTypeRiSet) {
        auto set = A3DRecord<A3DRiSetData>();
        if (A3DApi.A3DRiSetGet(item, &set) != A3D_SUCCESS)
            return false;
        APEXEntityDataHolder setHolder(A3DApi.A3DRiSetGet, &set);
        for (uint32_t i = 0; i < set.m_uiRepItemsSize; ++i)
            CountRepresentationItem(set.m_ppRepItems[i]);
        return true;
    }
    if (type != kA3DTypeRiBrepModel)
        return true;
    // Counted before its data is read, so a brep whose topology cannot be opened still shows in
    // the total, without faces.
    ++m_helper->m_brepCount;
    auto model = A3DRecord<A3DRiBrepModelData>();
    if (A3DApi.A3DRiBrepModelGet(item, &model) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder modelHolder(A3DApi.A3DRiBrepModelGet, &model);
    auto brep = A3DRecord<A3DTopoBrepDataData>();
    if (A3DApi.A3DTopoBrepDataGet(model.m_pBrepData, &brep) != A3D_SUCCESS)
        return false;
    APEXEntityDataHolder brepHolder(A3DApi.A3DTopoBrepDataGet, &brep);
    // Faces lie three levels down: connexes hold shells and shells hold faces. The first
    // unreadable record ends the count for this brep, and the faces found up to then stay counted.
    for (uint32_t c = 0; c < brep.m_uiConnexSize; ++c) {
        auto connex = A3DRecord<A3DTopoConnexData>();
        if (A3DApi.A3DTopoConnexGet(brep.m_ppConnexes[c], &connex) != A3D_SUCCESS)
            return false;
        APEXEntityDataHolder connexHolder(A3DApi.A3DTopoConnexGet, &connex);
        for (uint32_t s = 0; s < connex.m_uiShellSize; ++s) {
            auto shell = A3DRecord<A3DTopoShellData>();
            if (A3DApi.A3DTopoShellGet(connex.m_ppShells[s], &shell) != A3D_SUCCESS)
                return false;
            APEXEntityDataHolder shellHolder(A3DApi.A3DTopoShellGet, &shell);
            for (uint32_t f = 0; f < shell.m_uiFaceSize; ++f) {
                auto face = A3DRecord<A3DTopoFaceData>();
                if (A3DApi.A3DTopoFaceGet(shell.m_ppFaces[f], &face) != A3D_SUCCESS)
                    return false;
                APEXEntityDataHolder faceHolder(A3DApi.A3DTopoFaceGet, &face);
                ++m_helper->m_faceCount;
                // Called for each face, so that the display stays alive while a large brep is
                // counted.
                ProcessWaitingMessages();
            }
        }
    }
    return true;
}

// ---- the walk ----

bool APEXWrapper::ImportModelFile(const A3DEntity* modelFile, CString& error)
{
    ProcessWaitingMessages();
    const CString prefix;
    CTDoc* document = GetCurrentDoc();
    if (!document) {
        error = "invalid args";
        return false;
    }
    CMapPtrToPtr existing;
    // Must be taken before the walk adds its first face, since it records the state that
    // RenumberSurfaceFaces is given at the end.
    document->SnapshotFaceOwners(existing);
    // Runs ahead of the walk so that the totals are complete before ImportHelper::OnFace reports
    // against them. Its result is ignored, because the walk reads the same model file and reports
    // the error itself.
    CountModelFile(modelFile);
    m_textLog.Info("%stotal num breps: %d", prefix.GetString(), m_helper->m_brepCount);
    m_textLog.Info("%stotal num faces: %d", prefix.GetString(), m_helper->m_faceCount);
    bool result = false;
    auto data = A3DRecord<A3DAsmModelFileData>();
    A3DStatus status = A3DApi.A3DAsmModelFileGet(modelFile, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query the model file object", status, 2640);
    } else {
        APEXEntityDataHolder holder(A3DApi.A3DAsmModelFileGet, &data);
        // Called for its log lines; the returned scale is not needed, as each product occurrence
        // works out its own from its own unit.
        GetCADToJobScale(data.m_dUnit, prefix);
        m_textLog.Info("%sunits from native CAD file: %s", prefix.GetString(), A3DBoolText(data.m_bUnitFromCAD));
        CString name;
        int type = -1;
        A3DEntity* root = nullptr;
        if (DumpEntityBase(modelFile, name, type, prefix, error)) {
            // The root object has nothing pushed onto it and serves as the parent for the
            // top-level occurrences, so that they can be treated like any other level.
            status = A3DApi.A3DMiscCascadedAttributesCreate(&root);
            if (status != A3D_SUCCESS)
                CallFailed(error, "un\table to create root cascaded attributes object", status, 2666);
        }
        if (root) {
            const CString model = GetUniqueEntityName(modelFile);
            m_textLog.Info("%s%d top-level product occurrences", prefix.GetString(), data.m_uiPOccurrencesSize);
            // The graph log is written in the DOT language: one digraph, with boxes for the model,
            // occurrences and parts and ellipses for annotations and views.
            m_graphLog.Info("digraph G {");
            m_graphLog.Info("   \"%s\" [shape=box,style=filled]", model.GetString());
            result = true;
            // A failure ends the loop instead of leaving the method, so the closing brace of the
            // graph and the deletion of the root object still follow.
            for (uint32_t i = 0; result && i < data.m_uiPOccurrencesSize; ++i) {
                const A3DEntity* occurrence = data.m_ppPOccurrences[i];
                m_textLog.Info("%stop-level product occurrence %d", prefix.GetString(), i);
                const CString child = GetUniqueEntityName(occurrence);
                m_graphLog.Info("   \"%s\" -> \"%s\" ", model.GetString(), child.GetString());
                m_graphLog.Info("   \"%s\" [shape=box,style=rounded]", child.GetString());
                result = ImportProductOccurrence(occurrence, root, prefix, error);
            }
            m_graphLog.Info("}");
            A3DApi.A3DMiscCascadedAttributesDelete(root);
        }
    }
    // Runs after a failed walk too, because the faces added before the failure stay in the
    // document.
    document->RenumberSurfaceFaces(&existing);
    return result;
}

// Imports one occurrence and all that hangs from it, calling itself for the prototype, the
// external data and the children. The first failure returns false through all levels and ends the
// walk. The parent argument is the attributes object of the level above.
bool APEXWrapper::ImportProductOccurrence(const A3DEntity* occurrence, const A3DEntity* parent,
                                          const CString& prefix, CString& error)
{
    // Each level adds three bars to the log prefix: a top-level occurrence writes behind one
    // group, its child behind two.
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DAsmProductOccurrenceData>();
    const A3DStatus status = A3DApi.A3DAsmProductOccurrenceGet(occurrence, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query for product occurrence data", status, 2726);
        return false;
    }
    APEXEntityDataHolder holder(A3DApi.A3DAsmProductOccurrenceGet, &data);
    // The scale comes from this occurrence's own unit, so parts of an assembly may be drawn in
    // different units. It is handed to the part, views and annotations, but not to nested
    // occurrences, which compute theirs.
    const double scale = GetCADToJobScale(data.m_dUnit, own);
    m_textLog.Info("%sunits from native CAD file: %s", own.GetString(), A3DBoolText(data.m_bUnitFromCAD));
    // Owns the attributes that the nested calls get as their parent, so it has to live until the
    // last of them has returned.
    APEXEntityBase entity(*this);
    if (!entity.Initialize(occurrence, parent, scale, own, error))
        return false;
    Transform location;
    if (!GetTransformation(data.m_pLocation, location, scale, own, error))
        return false;
    const A3DEntity* attributes = entity.m_cascadedAttributes;
    const CString self = GetUniqueEntityName(occurrence);
    // Writes one arrow from this occurrence. Both ends go through GetUniqueEntityName, so the
    // arrow meets the node drawn elsewhere for the same entity. It is written before the target is
    // imported and thus appears even if that import fails.
    auto edge = [&](const A3DEntity* to, const char* style) {
        m_graphLog.Info("   \"%s\" -> \"%s\" %s", self.GetString(), GetUniqueEntityName(to).GetString(), style);
    };
    if (data.m_pPrototype) {
        m_textLog.Info("%sprototype product occurrence", own.GetString());
        edge(data.m_pPrototype, "[style=dotted]");
        if (!ImportProductOccurrence(data.m_pPrototype, attributes, own, error))
            return false;
    }
    if (data.m_pExternalData) {
        m_textLog.Info("%sexternal product occurrence", own.GetString());
        edge(data.m_pExternalData, "[style=dotted]");
        if (!ImportProductOccurrence(data.m_pExternalData, attributes, own, error))
            return false;
    }
    if (data.m_uiEntityReferenceSize > 0) {
        m_textLog.Info("%s%d entity references", own.GetString(), data.m_uiEntityReferenceSize);
        for (uint32_t i = 0; i < data.m_uiEntityReferenceSize; ++i) {
            m_textLog.Info("%sentity reference %d", own.GetString(), i);
            CString name;
            // ImportEntityReference fills in the name that the arrow needs, which is why the arrow
            // follows the call here while the other links draw theirs first.
            const bool ok = ImportEntityReference(data.m_ppEntityReferences[i], scale, name, own, error);
            m_graphLog.Info("   \"%s\" -> \"%s\" [style=dotted]", self.GetString(), name.GetString());
            if (!ok)
                return false;
        }
    }
    if (data.m_uiAnnotationsSize > 0) {
        m_textLog.Info("%s%d annotations", own.GetString(), data.m_uiAnnotationsSize);
        for (uint32_t i = 0; i < data.m_uiAnnotationsSize; ++i) {
            m_textLog.Info("%sannotation %d", own.GetString(), i);
            edge(data.m_ppAnnotations[i], "");
            m_graphLog.Info("   \"%s\" [shape=ellipse]", GetUniqueEntityName(data.m_ppAnnotations[i]).GetString());
            if (!ImportAnnotationEntity(data.m_ppAnnotations[i], attributes, scale, own, error))
                return false;
        }
    }
    if (data.m_uiViewsSize > 0) {
        m_textLog.Info("%s%d views", own.GetString(), data.m_uiViewsSize);
        for (uint32_t i = 0; i < data.m_uiViewsSize; ++i) {
            m_textLog.Info("%sview %d", own.GetString(), i);
            edge(data.m_ppViews[i], "");
            m_graphLog.Info("   \"%s\" [shape=ellipse]", GetUniqueEntityName(data.m_ppViews[i]).GetString());
            if (!ImportView(data.m_ppViews[i], attributes, scale, own, error))
                return false;
        }
    }
    // The filter is noted in the logs and does not steer the walk in this method.
    if (data.m_pEntityFilter) {
        m_textLog.Info("%sactive display filter", own.GetString());
        edge(data.m_pEntityFilter, "[style=dotted]");
    }
    if (data.m_uiDisplayFilterSize > 0)
        m_textLog.Info("%s%d display parameters", own.GetString(), data.m_uiDisplayFilterSize);
    m_textLog.Info("%sbehavior: %d", own.GetString(), int(data.m_ucBehaviour));
    m_textLog.Info("%sload status: %s", own.GetString(), A3DLoadStatusText(data.m_eLoadStatus).GetString());
    m_textLog.Info("%sproduct flags: %s", own.GetString(), A3DProductFlagsText(data.m_uiProductFlags).GetString());
    // The part comes after the prototype and external data and before the children, and takes on
    // this occurrence's attributes and scale.
    if (data.m_pPart) {
        m_textLog.Info("%spart definition", own.GetString());
        edge(data.m_pPart, "");
        m_graphLog.Info("   \"%s\" [shape=box,style=diagonals]", GetUniqueEntityName(data.m_pPart).GetString());
        if (!ImportPartDefinition(data.m_pPart, attributes, scale, own, error))
            return false;
    }
    if (data.m_uiPOccurrencesSize > 0) {
        m_textLog.Info("%s%d child product occurrences", own.GetString(), data.m_uiPOccurrencesSize);
        for (uint32_t i = 0; i < data.m_uiPOccurrencesSize; ++i) {
            m_textLog.Info("%schild product occurrence %d", own.GetString(), i);
            edge(data.m_ppPOccurrences[i], "");
            m_graphLog.Info("   \"%s\" [shape=box,style=rounded]",
                            GetUniqueEntityName(data.m_ppPOccurrences[i]).GetString());
            // The child gets this occurrence's attributes as its parent, which is how styles pass
            // down the assembly.
            if (!ImportProductOccurrence(data.m_ppPOccurrences[i], attributes, own, error))
                return false;
        }
    }
    return true;
}

// Logs what a reference points at and hands back that entity's unique name; the entity itself is
// not imported from here. The name is set only if the reference has an entity whose base data can
// be read, and is otherwise left as the caller passed it.
bool APEXWrapper::ImportEntityReference(const A3DEntity* reference, double scale, CString& name,
                                        const CString& prefix, CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DMiscEntityReferenceData>();
    const A3DStatus status = A3DApi.A3DMiscEntityReferenceGet(reference, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query entity reference", status, 3013);
        return false;
    }
    APEXEntityDataHolder holder(A3DApi.A3DMiscEntityReferenceGet, &data);
    // A reference without an entity is logged and is not an error.
    if (data.m_pEntity) {
        CString ownName;
        int type = -1;
        if (!DumpEntityBase(data.m_pEntity, ownName, type, own, error))
            return false;
        name = GetUniqueEntityName(data.m_pEntity);
    } else {
        m_textLog.Info("%sentity: NULL", own.GetString());
    }
    Transform placement;
    return GetCoordinateSystemTransform(data.m_pCoordinateSystem, placement, scale, own, error);
}
