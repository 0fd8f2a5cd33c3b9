// Plan commands that make relationships (points, groups or clouds to objects, point to point) from names given in a
// step, delete one, and turn one's results into a vector group, and show or hide one's text window.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipRef.h"

namespace
{

// Success, or partial success when some entry of a list was not found.
int ReportMade(CTDoc& doc, MPStep& step, bool someMissing)
{
    doc.DeferUpdateAll();
    if (someMissing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// The objects of a list argument; false after failing the step with the list's texts.
bool ReadObjects(CTDoc& doc, MPStep& step, int argument, const char* readError, const char* noneFound,
                 BKWObArray<BlobRef>& objects, bool& missing)
{
    bool found = false;
    if (!step.GetObjectNameList(argument, objects, found, missing))
        return FailStep(doc, step, BKWLang.Get(readError)), false;
    if (!found)
        return FailStep(doc, step, BKWLang.Get(noneFound)), false;
    return true;
}

// Makes an object-list-to-objects relationship from the step: name, the list (argument 1, read with
// its own texts), the objects (argument 2) and the projection options (argument 3).
template <typename Create>
int MakeListToObjects(CTDoc& doc, MPStep& step, const char* readError, const char* noneFound, Create create)
{
    const MPObjectName* name = NewRelationshipName(doc, step);
    if (!name)
        return 0;
    BKWObArray<BlobRef> lists, objects;
    bool listsMissing = false, objectsMissing = false;
    if (!ReadObjects(doc, step, 1, readError, noneFound, lists, listsMissing) ||
        !ReadObjects(doc, step, 2, "Error reading Object List Argument", "No Objects Found", objects, objectsMissing))
        return 0;
    auto* options = step.GetArgumentAs<MPArgReturnProjectionOptions>(3, 180);
    if (!options)
        return 0;
    create(*name, lists, objects, SurfProjOpts(options->m_value));
    return ReportMade(doc, step, listsMissing || objectsMissing);
}

} // namespace

// "Make Point to Point Relationship"
int CTDoc::MPMakePointToPointRelationship(MPStep& step)
{
    const MPObjectName* name = NewRelationshipName(*this, step);
    auto* first = name ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    auto* second = first ? step.GetArgumentAs<MPArgReturnPointName>(2, 142) : nullptr;
    if (!second)
        return 0;
    TargetRef points[2];
    const MPPointName* names[2] = {&first->m_value, &second->m_value};
    for (int i = 0; i < 2; ++i) {
        if (!FindTarget(names[i]->m_collection, names[i]->m_group, names[i]->m_target, nullptr, &points[i])) {
            CString text;
            text.Format("%s %s::%s::%s", BKWLang.Get("Unable to locate Point").GetString(),
                        names[i]->m_collection.GetString(), names[i]->m_group.GetString(),
                        names[i]->m_target.GetString());
            return FailStep(*this, step, text);
        }
    }
    CreatePointToPointRel(name->m_collection, name->m_object, points[0], points[1], nullptr);
    return ReportMade(*this, step, false);
}

// "Make Points to Objects Relationship"
int CTDoc::MPMakePointsToObjectsRelationship(MPStep& step)
{
    const MPObjectName* name = NewRelationshipName(*this, step);
    if (!name)
        return 0;
    BKWObArray<TargetRef> points;
    bool pointsFound = false, pointsMissing = false;
    if (!step.GetPointNameList(1, points, pointsFound, pointsMissing))
        return FailStep(*this, step, BKWLang.Get("Error reading Point List Argument"));
    if (!pointsFound)
        return FailStep(*this, step, BKWLang.Get("No Points Found"));
    BKWObArray<BlobRef> objects;
    bool objectsMissing = false;
    if (!ReadObjects(*this, step, 2, "Error reading Object List Argument", "No Objects Found", objects, objectsMissing))
        return 0;
    auto* options = step.GetArgumentAs<MPArgReturnProjectionOptions>(3, 180);
    if (!options)
        return 0;
    const SurfProjOpts projection(options->m_value);
    CreatePointsToObjectsRel(name->m_collection, name->m_object, points, objects, projection, nullptr);
    return ReportMade(*this, step, pointsMissing || objectsMissing);
}

// "Make Groups to Objects Relationship"
int CTDoc::MPMakeGroupsToObjectsRelationship(MPStep& step)
{
    return MakeListToObjects(*this, step, "Error reading Group List Argument", "No Groups Found",
                             [this](const MPObjectName& name, const BKWObArray<BlobRef>& lists,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& projection) {
                                 CreateGroupsToObjectsRel(name.m_collection, name.m_object, lists, objects, projection,
                                                          nullptr);
                             });
}

// "Make Point Clouds to Objects Relationship"
int CTDoc::MPMakeCloudsToObjectsRelationship(MPStep& step)
{
    return MakeListToObjects(*this, step, "Error reading Cloud List Argument", "No Clouds Found",
                             [this](const MPObjectName& name, const BKWObArray<BlobRef>& lists,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& projection) {
                                 CreateCloudsToObjectsRel(name.m_collection, name.m_object, lists, objects, projection,
                                                          nullptr);
                             });
}

// "Delete Relationship": references to it are mended by the job.
int CTDoc::MPDeleteRelationship(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    if (!relationship)
        return 0;
    GetDatabase().RemoveRelationship(relationship->GetRef());
    DeferUpdateAll();
    step.ReportSuccess();
    return 1;
}

// "Show/Hide Relationship Watch": opens or closes the relationship's text window.
int CTDoc::MPShowRelationshipWatch(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    auto* show = relationship ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!show)
        return 0;
    relationship->ShowTextWindow(show->m_value != 0);
    DeferViewUpdate();
    step.ReportSuccess();
    return 1;
}

// "Construct a Vector Group From a Relationship": the kinds that make vector groups make one of that name.
int CTDoc::MPVectorGroupFromRelationship(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    auto* group = relationship ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 506) : nullptr;
    if (!group)
        return 0;
    // A points-to-objects group takes the name as given, not the name with its output's suffix.
    auto* projecting = dynamic_cast<PointsToObjectsRel*>(relationship);
    if (projecting)
        projecting->GetProjectionOptions().m_bSingleResult = TRUE;
    const bool made = relationship->MakeVectorGroupNamed(group->m_value.m_collection, group->m_value.m_object, false);
    if (projecting)
        projecting->GetProjectionOptions().m_bSingleResult = FALSE;
    if (!made)
        return FailStep(*this, step, BKWLang.Get("Cannot perform that operation on this Relationship Type"));
    DeferUpdateAll();
    step.ReportSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration pointToPoint(2908, &DocumentMember<&CTDoc::MPMakePointToPointRelationship>);
const MPCommandRegistration pointsToObjects(2893, &DocumentMember<&CTDoc::MPMakePointsToObjectsRelationship>);
const MPCommandRegistration groupsToObjects(2894, &DocumentMember<&CTDoc::MPMakeGroupsToObjectsRelationship>);
const MPCommandRegistration cloudsToObjects(5514, &DocumentMember<&CTDoc::MPMakeCloudsToObjectsRelationship>);
const MPCommandRegistration showWatch(2916, &DocumentMember<&CTDoc::MPShowRelationshipWatch>);
const MPCommandRegistration deleteRelationship(2895, &DocumentMember<&CTDoc::MPDeleteRelationship>);
const MPCommandRegistration vectorGroup(2847, &DocumentMember<&CTDoc::MPVectorGroupFromRelationship>);

} // namespace
