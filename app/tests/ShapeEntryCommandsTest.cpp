// Construct's shape entries: each menu item makes its shape with its defaults in the active
// collection, named after its kind, at the working frame, and opens the shape's dialog.
#include "app/tests/MainFrameFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Frame.h"
#include "platform/ui/CMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shape_entry_commands_test
{
// The command of the item found by its path of texts in the menu bar; 0 when there is none.
UINT CommandAt(CMenu* menu, const std::vector<std::string>& path)
{
    for (size_t depth = 0; menu && depth < path.size(); ++depth) {
        CMenu* next = nullptr;
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            CString text;
            menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
            text.Remove('&');
            if (text != path[depth].c_str())
                continue;
            if (depth + 1 == path.size())
                return menu->GetMenuItemID(i);
            next = menu->GetSubMenu(i);
            break;
        }
        menu = next;
    }
    return 0;
}

struct Entry {
    std::vector<std::string> path;
    const char* className;
    const char* firstName;
};

TEST_F(MainFrameCommands, ShapeEntriesMakeTheirShapeAtTheWorkingFrameAndOpenItsDialog)
{
    // A working frame away from the world frame.
    auto* working = new Frame;
    working->SetName("Fixture");
    Transform placement;
    placement.SetRotation(Vector(0, 0, 90));
    placement.SetTranslation(10, 20, 30);
    working->SetTransform(placement);
    CollectionBlobs& objects = Job().GetDatabase().GetActiveCollection()->GetBlobs();
    objects.Add(working);
    ASSERT_TRUE(Job().SetWorkingFrame(working->GetRef()));

    const Entry entries[] = {
        {{"Construct", "Boxes", "Box..."}, "Box", "Box"},
        {{"Construct", "Boxes", "Tapered Box..."}, "TapBox", "Tapered Box"},
        {{"Construct", "Boxes", "Rounded Box..."}, "RoundBox", "Rounded Box"},
        {{"Construct", "Boxes", "Arched Box..."}, "ArchedBox", "Arched Box"},
        {{"Construct", "Boxes", "Rounded Plate.."}, "RoundPlate", "Rounded Plate"},
        {{"Construct", "Cylinders", "Cylinder Slice..."}, "CylinderSlice", "Cylinder Slice"},
        {{"Construct", "Cylinders", "Pie Wedge..."}, "PieWedge", "Pie Wedge"},
        {{"Construct", "Cylinders", "Pipe..."}, "Pipe", "Pipe"},
        {{"Construct", "Cylinders", "Tapered Pipe..."}, "TapPipe", "Tapered Pipe"},
        {{"Construct", "Spheres", "Sphere Section"}, "Sphere", "Sphere Section"},
        {{"Construct", "Ellipsoid", "Enter"}, "Ellipsoid", "Ellipsoid"},
        {{"Construct", "Pyramid..."}, "Pyramid", "Pyramid"},
    };
    for (const Entry& entry : entries) {
        const UINT command = CommandAt(frame->GetMenuBar().GetMenu(), entry.path);
        ASSERT_NE(command, 0u) << entry.path.back();
        for (int repeat = 0; repeat < 2; ++repeat) {
            const unsigned long before = objects.GetSize();
            frame->SendMessage(WM_COMMAND, command, 0);
            ASSERT_EQ(objects.GetSize(), before + 1) << entry.className;
            Blob* shape = objects.GetAt(BlobIndex(int(before)));
            EXPECT_STREQ(shape->GetRuntimeClass()->m_lpszClassName, entry.className);
            // The second of a kind gets a name of its own.
            EXPECT_EQ(shape->GetName(), repeat == 0 ? CString(entry.firstName) : CString(entry.firstName) + "1");
            EXPECT_EQ(shape->GetTransform(), placement) << entry.className;
            EXPECT_GT(shape->GetVertexCount(), 0) << entry.className;
            EXPECT_TRUE(shape->GetPropertiesTracker().IsPopped()) << entry.className;
            shape->GetPropertiesTracker().CloseDialog();
        }
    }
}
} // namespace shape_entry_commands_test
