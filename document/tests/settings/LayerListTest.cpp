// "Layer List" of one object, opened by the job tree's "Layer Info": the object's layers shown by
// name, removed and added, written back on OK only.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/DLayerList.h"
#include "document/settings/VXLayerManager.h"
#include "objects/shapes/CornerShapes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <vector>

namespace layer_list_test
{
using platform::UserActions;

class LayerList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        // Default (0), A (1), C (3): the layer with id 2 was deleted.
        Layers().m_layers.Add(new LayerItem("A", 1));
        Layers().m_layers.Add(new LayerItem("C", 3));
        Layers().m_nNextId = 4;
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(&shape);
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        host.VerifyAllAnswersUsed();
    }
    LayerManager& Layers() { return doc.GetLayerManager(); }

    void PutOn(std::vector<DWORD> ids)
    {
        shape.GetLayerData().AddLayer(ids.front(), true);
        for (size_t i = 1; i < ids.size(); ++i)
            shape.GetLayerData().AddLayer(ids[i], false);
    }
    std::vector<DWORD> Ids()
    {
        const CDWordArray& ids = shape.GetLayerData().GetLayerIds();
        return {ids.GetData(), ids.GetData() + ids.GetSize()};
    }
    // A click on a row of the dialog's layer list.
    static void ClickRow(CDialog& dialog, int row)
    {
        static_cast<CListCtrl&>(UserActions::Control(dialog, IDC_LAYER_LIST)).ClickByOperator(row);
    }
    static std::vector<CString> Rows(DLayerList& dialog)
    {
        std::vector<CString> rows;
        auto& list = static_cast<CListCtrl&>(UserActions::Control(dialog, IDC_LAYER_LIST));
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back(list.GetItemText(i, 0));
        return rows;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    Pyramid& shape = *new Pyramid; // the job owns it once added
};

TEST_F(LayerList, RemovedAndAddedLayersAreWrittenBackOnOK)
{
    PutOn({0, 1, 2}); // 2 names no layer: kept, not shown
    host.AnswerModal<DLayerList>([this](DLayerList& dialog) {
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"Default", "A"}));
        ClickRow(dialog, 1); // "A"
        UserActions::Click(dialog, IDC_LAYER_REMOVE);
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"Default"}));
        host.AnswerModal<DLayerAddToLayers>([](DLayerAddToLayers& chooser) {
            ClickRow(chooser, 2); // "C", whose id is 3
            UserActions::Click(chooser, IDOK);
        });
        UserActions::Click(dialog, IDC_LIST_ADD);
        host.AnswerModal<DLayerAddToLayers>([](DLayerAddToLayers& chooser) {
            ClickRow(chooser, 0); // "Default", already there
            UserActions::Click(chooser, IDOK);
        });
        UserActions::Click(dialog, IDC_LIST_ADD);
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"Default", "C"}));
        UserActions::Click(dialog, IDOK);
    });
    shape.ShowLayerInfo();
    EXPECT_EQ(Ids(), (std::vector<DWORD>{0, 2, 3}));
}

TEST_F(LayerList, RemovingTheLastLayerLeavesDefaultAndNothingSelectedIsRefused)
{
    PutOn({3});
    host.AnswerModal<DLayerList>([this](DLayerList& dialog) {
        host.AnswerMessageBox(IDOK, "Highlight Layers to remove first");
        UserActions::Click(dialog, IDC_LAYER_REMOVE);
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"C"}));
        ClickRow(dialog, 0);
        UserActions::Click(dialog, IDC_LAYER_REMOVE);
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"Default"}));
        UserActions::Click(dialog, IDOK);
    });
    shape.ShowLayerInfo();
    EXPECT_EQ(Ids(), (std::vector<DWORD>{0}));
}

TEST_F(LayerList, CancelLeavesTheObjectsLayersAsTheyWere)
{
    PutOn({0, 1});
    host.AnswerModal<DLayerList>([](DLayerList& dialog) {
        ClickRow(dialog, 0);
        UserActions::Click(dialog, IDC_LAYER_REMOVE);
        UserActions::Click(dialog, IDCANCEL);
    });
    shape.ShowLayerInfo();
    EXPECT_EQ(Ids(), (std::vector<DWORD>{0, 1}));
}
} // namespace layer_list_test
