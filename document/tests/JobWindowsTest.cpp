// How the job reaches its windows: its views through the document's view list with a hint, the
// job tree and the main frame through the job windows they register.
#include "document/CTDoc.h"
#include "document/JobWindowObserver.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "platform/doc/CView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Records what the document tells its windows and views, and compares the record with what each
// call should cause. RecordingWindow stands in for the job tree or main frame and hears through
// the JobWindowObserver register, which is shared by all documents. RecordingView hears through
// the view list of the one document it was added to. The fixture connects one of each to a new
// job, and the tests trigger refreshes, remove items or change who is registered, then read the
// recorded events.
class RecordingWindow : public JobWindowObserver
{
public:
    using JobWindowObserver::RegisterJobWindow;
    using JobWindowObserver::UnregisterJobWindow;

    void OnTreeRefresh(bool repaintOnly) override { events.push_back(repaintOnly ? "repaint tree" : "refresh tree"); }
    // Keeps both the event, for its order among the others, and the pointer, to tell which item
    // was meant.
    void OnItemReleased(DatabaseItem* item) override
    {
        events.push_back("release");
        released.push_back(item);
    }
    void OnWorkingFrameChanged(bool refreshTree) override
    {
        events.push_back(refreshTree ? "working frame and tree" : "working frame");
    }

    std::vector<std::string> events;
    // For comparing addresses only: the items may be gone by the time a test looks.
    std::vector<DatabaseItem*> released;
};

// Stores just the hint; the sender and the object passed along are ignored.
class RecordingView : public CView
{
public:
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(hint); }
    std::vector<LPARAM> hints;
};

class JobWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // Registered after the new document is set up, so nothing from that step is in the record.
        window.RegisterJobWindow();
        doc.AddView(&view);
    }

    // Declared first and so destroyed last: the view and the window go while the document still
    // exists.
    CTDoc doc;
    RecordingWindow window;
    RecordingView view;
};

TEST_F(JobWindows, EachRefreshReachesTheRegisteredWindowsAndTheViews)
{
    // One call with the window events it must cause, in order, and the number of redraw hints the
    // view must get.
    struct Case {
        const char* name;
        std::function<void(CTDoc&)> refresh;
        std::vector<std::string> events;
        std::size_t redraws;
    };
    const std::vector<Case> cases{
        {"UpdateTree", [](CTDoc& d) { d.UpdateTree(); }, {"refresh tree"}, 0},
        {"RepaintTree", [](CTDoc& d) { d.RepaintTree(); }, {"repaint tree"}, 0},
        {"UpdateView", [](CTDoc& d) { d.UpdateView(); }, {}, 1},
        {"UpdateTreeAndView", [](CTDoc& d) { d.UpdateTreeAndView(); }, {"refresh tree"}, 1},
        {"RepaintTreeAndUpdateView", [](CTDoc& d) { d.RepaintTreeAndUpdateView(); }, {"repaint tree"}, 1},
        {"caption", [](CTDoc& d) { d.RefreshMainFrameCaption(false); }, {"working frame"}, 0},
        {"caption and tree", [](CTDoc& d) { d.RefreshMainFrameCaption(true); }, {"working frame and tree"}, 0},
        // Only a job tree's category folders refresh after a change of frame; this window is none.
        {"working frame", [](CTDoc& d) { d.SetWorkingFrame(d.GetWorkingFrameRef()); }, {"working frame"}, 0},
    };
    for (const Case& c : cases) {
        // The window and the view serve all cases, so the record of the previous case must go
        // first.
        window.events.clear();
        view.hints.clear();
        c.refresh(doc);
        EXPECT_EQ(window.events, c.events) << c.name;
        // The parentheses matter: they build a vector of redraws copies of the hint, empty for 0.
        // Braces could be read as a list of two values.
        EXPECT_EQ(view.hints, std::vector<LPARAM>(c.redraws, ViewHint::Redraw)) << c.name;
    }
}

TEST_F(JobWindows, AnItemRemovedFromTheDatabaseIsReleased)
{
    BlobRef frame = doc.GetWorkingFrameRef();
    // Fetched before the removal, because the ref leads nowhere afterwards. From then on the
    // pointer is compared but not followed.
    Blob* object = doc.GetDatabase().GetBlob(frame);
    ASSERT_NE(object, nullptr);
    doc.GetDatabase().RemoveBlob(frame);
    // Comparing whole lists also proves that the release is told once and for no other item.
    EXPECT_EQ(window.released, std::vector<DatabaseItem*>{object});
}

TEST_F(JobWindows, OnlyRegisteredWindowsAreTold)
{
    RecordingWindow unregistered;
    RecordingWindow leaving;
    leaving.RegisterJobWindow();
    // The second registration must have no effect; otherwise the one update below would be
    // recorded twice.
    leaving.RegisterJobWindow();
    doc.UpdateTree();
    EXPECT_EQ(leaving.events, std::vector<std::string>{"refresh tree"}) << "registered once";
    // One call is enough after two registrations, so registrations are not counted.
    leaving.UnregisterJobWindow();
    doc.UpdateTree();
    EXPECT_EQ(leaving.events.size(), 1u);
    EXPECT_TRUE(unregistered.events.empty());
    // The fixture's window stays registered throughout and hears both updates.
    EXPECT_EQ(window.events.size(), 2u);
}

TEST_F(JobWindows, ADestroyedWindowIsNotToldAnyMore)
{
    auto destroyed = std::make_unique<RecordingWindow>();
    destroyed->RegisterJobWindow();
    // The address is taken as a base pointer while the object still lives, since the register
    // holds base pointers. It is only compared later.
    const JobWindowObserver* gone = destroyed.get();
    destroyed.reset();
    doc.UpdateTree();
    // Looks into the register itself: a leftover entry is found here even if telling it happened
    // to do no visible harm.
    for (const JobWindowObserver* registered : JobWindowObserver::GetRegistered())
        EXPECT_NE(registered, gone);
    EXPECT_EQ(window.events, std::vector<std::string>{"refresh tree"});
}

TEST_F(JobWindows, AnUpdateReachesOnlyTheViewsOfItsDocument)
{
    CTDoc other;
    RecordingView elsewhere;
    // The second document has its own view list, so its view must stay silent when the first
    // document updates.
    other.AddView(&elsewhere);
    doc.UpdateView();
    EXPECT_EQ(view.hints, std::vector<LPARAM>{ViewHint::Redraw});
    EXPECT_TRUE(elsewhere.hints.empty());
}

TEST_F(JobWindows, ARemovedCollectionReleasesItsObjectsBeforeTheyGo)
{
    CollectionArray& database = doc.GetDatabase();
    const CollectionRef other = database.FindOrCreateCollection("Other");
    auto* group = new Container;
    group->SetName("G");
    database.GetCollection(other)->GetBlobs().Add(group);
    // The counterpart in the active collection: it must not be reported when the other collection
    // goes.
    auto* kept = new Container;
    kept->SetName("Kept");
    database.GetActiveCollection()->GetBlobs().Add(kept);
    // Drops whatever the setup above may have recorded, so the list holds releases from the
    // removal alone.
    window.released.clear();

    ASSERT_TRUE(database.RemoveCollection(other));
    // Exactly the removed collection's group is reported, once, and "Kept" is not.
    EXPECT_EQ(window.released, std::vector<DatabaseItem*>{group});
}

} // namespace
