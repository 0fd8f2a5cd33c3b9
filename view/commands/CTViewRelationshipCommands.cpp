// The Relationships menu: a relationship is named, made empty in the active collection and filled
// by the picks of its selection mode, which the selection hands to it through its reference.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/RelationshipFittingIds.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "res/resource.h"
#include "surfacing/SurfProjOpts.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
// The moves that minimise relationships only start their modes; moving objects needs its right.
constexpr ModeCommand kMoveCommands[] = {
    {ID_RELATIONSHIP_MOVE_OBJECTS, SelectionMode::RelationshipsMoveObjectsByMinimizingRelationships,
     SecurityRight::MoveObjects},
    {ID_RELATIONSHIP_MOVE_COLLECTIONS, SelectionMode::RelationshipsMoveCollectionsByMinimizingRelationships},
};

// Geometry Comparison: the mode's body makes the relationship once the picks are complete.
constexpr ModeCommand kComparisonCommands[] = {
    {ID_RELATIONSHIP_COMPARE_FIT_AND_NOMINAL, SelectionMode::RelationshipsGeometryComparisonFitAndCompareToNominal},
    {ID_RELATIONSHIP_COMPARE_ONLY, SelectionMode::RelationshipsGeometryComparisonCompareOnly},
    {ID_RELATIONSHIP_COMPARE_FIT_ONLY, SelectionMode::RelationshipsGeometryComparisonFitOnly},
};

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
    MapModeCommands(kMoveCommands, std::size(kMoveCommands));
    for (const ModeCommand& comparison : kComparisonCommands)
        MapCommand(comparison.command, [this, mode = comparison.mode] {
            if (!GetDocument())
                return;
            RecordLastCommand(TRUE);
            BeginSelection(mode, nullptr, TRUE);
        });
    // Names the relationship, lets `make` create it empty (false when the operator cancels its own
    // question) and starts the mode that fills it. The mode starts first: it empties the selection,
    // receiver included.
    auto mapKind = [this](UINT command, const char* defaultName, SelectionMode mode, auto make) {
        MapCommand(command, [this, defaultName, mode, make] {
            CTDoc* doc = GetDocument();
            CString name;
            if (!doc || !AskRelationshipName(*doc, defaultName, name))
                return;
            Relationship* created = nullptr;
            if (!make(*doc, name, created) || !created)
                return;
            BeginSelection(mode, nullptr, TRUE);
            const RelationshipRef receiver = created->GetRef();
            doc->m_pSelection->SetRelationshipRef(&receiver);
        });
    };
    TargetRef noPoint;
    noPoint.Invalidate();
    BlobRef noObject;
    noObject.Invalidate();
    const BKWObArray<BlobRef> noObjects;

    mapKind(ID_RELATIONSHIP_POINT_TO_POINT, "Point to Point", SelectionMode::RelationshipPointToPoint,
            [noPoint](CTDoc& doc, const CString& name, Relationship*& created) {
                PointToPointRel* made = nullptr;
                doc.CreatePointToPointRel("", name, noPoint, noPoint, &made);
                created = made;
                return true;
            });
    mapKind(ID_RELATIONSHIP_FRAME_TO_FRAME, "Frame to Frame", SelectionMode::RelationshipFrameToFrame,
            [noObject](CTDoc& doc, const CString& name, Relationship*& created) {
                FrameToFrameRel* made = nullptr;
                doc.CreateFrameToFrameRel("", name, noObject, noObject, &made);
                created = made;
                return true;
            });
    mapKind(ID_RELATIONSHIP_OBJECT_TO_OBJECT_DIRECTION, "Object to Object Direction",
            SelectionMode::RelationshipObjectToObject,
            [noObject](CTDoc& doc, const CString& name, Relationship*& created) {
                ObjectToObjectDirectionRel* made = nullptr;
                doc.AddObjectToObjectDirectionRel("", name, noObject, noObject, &made);
                created = made;
                return true;
            });
    mapKind(ID_RELATIONSHIP_POINT_TO_OBJECT, "Point to Object", SelectionMode::RelationshipPointToObject,
            [noPoint, noObject](CTDoc& doc, const CString& name, Relationship*& created) {
                PointToObjectRel* made = nullptr;
                doc.CreatePointToObjectRel("", name, noPoint, noObject, &made);
                created = made;
                return true;
            });
    mapKind(ID_RELATIONSHIP_CLOUDS_TO_OBJECTS, "Point Clouds to Objects", SelectionMode::RelationshipCloudsToObjects,
            [noObjects](CTDoc& doc, const CString& name, Relationship*& created) {
                SurfProjOpts options;
                if (!AskProjectionOptions(doc, options))
                    return false;
                CloudsToObjectsRel* made = nullptr;
                doc.CreateCloudsToObjectsRel("", name, noObjects, noObjects, options, &made);
                created = made;
                return true;
            });
    // Query > "Group to" > "Group" > "Make a Relationship" is the same command.
    for (UINT command : {ID_RELATIONSHIP_GROUP_TO_GROUP, ID_QUERY_GROUP_TO_GROUP_RELATIONSHIP})
        mapKind(command, "Group to Group", SelectionMode::RelationshipGroupToGroup,
                [noObject](CTDoc& doc, const CString& name, Relationship*& created) {
                    GroupToGroupRel* made = nullptr;
                    doc.MakeGroupToGroupRelationship("", name, noObject, noObject, &made);
                    created = made;
                    return true;
                });
    mapKind(ID_RELATIONSHIP_POINTS_TO_OBJECTS, "Points to Objects", SelectionMode::RelationshipPointsToObjects,
            [](CTDoc& doc, const CString& name, Relationship*& created) {
                SurfProjOpts options;
                if (!AskProjectionOptions(doc, options))
                    return false;
                PointsToObjectsRel* made = nullptr;
                doc.CreatePointsToObjectsRel("", name, BKWObArray<TargetRef>(), BKWObArray<BlobRef>(), options, &made);
                created = made;
                return true;
            });
    mapKind(ID_RELATIONSHIP_GROUPS_TO_OBJECTS, "Groups to Objects", SelectionMode::RelationshipGroupsToObjects,
            [noObjects](CTDoc& doc, const CString& name, Relationship*& created) {
                SurfProjOpts options;
                if (!AskProjectionOptions(doc, options))
                    return false;
                PointsToObjectsRel* made = nullptr;
                doc.CreateGroupsToObjectsRel("", name, noObjects, noObjects, options, &made);
                created = made;
                return true;
            });
}
