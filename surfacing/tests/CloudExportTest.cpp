// The cloud text file: its six header lines, its number format whatever the locale, labels across blocks,
// and the tree command that writes it in working coordinates.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "olmarek/StopNow.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/UiProgressSink.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/FullDisk.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class CloudText : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.OnNewDocument());
        Collection& collection = *document.GetDatabase().GetActiveCollection();
        collection.SetName("A");
        cloud = new Cloud;
        cloud->SetName("Scan");
        collection.GetBlobs().Add(cloud);
        document.m_strWorkingFrameName = "WORLD";
    }

    std::string Write(const Transform& t, int separator, bool labels)
    {
        const std::string path = folder / "cloud.txt";
        FILE* file = std::fopen(path.c_str(), "w");
        cloud->WriteAscii(file, t, separator, false, labels);
        std::fclose(file);
        return ScratchFolder::Read(path);
    }

    platform::ScriptedUiHost host;
    ScratchFolder folder;
    CTDoc document;
    Cloud* cloud = nullptr;
};

TEST_F(CloudText, HeaderAndPointLinesWithBlanks)
{
    cloud->AddPoint(1.5f, -2.0f, 0.25f, 1);
    cloud->AddPoint(Vector(1000, 0, -0.125));
    cloud->AddPoint(Vector(0, 0, 0));
    Transform shift;
    shift.SetTranslation(Vector(1, 0, 0));
    document.m_nUnits = 4; // the header names no unit
    const auto lines = Lines(Write(shift, 0, false));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "//");
    EXPECT_EQ(lines[1].rfind("// ", 0), 0u);
    EXPECT_EQ(lines[2], "// Cloud Name: 'A::Scan'");
    EXPECT_EQ(lines[3], "// Total Number of Points: 3");
    EXPECT_EQ(lines[4], "// Cloud Points Relative to Coordinate Frame 'WORLD'");
    EXPECT_EQ(lines[5], "//");
    EXPECT_EQ(lines[6], "2.500000 -2.000000 0.250000");
    EXPECT_EQ(lines[7], "1001.000000 0.000000 -0.125000");
    EXPECT_EQ(lines[8], "1.000000 0.000000 0.000000");
}

TEST_F(CloudText, LabelsRunAcrossBlocksAfterACommaSeparator)
{
    for (int i = 0; i < 2500; ++i)
        cloud->AddPoint(float(i), 0.0f, 0.0f, 1);
    const auto lines = Lines(Write(Transform(), 1, true));
    ASSERT_EQ(lines.size(), 2506u);
    EXPECT_EQ(lines[3], "// Total Number of Points: 2500");
    EXPECT_EQ(lines[6], "0, 0.000000, 0.000000, 0.000000");
    EXPECT_EQ(lines[2006], "2000, 2000.000000, 0.000000, 0.000000");
    EXPECT_EQ(lines[2505], "2499, 2499.000000, 0.000000, 0.000000");
}

TEST_F(CloudText, AnEmptyCloudWritesTheHeaderOnly)
{
    const auto lines = Lines(Write(Transform(), 0, false));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "// Total Number of Points: 0");
}

TEST_F(CloudText, AStopEndsTheFileAfterAWholeBlock)
{
    for (int i = 0; i < 4500; ++i)
        cloud->AddPoint(float(i), 0.0f, 0.0f, 1);
    UiProgressSink sink;
    ProgressSink::Install(&sink);
    host.StopProgressAfter(3); // two ticks for opening the display, one for the first block
    const std::string path = folder / "stopped.txt";
    FILE* file = std::fopen(path.c_str(), "w");
    cloud->WriteAscii(file, Transform(), 0, true, false);
    std::fclose(file);
    ProgressSink::Install(nullptr);
    StopNow = 0;
    EXPECT_EQ(Lines(ScratchFolder::Read(path)).size(), 2006u);
}

TEST_F(CloudText, NumbersKeepTheirPointUnderADecimalCommaLocale)
{
    const char* commaLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = name;
            break;
        }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    cloud->AddPoint(1.5f, 2.25f, -3.0f, 1);
    const auto lines = Lines(Write(Transform(), 1, false));
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "1.500000, 2.250000, -3.000000");
}

TEST_F(CloudText, TreeCommandWritesWorkingCoordinatesOrReportsTheFile)
{
    cloud->AddPoint(Vector(5, 6, 7));
    auto* frame = new Frame;
    frame->SetName("F");
    Transform working;
    working.SetTranslation(Vector(1, 2, 3));
    frame->SetTransform(working);
    Collection& collection = *document.GetDatabase().GetActiveCollection();
    ASSERT_TRUE(document.ApplyWorkingFrame(BlobRef(collection.GetIndex(), collection.GetBlobs().Add(frame))));
    document.m_nUnits = 2;
    const std::string path = folder / "out.txt";
    host.AnswerFile(CString(path.c_str()));
    cloud->ExportToAscii();
    const auto lines = Lines(ScratchFolder::Read(path));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "// Cloud Points Relative to Coordinate Frame 'A::F'");
    EXPECT_EQ(lines[5], "//");
    EXPECT_EQ(lines[6], "4.000000 4.000000 4.000000");

    host.AnswerFile(CString((folder / "missing/out.txt").c_str()));
    host.AnswerMessageBox(IDOK, "Problem creating file for export");
    cloud->ExportToAscii();
    host.VerifyAllAnswersUsed();
}

// On a full disk the writes fail when the file is closed: both exports say so and leave no file.
TEST_F(CloudText, AWriteThatFailsAtCloseIsReportedByBothExports)
{
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    const std::string path = folder / "full.txt";
    cloud->AddPoint(Vector(1, 2, 3));
    BKWObArray<BlobRef> clouds;
    Collection& collection = *document.GetDatabase().GetActiveCollection();
    clouds.Add(new BlobRef(collection.GetIndex(), cloud->GetIndex()));

    host.AnswerFile(CString(path.c_str()));
    host.AnswerMessageBox(IDOK, "Problem creating file for export");
    host.AnswerMessageBox(IDOK, "Problem creating file for export");
    bool written = true;
    OnAFullDisk([&] {
        cloud->ExportToAscii();
        written = document.WriteCloudsToText(CString(path.c_str()), clouds, 0, false, false);
    });
    host.VerifyAllAnswersUsed();
    EXPECT_FALSE(written);
    ASSERT_EQ(host.MessageTexts().size(), 2u) << "one report each and no other message";
    for (const CString& text : host.MessageTexts())
        EXPECT_NE(text.Find("File too large"), -1) << text.GetString();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 0);
}

TEST_F(CloudText, PickedCloudsGoIntoOneFileEachNumberedFromZero)
{
    cloud->AddPoint(Vector(1, 1, 1));
    cloud->AddPoint(Vector(2, 2, 2));
    auto* second = new Cloud;
    second->SetName("Other");
    second->AddPoint(Vector(3, 3, 3));
    Collection& collection = *document.GetDatabase().GetActiveCollection();
    const BlobIndex secondIndex = collection.GetBlobs().Add(second);
    SelectionWrapper& selection = *document.m_pSelection;
    selection.picks.Add(new BlobRef(collection.GetIndex(), cloud->GetIndex()));
    selection.picks.Add(new BlobRef(collection.GetIndex(), secondIndex));
    second->SetHighlighted(true);

    const std::string path = folder / "clouds.txt";
    host.AnswerFile(CString(path.c_str()));
    host.AnswerMessageBox(IDYES, "Include Cloud Point Labeling?");
    document.ExportCloudsToText();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(selection.GetSelectedCount(), 0);
    EXPECT_FALSE(second->IsHighlighted());
    const auto lines = Lines(ScratchFolder::Read(path));
    ASSERT_EQ(lines.size(), 15u);
    // Each cloud's header names it by its own name, without its collection.
    EXPECT_EQ(lines[2], "// Cloud Name: 'Scan'");
    EXPECT_EQ(lines[6], "0 1.000000 1.000000 1.000000");
    EXPECT_EQ(lines[7], "1 2.000000 2.000000 2.000000");
    EXPECT_EQ(lines[10], "// Cloud Name: 'Other'");
    EXPECT_EQ(lines[14], "0 3.000000 3.000000 3.000000");
}

} // namespace
