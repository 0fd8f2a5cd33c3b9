// The bay and its layers: cut offsets, copies and resets, and the configuration file reader.
#include "hullbay/model/SKBay.h"
#include "hullbay/model/SKBayFileImporter.h"
#include "olmarek/GenVec.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/UiProgressSink.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "platform/ui/MessageBoxTypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace bay_configuration_test
{

// Sets only the three fields that the offset test varies; the others keep the defaults of SKLayer.
SKLayer Layer(double thickness, double cutFraction, int tLayer)
{
    SKLayer layer;
    layer.thickness = thickness;
    layer.cutFraction = cutFraction;
    layer.tLayerIndex = tLayer;
    return layer;
}

// Copies the offsets into a standard vector, so that one comparison checks both their number and
// their values. A false return is recorded as a failure but does not end the test.
std::vector<double> Offsets(const SKBay& bay)
{
    GenVec out;
    EXPECT_TRUE(bay.GetLayerCutOffsets(out));
    std::vector<double> values;
    for (int i = 0; i < out.GetSize(); ++i)
        values.push_back(out[i]);
    return values;
}

TEST(LayerCutOffsets, LayersStackFromTheirFrameAndANewStackStartsWhereTheIndexRises)
{
    SKBay bay;
    // A bay without layers gives false and must leave the output alone; the 7.0 is a marker that
    // would show a write or a resize.
    GenVec untouched(1);
    untouched[0] = 7.0;
    EXPECT_FALSE(bay.GetLayerCutOffsets(untouched));
    EXPECT_EQ(untouched[0], 7.0);

    bay.AddLayer(Layer(0.5, 0.5, 0));
    bay.AddLayer(Layer(0.25, 0.5, 0));
    // The first cut lies at 0.5 * 0.5 = 0.25. The second layer starts on top of the first, at 0.5,
    // so its cut lies at 0.5 + 0.25 * 0.5 = 0.625.
    EXPECT_EQ(Offsets(bay), (std::vector<double>{0.25, 0.625}));

    // The index now rises from 0 to 1 between the layers, so the second starts again at 0 and its
    // cut lies at 0.25 * 0.5 = 0.125.
    bay.GetLayer(1).tLayerIndex = 1;
    EXPECT_EQ(Offsets(bay), (std::vector<double>{0.25, 0.125}));

    bay.GetLayer(0).tLayerIndex = 1; // then 0: the index fell, the stack goes on
    bay.GetLayer(1).tLayerIndex = 0;
    EXPECT_EQ(Offsets(bay), (std::vector<double>{0.25, 0.625}));

    // The index rises from 0 to 2, so the third layer starts at 0 and is cut at 1.0 * 0.25 = 0.25.
    // The fourth has the same index and sits on the third: 1.0 + 2.0 * 1.0 = 3.0.
    bay.AddLayer(Layer(1.0, 0.25, 2));
    bay.AddLayer(Layer(2.0, 1.0, 2));
    EXPECT_EQ(Offsets(bay), (std::vector<double>{0.25, 0.625, 0.25, 3.0}));
}

// Reset clears the layers, the count from designators and the single-cut flag. The header texts,
// the temperature and the T-layer index survive it, so after a Reset they still describe the bay
// that was loaded before.
TEST(BayModel, ResetDropsLayersButKeepsTheHeaderUntilTheNextRead)
{
    SKBay bay;
    bay.SetHull("H1");
    bay.SetHullSuffix("S");
    bay.SetBayPrefix("P");
    bay.SetBay("B7");
    bay.SetClosureTemperatureText("70F");
    bay.SetClosureTemperature(70.0);
    bay.SetTLayerIndex(3);
    bay.SetLayerCountFromDesignators(4);
    bay.SetSingleCut(true);
    bay.AddLayer(SKLayer());
    bay.Reset();
    EXPECT_EQ(bay.GetLayerCount(), 0);
    EXPECT_EQ(bay.GetLayerCountFromDesignators(), 0);
    EXPECT_FALSE(bay.GetSingleCut());
    // Joining the four texts checks them in one comparison: "H1" + "S" + "P" + "B7".
    EXPECT_EQ(bay.GetHull() + bay.GetHullSuffix() + bay.GetBayPrefix() + bay.GetBay(), CString("H1SPB7"));
    EXPECT_EQ(bay.GetClosureTemperatureText(), CString("70F"));
    EXPECT_EQ(bay.GetClosureTemperature(), 70.0);
    EXPECT_EQ(bay.GetTLayerIndex(), 3);
    EXPECT_THROW(bay.GetLayer(0), CInvalidArgException);
}

// The four bevels get different numbers and the backing bars alternate, so a copy that takes a
// neighbouring side shows up. A field added to SKLayer needs a value and a check here, or its
// copying goes untested.
TEST(BayModel, CopyingALayerCopiesEveryField)
{
    SKLayer layer;
    layer.designator = 3;
    layer.layerNumber = 9;
    layer.thickness = 0.75;
    layer.cutFraction = 0.1;
    layer.include = false;
    layer.material = "M";
    layer.kind = "K";
    layer.type = "T";
    layer.tLayerIndex = 4;
    layer.SetBevelA(1);
    layer.SetBevelB(2);
    layer.SetBevelC(3);
    layer.SetBevelD(4);
    layer.SetBackingBarA(true);
    layer.SetBackingBarC(true);
    layer.washerThickness = 0.375;
    SKBay bay;
    bay.AddLayer(layer);
    layer.designator = 0; // the bay keeps its own copy
    const SKLayer& copy = bay.GetLayer(0);
    EXPECT_EQ(copy.designator, 3);
    EXPECT_EQ(copy.layerNumber, 9);
    EXPECT_EQ(copy.thickness, 0.75);
    EXPECT_EQ(copy.cutFraction, 0.1);
    EXPECT_FALSE(copy.include);
    EXPECT_EQ(copy.material + copy.kind + copy.type, CString("MKT"));
    EXPECT_EQ(copy.tLayerIndex, 4);
    EXPECT_EQ((std::vector<double>{copy.GetBevelA(), copy.GetBevelB(), copy.GetBevelC(), copy.GetBevelD()}),
              (std::vector<double>{1, 2, 3, 4}));
    EXPECT_TRUE(copy.GetBackingBarA() && !copy.GetBackingBarB() && copy.GetBackingBarC() && !copy.GetBackingBarD());
    EXPECT_EQ(copy.washerThickness, 0.375);
}

// Reset lowers the flags and drops the outline points but leaves the corner coordinates, so
// topRight.y is still 6.0 afterwards. A corner therefore means something only while its has flag
// is set.
TEST(SectionRecord, CopyTakesEverythingAndResetKeepsCornerCoordinates)
{
    VectorArray outline;
    outline.Add(Vector(1, 2, 0));
    outline.Add(Vector(3, 4, 0));
    SK_InverseNestedSection section(outline);
    EXPECT_EQ(section.GetSize(), 2);
    EXPECT_FALSE(section.hasTopRight || section.leftOnPerimeter);
    // Setting a corner also raises its has flag, which the checks on the copy rely on.
    section.SetTopRight(Vector(5, 6, 0));
    section.SetBottomLeft(Vector(-1, -2, 0));
    section.topOnPerimeter = true;
    SK_InverseNestedSection copy;
    copy.CopyFrom(section);
    EXPECT_EQ(copy.GetSize(), 2);
    EXPECT_TRUE(copy.hasTopRight && copy.hasBottomLeft && !copy.hasTopLeft && copy.topOnPerimeter);
    EXPECT_EQ(copy.topRight.x, 5.0);
    copy.Reset();
    EXPECT_EQ(copy.GetSize(), 0);
    EXPECT_FALSE(copy.hasTopRight || copy.hasBottomLeft || copy.topOnPerimeter);
    EXPECT_EQ(copy.topRight.y, 6.0);
}

// A configuration file: 20 header lines of label and value, two further lines, then the rows.
class ConfigurationFile : public ::testing::Test
{
protected:
    // Lines whose value the importer does not use hold "v2", "v5" and so on, so a value taken from
    // the wrong line is recognised at once. Lines end in "\r\n", and since the tests compare whole
    // texts, no carriage return may stay in a value.
    static std::string Header()
    {
        std::string text;
        for (int line = 1; line <= 20; ++line) {
            std::string value = "v" + std::to_string(line);
            if (line == 1)
                value = "QT7";
            if (line == 3)
                value = "Mod 2";
            if (line == 4)
                value = "Fwd";
            if (line == 7)
                value = "12";
            if (line == 18)
                value = "70.5 F";
            text += "Label " + std::to_string(line) + "," + value + "\r\n";
        }
        return text + "columns\r\nunits\r\n";
    }

    // Reads into the bay of the fixture without resetting it, so a test that reads twice has to
    // call Reset in between or the layers and the count run on.
    bool Read(const std::string& rows)
    {
        const std::string path = folder / "bay.csv";
        ScratchFolder::Write(path, Header() + rows);
        return SKBayFileImporter().ReadConfiguration(path.c_str(), bay);
    }

    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    SKBay bay;
};

TEST_F(ConfigurationFile, HeaderValuesAreTakenFromTheirLines)
{
    bay.tLayerIndex = 5;
    // No rows at all is still a good file, since the 22 leading lines are complete.
    ASSERT_TRUE(Read(""));
    EXPECT_EQ(bay.hull, CString("QT7"));
    EXPECT_EQ(bay.hullSuffix, CString("Mod 2"));
    EXPECT_EQ(bay.bayPrefix, CString("Fwd"));
    EXPECT_EQ(bay.bay, CString("12"));
    EXPECT_EQ(bay.closureTemperatureText, CString("70.5 F"));
    EXPECT_EQ(bay.closureTemperature, 70.5);
    EXPECT_EQ(bay.GetLayerCount(), 0);
    EXPECT_EQ(bay.layerCount, 0);
    EXPECT_EQ(bay.tLayerIndex, 5); // unchanged without a layer row
}

TEST_F(ConfigurationFile, AFileThatEndsWithinTheFirst22LinesFailsKeepingWhatWasRead)
{
    const std::string path = folder / "short.csv";
    const std::string header = Header();
    // Cuts the text before "columns" and puts back only that line, which leaves 21 lines. The read
    // fails on the missing 22nd, after the header values have already gone into the bay.
    ScratchFolder::Write(path, header.substr(0, header.find("columns")) + "columns\r\n");
    EXPECT_FALSE(SKBayFileImporter().ReadConfiguration(path.c_str(), bay));
    EXPECT_EQ(bay.hull, CString("QT7"));
    EXPECT_FALSE(SKBayFileImporter().ReadConfiguration((folder / "none.csv").c_str(), bay));
}

TEST_F(ConfigurationFile, ARowBecomesALayerWithEveryColumn)
{
    // The items are designator, thickness, cut fraction, include, material, kind, type, T-layer,
    // four bevels and four backing bars. The T-layer 2 becomes index 1. The bars ignore case, so
    // "true" counts like "TRUE", and other text such as "x" gives false.
    ASSERT_TRUE(Read("1,0.5,0.25,Y,Shield,Poly,Virgin,2,0.1,0.2,0.3,0.4,TRUE,false,true,x\r\n"));
    ASSERT_EQ(bay.GetLayerCount(), 1);
    const SKLayer& layer = bay.GetLayer(0);
    EXPECT_EQ(layer.designator, 1);
    EXPECT_EQ(layer.thickness, 0.5);
    EXPECT_EQ(layer.cutFraction, 0.25);
    EXPECT_TRUE(layer.include);
    EXPECT_EQ(layer.material, CString("Shield"));
    EXPECT_EQ(layer.kind, CString("Poly"));
    EXPECT_EQ(layer.type, CString("Virgin"));
    EXPECT_EQ(layer.tLayerIndex, 1);
    EXPECT_EQ(layer.bevelA, 0.1);
    EXPECT_EQ(layer.bevelD, 0.4);
    EXPECT_TRUE(layer.backingBarA);
    EXPECT_FALSE(layer.backingBarB);
    EXPECT_TRUE(layer.backingBarC);
    EXPECT_FALSE(layer.backingBarD);
    EXPECT_EQ(bay.tLayerIndex, 1);
    EXPECT_EQ(bay.layerCount, 1);
}

// An empty item includes the layer. The rows stop after item 8, so this also shows that missing
// bevel and backing bar items do not fail the read.
TEST_F(ConfigurationFile, IncludeIsFalseOnlyWhenTheItemHoldsAnN)
{
    const struct {
        const char* item;
        bool include;
    } cases[] = {{"Y", true},   {"yes", true}, {"", true},       {"TRUE", true},
                 {"no", false}, {"NO", false}, {"N/A", false}, {"none", false}};
    std::string rows;
    for (const auto& each : cases)
        rows += std::string("1,1,0.5,") + each.item + ",Shield,Poly,Virgin,1\r\n";
    ASSERT_TRUE(Read(rows));
    ASSERT_EQ(bay.GetLayerCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bay.GetLayer(i).include, cases[i].include) << cases[i].item;
}

// The washers add up to 0.125 + 0.25 = 0.375, pass over the closure row and land in the layer with
// designator 2; the layer after it gets 0.0. The last washer has no layer behind it and leaves no
// trace in the bay.
TEST_F(ConfigurationFile, WashersFoldIntoTheNextLayerAndClosuresAreDropped)
{
    ASSERT_TRUE(Read("1,0.125,0.5,Y,Spacer,Washer,Virgin,1\r\n"
                     "1,0.25,0.5,Y,Spacer,Washer,Virgin,1\r\n"
                     "2,9,0.5,Y,Shield,Poly,Closure,7\r\n"
                     "2,0.5,0.5,Y,Shield,Poly,Virgin,1\r\n"
                     "3,0.5,0.5,Y,Shield,Poly,Virgin,2\r\n"
                     "4,0.75,0.5,Y,Spacer,Washer,Virgin,1\r\n"));
    ASSERT_EQ(bay.GetLayerCount(), 2);
    EXPECT_EQ(bay.GetLayer(0).washerThickness, 0.375);
    EXPECT_EQ(bay.GetLayer(0).designator, 2);
    EXPECT_EQ(bay.GetLayer(1).washerThickness, 0.0);
    EXPECT_EQ(bay.tLayerIndex, 1); // the closure row's T-layer 7 is not taken
    EXPECT_EQ(bay.layerCount, 2);
}

// In the first read 1 makes the count 1, the repeated 1 adds nothing, and 2 and 3 bring it to 3.
// In the second, the first 5 makes it 1 and, as 5 is above 1, the repeated 5 makes it 2, although
// there is only one designator.
TEST_F(ConfigurationFile, LayerCountGrowsWithTheDesignators)
{
    ASSERT_TRUE(Read("1,1,0.5,Y,S,P,V,1\r\n1,1,0.5,Y,S,P,V,1\r\n2,1,0.5,Y,S,P,V,1\r\n3,1,0.5,Y,S,P,V,1\r\n"));
    EXPECT_EQ(bay.layerCount, 3);
    bay.Reset();
    ASSERT_TRUE(Read("5,1,0.5,Y,S,P,V,1\r\n5,1,0.5,Y,S,P,V,1\r\n"));
    EXPECT_EQ(bay.layerCount, 2);
}

// The second row ends before item 8; the missing item reads as 0, and 0 - 1 gives the index -1.
// The bay takes over that -1 too, because the last kept layer sets its index.
TEST_F(ConfigurationFile, TLayerColumnCountsFromOneAndDesignatorDecimalsAreCut)
{
    ASSERT_TRUE(Read("2.7,1,0.5,Y,S,P,V,3\r\n1,1,0.5,Y,S,P,V\r\n"));
    EXPECT_EQ(bay.GetLayer(0).designator, 2);
    EXPECT_EQ(bay.GetLayer(0).tLayerIndex, 2);
    EXPECT_EQ(bay.GetLayer(1).tLayerIndex, -1);
    EXPECT_EQ(bay.tLayerIndex, -1);
}

// The bad row is also a closure, which proves that the designator is checked before closures are
// dropped. The third row is never reached, so one layer remains.
TEST_F(ConfigurationFile, ABadDesignatorStopsTheReadWithItsMessageKeepingEarlierLayers)
{
    ui.AnswerMessageBox(IDOK, "Format Error\nLayer designator 'Layer 2' is not a valid number.");
    EXPECT_FALSE(Read("1,1,0.5,Y,S,P,V,1\r\nLayer 2,1,0.5,Y,S,P,Closure,1\r\n3,1,0.5,Y,S,P,V,1\r\n"));
    EXPECT_EQ(bay.GetLayerCount(), 1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // The type holds the buttons and the icon in one number; the mask picks out the icon.
    EXPECT_EQ(ui.Prompts()[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
}

TEST_F(ConfigurationFile, AStopEndsTheReadKeepingTheLayersReadBeforeIt)
{
    UiProgressSink sink;
    ProgressSink::Install(&sink);
    ui.StopProgressAfter(5); // the stop is seen before the second row
    EXPECT_FALSE(Read("1,1,0.5,Y,S,P,V,1\r\n2,1,0.5,Y,S,P,V,1\r\n3,1,0.5,Y,S,P,V,1\r\n"));
    // The sink is a local of this test, so it is taken out before it goes out of scope and leaves
    // a dangling pointer.
    ProgressSink::Install(nullptr);
    EXPECT_EQ(bay.GetLayerCount(), 1);
    EXPECT_TRUE(ui.MessageTexts().empty());
    // The flag is global and would end the read of a later test at its first row.
    StopNow = 0;
}

// Numbers outside the double range, such as 1e400, read as 0.0, and whole numbers are held at the
// ends of the int range. The T-layer comes in as INT_MIN and stays there because the importer
// leaves out its subtraction for that value.
TEST_F(ConfigurationFile, HugeNumbersAndLongItemsAreReadWithoutHarm)
{
    const std::string longText(200000, 'x');
    ASSERT_TRUE(Read("99999999999999999999,1e400,-1e400,Y," + longText + ",P,V,-99999999999999\r\n"));
    const SKLayer& layer = bay.GetLayer(0);
    EXPECT_EQ(layer.designator, INT_MAX);
    EXPECT_EQ(layer.thickness, 0.0);
    EXPECT_EQ(layer.cutFraction, 0.0);
    EXPECT_EQ(layer.material.GetLength(), 200000);
    EXPECT_EQ(layer.tLayerIndex, INT_MIN); // held to the int range, not wrapped
}

// MakeSingleCutBay does not set the cut fraction, so 0.5 is the default of SKLayer. The count from
// designators stays 0 beside one real layer, since no row was read to raise it.
TEST(SingleCutBay, OneLayerWithoutThicknessNamedByTheTime)
{
    SKBay bay;
    bay.Reset();
    ASSERT_TRUE(SKBayFileImporter().MakeSingleCutBay(bay));
    ASSERT_EQ(bay.GetLayerCount(), 1);
    const SKLayer& layer = bay.GetLayer(0);
    EXPECT_EQ(layer.thickness, 0.0);
    EXPECT_EQ(layer.tLayerIndex, 0);
    EXPECT_EQ(layer.kind, CString("Kind_NA"));
    EXPECT_EQ(layer.type, CString("Type_NA"));
    EXPECT_EQ(layer.material, CString("Matl_NA"));
    EXPECT_EQ(layer.cutFraction, 0.5);
    EXPECT_EQ(bay.hull, CString("@Single Cut Layers"));
    EXPECT_TRUE(bay.singleCut);
    EXPECT_EQ(bay.tLayerIndex, 0);
    EXPECT_EQ(bay.layerCount, 0);
    // "%m_%d_%y %H_%M_%S"
    const std::string name = bay.bay.GetString();
    ASSERT_EQ(name.size(), 17u);
    for (std::size_t i : {2u, 5u, 11u, 14u})
        EXPECT_EQ(name[i], '_') << name;
    EXPECT_EQ(name[8], ' ');
}

} // namespace bay_configuration_test
