// Arguments picked out of a fixed choice list: picking, references, copies, and the reading of
// records stored while plans kept the translated choice.
#include "RunFixture.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogEntry.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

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

} // namespace
