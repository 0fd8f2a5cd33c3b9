// The SDK client text written for small plans, line by line, in both languages.
#include "RunFixture.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/sdkcode/VXSdkCodeGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

class SdkCode : public RunEngine
{
protected:
    Lines Generate(int language, bool expectSuccess = true)
    {
        VXSdkCodeGenerator generator;
        generator.m_language = language;
        CStringArray lines;
        EXPECT_EQ(generator.GeneratePlanCode(plan, lines), expectSuccess);
        Lines out;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            out.push_back(lines[i].GetString());
        return out;
    }

    // A command of the test's own, with the given arguments (type code, label, output).
    MPStep& AddOwnCommand(std::initializer_list<std::tuple<int, const char*, bool>> arguments)
    {
        plan.AddCommand(99001, "Every Kind", 0, 1, -1, 0);
        for (const auto& [code, label, output] : arguments)
            plan.AddArgument(99001, code, label, output, nullptr);
        return AddCommandStep(plan, 99001);
    }

    MPWrapper plan;
};

TEST_F(SdkCode, SetAndGetIntegerVariableStepsInBothLanguages)
{
    MPStep& set = AddCommandStep(plan, 5301);
    SetText(set, 0, "Count");
    SetText(set, 1, "5");
    MPStep& get = AddCommandStep(plan, 5302);
    SetText(get, 0, "Count");

    EXPECT_EQ(Generate(VXSdkCodeGenerator::visualCpp),
              (Lines{"BkwSdk.SetStep(\"Set Integer Variable\");", "\tBkwSdk.SetStringArg(\"Name\", \"Count\");",
                     "\tBkwSdk.SetIntegerArg(\"Value\", 5);", "BkwSdk.ExecuteStep( );", " ",
                     "BkwSdk.SetStep(\"Get Integer Variable\");", "\tBkwSdk.SetStringArg(\"Name\", \"Count\");",
                     "BkwSdk.ExecuteStep( );", " ", "long value;", "BkwSdk.GetIntegerArg(\"Value\", &value);", " "}));
    EXPECT_EQ(Generate(VXSdkCodeGenerator::visualBasic),
              (Lines{"BkwSdk.SetStep(\"Set Integer Variable\")", "\tBkwSdk.SetStringArg(\"Name\", \"Count\")",
                     "\tBkwSdk.SetIntegerArg(\"Value\", 5)", "BkwSdk.ExecuteStep( )", " ",
                     "BkwSdk.SetStep(\"Get Integer Variable\")", "\tBkwSdk.SetStringArg(\"Name\", \"Count\")",
                     "BkwSdk.ExecuteStep( )", " ", "Dim value As Integer", "BkwSdk.GetIntegerArg(\"Value\", value)",
                     " "}));
}

TEST_F(SdkCode, AFontIsWrittenAsFaceSizeAndColourChannels)
{
    MPStep& set = AddCommandStep(plan, 5313);
    SetText(set, 0, "F");
    SetText(set, 1, "Arial::12");
    static_cast<MPArgReturnFont*>(set.GetArgumentAt(1)->GetOwnValue())->m_color = RGB(1, 2, 3);
    MPStep& get = AddCommandStep(plan, 5314);
    SetText(get, 0, "F");
    MPStep& notice = AddCommandStep(plan, 10);
    SetText(notice, 0, "Done");
    notice.GetArgumentAt(1)->SetMode(-1, -1, "Variable", nullptr);
    SetText(notice, 1, "F");

    EXPECT_EQ(Generate(VXSdkCodeGenerator::visualCpp),
              (Lines{"BkwSdk.SetStep(\"Set Font Variable\");", "\tBkwSdk.SetStringArg(\"Name\", \"F\");",
                     "\tBkwSdk.SetFontTypeArg(\"Value\", \"Arial\", 12, 1, 2, 3);", "BkwSdk.ExecuteStep( );", " ",
                     "BkwSdk.SetStep(\"Get Font Variable\");", "\tBkwSdk.SetStringArg(\"Name\", \"F\");",
                     "BkwSdk.ExecuteStep( );", " ", "BkwSdk.SetStep(\"Notify User String\");",
                     "\tBkwSdk.SetStringArg(\"Notification Text\", \"Done\");",
                     "\tBkwSdk.SetFontTypeArg(\"Font\", \"Variable 'F' UNDEFINED\");", "BkwSdk.ExecuteStep( );", " "}));
}

TEST_F(SdkCode, ScalarsVariablesChoicesAndUnsupportedKinds)
{
    MPStep& step = AddOwnCommand({{104, "Flag", false},
                                  {101, "Size", false},
                                  {100, "Count", false},
                                  {166, "Halt", false},
                                  {111, "Numbers", false},
                                  {111, "Out Numbers", true},
                                  {165, "Mode Out", true},
                                  {120, "Path", true}});
    SetText(step, 0, "TRUE");
    SetText(step, 1, "1.5");
    MPArguement& count = *step.GetArgumentAt(2);
    count.SetMode(0, 0, "Variable", nullptr);
    count.SetVariableName("N");
    ASSERT_TRUE(step.GetArgumentAt(3)->SetChoice("Never Halt"));

    EXPECT_EQ(Generate(VXSdkCodeGenerator::visualCpp),
              (Lines{"BkwSdk.SetStep(\"Every Kind\");",
                     "\tBkwSdk.SetBoolArg(\"Flag\", TRUE);",
                     "\tBkwSdk.SetDoubleArg(\"Size\", 1.500000);",
                     "\tBkwSdk.SetIntegerArg(\"Count\", \"Variable 'N' UNDEFINED\");",
                     "\t// Available options: ",
                     "\t// \"Halt on Failure Only\", \"Halt on Failure or Partial Success\", \"Never Halt\", ",
                     "\tBkwSdk.SetMPInteractionModeArg(\"Halt\", \"Never Halt\");",
                     "\tBkwSdk.NOT_SUPPORTED(\"Numbers\");",
                     "\tBkwSdk.NOT_SUPPORTED(\"Out Numbers\");",
                     "BkwSdk.ExecuteStep( );",
                     " ",
                     "BSTR sPath = NULL;",
                     "BOOL bEmbedded;",
                     "BkwSdk.GetFilePathArg(\"Path\", &sPath, &bEmbedded);",
                     "CString path = sPath;",
                     "::SysFreeString(sPath);",
                     " "}));
    const Lines basic = Generate(VXSdkCodeGenerator::visualBasic);
    ASSERT_EQ(basic.size(), 15u);
    EXPECT_EQ(basic[1], "\tBkwSdk.SetBoolArg(\"Flag\", true)");
    EXPECT_EQ(basic[4], "\tREM Available options: ");
    EXPECT_EQ(basic[10], " ");
    EXPECT_EQ(basic[13], "BkwSdk.GetFilePathArg(\"Path\", sPath, bEmbedded)");
}

TEST_F(SdkCode, OptionLinesBreakBeforeEveryFifthChoice)
{
    VXSdkCodeGenerator generator;
    CStringArray choices;
    for (const char* choice : {"a", "b", "c", "d", "e", "f", "g"})
        choices.Add(choice);
    CStringArray lines;
    generator.AddOptionLines(CStringArray(), 5, lines);
    EXPECT_EQ(lines.GetSize(), 0);
    generator.AddOptionLines(choices, 5, lines);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[1], "\t// \"a\", \"b\", \"c\", \"d\", \"e\", ");
    EXPECT_EQ(lines[2], "\t// \"f\", \"g\", ");
}

// A fit's geometry type lists its seven kinds as options: a line of five, then one of two.
TEST_F(SdkCode, AGeometryTypeListsItsKindsAsOptions)
{
    ASSERT_TRUE(AddCommandStep(plan, 2838).GetArgumentAt(0)->SetChoice("Cone"));
    const Lines lines = Generate(0);
    const auto at = std::find(lines.begin(), lines.end(), "\t// Available options: ");
    ASSERT_NE(at, lines.end());
    ASSERT_LT(at + 3, lines.end());
    EXPECT_EQ(at[1], "\t// \"Line\", \"Plane\", \"Circle\", \"Sphere\", \"Cylinder\", ");
    EXPECT_EQ(at[2], "\t// \"Cone\", \"Paraboloid\", ");
    EXPECT_NE(at[3].find("SetGeometryTypeArg(\"Geometry Type\", \"Cone\")"), std::string::npos) << at[3];
}

TEST_F(SdkCode, NameListsCountSkippedElementsAndDeclareAnewPerArgument)
{
    MPStep& step = AddOwnCommand({{143, "Points", false}, {143, "More Points", false}});
    AddListEntry<MPPointNameArguement>(step, 0, "A::G1::P1");
    AddListEntry<MPCollectionObjectNameArguement>(step, 0, "A::Plane 1");
    AddListEntry<MPPointNameArguement>(step, 0, "A::G1::P3");

    const Lines basic = Generate(VXSdkCodeGenerator::visualBasic);
    EXPECT_EQ(basic, (Lines{"BkwSdk.SetStep(\"Every Kind\")",
                            "\tDim ptNameList(3)",
                            "\tptNameList( 0 ) = \"A::G1::P1\"",
                            "\tptNameList( 2 ) = \"A::G1::P3\"",
                            "\tDim vPointObjectList As Object = New "
                            "System.Runtime.InteropServices.VariantWrapper(ptNameList)",
                            "\tBkwSdk.SetPointNameRefListArg(\"Points\", vPointObjectList)",
                            "\tDim ptNameList(0)",
                            "\tDim vPointObjectList As Object = New "
                            "System.Runtime.InteropServices.VariantWrapper(ptNameList)",
                            "\tBkwSdk.SetPointNameRefListArg(\"More Points\", vPointObjectList)",
                            "BkwSdk.ExecuteStep( )",
                            " "}));
    const Lines cpp = Generate(VXSdkCodeGenerator::visualCpp);
    ASSERT_GE(cpp.size(), 5u);
    EXPECT_EQ(cpp[1], "\tCStringArray ptNameList;");
    EXPECT_EQ(cpp[2], "\tptNameList.Add(\"A::G1::P1\");");
    EXPECT_EQ(cpp[4], "\tSDKHelper helper(BkwSdk);");
    EXPECT_EQ(cpp[5], "\thelper.SetPointNameRefListArgHelper(\"Points\", ptNameList);");
}

TEST_F(SdkCode, AStepWhoseCommandLeftTheCatalogueFailsTheWholePlan)
{
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 5301);
    plan.HideCommand(5301);
    EXPECT_TRUE(Generate(VXSdkCodeGenerator::visualCpp, false).empty()) << "nothing of the first step is kept";
}

TEST_F(SdkCode, FunctionNamesByKindAndDirection)
{
    VXSdkCodeGenerator generator;
    struct Case {
        int code;
        bool input;
        const char* name;
        bool supported;
    };
    for (const Case& c : {Case{100, true, "BkwSdk.SetIntegerArg", true}, Case{500, false, "BkwSdk.GetColInstIdArg", true},
                          Case{132, false, "BkwSdk.NOT_SUPPORTED", true}, Case{111, true, "BkwSdk.NOT_SUPPORTED", false}}) {
        CString name;
        EXPECT_EQ(generator.GetSdkFunctionName(c.code, c.input, name), c.supported) << c.code;
        EXPECT_EQ(name, c.name) << c.code;
    }
}

TEST_F(SdkCode, AWorldTransformIsWrittenRigidWithItsScaleApart)
{
    AddOwnCommand({{108, "Motion", false}});
    double matrix[4][4] = {{0, -2, 0, 10}, {2, 0, 0, 20}, {0, 0, 2, 30}, {0, 0, 0, 1}}; // 90 degrees about z, scale 2
    OwnValue<MPArgReturnWorldTransformOperator>(plan, 0, 0).m_value = ScalingTransform(Transform(matrix));

    EXPECT_EQ(Generate(VXSdkCodeGenerator::visualCpp),
              (Lines{"BkwSdk.SetStep(\"Every Kind\");",
                     "\tdouble T[4][4];",
                     "\tdouble scale;",
                     "\tT[0][0] = 0.000000; \tT[0][1] = -1.000000; \tT[0][2] = 0.000000; \tT[0][3] = 10.000000; ",
                     "\tT[1][0] = 1.000000; \tT[1][1] = 0.000000; \tT[1][2] = 0.000000; \tT[1][3] = 20.000000; ",
                     "\tT[2][0] = 0.000000; \tT[2][1] = 0.000000; \tT[2][2] = 1.000000; \tT[2][3] = 30.000000; ",
                     "\tT[3][0] = 0.000000; \tT[3][1] = 0.000000; \tT[3][2] = 0.000000; \tT[3][3] = 1.000000; ",
                     "\tscale = 2.000000;",
                     "\tSDKHelper helper(BkwSdk);",
                     "\thelper.SetWorldTransformArgHelper(\"Motion\", T, scale);",
                     "BkwSdk.ExecuteStep( );",
                     " "}));
    const Lines basic = Generate(VXSdkCodeGenerator::visualBasic);
    ASSERT_EQ(basic.size(), 24u);
    EXPECT_EQ(basic[4], "\tT(0, 1) = -1.000000 ");
    EXPECT_EQ(basic[19], "\tscale = 2.000000");
    EXPECT_EQ(basic[20], "\tDim vMatrixobj As Object = New System.Runtime.InteropServices.VariantWrapper(T)");
    EXPECT_EQ(basic[21], "\tBkwSdk.SetWorldTransformArg(\"Motion\", vMatrixobj, scale)");
}


TEST_F(SdkCode, ProjectionOptionsGiveTheKindAndTheFourSettingsInBothLanguages)
{
    AddOwnCommand({{180, "Projection", false}});
    SurfProjOpts& options = OwnValue<MPArgReturnProjectionOptions>(plan, 0, 0).m_value;
    options.m_bOutput[1] = 0;
    options.m_bOutput[4] = 1; // "Points on Probe Surface"
    options.m_bIgnoreEdgeProjections = 1;
    options.m_bOverrideTargetValue = 0;
    options.m_dOverrideValue = 0.25;
    options.m_bAddExtraThickness = 1;
    options.m_dExtraThickness = 1.5;
    // Both languages write the settings as TRUE and FALSE.
    EXPECT_EQ(Generate(VXSdkCodeGenerator::visualCpp)[1],
              "\tBkwSdk.SetProjectionOptionsArg(\"Projection\", \"Points on Probe Surface\", TRUE, FALSE, 0.250000, "
              "TRUE, 1.500000);");
    EXPECT_EQ(Generate(VXSdkCodeGenerator::visualBasic)[1],
              "\tBkwSdk.SetProjectionOptionsArg(\"Projection\", \"Points on Probe Surface\", TRUE, FALSE, 0.250000, "
              "TRUE, 1.500000)");
}

} // namespace
