// "Set Viewpoint": the "View List" dialog over the job's stored views, driven through the View command
// with the operator's answers scripted.
#include "document/JobWindowObserver.h"
#include "document/display/PresetView.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/dialogs/DPresetView.h"
#include "view/dialogs/DViewList.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <vector>

using platform::UserActions;

namespace
{
// Counts the refreshes of the windows that offer the job's views.
class ViewListWatcher : public JobWindowObserver
{
public:
    ViewListWatcher() { RegisterJobWindow(); }
    void OnPresetViewsChanged() override { ++changes; }
    int changes = 0;
};

std::vector<CString> Names(CListBox& list)
{
    std::vector<CString> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        names.push_back(text);
    }
    return names;
}

class ViewListDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40)});
        job.document.m_presetViews.RemoveAll();
        job.view.Render();
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
    }
    void TearDown() override
    {
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    void RunCommand() { job.view.OnCmdMsg(ID_VIEWPOINTS, 0, nullptr, nullptr); }
    static CListBox& List(DViewList& dialog) { return *static_cast<CListBox*>(dialog.GetDlgItem(IDC_VIEW_LIST)); }

    ViewTestJob job;
    platform::testing::ScriptedUi ui;
};
} // namespace

// Reset to Defaults gives the four views; Add Current stores the view under the entered name with the
// zoom; Delete All answered No keeps them; a double click applies the view and closes the dialog.
TEST_F(ViewListDialog, ResetAddDeleteAllAndApply)
{
    ViewListWatcher watcher;
    job.view.ZoomBy(3.0);
    const double scale = job.view.GetScale();
    std::vector<CString> afterReset, afterAdd, afterNo;
    CString viewData;
    int restoreZoomShown = -1;
    ui.AnswerModal<DViewList>([&](DViewList& dialog) {
        UserActions::Click(dialog, IDC_VIEW_RESET_DEFAULTS);
        afterReset = Names(List(dialog));
        UserActions::Click(dialog, IDC_VIEW_ADD_CURRENT);
        afterAdd = Names(List(dialog));
        UserActions::Click(dialog, IDC_VIEW_DELETE_ALL);
        afterNo = Names(List(dialog));
        List(dialog).DoubleClickByOperator(1);
    });
    ui.AnswerModal<DPresetView>([&](DPresetView& dialog) {
        restoreZoomShown = dialog.IsDlgButtonChecked(IDC_VIEW_RESTORE_ZOOM);
        CString text;
        dialog.GetDlgItemText(IDC_VIEW_DATA, text);
        viewData = text;
        UserActions::Type(dialog, IDC_VIEW_NAME, "Mine");
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDNO, "Delete All Views??  Really?");
    RunCommand();

    EXPECT_EQ(afterReset, (std::vector<CString>{"Top", "Front", "Side", "Oblique"}));
    EXPECT_EQ(afterAdd, (std::vector<CString>{"Top", "Front", "Side", "Oblique", "Mine"}));
    EXPECT_EQ(afterNo, afterAdd);
    EXPECT_EQ(restoreZoomShown, 1);
    EXPECT_GE(viewData.Find("Rotation ="), 0);
    EXPECT_EQ(watcher.changes, 2); // Reset and Add; the refused Delete All changed nothing

    ASSERT_EQ(job.document.m_presetViews.GetSize(), 5);
    const PresetView& mine = *job.document.m_presetViews.GetAt(4);
    EXPECT_EQ(mine.m_strName, "Mine");
    EXPECT_TRUE(mine.m_bRestoreZoom);
    EXPECT_DOUBLE_EQ(mine.m_viewScale, scale);
    const PresetView& side = *job.document.m_presetViews.GetAt(2);
    EXPECT_EQ(side.m_rotation.x, -90.0);
    EXPECT_EQ(side.m_rotation.y, -90.0);
    EXPECT_FALSE(side.m_bRestoreZoom);
    EXPECT_FALSE(side.m_hasDisplayMode);

    // "Front" applied with its turn: the job seen along +Y, fitted.
    EXPECT_NEAR(job.view.GetRotationAngles().x, -90.0, 1e-9);
    EXPECT_NEAR(job.view.GetRotationAngles().y, 0.0, 1e-9);
    EXPECT_NEAR(job.view.GetRotationAngles().z, 0.0, 1e-9);
}

// Edit renames and switches the zoom of the selected view; only the dialog's list is refreshed.
// Delete removes the selected one; without a selection the actions do nothing.
TEST_F(ViewListDialog, EditRenamesAndDeleteRemovesTheSelectedView)
{
    job.document.CreateStandardPresetViews();
    ViewListWatcher watcher;
    std::vector<CString> afterEdit, afterDelete, withoutSelection;
    ui.AnswerModal<DViewList>([&](DViewList& dialog) {
        UserActions::Click(dialog, IDC_VIEW_DELETE); // nothing selected
        UserActions::Click(dialog, IDC_VIEW_EDIT);
        withoutSelection = Names(List(dialog));
        UserActions::Select(dialog, IDC_VIEW_LIST, 3);
        UserActions::Click(dialog, IDC_VIEW_EDIT);
        afterEdit = Names(List(dialog));
        UserActions::Select(dialog, IDC_VIEW_LIST, 0);
        UserActions::Click(dialog, IDC_VIEW_DELETE);
        afterDelete = Names(List(dialog));
        UserActions::Click(dialog, IDCANCEL);
    });
    ui.AnswerModal<DPresetView>([&](DPresetView& dialog) {
        CString name;
        dialog.GetDlgItemText(IDC_VIEW_NAME, name);
        EXPECT_EQ(name, "Oblique");
        UserActions::Type(dialog, IDC_VIEW_NAME, "Isometric");
        UserActions::Click(dialog, IDC_VIEW_RESTORE_ZOOM);
        UserActions::Click(dialog, IDOK);
    });
    RunCommand();
    EXPECT_EQ(withoutSelection, (std::vector<CString>{"Top", "Front", "Side", "Oblique"}));
    EXPECT_EQ(afterEdit, (std::vector<CString>{"Top", "Front", "Side", "Isometric"}));
    EXPECT_EQ(afterDelete, (std::vector<CString>{"Front", "Side", "Isometric"}));
    EXPECT_EQ(watcher.changes, 1); // the delete only
    ASSERT_EQ(job.document.m_presetViews.GetSize(), 3);
    EXPECT_TRUE(job.document.m_presetViews.GetAt(2)->m_bRestoreZoom);
    EXPECT_EQ(job.document.m_presetViews.GetAt(2)->m_rotation.x, -70.0);
}
