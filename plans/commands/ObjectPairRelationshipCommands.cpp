// Plan commands that make frame-to-frame, group-to-group and direction relationships from names given in a step, and
// set a direction relationship's fit constraints and tolerances.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipComputations.h"
#include "relationships/RelationshipWrapper.h"

namespace
{

// Reads the object name of the argument and finds it as the kind (the kind its type names when none
// is given; every kind for no type); false after failing the step with "<noun> C::N  not found"
// (or after the read failed it).
bool FindNamedObject(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, const char* noun,
                     BlobRef& found)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return false;
    const MPObjectName& value = name->m_value;
    if (!kind)
        kind = CTDoc::RuntimeClassFromTypeName(value.m_type);
    if (doc.FindObject(value.m_collection, value.m_object, kind, found))
        return true;
    CString text;
    text.Format("%s %s::%s %s", BKWLang.Get(noun).GetString(), value.m_collection.GetString(),
                value.m_object.GetString(), BKWLang.Get(" not found").GetString());
    FailStep(doc, step, text);
    return false;
}

// Argument 0's relationship and the two limit blocks of arguments 1 and 2; the relationship when it
// is a direction relationship, else null after failing the step.
template <class Block>
ObjectToObjectDirectionRel* DirectionWithBlocks(CTDoc& doc, MPStep& step, int typeCode, Block*& first, Block*& second)
{
    Relationship* relationship = RelationshipArgument(doc, step, 0);
    first = relationship ? step.GetArgumentAs<Block>(1, typeCode) : nullptr;
    second = first ? step.GetArgumentAs<Block>(2, typeCode) : nullptr;
    if (!second)
        return nullptr;
    auto* direction = dynamic_cast<ObjectToObjectDirectionRel*>(relationship);
    if (!direction)
        FailStep(doc, step, BKWLang.Get("Incompatible Relationship Type"));
    return direction;
}

} // namespace

// "Make Frame to Frame Relationship"
int CTDoc::MPMakeFrameToFrameRelationship(MPStep& step)
{
    const MPObjectName* name = NewRelationshipName(*this, step);
    BlobRef frames[2];
    if (!name || !FindNamedObject(*this, step, 1, RUNTIME_CLASS(Frame), "Frame", frames[0]) ||
        !FindNamedObject(*this, step, 2, RUNTIME_CLASS(Frame), "Frame", frames[1]))
        return 0;
    CreateFrameToFrameRel(name->m_collection, name->m_object, frames[0], frames[1], nullptr);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Make Group to Group Relationship"
int CTDoc::MPMakeGroupToGroupRelationship(MPStep& step)
{
    const MPObjectName* name = NewRelationshipName(*this, step);
    if (!name)
        return 0;
    BlobRef groups[2];
    for (int side = 0; side < 2; ++side) {
        auto* group = step.GetArgumentAs<MPArgReturnCollectionObjectName>(side + 1, 197);
        if (!group)
            return 0;
        if (!FindObject(group->m_value.m_collection, group->m_value.m_object, RUNTIME_CLASS(Container), groups[side])) {
            CString text;
            text.Format("%s %s", BKWLang.Get("Unable to locate Group").GetString(), group->m_value.m_object.GetString());
            return FailStep(*this, step, text);
        }
    }
    MakeGroupToGroupRelationship(name->m_collection, name->m_object, groups[0], groups[1]);
    return StepSucceeded(step);
}

// "Make Object to Object Direction Relationship": refused when either object has no direction.
int CTDoc::MPMakeDirectionRelationship(MPStep& step)
{
    const MPObjectName* name = NewRelationshipName(*this, step);
    BlobRef objects[2];
    if (!name || !FindNamedObject(*this, step, 1, nullptr, "Object", objects[0]) ||
        !FindNamedObject(*this, step, 2, nullptr, "Object", objects[1]))
        return 0;
    auto* nominal = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    if (!nominal)
        return 0;
    CStringArray lines;
    if (!ComputeObjectToObjectDirection(objects[0], objects[1], lines, nullptr)) {
        CString text;
        text.Format("%s: %s", BKWLang.Get("Problem querying Object to Object direction").GetString(),
                    lines.GetSize() > 0 ? lines[0].GetString() : "");
        return FailStep(*this, step, text);
    }
    ObjectToObjectDirectionRel* made = nullptr;
    AddObjectToObjectDirectionRel(name->m_collection, name->m_object, objects[0], objects[1], &made);
    made->SetNominalAngle(nominal->m_value);
    Constraint& length = made->GetConstraint().GetLength();
    length.m_bHighOn = length.m_bLowOn = 0;
    return StepSucceeded(step);
}

// "Set Object to Object Direction Relationship Fit Constraints": angle, then perpendicular length.
int CTDoc::MPSetDirectionRelationshipFitConstraints(MPStep& step)
{
    MPArgReturnFitConstaintScalarOptions *angle = nullptr, *length = nullptr;
    ObjectToObjectDirectionRel* relationship = DirectionWithBlocks(*this, step, 373, angle, length);
    if (!relationship)
        return 0;
    relationship->GetConstraint().GetAngle().Copy(angle->m_value);
    relationship->GetConstraint().GetLength().Copy(length->m_value);
    return StepSucceeded(step);
}

// "Set Object to Object Direction Relationship Tolerances": angle, then perpendicular length.
int CTDoc::MPSetDirectionRelationshipTolerances(MPStep& step)
{
    MPArgReturnToleranceScalarOptions *angle = nullptr, *length = nullptr;
    ObjectToObjectDirectionRel* relationship = DirectionWithBlocks(*this, step, 374, angle, length);
    if (!relationship)
        return 0;
    relationship->GetAngleTolerance().Copy(angle->m_value);
    relationship->GetDistanceTolerance().Copy(length->m_value);
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration frameToFrame(2909, &DocumentMember<&CTDoc::MPMakeFrameToFrameRelationship>);
const MPCommandRegistration groupToGroup(5515, &DocumentMember<&CTDoc::MPMakeGroupToGroupRelationship>);
const MPCommandRegistration direction(2887, &DocumentMember<&CTDoc::MPMakeDirectionRelationship>);
const MPCommandRegistration directionConstraints(2885,
                                                 &DocumentMember<&CTDoc::MPSetDirectionRelationshipFitConstraints>);
const MPCommandRegistration directionTolerances(2886, &DocumentMember<&CTDoc::MPSetDirectionRelationshipTolerances>);

} // namespace
