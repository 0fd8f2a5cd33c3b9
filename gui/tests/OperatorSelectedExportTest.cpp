// File > Export > "VDA File" > "Selected Objects" on the desktop: an object clicked in the job tree, the
// command chosen from the menu bar and Enter pressed in the view write that object to the file the
// save dialog chose; Enter with nothing picked or selected writes no file and says so.
#include "document/database/CollectionBlobs.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Container.h"
#include "objects/Line.h"

#include <QTreeWidget>

#include <filesystem>

namespace
{

class OperatorSelectedExport : public operatordesk::OperatorDesk
{
protected:
    void Start()
    {
        // The writer's message log goes to the current folder.
        std::filesystem::current_path(home.path());
        OperatorDesk::Start();
        CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs();
        auto* edge = new Line;
        edge->SetName("Edge");
        edge->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
        objects.Add(edge);
        auto* holes = new Container;
        holes->SetName("Holes");
        holes->AddTarget(Vector(1, 2, 3), "H1", 0.0);
        objects.Add(holes);
        GetCurrentDoc()->UpdateTreeAndView();
        Settle();
    }
    ~OperatorSelectedExport() override { std::filesystem::current_path(startFolder); }

    const std::filesystem::path startFolder = std::filesystem::current_path();
};

TEST_F(OperatorSelectedExport, TheObjectClickedInTheTreeIsWrittenOnEnter)
{
    Start();
    QTreeWidgetItem* edge = FindNode("Edge");
    ASSERT_NE(edge, nullptr);
    MouseOn(*Tree(), edge, false);
    Choose(ID_FILE_EXPORT_VDA_SELECTED);
    ASSERT_TRUE(GetCurrentDoc()->m_pSelection->IsActive());
    const std::string path = home / "selected.vda";
    operatordesk::ChooseInFileDialog(path);
    EnterInTheView();
    ASSERT_TRUE(SettleUntil([&] { return std::filesystem::exists(path); })) << messages.join("\n").toStdString();
    const std::string text = ScratchFolder::Read(path);
    EXPECT_NE(text.find("EDGE     = CURVE"), std::string::npos) << text;
    EXPECT_EQ(text.find("H1"), std::string::npos) << text;
}

TEST_F(OperatorSelectedExport, EnterWithNothingPickedOrSelectedSaysSoAndWritesNoFile)
{
    Start();
    Tree()->clearSelection();
    Tree()->setCurrentItem(nullptr);
    Settle();
    Choose(ID_FILE_EXPORT_VDA_SELECTED);
    EnterInTheView();
    ASSERT_TRUE(SettleUntil([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.back().toStdString(),
              "No objects were picked or selected in the job tree; no file was written.");
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        EXPECT_NE(entry.path().extension(), ".vda") << entry.path();
}

} // namespace
