// The message font of plan steps: typed and dialog entry, the font variable commands, the stored
// form, the upgrade of steps saved before the font existed, and the remote form.
#include "RunFixture.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "plans/VXSdkRemoteMPCommandHelper.h"
#include "plans/arguments/MPFontArgument.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

class FontArgument : public RunEngine
{
protected:
    MPFontArgument& FontOf(MPStep& step, int index)
    {
        return *dynamic_cast<MPFontArgument*>(step.GetArgumentAt(index));
    }
    // A "Set Font Variable" step with the typed font and a colour.
    MPStep& AddSetFont(const char* name, const char* font, COLORREF color)
    {
        MPStep& set = AddCommandStep(plan, 5313);
        SetText(set, 0, name);
        SetText(set, 1, font);
        FontOf(set, 1).Own().m_color = color;
        return set;
    }
    void Execute(MPStep& step)
    {
        plan.m_currentStep = int(step.m_stepIndex);
        plan.ExecuteStep(&step);
    }

    MPWrapper plan;
};

TEST_F(FontArgument, ANewFontIsTheDefaultGuiFontInPointsAndBlack)
{
    MPStep& notice = AddCommandStep(plan, 10);
    MPFontArgument& font = FontOf(notice, 1);
    EXPECT_EQ(font.GetTypeCode(), 375);
    EXPECT_EQ(font.GetTypeName(), CString("Font Type"));
    EXPECT_EQ(font.GetMode(), CString("Enter Value"));
    // 11 pixels at 96 per inch: 8.25 points, rounded.
    EXPECT_EQ(font.GetDisplayText(), CString("MS Shell Dlg::8"));
    EXPECT_EQ(font.Own().m_color, 0u);
}

TEST_F(FontArgument, TypedFaceAndSizeAreTakenOnlyWhenBothAreThere)
{
    const struct {
        const char* text;
        bool taken;
        const char* shown;
    } cases[] = {
        {"Arial::12", true, "Arial::12"},
        {"Courier New::14pt", true, "Courier New::14"}, // leading digits
        {"Arial", false, "MS Shell Dlg::8"},
        {"::12", false, "MS Shell Dlg::8"},
        {"Arial::", false, "MS Shell Dlg::8"},
        {"Arial::0", false, "MS Shell Dlg::8"},
        {"Arial::big", false, "MS Shell Dlg::8"},
        {"Arial:: 12", false, "MS Shell Dlg::8"}, // no leading digit
        {"Arial::+12", false, "MS Shell Dlg::8"},
        {"A very long face name that does not fit::9", true, "A very long face name that does::9"},
    };
    for (const auto& row : cases) {
        MPFontArgument font;
        EXPECT_EQ(font.SetValueText(row.text) != 0, row.taken) << row.text;
        EXPECT_EQ(font.GetDisplayText(), CString(row.shown)) << row.text;
    }
    MPFontArgument font;
    ASSERT_TRUE(font.SetValueText("Arial::12"));
    EXPECT_EQ(font.Own().m_font.lfHeight, -16); // 12 points at 96 pixels per inch
}

TEST_F(FontArgument, TheDialogEditsTheFontInPlaceAndCancelKeepsIt)
{
    platform::ScriptedUiHost host;
    MPFontArgument font;
    ASSERT_TRUE(font.SetValueText("Arial::12"));
    font.SetMode(-1, -1, "Dialog Entry", nullptr);

    host.AnswerFont(std::nullopt);
    font.Edit();
    EXPECT_EQ(font.GetDisplayText(), CString("Arial::12"));

    platform::ScriptedUiHost::FontAnswer answer;
    std::strcpy(answer.font.lfFaceName, "Georgia");
    answer.font.lfWeight = FW_BOLD;
    answer.pointSize = 105; // tenths: whole points toward zero
    answer.color = RGB(10, 20, 30);
    host.AnswerFont(answer);
    font.Edit();
    EXPECT_EQ(font.GetDisplayText(), CString("Georgia::10"));
    EXPECT_EQ(font.Own().m_font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.Own().m_color, RGB(10, 20, 30));

    // In another mode no dialog opens (an unexpected prompt would throw).
    font.SetMode(-1, -1, "Enter Value", nullptr);
    font.Edit();
}

TEST_F(FontArgument, SetAndGetFontVariableAndAFontBoundToTheVariable)
{
    MPStep& set = AddSetFont("Title Font", "Arial::12", RGB(200, 0, 0));
    MPStep& get = AddCommandStep(plan, 5314);
    SetText(get, 0, "TITLEFONT");
    MPStep& notice = AddCommandStep(plan, 10);
    MPFontArgument& bound = FontOf(notice, 1);
    bound.SetMode(-1, -1, "Variable", nullptr);
    ASSERT_TRUE(bound.SetValueText("titlefont"));
    EXPECT_EQ(bound.GetDisplayText(), CString("titlefont"));
    EXPECT_EQ(bound.GetValue(), nullptr) << "no such variable yet";

    Execute(get);
    EXPECT_EQ(get.m_status, 3);
    Execute(set);
    ASSERT_EQ(set.m_status, 2);
    Execute(get);
    ASSERT_EQ(get.m_status, 2);
    EXPECT_EQ(FontOf(get, 1).GetDisplayText(), CString("Arial::12"));
    EXPECT_EQ(FontOf(get, 1).Own().m_color, RGB(200, 0, 0));
    EXPECT_EQ(bound.GetValueText(), CString("Arial::12"));
    EXPECT_EQ(bound.Own().m_color, RGB(200, 0, 0));

    // A copy of the bound argument holds the font itself.
    std::unique_ptr<MPArguement> copy(bound.Clone());
    EXPECT_EQ(static_cast<MPFontArgument&>(*copy).Own().m_color, RGB(200, 0, 0));

    // A variable of another kind under that name: the font setter fails and changes nothing.
    MPStep& integer = AddCommandStep(plan, 5301);
    SetText(integer, 0, "Size");
    SetText(integer, 1, "3");
    Execute(integer);
    SetText(set, 0, "Size");
    Execute(set);
    EXPECT_EQ(set.m_status, 3);
    int size = 0;
    EXPECT_TRUE(plan.GetIntegerVariable("Size", size));
    MPArgReturnFont* value = &bound.Own();
    EXPECT_FALSE(plan.GetFontVariable("Size", value));
    EXPECT_EQ(value, nullptr);
}

TEST_F(FontArgument, TheStoreSetsAFontFromAStepArgumentAndRefusesOnlyAnotherKind)
{
    MPStep& set = AddSetFont("unused", "Arial::12", RGB(0, 0, 200));
    EXPECT_TRUE(plan.SetFontVariableFromArgument(set, "   ", 1, 375)) << "a blank name is not entered";
    std::vector<MPVariableBase*> listed;
    plan.ListVariables(listed);
    EXPECT_TRUE(listed.empty());

    ASSERT_TRUE(plan.SetFontVariableFromArgument(set, "Label", 1, 375));
    MPArgReturnFont* value = nullptr;
    ASSERT_TRUE(plan.GetFontVariable("LABEL", value));
    EXPECT_EQ(value->m_color, RGB(0, 0, 200));
    MPArgReturnFont* again = nullptr;
    ASSERT_TRUE(plan.GetFontVariable("label", again));
    EXPECT_EQ(again, value) << "the variable's own value";

    MPStep& real = AddCommandStep(plan, 5303);
    SetText(real, 0, "Width");
    SetText(real, 1, "2.5");
    Execute(real);
    ASSERT_EQ(real.m_status, 2);
    EXPECT_FALSE(plan.SetFontVariableFromArgument(set, "Width", 1, 375));
    double width = 0;
    EXPECT_TRUE(plan.GetDoubleVariable("Width", width));
    EXPECT_EQ(width, 2.5);
}

TEST_F(FontArgument, TheStoredFontKeepsFaceStyleSizeAndColour)
{
    MPArgReturnFont font;
    std::strcpy(font.m_font.lfFaceName, "Arial");
    font.m_font.lfHeight = -16;
    font.m_font.lfItalic = 1;
    font.m_pointSize = 12;
    font.m_color = RGB(1, 2, 3);
    const RecordBytes bytes = Store(font);
    const RecordBytes expected = Golden()
                                     .Byte(1)
                                     .Int(12)
                                     .Dword(RGB(1, 2, 3))
                                     .Int(-16)
                                     .Int(0)
                                     .Int(0)
                                     .Int(0)
                                     .Int(FW_NORMAL)
                                     .Bytes(RecordBytes{1, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0})
                                     .String("Arial");
    EXPECT_EQ(bytes, expected);
    MPArgReturnFont read;
    Load(bytes, read);
    EXPECT_EQ(read.m_pointSize, 12);
    EXPECT_EQ(read.m_color, RGB(1, 2, 3));
    EXPECT_EQ(read.m_font.lfItalic, 1);
    EXPECT_STREQ(read.m_font.lfFaceName, "Arial");

    // Version 0 has no colour: the font description follows the size directly.
    const RecordBytes old = Golden()
                                .Byte(0)
                                .Int(9)
                                .Int(-12)
                                .Int(0)
                                .Int(0)
                                .Int(0)
                                .Int(FW_BOLD)
                                .Bytes(RecordBytes{0, 0, 0, 0, 0, 0, 0, 0})
                                .String("Tahoma");
    MPArgReturnFont older;
    older.m_color = RGB(9, 9, 9);
    Load(old, older);
    EXPECT_EQ(older.m_pointSize, 9);
    EXPECT_EQ(older.m_font.lfWeight, FW_BOLD);
    EXPECT_STREQ(older.m_font.lfFaceName, "Tahoma");
    EXPECT_TRUE(EveryPrefixThrows<MPArgReturnFont>(bytes));
}

TEST_F(FontArgument, AFontStepSavedAndReadBackKeepsItsFontAndMode)
{
    AddSetFont("F", "Verdana::20", RGB(0, 128, 255));
    MPStep& notice = AddCommandStep(plan, 10);
    FontOf(notice, 1).SetMode(-1, -1, "Variable", nullptr);
    ASSERT_TRUE(FontOf(notice, 1).SetValueText("F"));
    const RecordBytes bytes = Store(plan);

    MPWrapper read;
    Load(bytes, read);
    read.BindOwners();
    ASSERT_EQ(read.GetStepCount(), 2);
    EXPECT_EQ(FontOf(*read.GetStepAt(0), 1).GetDisplayText(), CString("Verdana::20"));
    EXPECT_EQ(FontOf(*read.GetStepAt(0), 1).Own().m_color, RGB(0, 128, 255));
    EXPECT_EQ(FontOf(*read.GetStepAt(1), 1).GetMode(), CString("Variable"));
    EXPECT_EQ(Store(read), bytes);
    read.m_currentStep = 0;
    read.ExecuteStep(read.GetStepAt(0));
    EXPECT_EQ(FontOf(*read.GetStepAt(1), 1).GetValueText(), CString("Verdana::20"));
}

TEST_F(FontArgument, AMessageStepSavedBeforeTheFontGetsItAndReferencesFollow)
{
    const struct {
        int command;
        int laterArgument; // an argument after the insertion point, referenced from a later step
    } commands[] = {{11, 1}, {12, 2}, {2950, 3}, {2952, 4}};
    for (const auto& row : commands) {
        MPWrapper old;
        MPStep& message = AddCommandStep(old, row.command);
        // As saved before: no font argument, catalogue version 0.
        message.m_arguments.DeleteAt(1);
        message.m_catalogVersion = 0;
        const int before = message.GetArgumentCount();
        MPStep& reader = AddCommandStep(old, 1000);
        ASSERT_TRUE(reader.GetArgumentAt(0)->SetReference(0, 0));
        reader.GetArgumentAt(1)->SetReferenceFields(1, 0, row.laterArgument);
        const RecordBytes bytes = Store(old);

        MPWrapper read;
        Load(bytes, read);
        const MPStep& upgraded = *read.GetStepAt(0);
        ASSERT_EQ(upgraded.GetArgumentCount(), before + 1) << row.command;
        auto* font = dynamic_cast<MPFontArgument*>(upgraded.GetArgumentAt(1));
        ASSERT_NE(font, nullptr) << row.command;
        EXPECT_EQ(font->GetLabel(), CString("Font Type"));
        EXPECT_EQ(font->GetDisplayText(), CString("MS Shell Dlg::8"));
        EXPECT_EQ(upgraded.m_catalogVersion, 1);
        EXPECT_EQ(read.m_upgraded, 1);
        EXPECT_EQ(read.GetStepAt(1)->GetArgumentAt(0)->GetReferenceText(), CString("Ref {S0 A0}"));
        CString moved;
        moved.Format("Ref {S0 A%d}", row.laterArgument + 1);
        EXPECT_EQ(read.GetStepAt(1)->GetArgumentAt(1)->GetReferenceText(), moved) << row.command;
    }
}

TEST_F(FontArgument, TheRemoteFormIsFiveItemsWithTheColourChannels)
{
    {
        VXIPRemoteMPCommand request("Notify User String");
        request.AddArgument(new VXIPRemoteMPArgument("Font", 375, "Arial,11,300,2,3"));
        CStringArray lines;
        ASSERT_TRUE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines));
        MPFontArgument& font = FontOf(*plan.GetStepAt(0), 1);
        EXPECT_EQ(font.Own().m_font.lfHeight, -11) << "the height is the negative point size";
        EXPECT_EQ(font.Own().m_color, RGB(44, 2, 3)) << "low 8 bits of each channel";
        VXIPRemoteMPCommand reply("Notify User String");
        ASSERT_TRUE(VXSdkRemoteMPCommandHelper().FillAnswer(*plan.GetStepAt(0), lines, reply));
        EXPECT_EQ(reply.GetArgument(1).m_value, CString("Arial,11,44,2,3"));
    }
    for (const char* wrong : {"Arial,11,1,2", "Arial,11,1,2,3,4"}) {
        VXIPRemoteMPCommand request("Notify User String");
        request.AddArgument(new VXIPRemoteMPArgument("Font", 375, wrong));
        CStringArray lines;
        EXPECT_FALSE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines)) << wrong;
        EXPECT_EQ(FontOf(*plan.GetStepAt(plan.GetStepCount() - 1), 1).GetDisplayText(), CString("MS Shell Dlg::8"));
    }
}

} // namespace
