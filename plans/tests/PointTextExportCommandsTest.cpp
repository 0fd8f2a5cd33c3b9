// "Export ASCII Points": the lines written for the fields asked for, read back and compared with the
// points' coordinates, names, offsets and notes; appending, the first version's fixed fields, and a file
// embedded in the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "document/files/JobFileVersion.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPTypedTextArguements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace PointTextExportCommandsTest
{

// Binary mode keeps the "\r\n" line ends as they were written, since the tests compare whole texts
// byte for byte. A file that cannot be opened gives an empty string, so a missing export shows up
// as a failed comparison.
std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Group "G" of the active collection: P1 (1, 2, 3) with offsets 0.5 and 0.25, P2 (3, 4, 5) with two
// note lines.
class PointTextExportCommands : public CommandRun
{
protected:
    PointTextExportCommands()
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("G", true)));
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        group->AddTarget(Vector(3, 4, 5), "P2", 0.0);
        // The two points differ on purpose: P1 has offsets and no notes, P2 has notes and no
        // offsets. An export with both flags must therefore write zeros for P2's offsets and end
        // P1's line right after its offsets.
        group->GetTargets().GetAt(0ul)->SetOffsets(0.5, 0.25);
        group->GetTargets().GetAt(1ul)->GetNoteLines().Add("first");
        group->GetTargets().GetAt(1ul)->GetNoteLines().Add("second");
    }
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }
    // Builds the two heading lines expected in front of every exported block. It is read from the
    // document when called, so a test that changes the working frame name must do so before
    // comparing.
    std::string Head() const
    {
        return "// Veltrane " + std::string(ProgramVersionText().GetString()) +
               "  \r\n// Points Relative to Coordinate Frame '" + document.m_strWorkingFrameName.GetString() + "'\r\n";
    }

    // "Export ASCII Points" of group G with the choices and the seven flags (offsets, comments,
    // timestamps, tolerances, uncertainties, axis comments, append).
    MPStep& Export(MPWrapper& plan, const std::string& path, const char* delimiter, const char* names,
                   const char* axes, const char* flags)
    {
        // Argument 0 is the output file and argument 1 the group; both stay blank here and are
        // filled below. Arguments 2 to 4 take the delimiter, the name choice and the axes, which
        // leaves 5 to 11 for the flags.
        MPStep& step = AddStepWithTexts(plan, 2223, {"", "", delimiter, names, axes});
        // The prefix picks the storage. Cutting 8 characters from "embedded::points.txt" leaves
        // "::points.txt", a name with a blank collection part; the file then turns up in the
        // active collection as "points.txt".
        if (path.rfind("embedded::", 0) == 0) {
            step.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
            SetText(step, 0, path.substr(8).c_str());
        } else {
            SetText(step, 0, path.c_str());
        }
        AddListEntry<MPCollectionGroupNameArguement>(step, 1, (Active().GetName() + "::G").GetString());
        // Character i of the string sets argument 5 + i, so the string needs seven characters.
        // "1100010" turns on offsets, comments and the axis comment.
        for (int i = 0; i < 7; ++i)
            SetText(step, 5 + i, flags[i] == '1' ? "TRUE" : "FALSE");
        return step;
    }

    ScratchFolder folder;
};

TEST_F(PointTextExportCommands, TheLinesHoldTheFieldsAskedForInTheChosenCoordinates)
{
    const std::string cartesian = folder / "cartesian.txt", cylindric = folder / "cylindric.txt",
                      first = folder / "first.txt";
    MPWrapper& plan = NewCurrentPlan();
    Export(plan, cartesian, "Comma", "Group Target", "Cartesian", "1100010");
    // This step and the next share one path and run in order: the first creates the file, the
    // second must add to it and not replace it. Their different name choices let the comparison
    // tell the two blocks apart.
    Export(plan, cylindric, "Space", "None", "Cylindric", "0000000");
    Export(plan, cylindric, "Space", "Target", "Cylindric", "0000001"); // appended
    // This command has no flags and no choice of axes. Its arguments are the file, the group, the
    // delimiter and the name choice, and the group is given without a collection.
    MPStep& names = AddHiddenCommandStep(plan, 2202);
    SetText(names, 0, first.c_str());
    EXPECT_TRUE(names.GetArgumentAt(2)->SetChoice("Comma"));
    EXPECT_TRUE(names.GetArgumentAt(3)->SetChoice("Collection Group Target"));
    AddListEntry<MPGroupNameArguement>(names, 1, "G");
    ASSERT_TRUE(RunPlan(plan));

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), 2) << i;
    // P2's two notes share one field, and each note is closed by its own semicolon:
    // "first;second;". P1 gets no empty notes field.
    EXPECT_EQ(ReadText(cartesian), Head() + "// AXES = CARTESIAN: X,  Y,  Z [Inches]\r\n" +
                                       "G,  P1,  1.000000,  2.000000,  3.000000,  0.500000,  0.250000\r\n"
                                       "G,  P2,  3.000000,  4.000000,  5.000000,  0.000000,  0.000000,  first;second;\r\n");
    // (1, 2, 3): radius sqrt(5), angle atan2(2, 1) = 63.434949 degrees; (3, 4, 5): 5, 53.130102 degrees.
    const std::string cylindricLines = "2.236068   63.434949   3.000000\r\n5.000000   53.130102   5.000000\r\n";
    // The second heading in the middle shows that appending writes a complete new block, heading
    // included.
    EXPECT_EQ(ReadText(cylindric), Head() + cylindricLines + Head() +
                                       "P1   2.236068   63.434949   3.000000\r\nP2   5.000000   53.130102   5.000000\r\n");
    const std::string collection = Active().GetName().GetString();
    EXPECT_EQ(ReadText(first), Head() + collection + ",  G,  P1,  1.000000,  2.000000,  3.000000\r\n" + collection +
                                   ",  G,  P2,  3.000000,  4.000000,  5.000000\r\n");
}

TEST_F(PointTextExportCommands, TheAxisCommentNamesTheLengthUnitOnceInBrackets)
{
    // With this unit the axis comment must say Millimeters; the test above leaves the unit alone
    // and reads Inches.
    document.m_nUnits = 2;
    const std::string cylindric = folder / "cylindric.txt", polar = folder / "polar.txt";
    MPWrapper& plan = NewCurrentPlan();
    Export(plan, cylindric, "Space", "None", "Cylindric", "0000010");
    Export(plan, polar, "Comma", "None", "Polar", "0000010");
    ASSERT_TRUE(RunPlan(plan));
    // Cuts out the axis comment without its line end. A text that has none gives an empty string,
    // which then fails the comparison.
    const auto axisLine = [](const std::string& text) {
        const std::size_t start = text.find("// AXES");
        return start == std::string::npos ? std::string() : text.substr(start, text.find("\r\n", start) - start);
    };
    // Lengths carry the document's unit while angles stay in degrees, so the unit appears twice
    // for cylindric axes and once for polar ones.
    EXPECT_EQ(axisLine(ReadText(cylindric)), "// AXES = CYLINDRIC: R[Millimeters]   Theta[deg]   Z[Millimeters]");
    EXPECT_EQ(axisLine(ReadText(polar)), "// AXES = POLAR: R[Millimeters],  Theta[deg],  Phi[deg]");
}

TEST_F(PointTextExportCommands, AnEmbeddedOutputIsStoredInTheJobAndAppendedTo)
{
    MPWrapper& plan = NewCurrentPlan();
    // The test stores no such file beforehand, so this first step has to create it. It asks for
    // time stamps and the second step does not, which tells the two blocks apart.
    Export(plan, "embedded::points.txt", "Space", "Target", "Cartesian", "0010000");
    Export(plan, "embedded::points.txt", "Space", "Target", "Cartesian", "0000001");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 2);
    EmbeddedFileIndex found;
    // The index is used on the next line, so a failed search has to end the test here.
    ASSERT_TRUE(Active().GetEmbeddedFiles().FindByName("points.txt", found));
    const std::vector<BYTE> bytes = Active().GetEmbeddedFiles().GetAt(found)->GetContent();
    // Never measured: the time stamp is "00:00:00".
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              Head() + "P1   1.000000   2.000000   3.000000   00:00:00\r\nP2   3.000000   4.000000   5.000000   00:00:00\r\n" +
                  Head() + "P1   1.000000   2.000000   3.000000\r\nP2   3.000000   4.000000   5.000000\r\n");
}

} // namespace PointTextExportCommandsTest
