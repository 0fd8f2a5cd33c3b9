// The materials file: names with their coefficients, and a file that cannot be read changing nothing.
#include "olmarek/CTEMaterialList.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(CTEMaterialList, LoadsNamesWithBlanksAndSkipsComments)
{
    ScratchFolder folder;
    // The text mixes what a reader must cope with: a comment line, a name with a blank before the
    // tab, a CR LF ending and an empty line.
    ScratchFolder::Write(folder / "m.txt", "# name\tcoefficient\nSteel 1020\t6.5e-6\r\n\nInvar\t0.7e-6\n");
    CTEMaterialList list;
    ASSERT_TRUE(list.Load((folder / "m.txt").c_str()));
    ASSERT_EQ(list.m_materials.GetSize(), 2ul);
    EXPECT_EQ(list.m_materials[0], CTEMaterial("Steel 1020", 6.5e-6));
    EXPECT_EQ(list.m_materials[1], CTEMaterial("Invar", 0.7e-6));
}

TEST(CTEMaterialList, BadFileKeepsTheList)
{
    ScratchFolder folder;
    // The first line is good and only the second has a coefficient that is no number, so a loader
    // that filled the list while reading would be caught with Copper in it.
    ScratchFolder::Write(folder / "bad.txt", "Copper\t9.4e-6\nBrass\tten\n");
    CTEMaterialList list;
    list.m_materials.Add(new CTEMaterial("Steel", 6.5e-6));
    for (const std::string& path : {folder / "bad.txt", folder / "missing.txt"}) {
        EXPECT_FALSE(list.Load(path.c_str())) << path;
        ASSERT_EQ(list.m_materials.GetSize(), 1ul);
        EXPECT_EQ(list.m_materials[0].m_strName, CString("Steel"));
    }
}

TEST(CTEMaterialList, AddsNamedMaterialsOnceAndSavesWhatLoadReads)
{
    ScratchFolder folder;
    CTEMaterialList list;
    EXPECT_TRUE(list.AddMaterial(CTEMaterial("Steel 1020", 6.5e-6)));
    EXPECT_TRUE(list.AddMaterial(CTEMaterial("Invar", 0.7e-6)));
    // Refused are an empty name, one that differs from a held name only in case, names with a tab
    // or line break, which would split a line of the saved file, and a coefficient that is not a
    // number.
    for (const CTEMaterial& refused : {CTEMaterial("", 1e-6), CTEMaterial("steel 1020", 9e-6),
                                       CTEMaterial("Tab\tName", 1e-6), CTEMaterial("Line\nName", 1e-6),
                                       CTEMaterial("Nan", std::nan(""))})
        EXPECT_FALSE(list.AddMaterial(refused)) << refused.m_strName;
    EXPECT_EQ(list.FindMaterial("INVAR"), 1);
    EXPECT_EQ(list.FindMaterial("Copper"), -1);

    const std::string path = folder / "materials.txt";
    ASSERT_TRUE(list.SaveMaterialsToFile(path.c_str()));
    CTEMaterialList read;
    ASSERT_TRUE(read.Load(path.c_str()));
    // A successful Load also records the path it read from.
    EXPECT_EQ(read.GetFilePath(), CString(path.c_str()));
    ASSERT_EQ(read.m_materials.GetSize(), 2ul);
    EXPECT_EQ(read.m_materials[0], CTEMaterial("Steel 1020", 6.5e-6));
    EXPECT_EQ(read.m_materials[1], CTEMaterial("Invar", 0.7e-6));
    EXPECT_FALSE(list.SaveMaterialsToFile(""));
    // The folder "missing" does not exist, and the save must report that rather than create it.
    EXPECT_FALSE(list.SaveMaterialsToFile((folder / "missing/x.txt").c_str()));
}

TEST(CTEMaterial, ScaleFactorIsLinearExpansionOverTheChangeInFahrenheit)
{
    struct Case {
        double initial, final, coefficient;
        bool fahrenheit;
        double expected;
    };
    // From 68 to 78 F the change is 10, so the factor is 1 + 10 * 6.5e-6 = 1 + 65e-6, and cooling
    // turns the sign. The last case is in Celsius: 5 degrees are 5 * 1.8 = 9 in Fahrenheit, which
    // gives 1 + 9 * 1e-5.
    for (const Case& c : {Case{68.0, 68.0, 6.5e-6, true, 1.0}, Case{68.0, 78.0, 6.5e-6, true, 1.0 + 65e-6},
                          Case{78.0, 68.0, 6.5e-6, true, 1.0 - 65e-6}, Case{20.0, 25.0, 1e-5, false, 1.0 + 9e-5}})
        EXPECT_NEAR(CTEMaterial::CalculateScaleFactor(c.initial, c.final, c.coefficient, c.fahrenheit), c.expected,
                    1e-15)
            << c.initial << " " << c.final;
}

} // namespace
