// "Layer Manager": the job's layers with their object counts, and the layer operations its buttons
// apply to the selected layers.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/DLayerManager.h"
#include "document/settings/VXLayerManager.h"
#include "document/surfaces/ShapeManager.h"
#include "objects/TrimmedSurf.h"
#include "objects/shapes/CornerShapes.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layer_manager_dialog_test
{
using platform::UserActions;

class LayerManagerDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        Layers().m_layers.Add(new LayerItem("A", 1));
        Layers().m_layers.Add(new LayerItem("C", 3));
        Layers().m_nNextId = 4;
        plain = Add("plain", {0});
        onA = Add("onA", {1});
        onAandC = Add("onAandC", {1, 3});
        onAandC->SetVisible(false, true);
        doc.ShowLayerManager();
        dialog = dynamic_cast<DLayerManager*>(Layers().GetDialogTracker().GetDlg());
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        Layers().GetDialogTracker().CloseDialog();
        SetCurrentDoc(nullptr);
        host.VerifyAllAnswersUsed();
    }
    VXLayerManager& Layers() { return doc.GetLayerManager(); }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    Blob* Add(const char* name, std::vector<DWORD> ids)
    {
        auto* shape = new Pyramid;
        shape->SetName(name);
        Objects().Add(shape);
        shape->GetLayerData().AddLayer(ids.front(), true);
        for (size_t i = 1; i < ids.size(); ++i)
            shape->GetLayerData().AddLayer(ids[i], false);
        return shape;
    }
    CListCtrl& List() { return static_cast<CListCtrl&>(UserActions::Control(*dialog, IDC_LAYER_LIST)); }
    // Each row as "name objects visible".
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < List().GetItemCount(); ++i)
            rows.push_back(std::string(List().GetItemText(i, 0).GetString()) + " " +
                           List().GetItemText(i, 1).GetString() + " " + List().GetItemText(i, 2).GetString());
        return rows;
    }
    void SelectOnly(std::vector<int> rows)
    {
        for (int i = 0; i < List().GetItemCount(); ++i)
            List().SetItemState(i, 0, LVIS_SELECTED);
        for (int row : rows)
            List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    std::vector<std::string> Visible()
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < Objects().GetSize(); ++i) {
            Blob* object = Objects().GetAt(BlobIndex(int(i)));
            if (dynamic_cast<Pyramid*>(object) && object->IsVisible())
                names.push_back(object->GetName().GetString());
        }
        return names;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < Objects().GetSize(); ++i)
            if (auto* object = dynamic_cast<Pyramid*>(Objects().GetAt(BlobIndex(int(i)))))
                names.push_back(object->GetName().GetString());
        return names;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    DLayerManager* dialog = nullptr;
    Blob* plain = nullptr;
    Blob* onA = nullptr;
    Blob* onAandC = nullptr;
};

TEST_F(LayerManagerDialog, ListsEveryLayerWithItsObjectsAndFollowsVisibility)
{
    doc.ShowLayerManager(); // a second opening brings the same window
    EXPECT_EQ(Layers().GetDialogTracker().GetDlg(), dialog);
    // The job's world frame is on the Default layer too.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Default 2 2", "A 2 1", "C 1 0"}));
    onAandC->SetVisible(true, false); // a visibility change refills the open list
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Default 2 2", "A 2 2", "C 1 1"}));
}

TEST_F(LayerManagerDialog, AnyObjectsVisibilityChangeRefillsTheActiveJobsList)
{
    plain->SetVisible(false, true); // sparing the list: its counts are now stale
    EXPECT_EQ(Rows()[0], "Default 2 2");
    Pyramid outside; // in no job
    outside.SetVisible(false, false);
    EXPECT_EQ(Rows()[0], "Default 2 1");
}

TEST_F(LayerManagerDialog, HideShowAndTheirOnlyFormsWorkOnTheSelectedLayers)
{
    SelectOnly({});
    UserActions::Click(*dialog, IDC_LAYER_HIDE); // nothing selected: nothing happens
    EXPECT_EQ(Visible(), (std::vector<std::string>{"plain", "onA"}));

    SelectOnly({1});
    UserActions::Click(*dialog, IDC_LAYER_HIDE);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(Rows()[1], "A 2 0");
    SelectOnly({2});
    UserActions::Click(*dialog, IDC_LAYER_SHOW);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"plain", "onAandC"}));
    SelectOnly({2}); // the refilled list has no selection
    UserActions::Click(*dialog, IDC_LAYER_SHOW_ONLY);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"onAandC"}));
    SelectOnly({2});
    UserActions::Click(*dialog, IDC_LAYER_HIDE_ONLY);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"plain", "onA"}));

    SelectOnly({});
    UserActions::Click(*dialog, IDC_LAYER_SHOW_ALL);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"plain", "onA", "onAandC"}));
    UserActions::Click(*dialog, IDC_LAYER_HIDE_ALL);
    EXPECT_EQ(Visible(), (std::vector<std::string>{}));
}

TEST_F(LayerManagerDialog, DeletingLayersKeepsDefaultAndItsObjects)
{
    SelectOnly({0, 1});
    UserActions::Click(*dialog, IDC_LAYER_DELETE_WITH_ENTITIES);
    EXPECT_EQ(Names(), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Default 2 2", "C 0 0"}));

    Blob* kept = Add("kept", {3});
    SelectOnly({1});
    UserActions::Click(*dialog, IDC_LAYER_DELETE_LEAVE_ENTITIES);
    EXPECT_EQ(Names(), (std::vector<std::string>{"plain", "kept"}));
    EXPECT_TRUE(kept->GetLayerData().IsOnLayer(0));
    EXPECT_EQ(kept->GetLayerData().GetLayerIds().GetSize(), 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Default 3 3"}));
}

TEST_F(LayerManagerDialog, RenameAsksForEachLayerButDefaultAndNewLayersHoldTheVisibleObjects)
{
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.m_strPrompt, "Rename Layer A to");
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Frames");
        UserActions::Click(box, IDOK);
    });
    SelectOnly({0, 1});
    UserActions::Click(*dialog, IDC_LAYER_RENAME);
    EXPECT_EQ(Layers().m_layers[0].m_strName, "Default");
    EXPECT_EQ(Layers().m_layers[1].m_strName, "Frames");

    host.AnswerModal<DAskUser>([](DAskUser& box) {
        CString proposed;
        box.GetDlgItemText(olmarek::IDC_ASK_VALUE, proposed);
        EXPECT_EQ(proposed, "New Layer");
        UserActions::Click(box, IDOK);
    });
    UserActions::Click(*dialog, IDC_LAYER_NEW);
    ASSERT_EQ(Layers().m_layers.GetSize(), 4u);
    EXPECT_EQ(Layers().m_layers[3].m_nId, 4);
    EXPECT_EQ(Rows()[3], "New Layer 3 3"); // the frame, plain and onA; not the hidden one
    EXPECT_FALSE(onAandC->GetLayerData().IsOnLayer(4));
}

TEST_F(LayerManagerDialog, AnInvalidatedSurfaceShapeRefillsTheOpenListUnlessQuiet)
{
    plain->SetVisible(false, true); // sparing the list: its counts are now stale
    ASSERT_EQ(Rows()[0], "Default 2 2");
    doc.m_pShapeManager->Invalidate(1);
    EXPECT_EQ(Rows()[0], "Default 2 2");
    EXPECT_FALSE(doc.m_pShapeManager->IsBuilt());
    doc.m_pShapeManager->Invalidate(0);
    EXPECT_EQ(Rows()[0], "Default 2 1");
    EXPECT_FALSE(doc.m_pShapeManager->IsBuilt());
}

TEST_F(LayerManagerDialog, OnlyAChangeOfVisibilityRefillsTheOpenList)
{
    List().SetItemText(0, 0, "stale");
    plain->SetVisible(true, false); // visible already: nothing happens
    EXPECT_EQ(List().GetItemText(0, 0), "stale");
    plain->SetVisible(false, true); // changed, but told not to refill
    EXPECT_EQ(List().GetItemText(0, 0), "stale");
    plain->SetVisible(true, false);
    EXPECT_EQ(Rows().front(), "Default 2 2");
}
TEST_F(LayerManagerDialog, ASurfaceShownOrHiddenRefillsTheListThroughTheJobShapeUnlessSpared)
{
    auto* surface = new TrimmedSurf;
    surface->SetName("skin");
    Objects().Add(surface);
    surface->GetLayerData().AddLayer(0, true);
    List().SetItemText(0, 0, "stale");
    surface->SetVisible(false, true); // spared: the shape forgets the surface, the list stays
    EXPECT_EQ(List().GetItemText(0, 0), "stale");
    EXPECT_FALSE(doc.m_pShapeManager->IsBuilt());
    surface->SetVisible(true, false);
    EXPECT_EQ(Rows().front(), "Default 3 3");
    EXPECT_FALSE(doc.m_pShapeManager->IsBuilt());
    // Hiding it again without sparing refills the counts.
    surface->SetVisible(false, false);
    EXPECT_EQ(Rows().front(), "Default 3 2");
}

} // namespace layer_manager_dialog_test
