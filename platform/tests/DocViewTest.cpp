// A document's views: the view list, and UpdateAllViews reaching every view but the sender with
// the hint and its object; a document closed with the application.
#include "platform/doc/CDocument.h"
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/doc/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

struct Update {
    CView* sender;
    LPARAM hint;
    CObject* hintObject;
    bool operator==(const Update&) const = default;
};

class RecordingView : public CView
{
public:
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override
    {
        updates.push_back({sender, hint, hintObject});
    }
    std::vector<Update> updates;
};

class Detail : public CObject
{
};

std::vector<CView*> ViewsOf(const CDocument& document)
{
    std::vector<CView*> views;
    for (POSITION position = document.GetFirstViewPosition(); position;)
        views.push_back(document.GetNextView(position));
    return views;
}

TEST(DocumentViews, AnUpdateReachesEveryViewButTheSenderWithItsHint)
{
    CDocument document;
    RecordingView first, second;
    document.AddView(&first);
    document.AddView(&second);
    Detail detail;
    document.UpdateAllViews(&first, 7, &detail);
    EXPECT_TRUE(first.updates.empty());
    EXPECT_EQ(second.updates, (std::vector<Update>{{&first, 7, &detail}}));

    document.UpdateAllViews(nullptr);
    EXPECT_EQ(first.updates, (std::vector<Update>{{nullptr, 0, nullptr}}));
    EXPECT_EQ(second.updates.size(), 2u);
}

TEST(DocumentViews, TheListKeepsTheOrderAndEachViewOnce)
{
    CDocument document;
    RecordingView first, second;
    document.AddView(&first);
    document.AddView(&second);
    document.AddView(&first);
    EXPECT_EQ(ViewsOf(document), (std::vector<CView*>{&first, &second}));
    EXPECT_EQ(first.GetDocument(), &document);

    document.RemoveView(&first);
    EXPECT_EQ(ViewsOf(document), std::vector<CView*>{&second});
    EXPECT_EQ(first.GetDocument(), nullptr);
    document.UpdateAllViews(nullptr);
    EXPECT_TRUE(first.updates.empty());
}

TEST(DocumentViews, AViewShowsOneDocumentAtATime)
{
    CDocument former, current;
    RecordingView view;
    former.AddView(&view);
    current.AddView(&view);
    EXPECT_EQ(view.GetDocument(), &current);
    EXPECT_TRUE(ViewsOf(former).empty());
}

TEST(DocumentViews, ADestroyedViewLeavesAndADestroyedDocumentLetsGo)
{
    CDocument document;
    auto gone = std::make_unique<RecordingView>();
    RecordingView kept;
    document.AddView(gone.get());
    document.AddView(&kept);
    gone.reset();
    EXPECT_EQ(ViewsOf(document), std::vector<CView*>{&kept});

    auto shortLived = std::make_unique<CDocument>();
    shortLived->AddView(&kept);
    shortLived.reset();
    EXPECT_EQ(kept.GetDocument(), nullptr);
}

int closedDocuments = 0;
bool closedEmpty = false;

class ClosingDocument : public CDocument
{
    DECLARE_DYNCREATE(ClosingDocument)
public:
    void OnCloseDocument() override
    {
        CDocument::OnCloseDocument();
        closedEmpty = data.empty();
        ++closedDocuments;
    }
    void DeleteContents() override { data.clear(); }
    std::vector<int> data;
};
IMPLEMENT_DYNCREATE(ClosingDocument, CDocument)

TEST(DocumentViews, ClosingTheApplicationsDocumentsClosesEachOnceAndEmptiesIt)
{
    platform::ScriptedUiHost host;
    CWinApp app{"Notes"};
    auto* docTemplate = new CSingleDocTemplate(1, RUNTIME_CLASS(ClosingDocument));
    app.AddDocTemplate(docTemplate);
    auto* document = dynamic_cast<ClosingDocument*>(docTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(document, nullptr);
    document->data = {1, 2, 3};
    RecordingView view;
    document->AddView(&view);
    closedDocuments = 0;
    app.CloseAllDocuments(FALSE);
    EXPECT_EQ(closedDocuments, 1);
    EXPECT_TRUE(closedEmpty);
    EXPECT_EQ(view.GetDocument(), nullptr) << "the document is gone";
    app.CloseAllDocuments(FALSE);
    EXPECT_EQ(closedDocuments, 1);
}

} // namespace
