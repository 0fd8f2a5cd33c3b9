// The instrument model list, its rows and the add-instrument options.
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstrumentListWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/StoredRecord.h"

#include "platform/ui/MessageBoxTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(InstrumentModelList, RowsEndAtENDAndSkipBlankLines)
{
    InstrumentListWrapper list;
    list.LoadFromText("end\n10\n39\nStand\n1\nstand.mdl\n0 0 0 0 0 0\n");
    EXPECT_EQ(list.GetSize(), 0u);

    list.LoadFromText("\n\n10\n7\nBase\n1\nbase.mdl\n0 0 0 0 0 0\n\n"
                      "3\n7 ( a.png , b.png )\nTracker\n1 2 3 4\n2\nhead.mdl\n1 2 3 0 0 90\n\nfoot.mdl\n"
                      "  END  \n3\n8\nAfter END\n0 0 0 0\n0\n");
    ASSERT_EQ(list.GetSize(), 2u);
    EXPECT_EQ(list.FindBaseModel(7), 0);
    EXPECT_EQ(list.FindType(7), 1);
    EXPECT_EQ(list.FindType(8), -1);
    const InstrumentType& tracker = *list.GetAt(1ul);
    EXPECT_EQ(tracker.m_name, "Tracker");
    EXPECT_EQ(tracker.m_picture, "a.png");
    EXPECT_EQ(tracker.m_secondPicture, "b.png");
    EXPECT_EQ(tracker.m_uncertainty[3], 4.0);
    EXPECT_EQ(tracker.m_partCount, 2);
    EXPECT_EQ(tracker.m_modelFile[0], "head.mdl");
    EXPECT_EQ(tracker.m_partPlacement[0][5], 90.0);
    // A blank line inside a row is that row's next line: part 2's placement line is "foot.mdl".
    EXPECT_EQ(tracker.m_modelFile[1], "");
    EXPECT_FALSE(list.GetAt(0ul)->m_armRow);
    EXPECT_TRUE(list.GetAt(0ul)->m_baseModelRow);

    WORD code = 0;
    EXPECT_TRUE(list.FindCodeByName(" tracker ", code));
    EXPECT_EQ(code, 7);
    EXPECT_FALSE(list.FindCodeByName("Nothing", code));
    EXPECT_THROW(list.GetAt(5ul), CInvalidArgException);
}

TEST(InstrumentModelList, PicturesAndArmMotionLines)
{
    InstrumentListWrapper list;
    list.LoadFromText("3\n5\nNo Pictures\n0 0 0 0\n0\n"
                      "3\n6 (only.png)\nOne Picture\n0 0 0 0\n0\n"
                      "4\n11\nArm\n0 0 0 0\n1\nlink.mdl\n0 0 0 0 0 0\n1 2 3 4 5 6\nrz (0.5) [x,ry,w,none]\n");
    ASSERT_EQ(list.GetSize(), 3u);
    EXPECT_TRUE(list.GetAt(0ul)->m_picture.IsEmpty());
    EXPECT_TRUE(list.GetAt(0ul)->m_secondPicture.IsEmpty());
    EXPECT_EQ(list.GetAt(1ul)->m_picture, "only.png");
    EXPECT_TRUE(list.GetAt(1ul)->m_secondPicture.IsEmpty());

    const InstrumentType& arm = *list.GetAt(2ul);
    EXPECT_TRUE(arm.m_armRow);
    EXPECT_EQ(arm.m_jointParameters[0][5], 6.0);
    EXPECT_EQ(arm.m_jointAxis[0], 6);
    EXPECT_EQ(arm.m_jointIncrement[0], 0.5);
    ASSERT_EQ(arm.m_coupledAxes[0].GetSize(), 2);
    EXPECT_EQ(arm.m_coupledAxes[0][0], 1);
    EXPECT_EQ(arm.m_coupledAxes[0][1], 5);
    EXPECT_EQ(arm.m_jointIncrement[1], 0.01);

    CString word;
    EXPECT_TRUE(InstrumentType::AxisWordOf(4, word));
    EXPECT_EQ(word, "rx");
    EXPECT_FALSE(InstrumentType::AxisWordOf(7, word));
}

TEST(InstrumentModelList, TooManyPartsAreCutAndTheirLinesSkipped)
{
    std::string text = "3\n9\nBig\n0 0 0 0\n12\n";
    for (int part = 0; part < 12; ++part)
        text += "part" + std::to_string(part) + ".mdl\n" + std::to_string(part) + " 0 0 0 0 0\n";
    text += "3\n10\nNext\n0 0 0 0\n1\n" + std::string(150, 'n') + ".mdl\n0 0 0 0 0 0\n";
    InstrumentListWrapper list;
    list.LoadFromText(text);
    ASSERT_EQ(list.GetSize(), 2u);
    EXPECT_EQ(list.GetAt(0ul)->m_partCount, InstrumentType::kMaxParts);
    EXPECT_EQ(list.GetAt(0ul)->m_modelFile[9], "part9.mdl");
    EXPECT_EQ(list.GetAt(1ul)->m_name, "Next");
    EXPECT_EQ(list.GetAt(1ul)->m_modelFile[0].GetLength(), InstrumentType::kMaxModelFileName);
}

TEST(InstrumentModelList, LoadingFromTheProgramFolder)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "veltrane_models_test";
    fs::remove_all(folder);
    fs::create_directories(folder / "Instrument Models");
    std::ofstream(folder / "Instrument Models" / "Instrument.lst") << "3\r\n42\r\nCRLF Tracker\r\n0 0 0 0\r\n0\r\n";
    CString program(folder.string() + "/");

    InstrumentListWrapper list;
    ASSERT_TRUE(list.Load(program, false));
    ASSERT_EQ(list.GetSize(), 1u);
    EXPECT_EQ(list.GetAt(0ul)->m_name, "CRLF Tracker");

    // A missing file leaves the rows as they were; unless quiet, the operator is told.
    fs::remove_all(folder);
    EXPECT_FALSE(list.Load(program, true));
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    host.AnswerMessageBox(IDOK, "Could not open Instrument Database File:\n");
    EXPECT_FALSE(list.Load(program, false));
    EXPECT_EQ(list.GetSize(), 1u);
    host.VerifyAllAnswersUsed();
}

TEST(AddInstrumentOptions, DefaultsAndStoredForm)
{
    AddInstrumentOptions options;
    EXPECT_EQ(options.m_modelCode, 39);
    EXPECT_EQ(options.m_spacing, 50.0);
    options.m_spacing = -1;
    options.m_typeCode = 42;
    options.m_launchInterface = 1;
    options.m_placementAxis = 2;
    RecordBytes expected = Golden().Byte(0).Word(42).Word(39).Int(1).Int(0).Int(2).Double(-1);
    EXPECT_EQ(Store(options), expected);
    AddInstrumentOptions read;
    Load(expected, read);
    EXPECT_EQ(read.m_placementAxis, 2);
    AddInstrumentOptions copy = read;
    EXPECT_EQ(copy.m_typeCode, 42);
}
