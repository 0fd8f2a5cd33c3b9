// The Relationships menu: a relationship is named, made empty in the active collection and filled
// by the picks of its selection mode, which the selection hands to it through its reference.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "res/resource.h"
#include "surfacing/SurfProjOpts.h"
#include "view/CTView.h"

namespace
{
// The default name made unique in the active collection (trailing number incremented), then
// confirmed or changed by the operator; false on Cancel.
bool AskRelationshipName(CTDoc& doc, const char* defaultName, CString& name)
{
    const RelationshipWrapper& list = doc.GetDatabase().GetActiveCollection()->GetRelationships();
    name = list.MakeUniqueName(BKWLang.Get(defaultName), true);
    return AskUser(BKWLang.Get("Name for new relationship:"), name) != FALSE;
}

// A copy of the job's point-to-surface options, edited by the operator; false on Cancel.
bool AskProjectionOptions(CTDoc& doc, SurfProjOpts& options)
{
    options.Copy(*doc.m_pSurfProjOpts);
    return options.EditOptions() != 0;
}
} // namespace

void CTView::MapRelationshipCommands()
{
    // The mode starts first: it empties the selection, receiver included.
    auto pickInto = [this](CTDoc& doc, Relationship* relationship, SelectionMode mode) {
        BeginSelection(mode, nullptr, TRUE);
        const RelationshipRef receiver = relationship->GetRef();
        doc.m_pSelection->SetRelationshipRef(&receiver);
    };
    MapCommand(ID_RELATIONSHIP_POINT_TO_POINT, [this, pickInto] {
        CTDoc* doc = GetDocument();
        CString name;
        if (!doc || !AskRelationshipName(*doc, "Point to Point", name))
            return;
        TargetRef unset;
        unset.Invalidate();
        PointToPointRel* created = nullptr;
        doc->CreatePointToPointRel("", name, unset, unset, &created);
        pickInto(*doc, created, SelectionMode::RelationshipPointToPoint);
    });
    MapCommand(ID_RELATIONSHIP_FRAME_TO_FRAME, [this, pickInto] {
        CTDoc* doc = GetDocument();
        CString name;
        if (!doc || !AskRelationshipName(*doc, "Frame to Frame", name))
            return;
        BlobRef unset;
        unset.Invalidate();
        FrameToFrameRel* created = nullptr;
        doc->CreateFrameToFrameRel("", name, unset, unset, &created);
        pickInto(*doc, created, SelectionMode::RelationshipFrameToFrame);
    });
    MapCommand(ID_RELATIONSHIP_OBJECT_TO_OBJECT_DIRECTION, [this, pickInto] {
        CTDoc* doc = GetDocument();
        CString name;
        if (!doc || !AskRelationshipName(*doc, "Object to Object Direction", name))
            return;
        BlobRef unset;
        unset.Invalidate();
        ObjectToObjectDirectionRel* created = nullptr;
        doc->AddObjectToObjectDirectionRel("", name, unset, unset, &created);
        pickInto(*doc, created, SelectionMode::RelationshipObjectToObject);
    });
    MapCommand(ID_RELATIONSHIP_POINT_TO_OBJECT, [this, pickInto] {
        CTDoc* doc = GetDocument();
        CString name;
        if (!doc || !AskRelationshipName(*doc, "Point to Object", name))
            return;
        TargetRef point;
        point.Invalidate();
        BlobRef object;
        object.Invalidate();
        PointToObjectRel* created = nullptr;
        doc->CreatePointToObjectRel("", name, point, object, &created);
        pickInto(*doc, created, SelectionMode::RelationshipPointToObject);
    });
    MapCommand(ID_RELATIONSHIP_CLOUDS_TO_OBJECTS, [this, pickInto] {
        CTDoc* doc = GetDocument();
        CString name;
        SurfProjOpts options;
        if (!doc || !AskRelationshipName(*doc, "Point Clouds to Objects", name) || !AskProjectionOptions(*doc, options))
            return;
        const BKWObArray<BlobRef> none;
        CloudsToObjectsRel* created = nullptr;
        doc->CreateCloudsToObjectsRel("", name, none, none, options, &created);
        pickInto(*doc, created, SelectionMode::RelationshipCloudsToObjects);
    });
    MapCommand(ID_RELATIONSHIP_POINTS_TO_OBJECTS, [this, pickInto] {
        CTDoc* doc = GetDocument();
        CString name;
        SurfProjOpts options;
        if (!doc || !AskRelationshipName(*doc, "Points to Objects", name) || !AskProjectionOptions(*doc, options))
            return;
        PointsToObjectsRel* created = nullptr;
        doc->CreatePointsToObjectsRel("", name, BKWObArray<TargetRef>(), BKWObArray<BlobRef>(), options, &created);
        pickInto(*doc, created, SelectionMode::RelationshipPointsToObjects);
    });
    MapCommand(ID_RELATIONSHIP_GROUPS_TO_OBJECTS, [this, pickInto] {
        CTDoc* doc = GetDocument();
        CString name;
        SurfProjOpts options;
        if (!doc || !AskRelationshipName(*doc, "Groups to Objects", name) || !AskProjectionOptions(*doc, options))
            return;
        const BKWObArray<BlobRef> none;
        PointsToObjectsRel* created = nullptr;
        doc->CreateGroupsToObjectsRel("", name, none, none, options, &created);
        pickInto(*doc, created, SelectionMode::RelationshipGroupsToObjects);
    });
}
