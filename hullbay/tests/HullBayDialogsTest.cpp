// The module's dialogs driven as the operator would: the parameters, the extents override, and the
// main dialog's preview and removal of earlier results.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "hullbay/StrakelModuleWrapper.h"
#include "hullbay/dialogs/DSKLayerExtentsOverride.h"
#include "hullbay/dialogs/DStrakelMainDialog.h"
#include "hullbay/dialogs/DStrakelNoConfigSingleCutPlaneOptions.h"
#include "hullbay/dialogs/DStrakelParameters.h"
#include "hullbay/model/SK_Sheet.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hull_bay_dialogs_test
{

using platform::UserActions;

bool Enabled(CWnd& dialog, int id)
{
    return UserActions::Control(dialog, id).IsWindowEnabled();
}

class Parameters : public ::testing::Test
{
protected:
    // Takes the scripted answers. An answer is queued first and used later, so it has to stand
    // before the call or click that opens its dialog or box. The checks inside a modal's lambda
    // run while that dialog is open.
    platform::testing::ScriptedUi ui;
    StrakelModuleWrapper module;
};

TEST_F(Parameters, StoredPatternsShowAndOkWithoutChangesKeepsThem)
{
    // The patterns for X and Y differ, so that a mix-up of the two directions would show.
    module.m_nXExpansionGapPattern = 8;
    module.m_nYExpansionGapPattern = 6;
    module.m_bYStaggerStartSet = true;
    module.m_bUseAdaptiveFilter = false;
    ui.AnswerModal<DStrakelParameters>([](DStrakelParameters& dialog) {
        EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_STRAKEL_X_PATTERN_8, IDC_STRAKEL_X_PATTERN_6),
                  int(IDC_STRAKEL_X_PATTERN_8));
        EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_STRAKEL_Y_PATTERN_8, IDC_STRAKEL_Y_PATTERN_6),
                  int(IDC_STRAKEL_Y_PATTERN_6));
        // An edit follows its switch: X has no set start, the adaptive filter is off and so is
        // updating graphics, so their edits are disabled, while Y's start is set and its edit is
        // open.
        EXPECT_FALSE(Enabled(dialog, IDC_STRAKEL_X_STAGGER_START));
        EXPECT_TRUE(Enabled(dialog, IDC_STRAKEL_Y_STAGGER_START));
        EXPECT_FALSE(Enabled(dialog, IDC_STRAKEL_MIN_ANGLE));
        EXPECT_FALSE(Enabled(dialog, IDC_STRAKEL_UPDATE_POINTS));
        UserActions::Click(dialog, IDOK);
    });
    module.EditParameters();
    EXPECT_EQ(module.m_nXExpansionGapPattern, 8);
    EXPECT_EQ(module.m_nYExpansionGapPattern, 6);
    EXPECT_TRUE(module.m_bYStaggerStartSet);
    EXPECT_FALSE(module.m_bXStaggerStartSet);
    EXPECT_FALSE(module.m_bUseAdaptiveFilter);
}

TEST_F(Parameters, EachThresholdRowShowsItsQuadrantsPicture)
{
    // Each entry pairs a picture control with the number of its icon. The numbers do not follow
    // the order of the controls, so none can be worked out from its neighbour.
    const std::pair<UINT, UINT> rows[] = {
        {IDC_STRAKEL_QUAD1_X_PICTURE, 891}, {IDC_STRAKEL_QUAD2_X_PICTURE, 888}, {IDC_STRAKEL_QUAD3_X_PICTURE, 889},
        {IDC_STRAKEL_QUAD4_X_PICTURE, 886}, {IDC_STRAKEL_QUAD1_Y_PICTURE, 892}, {IDC_STRAKEL_QUAD2_Y_PICTURE, 890},
        {IDC_STRAKEL_QUAD3_Y_PICTURE, 893}, {IDC_STRAKEL_QUAD4_Y_PICTURE, 887}};
    ui.AnswerModal<DStrakelParameters>([&](DStrakelParameters& dialog) {
        for (const auto& [control, icon] : rows) {
            auto* picture = dynamic_cast<CStatic*>(&UserActions::Control(dialog, int(control)));
            ASSERT_NE(picture, nullptr) << control;
            EXPECT_EQ(picture->GetStyle() & SS_TYPEMASK, DWORD(SS_ICON));
            // The handle carries the icon's resource number here, so it is compared as an integer.
            EXPECT_EQ(UINT(reinterpret_cast<std::uintptr_t>(picture->GetIcon())), icon) << control;
        }
        UserActions::Click(dialog, IDCANCEL);
    });
    module.EditParameters();
}

TEST_F(Parameters, ControlsChangeTheirParametersOnOkOnly)
{
    ui.AnswerModal<DStrakelParameters>([](DStrakelParameters& dialog) {
        UserActions::Type(dialog, IDC_STRAKEL_QUAD4_Y, "0.75");
        UserActions::Click(dialog, IDC_STRAKEL_X_PATTERN_6);
        // Choosing Set opens the start's edit at once, without waiting for OK.
        UserActions::Click(dialog, IDC_STRAKEL_X_STAGGER_SET);
        EXPECT_TRUE(Enabled(dialog, IDC_STRAKEL_X_STAGGER_START));
        UserActions::Type(dialog, IDC_STRAKEL_X_STAGGER_START, "3.5");
        UserActions::Click(dialog, IDC_STRAKEL_UPDATE_GRAPHICS);
        EXPECT_TRUE(Enabled(dialog, IDC_STRAKEL_UPDATE_POINTS));
        UserActions::Type(dialog, IDC_STRAKEL_UPDATE_POINTS, "20");
        // A click toggles the check box, so the parameter ends as false because it starts ticked.
        UserActions::Click(dialog, IDC_STRAKEL_PRINT_FULL_TEXT);
        UserActions::Click(dialog, IDOK);
    });
    module.EditParameters();
    EXPECT_EQ(module.m_dPerimeterGap[7], 0.75);
    // Quadrant 4 of Y is element 7. Its neighbour, element 6, must still hold 0.5, so a value
    // stored one place off would show.
    EXPECT_EQ(module.m_dPerimeterGap[6], 0.5);
    EXPECT_EQ(module.m_nXExpansionGapPattern, 6);
    EXPECT_TRUE(module.m_bXStaggerStartSet);
    EXPECT_EQ(module.m_dXStaggerStart, 3.5);
    EXPECT_EQ(module.m_dYStaggerStart, 0.0);
    EXPECT_TRUE(module.m_bUpdateGraphicsDuringFilter);
    EXPECT_EQ(module.m_nGraphicsUpdatePoints, 20);
    EXPECT_FALSE(module.m_bPrintFullText);

    // The second run edits the same value but cancels: the 9 is dropped and the 0.75 stored by the
    // first run remains.
    ui.AnswerModal<DStrakelParameters>([](DStrakelParameters& dialog) {
        UserActions::Type(dialog, IDC_STRAKEL_QUAD4_Y, "9");
        UserActions::Click(dialog, IDCANCEL);
    });
    module.EditParameters();
    EXPECT_EQ(module.m_dPerimeterGap[7], 0.75);
}

TEST_F(Parameters, ADistanceBetweenGapsBelowOneInchBecomesOneAtOnce)
{
    ui.AnswerModal<DStrakelParameters>([this](DStrakelParameters& dialog) {
        // Queued from inside the running dialog, because the box opens during the typing on the
        // next line and not on OK.
        ui.AnswerMessageBox(IDOK, "Internal expansion gaps are required to have at least 1\" between them.");
        UserActions::Type(dialog, IDC_STRAKEL_Y_GAP_DISTANCE, "0.5");
        CString shown;
        UserActions::Control(dialog, IDC_STRAKEL_Y_GAP_DISTANCE).GetWindowText(shown);
        // 0.5 is below the smallest distance of 1, so the edit's own text is replaced while the
        // dialog is still open, and OK then stores 1.0. The 2.25 for X is large enough and is
        // kept.
        EXPECT_EQ(shown, CString("1.0"));
        UserActions::Type(dialog, IDC_STRAKEL_X_GAP_DISTANCE, "2.25");
        UserActions::Click(dialog, IDOK);
    });
    module.EditParameters();
    EXPECT_EQ(module.m_dYExpansionGapDistance, 1.0);
    EXPECT_EQ(module.m_dXExpansionGapDistance, 2.25);
}

TEST(ExtentsOverride, EachValueIsEditableOnlyWhileItsOverrideIsTicked)
{
    platform::testing::ScriptedUi ui;
    // The two numbers are the calculated extents in X and Y. Ticking X beforehand gives the script
    // one open and one closed value to begin with.
    DSKLayerExtentsOverride dialog(96.5, 40.25);
    dialog.m_nOverrideX = 1;
    ui.AnswerModal<DSKLayerExtentsOverride>([](DSKLayerExtentsOverride& shown) {
        EXPECT_TRUE(Enabled(shown, IDC_STRAKEL_OVERRIDE_X_VALUE));
        EXPECT_FALSE(Enabled(shown, IDC_STRAKEL_OVERRIDE_Y_VALUE));
        UserActions::Click(shown, IDC_STRAKEL_OVERRIDE_Y);
        EXPECT_TRUE(Enabled(shown, IDC_STRAKEL_OVERRIDE_Y_VALUE));
        UserActions::Type(shown, IDC_STRAKEL_OVERRIDE_Y_VALUE, "44");
        UserActions::Click(shown, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nOverrideY, 1);
    EXPECT_EQ(dialog.m_dOverrideY, 44.0);
    // The calculated extent is held apart from the override, so OK leaves it at 96.5.
    EXPECT_EQ(dialog.m_dCalculatedX, 96.5);
}

class MainDialog : public ::testing::Test
{
protected:
    MainDialog()
    {
        for (const char* name : {"A", "Strakel Weld Chamfers", "Strakel Backing Bars", "Mystrakel", "B Strakel"}) {
            // The database takes the collection over, so nothing here deletes it. Three of the
            // five names contain Strakel, two at the start and one at the end; Mystrakel differs
            // by its small s.
            auto* collection = new Collection;
            collection->SetName(name);
            document.GetDatabase().AddCollection(collection);
        }
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < document.GetDatabase().GetSize(); ++i)
            names.emplace_back(document.GetDatabase().GetAt(i)->GetName().GetString());
        return names;
    }

    platform::testing::ScriptedUi ui;
    CTDoc document;
    // The document owns the module, so this reference has to be declared after it.
    StrakelModuleWrapper& module = *document.m_pStrakelModule;
};

TEST_F(MainDialog, DeleteAllLayersRemovesEveryCollectionNamedWithTheWordButTheLast)
{
    DStrakelMainDialog dialog(&document, &module);
    const unsigned long before = document.GetDatabase().GetSize();
    // The three collections with the word go and A and Mystrakel remain. B Strakel is removed
    // although it stands last in the list: what is spared is a collection that is the only one
    // left, as the next test shows.
    dialog.OnDeleteAllLayers();
    EXPECT_EQ(document.GetDatabase().GetSize(), before - 3);
    const std::vector<std::string> names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "A"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Mystrakel"), 1); // the word is case-sensitive
    for (const std::string& name : names)
        EXPECT_EQ(name.find("Strakel"), std::string::npos) << name;
}

TEST(MainDialogAlone, DeleteAllLayersKeepsTheOnlyCollection)
{
    CTDoc document;
    ASSERT_EQ(document.GetDatabase().GetSize(), 0u);
    auto* only = new Collection;
    only->SetName("Strakel Perimeters");
    document.GetDatabase().AddCollection(only);
    DStrakelMainDialog dialog(&document, document.m_pStrakelModule.get());
    dialog.OnDeleteAllLayers();
    // The name contains the word, yet the collection stays, because removing it would leave the
    // database empty.
    ASSERT_EQ(document.GetDatabase().GetSize(), 1u);
}

TEST_F(MainDialog, PreviewNeedsAPathAndShowsTheSheetsItLoaded)
{
    ScratchFolder folder;
    const std::string path = folder / "sheets.csv";
    // The first line is a heading, so the file holds one sheet, and the count after two successful
    // previews has to be 1.
    ScratchFolder::Write(path, "h\nShield,Poly,Virgin,1,48,24\n");
    ui.AnswerModal<DStrakelMainDialog>([&](DStrakelMainDialog& dialog) {
        // An empty list stands for a file dialog that was cancelled, so no path is chosen and the
        // preview has nothing to read.
        ui.AnswerFile(std::vector<CString>{});
        UserActions::Click(dialog, IDC_STRAKEL_BROWSE_MATERIALS_FILE);
        ui.AnswerMessageBox(IDOK, "You must select an Abailable Materials file first.");
        UserActions::Click(dialog, IDC_STRAKEL_PREVIEW_MATERIALS);
        // Browsing accepts a path that does not exist; the failure comes only when the preview
        // tries to load it.
        ui.AnswerFile(CString((folder / "none.csv").c_str()));
        UserActions::Click(dialog, IDC_STRAKEL_BROWSE_MATERIALS_FILE);
        ui.AnswerMessageBox(IDOK, "Could not load materials from\n");
        UserActions::Click(dialog, IDC_STRAKEL_PREVIEW_MATERIALS);
        ui.AnswerFile(CString(path.c_str()));
        UserActions::Click(dialog, IDC_STRAKEL_BROWSE_MATERIALS_FILE);
        ui.AnswerMessageBox(IDOK, "Available Materials:\nmaterial='Shield'");
        UserActions::Click(dialog, IDC_STRAKEL_PREVIEW_MATERIALS);
        ui.AnswerMessageBox(IDOK, "Available Materials:\nmaterial='Shield'");
        UserActions::Click(dialog, IDC_STRAKEL_PREVIEW_MATERIALS); // emptied and read again, not doubled
        UserActions::PressKey(dialog, VK_ESCAPE);
    });
    module.StartAnalysis();
    EXPECT_EQ(module.GetMaterials().GetCount(), 1); // the preview's sheets stay loaded
    EXPECT_NE(module.m_strMaterialsPath, CString(path.c_str())); // Esc: the paths are not taken
}

TEST_F(MainDialog, TypingIntoThePathEditsLeavesTheChosenPaths)
{
    ScratchFolder folder;
    const std::string path = folder / "sheets.csv";
    ScratchFolder::Write(path, "h\nShield,Poly,Virgin,1,48,24\n");
    ui.AnswerModal<DStrakelMainDialog>([&](DStrakelMainDialog& dialog) {
        ui.AnswerFile(CString(path.c_str()));
        UserActions::Click(dialog, IDC_STRAKEL_BROWSE_MATERIALS_FILE);
        // The edit shows the typed text, but the path the module takes is the one chosen by
        // browsing: sheets.csv stays, and the configuration path stays empty because no file was
        // chosen for it.
        UserActions::Type(dialog, IDC_STRAKEL_MATERIALS_FILE, "typed.csv");
        UserActions::Type(dialog, IDC_STRAKEL_BAY_FILE, "typed bay.csv");
        CString shown;
        dialog.GetDlgItemText(int(IDC_STRAKEL_MATERIALS_FILE), shown);
        EXPECT_EQ(shown, CString("typed.csv")) << "an ordinary edit takes typing";
        // Without a configuration path Analyze asks through this dialog, which opens while the
        // main dialog is still running. Its answer must be queued before the click.
        ui.AnswerModal<DStrakelNoConfigSingleCutPlaneOptions>(
            [](DStrakelNoConfigSingleCutPlaneOptions& options) { options.EndDialog(IDCANCEL); });
        UserActions::Click(dialog, IDC_STRAKEL_ANALYZE);
    });
    module.StartAnalysis();
    // No answer left over means that the inner dialog really opened.
    EXPECT_EQ(ui.PendingAnswers(), 0);
    EXPECT_EQ(module.m_strMaterialsPath, CString(path.c_str()));
    EXPECT_TRUE(module.m_strConfigurationPath.IsEmpty());
}

// The texts a dialog shows once loaded from its template under its own number: its caption and, by control
// number, each control's text (an empty text asks for an edit).
struct Shown {
    UINT id;
    const char* text;
};

template <class Dialog>
void ExpectTemplate(platform::testing::ScriptedUi& ui, Dialog& dialog, UINT idd, const char* caption,
                    std::vector<Shown> controls)
{
    EXPECT_EQ(Dialog::IDD, idd);
    // The checks live in the script, which runs only if the dialog opens. This flag turns a dialog
    // that never came up into a failure instead of a silent pass.
    bool shown = false;
    ui.AnswerModal<Dialog>([&](Dialog& running) {
        shown = true;
        CString text;
        running.GetWindowText(text);
        EXPECT_EQ(text, CString(caption));
        for (const auto& [id, expected] : controls) {
            CWnd& control = UserActions::Control(running, int(id));
            // An edit's text depends on the values it shows, so for an edit only the control's
            // class is checked.
            if (*expected == 0) {
                EXPECT_NE(dynamic_cast<CEdit*>(&control), nullptr) << id;
                continue;
            }
            control.GetWindowText(text);
            EXPECT_EQ(text, CString(expected)) << id;
        }
        // Closes the dialog without going through its OK handler, so the contents of the edits are
        // not taken over.
        running.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(shown) << caption;
}

TEST_F(MainDialog, EachDialogLoadsItsOwnTemplateUnderItsNumber)
{
    DStrakelMainDialog main(&document, &module);
    // The numbers are written out instead of using the resource constants, so a renumbered control
    // fails here. 5490 is a button in this dialog and an edit in the parameters: a control's
    // number need be unique only within its own dialog.
    ExpectTemplate(ui, main, 471, "Strakel",
                   {{4803, ""}, {4066, ". . ."}, {5672, ""}, {5673, " . . . "}, {5674, "Preview Materials"},
                    {5490, "Settings"}, {5677, "Delete All Layers"}, {33318, "Analyze"}});
    DStrakelParameters parameters;
    // 887 is also the number of a quadrant picture's icon. Dialogs and icons are separate resource
    // types, so the two do not clash.
    ExpectTemplate(ui, parameters, 887, "Strakel Analysis Parameters",
                   {{5474, ""}, {5482, ""}, {5488, ""}, {5475, "Print Full Text"}, {5476, ""}, {5478, ""},
                    {5479, ""}, {5480, ""}, {5675, "Use Adaptive Filter"}, {5676, ""}, {5477, ""}, {5490, ""},
                    {5491, ""}, {5492, ""}, {5545, "8"}, {5546, "6"}, {5678, ""}, {5553, "8"}, {5554, "6"},
                    {5679, ""}, {5547, "Automate"}, {5548, "Set"}, {5549, ""}, {5550, "Automate"}, {5551, "Set"},
                    {5552, ""}, {5570, "Expansion"}, {5571, "Perimeter"},
                    {5680, "Prompt for Layer Extents Overrides"}, {5681, "Update Graphics After Every"},
                    {5682, ""}, {IDOK, "OK"}, {IDCANCEL, "Cancel"}});
    DStrakelNoConfigSingleCutPlaneOptions singleCut;
    ExpectTemplate(ui, singleCut, 954, "No Config File Selected", {{5689, ""}, {IDOK, "Yes"}, {IDCANCEL, "No"}});
    DSKLayerExtentsOverride extents(1.0, 2.0);
    ExpectTemplate(ui, extents, 953, "Layer Extents Override",
                   {{5685, ""}, {5683, "Override"}, {5687, ""}, {5686, ""}, {5684, "Override"}, {5688, ""},
                    {IDOK, "OK"}});
}

// Each dialog, run modally, shows the program's icon as its small icon and sets no large one.
template <class Dialog>
void ExpectProgramSmallIcon(platform::testing::ScriptedUi& ui, Dialog& dialog)
{
    bool shown = false;
    ui.AnswerModal<Dialog>([&](Dialog& running) {
        shown = true;
        // FALSE asks for the small icon and TRUE for the large one. As with the quadrant pictures,
        // the handle carries the resource number, here 99. Both are read while the dialog is open,
        // before EndDialog.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(running.GetIcon(FALSE)), std::uintptr_t(99));
        EXPECT_EQ(running.GetIcon(TRUE), nullptr);
        running.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(shown);
}

TEST_F(MainDialog, EveryStrakelDialogShowsTheProgramIconAsItsSmallIcon)
{
    DStrakelMainDialog main(&document, &module);
    ExpectProgramSmallIcon(ui, main);
    DStrakelParameters parameters;
    ExpectProgramSmallIcon(ui, parameters);
    DStrakelNoConfigSingleCutPlaneOptions singleCut;
    ExpectProgramSmallIcon(ui, singleCut);
    DSKLayerExtentsOverride extents(1.0, 2.0);
    ExpectProgramSmallIcon(ui, extents);
}

} // namespace hull_bay_dialogs_test
