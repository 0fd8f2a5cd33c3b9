// Plan steps that save, load, read and change datashare (VereRivoz) files on disk and embedded in the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/VereRivoz.h"
#include "plans/arguments/MPGeometryArguements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vererivoz_commands_test
{
namespace
{

// Runs plan steps that write, read and change datashare files, then checks step statuses, result
// arguments and the files themselves, read back directly with VereRivoz. StoreStep builds a step
// around its file argument, on disk or embedded, and AddValue appends labelled arguments, which a
// save step turns into named values. The steps of a plan run in order on the same files, so a read
// step sees what an earlier save wrote. Files on disk live in the scratch folder, embedded ones in
// the document's collections.
class VereRivozCommands : public CommandRun
{
protected:
    // Appends a value argument of the class with a label and a value, taken as TakeText takes it; a
    // transform's cell takes its text as edited text.
    template <class Argument>
    static void AddValue(MPStep& step, const char* label, const char* value, bool edited = false)
    {
        auto* argument = new Argument;
        argument->SetLabel(label);
        argument->SetWrapper(step.GetWrapper());
        argument->SetStep(&step);
        // A failed ASSERT returns from this helper only: the test goes on with a step that lacks
        // the argument, already marked as failed.
        ASSERT_TRUE(edited ? argument->AcceptEditedText(value) != 0 : TakeText(*argument, value)) << label;
        step.AddArgument(argument);
    }

    // A step of the command whose argument 0 is the file: "new::c::f" and "::c::f" name an embedded file
    // to make and an existing one.
    static MPStep& StoreStep(MPWrapper& plan, int command, std::string file, std::vector<const char*> values = {})
    {
        MPStep& step = AddCommandStep(plan, command);
        // rfind with position 0 is a prefix test. "new::Other::made.vr" selects the new embedded
        // file mode and leaves "Other::made.vr" as the text; a plain path matches neither prefix
        // and keeps the argument's mode.
        if (file.rfind("new::", 0) == 0) {
            step.GetArgumentAt(0)->SetMode(0, 0, "New Embedded File", nullptr);
            file = file.substr(5);
        } else if (file.rfind("::", 0) == 0) {
            step.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
            file = file.substr(2);
        }
        SetText(step, 0, file.c_str());
        // Argument 0 is the file, so value i goes to argument i + 1.
        for (size_t i = 0; i < values.size(); ++i)
            SetText(step, int(i) + 1, values[i]);
        return step;
    }

    // The check is non-fatal, as ASSERT cannot be used in a function that returns a value. After a
    // failed read the caller still gets a store, so its own checks may fail too.
    static VereRivoz ReadStore(const std::string& path)
    {
        VereRivoz store;
        EXPECT_TRUE(store.ReadFromFile(path.c_str())) << path;
        return store;
    }

    // Gives an empty string for a missing collection, a missing file and a file without content
    // alike.
    std::string EmbeddedBytes(const char* collectionName, const char* name)
    {
        CollectionRef collection;
        EmbeddedFileIndex found;
        CollectionArray& database = document.GetDatabase();
        if (!database.FindCollection(collectionName, collection))
            return {};
        CollectionEmbeddedFiles& files = database.GetCollection(collection)->GetEmbeddedFiles();
        if (!files.FindByName(name, found))
            return {};
        const std::vector<BYTE> bytes = files.GetAt(found)->GetContent();
        return std::string(bytes.begin(), bytes.end());
    }

    ScratchFolder folder;
};

// Step 0 saves, steps 1 to 5 each read one value back, and the last two must fail without keeping
// the plan from running to its end.
TEST_F(VereRivozCommands, SavedValuesOfEveryKindAreReadBackAndAMissingNameFails)
{
    const std::string path = folder / "share.txt";
    MPWrapper& plan = NewCurrentPlan();
    // Argument 1 chooses the form, 0 for text and 1 for binary; argument 2 is 1 to append to what
    // the file holds and 0 to write it anew.
    MPStep& save = StoreStep(plan, 2107, path, {"0", "0"});
    AddValue<MPIntArguement>(save, "count", "5");
    AddValue<MPDoubleArguement>(save, "gap", "0.25");
    AddValue<MPStringArguement>(save, "note", "a, b 'c'");
    AddValue<MPBoolArguement>(save, "done", "TRUE");
    AddValue<MPVectorArguement>(save, "offset", "1 2 3");
    AddValue<MPTransformArguement>(save, "frame", "10 20 30 - 0 0 0", true);
    auto* ignored = new MPMultilineEditTextArguement; // a kind the file does not hold
    ignored->SetLabel("lines");
    save.AddArgument(ignored);
    StoreStep(plan, 2151, path, {"count"});
    StoreStep(plan, 2152, path, {"gap"});
    StoreStep(plan, 2153, path, {"note"});
    StoreStep(plan, 2154, path, {"offset"});
    StoreStep(plan, 2155, path, {"frame"});
    StoreStep(plan, 2154, path, {"missing"});
    // "gap" is in the file, but as a double: a value is found by name and kind together, and 0.25
    // is not converted to an integer.
    StoreStep(plan, 2151, path, {"gap"});
    ASSERT_TRUE(RunPlan(plan));

    for (int step = 0; step < 6; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
    // A read step has the file at argument 0, the name at 1 and the value it found at 2.
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 1, 2).m_value, 5);
    // Exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 2, 2).m_value, 0.25);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 3, 2).m_value, "a, b 'c'");
    const Vector& offset = OwnValue<MPArgReturnVector>(plan, 4, 2).m_value;
    EXPECT_EQ(offset.x, 1);
    EXPECT_EQ(offset.y, 2);
    EXPECT_EQ(offset.z, 3);
    EXPECT_EQ(OwnValue<MPArgReturnTransform>(plan, 5, 2).m_value.GetTranslation().y, 20);
    EXPECT_EQ(Status(plan, 6), MPResult::kFailure);
    EXPECT_EQ(Status(plan, 7), MPResult::kFailure);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Vector missing", "Unable to locate Integer gap"}));

    EXPECT_TRUE(VereRivoz::IsFileAscii(path.c_str()));
    const VereRivoz stored = ReadStore(path);
    // Seven arguments were added to the save step; the multiline text is left out without failing
    // the step.
    ASSERT_EQ(stored.GetValues().size(), 6u);
    bool done = false;
    EXPECT_TRUE(stored.FindValue("done", done));
    EXPECT_TRUE(done);
}

TEST_F(VereRivozCommands, SetNeedsAnExistingFileAndKeepsItsForm)
{
    for (const bool binary : {true, false}) {
        const std::string path = folder / (binary ? "set.bin" : "set.txt");
        VereRivoz store;
        store.AddValue("count", 1);
        store.AddValue("keep", "kept");
        ASSERT_TRUE(binary ? store.WriteToFile(path.c_str()) : store.WriteToTextFile(path.c_str()));
        MPWrapper& plan = NewCurrentPlan();
        StoreStep(plan, 2156, path, {"count", "9"});
        // "added" is not in the file yet, so setting a value must also be able to create it.
        StoreStep(plan, 2157, path, {"added", "2.5"});
        StoreStep(plan, 2157, folder / "absent.txt", {"added", "2.5"});
        ASSERT_TRUE(RunPlan(plan));

        EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
        EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
        EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
        // The set steps have no argument for the form, so they must write back the one they found.
        EXPECT_EQ(VereRivoz::IsFileAscii(path.c_str()), !binary);
        const VereRivoz changed = ReadStore(path);
        int count = 0;
        double added = 0;
        CString keep;
        EXPECT_TRUE(changed.FindValue("count", count));
        EXPECT_EQ(count, 9);
        EXPECT_TRUE(changed.FindValue("added", added));
        EXPECT_EQ(added, 2.5);
        EXPECT_TRUE(changed.FindValue("keep", keep));
        EXPECT_EQ(keep, "kept");
        // Ends this pass's plan before the loop makes the next one.
        plan.Finish();
    }
    // One entry from each pass, for the absent file.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Failed to open datashare file", "Failed to open datashare file"}));
}

// The file starts with "keep" and "count"; the save brings a new "count" and "new".
TEST_F(VereRivozCommands, AppendingKeepsTheFilesOtherValuesAndNeedsTheFile)
{
    const std::string path = folder / "append.bin";
    VereRivoz store;
    store.AddValue("keep", 1);
    store.AddValue("count", 1);
    ASSERT_TRUE(store.WriteToFile(path.c_str()));
    MPWrapper& plan = NewCurrentPlan();
    MPStep& save = StoreStep(plan, 2107, path, {"1", "1"});
    AddValue<MPIntArguement>(save, "count", "2");
    AddValue<MPIntArguement>(save, "new", "3");
    MPStep& missing = StoreStep(plan, 2107, folder / "absent.bin", {"1", "1"});
    AddValue<MPIntArguement>(missing, "new", "3");
    // The answer is queued before the run, because the message box comes up while the plan is
    // running.
    ui.AnswerMessageBox(IDOK, "Could not open existing file");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kFailure);
    // A failed append must not leave a new file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / std::string("absent.bin")));
    const VereRivoz saved = ReadStore(path);
    // Three and not four: the saved "count" replaces the old one instead of standing beside it.
    ASSERT_EQ(saved.GetValues().size(), 3u);
    int value = 0;
    EXPECT_TRUE(saved.FindValue("keep", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(saved.FindValue("count", value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(saved.FindValue("new", value));
    EXPECT_EQ(value, 3);
}

// Appending to an embedded file reads a copy of it: one that is not there tells the extraction's
// reason, one that holds no datashare "Could not open existing file"; both fail and keep the file.
TEST_F(VereRivozCommands, AppendingToAnEmbeddedFileReadsItFirst)
{
    CollectionEmbeddedFiles& files = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
    VereRivoz store;
    store.AddValue("keep", 1);
    const std::string path = folder / "seed.vr";
    ASSERT_TRUE(store.WriteToFile(path.c_str()));
    ASSERT_TRUE(files.ImportFileAs(path.c_str(), "share.vr"));
    // Three bytes that do not form a datashare, to be found unchanged after the failed append.
    files.AddContent("junk.vr", {'o', 'l', 'd'});
    const CString active = document.GetDatabase().GetActiveCollection()->GetName();
    MPWrapper& plan = NewCurrentPlan();
    for (const char* name : {"share.vr", "absent.vr", "junk.vr"}) {
        // Appending uses the new file mode even for share.vr, which already exists; the final "1"
        // is what makes the step read it first.
        MPStep& save = StoreStep(plan, 2107, "new::" + std::string(active) + "::" + name, {"1", "1"});
        AddValue<MPIntArguement>(save, "added", "2");
    }
    // Queued in the order the steps fail: absent.vr at step 1, then junk.vr at step 2.
    ui.AnswerMessageBox(IDOK, "Embedded file not found.").AnswerMessageBox(IDOK, "Could not open existing file");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kFailure);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    VereRivoz appended;
    ASSERT_TRUE(appended.ReadFromBytes(EmbeddedBytes(active, "share.vr")));
    int value = 0;
    EXPECT_TRUE(appended.FindValue("keep", value));
    EXPECT_TRUE(appended.FindValue("added", value));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(EmbeddedBytes(active, "junk.vr"), "old");
    // Empty here means that the failed step made no such file.
    EXPECT_EQ(EmbeddedBytes(active, "absent.vr"), "");
}

// Step 0 replaces a file, step 1 makes one in a collection that does not exist yet, and the later
// steps read and change them.
TEST_F(VereRivozCommands, EmbeddedFilesAreReplacedMadeInNewCollectionsAndRead)
{
    document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles().AddContent("share.vr", {'o', 'l', 'd'});
    const CString active = document.GetDatabase().GetActiveCollection()->GetName();
    const std::string inActive = std::string(active) + "::share.vr";
    MPWrapper& plan = NewCurrentPlan();
    // Without appending, the old content is never needed as a datashare, so the bytes "old" do not
    // stop the save.
    MPStep& replace = StoreStep(plan, 2107, "new::" + inActive, {"1", "0"});
    AddValue<MPIntArguement>(replace, "count", "4");
    MPStep& made = StoreStep(plan, 2107, "new::Other::made.vr", {"0", "0"});
    AddValue<MPStringArguement>(made, "name", "x");
    StoreStep(plan, 2151, "::" + inActive, {"count"});
    StoreStep(plan, 2158, "::Other::made.vr", {"name", "y"});
    StoreStep(plan, 2151, "::Other::absent.vr", {"count"});
    ASSERT_TRUE(RunPlan(plan));

    for (int step = 0; step < 4; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
    EXPECT_EQ(Status(plan, 4), MPResult::kFailure);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 2, 2).m_value, 4);
    // Still one file: the save replaced share.vr and did not add a second one of that name.
    EXPECT_EQ(document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles().GetSize(), 1);
    VereRivoz replaced;
    ASSERT_TRUE(replaced.ReadFromBytes(EmbeddedBytes(active, "share.vr")));
    EXPECT_FALSE(VereRivoz::IsAsciiForm(EmbeddedBytes(active, "share.vr")));
    VereRivoz other;
    const std::string madeBytes = EmbeddedBytes("Other", "made.vr");
    ASSERT_TRUE(other.ReadFromBytes(madeBytes));
    // Step 1 saved this file as text and step 3 changed it, so the text form must survive a change
    // in an embedded file too.
    EXPECT_TRUE(VereRivoz::IsAsciiForm(madeBytes));
    CString name;
    EXPECT_TRUE(other.FindValue("name", name));
    EXPECT_EQ(name, "y");
}

TEST_F(VereRivozCommands, LoadGivesTheStepTheFilesValuesForLaterStepsToReference)
{
    const std::string path = folder / "load.txt";
    VereRivoz store;
    store.AddValue("count", 7);
    store.AddValue("label", "seven");
    store.AddValue("dir", Vector(0, 0, 1));
    ASSERT_TRUE(store.WriteToTextFile(path.c_str()));
    MPWrapper& plan = NewCurrentPlan();
    MPStep& load = StoreStep(plan, 2106, path);
    // An argument left from before the load, which the file's values must displace.
    AddValue<MPDoubleArguement>(load, "stale", "1");
    MPStep& real = AddCommandStep(plan, 1008);
    // When the reference is set, argument 1 of step 0 is still "stale" with value 1. References go
    // by position, so after the load it means "count", and step 1 must see 7.
    ASSERT_TRUE(real.GetArgumentAt(0)->SetReference(0, 1));
    StoreStep(plan, 2106, folder / "absent.txt");
    ui.AnswerMessageBox(IDOK, "Failed to open datashare file");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    MPStep& loaded = *plan.GetStepAt(0);
    // The file argument and the three loaded values; a fifth would mean "stale" had stayed.
    ASSERT_EQ(loaded.GetArgumentCount(), 4);
    EXPECT_EQ(loaded.GetArgumentAt(1)->GetLabel(), "count");
    EXPECT_EQ(loaded.GetArgumentAt(2)->GetLabel(), "label");
    EXPECT_EQ(loaded.GetArgumentAt(3)->GetTypeCode(), 105);
    // The integer 7 arrives as a double, so a real number argument can reference an integer value.
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 1, 1).m_value, 7.0);
}

} // namespace
} // namespace vererivoz_commands_test
