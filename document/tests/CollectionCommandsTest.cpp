// The job tree's commands on a collection: delete, rename, copy, make active, show, hide, highlight.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionAnnotations.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionFolder.h"
#include "document/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace {

using platform::UserActions;

class CollectionCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        auto* second = new Collection;
        second->SetName("B");
        doc.GetDatabase().AddCollection(second);
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }
    Collection& At(int index) { return *doc.GetDatabase().GetAt(static_cast<unsigned long>(index)); }
    void AnswerName(const char* name)
    {
        ui.AnswerModal<DAskUser>([name](DAskUser& box) {
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            UserActions::Click(box, IDOK);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

TEST_F(CollectionCommands, DeleteAsksAndNeverRemovesTheLastCollection)
{
    ui.AnswerMessageBox(IDNO, "Remove Collection?");
    At(1).Delete();
    EXPECT_EQ(doc.GetDatabase().GetSize(), 2u);

    ui.AnswerMessageBox(IDYES, "Remove Collection?");
    At(1).Delete();
    EXPECT_EQ(doc.GetDatabase().GetSize(), 1u);

    ui.AnswerMessageBox(IDYES, "Remove Collection?");
    ui.AnswerMessageBox(IDOK, "Unable to remove collection.");
    At(0).Delete();
    EXPECT_EQ(doc.GetDatabase().GetSize(), 1u);
}

TEST_F(CollectionCommands, RenameRefusesBlankAndTakenNamesButAcceptsItsOwn)
{
    AnswerName("   ");
    ui.AnswerMessageBox(IDOK, "Blank names not allowed.");
    At(1).Rename();
    AnswerName("a");
    ui.AnswerMessageBox(IDOK, "Collection name already in use!");
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString("B"));

    AnswerName(" b ");
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString(" b ")) << "its own name skips the checks";
    AnswerName("Second");
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString("Second"));

    ui.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDCANCEL); });
    At(1).Rename();
    EXPECT_EQ(At(1).GetName(), CString("Second"));
}

TEST_F(CollectionCommands, CopyFilesTheDuplicateInTheRootFolder)
{
    At(0).Copy();
    ASSERT_EQ(doc.GetDatabase().GetSize(), 3u);
    CollectionRefFolderItem* entry = nullptr;
    EXPECT_TRUE(doc.GetRootFolder().FindCollectionEntry(At(2).GetRef(), entry));
}

TEST_F(CollectionCommands, MakeActiveShowsOnlyTheActiveCollectionHighlighted)
{
    EXPECT_TRUE(At(0).IsHighlighted());
    EXPECT_FALSE(At(1).IsHighlighted());
    At(1).MakeActive();
    EXPECT_FALSE(At(0).IsHighlighted());
    EXPECT_TRUE(At(1).IsHighlighted());
}

TEST_F(CollectionCommands, ShowHideAndHighlightReachObjectsInstrumentsAndAnnotations)
{
    auto* group = new Container;
    At(1).GetBlobs().Add(group);
    auto* instrument = new Instrument;
    At(1).GetInstruments().Add(instrument);
    auto* annotation = new Annotation;
    At(1).GetAnnotations().Add(annotation);

    At(1).HideAll();
    EXPECT_FALSE(group->IsVisible());
    EXPECT_FALSE(instrument->IsShown());
    EXPECT_FALSE(annotation->IsShown());
    At(1).ShowAll();
    EXPECT_TRUE(group->IsVisible() && instrument->IsShown() && annotation->IsShown());
    At(1).ToggleHighlight();
    EXPECT_TRUE(group->IsHighlighted() && instrument->IsHighlighted() && annotation->IsHighlighted());
}

} // namespace
