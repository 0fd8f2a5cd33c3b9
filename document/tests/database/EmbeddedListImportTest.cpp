// Importing files from disk into a collection's embedded files and embedded plans.
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "plans/EmbeddedMP.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/SubroutineCommandIds.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// Turns text into the form GetContent is compared with. The range copy keeps zero bytes, which
// matters for saved plans.
std::vector<BYTE> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Saves a plan of the given command ids; the bytes written.
std::string SavePlan(const std::string& path, std::initializer_list<int> commands)
{
    // Builds the plan step by step. CreateArguments takes the index that FindCommandById looks up,
    // not the command id itself, and runs before the step joins the plan.
    MPWrapper plan;
    for (int command : commands) {
        int index = -1;
        EXPECT_TRUE(plan.FindCommandById(command, index)) << command;
        auto* step = new MPStep(&plan);
        step->CreateArguments(index);
        plan.AddStep(step);
    }
    EXPECT_TRUE(plan.SaveToFile(path.c_str()));
    // Reading the file back gives the caller the exact saved bytes, from which a damaged copy can
    // be made.
    return ScratchFolder::Read(path);
}
} // namespace

TEST(EmbeddedListImport, ATakenNameGetsOneMoreStarInFrontAndTheFirstItemStaysAsItWas)
{
    ScratchFolder folder;
    // Two folders allow two files of the same name with different contents.
    std::filesystem::create_directories(folder / "a");
    std::filesystem::create_directories(folder / "b");
    ScratchFolder::Write(folder / "a/layout.pdf", "first");
    ScratchFolder::Write(folder / "b/layout.pdf", "second");
    Collection collection;
    CollectionEmbeddedFiles& files = collection.GetEmbeddedFiles();
    // The third import repeats the first file, and it is still added as an item of its own.
    // "layout.pdf" and "*layout.pdf" are both taken by then, so it becomes "**layout.pdf".
    for (const char* path : {"a/layout.pdf", "b/layout.pdf", "a/layout.pdf"})
        ASSERT_TRUE(files.ImportFile((folder / path).c_str())) << path;

    ASSERT_EQ(files.GetSize(), 3u);
    const char* names[] = {"layout.pdf", "*layout.pdf", "**layout.pdf"};
    for (int i = 0; i < 3; ++i) {
        const EmbeddedFile* file = files.GetAt(EmbeddedFileIndex(i));
        EXPECT_EQ(file->GetName(), CString(names[i]));
        EXPECT_EQ(file->GetIndex().GetIndex(), i);
        EXPECT_EQ(file->GetContent(), Bytes(i == 1 ? "second" : "first")) << i;
        // The plain file list makes plain files, not plans.
        EXPECT_FALSE(dynamic_cast<const EmbeddedMP*>(file));
    }

    // The given name replaces the one on disk. It is free, so it gets no star.
    ASSERT_TRUE(files.ImportFileAs((folder / "b/layout.pdf").c_str(), "drawing.pdf"));
    EXPECT_EQ(files.GetAt(EmbeddedFileIndex(3))->GetName(), CString("drawing.pdf"));
    // Four items become three and those behind move up by one. "*layout.pdf" is now at 0 and keeps
    // its star, although the plain name is free again.
    files.DeleteAt(EmbeddedFileIndex(0));
    ASSERT_EQ(files.GetSize(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(files.GetAt(EmbeddedFileIndex(i))->GetIndex().GetIndex(), i);
    EXPECT_EQ(files.GetAt(EmbeddedFileIndex(0))->GetName(), CString("*layout.pdf"));
}

TEST(EmbeddedListImport, AFileThatCannotBeReadAddsNothing)
{
    ScratchFolder folder;
    Collection collection;
    // A folder with a plan's extension exists on disk but cannot be read as a file, which is a
    // different failure from a missing path.
    std::filesystem::create_directories(folder / "folder.mp");
    // The plan list is handled through its base class, so both lists must refuse the same paths in
    // the same way.
    for (CollectionEmbeddedFiles* list :
         {&collection.GetEmbeddedFiles(), static_cast<CollectionEmbeddedFiles*>(&collection.GetEmbeddedMPs())}) {
        for (const char* name : {"missing.mp", "folder.mp"}) {
            EXPECT_FALSE(list->ImportFile((folder / name).c_str())) << name;
            EXPECT_FALSE(list->ImportFileAs((folder / name).c_str(), "named.mp")) << name;
        }
        // Four refused imports, two by each method, leave no half-made item behind.
        EXPECT_EQ(list->GetSize(), 0u);
    }
}

// The plan list embeds every file as a plan and marks only a subroutine body: at least two steps,
// opened by the inputs command and closed by the returns command.
TEST(EmbeddedListImport, ThePlanListMarksOnlyASubroutineBody)
{
    using namespace SubroutineCommand;
    ScratchFolder folder;
    // Run is qualified because inside a test body the plain name would find the Run member of
    // testing::Test before the command id.
    SavePlan(folder / "sub.mp", {DefineInputs, SubroutineCommand::Run, DefineReturns});
    // This plan opens correctly but has one step, so it falls short of the two required. The next
    // has two steps but lacks the closing returns command.
    SavePlan(folder / "one.mp", {DefineInputs});
    SavePlan(folder / "open.mp", {DefineInputs, SubroutineCommand::Run});
    // Whole, these two steps would be the shortest subroutine body. Only the cut to half its bytes
    // keeps the file from being marked.
    const std::string whole = SavePlan(folder / "cut.mp", {DefineInputs, DefineReturns});
    ScratchFolder::Write(folder / "cut.mp", whole.substr(0, whole.size() / 2));

    struct Case {
        const char* file;
        bool subroutine;
    };
    for (const Case& c : {Case{"sub.mp", true}, Case{"one.mp", false}, Case{"open.mp", false}, Case{"cut.mp", false}}) {
        // A fresh collection for each case puts the imported plan at index 0.
        Collection collection;
        platform::testing::ScriptedUi ui;
        // The damaged plan brings up two message boxes in this order, and the import still
        // succeeds.
        if (std::string(c.file) == "cut.mp")
            ui.AnswerMessageBox(IDOK, "incompatibility").AnswerMessageBox(IDOK, "restarting");
        ASSERT_TRUE(collection.GetEmbeddedMPs().ImportFile((folder / c.file).c_str())) << c.file;
        auto* plan = dynamic_cast<EmbeddedMP*>(collection.GetEmbeddedMPs().GetAt(EmbeddedFileIndex(0)));
        ASSERT_NE(plan, nullptr) << c.file;
        EXPECT_EQ(plan->IsSubroutine(), c.subroutine) << c.file;
        // The bytes on disk are embedded unchanged, even when they cannot be read as a whole plan.
        EXPECT_EQ(plan->GetContent(), Bytes(ScratchFolder::Read(folder / c.file))) << c.file;
    }
}
