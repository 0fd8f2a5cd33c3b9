// The Explorer page: "My Computer" with its places as drives; a folder's contents are read again at
// every expansion and selection, hidden files and the system's folders are left out, a folder gone
// since it was listed disappears, and a double click on a file hands it to the job's import.
#include "controls/CDriveBrowser.h"
#include "document/CTDoc.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::vector<CString> Labels(const CDriveBrowser& tree, HTREEITEM parent)
{
    std::vector<CString> labels;
    for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node))
        labels.push_back(tree.GetItemText(node));
    return labels;
}

HTREEITEM Find(const CDriveBrowser& tree, HTREEITEM parent, const CString& label)
{
    for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node))
        if (tree.GetItemText(node) == label)
            return node;
    return nullptr;
}

class DriveBrowser : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(Dir() / "Reports" / "2026");
        fs::create_directories(Dir() / "Plans");
        fs::create_directories(Dir() / ".cache");
        ScratchFolder::Write(Dir() / "Plans" / "a.mp", "x");
        ScratchFolder::Write(Dir() / "bracket.dov", "x");
        ScratchFolder::Write(Dir() / "arm.dov", "x");
        ScratchFolder::Write(Dir() / ".hidden.dov", "x");
        ASSERT_TRUE(pane.CreateEx(0, nullptr, "Pane", WS_POPUP, CRect(0, 0, 200, 300), nullptr, 0));
        ASSERT_TRUE(tree.CreateInPane(&pane, CString(data.path().c_str()) + "/"));
        root = tree.GetRootItem();
        ASSERT_NE(root, nullptr);
        dataNode = Find(tree, root, data.path().c_str());
        ASSERT_NE(dataNode, nullptr);
    }
    void TearDown() override { pane.DestroyWindow(); }
    fs::path Dir() const { return fs::path(data.path()); }

    ScratchFolder data;
    CWnd pane;
    CDriveBrowser tree;
    HTREEITEM root = nullptr;
    HTREEITEM dataNode = nullptr;
};

TEST_F(DriveBrowser, MyComputerHoldsThePlacesAsDrivesWithTheirPaths)
{
    EXPECT_EQ(tree.GetItemText(root), CString(CDriveBrowser::kRootLabel));
    EXPECT_EQ(tree.GetNextSiblingItem(root), nullptr);
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
    const std::vector<CString> drives = Labels(tree, root);
    ASSERT_GE(drives.size(), 2u);
    EXPECT_EQ(drives.front(), CString(data.path().c_str()));
    EXPECT_EQ(drives.back(), CString("/"));
    for (HTREEITEM drive = tree.GetChildItem(root); drive; drive = tree.GetNextSiblingItem(drive)) {
        EXPECT_TRUE(tree.ItemHasChildren(drive)) << "a placeholder offers the expand button";
        EXPECT_FALSE(tree.GetItemState(drive, TVIS_EXPANDED) & TVIS_EXPANDED);
        int image = -1, selected = -1;
        tree.GetItemImage(drive, image, selected);
        EXPECT_EQ(image, CDriveBrowser::FixedDrive);
    }
    EXPECT_EQ(tree.GetItemPath(root), CString(CDriveBrowser::kRootLabel));
    EXPECT_EQ(tree.GetItemPath(dataNode), CString(data.path().c_str()));
    EXPECT_EQ(tree.GetItemPath(Find(tree, root, "/")), CString("/"));
}

TEST_F(DriveBrowser, ExpandingListsFoldersAndVisibleFilesInNameOrder)
{
    ASSERT_TRUE(tree.ExpandByOperator(dataNode, true));
    // In the tree's order (names without regard to case). A hidden folder is listed (it is not the
    // system's); hidden files are not.
    EXPECT_EQ(Labels(tree, dataNode), (std::vector<CString>{".cache", "arm.dov", "bracket.dov", "Plans", "Reports"}));
    HTREEITEM reports = Find(tree, dataNode, "Reports");
    HTREEITEM plans = Find(tree, dataNode, "Plans");
    EXPECT_TRUE(tree.ItemHasChildren(reports)) << "it holds a folder";
    EXPECT_FALSE(tree.ItemHasChildren(plans)) << "it holds files only";
    int image = -1, selected = -1;
    tree.GetItemImage(reports, image, selected);
    EXPECT_EQ(image, CDriveBrowser::Folder);
    EXPECT_EQ(selected, CDriveBrowser::OpenFolder);
    tree.GetItemImage(Find(tree, dataNode, "arm.dov"), image, selected);
    EXPECT_EQ(image, CDriveBrowser::File);

    const CString reportsPath = tree.GetItemPath(reports);
    EXPECT_EQ(reportsPath, CString((Dir() / "Reports").c_str()));
    EXPECT_EQ(tree.ListFolder(tree.InsertItem("scratch"), CString(data.path().c_str())), 3);
    EXPECT_EQ(tree.ListFolder(tree.InsertItem("scratch"), CString((Dir() / "missing").c_str())), 0);
    EXPECT_EQ(tree.GetCurrentPath(), CString(data.path().c_str()));

    // The system's pseudo file systems are not under the root.
    HTREEITEM slash = Find(tree, root, "/");
    ASSERT_TRUE(tree.ExpandByOperator(slash, true));
    const std::vector<CString> top = Labels(tree, slash);
    for (const char* pseudo : {"proc", "sys", "dev"})
        EXPECT_EQ(std::find(top.begin(), top.end(), CString(pseudo)), top.end()) << pseudo;
    EXPECT_NE(std::find(top.begin(), top.end(), CString("usr")), top.end());
    EXPECT_EQ(tree.GetItemPath(Find(tree, slash, "usr")), CString("/usr"));
}

TEST_F(DriveBrowser, ContentsAreReadAgainAndVanishedFoldersGo)
{
    ASSERT_TRUE(tree.ExpandByOperator(dataNode, true));
    HTREEITEM plans = Find(tree, dataNode, "Plans");
    ASSERT_TRUE(tree.ExpandByOperator(Find(tree, dataNode, "Reports"), true));

    ScratchFolder::Write(Dir() / "new.dov", "x");
    fs::remove(Dir() / "arm.dov");
    ASSERT_TRUE(tree.ExpandByOperator(dataNode, false));
    EXPECT_TRUE(tree.ItemHasChildren(dataNode));
    ASSERT_TRUE(tree.ExpandByOperator(dataNode, true));
    EXPECT_EQ(Labels(tree, dataNode), (std::vector<CString>{".cache", "bracket.dov", "new.dov", "Plans", "Reports"}));

    // Selecting a folder reads it too.
    plans = Find(tree, dataNode, "Plans");
    ScratchFolder::Write(Dir() / "Plans" / "b.mp", "x");
    tree.ClickByOperator(plans);
    EXPECT_EQ(Labels(tree, plans), (std::vector<CString>{"a.mp", "b.mp"}));
    EXPECT_EQ(tree.GetCurrentPath(), CString((Dir() / "Plans").c_str()));
    // A folder of files only loses its expand button once collapsed.
    ASSERT_TRUE(tree.ExpandByOperator(plans, true));
    ASSERT_TRUE(tree.ExpandByOperator(plans, false));
    EXPECT_FALSE(tree.ItemHasChildren(plans));

    // Removed since it was listed: expanding it deletes the node.
    HTREEITEM reports = Find(tree, dataNode, "Reports");
    ASSERT_TRUE(tree.ExpandByOperator(reports, false));
    fs::remove_all(Dir() / "Reports");
    EXPECT_FALSE(tree.ExpandByOperator(reports, true));
    EXPECT_EQ(Find(tree, dataNode, "Reports"), nullptr);
}

TEST_F(DriveBrowser, DoubleClickImportsAFileButNotAFolderWithContents)
{
    platform::testing::ScriptedUi ui;
    CTDoc document;
    SetCurrentDoc(&document);
    ASSERT_TRUE(tree.ExpandByOperator(dataNode, true));
    tree.DoubleClickByOperator(Find(tree, dataNode, "Plans"));
    EXPECT_TRUE(ui.Prompts().empty());
    // The job file is not a job: reading it and the merge say so.
    ui.AnswerMessageBox(IDOK);
    ui.AnswerMessageBox(IDOK, "Could not open the incoming document for merging!");
    tree.DoubleClickByOperator(Find(tree, dataNode, "bracket.dov"));
    EXPECT_EQ(ui.MessageTexts().size(), 2u);
    SetCurrentDoc(nullptr);
}
} // namespace
