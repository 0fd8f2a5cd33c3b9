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
#include <map>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Reads only the direct children of `parent`, in sibling order, so comparing the whole result
// checks the tree's sorting as well as which entries are there. A node without children gives an
// empty vector.
std::vector<CString> Labels(const CDriveBrowser& tree, HTREEITEM parent)
{
    std::vector<CString> labels;
    for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node))
        labels.push_back(tree.GetItemText(node));
    return labels;
}

// Returns the first direct child whose text equals `label` exactly, case included, or nullptr.
// Tests look nodes up by label because a folder's child nodes do not outlast the next reading of
// that folder.
HTREEITEM Find(const CDriveBrowser& tree, HTREEITEM parent, const CString& label)
{
    for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node))
        if (tree.GetItemText(node) == label)
            return node;
    return nullptr;
}

// Each test gets its own folder tree and its own mount table, so nothing in the expected drives
// after "/" depends on the machine. The two scratch folders are declared before the windows and
// are therefore destroyed after them.
class DriveBrowser : public testing::Test
{
protected:
    void SetUp() override
    {
        // The three folders differ on purpose: Reports holds a subfolder, Plans will hold a file
        // only, and .cache has a hidden name. The expand-button and hidden-entry checks rest on
        // these differences.
        fs::create_directories(Dir() / "Reports" / "2026");
        fs::create_directories(Dir() / "Plans");
        fs::create_directories(Dir() / ".cache");
        ScratchFolder::Write(Dir() / "Plans" / "a.mp", "x");
        ScratchFolder::Write(Dir() / "bracket.dov", "x");
        ScratchFolder::Write(Dir() / "arm.dov", "x");
        ScratchFolder::Write(Dir() / ".hidden.dov", "x");
        // The mounted file systems: the root, a CD-ROM, a RAM disk and a network share (a blank in
        // its path), and file systems that are no drives or whose folder is gone.
        for (const char* folder : {"cdrom", "ram", "net share", "kernel"})
            fs::create_directories(Mounts() / folder);
        // Prefix of the mount points below; the table has to name the real scratch path, since a
        // drive is shown only if its folder exists.
        const std::string at = mounts.path();
        // Each line has the layout of a Linux mount table: device, mount point, type, options and
        // two numbers. Blanks separate the fields, so a blank inside a path is written as the
        // octal escape \040; the doubled backslash puts those four characters in the file, and
        // they must be read back as "net share". The kernel folder exists, so only its type can
        // exclude it, while /gone has an acceptable type but was never created.
        ScratchFolder::Write(Mounts() / "mounts",
                             "/dev/vda / ext4 rw,relatime 0 0\n"
                             "/dev/sr0 " + at + "/cdrom iso9660 ro 0 0\n"
                             "tmpfs " + at + "/ram tmpfs rw 0 0\n"
                             "server:/export " + at + "/net\\040share nfs4 rw 0 0\n"
                             "none " + at + "/kernel debugfs rw 0 0\n"
                             "/dev/sdc1 " + at + "/gone ext4 rw 0 0\n"
                             "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                             "tmpfs /dev/shm tmpfs rw 0 0\n");
        ASSERT_TRUE(pane.CreateEx(0, nullptr, "Pane", WS_POPUP, CRect(0, 0, 200, 300), nullptr, 0));
        // The pane must exist before the tree is created in it. The data folder is passed with a
        // trailing slash but looked up below without one, so the tree has to drop it. The last
        // argument makes the tree read the table written above.
        ASSERT_TRUE(tree.CreateInPane(&pane, CString(data.path().c_str()) + "/", CString((Mounts() / "mounts").c_str())));
        root = tree.GetRootItem();
        ASSERT_NE(root, nullptr);
        dataNode = Find(tree, root, data.path().c_str());
        ASSERT_NE(dataNode, nullptr);
    }
    // The parent window goes while the tree object and both folders still exist; the members are
    // destroyed only afterwards.
    void TearDown() override { pane.DestroyWindow(); }
    fs::path Dir() const { return fs::path(data.path()); }
    fs::path Mounts() const { return fs::path(mounts.path()); }

    ScratchFolder data;
    ScratchFolder mounts;
    CWnd pane;
    CDriveBrowser tree;
    HTREEITEM root = nullptr;
    // Stays usable through a whole test, because reading the data folder again replaces the nodes
    // below it and not the node itself.
    HTREEITEM dataNode = nullptr;
};

TEST_F(DriveBrowser, MyComputerHoldsThePlacesAndTheMountedDrivesWithTheirPaths)
{
    EXPECT_EQ(tree.GetItemText(root), CString(CDriveBrowser::kRootLabel));
    EXPECT_EQ(tree.GetNextSiblingItem(root), nullptr);
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
    const std::vector<CString> drives = Labels(tree, root);
    // The data folder and "/" are certain. Other places may stand between them depending on the
    // machine, so only the first entry and the run from "/" to the end are compared exactly.
    ASSERT_GE(drives.size(), 2u);
    EXPECT_EQ(drives.front(), CString(data.path().c_str()));
    // After the places, the drives in path order with their type's image; no other file system.
    const auto first = std::find(drives.begin(), drives.end(), CString("/"));
    ASSERT_NE(first, drives.end());
    const std::string at = mounts.path();
    // The table lists cdrom, ram, net share, but the expected order is cdrom, net share, ram: the
    // drives are sorted by path and not left in table order. The kernel, gone, cgroup and /dev/shm
    // lines must leave no node.
    EXPECT_EQ(std::vector<CString>(first, drives.end()),
              (std::vector<CString>{"/", (at + "/cdrom").c_str(), (at + "/net share").c_str(), (at + "/ram").c_str()}));
    // Holds just the drives that come from the mount table. A node not found here is one of the
    // places, for which the check below expects the fixed-drive image.
    const std::map<CString, int> images = {{"/", CDriveBrowser::FixedDrive},
                                           {(at + "/cdrom").c_str(), CDriveBrowser::CdDrive},
                                           {(at + "/net share").c_str(), CDriveBrowser::FixedDrive},
                                           {(at + "/ram").c_str(), CDriveBrowser::CdDrive}};
    for (HTREEITEM drive = tree.GetChildItem(root); drive; drive = tree.GetNextSiblingItem(drive)) {
        EXPECT_TRUE(tree.ItemHasChildren(drive)) << "a placeholder offers the expand button";
        EXPECT_FALSE(tree.GetItemState(drive, TVIS_EXPANDED) & TVIS_EXPANDED);
        // Starting at -1, which is no image, keeps a failed query from passing as a match.
        int image = -1, selected = -1;
        tree.GetItemImage(drive, image, selected);
        const auto expected = images.find(tree.GetItemText(drive));
        EXPECT_EQ(image, expected == images.end() ? CDriveBrowser::FixedDrive : expected->second)
            << tree.GetItemText(drive).GetString();
        EXPECT_EQ(selected, image);
    }
    // The root stands for no folder, so its path is its own label.
    EXPECT_EQ(tree.GetItemPath(root), CString(CDriveBrowser::kRootLabel));
    EXPECT_EQ(tree.GetItemPath(dataNode), CString(data.path().c_str()));
    EXPECT_EQ(tree.GetItemPath(Find(tree, root, "/")), CString("/"));
}

// Needs no fixture: the image is worked out from the type and the mount point alone, without a
// window or a real mount.
TEST(DriveBrowserTypes, EachFileSystemTypeHasItsImageOrIsNotShown)
{
    // An image of -1 means that the file system is not shown. The type alone does not decide:
    // tmpfs at /scratch is a drive, but at /run, /run/user/1000 or /dev/shm it is not. Lying below
    // /run does not hide a drive either, as the exfat card shows.
    const struct {
        const char* type;
        const char* mountPoint;
        int image;
    } cases[] = {
        {"ext4", "/", CDriveBrowser::FixedDrive},
        {"xfs", "/data", CDriveBrowser::FixedDrive},
        {"overlay", "/", CDriveBrowser::FixedDrive},
        {"nfs4", "/mnt/share", CDriveBrowser::FixedDrive},
        {"cifs", "/mnt/office", CDriveBrowser::FixedDrive},
        {"vfat", "/media/USB", CDriveBrowser::RemovableDrive},
        {"exfat", "/run/media/op/CARD", CDriveBrowser::RemovableDrive},
        {"iso9660", "/media/cdrom", CDriveBrowser::CdDrive},
        {"udf", "/mnt/dvd", CDriveBrowser::CdDrive},
        {"tmpfs", "/scratch", CDriveBrowser::CdDrive},
        {"ramfs", "/mnt/ram", CDriveBrowser::CdDrive},
        {"tmpfs", "/run", -1},
        {"tmpfs", "/run/user/1000", -1},
        {"tmpfs", "/dev/shm", -1},
        {"proc", "/proc", -1},
        {"sysfs", "/sys", -1},
        {"cgroup2", "/sys/fs/cgroup", -1},
        {"debugfs", "/mnt/debug", -1},
        {"squashfs", "/snap/core/1", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDriveBrowser::DriveImage(c.type, c.mountPoint), c.image) << c.type << " " << c.mountPoint;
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
    // A folder has a separate image for the selected state, unlike a drive, which uses the same
    // one for both.
    EXPECT_EQ(selected, CDriveBrowser::OpenFolder);
    tree.GetItemImage(Find(tree, dataNode, "arm.dov"), image, selected);
    EXPECT_EQ(image, CDriveBrowser::File);

    const CString reportsPath = tree.GetItemPath(reports);
    EXPECT_EQ(reportsPath, CString((Dir() / "Reports").c_str()));
    // The result is 3 although five entries are visible: it agrees with the folders .cache, Plans
    // and Reports, without the two files. A missing folder gives 0 and no error. The scratch nodes
    // are inserted outside the data folder's node, so they do not disturb the lookups here.
    EXPECT_EQ(tree.ListFolder(tree.InsertItem("scratch"), CString(data.path().c_str())), 3);
    EXPECT_EQ(tree.ListFolder(tree.InsertItem("scratch"), CString((Dir() / "missing").c_str())), 0);
    EXPECT_EQ(tree.GetCurrentPath(), CString(data.path().c_str()));

    // The system's pseudo file systems are not under the root.
    HTREEITEM slash = Find(tree, root, "/");
    // This reads the machine's real root folder, so only names that can be relied on are checked,
    // not the whole list.
    ASSERT_TRUE(tree.ExpandByOperator(slash, true));
    const std::vector<CString> top = Labels(tree, slash);
    for (const char* pseudo : {"proc", "sys", "dev"})
        EXPECT_EQ(std::find(top.begin(), top.end(), CString(pseudo)), top.end()) << pseudo;
    EXPECT_NE(std::find(top.begin(), top.end(), CString("usr")), top.end());
    // The path is joined without doubling the slash of the root: "/usr", not "//usr".
    EXPECT_EQ(tree.GetItemPath(Find(tree, slash, "usr")), CString("/usr"));
}

TEST_F(DriveBrowser, ContentsAreReadAgainAndVanishedFoldersGo)
{
    ASSERT_TRUE(tree.ExpandByOperator(dataNode, true));
    HTREEITEM plans = Find(tree, dataNode, "Plans");
    ASSERT_TRUE(tree.ExpandByOperator(Find(tree, dataNode, "Reports"), true));

    ScratchFolder::Write(Dir() / "new.dov", "x");
    fs::remove(Dir() / "arm.dov");
    // The changes on disk are picked up by the next expansion, so the node has to be collapsed
    // first. It keeps its expand button, as it still holds folders.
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
    // Collapsed first, so that the call after the removal is a real expansion and reads the
    // folder.
    ASSERT_TRUE(tree.ExpandByOperator(reports, false));
    fs::remove_all(Dir() / "Reports");
    // False because there is nothing left to expand. The handle is dead from here on, hence the
    // search by label.
    EXPECT_FALSE(tree.ExpandByOperator(reports, true));
    EXPECT_EQ(Find(tree, dataNode, "Reports"), nullptr);
}

TEST_F(DriveBrowser, DoubleClickImportsAFileButNotAFolderWithContents)
{
    // Has to be in place before the double clicks, since it answers the message boxes and records
    // their texts.
    platform::testing::ScriptedUi ui;
    CTDoc document;
    SetCurrentDoc(&document);
    ASSERT_TRUE(tree.ExpandByOperator(dataNode, true));
    tree.DoubleClickByOperator(Find(tree, dataNode, "Plans"));
    // Plans has contents, so the double click must not start an import, which would show here as a
    // prompt.
    EXPECT_TRUE(ui.Prompts().empty());
    // The job file is not a job: reading it and the merge say so.
    ui.AnswerMessageBox(IDOK);
    // The second answer is tied to the text of the merge message, which fixes the order: first the
    // reading fails, then the merge.
    ui.AnswerMessageBox(IDOK, "Could not open the incoming document for merging!");
    tree.DoubleClickByOperator(Find(tree, dataNode, "bracket.dov"));
    EXPECT_EQ(ui.MessageTexts().size(), 2u);
    // The current document is a global pointer to a local object, so it is cleared before that
    // object goes out of scope.
    SetCurrentDoc(nullptr);
}
} // namespace
