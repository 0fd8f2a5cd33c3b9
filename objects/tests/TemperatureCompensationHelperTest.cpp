// The thermal scaling helper and its "Scaling" dialog: computed and manual factors with their descriptions,
// the job's temperature unit, and the settings and materials list it updates.
#include "objects/TemperatureCompensationHelper.h"
#include "document/CTDoc.h"
#include "instruments/CTESettings.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/ui/DCTEMaterialEditor.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using platform::UserActions;

class TemperatureCompensation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        ScratchFolder::Write(MaterialsFile(), "Steel\t6.5e-6\nAluminum\t1.3e-5\n");
        ASSERT_TRUE(materials.Load(MaterialsFile().c_str()));
    }
    void TearDown() override { materials = saved; }

    std::string MaterialsFile() const { return folder / "CTE Materials.txt"; }
    CString Text(CWnd& dialog, int id) const
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    void Answer(std::function<void(DTempCompensation&)> script)
    {
        host.AnswerModal<DTempCompensation>(std::move(script));
    }

    ScratchFolder folder;
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTEMaterialList& materials = CTEMaterialList::GetApplicationList();
    CTEMaterialList saved = CTEMaterialList::GetApplicationList();
    TemperatureCompensationHelper helper;
};

TEST_F(TemperatureCompensation, ANewHelperHoldsNoScale)
{
    double initial = -1, final = -1;
    helper.GetTemperatures(&initial, &final);
    EXPECT_EQ(initial, 0.0);
    EXPECT_EQ(final, 0.0);
    EXPECT_FALSE(helper.GetOverrideFlag());
}

TEST_F(TemperatureCompensation, APresetFactorOpensInManualModeAndComesBackDescribed)
{
    Answer([this](DTempCompensation& dialog) {
        EXPECT_EQ(dialog.m_mode, DTempCompensation::EnterManually);
        EXPECT_EQ(Text(dialog, IDC_TC_MANUAL_SCALE), CString("1.0002"));
        for (int id : {IDC_TC_MATERIAL, IDC_TC_COEFFICIENT, IDC_TC_INITIAL_TEMP, IDC_TC_FINAL_TEMP,
                       IDC_TC_EDIT_MATERIALS, IDC_TC_COMPUTED_SCALE})
            EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(dialog.GetDlgItem(IDC_TC_MANUAL_SCALE)->IsWindowEnabled());
        UserActions::Click(dialog, IDOK);
    });
    CTESettings settings;
    *settings.m_material = CTEMaterial("Steel", 6.5e-6);
    settings.m_dInitialTemperature = 50.0;
    const double preset = 1.0002;
    double factor = 0;
    CString description;
    ASSERT_TRUE(helper.GetScaleFactorFor(&preset, &factor, &description, &settings));
    EXPECT_EQ(factor, 1.0002);
    EXPECT_EQ(description, CString("Manual Scale Factor entered: 1.000200000000"));
    EXPECT_TRUE(helper.GetOverrideFlag());
    EXPECT_EQ(settings.m_dInitialTemperature, 50.0); // a manual factor leaves the settings alone
    host.VerifyAllAnswersUsed();

    // The next request opens in the computed mode again.
    Answer([](DTempCompensation& dialog) {
        EXPECT_EQ(dialog.m_mode, DTempCompensation::CalculateFromCTE);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(helper.GetScaleFactor(&factor, &description, nullptr));
    EXPECT_EQ(factor, 1.0002);
    host.VerifyAllAnswersUsed();
}

TEST_F(TemperatureCompensation, EachModeStandsOverItsOwnFieldsAndOneModeIsChosen)
{
    Answer([](DTempCompensation& dialog) {
        // The window's order: the computed mode over the material, temperatures and computed scale,
        // then the manual mode over its scale.
        const auto& controls = dialog.GetTemplate()->GetControls();
        const auto at = [&](int id) {
            for (size_t i = 0; i < controls.size(); ++i)
                if (controls[i].id == id)
                    return int(i);
            return -1;
        };
        EXPECT_LT(at(IDC_TC_CALCULATE), at(IDC_TC_MATERIAL));
        EXPECT_LT(at(IDC_TC_FINAL_TEMP), at(IDC_TC_COMPUTED_SCALE));
        EXPECT_LT(at(IDC_TC_COMPUTED_SCALE), at(IDC_TC_MANUAL));
        EXPECT_LT(at(IDC_TC_MANUAL), at(IDC_TC_MANUAL_SCALE));
        const auto checked = [&](int id) { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; };
        EXPECT_TRUE(checked(IDC_TC_CALCULATE));
        EXPECT_FALSE(checked(IDC_TC_MANUAL));
        UserActions::Click(dialog, IDC_TC_MANUAL);
        EXPECT_FALSE(checked(IDC_TC_CALCULATE));
        EXPECT_TRUE(checked(IDC_TC_MANUAL));
        EXPECT_FALSE(dialog.GetDlgItem(IDC_TC_MATERIAL)->IsWindowEnabled());
        UserActions::Click(dialog, IDC_TC_CALCULATE);
        EXPECT_TRUE(checked(IDC_TC_CALCULATE));
        EXPECT_FALSE(checked(IDC_TC_MANUAL));
        EXPECT_FALSE(dialog.GetDlgItem(IDC_TC_MANUAL_SCALE)->IsWindowEnabled());
        UserActions::Click(dialog, IDC_TC_MANUAL);
        UserActions::Type(dialog, IDC_TC_MANUAL_SCALE, "1.25");
        UserActions::Click(dialog, IDOK);
    });
    double factor = 0;
    CString description;
    ASSERT_TRUE(helper.GetScaleFactor(&factor, &description, nullptr));
    EXPECT_EQ(factor, 1.25);
    EXPECT_EQ(description, CString("Manual Scale Factor entered: 1.250000000000"));
    host.VerifyAllAnswersUsed();
}

TEST_F(TemperatureCompensation, ACelsiusJobShowsCelsiusAndStoresFahrenheit)
{
    doc.m_bTemperatureCelsius = 1;
    Answer([this](DTempCompensation& dialog) {
        EXPECT_EQ(Text(dialog, IDC_TC_INITIAL_TEMP), CString("20.0"));
        EXPECT_EQ(Text(dialog, IDC_TC_FINAL_TEMP), CString("20.0"));
        EXPECT_EQ(Text(dialog, IDC_TC_INITIAL_UNIT), CString("C"));
        EXPECT_EQ(Text(dialog, IDC_TC_COEFFICIENT_LABEL), CString("Coefficient: (1/deg C)"));
        EXPECT_NEAR(dialog.m_coefficient, 1.3e-5 * 1.8, 1e-18); // the settings' material, per degree C
        UserActions::Type(dialog, IDC_TC_FINAL_TEMP, "25.3");
        EXPECT_NEAR(dialog.m_computedScale, 1.0 + 1.3e-5 * 9.54, 1e-15);
        UserActions::Click(dialog, IDOK);
    });
    CTESettings settings;
    *settings.m_material = CTEMaterial("Aluminum", 1.3e-5);
    double factor = 0;
    CString description;
    ASSERT_TRUE(helper.GetScaleFactor(&factor, &description, &settings));
    // The factor whole: its field shows six decimals ("1.000124"), which would lose the last two digits.
    EXPECT_NEAR(factor, 1.0 + 1.3e-5 * 9.54, 1e-15);
    EXPECT_NE(description.Find("Scale = 1.000124020000"), -1) << description.GetString();
    double initial = 0, final = 0;
    helper.GetTemperatures(&initial, &final);
    EXPECT_DOUBLE_EQ(initial, 20.0);
    EXPECT_DOUBLE_EQ(final, 25.3);
    EXPECT_FALSE(helper.IsFahrenheit());
    EXPECT_DOUBLE_EQ(settings.m_dInitialTemperature, 68.0);
    EXPECT_NEAR(settings.m_dFinalTemperature, 77.54, 1e-12);
    EXPECT_EQ(*settings.m_material, CTEMaterial("Aluminum", 1.3e-5));
    EXPECT_EQ(description.Left(description.Find(", ITemp")), CString("CTE Scale Factor calculated for: Aluminum"));
    EXPECT_NE(description.Find("FTemp = 25.300000 C"), -1) << description.GetString();
    host.VerifyAllAnswersUsed();
}

TEST_F(TemperatureCompensation, ChoosingAMaterialTakesItsCoefficient)
{
    Answer([this](DTempCompensation& dialog) {
        EXPECT_EQ(Text(dialog, IDC_TC_COEFFICIENT), CString("0.0000065"));
        UserActions::Select(dialog, IDC_TC_MATERIAL, 1);
        EXPECT_EQ(dialog.m_coefficient, 1.3e-5);
        UserActions::Type(dialog, IDC_TC_INITIAL_TEMP, "58");
        EXPECT_NEAR(dialog.m_computedScale, 1.0 + 1.3e-4, 1e-15);
        UserActions::Type(dialog, IDC_TC_INITIAL_TEMP, "5x"); // not a number yet: the scale stays
        EXPECT_NEAR(dialog.m_computedScale, 1.0 + 1.3e-4, 1e-15);
        UserActions::Type(dialog, IDC_TC_INITIAL_TEMP, "58");
        UserActions::Click(dialog, IDOK);
    });
    CTESettings settings;
    double factor = 0;
    CString description;
    ASSERT_TRUE(helper.GetScaleFactor(&factor, &description, &settings));
    EXPECT_EQ(settings.m_material->m_strName, CString("Aluminum"));
    EXPECT_EQ(settings.m_dInitialTemperature, 58.0);
    EXPECT_TRUE(helper.IsFahrenheit());
    host.VerifyAllAnswersUsed();
}

TEST_F(TemperatureCompensation, AnUnlistedMaterialIsAddedAndSavedEvenWhenCancelled)
{
    Answer([](DTempCompensation& dialog) {
        EXPECT_EQ(dialog.m_material, 2);
        UserActions::Click(dialog, IDCANCEL);
    });
    CTESettings settings;
    *settings.m_material = CTEMaterial("Titanium", 4.8e-6);
    settings.m_dFinalTemperature = 80.0;
    double factor = 7;
    CString description = "kept";
    EXPECT_FALSE(helper.GetScaleFactor(&factor, &description, &settings));
    EXPECT_EQ(factor, 7);
    EXPECT_EQ(description, CString("kept"));
    EXPECT_EQ(settings.m_dFinalTemperature, 80.0);
    CTEMaterialList reread;
    ASSERT_TRUE(reread.Load(MaterialsFile().c_str()));
    ASSERT_EQ(reread.m_materials.GetSize(), 3ul);
    EXPECT_EQ(reread.m_materials[2], CTEMaterial("Titanium", 4.8e-6));
    host.VerifyAllAnswersUsed();
}

TEST_F(TemperatureCompensation, EditingTheMaterialsSavesThemAndKeepsTheChosenMaterial)
{
    Answer([](DTempCompensation& dialog) {
        UserActions::Select(dialog, IDC_TC_MATERIAL, 1);
        UserActions::Click(dialog, IDC_TC_EDIT_MATERIALS);
        EXPECT_EQ(static_cast<CComboBox&>(UserActions::Control(dialog, IDC_TC_MATERIAL)).GetCount(), 2);
        EXPECT_EQ(dialog.m_material, 0); // Aluminum, now first
        EXPECT_EQ(dialog.m_coefficient, 1.3e-5);
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerModal<DCTEMaterialEditor>([](DCTEMaterialEditor& editor) {
        UserActions::Type(editor, olmarek::IDC_CTE_NAME, "Copper");
        UserActions::Type(editor, olmarek::IDC_CTE_COEFFICIENT, "9.4e-6");
        UserActions::Click(editor, olmarek::IDC_CTE_ADD);
        UserActions::Click(editor, olmarek::IDC_CTE_ADD); // listed already
        UserActions::Select(editor, olmarek::IDC_CTE_LIST, 0);
        UserActions::Click(editor, olmarek::IDC_CTE_DELETE);
        UserActions::Click(editor, IDOK);
    });
    host.AnswerMessageBox(IDOK, "The material needs a name that is not listed yet.");
    double factor = 0;
    CString description;
    EXPECT_FALSE(helper.GetScaleFactor(&factor, &description, nullptr));
    CTEMaterialList reread;
    ASSERT_TRUE(reread.Load(MaterialsFile().c_str()));
    ASSERT_EQ(reread.m_materials.GetSize(), 2ul);
    EXPECT_EQ(reread.m_materials[0], CTEMaterial("Aluminum", 1.3e-5));
    EXPECT_EQ(reread.m_materials[1], CTEMaterial("Copper", 9.4e-6));
    host.VerifyAllAnswersUsed();
}

} // namespace
