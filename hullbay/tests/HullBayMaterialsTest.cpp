// The available-materials file, sheet matching and the thickness label of file names.
#include "hullbay/model/SK_Sheet.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/UiProgressSink.h"
#include "platform/core/Exceptions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "platform/ui/MessageBoxTypes.h"

#include <gtest/gtest.h>

namespace hull_bay_materials_test
{

// The members are rebuilt for every test, so each one starts with an empty materials list and a
// scratch folder of its own.
class MaterialsFile : public ::testing::Test
{
protected:
    // Writes the text under one fixed name, so a later call in the same test refers to the same
    // path with new contents. The CString return value copies the characters before the local path
    // is destroyed.
    CString Write(const std::string& text)
    {
        const std::string path = folder / "materials.csv";
        ScratchFolder::Write(path, text);
        return path.c_str();
    }

    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    SK_AvailableMaterials materials;
};

TEST_F(MaterialsFile, EachRowAfterTheHeadingIsOneSheetWithItsDimensionsOrdered)
{
    // The rows differ on purpose. The first gives the smaller dimension first, so 24,96 must come
    // back as big 96 and small 24. The others leave out the quantity, and the last has equal
    // dimensions, where big and small are both 30.
    const CString path = Write("Material,Kind,Type,Thickness,Dim1,Dim2,Qty\r\n"
                               "Poly,Sheet,Virgin,0.25,24,96,5\r\n"
                               "Shield,Poly,Regrind,1.5,48,24\r\n"
                               "Shield,Poly,Virgin,0.5,30,30\r\n");
    ASSERT_TRUE(materials.ReadFile(path));
    ASSERT_EQ(materials.GetCount(), 3);
    const SK_Sheet& first = materials.GetAt(0);
    EXPECT_EQ(first.GetMaterial(), CString("Poly"));
    EXPECT_EQ(first.GetKind(), CString("Sheet"));
    EXPECT_EQ(first.GetType(), CString("Virgin"));
    EXPECT_EQ(first.GetThickness(), 0.25);
    EXPECT_EQ(first.GetBigDimension(), 96.0);
    EXPECT_EQ(first.GetSmallDimension(), 24.0);
    EXPECT_EQ(materials.GetAt(1).GetBigDimension(), 48.0);
    EXPECT_EQ(materials.GetAt(1).GetSmallDimension(), 24.0);
    EXPECT_EQ(materials.GetAt(2).GetBigDimension(), 30.0);
    EXPECT_EQ(materials.GetAt(2).GetSmallDimension(), 30.0);
    // Three sheets have the indexes 0 to 2, so 3 is the first index out of range.
    EXPECT_THROW(materials.GetAt(3), CInvalidArgException);
}

TEST_F(MaterialsFile, ReadingAppendsSoASecondReadListsEverySheetTwice)
{
    // The first line is dropped whatever it says, here the bare word "heading". One data row read
    // twice gives a count of 2.
    const CString path = Write("heading\nShield,Poly,Virgin,1,48,24\n");
    ASSERT_TRUE(materials.ReadFile(path));
    ASSERT_TRUE(materials.ReadFile(path));
    EXPECT_EQ(materials.GetCount(), 2);
    materials.RemoveAll();
    EXPECT_EQ(materials.GetCount(), 0);
}

TEST_F(MaterialsFile, HeadingOnlyIsTrueEmptyOrMissingFilesAreFalse)
{
    // A heading alone is a successful read of zero sheets, so a caller can't take a true result as
    // proof that the list holds something.
    EXPECT_TRUE(materials.ReadFile(Write("Material,Kind\n")));
    EXPECT_EQ(materials.GetCount(), 0);
    EXPECT_FALSE(materials.ReadFile(Write("")));
    EXPECT_FALSE(materials.ReadFile((folder / "none.csv").c_str()));
    EXPECT_EQ(materials.GetCount(), 0);
}

TEST_F(MaterialsFile, HostileItemsReadAsZeroAndShortRowsStillAddASheet)
{
    const std::string huge(100000, '9');
    // Five lines follow each other here: the heading, a row of bad numbers, a blank line, a row of
    // two items and a full row. The blank line counts as a sheet with empty names, which makes
    // four sheets in all.
    const CString path = Write("h\n" "Shield,Poly,Virgin,abc,1e999," + huge + "\n" "\n" "x,y\n" "A,B,C,0x10,-3,nan\n");
    ASSERT_TRUE(materials.ReadFile(path));
    ASSERT_EQ(materials.GetCount(), 4);
    EXPECT_EQ(materials.GetAt(0).GetThickness(), 0.0);
    EXPECT_EQ(materials.GetAt(0).GetSmallDimension(), 0.0); // an overflowing number reads as 0
    EXPECT_EQ(materials.GetAt(1).GetMaterial(), CString(""));
    EXPECT_EQ(materials.GetAt(2).GetKind(), CString("y"));
    EXPECT_EQ(materials.GetAt(2).GetThickness(), 0.0);
    EXPECT_EQ(materials.GetAt(3).GetThickness(), 0.0); // the leading decimal part of "0x10"
    // The row gives -3 and nan. The nan reads as 0, and ordering the pair 0 and -3 makes 0 the big
    // dimension and -3 the small one.
    EXPECT_EQ(materials.GetAt(3).GetBigDimension(), 0.0);
    EXPECT_EQ(materials.GetAt(3).GetSmallDimension(), -3.0);
}

TEST_F(MaterialsFile, AStopKeepsTheRowsReadBeforeIt)
{
    const CString path = Write("h\nA,P,V,1,2,3\nB,P,V,1,2,3\nC,P,V,1,2,3\n");
    UiProgressSink sink;
    ProgressSink::Install(&sink);
    // Three steps of two ticks make 6, so the stop falls on the first data row. That row is still
    // kept, hence a count of 1 although the read returns false.
    ui.StopProgressAfter(6); // two ticks each: opening the display, its message, the first row
    EXPECT_FALSE(materials.ReadFile(path));
    // The sink is a local object, so it has to be uninstalled before the test ends. The check
    // above is an EXPECT, which lets the test go on to this line when it fails.
    ProgressSink::Install(nullptr);
    EXPECT_EQ(materials.GetCount(), 1);
    // The stop flag outlives the fixture; left set, it could end a read in a later test.
    StopNow = 0;
}

TEST_F(MaterialsFile, ShowListNamesEverySheetInOneInformationMessage)
{
    ASSERT_TRUE(materials.ReadFile(Write("h\nShield,Poly,Virgin,0.25,48,24\n")));
    // The expected text is exact: numbers have six decimals, so 0.25 appears as 0.250000, and two
    // blanks stand before bigDimension.
    ui.AnswerMessageBox(IDOK, "Available Materials:\nmaterial='Shield', kind='Poly', type='Virgin', "
                              "thickness=0.250000,  bigDimension=48.000000, smallDimension=24.000000\n");
    EXPECT_TRUE(materials.ShowList());
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // The mask cuts the button bits out of the type and leaves the icon to compare.
    EXPECT_EQ(ui.Prompts()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
}

TEST(SheetMatching, ThicknessExactKindAndTypeAsNamesMaterialIgnored)
{
    SK_Sheet sheet;
    sheet.SetMaterial("Shield");
    sheet.SetKind("Sheet");
    sheet.SetType("Virgin");
    sheet.SetThickness(0.25);
    EXPECT_TRUE(sheet.Fits(0.25, "Sheet", "Virgin"));
    // Case and surrounding blanks don't count when kind and type are compared.
    EXPECT_TRUE(sheet.Fits(0.25, "sheet", " VIRGIN "));
    // A difference of 0.0000001 is already a mismatch, so thickness has no tolerance.
    EXPECT_FALSE(sheet.Fits(0.2500001, "Sheet", "Virgin"));
    EXPECT_FALSE(sheet.Fits(0.25, "Poly", "Virgin"));
    EXPECT_FALSE(sheet.Fits(0.25, "Sheet", "Regrind"));
}

TEST(SheetCopy, CloneCopiesAllSixFields)
{
    SK_Sheet sheet;
    sheet.SetMaterial("M");
    sheet.SetKind("K");
    sheet.SetType("T");
    sheet.SetThickness(2.0);
    sheet.SetBigDimension(9.0);
    sheet.SetSmallDimension(3.0);
    // The caller owns what Clone returns, so the pointer is wrapped at once.
    std::unique_ptr<SK_Sheet> copy(sheet.Clone());
    EXPECT_EQ(copy->Describe(), sheet.Describe());
}

TEST(ThicknessLabel, DecimalPointBecomesPWithFourDecimals)
{
    const struct {
        double value;
        // The last case shows rounding rather than cutting: 0.046875 has six decimals and becomes
        // 0.0469. With 12.0 both digits before the point are kept.
        const char* label;
    } cases[] = {{0.25, "0P2500"}, {1.5, "1P5000"}, {0.1875, "0P1875"}, {12.0, "12P0000"}, {0.046875, "0P0469"}};
    for (const auto& each : cases)
        EXPECT_EQ(FormatThicknessLabel(each.value), CString(each.label)) << each.value;
}

} // namespace hull_bay_materials_test
