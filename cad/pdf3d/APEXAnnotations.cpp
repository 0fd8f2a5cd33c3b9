// Views, display filters and annotations of a PRC model: every annotation item whose markup is a text,
// a dimension, a datum or a feature control frame and carries a tessellation becomes one annotation of
// the active collection, with the drawing items of its leaders and of its markup and the persistent
// ids of the CAD faces its linked items refer to.
#include "cad/pdf3d/A3DTexts.h"
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/AnnotationPRC.h"
#include "gdt/PRCMarkupItem.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

#include <memory>

namespace {

// Compared with a markup's type in AnnotationClassName. A markup of any other type gets no class
// name and so becomes no annotation, yet its linked items, leaders and tessellation are still
// read, and a failure there still counts.
constexpr int32_t kMarkupText = 1;
constexpr int32_t kMarkupDimension = 2;
constexpr int32_t kMarkupDatum = 7;
constexpr int32_t kMarkupGdt = 9;
// The one topology type whose references yield face ids; ImportLinkedItem logs a reference to any
// other topology type and goes no further with it.
constexpr int32_t kTopoFace = 149;

} // namespace

// Maps a markup's type and subtype to the name ImportAnnotationItem looks up as a runtime class,
// so each string must match the name of a creatable class derived from AnnotationPRC. A pair
// without a class gives nullptr, which the caller treats as "nothing to create" and not as an
// error.
const char* APEXWrapper::AnnotationClassName(int32_t type, int32_t subType)
{
    // The position is the rule here: the dimension subtype counts from 1 and picks entry subtype -
    // 1. Subtype 7 reads entry 6, AnnotationPRCDimensionRadius, and subtype 19 reads the last
    // entry, 18. A new name has to go at the place of its subtype, and the range check below must
    // grow with the table.
    static const char* const dimensions[] = {
        "AnnotationPRCDimensionDistance",        "AnnotationPRCDimensionDistanceOffset",
        "AnnotationPRCDimensionDistanceCumulate", "AnnotationPRCDimensionChamfer",
        "AnnotationPRCDimensionSlope",           "AnnotationPRCDimensionOrdinate",
        "AnnotationPRCDimensionRadius",          "AnnotationPRCDimensionRadiusTangent",
        "AnnotationPRCDimensionRadiusCylinder",  "AnnotationPRCDimensionRadiusEdge",
        "AnnotationPRCDimensionDiameter",        "AnnotationPRCDimensionDiameterTangent",
        "AnnotationPRCDimensionDiameterCylinder", "AnnotationPRCDimensionDiameterEdge",
        "AnnotationPRCDimensionDiameterCone",    "AnnotationPRCDimensionLength",
        "AnnotationPRCDimensionLengthCurvilinear", "AnnotationPRCDimensionLengthCircular",
        "AnnotationPRCDimensionAngle"};
    switch (type) {
    case kMarkupText: return "AnnotationPRCText";
    case kMarkupDimension:
        // Both bounds guard the table: subtype 0 would read entry -1 and subtype 20 would read
        // past the 19 names.
        return subType >= 1 && subType <= 19 ? dimensions[subType - 1] : nullptr;
    case kMarkupDatum:
        return subType == 1 ? "AnnotationPRCDatumIdent" : subType == 2 ? "AnnotationPRCDatumTarget" : nullptr;
    case kMarkupGdt: return subType == 1 ? "AnnotationPRCGdt" : nullptr;
    }
    return nullptr;
}

// Walks one view: annotations first, then the plane, then the display filters. Returns 1 on
// success and 0 once a toolkit call or a child fails, which ends the view at that point.
// Annotations come first, so those already added to the active collection are still there when the
// plane or a filter fails afterwards.
int APEXWrapper::ImportView(const A3DEntity* view, const A3DEntity* parent, double scale, const CString& prefix,
                            CString& error)
{
    // Each nesting level adds three bars to the log indent. With an empty prefix the view logs
    // behind 3 bars, a set in it behind 6 and an item of that set behind 9, because every handler
    // extends the prefix it is given.
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DMkpViewData>();
    A3DStatus status = A3DApi.A3DMkpViewGet(view, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query view", status, 3671);
        return 0;
    }
    // The toolkit frees a record's memory when its getter is called again with a null entity,
    // hence the getter and the record are handed over together. The holder is made only after the
    // query succeeded and has to stay in scope as long as the record's arrays are read.
    APEXEntityDataHolder holder(A3DApi.A3DMkpViewGet, &data);
    APEXEntityBase entity(*this);
    // Must come before the children are visited: they receive entity.m_cascadedAttributes as their
    // parent, so attributes pass down from view to set to item to leader.
    if (!entity.Initialize(view, parent, scale, own, error))
        return 0;
    const CString self = GetUniqueEntityName(view);
    // Writes the edge from the view to the child and then the child's node, in Graphviz DOT
    // syntax.
    auto child = [&](const A3DEntity* to) {
        const CString name = GetUniqueEntityName(to);
        m_graphLog.Info("   \"%s\" -> \"%s\" ", self.GetString(), name.GetString());
        m_graphLog.Info("   \"%s\" [shape=ellipse]", name.GetString());
    };
    if (A3DListSize(data.m_uiAnnotationsSize, data.m_ppAnnotations) > 0) {
        m_textLog.Info("%s%d annotations", own.GetString(), data.m_uiAnnotationsSize);
        for (uint32_t i = 0; i < A3DListSize(data.m_uiAnnotationsSize, data.m_ppAnnotations); ++i) {
            m_textLog.Info("%sannotation %d", own.GetString(), i);
            child(data.m_ppAnnotations[i]);
            if (!ImportAnnotationEntity(data.m_ppAnnotations[i], entity.m_cascadedAttributes, scale, own, error))
                return 0;
        }
    }
    // A view without a plane is accepted, but a plane that cannot be queried fails the view. The
    // plane's geometry is not used any further; the flag logged here comes from the view's own
    // record.
    if (data.m_pPlane) {
        auto plane = A3DRecord<A3DSurfPlaneData>();
        status = A3DApi.A3DSurfPlaneGet(data.m_pPlane, &plane);
        if (status != A3D_SUCCESS) {
            CallFailed(error, "unable to query view plane", status, 3721);
            return 0;
        }
        APEXEntityDataHolder planeHolder(A3DApi.A3DSurfPlaneGet, &plane);
        m_textLog.Info("%sdummy plane: %s", own.GetString(), A3DBoolText(data.m_bInventDummyPlane));
    }
    if (data.m_pSceneDisplayParameters)
        m_textLog.Info("%sscene display params present", own.GetString());
    m_textLog.Info("%sIsAnnotationView: %s", own.GetString(), A3DBoolText(data.m_bIsAnnotationView));
    m_textLog.Info("%sIsDefaultView: %s", own.GetString(), A3DBoolText(data.m_bIsDefaultView));
    if (data.m_uiLinkedItemsSize != 0)
        m_textLog.Info("%s%d linked items", own.GetString(), data.m_uiLinkedItemsSize);
    // Filters have no say in what is imported: the annotations have been handled by now, and
    // LogFilter only reports the settings. An unreadable filter still makes the view fail.
    if (A3DListSize(data.m_uiDisplayFilterSize, data.m_ppDisplayFilters) > 0) {
        m_textLog.Info("%s%d display filters", own.GetString(), data.m_uiDisplayFilterSize);
        for (uint32_t i = 0; i < A3DListSize(data.m_uiDisplayFilterSize, data.m_ppDisplayFilters); ++i) {
            m_textLog.Info("%sdisplay filter %d", own.GetString(), i);
            child(data.m_ppDisplayFilters[i]);
            if (!LogFilter(data.m_ppDisplayFilters[i], entity.m_cascadedAttributes, scale, own, error))
                return 0;
        }
    }
    return 1;
}

// Logs whether the filter is active and, for its layer half and its entity half, the inclusive
// flag and the number of entries. The layers and entities themselves are not listed. Returns 0 if
// the filter cannot be queried or initialized.
int APEXWrapper::LogFilter(const A3DEntity* filter, const A3DEntity* parent, double scale, const CString& prefix,
                           CString& error)
{
    const CString own = prefix + "|||";
    const CString deeper = own + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DAsmFilterData>();
    const A3DStatus status = A3DApi.A3DAsmFilterGet(filter, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query display filter", status, 3809);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DAsmFilterGet, &data);
    APEXEntityBase entity(*this);
    if (!entity.Initialize(filter, parent, scale, own, error))
        return 0;
    m_textLog.Info("%sIsActive: %s", own.GetString(), A3DBoolText(data.m_bIsActive));
    m_textLog.Info("%sfilter by layer", own.GetString());
    m_textLog.Info("%sIsInclusive: %s", deeper.GetString(), A3DBoolText(data.m_sLayerFilterItem.m_bIsInclusive));
    m_textLog.Info("%s%d layer indices", deeper.GetString(), data.m_sLayerFilterItem.m_uiSize);
    m_textLog.Info("%sfilter by entity", own.GetString());
    m_textLog.Info("%sIsInclusive: %s", deeper.GetString(), A3DBoolText(data.m_sEntityFilterItem.m_bIsInclusive));
    m_textLog.Info("%s%d entity references", deeper.GetString(), data.m_sEntityFilterItem.m_uiSize);
    return 1;
}

// Picks the handler by entity type, for the children of views and of sets alike. Sets call back
// into this method, so the recursion goes as deep as sets are nested. The prefix is passed on
// unchanged because each handler adds its own level.
int APEXWrapper::ImportAnnotationEntity(const A3DEntity* annotation, const A3DEntity* parent, double scale,
                                        const CString& prefix, CString& error)
{
    ProcessWaitingMessages();
    int32_t type = 0;
    // The type has to be known first, since each kind of annotation entity has its own getter and
    // record.
    const A3DStatus status = A3DApi.A3DEntityGetType(annotation, &type);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query the annotation entity type", status, 3062);
        return 0;
    }
    switch (type) {
    case kA3DTypeMkpAnnotationItem: return ImportAnnotationItem(annotation, parent, scale, prefix, error);
    case kA3DTypeMkpAnnotationSet: return ImportAnnotationSet(annotation, parent, scale, prefix, error);
    case kA3DTypeMkpAnnotationReference: return ImportAnnotationReference(annotation, parent, scale, prefix, error);
    }
    // An unknown kind is logged and reported as success, so that its siblings are still imported.
    m_textLog.Info("%sunexpected annotation type encountered, %s", prefix.GetString(),
                   A3DEntityTypeText(type).GetString());
    return 1;
}

// Imports the members in order through ImportAnnotationEntity and stops at the first failure,
// which then travels up to the view. An empty set succeeds. Sets are not remembered as visited:
// one that is reached twice is walked and logged twice, while its items return early the second
// time.
int APEXWrapper::ImportAnnotationSet(const A3DEntity* set, const A3DEntity* parent, double scale,
                                     const CString& prefix, CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DMkpAnnotationSetData>();
    const A3DStatus status = A3DApi.A3DMkpAnnotationSetGet(set, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query annotation set", status, 3104);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DMkpAnnotationSetGet, &data);
    APEXEntityBase entity(*this);
    if (!entity.Initialize(set, parent, scale, own, error))
        return 0;
    const CString self = GetUniqueEntityName(set);
    m_textLog.Info("%s%d annotations", own.GetString(), data.m_uiAnnotationsSize);
    for (uint32_t i = 0; i < A3DListSize(data.m_uiAnnotationsSize, data.m_ppAnnotations); ++i) {
        m_textLog.Info("%sannotation %d", own.GetString(), i);
        const CString name = GetUniqueEntityName(data.m_ppAnnotations[i]);
        m_graphLog.Info("   \"%s\" -> \"%s\" ", self.GetString(), name.GetString());
        m_graphLog.Info("   \"%s\" [shape=ellipse]", name.GetString());
        if (!ImportAnnotationEntity(data.m_ppAnnotations[i], entity.m_cascadedAttributes, scale, own, error))
            return 0;
    }
    return 1;
}

// Logs the number of linked items without following them, so a reference adds neither an
// annotation nor face ids.
int APEXWrapper::ImportAnnotationReference(const A3DEntity* reference, const A3DEntity* parent, double scale,
                                           const CString& prefix, CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DMkpAnnotationReferenceData>();
    const A3DStatus status = A3DApi.A3DMkpAnnotationReferenceGet(reference, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query annotation reference", status, 3637);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DMkpAnnotationReferenceGet, &data);
    APEXEntityBase entity(*this);
    if (!entity.Initialize(reference, parent, scale, own, error))
        return 0;
    m_textLog.Info("%sannot ref # linked items: %d", own.GetString(), data.m_uiLinkedItemsSize);
    return 1;
}

// Follows a linked item to its topology reference, from there to the B-rep and on to the faces,
// and appends their persistent ids to faceIds. The array is shared by all linked items of a
// markup, so entries already in it are kept and repeats are possible. Only an unreadable linked
// item or topology reference returns 0; every other dead end returns 1 and adds no id.
int APEXWrapper::ImportLinkedItem(const A3DEntity* linkedItem, CDWordArray& faceIds, const CString& prefix,
                                  CString& error)
{
    auto data = A3DRecord<A3DMiscMarkupLinkedItemData>();
    A3DStatus status = A3DApi.A3DMiscMarkupLinkedItemGet(linkedItem, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query linked item data", status, 3230);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DMiscMarkupLinkedItemGet, &data);
    const char* P = prefix.GetString();
    m_textLog.Info("%smarkup show control: %s", P, A3DBoolText(data.m_bMarkupShowControl));
    m_textLog.Info("%smarkup delete control: %s", P, A3DBoolText(data.m_bMarkupDeleteControl));
    m_textLog.Info("%sleader show control: %s", P, A3DBoolText(data.m_bLeaderShowControl));
    m_textLog.Info("%sleader delete control: %s", P, A3DBoolText(data.m_bLeaderDeleteControl));
    m_textLog.Info(data.m_pTargetProductOccurrence ? "%sproduct ocurrence: non-NULL" : "%sproduct ocurrence: NULL", P);
    if (!data.m_pReference) {
        m_textLog.Info("%sentity reference: NULL", P);
        return 1;
    }
    int32_t type = 0;
    // A failure here is tolerated, unlike that of the query above: the item merely contributes no
    // faces and the annotation is still built.
    if (A3DApi.A3DEntityGetType(data.m_pReference, &type) != A3D_SUCCESS) {
        m_textLog.Info("%sentity reference: UNKNOWN", P);
        return 1;
    }
    m_textLog.Info("%sentity reference: %s", P, A3DEntityTypeText(type).GetString());
    // The record read next fits this reference type alone, so other references end here after
    // being logged.
    if (type != kA3DTypeMiscReferenceOnTopology)
        return 1;
    auto reference = A3DRecord<A3DMiscReferenceOnTopologyData>();
    status = A3DApi.A3DMiscReferenceOnTopologyGet(data.m_pReference, &reference);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query reference on topology data", status, 3266);
        return 0;
    }
    APEXEntityDataHolder referenceHolder(A3DApi.A3DMiscReferenceOnTopologyGet, &reference);
    m_textLog.Info("%sreferenced entity type: %s", P, A3DEntityTypeText(reference.m_eTopoItemType).GetString());
    // The additional indexes are taken as face numbers below, which holds only for a face
    // reference, and they can be resolved only with a B-rep to count in.
    if (reference.m_eTopoItemType != kTopoFace || !reference.m_pBrepData)
        return 1;
    auto brep = A3DRecord<A3DTopoBrepDataData>();
    if (A3DApi.A3DTopoBrepDataGet(reference.m_pBrepData, &brep) != A3D_SUCCESS)
        return 1;
    APEXEntityDataHolder brepHolder(A3DApi.A3DTopoBrepDataGet, &brep);
    // One reference can name several faces. An index that finds no readable face is skipped and
    // the remaining ones are still tried.
    for (uint32_t k = 0; k < A3DListSize(reference.m_uiSize, reference.m_puiAdditionalIndexes); ++k) {
        uint32_t persistentId = 0;
        if (FindFacePersistentId(brep, reference.m_puiAdditionalIndexes[k], persistentId)) {
            faceIds.Add(DWORD(persistentId));
            m_textLog.Info("%sassociated face persistent ID: %d", P, int(persistentId));
        }
    }
    return 1;
}

// Turns a face number into the persistent id of that face. Returns false and leaves persistentId
// untouched if the number lies beyond the last readable face or the face's base data cannot be
// read.
bool APEXWrapper::FindFacePersistentId(const A3DTopoBrepDataData& brep, uint32_t index, uint32_t& persistentId)
{
    // Faces are counted from 0 across the whole B-rep, connex by connex and shell by shell; a connex or
    // shell that cannot be read adds nothing to the count.
    uint64_t count = 0;
    bool found = false;
    // The callback returns true to go on to the next shell and false to stop, which it does as
    // soon as the shell holding the index is reached.
    ForEachReadableShell(brep, [&](const A3DTopoShellData& shell) {
        const uint32_t faces = A3DListSize(shell.m_uiFaceSize, shell.m_ppFaces);
        // count is the number of faces in the shells passed so far and never exceeds index. With
        // shells of 6, 4 and 5 faces, index 8 passes the first (8 >= 6, count becomes 6) and stops
        // in the second (8 < 10) at its face 8 - 6 = 2. A shell without faces is passed over. The
        // 64-bit count keeps the sum from wrapping.
        if (index >= count + faces) {
            count += faces;
            return true;
        }
        auto base = A3DRecord<A3DRootBaseData>();
        // If this fails the search still ends, with found left false, because no other shell can
        // hold the same index.
        if (A3DApi.A3DRootBaseGet(shell.m_ppFaces[index - count], &base) == A3D_SUCCESS) {
            APEXEntityDataHolder baseHolder(A3DApi.A3DRootBaseGet, &base);
            persistentId = base.m_uiPersistentId;
            found = true;
        }
        return false;
    });
    return found;
}

// Collects face ids, leader items and body items in local arrays first, then creates the
// annotation object and hands them over. A failure on the way therefore leaves no half-filled
// annotation in the collection. Items without a markup, a tessellation or a matching class return
// 1 and produce nothing.
int APEXWrapper::ImportAnnotationItem(const A3DEntity* annotation, const A3DEntity* parent, double scale,
                                      const CString& prefix, CString& error)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    // An item can be reached through several views or sets but is imported once, with the
    // attributes cascaded on the first path. It is marked before it is read, so an item that
    // failed is not tried again as long as its entry stays in the map.
    if (!m_helper->m_visitedMarkups.emplace(annotation, 1).second)
        return 1;
    CTDoc* document = GetCurrentDoc();
    auto item = A3DRecord<A3DMkpAnnotationItemData>();
    A3DStatus status = A3DApi.A3DMkpAnnotationItemGet(annotation, &item);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query annotation item", status, 3169);
        return 0;
    }
    APEXEntityDataHolder itemHolder(A3DApi.A3DMkpAnnotationItemGet, &item);
    APEXEntityBase entity(*this);
    if (!entity.Initialize(annotation, parent, scale, own, error))
        return 0;
    if (!item.m_pMarkup) {
        m_textLog.Info("%smarkup: NULL", own.GetString());
        return 1;
    }
    auto markup = A3DRecord<A3DMkpMarkupData>();
    status = A3DApi.A3DMkpMarkupGet(item.m_pMarkup, &markup);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query markup data", status, 3201);
        return 0;
    }
    APEXEntityDataHolder markupHolder(A3DApi.A3DMkpMarkupGet, &markup);
    m_textLog.Info("%smarkup type: %s", own.GetString(), A3DMarkupTypeText(markup.m_eType).GetString());
    m_textLog.Info("%smarkup subtype: %s", own.GetString(),
                   A3DMarkupSubTypeText(markup.m_eType, markup.m_eSubType).GetString());

    CDWordArray faceIds;
    const CString itemPrefix = own + "|||";
    m_textLog.Info("%smarkup # linked items: %d", own.GetString(), markup.m_uiLinkedItemsSize);
    for (uint32_t i = 0; i < A3DListSize(markup.m_uiLinkedItemsSize, markup.m_ppLinkedItems); ++i) {
        m_textLog.Info("%slinked item: %d", own.GetString(), i);
        if (!ImportLinkedItem(markup.m_ppLinkedItems[i], faceIds, itemPrefix, error))
            return 0;
    }
    // Several linked items, or several indexes of one, can lead to the same face: 12, 15, 12
    // should reach the annotation as 12 and 15 once each.
    ObArrayHelper::RemoveDuplicates(faceIds);

    // Kept apart because leaders and body end up in different members of the annotation;
    // ImportLeader fills the first and ReadTessellation the second.
    BKWObArray<PRCMarkupItem> leaderItems;
    BKWObArray<PRCMarkupItem> markupItems;
    m_textLog.Info("%smarkup # leaders: %d", own.GetString(), markup.m_uiLeadersSize);
    for (uint32_t j = 0; j < A3DListSize(markup.m_uiLeadersSize, markup.m_ppLeaders); ++j) {
        m_textLog.Info("%smarkup leader %d", own.GetString(), j);
        if (!ImportLeader(markup.m_ppLeaders[j], entity.m_cascadedAttributes, scale, own, error, leaderItems))
            return 0;
    }
    m_textLog.Info("%smarkup has tessellation: %s", own.GetString(), A3DBoolText(markup.m_pTessellation));
    // Without a tessellation no annotation is made, and the leader items and face ids gathered so
    // far are dropped with the local arrays.
    if (!markup.m_pTessellation)
        return 1;
    if (!ReadTessellation(markup.m_pTessellation, entity.m_cascadedAttributes, scale, own, error, markupItems))
        return 0;
    // Queried here for the label, which becomes the annotation's name. The label belongs to this
    // record, so it has to be used while the holder below is alive.
    auto tessellation = A3DRecord<A3DTessMarkupData>();
    status = A3DApi.A3DTessMarkupGet(markup.m_pTessellation, &tessellation);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query tessellation markup data", status, 3383);
        return 0;
    }
    APEXEntityDataHolder tessellationHolder(A3DApi.A3DTessMarkupGet, &tessellation);

    const char* className = AnnotationClassName(markup.m_eType, markup.m_eSubType);
    // The object is created by class name. No name, an unregistered name and an object that is not
    // an AnnotationPRC all end in the null check below, and the item is passed over without an
    // error.
    const CRuntimeClass* kind = className ? CRuntimeClass::FromName(className) : nullptr;
    std::unique_ptr<CObject> created(kind ? kind->CreateObject() : nullptr);
    auto* annotationItem = dynamic_cast<AnnotationPRC*>(created.get());
    if (!annotationItem)
        return 1;
    annotationItem->SetAnnotationName(tessellation.m_pcLabel ? tessellation.m_pcLabel : "");
    leaderItems.MoveAllTo(annotationItem->m_leaderMarkup);
    markupItems.MoveAllTo(annotationItem->m_bodyMarkup);
    annotationItem->m_faceIds.Append(faceIds);
    // With an active collection, ownership moves from the unique_ptr to the list of annotations;
    // without release() the object would be deleted on return while still listed. Without a
    // document or an active collection, created keeps the object and deletes it, and the result is
    // still 1.
    if (Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr) {
        created.release();
        active->GetAnnotations().Add(annotationItem);
    }
    ProcessWaitingMessages();
    return 1;
}

// Appends one leader's drawing items to leaderItems, which collects those of all leaders of the
// markup. A leader without a tessellation succeeds and adds nothing.
int APEXWrapper::ImportLeader(const A3DEntity* leader, const A3DEntity* parent, double scale, const CString& prefix,
                              CString& error, BKWObArray<PRCMarkupItem>& leaderItems)
{
    const CString own = prefix + "|||";
    ProcessWaitingMessages();
    auto data = A3DRecord<A3DMkpLeaderData>();
    const A3DStatus status = A3DApi.A3DMkpLeaderGet(leader, &data);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query leader", status, 3592);
        return 0;
    }
    APEXEntityDataHolder holder(A3DApi.A3DMkpLeaderGet, &data);
    APEXEntityBase entity(*this);
    if (!entity.Initialize(leader, parent, scale, own, error))
        return 0;
    // The pointer is logged only as a mark to compare by. Where pointers have 64 bits and unsigned
    // has 32, the low half is printed: 0x7ff612345678 appears as 0x12345678.
    m_textLog.Info("%slinked item: 0x%x", own.GetString(), unsigned(uintptr_t(data.m_pLinkedItem)));
    m_textLog.Info("%stessellation: %s", own.GetString(), A3DBoolText(data.m_pTessellation));
    if (!data.m_pTessellation)
        return 1;
    // The result is passed on as it is, so a leader whose tessellation cannot be read fails the
    // whole annotation item.
    return ReadTessellation(data.m_pTessellation, entity.m_cascadedAttributes, scale, own, error, leaderItems);
}
