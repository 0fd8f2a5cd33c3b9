// The materials file: names with their coefficients, and a file that cannot be read changing nothing.
#include "olmarek/CTEMaterialList.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(CTEMaterialList, LoadsNamesWithBlanksAndSkipsComments)
{
    ScratchFolder folder;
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
    ScratchFolder::Write(folder / "bad.txt", "Copper\t9.4e-6\nBrass\tten\n");
    CTEMaterialList list;
    list.m_materials.Add(new CTEMaterial("Steel", 6.5e-6));
    for (const std::string& path : {folder / "bad.txt", folder / "missing.txt"}) {
        EXPECT_FALSE(list.Load(path.c_str())) << path;
        ASSERT_EQ(list.m_materials.GetSize(), 1ul);
        EXPECT_EQ(list.m_materials[0].m_strName, CString("Steel"));
    }
}

} // namespace
