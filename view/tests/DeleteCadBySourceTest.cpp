// Edit > "Delete CAD Objects by Source": the objects of the chosen CAD files leave the job, the files
// leave the source list, and the objects of later files follow their file's new number. View >
// Object Visibility > "Filter By CAD Source": the view shows only the objects of the chosen files.
#include <gtest/gtest.h>

#include "app/LastCommandWrapper.h"
#include "cad/DSourceFilter.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <string>
#include <vector>

namespace
{
using platform::UserActions;

class DeleteCadBySource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        for (const char* file : {"a.igs", "b.stp", "c.igs"})
            job.document.m_objectSourceNames.Add(file);
        // Named by their source: "s0" is no CAD object.
        for (WORD source : {0, 1, 2, 3, 2}) {
            CString name;
            name.Format("s%d", int(source));
            job.AddSegment(name, Vector(0, 0, 0), Vector(1, 0, 0)).SetSourceIndex(source);
        }
        job.view.OnInitialUpdate();
    }
    // Chooses the lines in the dialog and presses its button.
    void Delete(std::vector<int> lines, int button = IDOK)
    {
        host.AnswerModal<DSourceFilter>([=](DSourceFilter& dialog) {
            CString label;
            dialog.GetDlgItemText(IDOK, label);
            EXPECT_EQ(label, "Delete");
            for (int line : lines)
                UserActions::Select(dialog, IDC_SOURCE_FILTER_LIST, line);
            UserActions::Click(dialog, button);
        });
        job.view.SendMessage(WM_COMMAND, ID_EDIT_DELETE_CAD_BY_SOURCE, 0);
    }
    std::vector<std::string> Objects() const
    {
        std::vector<std::string> names;
        CollectionBlobs& objects = job.collection->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            CString text;
            text.Format("%s:%d", objects.GetAt(i)->GetName().GetString(), int(objects.GetAt(i)->GetSourceIndex()));
            names.push_back(text.GetString());
        }
        return names;
    }
    std::vector<std::string> Sources() const
    {
        std::vector<std::string> names;
        for (INT_PTR i = 0; i < job.document.m_objectSourceNames.GetSize(); ++i)
            names.push_back(job.document.m_objectSourceNames[i].GetString());
        return names;
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
};

TEST_F(DeleteCadBySource, DeletingTwoFilesRenumbersTheFileBetweenThem)
{
    Delete({1, 3});
    EXPECT_EQ(Objects(), (std::vector<std::string>{"s0:0", "s2:1", "s2:1"}));
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Native VX Object", "b.stp"}));
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), ID_EDIT_DELETE_CAD_BY_SOURCE);
}

// Source 0 stays in the list and renumbers nothing, so a file chosen with it is still the one deleted.
TEST_F(DeleteCadBySource, TheNativeEntryStaysAndLeavesTheOtherNumbersAlone)
{
    Delete({0, 2});
    // The working frame went with source 0; the job makes a new one.
    EXPECT_EQ(Objects(), (std::vector<std::string>{"s1:1", "s3:2", "Default WORLD:0"}));
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Native VX Object", "a.igs", "c.igs"}));
}

TEST_F(DeleteCadBySource, CancelChangesNothing)
{
    Delete({1}, IDCANCEL);
    EXPECT_EQ(Objects().size(), 5u);
    EXPECT_EQ(Sources().size(), 4u);
}

class FilterCadBySource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        for (const char* file : {"a.igs", "b.stp", "c.igs"})
            job.document.m_objectSourceNames.Add(file);
        // Source 1 reaches a hundred times further than the others.
        for (WORD source : {0, 1, 2, 3}) {
            CString name;
            name.Format("s%d", int(source));
            objects.push_back(&job.AddSegment(name, Vector(0, 0, 0), Vector(source == 1 ? 1000 : 10, 0, 0)));
            objects.back()->SetSourceIndex(source);
        }
        job.view.OnInitialUpdate();
    }
    // Opens the dialog, reads which lines start selected, toggles the lines and presses the button.
    std::vector<bool> Filter(std::vector<int> toggled, int button = IDOK)
    {
        std::vector<bool> selected;
        host.AnswerModal<DSourceFilter>([&](DSourceFilter& dialog) {
            CString text;
            dialog.GetWindowText(text);
            EXPECT_EQ(text, "Show Selected Sources");
            dialog.GetDlgItemText(IDOK, text);
            EXPECT_EQ(text, "OK");
            auto& list = dynamic_cast<CListBox&>(UserActions::Control(dialog, IDC_SOURCE_FILTER_LIST));
            for (int line = 0; line < list.GetCount(); ++line)
                selected.push_back(list.GetSel(line) > 0);
            for (int line : toggled)
                UserActions::Select(dialog, IDC_SOURCE_FILTER_LIST, line);
            UserActions::Click(dialog, button);
        });
        job.view.SendMessage(WM_COMMAND, ID_VIEW_FILTER_BY_CAD_SOURCE, 0);
        return selected;
    }
    std::vector<int> Filtered() const
    {
        const CWordArray& sources = job.document.m_filteredSources;
        return std::vector<int>(sources.GetData(), sources.GetData() + sources.GetSize());
    }
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (Blob* object : objects)
            shown.push_back(job.view.IsObjectShown(object));
        return shown;
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    std::vector<Blob*> objects;
};

TEST_F(FilterCadBySource, UnselectedSourcesLeaveTheViewWhichFitsTheRest)
{
    job.view.Render();
    const double wholeJob = job.view.GetScale();

    EXPECT_EQ(Filter({1, 3}), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Filtered(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), ID_VIEW_FILTER_BY_CAD_SOURCE);
    // The next drawing fits the objects still shown, a hundredth of the length of the whole job.
    job.view.Render();
    EXPECT_NEAR(job.view.GetScale() / wholeJob, 100.0, 1e-6);
}

TEST_F(FilterCadBySource, FilteredLinesStartUnselectedAndSelectingEverythingShowsAll)
{
    job.document.m_filteredSources.Add(1);
    job.document.m_filteredSources.Add(3);
    EXPECT_EQ(Filter({1, 3}), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(Filtered().empty());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(FilterCadBySource, CancelKeepsTheFilter)
{
    job.document.m_filteredSources.Add(2);
    Filter({0, 2}, IDCANCEL);
    EXPECT_EQ(Filtered(), (std::vector<int>{2}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, true}));
}

// The filter keeps its numbers when sources are deleted: they then name the renumbered files.
TEST_F(FilterCadBySource, DeletingASourceLeavesTheFilteredNumbers)
{
    job.document.m_filteredSources.Add(2);
    job.document.DeleteObjectsOfSource(1);
    EXPECT_EQ(Filtered(), (std::vector<int>{2}));
    // Former source 2 is now 1 and shown; former source 3 is now 2 and hidden.
    EXPECT_TRUE(job.view.IsObjectShown(objects[2]));
    EXPECT_FALSE(job.view.IsObjectShown(objects[3]));
}

} // namespace
