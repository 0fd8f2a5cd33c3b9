// CTDoc: the pipe-to-pipe relationship of the two objects picked in selection mode 281.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "olmarek/Vector.h"
#include "platform/ui/CWinApp.h"
#include "relationships/RelPipeToPipe.h"
#include "relationships/RelationshipWrapper.h"

#include <memory>

namespace
{
// Turns the first two picks of the selection into a pipe-to-pipe relationship in the active
// collection. The registered body calls MakePipeRelationship, which checks both picks, their
// directions and the collection before it creates anything, so an early return leaves the job
// unchanged.
const bool g_pipeRelationshipBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectFirstObject", [](SelectionBodyCall& call) { call.doc.MakePipeRelationship(); });
    return true;
}();
} // namespace

void CTDoc::MakePipeRelationship()
{
    CollectionArray& database = GetDatabase();
    if (m_pSelection->GetSelectedCount() < 2)
        return;
    const BlobRef* picks[2] = {m_pSelection->GetSelectedBlobRef(0), m_pSelection->GetSelectedBlobRef(1)};
    Blob* objects[2] = {nullptr, nullptr};
    // Both references are resolved before either object is used, so the loops and names below can
    // rely on non-null pointers.
    for (int i = 0; i < 2; ++i) {
        if (!picks[i] || !picks[i]->IsValid() || !database.IsValidBlobRef(*picks[i]))
            return;
        objects[i] = database.GetBlob(*picks[i]);
    }
    // The first object without a direction is named to the operator and ends the command.
    for (Blob* object : objects) {
        Vector direction;
        if (!object->GetDirection(direction)) {
            CString message;
            message.Format("Error! Object: %s -- does not have directional information.", object->GetName().GetString());
            AfxMessageBox(message, MB_OK);
            return;
        }
    }
    Collection* collection = database.GetActiveCollection();
    if (!collection)
        return;

    auto relationship = std::make_unique<RelPipeToPipe>();
    CString name;
    name.Format("Pipe: %s to Pipe: %s", objects[0]->GetName().GetString(), objects[1]->GetName().GetString());
    relationship->SetName(name);
    relationship->SetObjects(*picks[0], *picks[1]);
    // release() empties the unique_ptr when the relationship goes to the collection, so this plain
    // pointer is what reaches it afterwards.
    RelPipeToPipe* added = relationship.get();
    collection->GetRelationships().AddRelationship(relationship.release());
    added->ShowProperties();

    CString entry;
    // The name is read back from the relationship after its properties were shown, so the log has
    // the name it carries then and not the one built above.
    entry.Format("Added Pipe Relationship:  %s", added->GetName().GetString());
    AddLogEntry(entry, LogEntry::eDataChange);
    UpdateTreeAndView();
}
