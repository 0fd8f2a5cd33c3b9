// CTDoc: the one-shot relationship queries on the two picks of their selection modes. The result,
// in the working frame, shows in "Query Results"; on request it is kept as a new relationship of
// the active collection.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "relationships/DQueryResults.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/RelationshipComputations.h"
#include "relationships/RelationshipWrapper.h"

#include <memory>

namespace
{
const bool g_relationshipQueryBodiesRegistered = [] {
    // Each handler ties a selection mode's body name to one query of the document. They are
    // registered during static set-up, and the names have to match those the modes ask for.
    SelectionBodies::Register("CTDoc::OnQueryPointToPoint",
                              [](SelectionBodyCall& call) { call.doc.QueryPointToPoint(); });
    SelectionBodies::Register("CTDoc::OnQueryPointToObjectIgnoreOffsets", [](SelectionBodyCall& call) {
        // The first value is the switch for ignoring offsets: 1.0 turns it on, while 0.0 or no
        // value at all leaves it off.
        call.doc.QueryPointToObject(!call.values.empty() && call.values.front() != 0.0);
    });
    SelectionBodies::Register("CTDoc::OnQueryFrameToFrame",
                              [](SelectionBodyCall& call) { call.doc.QueryFrameToFrame(); });
    SelectionBodies::Register("CTDoc::OnQueryObjectToObjectDirection",
                              [](SelectionBodyCall& call) { call.doc.QueryObjectToObjectDirection(); });
    return true;
}();

// Shows the result; on OK keeps the relationship the factory makes when asked, ends the selection
// mode and refreshes the tree. Cancel leaves the job and the selection mode as they are.
template <class MakeRelationship>
void ShowQueryResult(CTDoc& doc, const CString& title, const CStringArray& lines, MakeRelationship make)
{
    DQueryResults results(doc, title, lines, true);
    if (results.DoModal() != IDOK)
        return;
    // Read after the dialog has closed with OK. The flag is static, so all kinds of query share
    // it.
    if (DQueryResults::s_bCreateRelationship) {
        std::unique_ptr<Relationship> relationship = make();
        // The kept relationship is named after the dialog's title, so a frame query is stored as
        // "Frames: A to B".
        relationship->SetName(title);
        // release() gives up ownership here, and the collection's relationship list takes the
        // object over.
        doc.GetDatabase().GetActiveCollection()->GetRelationships().AddRelationship(relationship.release());
    }
    doc.EndSelectionMode();
    doc.UpdateTree();
}

// The pick as a point or object of the job; null when it is of another kind or does not resolve.
const TargetRef* PickedPoint(const CTDoc& doc, int index)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    // Fewer picks than expected is a normal case and gives null, not an access past the end.
    if (index >= selection.GetSelectedCount())
        return nullptr;
    const auto* point = dynamic_cast<const TargetRef*>(selection.GetSelectedRef(index));
    // The pointer returned leads into the selection itself, which is why the queries copy the
    // reference before they go on.
    return point && point->IsValid() && doc.GetDatabase().IsValidTargetRef(*point) ? point : nullptr;
}

const BlobRef* PickedObject(const CTDoc& doc, int index)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    if (index >= selection.GetSelectedCount())
        return nullptr;
    const auto* object = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(index));
    // A point reference also passes the cast to BlobRef, so it has to be turned away by name.
    // Without this test a picked point would count as its object.
    if (!object || dynamic_cast<const TargetRef*>(object))
        return nullptr;
    return object->IsValid() && doc.GetDatabase().IsValidBlobRef(*object) ? object : nullptr;
}

// Adds the test for a frame to those of PickedObject. The order matters: the blob is fetched only
// after the reference has proved valid in the database.
const BlobRef* PickedFrame(const CTDoc& doc, int index)
{
    const BlobRef* object = PickedObject(doc, index);
    return object && dynamic_cast<const Frame*>(doc.GetDatabase().GetBlob(*object)) ? object : nullptr;
}

// "<words> <first name> <link> <second name>" for the two picked objects.
CString PairTitle(const CTDoc& doc, const char* words, const BlobRef& first, const BlobRef& second)
{
    CString title;
    // Both references have to resolve, as the names are read straight from the blobs. The callers
    // see to this by taking them from PickedObject or PickedFrame.
    title.Format("%s %s %s %s", BKWLang.Get(words).GetString(), doc.GetDatabase().GetBlob(first)->GetName().GetString(),
                 BKWLang.Get("to").GetString(), doc.GetDatabase().GetBlob(second)->GetName().GetString());
    return title;
}
} // namespace

// The pattern of all four queries: resolve both picks, copy them, compute the result lines, then
// show them with a factory for the relationship. A missing or unsuitable pick ends the query
// without a message and leaves the selection mode running.
void CTDoc::QueryPointToPoint()
{
    const TargetRef* first = PickedPoint(*this, 0);
    const TargetRef* second = PickedPoint(*this, 1);
    if (!first || !second)
        return;
    // Copies, so that neither the dialog nor the factory depends on the entries of the selection.
    const TargetRef a = *first, b = *second;
    CStringArray lines;
    if (!ComputePointToPoint(a, b, nullptr, lines, nullptr)) {
        AfxMessageBox(BKWLang.Get("Problem querying points."), MB_OK);
        return;
    }
    CString title;
    title.Format("%s: %s %s %s", BKWLang.Get("Points").GetString(), GetTargetName(a).GetString(),
                 BKWLang.Get("to").GetString(), GetTargetName(b).GetString());
    // The factory captures by reference. That holds because ShowQueryResult calls it, if at all,
    // before it returns, while the copies still exist.
    ShowQueryResult(*this, title, lines, [&] {
        auto relationship = std::make_unique<PointToPointRel>();
        relationship->SetPoints(a, b);
        return relationship;
    });
}

// The picks have fixed roles: the first has to be a point and the second an object. Picked the
// other way round, both come back null and nothing is computed.
void CTDoc::QueryPointToObject(bool ignoreOffsets)
{
    const TargetRef* pickedPoint = PickedPoint(*this, 0);
    const BlobRef* pickedObject = PickedObject(*this, 1);
    if (!pickedPoint || !pickedObject)
        return;
    const TargetRef point = *pickedPoint;
    const BlobRef object = *pickedObject;
    CStringArray lines;
    if (!ComputePointToObject(point, object, nullptr, lines, nullptr, ignoreOffsets)) {
        CString message;
        // After a failure the first result line, if there is one, serves as the reason in the
        // message.
        message.Format("%s%s", BKWLang.Get("Problem querying Point to Object:\n").GetString(),
                       lines.GetSize() > 0 ? lines[0].GetString() : "");
        AfxMessageBox(message, MB_OK);
        return;
    }
    Blob& blob = *GetDatabase().GetBlob(object);
    CString title;
    // The title names the object first and the point second, the reverse of the order of picking.
    title.Format("%s: %s %s %s", blob.GetTypeNameTranslated().GetString(), blob.GetName().GetString(),
                 BKWLang.Get("TO Point").GetString(), GetTargetName(point).GetString());
    ShowQueryResult(*this, title, lines, [&] {
        auto relationship = std::make_unique<PointToObjectRel>();
        relationship->SetReferences(point, object);
        // The setting goes along with the references, so the kept relationship treats offsets as
        // the query just did.
        relationship->SetIgnoreOffset(ignoreOffsets);
        return relationship;
    });
}

// The first pick is the reference frame and the second the corresponding one. The same order goes
// into the computation, the title and the kept relationship, so all three describe the motion the
// same way round.
void CTDoc::QueryFrameToFrame()
{
    const BlobRef* pickedReference = PickedFrame(*this, 0);
    const BlobRef* pickedCorresponding = PickedFrame(*this, 1);
    if (!pickedReference || !pickedCorresponding)
        return;
    const BlobRef reference = *pickedReference, corresponding = *pickedCorresponding;
    CStringArray lines;
    if (!ComputeFrameToFrame(reference, corresponding, nullptr, lines, nullptr)) {
        AfxMessageBox(BKWLang.Get("Problem querying frames."), MB_OK);
        return;
    }
    ShowQueryResult(*this, PairTitle(*this, "Frames:", reference, corresponding), lines, [&] {
        auto relationship = std::make_unique<FrameToFrameRel>();
        relationship->SetObjects(reference, corresponding);
        return relationship;
    });
}

// Takes any two objects, frames included, but no points, since PickedObject refuses those. The
// order of the picks is kept in the title and in the relationship.
void CTDoc::QueryObjectToObjectDirection()
{
    const BlobRef* pickedFirst = PickedObject(*this, 0);
    const BlobRef* pickedSecond = PickedObject(*this, 1);
    if (!pickedFirst || !pickedSecond)
        return;
    const BlobRef first = *pickedFirst, second = *pickedSecond;
    CStringArray lines;
    if (!ComputeObjectToObjectDirection(first, second, lines, nullptr)) {
        CString message;
        message.Format("%s%s", BKWLang.Get("Problem querying Object to Object direction:\n").GetString(),
                       lines.GetSize() > 0 ? lines[0].GetString() : "");
        AfxMessageBox(message, MB_OK);
        return;
    }
    ShowQueryResult(*this, PairTitle(*this, "Direction:", first, second), lines, [&] {
        auto relationship = std::make_unique<ObjectToObjectDirectionRel>();
        relationship->SetObjects(first, second);
        return relationship;
    });
}
