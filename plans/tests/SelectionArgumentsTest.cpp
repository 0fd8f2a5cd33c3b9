// Arguments picked out of a fixed choice list: picking, references, copies, and the reading of
// records stored while plans kept the translated choice.
#include "RunFixture.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogEntry.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPFileFormatChoiceArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/editor/DMPEditor.h"
#include "platform/loop/EventLoop.h"
#include "quillon/TextImport.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kSetInteractionMode = 2740;

class SelectionArguments : public RunEngine
{
protected:
    // The "VX Interaction Mode" argument of a new "Set Interaction Mode" step.
    MPVXInteractionModeArguement& AddModeStep()
    {
        MPStep& step = AddCommandStep(plan, kSetInteractionMode);
        plan.BindOwners();
        return *dynamic_cast<MPVXInteractionModeArguement*>(step.GetArgumentAt(0));
    }

    MPWrapper plan;
};

// An interaction-mode argument record of the given version holding the given text.
RecordBytes ModeRecord(BYTE version, const std::string& text)
{
    MPArgReturnString value;
    value.m_value = text.c_str();
    CStringArray oldModes;
    oldModes.Add("Pick");
    oldModes.Add("Reference");
    CWordArray accepted;
    accepted.Add(165);
    Golden record;
    record.Byte(version).Int(165).String("VX Interaction Mode").String("Pick").Int(0).Int(0).Int(0).String("Mode")
        .Int(0).String("");
    if (version <= 3) {
        CStringArray unused;
        record.Bytes(Store(oldModes)).Bytes(Store(unused));
    }
    return record.Bytes(Store(value)).Bytes(Store(accepted));
}

TEST_F(SelectionArguments, APickedOrGivenTextIsKeptAsItStandsAndTypedTextIsRefused)
{
    MPVXInteractionModeArguement& mode = AddModeStep();
    EXPECT_EQ(mode.GetMode(), CString("Pick"));
    EXPECT_EQ(mode.GetValueText(), CString());
    EXPECT_EQ(mode.GetDisplayText(), CString());

    EXPECT_TRUE(mode.SetChoice("Automatic"));
    EXPECT_EQ(mode.GetValueText(), CString("Automatic"));
    EXPECT_EQ(mode.GetDisplayText(), CString("Automatic"));

    EXPECT_TRUE(mode.SetChoice("Fast"));
    EXPECT_EQ(mode.GetValueText(), CString("Fast"));
    EXPECT_FALSE(mode.SetValueText("Manual"));
    EXPECT_EQ(mode.GetValueText(), CString("Fast"));
}

TEST_F(SelectionArguments, AReferenceShowsItsTextAndTheValueOfItsTargetAndACloneKeepsOnlyTheValue)
{
    MPVXInteractionModeArguement& first = AddModeStep();
    MPVXInteractionModeArguement& second = AddModeStep();
    first.SetChoice("Silent");
    second.SetChoice("Manual");
    second.SetLabel("Mode");

    second.SetMode(-1, -1, "Reference", nullptr);
    EXPECT_EQ(second.GetDisplayText(), CString());
    second.SetMode(-1, -1, "Pick", nullptr);
    EXPECT_EQ(second.GetDisplayText(), CString("Manual"));

    second.SetMode(-1, -1, "Reference", nullptr);
    ASSERT_TRUE(second.SetReference(0, 0));
    EXPECT_EQ(second.GetDisplayText(), CString("Ref {S0 A0}"));
    EXPECT_EQ(second.GetValueText(), CString("Silent"));

    const std::unique_ptr<MPArguement> clone(second.Clone());
    ASSERT_NE(dynamic_cast<MPVXInteractionModeArguement*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetMode(), CString("Reference"));
    EXPECT_EQ(clone->GetLabel(), CString("Mode"));
    EXPECT_EQ(clone->GetTypeCode(), 165);
    EXPECT_FALSE(clone->IsReference());
    EXPECT_EQ(static_cast<MPArgReturnString*>(clone->GetOwnValue())->m_value, CString("Silent"));
}

TEST_F(SelectionArguments, AnOldRecordGetsItsChoiceBackInEnglishOrIsFlaggedAndLogged)
{
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    std::ofstream(language) << "Manual\tManuell\nAutomatic\tAutomatisch\nSilent\tStill\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    struct Unload {
        ~Unload() { BKWLang.Unload(); }
    } unload;
    const struct {
        BYTE version;
        const char* stored;
        const char* read;
        bool flagged;
    } rows[] = {
        {3, "Automatisch", "Automatic", false},
        {3, "", "", false},
        {3, "Schnell", "Schnell", true},
        {3, "Automatic", "Automatic", true}, // the English text is no translation here
        {4, "Automatisch", "Automatisch", false},
        {4, "Schnell", "Schnell", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.stored) + " v" + std::to_string(row.version));
        MPWrapper read;
        MPStep& step = AddCommandStep(read, kSetInteractionMode);
        auto& mode = *dynamic_cast<MPVXInteractionModeArguement*>(step.GetArgumentAt(0));
        Load(ModeRecord(row.version, row.stored), mode);
        EXPECT_EQ(mode.GetOwnValue() ? static_cast<MPArgReturnString*>(mode.GetOwnValue())->m_value : CString(),
                  CString(row.read));
        EXPECT_EQ(mode.HasUnmatchedChoice(), row.flagged);

        const size_t before = Log(LogEntry::eStep).size();
        read.BindOwners();
        const std::vector<std::string> lines = Log(LogEntry::eStep);
        ASSERT_EQ(lines.size(), before + (row.flagged ? 1 : 0));
        if (row.flagged) {
            EXPECT_NE(lines.back().find("English translation unavailable for current selection argument # 0 "
                                        "with value: " + std::string(row.read)),
                      std::string::npos)
                << lines.back();
        }
    }
}

// The line is written when the plan is read, once: steps the editor inserts or pastes later add none.
TEST_F(SelectionArguments, AnUnmatchedChoiceIsLoggedOnceWhenThePlanIsRead)
{
    auto* read = new MPWrapper;
    MPStep& step = AddCommandStep(*read, kSetInteractionMode);
    Load(ModeRecord(3, "Schnell"), *step.GetArgumentAt(0));
    const size_t before = Log(LogEntry::eStep).size();
    read->BindOwners(); // as the plan reader does after the record
    ASSERT_EQ(Log(LogEntry::eStep).size(), before + 1);

    ASSERT_TRUE(read->OpenEditor());
    DMPEditor* editor = read->GetEditor();
    int node = -1;
    ASSERT_TRUE(read->FindCommandById(1002, node));
    EXPECT_TRUE(editor->InsertCatalogStep(1, node));
    editor->SendMessage(WM_COMMAND, ID_MPE_COPY_STEP);
    editor->SendMessage(WM_COMMAND, ID_MPE_PASTE_STEP);
    EXPECT_EQ(Log(LogEntry::eStep).size(), before + 1);
    EXPECT_TRUE(dynamic_cast<MPSelectionArguement*>(read->GetStepAt(0)->GetArgumentAt(0))->HasUnmatchedChoice());
    ui.AnswerMessageBox(IDNO, "");
    editor->SendMessage(WM_COMMAND, IDCANCEL); // the editor deletes the plan
    platform::EventLoop::Get().PumpWaiting();
}

// Every enumeration by its type code: its class, type name and choices in order, also in its copies;
// the unit names stay English while another language is shown.
TEST_F(SelectionArguments, EveryEnumerationOffersItsChoicesInOrder)
{
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    std::ofstream(language) << "Meters\tMeter\nMillimeters\tMillimeter\nPlane\tEbene\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    struct Unload {
        ~Unload() { BKWLang.Unload(); }
    } unload;
    const struct {
        int code;
        const char* className;
        const char* typeName;
        std::vector<std::string> choices;
    } rows[] = {
    {165, "MPVXInteractionModeArguement", "VX Interaction Mode", {"Manual", "Automatic", "Silent"}},
    {166, "MPMPInteractionModeArguement", "MP Interaction Mode", {"Halt on Failure Only", "Halt on Failure or Partial Success", "Never Halt"}},
    {167, "MPDialogInteractionModeArguement", "MP Dialog Interaction Mode", {"Block Application Interaction", "Allow Application Interaction"}},
    {210, "MPResultArguement", "Measurement Plan Result", {"Success", "Partial Success", "Failure"}},
    {321, "MPReportTypeArguement", "Report Type", {"Objects", "Relationships"}},
    {512, "MPMoveDirectionTypeArguement", "Move Direction Type", {"Right", "Down", "Left", "Up"}},
    {513, "MPWriteModeTypeArguement", "Write Mode Type", {"Insert", "Overwrite"}},
    {514, "MPWorkbookAddressModeTypeArguement", "Workbook Address Mode Type", {"No Position Change", "Absolute Position", "Relative Move", "Named Cell/Range in Workbook"}},
    {356, "MPShowTarvoDialogTypeArguement", "Show Tarvo Dialog", {"No", "Yes", "On Tolerance Violation"}},
    {190, "MPNumComparisonTypeArguement", "Comparison Type", {"=", "<", ">", "<=", ">=", "!="}},
    {152, "MP3PTFrameTypeArguement", "3Pt Frame Construction Method", {"Origin,X,XY", "Origin,X,XZ", "Origin,Y,YX", "Origin,Y,YZ", "Origin,Z,ZX", "Origin,X,ZY"}},
    {192, "MPMathOperationArguement", "Math Operator", {"+", "-", "*", "/"}},
    {235, "MPWindowStateArguement", "Window State", {"Maximize", "Minimize", "Restore", "Show", "Hide"}},
    {215, "MPGeometryTypeArguement", "Geometry Type", {"Line", "Plane", "Circle", "Sphere", "Cylinder", "Cone", "Paraboloid"}},
    {195, "MPExportDelimeterArguement", "Export Delimeter Spec", {"Space", "Comma"}},
    {205, "MPTimeUnitsArguement", "Time Units", {"Seconds", "Minutes"}},
    {260, "MPAngularUnitsArguement", "Angular Units", {"Decimal Degrees", "Degrees:Minutes:Seconds", "Degrees:Minutes", "Radians", "Gons"}},
    {300, "MPChartTypeArguement", "Chart Type", {"Run Chart", "Individual X - Moving Range", "Bullseye Chart"}},
    {310, "MPDataSetTypeArguement", "Vector Component", {"X", "Y", "Z", "Magnitude"}},
    {270, "MPSystemStringArguement", "System String", {"VX Version", "DOV Filename", "MP Filename", "Date & Time", "Date", "Date (Short)", "Time"}},
    {280, "MPAxisNameArguement", "Axis Identifier", {"+X Axis", "-X Axis", "+Y Axis", "-Y Axis", "+Z Axis", "-Z Axis"}},
    {281, "MPEulerAngleTypeArguement", "Euler Angle Type", {"XYZ", "ZYX", "ZYZ"}},
    {282, "MPTrigFunctionNameArguement", "Trig Function", {"sin(X)", "cos(X)", "tan(X)", "asin(X)", "acos(X)", "atan(X)", "atan2(Y,X)", "Pi"}},
    {290, "MPStepModeArguement", "MP Step Mode", {"Single Step", "Auto Run"}},
    {286, "MPPlaneTypeArgument", "MP Plane Type", {"XY Plane", "XZ Plane", "YZ Plane"}},
    {196, "MPExportTargetNameFormatArguement", "Target Name Format", {"Collection Group Target", "Group Target", "Target", "None"}},
    {225, "MPReportHeadingLevelArguement", "Word Headings", {"Heading 1", "Heading 2", "Heading 3", "Heading 4"}},
    {283, "MPColorRangingMethodArguement", "Color Range Method", {"Use Object Color (No Colorization)", "Toleranced (Go / No-Go)", "Toleranced (Continuous)", "Continuous Over Entire Range"}},
    {284, "MPBaseColorArguement", "Base Color Type", {"Red", "Green", "Blue"}},
    {285, "MPObjectTypeArguement", "Object Type", {"Any", "Circle", "Cloud", "Cone", "Curves", "Cylinder", "Ellipse", "Frame", "Line", "Paraboloid", "Perimeter", "Plane", "Point Group", "Poly Surface", "Sphere", "Spline", "Surface", "Vector Group"}},
    {287, "MPCoordinateSystemTypeArgument", "Coordinate System Type", {"Cartesian", "Cylindric", "Polar"}},
    {515, "MPOffsetDirTypeArgument", "Offset Direction Type", {"Both", "Positive only", "Negative only"}},
    {516, "MPPointFilterOutputTypeArgument", "Output Type", {"Points", "Cloud Points"}},
    {175, "MPUnitsArguement", "Units", {"Meters", "Centimeters", "Millimeters", "Feet", "Inches"}},
    };
    for (const auto& row : rows) {
        std::unique_ptr<MPArguement> argument(MakeArgument(row.code));
        auto* selection = dynamic_cast<MPSelectionArguement*>(argument.get());
        ASSERT_NE(selection, nullptr) << row.code;
        EXPECT_STREQ(argument->GetRuntimeClass()->m_lpszClassName, row.className) << row.code;
        EXPECT_EQ(argument->GetTypeName(), CString(row.typeName)) << row.code;
        std::vector<std::string> choices;
        for (INT_PTR i = 0; i < selection->GetChoices().GetSize(); ++i)
            choices.push_back(selection->GetChoices()[i].GetString());
        EXPECT_EQ(choices, row.choices) << row.code;
        std::unique_ptr<MPArguement> copy(argument->Clone());
        EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, row.className) << row.code;
        EXPECT_EQ(dynamic_cast<MPSelectionArguement&>(*copy).GetChoices().GetSize(), INT_PTR(row.choices.size()));
        EXPECT_EQ(static_cast<MPArgReturnString*>(argument->GetOwnValue())->m_value, CString()) << row.code;
    }
    // The file formats are the text import's predefined ones, in its order.
    MPASCIIFileFormatArguement formats;
    const TextImport import;
    ASSERT_EQ(formats.GetChoices().GetSize(), INT_PTR(import.GetPredefinedFormats().size()));
    for (size_t i = 0; i < import.GetPredefinedFormats().size(); ++i)
        EXPECT_EQ(formats.GetChoices()[INT_PTR(i)], import.GetPredefinedFormats()[i].m_strName);
}

} // namespace
