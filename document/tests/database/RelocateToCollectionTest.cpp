// Edit > Relocate Objects (Instruments) to another Collection: the picks move to the collection
// chosen in "Select Collection"; those already there stay.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/DSelectCollectionFromFolder.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <string>
#include <vector>

namespace relocate_to_collection_test
{

// Searches depth first: each node's children are visited before its next sibling, so collections
// inside folders are found too. The label must match exactly. A null start, as for a node without
// children, skips the loop and returns null, which ends the recursion.
HTREEITEM FindCollectionNode(const CTreeCtrl& tree, const CString& label, HTREEITEM first)
{
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == label)
            return item;
        if (HTREEITEM found = FindCollectionNode(tree, label, tree.GetChildItem(item)))
            return found;
    }
    return nullptr;
}

class RelocateToCollection : public ::testing::Test
{
protected:
    // The active collection of the new document becomes "A" and serves as the source; "B" is the
    // target and starts without objects.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        home = doc.GetDatabase().GetActiveCollection();
        home->SetName("A");
        doc.GetDatabase().FindOrCreateCollection("B");
    }

    // Looks the collection up anew on each call and compares the name exactly. It throws when
    // there is none, because a returned reference cannot express "not found".
    Collection& Named(const char* name)
    {
        CollectionArray& job = doc.GetDatabase();
        for (unsigned long i = 0; i < job.GetSize(); ++i)
            if (job.GetAt(i)->GetName() == name)
                return *job.GetAt(i);
        throw std::logic_error("no such collection");
    }

    std::vector<std::string> ObjectNames(const char* collection)
    {
        std::vector<std::string> names;
        CollectionBlobs& objects = Named(collection).GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            names.emplace_back(objects.GetAt(i)->GetName());
        return names;
    }

    // Combines the index of the active collection with a position in "home", which is right only
    // as long as "home" remains the active collection.
    BlobRef AddGroup(const char* name)
    {
        return BlobRef(doc.GetDatabase().GetActiveCollectionRef(), home->GetBlobs().FindOrCreateGroup(name, false));
    }

    // Chooses the collection of that name, or cancels.
    void Choose(const char* name)
    {
        // Only registers the answer; the dialog opens later, inside Run, so Choose has to be
        // called first. The lambda keeps the pointer and not the text, so the name must live until
        // then, as the literals used here do.
        ui.AnswerModal<DSelectCollectionFromFolder>([name](DSelectCollectionFromFolder& dialog) {
            if (!name) {
                platform::UserActions::Click(dialog, IDCANCEL);
                return;
            }
            CTreeCtrl& tree = dialog.GetTree();
            EXPECT_EQ(tree.GetSelectedItem(), nullptr); // nothing is chosen before the operator chooses
            tree.ClickByOperator(FindCollectionNode(tree, name, tree.GetRootItem()));
            platform::UserActions::Click(dialog, IDOK);
        });
    }

    void Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
        // Fails if the prepared answer was not used, that is, if the operation never opened the
        // collection dialog.
        ui.VerifyAllAnswersUsed();
    }

    // Declared before the document and the view, so it is constructed before them and destroyed
    // after them.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    // Points into the document's database, which owns the collection.
    Collection* home = nullptr;
};

TEST_F(RelocateToCollection, PickedObjectsMoveInPickOrderAndTheOthersStay)
{
    const BlobRef first = AddGroup("G1");
    AddGroup("G2");
    const BlobRef third = AddGroup("G3");
    // Taken before the move, so the check of what stays behind does not assume that the groups are
    // the only objects in a new document.
    const std::vector<std::string> before = ObjectNames("A");
    // G3 is picked before G1, against their order in "A". The expected order in "B" therefore
    // tells pick order from list order.
    doc.m_pSelection->SetSelectedRefAt(0, third);
    doc.m_pSelection->SetSelectedRefAt(1, first);
    Choose("B");
    Run("CTDoc::OnEditRelocateObjectsToAnotherCollection", SelectionMode::EditRelocateObjectsToAnotherCollection);

    EXPECT_EQ(ObjectNames("B"), (std::vector<std::string>{"G3", "G1"}));
    std::vector<std::string> stayed = before;
    std::erase(stayed, "G1");
    std::erase(stayed, "G3");
    EXPECT_EQ(ObjectNames("A"), stayed);
}

TEST_F(RelocateToCollection, CancelOrTheirOwnCollectionMovesNothing)
{
    const BlobRef group = AddGroup("G1");
    const std::vector<std::string> before = ObjectNames("A");
    // The cast gives both list elements the same type, which the loop needs to deduce one. The
    // null pointer stands for Cancel, "A" for the collection the group is already in.
    for (const char* answer : {static_cast<const char*>(nullptr), "A"}) {
        // Picks the group again in each round, so the second run does not depend on what the first
        // left in the selection.
        doc.m_pSelection->SetSelectedRefAt(0, group);
        Choose(answer);
        Run("CTDoc::OnEditRelocateObjectsToAnotherCollection", SelectionMode::EditRelocateObjectsToAnotherCollection);
        EXPECT_EQ(ObjectNames("A"), before);
        EXPECT_TRUE(ObjectNames("B").empty());
    }
}

TEST_F(RelocateToCollection, PickedInstrumentsMove)
{
    auto* kept = new Instrument;
    kept->SetName("Kept");
    auto* moved = new Instrument;
    moved->SetName("Moved");
    home->GetInstruments().Add(kept);
    home->GetInstruments().Add(moved);
    // The reference is requested after the instrument was added, since it describes a collection
    // and a position in its list.
    doc.m_pSelection->SetSelectedRefAt(0, moved->GetRef());
    Choose("B");
    Run("CTDoc::OnEditRelocateInstrumentsToAnotherCollection",
        SelectionMode::EditRelocateInstrumentsToAnotherCollection);

    ASSERT_EQ(home->GetInstruments().GetSize(), 1u);
    EXPECT_EQ(home->GetInstruments().GetAt(0)->GetName(), CString("Kept"));
    ASSERT_EQ(Named("B").GetInstruments().GetSize(), 1u);
    EXPECT_EQ(Named("B").GetInstruments().GetAt(0)->GetName(), CString("Moved"));
}

} // namespace relocate_to_collection_test
