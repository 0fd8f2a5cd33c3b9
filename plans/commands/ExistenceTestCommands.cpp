// Plan commands that move the run by whether an object or a collection of the job exists; a missing
// one is a partial success, not a failure.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// Reads the two targets after argument 0 and jumps to the first when found, else to the second; a
// target outside the plan halts the step.
int JumpOnExistence(MPStep& step, bool found)
{
    MPWrapper& plan = *step.GetWrapper();
    auto* ifFound = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    auto* ifMissing = ifFound ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!ifMissing)
        return 0;
    if (!plan.IsValidJumpTarget(int(ifFound->m_value)) || !plan.IsValidJumpTarget(int(ifMissing->m_value))) {
        plan.HaltOnStep(step);
        return 0;
    }
    if (found)
        plan.JumpFromStep(step, MPResult::kSuccessful, int(ifFound->m_value));
    else
        plan.JumpFromStep(step, MPResult::kPartialSuccess, int(ifMissing->m_value));
    return 1;
}

// "Object Existence Test": an object of any kind of that collection and name (the type named in the
// value is not used).
int ObjectExistenceTest(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    BlobRef object;
    const bool found = doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Blob), object);
    return JumpOnExistence(step, found);
}

// "Collection Existence Test": a blank name stands for the active collection.
int CollectionExistenceTest(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!name)
        return 0;
    CollectionRef collection;
    return JumpOnExistence(step, doc.GetDatabase().FindCollection(name->m_value, collection));
}

const MPCommandRegistration objectExistenceTest(5501, &WithDocument<ObjectExistenceTest>);
const MPCommandRegistration objectExistenceTestFirst(2915, &WithDocument<ObjectExistenceTest>);
const MPCommandRegistration collectionExistenceTest(2955, &WithDocument<CollectionExistenceTest>);

} // namespace
