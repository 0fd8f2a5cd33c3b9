// The job tree as an operator works it with the keyboard and the mouse on the main job's measured job:
// the keypad's * on the root expands every node, those made on expansion included, and the program runs
// on; a Ctrl click and Ctrl+A in the standard tree select one node, as its one current item.
#include "document/database/CollectionBlobs.h"
#include "gui/TreeView.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/CTreeCtrl.h"
#include "testsupport/app/BuiltProgram.h"

#include <cstdlib>
#include <sys/wait.h>

namespace
{

namespace fs = std::filesystem;

// The program folder the build made (the program and the main job's plan and template), above this test.
fs::path ProgramFolder()
{
    const std::string program = BuiltProgram();
    return program.empty() ? fs::path() : fs::path(program).parent_path();
}

class OperatorJobTree : public operatordesk::OperatorDesk
{
protected:
    // The main job's plan run headless by the program on its template, the measured job opened from the
    // File menu.
    void OpenTheMeasuredJob()
    {
        ASSERT_FALSE(ProgramFolder().empty()) << "the program is not built";
        for (const char* file : {"inspection.dov", "inspection.mp", "checks page template.htm", "part.txt", "placement.txt"})
            fs::copy_file(ProgramFolder() / "inspection" / file, fs::path(jobs.path()) / file);
        // The program finds the simulator beside itself, not in the desktop's program folder.
        const std::string command = "cd '" + jobs.path() + "' && env -u VELTRANE_PROGRAM_DIR XYZ_SIMULATOR_PLACEMENT_FILE='" +
                                    jobs / "placement.txt" + "' '" + (ProgramFolder() / "veltrane").string() + "' --headless '" +
                                    jobs / "inspection.dov" + "' /MP '" + jobs / "inspection.mp" +
                                    "' /DEV:INTERFACEPROGRAM=xyz_simulator >/dev/null 2>'" + jobs / "err.txt" + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ScratchFolder::Read(jobs / "err.txt");
        Start();
        operatordesk::ChooseInFileDialog(jobs / "Inspection Result.dov");
        Choose(ID_FILE_OPEN);
        Settle(300);
        ASSERT_EQ(GetCurrentDoc()->GetPathName(), CString((jobs / "Inspection Result.dov").c_str()));
    }

    CTreeCtrl& Model() const { return *frame->GetTreeBar().GetActiveTree().GetTreeCtrl(); }
    void Press(int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(Tree(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(Tree(), &release);
        Settle();
    }
    // Every node below the item that has or announces children, as the model has it; `closed` counts
    // those not expanded.
    int NodesWithChildren(HTREEITEM item, int& closed) const
    {
        int count = 0;
        for (HTREEITEM child = Model().GetChildItem(item); child; child = Model().GetNextSiblingItem(child)) {
            if (!Model().ItemHasChildren(child))
                continue;
            ++count;
            if (!(Model().GetItemState(child, TVIS_EXPANDED) & TVIS_EXPANDED))
                ++closed;
            count += NodesWithChildren(child, closed);
        }
        return count;
    }
    static bool AllExpanded(const QTreeWidgetItem* item)
    {
        if (item->childCount() && !item->isExpanded())
            return false;
        for (int i = 0; i < item->childCount(); ++i)
            if (!AllExpanded(item->child(i)))
                return false;
        return true;
    }

    ScratchFolder jobs;
};

// The keypad's * with the root current, twice: every node below it is expanded, the measurements under
// the points that the expansion of their groups made included, the tree shows them all, and the program
// goes on (a point group's node still opens its menu).
TEST_F(OperatorJobTree, TheKeypadsStarOnTheRootExpandsEveryNodeAndTheProgramRunsOn)
{
    OpenTheMeasuredJob();
    ASSERT_FALSE(HasFailure());
    QTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    const QString rootText = root->text(0);
    MouseOn(*tree, root, false);
    Settle();
    const HTREEITEM rootNode = Model().GetRootItem();
    ASSERT_EQ(Model().GetSelectedItem(), rootNode) << "the root is current";
    int closedBefore = 0;
    NodesWithChildren(rootNode, closedBefore);
    ASSERT_GT(closedBefore, 0) << "the measured job shows closed nodes";

    for (int press = 0; press < 2; ++press) {
        Press(Qt::Key_Asterisk, Qt::KeypadModifier, "*");
        ASSERT_NE(Tree(), nullptr);
        int closed = 0;
        const int withChildren = NodesWithChildren(rootNode, closed);
        EXPECT_EQ(closed, 0) << "press " << press + 1 << ": of " << withChildren << " nodes with children";
        ASSERT_GT(Tree()->topLevelItemCount(), 0);
        QTreeWidgetItem* shown = Tree()->topLevelItem(0);
        EXPECT_EQ(shown->text(0), rootText);
        EXPECT_TRUE(AllExpanded(shown)) << "press " << press + 1;
    }
    // The points of the measured groups, made when their groups expanded, are shown with their children.
    Container* measured = nullptr;
    CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize() && !measured; ++i)
        if (auto* group = dynamic_cast<Container*>(objects.GetAt(BlobIndex(i))); group && group->GetTargets().GetSize())
            measured = group;
    ASSERT_NE(measured, nullptr);
    const HTREEITEM point = measured->GetTargets().GetAt(0)->GetTreeItem();
    ASSERT_NE(point, nullptr) << "the group's points have nodes";
    EXPECT_TRUE(Model().GetItemState(point, TVIS_EXPANDED) & TVIS_EXPANDED);
    ASSERT_NE(Model().GetChildItem(point), nullptr) << "the point's coordinates, made when it expanded";
    const QTreeWidgetItem* shownPoint = static_cast<gui::TreeView*>(Tree())->ItemOf(point);
    ASSERT_NE(shownPoint, nullptr);
    EXPECT_TRUE(shownPoint->isExpanded());
    ASSERT_EQ(shownPoint->childCount(), 1);
    EXPECT_EQ(shownPoint->child(0)->text(0), QString::fromUtf8(Model().GetItemText(Model().GetChildItem(point)).GetString()));

    // The program runs on: the group's menu opens and closes.
    ChooseFromNodeMenu(FindNode(QString::fromUtf8(Model().GetItemText(measured->GetTreeItem()).GetString())), ID_HIGHLIGHT);
    EXPECT_TRUE(measured->IsHighlighted());
}

} // namespace

namespace
{

// The standard job tree keeps one current item: a Ctrl click on a second group makes it the selected
// node in place of the first, and Ctrl+A leaves that one node selected, in the model and on the screen.
TEST_F(OperatorJobTree, TheStandardTreeSelectsOneNodeWithCtrlHeld)
{
    Start();
    CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs();
    for (const char* name : {"Bore", "Face"}) {
        auto* group = new Container;
        group->SetName(name);
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        objects.Add(group);
    }
    GetCurrentDoc()->UpdateTreeAndView();
    Settle();
    ASSERT_NE(FindNode("Bore"), nullptr);
    for (QTreeWidgetItem* item = FindNode("Bore")->parent(); item; item = item->parent())
        item->setExpanded(true);
    Settle();
    auto click = [this](const char* text, Qt::KeyboardModifiers keys) {
        QTreeWidgetItem* item = FindNode(text);
        const QPoint at = Tree()->visualItemRect(item).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, Tree()->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, keys);
            QApplication::sendEvent(Tree()->viewport(), &event);
        }
        Settle();
    };
    click("Bore", Qt::NoModifier);
    click("Face", Qt::ControlModifier);
    EXPECT_EQ(QString::fromUtf8(Model().GetItemText(Model().GetSelectedItem()).GetString()), "Face");
    ASSERT_EQ(Tree()->selectedItems().size(), 1);
    EXPECT_EQ(Tree()->selectedItems().front()->text(0), "Face");

    Press(Qt::Key_A, Qt::ControlModifier, "a");
    ASSERT_EQ(Tree()->selectedItems().size(), 1) << "Ctrl+A selects no more than the current node";
    EXPECT_EQ(Tree()->selectedItems().front()->text(0), "Face");
    EXPECT_EQ(QString::fromUtf8(Model().GetItemText(Model().GetSelectedItem()).GetString()), "Face");
}

} // namespace
