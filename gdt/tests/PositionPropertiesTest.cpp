// The property sheets of the position, concentricity, form and orientation checks: their entries under
// "Tolerance" after the base sheet, and edits written straight into the checks' settings.
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckStraightness.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTOrientationChecks.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// Fills property grids from feature checks and tests that the entries under "Tolerance" show and
// change the settings of the check. FillPropertyGrid gives the grid a store, the helpers find an
// entry in it by name, and an edit goes first into the entry's active cell and then through Apply
// into the check. The tests read the result back from the check's own getters, so they cover the
// whole path from cell to setting. Two templates run the same steps for the check classes whose
// sheets have the same entries.
CExtPropertyItem* FindPositionSheetCategory(CExtPropertyItem& root, const char* name)
{
    for (int i = 0; i < root.ItemGetCount(); ++i) {
        CExtPropertyItem* child = root.ItemGetAt(i);
        // The class is tested as well as the name, because the category "Tolerance" contains a
        // value that is also called "Tolerance". Only direct children of the root are searched.
        if (child->IsKindOf(RUNTIME_CLASS(CExtPropertyCategory)) && child->NameGet() == name)
            return child;
    }
    return nullptr;
}

std::vector<CString> ToleranceEntryNames(CExtPropertyItem& root)
{
    std::vector<CString> names;
    // Without the category the list stays empty, so a comparison with the expected names fails
    // instead of reading through null.
    if (CExtPropertyItem* tolerance = FindPositionSheetCategory(root, "Tolerance"))
        for (int i = 0; i < tolerance->ItemGetCount(); ++i)
            names.push_back(tolerance->ItemGetAt(i)->NameGet());
    return names;
}

// The result is null when the category or the entry is missing, or when the entry is of another
// class. The callers dereference it directly, so the name has to be one the sheet contains.
CBKWPropertyValue* ToleranceEntry(CExtPropertyGridCtrl& grid, const char* name)
{
    CExtPropertyItem* tolerance = FindPositionSheetCategory(*grid.PropertyStoreGet(), "Tolerance");
    for (int i = 0; tolerance && i < tolerance->ItemGetCount(); ++i)
        if (tolerance->ItemGetAt(i)->NameGet() == name)
            return dynamic_cast<CBKWPropertyValue*>(tolerance->ItemGetAt(i));
    return nullptr;
}

void ChooseInSheet(CBKWPropertyValue& value, int index)
{
    // The cast is unchecked, so this helper may be used only for entries whose active cell is a
    // combo box. The index is a position in the list, not the kind stored in the check.
    static_cast<CExtGridCellComboBox*>(value.ValueActiveGet())->SetCurSel(index);
    // Selecting changes only the cell; the check gets the new value through Apply.
    value.Apply();
}

void TypeInSheet(CBKWPropertyValue& value, const char* text)
{
    value.ValueActiveGet()->TextSet(text);
    value.Apply();
}

TEST(PositionCheckSheet, TruePositionEntriesFollowTheBaseSheetAndWriteIntoTheCheck)
{
    GDTCheckTruePosition check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    // The grid shows the very store that the check keeps, not a copy of it.
    ASSERT_EQ(grid.PropertyStoreGet(), check.GetPositionPropertyStore());
    EXPECT_EQ(
        ToleranceEntryNames(*grid.PropertyStoreGet()),
        (std::vector<CString>{"Zone", "Tolerance", "MaterialModifier", "HasProjectedZone", "ProjectedZoneValue"}));
    // The base sheet's entries come first.
    ASSERT_GT(grid.PropertyStoreGet()->ItemGetCount(), 1);
    EXPECT_NE(grid.PropertyStoreGet()->ItemGetAt(0)->NameGet(), "Tolerance");

    ChooseInSheet(*ToleranceEntry(grid, "Zone"), 3);
    EXPECT_EQ(check.GetZone().GetKind(), Zone::Spherical);
    ChooseInSheet(*ToleranceEntry(grid, "Zone"), 8);
    EXPECT_EQ(check.GetZone().GetKind(), Zone::Surface);
    TypeInSheet(*ToleranceEntry(grid, "Tolerance"), "0.25");
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 0.25);
    ChooseInSheet(*ToleranceEntry(grid, "MaterialModifier"), 1);
    EXPECT_EQ(check.GetMaterialModifier().GetKind(), 1);
    // List positions and kinds differ: positions 1 and 2 give kinds 1 and 2, but position 3 gives
    // kind 4.
    ChooseInSheet(*ToleranceEntry(grid, "MaterialModifier"), 3);
    EXPECT_EQ(check.GetMaterialModifier().GetKind(), 4);

    // The projected zone counts only once it is switched on.
    TypeInSheet(*ToleranceEntry(grid, "ProjectedZoneValue"), "12");
    double height = 0.0;
    // The height is typed while the flag is still off, so Get returns 0. The 12 is kept all the
    // same and appears once the flag is applied, without being typed again.
    EXPECT_EQ(check.GetProjectedZone().Get(height), 0);
    auto* flag = ToleranceEntry(grid, "HasProjectedZone");
    // Like the combo box, the check box holds its new state in the cell until Apply is called.
    static_cast<CExtGridCellCheckBox*>(flag->ValueActiveGet())->SetCheck(1);
    flag->Apply();
    ASSERT_EQ(check.GetProjectedZone().Get(height), 1);
    EXPECT_DOUBLE_EQ(height, 12.0);
}

// Serves the checks whose sheet has a tolerance and nothing else in that category. The tolerance
// is set before the grid is filled, so the entry must show 0.05 first; the edit to 0.125 then has
// to reach the check.
template <class Check> void ExpectToleranceOnlySheet()
{
    Check check;
    check.SetTolerance(0.05);
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    ASSERT_EQ(grid.PropertyStoreGet(), check.GetFormPropertyStore());
    EXPECT_EQ(ToleranceEntryNames(*grid.PropertyStoreGet()), std::vector<CString>{"Tolerance"});
    ASSERT_GT(grid.PropertyStoreGet()->ItemGetCount(), 1);
    EXPECT_NE(grid.PropertyStoreGet()->ItemGetAt(0)->NameGet(), "Tolerance");
    EXPECT_EQ(ToleranceEntry(grid, "Tolerance")->DescriptionGet(), "Tolerance value");
    // The cell holds text, so it is parsed back to a number and the test does not depend on how
    // many decimals are shown.
    EXPECT_DOUBLE_EQ(atof(ToleranceEntry(grid, "Tolerance")->ValueActiveGet()->TextGet().GetString()), 0.05);
    TypeInSheet(*ToleranceEntry(grid, "Tolerance"), "0.125");
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 0.125);
}

TEST(FormCheckSheet, FlatnessCircularityAndCylindricityEditTheirTolerance)
{
    ExpectToleranceOnlySheet<GDTCheckFlatness>();
    ExpectToleranceOnlySheet<GDTCheckCircularity>();
    ExpectToleranceOnlySheet<GDTCheckCylindricity>();
}

TEST(FormCheckSheet, StraightnessEditsItsZoneToleranceAndModifier)
{
    GDTCheckStraightness check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    // Straightness has a zone and a modifier, unlike the other form checks, but no projected zone.
    EXPECT_EQ(ToleranceEntryNames(*grid.PropertyStoreGet()),
              (std::vector<CString>{"Zone", "Tolerance", "MaterialModifier"}));
    ChooseInSheet(*ToleranceEntry(grid, "Zone"), 7);
    EXPECT_EQ(check.GetZone().GetKind(), Zone::PlanarMedian);
    ChooseInSheet(*ToleranceEntry(grid, "MaterialModifier"), 3);
    EXPECT_EQ(check.GetMaterialModifier().GetKind(), 4);
    TypeInSheet(*ToleranceEntry(grid, "Tolerance"), "0.02");
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 0.02);
}

// Expects the same five entries as true position, but in the store for orientation checks. Check
// must offer a zone, a tolerance, a material modifier and a projected zone.
template <class Check> void ExpectZonedSheet()
{
    Check check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    ASSERT_EQ(grid.PropertyStoreGet(), check.GetOrientationPropertyStore());
    EXPECT_EQ(
        ToleranceEntryNames(*grid.PropertyStoreGet()),
        (std::vector<CString>{"Zone", "Tolerance", "MaterialModifier", "HasProjectedZone", "ProjectedZoneValue"}));
    ChooseInSheet(*ToleranceEntry(grid, "Zone"), 1);
    EXPECT_EQ(check.GetZone().GetKind(), Zone::Cylindrical);
    TypeInSheet(*ToleranceEntry(grid, "Tolerance"), "0.04");
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 0.04);
    ChooseInSheet(*ToleranceEntry(grid, "MaterialModifier"), 2);
    EXPECT_EQ(check.GetMaterialModifier().GetKind(), 2);
    // As with true position, the height is entered before the flag is set, and the order of the
    // two edits does not matter.
    TypeInSheet(*ToleranceEntry(grid, "ProjectedZoneValue"), "8");
    auto* flag = ToleranceEntry(grid, "HasProjectedZone");
    static_cast<CExtGridCellCheckBox*>(flag->ValueActiveGet())->SetCheck(1);
    flag->Apply();
    double height = 0.0;
    ASSERT_EQ(check.GetProjectedZone().Get(height), 1);
    EXPECT_DOUBLE_EQ(height, 8.0);
}

TEST(OrientationCheckSheet, EachKindEditsItsZoneToleranceModifierAndProjectedZone)
{
    ExpectZonedSheet<GDTCheckAngularity>();
    ExpectZonedSheet<GDTCheckPerpendicularity>();
    ExpectZonedSheet<GDTCheckParallelism>();
}

TEST(PositionCheckSheet, TheSheetShowsTheCheckAsItIsNow)
{
    GDTCheckTruePosition check;
    check.GetZone().SetKind(Zone::Planar);
    check.SetTolerance(0.4);
    CExtPropertyGridCtrl grid;
    // The settings are changed before this call, because the sheet takes its values from the check
    // when it is filled.
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    EXPECT_EQ(ToleranceEntry(grid, "Zone")->ValueActiveGet()->TextGet(), "Planar");
    EXPECT_DOUBLE_EQ(atof(ToleranceEntry(grid, "Tolerance")->ValueActiveGet()->TextGet().GetString()), 0.4);
    // The modifier was not set, so this is the text for a new check's default.
    EXPECT_EQ(ToleranceEntry(grid, "MaterialModifier")->ValueActiveGet()->TextGet(), "NoMCM");
}

TEST(PositionCheckSheet, TheCompositeShowsItsSecondStoreWithTheLowerTier)
{
    GDTCheckTruePositionComposite check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    // The composite has two stores, and the grid gets the one that includes the lower tier.
    ASSERT_EQ(grid.PropertyStoreGet(), check.GetCompositePropertyStore());
    EXPECT_EQ(ToleranceEntryNames(*grid.PropertyStoreGet()),
              (std::vector<CString>{"Zone", "Tolerance", "MaterialModifier", "HasProjectedZone", "ProjectedZoneValue",
                                    "ToleranceLowerTier", "MaterialModifierLowerTier"}));
    // The true-position part keeps its own store without the lower tier.
    ASSERT_NE(check.GetPositionPropertyStore(), nullptr);
    // Five entries here against seven in the composite's store: adding the lower tier must not
    // change the true-position store.
    EXPECT_EQ(ToleranceEntryNames(*check.GetPositionPropertyStore()).size(), 5u);

    TypeInSheet(*ToleranceEntry(grid, "ToleranceLowerTier"), "0.05");
    EXPECT_DOUBLE_EQ(check.GetLowerTierTolerance(), 0.05);
    ChooseInSheet(*ToleranceEntry(grid, "MaterialModifierLowerTier"), 2);
    EXPECT_EQ(check.GetLowerTierMaterialModifier().GetKind(), 2);
    // The copied upper-tier entries still edit the check.
    TypeInSheet(*ToleranceEntry(grid, "Tolerance"), "0.3");
    // The entry was reached through the composite's store, so its copy must write to the same
    // tolerance as the original entry.
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 0.3);
}

TEST(PositionCheckSheet, ConcentricityHasToleranceAndModifierOnly)
{
    GDTCheckConcentricity check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    ASSERT_EQ(grid.PropertyStoreGet(), check.GetConcentricityPropertyStore());
    EXPECT_EQ(ToleranceEntryNames(*grid.PropertyStoreGet()), (std::vector<CString>{"Tolerance", "MaterialModifier"}));
    TypeInSheet(*ToleranceEntry(grid, "Tolerance"), "0.02");
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 0.02);
    ChooseInSheet(*ToleranceEntry(grid, "MaterialModifier"), 3);
    EXPECT_EQ(check.GetMaterialModifier().GetKind(), 4);

    // Filling the sheet again builds a fresh store.
    grid.PropertyStoreSet(nullptr);
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    // The new entry shows the modifier chosen above at list position 3, so the setting lives in
    // the check and outlasts the store it was edited in.
    EXPECT_EQ(ToleranceEntry(grid, "MaterialModifier")->ValueActiveGet()->TextGet(), "RFS");
}
} // namespace
