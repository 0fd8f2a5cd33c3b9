// The IGES and STEP readers read in a program of their own: a file that makes the translator fault is
// refused with the reason and hands nothing over; the answer the program gives is checked whole.
#include "ReceptacleKeeper.h"
#include "SampleModels.h"
#include "kernel/HwCadReadStream.h"
#include "kernel/HwCadReaders.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwContext.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace
{

// Reads in binary so that the bytes come back unchanged; a file that cannot be opened gives an
// empty string, not an error.
std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Ends each note with a line break, so a phrase searched for in the result cannot match by
// accident across two notes.
std::string AllNotes(const HwMessageLogger& logger)
{
    std::string text;
    for (const std::string& note : logger.Notes())
        text += note + "\n";
    return text;
}

// Each test gets its own folder with a good plate.stp and the same bytes in text. Tests alter
// copies of text and write them under other names, so the good file stays good.
class StepFiles : public testing::Test
{
protected:
    StepFiles()
    {
        plate = sample::PlateWithHole();
        // A constructor cannot use the ASSERT macros, which return a value-less result, so a
        // failed write is recorded here and the test body still runs.
        EXPECT_TRUE(sample::Write({plate.get()}, folder / "plate.stp", sample::Format::Step));
        text = Read(folder / "plate.stp");
    }

    std::string WriteFile(const std::string& name, const std::string& content)
    {
        const std::string path = folder / name;
        // The unnamed stream is closed at the end of this statement, so the content is on disk
        // before the path is returned. An earlier file of the same name is replaced, which the
        // loops rely on.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    ScratchFolder folder;
    std::unique_ptr<IwBrep> plate;
    std::string text;
    IwContext context;
};

// References that the translator follows without checking them: each made in a good file.
TEST_F(StepFiles, AFileThatMakesTheTranslatorFaultIsRefusedWithTheReasonAndHandsNothingOver)
{
    const struct
    {
        const char* name;
        std::regex entity;
        // A $ (an unset value in STEP) stands last in a replacement on purpose: regex_replace then
        // copies it as it is, whereas before a quote, a digit or an ampersand it would be read as
        // a reference.
        const char* replacement;
    } damages[] = {
        {"an empty edge loop", std::regex(R"(EDGE_LOOP\('',\([^)]*\)\))"), "EDGE_LOOP('',())"},
        {"a face bound without its loop", std::regex(R"(FACE_(OUTER_)?BOUND\('',#\d+)"), "FACE_BOUND('',$"},
        {"a direction without ratios", std::regex(R"(DIRECTION\('',\([^)]*\)\))"), "DIRECTION('',())"},
        {"a vector without its direction", std::regex(R"(VECTOR\('',#\d+)"), "VECTOR('',$"},
    };
    for (const auto& damage : damages) {
        // Replaces every match, not just the first: each FACE_OUTER_BOUND('',#12 becomes
        // FACE_BOUND('',$ and what follows it stays.
        const std::string damaged = std::regex_replace(text, damage.entity, damage.replacement);
        // A pattern that matches nothing returns the text unchanged, and the case would then read
        // a good file; the test stops here instead.
        ASSERT_NE(damaged, text) << damage.name;
        const std::string path = WriteFile("damaged.stp", damaged);
        HwMessageLogger logger("", false);
        ReceptacleKeeper keeper;
        EXPECT_EQ(IW_ERR_FILE, HwTSLibStepRead(context, path, logger, keeper)) << damage.name;
        EXPECT_EQ(0, keeper.calls) << damage.name;
        EXPECT_NE(AllNotes(logger).find("The reader "), std::string::npos) << damage.name << ": " << AllNotes(logger);
    }
}

TEST_F(StepFiles, AGoodFileSaysWhatWasRead)
{
    HwMessageLogger logger("", false);
    ReceptacleKeeper keeper;
    ASSERT_EQ(IW_SUCCESS, HwTSLibStepRead(context, folder / "plate.stp", logger, keeper)) << AllNotes(logger);
    ASSERT_EQ(1u, keeper.models.size());
    EXPECT_NE(AllNotes(logger).find("Read 7 faces in 1 shell (1 solid)."), std::string::npos) << AllNotes(logger);
}

// The reader skips blanks and comments before the header; a byte-order mark it does not read, and the
// refusal says so.
TEST_F(StepFiles, CommentsBeforeTheHeaderAreReadAndAByteOrderMarkIsRefusedWithItsReason)
{
    const struct
    {
        const char* name;
        std::string start;
        // Detection is checked apart from reading: 3 is STEP, which the file with a byte-order
        // mark is still detected as although its read fails; 0 is expected where the comment
        // swallows the header.
        int detected;
        IwStatus read;
        const char* note;
    } cases[] = {
        {"a comment", "/* made by hand */\n", 3, IW_SUCCESS, "Read 7 faces"},
        {"blanks and two comments", "\n  /* one */ /* two\n */\n", 3, IW_SUCCESS, "Read 7 faces"},
        {"a byte-order mark", "\xEF\xBB\xBF", 3, IW_ERR_FILE, "byte-order mark"},
        {"a comment never closed", "/* made by hand\n", 0, IW_ERR_FILE, "not well-formed STEP data"},
    };
    for (const auto& c : cases) {
        const std::string path = WriteFile("started.stp", c.start + text);
        EXPECT_EQ(c.detected, HwDetectCadFormat(path)) << c.name;
        HwMessageLogger logger("", false);
        ReceptacleKeeper keeper;
        EXPECT_EQ(c.read, HwTSLibStepRead(context, path, logger, keeper)) << c.name;
        EXPECT_EQ(c.read == IW_SUCCESS ? 1u : 0u, keeper.models.size()) << c.name;
        EXPECT_NE(AllNotes(logger).find(c.note), std::string::npos) << c.name << ": " << AllNotes(logger);
    }
}

// An answer cut short or with a model it does not hold is refused whole: nothing reaches the receptacle.
TEST(CadReadAnswer, AnAnswerCutShortOrPointingPastItsShapesPassesNothing)
{
    auto plate = sample::PlateWithHole();
    HwCadReadRecorder recorder(3, true, true, true, true);
    HwHeader header;
    header.author = "someone";
    recorder.PassHeader(header);
    recorder.PassEntityCounts(0, 1, 0, 1);
    HwAttributes named;
    named.name = "Bore";
    named.hasFaceColor = true;
    // One half is exact in binary, so the replayed value can be compared for equality. Only the
    // face colour is set, which lets the replay show that hasColor stays false.
    named.faceGreen = 0.5;
    recorder.PassBrep(1, new IwBrep(*plate), named);
    HwMessageLogger childLog("", false);
    childLog.Note("Warning: a check");
    const std::string answer = recorder.Answer(childLog, IW_SUCCESS);

    {
        // The whole answer must replay first; otherwise the refusals below could come from an
        // answer that was never good.
        HwMessageLogger logger("", false);
        ReceptacleKeeper keeper;
        HwCadReadCounts counts;
        std::string error;
        ASSERT_EQ(IW_SUCCESS, HwReplayCadRead(answer, keeper, logger, counts, error)) << error;
        EXPECT_EQ("someone", keeper.header.author);
        ASSERT_EQ(1u, keeper.models.size());
        EXPECT_EQ(std::vector<std::string>{"Bore"}, keeper.names);
        ASSERT_EQ(1u, keeper.modelAttributes.size());
        EXPECT_TRUE(keeper.modelAttributes[0].hasFaceColor) << "the first face's colour goes with the model";
        EXPECT_EQ(0.5, keeper.modelAttributes[0].faceGreen);
        EXPECT_FALSE(keeper.modelAttributes[0].hasColor);
        EXPECT_EQ(7u, sample::Faces(*keeper.models[0]).size());
        // Comparing the whole list also shows that the replay adds no note of its own.
        EXPECT_EQ(std::vector<std::string>{"Warning: a check"}, logger.Notes());
    }
    // Tries every length up to 16, then steps that grow by about a sixteenth (16, 18, 20, up to
    // 32, then 35), so a long answer needs few replays. The full length is never reached.
    for (size_t length = 0; length < answer.size(); length += 1 + length / 16) {
        HwMessageLogger logger("", false);
        ReceptacleKeeper keeper;
        HwCadReadCounts counts;
        std::string error;
        EXPECT_EQ(IW_ERR_FILE, HwReplayCadRead(answer.substr(0, length), keeper, logger, counts, error)) << length;
        EXPECT_EQ(0, keeper.calls) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
    // The model's shape index, written after its tag and id, pointing past the one shape.
    std::string pastItsShapes = answer;
    // Searching from the author's name skips any B before it. The first B after it is taken for
    // the model's tag, so a header field or count written in between must not contain that byte.
    const size_t brep = pastItsShapes.find('B', pastItsShapes.find("someone"));
    ASSERT_NE(brep, std::string::npos);
    // One byte of tag and eight of id come first: with the tag at 40, the id fills 41 to 48 and
    // the index starts at 49. The answer keeps its length, so the refusal is not for being cut
    // short.
    pastItsShapes[brep + 1 + 8] = 5;
    HwMessageLogger logger("", false);
    ReceptacleKeeper keeper;
    HwCadReadCounts counts;
    std::string error;
    EXPECT_EQ(IW_ERR_FILE, HwReplayCadRead(pastItsShapes, keeper, logger, counts, error));
    EXPECT_EQ(0, keeper.calls);
}

} // namespace
