// The tolerance rows of the hole and points-to-objects checks' property grids: their names and
// categories in both forms, edits written through to the limits, the symmetric switch and the
// normalisation that the editor asks for after every edit.
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace own_check_tolerance_properties_test
{

// Names of the rows below the item, categories in brackets, depth-first.
std::string Rows(const CExtPropertyItem& item)
{
    std::string text;
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        const CExtPropertyItem* child = item.ItemGetAt(i);
        text += child->IsKindOf(RUNTIME_CLASS(CExtPropertyValue))
                    ? std::string(child->NameGet().GetString()) + " "
                    : "[" + std::string(child->NameGet().GetString()) + " " + Rows(*child) + "] ";
    }
    return text;
}

void Collect(CExtPropertyItem& item, const char* name, std::vector<CBKWPropertyValue*>& found)
{
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        if (auto* value = dynamic_cast<CBKWPropertyValue*>(child); value && value->NameGet() == name)
            found.push_back(value);
        Collect(*child, name, found);
    }
}

std::vector<CBKWPropertyValue*> Values(CExtPropertyItem& item, const char* name)
{
    std::vector<CBKWPropertyValue*> found;
    Collect(item, name, found);
    return found;
}

// The last top-level category of that name.
const CExtPropertyItem* Category(const CExtPropertyItem& store, const char* name)
{
    const CExtPropertyItem* found = nullptr;
    for (int i = 0; i < store.ItemGetCount(); ++i)
        if (!store.ItemGetAt(i)->IsKindOf(RUNTIME_CLASS(CExtPropertyValue)) && store.ItemGetAt(i)->NameGet() == name)
            found = store.ItemGetAt(i);
    return found;
}

void Type(CBKWPropertyValue& value, const char* text)
{
    value.ValueActiveGet()->TextSet(text);
    value.Apply();
}

void Toggle(CBKWPropertyValue& value, int on)
{
    static_cast<CExtGridCellCheckBox*>(value.ValueActiveGet())->SetCheck(on);
    value.Apply();
}

TEST(HoleCheckProperties, NineTolerancesInPositionAndToleranceCategories)
{
    BKWCheckHole check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    CExtPropertyItem& store = *grid.PropertyStoreGet();
    ASSERT_NE(Category(store, "Tolerance"), nullptr);
    EXPECT_EQ(Rows(*Category(store, "Tolerance")),
              "SymmetricTolerances [Position Magnitude X Y Z RadialMagnitude ThetaAngle PhiAngle ] Diameter "
              "NormalAngle ");
    EXPECT_NE(Category(store, "(Identifier)"), nullptr); // the common rows come first

    // A symmetric row edits the high limit; the low one follows at the out-of-date test.
    Type(*Values(store, "RadialMagnitude").at(0), "0.3");
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::RadialMagnitude).m_dHigh, 0.3);
    EXPECT_EQ(check.PropertiesOutOfDate(), 1);
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::RadialMagnitude).m_dLow, -0.3);
    EXPECT_EQ(check.PropertiesOutOfDate(), 0);

    // Switching to low/high: the rebuild shows two rows per characteristic, limits kept.
    check.GetTolerance(BKWCheckHole::X).Set(-0.2, 0.1);
    Toggle(*Values(store, "SymmetricTolerances").at(0), 0);
    EXPECT_EQ(check.GetSymmetricProperty(), 0);
    EXPECT_EQ(check.PropertiesOutOfDate(), 1); // the switch is still pending
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::X).m_dLow, -0.2);
    grid.PropertyStoreSet(nullptr);
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    CExtPropertyItem& split = *grid.PropertyStoreGet();
    EXPECT_EQ(check.GetSymmetric(), 0);
    EXPECT_EQ(Rows(*Category(split, "Tolerance")),
              "SymmetricTolerances [Position MagnitudeLow MagnitudeHigh XLow XHigh YLow YHigh ZLow ZHigh "
              "RadialMagnitudeLow RadialMagnitudeHigh ThetaAngleLow ThetaAngleHigh PhiAngleLow PhiAngleHigh ] "
              "DiameterLow DiameterHigh NormalAngleLow NormalAngleHigh ");
    EXPECT_EQ(Values(split, "XLow").at(0)->DescriptionGet(), "Allowable position error in the X axis (Low)");
    EXPECT_EQ(Values(split, "DiameterHigh").at(0)->DescriptionGet(), "Allowable diameter error (High)");
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::X).m_dLow, -0.2);
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::X).m_dHigh, 0.1);

    // A positive low limit typed in turns negative at the next test, which then asks for a rebuild.
    Type(*Values(split, "ZLow").at(0), "0.4");
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::Z).m_dLow, 0.4);
    EXPECT_EQ(check.PropertiesOutOfDate(), 1);
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::Z).m_dLow, -0.4);
    EXPECT_EQ(check.PropertiesOutOfDate(), 0);

    // Back to symmetric: X low -0.2, high 0.1 becomes +-0.2.
    Toggle(*Values(split, "SymmetricTolerances").at(0), 1);
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::X).m_dLow, -0.2);
    EXPECT_EQ(check.GetTolerance(BKWCheckHole::X).m_dHigh, 0.2);
    EXPECT_EQ(check.PropertiesOutOfDate(), 0);
}

TEST(PointsToObjectsCheckProperties, SevenComponentsPerStatistic)
{
    BKWCheckPointsToObjects check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    CExtPropertyItem& store = *grid.PropertyStoreGet();
    ASSERT_NE(Category(store, "Tolerance"), nullptr);
    const std::string seven = "Magnitude X Y Z RadialMagnitude ThetaAngle PhiAngle ] ";
    EXPECT_EQ(Rows(*Category(store, "Tolerance")),
              "SymmetricTolerances [Position [Max " + seven + "[Avg " + seven + "[RMS " + seven + "] ");
    EXPECT_NE(Values(store, "VX Objects").size(), 0u); // the common rows stay

    // Each statistic's row is bound to its own tolerance: 7 x statistic + component.
    const std::vector<CBKWPropertyValue*> radial = Values(store, "RadialMagnitude");
    ASSERT_EQ(radial.size(), 3u);
    const char* typed[3] = {"0.5", "0.25", "0.125"};
    for (int statistic = 0; statistic < 3; ++statistic)
        Type(*radial[size_t(statistic)], typed[statistic]);
    EXPECT_EQ(check.GetTolerance(BKWCheckPointsToObjects::RadialMagnitude).m_dHigh, 0.5);
    EXPECT_EQ(check.GetTolerance(7 + BKWCheckPointsToObjects::RadialMagnitude).m_dHigh, 0.25);
    EXPECT_EQ(check.GetTolerance(14 + BKWCheckPointsToObjects::RadialMagnitude).m_dHigh, 0.125);
    EXPECT_EQ(check.PropertiesOutOfDate(), 1);
    EXPECT_EQ(check.GetTolerance(14 + BKWCheckPointsToObjects::RadialMagnitude).m_dLow, -0.125);
    // Every tolerance is now switched on, those left at 0 too.
    for (int i = 0; i < BKWCheckPointsToObjects::ToleranceCount; ++i)
        EXPECT_TRUE(check.GetTolerance(i).m_bLowOn && check.GetTolerance(i).m_bHighOn) << i;

    // Low/high form: 42 rows, the Avg pair of the radial magnitude bound to tolerance 11.
    check.SetSymmetricProperty(0);
    EXPECT_EQ(check.PropertiesOutOfDate(), 1);
    grid.PropertyStoreSet(nullptr);
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    CExtPropertyItem& split = *grid.PropertyStoreGet();
    EXPECT_TRUE(Values(split, "RadialMagnitude").empty());
    ASSERT_EQ(Values(split, "RadialMagnitudeLow").size(), 3u);
    EXPECT_EQ(Values(split, "PhiAngleHigh").at(2)->DescriptionGet(),
              "Allowable position phi angle error (atan2(z,r)) (High)");
    Type(*Values(split, "RadialMagnitudeLow").at(1), "-0.05");
    EXPECT_EQ(check.GetTolerance(7 + BKWCheckPointsToObjects::RadialMagnitude).m_dLow, -0.05);
    EXPECT_EQ(check.GetTolerance(7 + BKWCheckPointsToObjects::RadialMagnitude).m_dHigh, 0.25);
    EXPECT_EQ(check.PropertiesOutOfDate(), 0);
}

} // namespace own_check_tolerance_properties_test
