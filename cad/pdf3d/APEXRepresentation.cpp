// Part definitions, representation items and annotation items of a PRC model: B-rep models become
// trimmed surfaces of the active collection, markups become annotations; point sets and 3-D
// tessellations are only logged.
#include "app/CTApp.h"
#include "cad/pdf3d/A3DTexts.h"
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/settings/VXLayerManager.h"
#include "gdt/AnnotationPRC.h"
#include "kernel/IwContext.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "surfacing/SurfContextWrapper.h"

namespace {
// Numbers the type nodes of representation items in the graph log, across imports.
int representationItemCounter = 0;
} // namespace

// Children are handled in a fixed order: annotations, views, representation items. The first child
// that fails ends the part with 0, so its later siblings and the groups after it are not imported.
int APEXWrapper::ImportPartDefinition(const A3DEntity* part, const A3DEntity* parent, double scale,
                                      const CString& prefix, CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DAsmPartDefinitionData>();
    const A3DStatus status = A3DApi.A3DAsmPartDefinitionGet(part, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query part definition", status, 3861);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DAsmPartDefinitionGet, &data);
    APEXEntityBase entity(*this);
    // Must succeed before the children are visited, because the cascaded attributes it leaves in
    // entity are passed to them as their parent.
    if (!entity.Initialize(part, parent, scale, own, error))
        return 0;
    // The scaled box corners serve the log; no geometry below depends on them.
    const Vector minimum = ToScaledVector(data.m_sMinimum, scale);
    const Vector maximum = ToScaledVector(data.m_sMaximum, scale);
    m_textLog.Info("%sbounding box min: %0.4f,%0.4f,%0.4f", own.GetString(), minimum.x, minimum.y, minimum.z);
    m_textLog.Info("%sbounding box max: %0.4f,%0.4f,%0.4f", own.GetString(), maximum.x, maximum.y, maximum.z);
    const CString self = GetUniqueEntityName(part);
    // Writes an edge from this part to the child and then the child's node, in the DOT syntax of
    // Graphviz. Edges join up because both ends are named through GetUniqueEntityName.
    auto child = [&](const A3DEntity* to, const char* shape) {
        const CString name = GetUniqueEntityName(to);
        m_graphLog.Info("   \"%s\" -> \"%s\" ", self.GetString(), name.GetString());
        m_graphLog.Info("   \"%s\" [shape=%s]", name.GetString(), shape);
    };
    if (A3DListSize(data.m_uiAnnotationsSize, data.m_ppAnnotations) > 0) {
        m_textLog.Info("%s%d annotations", own.GetString(), data.m_uiAnnotationsSize);
        // The loop bound goes through A3DListSize, which takes the array pointer as well as the
        // count, whereas the log line above prints the count as the record holds it.
        for (uint32_t i = 0; i < A3DListSize(data.m_uiAnnotationsSize, data.m_ppAnnotations); ++i) {
            m_textLog.Info("%sannotation %d", own.GetString(), i);
            // The graph lines are written before the import, so a child that fails still shows up
            // in the graph under its part.
            child(data.m_ppAnnotations[i], "ellipse");
            if (!ImportAnnotationEntity(data.m_ppAnnotations[i], entity.m_cascadedAttributes, scale, own, error))
                return 0;
        }
    }
    if (A3DListSize(data.m_uiViewsSize, data.m_ppViews) > 0) {
        m_textLog.Info("%s%d views", own.GetString(), data.m_uiViewsSize);
        for (uint32_t i = 0; i < A3DListSize(data.m_uiViewsSize, data.m_ppViews); ++i) {
            m_textLog.Info("%sview %d", own.GetString(), i);
            child(data.m_ppViews[i], "ellipse");
            // Views get the same cascaded attributes and indentation as the annotations, and their
            // failure is just as final for the part.
            if (!ImportView(data.m_ppViews[i], entity.m_cascadedAttributes, scale, own, error))
                return 0;
        }
    }
    if (A3DListSize(data.m_uiRepItemsSize, data.m_ppRepItems) > 0) {
        m_textLog.Info("%scontains %d representation items", own.GetString(), data.m_uiRepItemsSize);
        for (uint32_t i = 0; i < A3DListSize(data.m_uiRepItemsSize, data.m_ppRepItems); ++i) {
            m_textLog.Info("%srepresentation item %d", own.GetString(), i);
            // The hexagon marks representation items; members of a set are drawn with the same
            // shape in ImportRepresentationItemSet.
            child(data.m_ppRepItems[i], "hexagon");
            if (!ImportRepresentationItem(data.m_ppRepItems[i], entity.m_cascadedAttributes, scale, own, error))
                return 0;
        }
    }
    return 1;
}

// Reads what the item kinds have in common, then hands over to the reader for the actual type,
// which queries the same entity again for its own record. Sets lead back here for their members,
// so nesting is followed by recursion.
int APEXWrapper::ImportRepresentationItem(const A3DEntity* item, const A3DEntity* parent, double scale,
                                          const CString& prefix, CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DRiRepresentationItemData>();
    const A3DStatus status = A3DApi.A3DRiRepresentationItemGet(item, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query representation item", status, 3984);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DRiRepresentationItemGet, &data);
    APEXEntityBase entity(*this);
    if (!entity.Initialize(item, parent, scale, own, error))
        return 0;
    if (data.m_pTessBase) {
        m_textLog.Info("%stessellation base", own.GetString());
        // Markup items decoded from this tessellation go into a local list that is dropped at the
        // end of the block. A failed read still ends the item before its geometry is reached.
        BKWObArray<PRCMarkupItem> discarded;
        if (!ReadTessellation(data.m_pTessBase, entity.m_cascadedAttributes, scale, own, error, discarded))
            return 0;
    }
    if (data.m_pCoordinateSystem) {
        m_textLog.Info("%srep item coord sys", own.GetString());
        // The transform is not applied to anything here, but a coordinate system that cannot be
        // read still stops the item.
        Transform unused;
        if (!GetCoordinateSystemTransform(data.m_pCoordinateSystem, unused, scale, own, error))
            return 0;
    }
    const CString self = GetUniqueEntityName(item);
    CString typeNode;
    // The running number keeps two items of one type from sharing a node in the graph. It also
    // advances for sets, although they get no type node, so the numbers in the graph can have
    // gaps.
    typeNode.Format("%s (%d)", A3DEntityTypeText(entity.m_type).GetString(), representationItemCounter++);
    if (entity.m_type != kA3DTypeRiSet) {
        m_graphLog.Info("   \"%s\" -> \"%s\" [style=dotted]", self.GetString(), typeNode.GetString());
        m_graphLog.Info("   \"%s\" [shape=plaintext]", typeNode.GetString());
    }
    // The readers get prefix rather than own, since they add a level themselves; their lines end
    // up at the same depth as the ones above. A type without a case returns 1 and the import
    // carries on.
    switch (entity.m_type) {
    case kA3DTypeRiRepresentationItem:
        m_textLog.Info("%sbase representation item", own.GetString());
        return 1;
    case kA3DTypeRiBrepModel:
        return ImportBrepModel(item, parent, entity, scale, prefix, error);
    case kA3DTypeRiPointSet:
        return ImportPointSet(item, parent, entity, scale, prefix, error);
    case kA3DTypeRiSet:
        return ImportRepresentationItemSet(item, parent, entity, self, scale, prefix, error);
    }
    return 1;
}

// Takes the graph name from the caller so that the edges to the members start at the node already
// drawn for the set.
int APEXWrapper::ImportRepresentationItemSet(const A3DEntity* set, const A3DEntity* parent, APEXEntityBase&,
                                             const CString& graphName, double scale, const CString& prefix,
                                             CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DRiSetData>();
    const A3DStatus status = A3DApi.A3DRiSetGet(set, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query representation item set", status, 4091);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DRiSetGet, &data);
    m_textLog.Info("%scontains %d representation items", own.GetString(), data.m_uiRepItemsSize);
    // Members are passed own as their prefix, so each nested set moves the log one level deeper.
    // One failing member ends the set, and an empty set succeeds.
    for (uint32_t i = 0; i < A3DListSize(data.m_uiRepItemsSize, data.m_ppRepItems); ++i) {
        m_textLog.Info("%srepresentation item %d", own.GetString(), i);
        const CString member = GetUniqueEntityName(data.m_ppRepItems[i]);
        m_graphLog.Info("   \"%s\" -> \"%s\" ", graphName.GetString(), member.GetString());
        m_graphLog.Info("   \"%s\" [shape=hexagon]", member.GetString());
        // The members take the attributes that the set itself was given.
        if (!ImportRepresentationItem(data.m_ppRepItems[i], parent, scale, own, error))
            return 0;
    }
    return 1;
}

// ---- B-rep models, point sets and tessellations ----

int APEXWrapper::ImportBrepModel(const A3DEntity* entity, const A3DEntity* parent, APEXEntityBase& item, double scale,
                                 const CString& prefix, CString& error)
{
    // In this method 0 stands for a failure that stops the callers, with the error set. Missing
    // data or a body that cannot be converted is only logged and gives 1, so the remaining items
    // are still imported.
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    m_topologyLog.Info("brep");
    auto model = A3DRecord<A3DRiBrepModelData>();
    A3DStatus status = A3DApi.A3DRiBrepModelGet(entity, &model);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query Brep model", status, 4256);
        return 0;
    }
    APEXEntityDataHolder modelHolder(A3DApi.A3DRiBrepModelGet, &model);
    m_textLog.Info("%ssolid: %s", own.GetString(), A3DBoolText(model.m_bSolid));
    // Tested before the topology queries below, which all start from this handle.
    if (!model.m_pBrepData) {
        m_textLog.Info("%sBrep data is NULL", own.GetString());
        return 1;
    }
    auto body = A3DRecord<A3DTopoBodyData>();
    // The same handle is queried twice: here as a body, for the box method and the context, and
    // further down as Brep data, for the box itself.
    status = A3DApi.A3DTopoBodyGet(model.m_pBrepData, &body);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query Brep topology body data", status, 4283);
        return 0;
    }
    APEXEntityDataHolder bodyHolder(A3DApi.A3DTopoBodyGet, &body);
    m_textLog.Info("%sbounding box method: %s", own.GetString(),
                   A3DBoundingBoxMethodText(body.m_ucBoundingBoxBehaviour).GetString());
    // Values used when the body has no context. ReadTopoContext replaces both together, and does
    // so only when it succeeds.
    double contextScale = 1.0, contextTolerance = 0.001;
    if (body.m_pContext) {
        m_textLog.Info("%scontext", own.GetString());
        if (!ReadTopoContext(body.m_pContext, item.m_cascadedAttributes, scale, contextScale, contextTolerance, own,
                             error))
            return 0;
    } else {
        m_textLog.Info("%scontext is NULL", own.GetString());
    }
    auto brepData = A3DRecord<A3DTopoBrepDataData>();
    status = A3DApi.A3DTopoBrepDataGet(model.m_pBrepData, &brepData);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query Brep model data", status, 4315);
        return 0;
    }
    APEXEntityDataHolder brepHolder(A3DApi.A3DTopoBrepDataGet, &brepData);
    const Vector minimum = ToScaledVector(brepData.m_sMinimum, scale);
    const Vector maximum = ToScaledVector(brepData.m_sMaximum, scale);
    m_textLog.Info("%sbounding box min: %0.4f,%0.4f,%0.4f", own.GetString(), minimum.x, minimum.y, minimum.z);
    m_textLog.Info("%sbounding box max: %0.4f,%0.4f,%0.4f", own.GetString(), maximum.x, maximum.y, maximum.z);

    // The importer is constructed on this context, so the context has to be declared first; locals
    // are destroyed in reverse order, and it then outlives the importer.
    IwContext context;
    IwPRCIO importer(context);
    if (importer.Init() != IW_SUCCESS) {
        error = "failed to initialize IwPRCIO";
        return 0;
    }
    // The index advances before the import is tried, so a body that fails uses up a number too.
    m_textLog.Info("%sBrep Index: %d", own.GetString(), m_helper->m_brepIndex++);
    // These pointers do not own anything. A body from BuildTrimmedBrep is owned by built, which is
    // declared at this level so that it lives until the copy is made below.
    std::vector<IwBrep*> breps;
    std::unique_ptr<IwBrep> built;
    if (HasBoundedFaces(model.m_pBrepData)) {
        // Faces bounded by loops are rebuilt by the program's own topology builder, in model units like
        // the kernel's importer.
        if (!BuildTrimmedBrep(model.m_pBrepData, item, contextTolerance, built)) {
            m_textLog.Info("%sBrep Import: FAILED", own.GetString());
            return 1;
        }
        breps.push_back(built.get());
    } else {
        if (importer.ImportRepItemBrepModel(entity, parent, item.m_cascadedAttributes, scale, m_helper.get()) !=
            IW_SUCCESS) {
            m_textLog.Info("%sBrep Import: FAILED", own.GetString());
            return 1;
        }
        breps = importer.GetBreps();
    }
    m_textLog.Info("%sBrep Import: SUCCEEDED", own.GetString());
    // A successful import that yields nothing is treated as an error, unlike the failed imports
    // above, which skip the body and let the job go on.
    if (breps.empty()) {
        error = "no Breps imported";
        return 0;
    }
    CTDoc* document = GetCurrentDoc();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    // The first Brep becomes the surface. Without a document or an active collection nothing is
    // created, and the method still reports success.
    if (breps.front() && active) {
        auto* surface = new TrimmedSurf;
        surface->SetName(item.m_name);
        // The surface gets a copy of its own, because the Brep behind the pointer may belong to
        // built, which is destroyed when the method returns.
        surface->SetBrep(new IwBrep(*breps.front()));
        surface->GetColor().SetColorRef(item.m_color);
        surface->SetSourceIndex(0);
        active->GetBlobs().Add(surface);
        Transform working;
        // The document cannot be null here, since active was obtained through it. The identity is
        // converted, so the surface's transform depends on the document alone.
        document->FromWorkingTransform(Transform(), working);
        surface->SetTransform(working);
        surface->UpdateGeometry();
        m_textLog.Info("%spost import Brep scale factor: %f", own.GetString(), scale * contextScale);
        // Both routes deliver model units, so this is where the lengths are brought to the
        // document's size. A scale of 25.4 with a context scale of 0.1 gives a factor of 2.54.
        surface->Scale(scale * contextScale);
        // Layer and visibility come from the item's own attribute data, read when the item was
        // initialized.
        AssignLayer(item.m_attributesData.m_usLayer, *surface);
        surface->SetVisible(item.m_attributesData.m_bShow != 0, true);
    }
    ProcessWaitingMessages();
    return 1;
}

// Works on a local Brep and hands it over at the very end, so the caller's pointer is untouched
// when false is returned. The error text of the builder stays local; the caller logs a plain
// failure.
bool APEXWrapper::BuildTrimmedBrep(const A3DEntity* brepData, APEXEntityBase& item, double tolerance,
                                   std::unique_ptr<IwBrep>& brep)
{
    auto made = std::make_unique<IwBrep>();
    TopoBuildContext build;
    CString error;
    IwAxis2Placement placement;
    // The factor 1.0 keeps the body in model units, as the caller scales the finished surface. The
    // placement is read only if the build succeeded.
    if (!BuildBrep(brepData, 1.0, tolerance, *made, error, &build) ||
        !IwPRCIO::ReadPlacement(item.m_cascadedAttributes, placement))
        return false;
    // Faces keep the toolkit's persistent ids until the import gives them job-wide ones.
    for (int f = 0; f < made->GetFaceCount(); ++f) {
        // The lookup uses the id the face got from the builder, so it must come before that id is
        // overwritten. A face without an entry gets 0. The helper is notified once per face in
        // either case.
        auto found = build.persistentIds.find(made->GetFaceId(f));
        made->SetFaceId(f, found != build.persistentIds.end() ? found->second : 0);
        m_helper->OnFace();
    }
    // The placement is applied to the whole body after the build, and before ownership passes to
    // the caller.
    made->Transform(placement);
    brep = std::move(made);
    return true;
}

// The two output values are written just before the successful return, so on failure the caller
// keeps the ones it had.
int APEXWrapper::ReadTopoContext(const A3DEntity* context, const A3DEntity* parent, double scale,
                                 double& contextScale, double& contextTolerance, const CString& prefix,
                                 CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DTopoContextData>();
    const A3DStatus status = A3DApi.A3DTopoContextGet(context, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query context", status, 4521);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTopoContextGet, &data);
    APEXEntityBase entity(*this);
    if (!entity.Initialize(context, parent, scale, own, error))
        return 0;
    m_textLog.Info("%sflags: %s", own.GetString(), A3DContextFlagsText(data.m_ucBehaviour).GetString());
    m_textLog.Info("%sgranularity: %0.4f", own.GetString(), data.m_dGranularity);
    m_textLog.Info("%stolerance: %0.4f", own.GetString(), data.m_dTolerance);
    // Thickness and scale are optional, each with a flag of its own, and their values are used
    // only if that flag is set.
    if (data.m_bHaveSmallestFaceThickness)
        m_textLog.Info("%ssmallest face thickness: %0.4f", own.GetString(), data.m_dSmallestThickness);
    if (data.m_bHaveScale)
        m_textLog.Info("%sscale: %0.4f", own.GetString(), data.m_dScale);
    // A context without a scale counts as 1.0, which leaves the caller's factor as it is. The
    // tolerance has no such flag and is taken over as stored.
    contextScale = data.m_bHaveScale ? data.m_dScale : 1.0;
    contextTolerance = data.m_dTolerance;
    return 1;
}

// Puts the object on the layer with the given number. Without a current document the object is
// left as it is.
void APEXWrapper::AssignLayer(int number, Blob& object)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    // The number is cut to 16 bits without sign: 65537 becomes 1 and -1 becomes 65535. The value
    // attached to the object is the one the layer manager returns, not the number itself.
    const int layer = document->GetLayerManager().GetOrAddLayerByNumber(int(uint16_t(number)));
    object.GetLayerData().AddLayer(DWORD(layer), true);
}

// Shares its parameter list with the Brep reader. Parent, item and scale are unnamed because no
// position or attribute is used; a failed query still returns 0 and stops the callers.
int APEXWrapper::ImportPointSet(const A3DEntity* entity, const A3DEntity*, APEXEntityBase&, double,
                                const CString& prefix, CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DRiPointSetData>();
    const A3DStatus status = A3DApi.A3DRiPointSetGet(entity, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query point set", status, 4567);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DRiPointSetGet, &data);
    m_textLog.Info("%s%d points", own.GetString(), data.m_uiSize);
    return 1;
}

// Chooses the reader by the entity's type. The list is handed on only for markup tessellations;
// for the other types it stays as the caller passed it, and a type without a case succeeds.
int APEXWrapper::ReadTessellation(const A3DEntity* tessellation, const A3DEntity* parent, double scale,
                                  const CString& prefix, CString& error, BKWObArray<PRCMarkupItem>& list)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    int32_t type = 0;
    const A3DStatus status = A3DApi.A3DEntityGetType(tessellation, &type);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query tessellation base type", status, 4608);
        return 0;
    }
    m_textLog.Info("%stessellation type: %s", own.GetString(), A3DEntityTypeText(type).GetString());
    switch (type) {
    // The readers take prefix, not own, and add the level themselves, so their lines align with
    // the type line above.
    case kA3DTypeTess3D: return LogTess3D(tessellation, parent, scale, prefix, error);
    case kA3DTypeTess3DWire: return LogTess3DWire(tessellation, parent, scale, prefix, error);
    case kA3DTypeTessMarkup: return ReadMarkupTessellation(tessellation, parent, scale, prefix, error, list);
    }
    return 1;
}

// Shared first step of the two 3D loggers. The code is the caller's number for the failure report,
// so 4649 and 4697 tell which of them failed. The base record is local, so its coordinates are not
// available after the return.
bool APEXWrapper::LogTessBase(const A3DEntity* tessellation, const CString& own, CString& error, int code)
{
    ProcessWaitingMessages();
    auto base = A3DRecord<A3DTessBaseData>();
    const A3DStatus status = A3DApi.A3DTessBaseGet(tessellation, &base);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query tessellation base", status, code);
        return false;
    }
    APEXEntityDataHolder baseHolder(A3DApi.A3DTessBaseGet, &base);
    m_textLog.Info("%sIsCalculated: %s", own.GetString(), A3DBoolText(base.m_bIsCalculated));
    m_textLog.Info("%s%d coords", own.GetString(), base.m_uiCoordSize);
    return true;
}

int APEXWrapper::LogTess3D(const A3DEntity* tessellation, const A3DEntity*, double, const CString& prefix,
                           CString& error)
{
    const CString own = prefix + "|||";
    // The base query comes first, and its failure has already filled in the error, so there is
    // nothing to add before returning 0.
    if (!LogTessBase(tessellation, own, error, 4649))
        return 0;
    auto data = A3DRecord<A3DTess3DData>();
    const A3DStatus status = A3DApi.A3DTess3DGet(tessellation, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query tessellation 3D data", status, 4664);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTess3DGet, &data);
    m_textLog.Info("%shas faces: %s", own.GetString(), A3DBoolText(data.m_bHasFaces));
    // The face count is logged only for a tessellation that says it has faces; the counts after it
    // are logged either way.
    if (data.m_bHasFaces)
        m_textLog.Info("%s%d faces", own.GetString(), data.m_uiFaceTessSize);
    m_textLog.Info("%s%d normals", own.GetString(), data.m_uiNormalSize);
    m_textLog.Info("%smust recalc normals: %s", own.GetString(), A3DBoolText(data.m_bMustRecalculateNormals));
    m_textLog.Info("%s%d wire indices", own.GetString(), data.m_uiWireIndexSize);
    m_textLog.Info("%s%d triangulated indices", own.GetString(), data.m_uiTriangulatedIndexSize);
    m_textLog.Info("%s%d texture coords", own.GetString(), data.m_uiTextureCoordSize);
    return 1;
}

int APEXWrapper::LogTess3DWire(const A3DEntity* tessellation, const A3DEntity*, double, const CString& prefix,
                               CString& error)
{
    const CString own = prefix + "|||";
    // Same order as in LogTess3D: the common base data first, then the record specific to wires,
    // with 0 if either query fails.
    if (!LogTessBase(tessellation, own, error, 4697))
        return 0;
    auto data = A3DRecord<A3DTess3DWireData>();
    const A3DStatus status = A3DApi.A3DTess3DWireGet(tessellation, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query tessellation 3D wire data", status, 4712);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DTess3DWireGet, &data);
    m_textLog.Info("%s%d wires", own.GetString(), data.m_uiWireIndexSize);
    m_textLog.Info("%sIsRGBA: %s", own.GetString(), A3DBoolText(data.m_bIsRGBA));
    m_textLog.Info("%sIsSegmentColor: %s", own.GetString(), A3DBoolText(data.m_bIsSegmentColor));
    m_textLog.Info("%s%d RGBA Vertices", own.GetString(), data.m_uiRGBAVerticesSize);
    return 1;
}
