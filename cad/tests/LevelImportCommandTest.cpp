// File > Import > Custom Formats > "Digital Network Level measurements": a new digital level holding
// the file's heights, or no new instrument when the file does not import whole.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "instruments/devices/level/LevelShot.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

// Model code 74 is the digital level the command adds.
const char* const kLevelModel = "10\n39\nStand\n0\n7\n74\nDigital Network Level\n0 0 0 0\n0\nEND\n";

class LevelImportCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        app.GetInstrumentList().LoadFromText(kLevelModel);
        doc.SetInstrumentLinksPermitted(false);
        ASSERT_TRUE(doc.OnNewDocument());
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }
    // Runs the command on a file of the content; the message box that ends it must contain the text.
    void Import(const char* content, const char* message)
    {
        ScratchFolder::Write(folder / "levels.csv", content);
        host.AnswerFile(CString((folder / "levels.csv").c_str()));
        host.AnswerMessageBox(IDOK, message);
        doc.OnCmdMsg(ID_FILE_IMPORT_LEVEL_MEASUREMENTS, CN_COMMAND, nullptr, nullptr);
    }

    CTApp app;
    CTDoc doc;
    platform::ScriptedUiHost host;
    ScratchFolder folder;
};

} // namespace

TEST_F(LevelImportCommand, AWholeFileBecomesANewLevelWithItsHeights)
{
    Import("Points,P1,1.25\nPoints,P2,-3\n", "New Digital Network Level instrument added to contains the measurements "
                                             "from the file.\r\nImported 2 level measurements.");
    ASSERT_EQ(doc.GetDatabase().CountInstruments(), 1u);
    auto* level = DYNAMIC_DOWNCAST(DigitalLevel, doc.GetDatabase().GetActiveCollection()->GetInstruments().GetAt(0ul));
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->GetMeasurements().GetSize(), 3u); // the live record and two heights
    EXPECT_EQ(static_cast<LevelShot*>(level->GetMeasurements().GetAt(2ul))->GetElevation(), -3.0);
}

TEST_F(LevelImportCommand, AFileWithABadLineAddsNoInstrument)
{
    const struct {
        const char* what;
        const char* content;
    } bad[] = {
        {"two items", "Points,P1,1.25\nPoints,P2\n"},
        {"height not a number", "Points,P1,1.25\nPoints,P2,high\n"},
        {"height not finite", "Points,P1,1.25\nPoints,P2,nan\n"},
        {"height out of range", "Points,P1,1.25\nPoints,P2,1e999\n"},
    };
    for (const auto& file : bad) {
        SCOPED_TRACE(file.what);
        Import(file.content, "Invalid format.  Should be: <group>, <target>, <elevation>");
        EXPECT_EQ(doc.GetDatabase().CountInstruments(), 0u);
    }
}
