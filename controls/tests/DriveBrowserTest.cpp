// The Explorer page: it opens on the job data folder and lists its folders, then its files, and
// leaves out hidden entries and the system's pseudo file systems.
#include "controls/CDriveBrowser.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{

std::vector<CString> Labels(const CDriveBrowser& tree, HTREEITEM parent)
{
    std::vector<CString> labels;
    for (HTREEITEM node = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); node;
         node = tree.GetNextSiblingItem(node))
        labels.push_back(tree.GetItemText(node));
    return labels;
}

HTREEITEM Find(const CDriveBrowser& tree, HTREEITEM parent, const CString& label)
{
    for (HTREEITEM node = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); node;
         node = tree.GetNextSiblingItem(node))
        if (tree.GetItemText(node) == label)
            return node;
    return nullptr;
}

} // namespace

TEST(DriveBrowser, OpensOnTheDataFolderWithItsFoldersThenItsJobFiles)
{
    ScratchFolder data;
    std::filesystem::create_directories(data / "Reports");
    std::filesystem::create_directories(data / ".cache");
    ScratchFolder::Write(data / "bracket.dov", "x");
    ScratchFolder::Write(data / "arm.dov", "x");
    ScratchFolder::Write(data / ".hidden.dov", "x");

    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "Pane", WS_POPUP, CRect(0, 0, 200, 300), nullptr, 0));
    CDriveBrowser tree;
    ASSERT_TRUE(tree.CreateInPane(&pane, CString(data.path().c_str()) + "/"));

    HTREEITEM start = tree.GetRootItem();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(tree.GetItemText(start), CString(data.path().c_str()));
    EXPECT_EQ(tree.GetSelectedItem(), start);
    EXPECT_EQ(Labels(tree, start), (std::vector<CString>{"Reports", "arm.dov", "bracket.dov"}));
    EXPECT_EQ(tree.GetPath(Find(tree, start, "bracket.dov")), CString((data / "bracket.dov").c_str()));
    EXPECT_FALSE(tree.ItemHasChildren(Find(tree, start, "Reports"))) << "an empty folder has nothing to open";

    // The file system root is there too, without the kernel's pseudo file systems.
    HTREEITEM root = Find(tree, nullptr, "/");
    ASSERT_NE(root, nullptr);
    tree.ExpandByOperator(root, true);
    const std::vector<CString> top = Labels(tree, root);
    for (const char* pseudo : {"proc", "sys", "dev"})
        EXPECT_EQ(std::find(top.begin(), top.end(), CString(pseudo)), top.end()) << pseudo;
    EXPECT_NE(std::find(top.begin(), top.end(), CString("usr")), top.end());
    pane.DestroyWindow();
}
