// The geometry comparison commands: the checks and bodies of their selection modes.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/MessageBoxTypes.h"
#include "relationships/DGeometryRelationshipType.h"
#include "relationships/GeometryRelationship.h"
#include "relationships/RelationshipWrapper.h"

#include <memory>

namespace
{
// The picked objects (not points), in pick order.
std::vector<const BlobRef*> PickedObjects(const BKWObArray<CollectionRef>& picks)
{
    // Point references derive from the object reference class, so the first cast accepts them as
    // well and the second cast is what drops them. Picks of point, object A, point, object B give
    // {A, B}. The pointers lead into the picks array and hold only as long as that array is
    // unchanged.
    std::vector<const BlobRef*> objects;
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (auto* object = dynamic_cast<const BlobRef*>(picks.GetAt(i));
            object && !dynamic_cast<const TargetRef*>(object))
            objects.push_back(object);
    return objects;
}

// Null stands both for no pick and for a reference the database finds no object for, so callers
// test one value instead of two.
const CRuntimeClass* ClassOf(const CTDoc& doc, const BlobRef* ref)
{
    const Blob* object = ref ? doc.GetDatabase().GetBlob(*ref) : nullptr;
    return object ? object->GetRuntimeClass() : nullptr;
}

// Names the new relationship, adds it to the active collection, sets its references and
// evaluates it; a cancelled name drops it.
template <class SetReferences>
bool AddRelationship(CTDoc& doc, std::unique_ptr<GeometryRelationship> relationship, CString name,
                     SetReferences setReferences)
{
    // The name is asked for while the unique_ptr still owns the relationship, so a cancel destroys
    // it on return and leaves the document untouched.
    if (!AskUser(BKWLang.Get("Relationship Name"), name))
        return false;
    relationship->SetName(name);
    // The reference is taken before release() empties the pointer; from then on the object is
    // reached only through it.
    GeometryRelationship& added = *relationship;
    doc.GetDatabase().GetActiveCollection()->GetRelationships().AddRelationship(relationship.release());
    // The references must be in place before Evaluate, which works on them. Evaluate's result is
    // not looked at: true means the relationship was added, not that a fit succeeded.
    setReferences(added);
    added.Evaluate();
    doc.UpdateTreeAndView();
    return true;
}

// The initialiser runs once during static initialisation and registers the bodies under their
// names; the bool exists only to give it a place to run.
const bool g_geometryComparisonBodiesRegistered = [] {
    SelectionBodies::Register("GeometryRelationship::CheckPickedObjectTypes", [](SelectionBodyCall& call) {
        call.accepted =
            GeometryRelationship::CheckPickedObjectTypes(call.doc, call.mode, call.doc.m_pSelection->picks, call.text);
    });
    SelectionBodies::Register("CTDoc::OnRelationshipsGeometryComparisonFitAndCompareToNominal",
                              [](SelectionBodyCall& call) {
                                  // Points and nominal come from two lists: the points from
                                  // pointPicks, the nominal from the first object among the picks.
                                  // Without an object nothing is created.
                                  const std::vector<const BlobRef*> objects = PickedObjects(call.doc.m_pSelection->picks);
                                  if (!objects.empty())
                                      call.doc.CreateFitToNominalRel(call.doc.m_pSelection->pointPicks,
                                                                     BKWObArray<BlobRef>(), *objects[0]);
                              });
    SelectionBodies::Register("CTDoc::OnRelationshipsGeometryComparisonCompareOnly", [](SelectionBodyCall& call) {
        const std::vector<const BlobRef*> objects = PickedObjects(call.doc.m_pSelection->picks);
        // Pick order decides the roles: the first object is the nominal one, the second the
        // measured one, and further objects are ignored.
        if (objects.size() >= 2)
            call.doc.CreateObjectToNominalRel(*objects[0], *objects[1]);
    });
    SelectionBodies::Register("CTDoc::OnRelationshipsGeometryComparisonFitOnly", [](SelectionBodyCall& call) {
        call.doc.CreateFitOnlyRel(call.doc.m_pSelection->pointPicks, BKWObArray<BlobRef>());
    });
    return true;
}();
} // namespace

// Tries the picks out on a temporary relationship, so the test accepts exactly the classes that
// the creating commands can turn into a type.
bool GeometryRelationship::CheckPickedObjectTypes(const CTDoc& doc, SelectionMode mode,
                                                  const BKWObArray<CollectionRef>& picks, CString& validTypes)
{
    validTypes.Empty();
    // A fit without a nominal object has no object to check; its type is chosen later in the
    // dialog of CreateFitOnlyRel.
    if (mode == SelectionMode::RelationshipsGeometryComparisonFitOnly)
        return true;
    const std::vector<const BlobRef*> objects = PickedObjects(picks);
    const CRuntimeClass* nominalClass = ClassOf(doc, objects.empty() ? nullptr : objects[0]);
    bool valid = GeometryRelationship().SetTypeFromObjectClass(nominalClass);
    // The size test comes first, since objects[1] exists only with two picks. Classes are compared
    // for identity, so a derived class does not match its base.
    if (valid && mode == SelectionMode::RelationshipsGeometryComparisonCompareOnly)
        valid = objects.size() >= 2 && ClassOf(doc, objects[1]) == nominalClass;
    if (!valid)
        validTypes = GeomRelTypeBase::ListTypeNames();
    return valid;
}

bool CTDoc::CreateFitToNominalRel(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& groups,
                                  const BlobRef& nominalRef)
{
    // The reference is checked before the lookup, and both failures end in the same null test
    // below.
    Blob* nominal = GetDatabase().IsValidBlobRef(nominalRef) ? GetDatabase().GetBlob(nominalRef) : nullptr;
    auto relationship = std::make_unique<GeometryRelationship>();
    // The type has to be set before the name is built, because GetType() dereferences the type
    // holder.
    if (!nominal || !relationship->SetTypeFromObjectClass(nominal->GetRuntimeClass()))
        return false;
    CString name;
    name.Format("%s %s - %s", BKWLang.Get("Fit").GetString(),
                BKWLang.Get(relationship->GetType().GetName()).GetString(), nominal->GetName().GetString());
    // The arguments can refer straight into the document's selection, as they do when called from
    // the registered bodies. Copies made before the name dialog opens keep the picks intact
    // whatever happens to the selection meanwhile.
    const BlobRef nominalCopy = nominalRef;
    const BKWObArray<TargetRef> pointCopies(points);
    const BKWObArray<BlobRef> groupCopies(groups);
    return AddRelationship(*this, std::move(relationship), name, [&](GeometryRelationship& added) {
        added.SetPointsAndNominal(groupCopies, pointCopies, nominalCopy);
    });
}

bool CTDoc::CreateObjectToNominalRel(const BlobRef& nominalRef, const BlobRef& measuredRef)
{
    CollectionArray& database = GetDatabase();
    Blob* nominal = database.IsValidBlobRef(nominalRef) ? database.GetBlob(nominalRef) : nullptr;
    Blob* measured = database.IsValidBlobRef(measuredRef) ? database.GetBlob(measuredRef) : nullptr;
    // Repeats the class check of CheckPickedObjectTypes, so callers that bypass the selection mode
    // cannot pair objects of different kinds either.
    if (!nominal || !measured || nominal->GetRuntimeClass() != measured->GetRuntimeClass())
        return false;
    auto relationship = std::make_unique<GeometryRelationship>();
    if (!relationship->SetTypeFromObjectClass(nominal->GetRuntimeClass()))
        return false;
    CString name;
    // The measured object is named first although it is the second argument: type T, nominal N and
    // measured M give "T: M - N".
    name.Format("%s: %s - %s", BKWLang.Get(relationship->GetType().GetName()).GetString(),
                measured->GetName().GetString(), nominal->GetName().GetString());
    const BlobRef nominalCopy = nominalRef, measuredCopy = measuredRef;
    return AddRelationship(*this, std::move(relationship), name,
                           [&](GeometryRelationship& added) { added.SetObjects(nominalCopy, measuredCopy); });
}

bool CTDoc::CreateFitOnlyRel(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& groups)
{
    // With no nominal object to derive the type from, the user picks it here; a cancel returns
    // before anything is made.
    DGeometryRelationshipType dialog;
    DlgFontCode::PreModalWithFont(&dialog, DGeometryRelationshipType::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    auto relationship = std::make_unique<GeometryRelationship>();
    if (!relationship->SetTypeFromObjectClass(dialog.GetObjectClass()))
        return false;
    CString name;
    name.Format("%s %s", BKWLang.Get("Fit").GetString(), BKWLang.Get(relationship->GetType().GetName()).GetString());
    const BKWObArray<TargetRef> pointCopies(points);
    const BKWObArray<BlobRef> groupCopies(groups);
    return AddRelationship(*this, std::move(relationship), name,
                           [&](GeometryRelationship& added) { added.SetPoints(groupCopies, pointCopies); });
}
