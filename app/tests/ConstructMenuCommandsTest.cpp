// Construct > B-Spline, Line(s), Plane(s), Circle(s), the fitted shapes, Perimeter, Re-Fit Geometry, Scale-Bar,
// Surface, Polygonized Mesh, Vector Group and Feature Checks:
// each item's id and the selection it starts; the "Enter" items: the object each makes, where and how
// it is named, coloured and placed; the keys and status texts of these commands.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "olmarek/LogEntry.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace construct_menu_test
{
// The command at the path below "Construct".
UINT CommandAt(CMenu& main, const std::vector<std::string>& path, std::string& accelerator)
{
    // The path is given without its first step: {"Line(s)", "2 Points"} is looked up as
    // {"Construct", "Line(s)", "2 Points"}. The key shown beside the item comes back through
    // accelerator, so a caller passes a string of its own for each lookup.
    std::vector<std::string> full{"Construct"};
    full.insert(full.end(), path.begin(), path.end());
    return menu_path::CommandAt(main, full, accelerator);
}
using menu_path::Where;

// The fixture loads the menu resource into a CMenu of its own and uses it just to look items up.
// The commands themselves are sent to the frame as WM_COMMAND, so what the menu says and what the
// frame does are checked apart from each other, joined by the id.
class ConstructMenu : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no path is looked up in a
        // menu that did not load.
        ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    }
    // The mode is turned into a plain number so that it compares with the numbers in the tables
    // and prints readably when a check fails.
    int Mode() { return int(Job().m_pSelection->mode); }
    UINT LastCommand() { return view.GetLastCommandWrapper().GetLastCommand(); }
    // The active collection is looked up anew at each call, so a count taken before a command and
    // one taken after it both come from the collection active at that moment.
    CollectionBlobs& Objects() { return Job().GetDatabase().GetActiveCollection()->GetBlobs(); }

    CMenu menu;
};

TEST_F(ConstructMenu, EachConstructionItemCarriesItsIdAndStartsAndRecordsItsSelection)
{
    // A row that names no key takes the empty default, and that is an expectation too: the item
    // must then show no key. Three rows name one: Alt+C, Ctrl+L and Alt+P.
    const struct {
        std::vector<std::string> path;
        UINT id;
        int mode;
        const char* accelerator = "";
    } rows[] = {
        {{"B-Spline", "From Points"}, 32891, 156},
        {{"B-Spline", "From Surface"}, 32892, 157},
        {{"B-Spline", "From a Collection of BSplines"}, 32890, 225},
        {{"B-Spline", "Intersect Plane and Surface"}, 32855, 293},
        {{"B-Spline", "Intersect Surfaces"}, 32856, 253},
        {{"Circle(s)", "Fit to Points"}, 32886, 2, "Alt+C"},
        {{"Circle(s)", "From CAD Surfaces"}, 32875, 324},
        {{"Circle(s)", "Maximum Material Condition (from scan patch)"}, 32876, 109},
        {{"Circle(s)", "Normal to Object", "Centered at Point"}, 33727, 365},
        {{"Cone", "Fit to points"}, 32888, 108},
        {{"Cylinders", "Fit to Points"}, 32895, 45},
        {{"Ellipse", "Fit to points"}, 33079, 93},
        {{"Line(s)", "2 Plane Intersection"}, 32926, 169},
        {{"Line(s)", "2 Points"}, 32927, 0, "Ctrl+L"},
        {{"Line(s)", "Along Frame Axes"}, 32928, 97},
        {{"Line(s)", "Between a Point and a Line"}, 32930, 24},
        {{"Line(s)", "Center of Cylinder"}, 32931, 36},
        {{"Line(s)", "Cross Product"}, 33240, 312},
        {{"Line(s)", "Fit to Points"}, 32933, 41},
        {{"Line(s)", "From Instrument Shot"}, 32929, 148},
        {{"Line(s)", "From Vector Group"}, 33756, 375},
        {{"Line(s)", "Mutual Perpendicular"}, 32934, 7},
        {{"Line(s)", "Normal to Object(s)"}, 33241, 240},
        {{"Line(s)", "Normal to Object, Through Point"}, 33242, 241},
        {{"Line(s)", "Parallel to Line, Through Point"}, 33243, 242},
        {{"Line(s)", "Projection", "Line onto", "Circle"}, 32935, 18},
        {{"Line(s)", "Projection", "Line onto", "Plane"}, 32936, 17},
        {{"Paraboloid", "Fit to points"}, 32938, 94},
        {{"Perimeter"}, 32939, 172},
        {{"Plane(s)", "Establish Bounding Planes for Points"}, 33302, 265},
        {{"Plane(s)", "Fit To Points"}, 32941, 6, "Alt+P"},
        {{"Plane(s)", "From Surface Faces"}, 33628, 357},
        {{"Plane(s)", "Mirror from 2 measured points"}, 33303, 257},
        {{"Plane(s)", "Normal to Line, through end"}, 33304, 247},
        {{"Plane(s)", "Normal to Object, through Point"}, 33305, 246},
        {{"Re-Fit Geometry", "Using existing geometry for starting point"}, 33155, 96},
        {{"Scale-Bar", "Pick 2 Points"}, 32984, 60},
        {{"Spheres", "Fit to Points"}, 32985, 71},
        {{"Frame", "3 Planes"}, 32902, 144},
        {{"Frame", "3 Points", "Origin, X axis", "Z rotated vertical (about X)"}, 32901, 113},
        {{"Frame", "3 Points", "Origin, X axis", "point on XY Plane"}, 32909, 1},
        {{"Frame", "3 Points", "Origin, X axis", "point on XZ Plane"}, 32903, 28},
        {{"Frame", "3 Points", "Origin, Y axis, point on", "YX Plane"}, 32904, 29},
        {{"Frame", "3 Points", "Origin, Y axis, point on", "YZ Plane"}, 32905, 30},
        {{"Frame", "3 Points", "Origin, Z axis, point on", "ZX Plane"}, 32906, 31},
        {{"Frame", "3 Points", "Origin, Z axis, point on", "ZY Plane"}, 32907, 32},
        {{"Frame", "3 Points", "Three Known Points..."}, 32908, 114},
        {{"Frame", "Average of other Object Frames"}, 33575, 333},
        {{"Frame", "Copy and make Left-Handed"}, 32920, 37},
        {{"Frame", "Fit to Coordinate Components"}, 32911, 82},
        {{"Frame", "Mirror Cube"}, 32912, 53},
        {{"Frame", "On Instrument", "Base"}, 32914, 38},
        {{"Frame", "On Instrument", "Scope or Probe (end-effector)"}, 32915, 39},
        {{"Frame", "On an object"}, 32913, 56},
        {{"Frame", "Plane, Line, Point (3-2-1)"}, 32919, 138},
        {{"Frame", "Plane, Line,Line (Sheet metal corner)"}, 32918, 279},
        {{"Frame", "Using working frame orientation", "Pick origin"}, 32910, 54},
        {{"Frame", "Using working frame orientation",
          "Pick origin and point to clock X axis - then tip X axis about Y"},
         32917, 136},
        {{"Frame", "Using working frame orientation",
          "Pick origin, and point to clock X axis - maintaining working frame Z axis"},
         32916, 81},
        {{"Frame", "Z Axis", "Along Line"}, 32922, 49},
        {{"Frame", "Z Axis", "Normal to Circle"}, 32923, 50},
        {{"Frame", "Z Axis", "Normal to Plane"}, 32924, 48},
        {{"Feature Checks", "From Hole"}, 32925, 325},
        {{"Feature Checks", "From Selected CAD Annotations"}, 33562, 327},
        {{"Polygonized Mesh", "Colorized Mesh From Nominal Face and Actual Data"}, 33635, 359},
        {{"Polygonized Mesh", "From Point Clouds"}, 32992, 233},
        {{"Polygonized Mesh", "From Selected Cloud Points"}, 33724, 351},
        {{"Polygonized Mesh", "From Surfaces"}, 33319, 250},
        {{"Surface", "By Dissecting Surfaces", "Entire Surface"}, 33608, 199},
        {{"Surface", "By Dissecting Surfaces", "Select Faces"}, 33609, 341},
        {{"Surface", "Fit From Bounding Curves and internal points"}, 33429, 284},
        {{"Surface", "Fit From Nominal Face and Actual Data"}, 33634, 358},
        {{"Surface", "From B-Splines"}, 32993, 162},
        {{"Surface", "From Cone"}, 33430, 270},
        {{"Surface", "From Cylinder"}, 33431, 260},
        {{"Surface", "From Objects"}, 33805, 386},
        {{"Surface", "From Plane"}, 32994, 126},
        {{"Surface", "From Plane and Closed B-Spline"}, 33571, 331},
        {{"Surface", "From Point Groups"}, 32995, 63},
        {{"Surface", "From Sphere"}, 33432, 309},
        {{"Surface", "From a Collection of Surfaces"}, 32991, 194},
        {{"Surface", "Select Faces by Projecting Points"}, 33433, 302},
        {{"Surface", "Tubular Surface From a B-Spline"}, 33765, 378},
        {{"Vector Group", "Area Profile Check"}, 33455, 298},
        {{"Vector Group", "Copy Vector Groups Excluding Obscurred Vectors"}, 33456, 289},
        {{"Vector Group", "From Existing Vector Groups"}, 32999, 170},
        {{"Vector Group", "From Existing Vectors"}, 33457, 286},
        {{"Vector Group", "From Point Measurement Probing Directions"}, 33621, 352},
        {{"Vector Group", "Scale Existing Vector Groups"}, 33458, 288},
    };
    for (const auto& row : rows) {
        // The path as text goes with each check, since the rows share the same lines of code and a
        // failure would otherwise not tell which item it concerns.
        const std::string where = Where(row.path);
        std::string shown;
        EXPECT_EQ(CommandAt(menu, row.path, shown), row.id) << where;
        EXPECT_EQ(shown, row.accelerator) << where;
        // Each starts afresh, even over a selection that is one pick in.
        view.BeginSelection(SelectionMode::FitSphere, nullptr, TRUE);
        // One pick and step 1 put the selection part way through. Without them the two checks for
        // zero below would also pass for a command that changes the mode and leaves the old picks
        // and step standing.
        Job().m_pSelection->picks.Add(new BlobRef);
        Job().m_pSelection->step = 1;
        // SendMessage returns after the frame has handled the command, so the selection can be
        // read on the next line. The id sits in the low word and the high word is 0, which is how
        // a menu choice arrives.
        frame->SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(Mode(), row.mode) << where;
        // The step goes back from 1 to 0 and the count from one pick to none: the new command must
        // not take over what was picked for the earlier one.
        EXPECT_EQ(Job().m_pSelection->step, 0) << where;
        EXPECT_EQ(Job().m_pSelection->GetSelectedCount(), 0) << where;
        EXPECT_EQ(LastCommand(), row.id) << where;
        // The selection is ended here so that the next row does not begin with this row's mode
        // still running.
        Job().EndSelectionMode();
    }
}

TEST_F(ConstructMenu, TheGridLayoutItemCarriesItsId)
{
    // Just the id is compared here. CommandAt needs somewhere to put the key text, but this test
    // expects nothing of it and does not start the command.
    std::string shown;
    EXPECT_EQ(CommandAt(menu, {"Point(s)", "Layout", "Grid"}, shown), 32970u);
}

TEST_F(ConstructMenu, CtrlLAltCAndAltPReachTheirMenuCommands)
{
    const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(IDR_MAINFRAME);
    // The table is dereferenced in the loop below, so the test has to stop here if none is found.
    ASSERT_NE(keys, nullptr);
    // The commands and modes are the same as in the rows of the menu test: Ctrl+L gives 32927 and
    // mode 0, just as "Line(s)", "2 Points" does. A change to one of these items has to be made in
    // both tables.
    const struct {
        BYTE virtKey;
        WORD key;
        UINT command;
        int mode;
    } bindings[] = {
        {FCONTROL, 'L', 32927, 0},
        {FALT, 'C', 32886, 2},
        {FALT, 'P', 32941, 6},
    };
    for (const auto& binding : bindings) {
        // Every entry of the table is counted, not just the first match. The mask drops the other
        // flag bits and compares the modifiers exactly, so an entry for Ctrl+Shift+L would not
        // count as Ctrl+L. A count of 0 means the key is lost, and 2 that it is bound twice.
        int bound = 0;
        for (const ACCEL& accel : *keys)
            if (accel.key == binding.key && (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == binding.virtKey) {
                ++bound;
                EXPECT_EQ(accel.cmd, binding.command) << char(binding.key);
            }
        EXPECT_EQ(bound, 1) << char(binding.key);

        // Alt comes as a system key; Control is held.
        const bool alt = binding.virtKey == FALT;
        // The object is a local of the loop body, so it is still there when PreTranslateMessage
        // runs. Alt needs no held key here, as the kind of message already tells of it.
        platform::HeldKeys held(alt ? 0u : UINT(MK_CONTROL));
        MSG key{};
        key.hwnd = frame->m_hWnd;
        key.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        key.wParam = binding.key;
        // TRUE means that the frame has taken the message as a key of its own. The mode and the
        // last command are then read without any message loop, so the command must have run inside
        // this call.
        EXPECT_TRUE(frame->PreTranslateMessage(&key)) << char(binding.key);
        EXPECT_EQ(Mode(), binding.mode) << char(binding.key);
        EXPECT_EQ(LastCommand(), binding.command) << char(binding.key);
        Job().EndSelectionMode();
    }
}

TEST_F(ConstructMenu, EnterItemsMakeTheirObjectAtTheWorkingFrameAndRecordTheCommand)
{
    // A working frame turned and moved away from the world's.
    auto* working = new Frame;
    working->SetName("W");
    Transform placement;
    // The axis has length 1, as 0.6 * 0.6 + 0.8 * 0.8 = 1. It lies along none of the coordinate
    // axes and the three offsets differ, so an object left at the world's origin or with its axes
    // swapped would not compare equal.
    placement.SetRotation(Vector(0.6, 0.0, 0.8), 0.6); // about a unit axis
    placement.SetTranslation(Vector(4, -5, 7));
    working->SetTransform(placement);
    Objects().Add(working);
    // The reference is taken once the frame is in the collection. All placements compared below
    // rest on this frame, so the test stops if the job does not accept it.
    ASSERT_TRUE(Job().SetWorkingFrame(working->GetRef()));
    // The check further down that the working colour has changed after each object relies on this
    // setting.
    Job().m_pWorkingColor->SetAutoAdvance(1);

    // The last column holds the runtime class name, which is not always the word in the menu:
    // "Spheres" makes a "Ball" and "Ellipse" an "Ellips". Change a class name and its row has to
    // follow.
    const struct {
        std::vector<std::string> path;
        UINT id;
        const char* objectClass;
    } rows[] = {
        {{"Line(s)", "Enter"}, 32932, "Line"},
        {{"Circle(s)", "Enter"}, 32885, "Circle"},
        {{"Frame", "Enter"}, 33276, "Frame"},
        {{"Cylinders", "Enter..."}, 33270, "Cylinder"},
        {{"Spheres", "Enter"}, 33267, "Ball"},
        {{"Cone", "Enter"}, 32887, "Cone"},
        {{"Paraboloid", "Enter"}, 32937, "Paraboloid"},
        {{"Ellipse", "Enter"}, 32898, "Ellips"},
        {{"Plane(s)", "Enter"}, 32940, "Plane"},
    };
    for (const auto& row : rows) {
        const std::string where = Where(row.path);
        std::string shown;
        EXPECT_EQ(CommandAt(menu, row.path, shown), row.id) << where;
        EXPECT_EQ(shown, "") << where;
        // Twice: two objects of distinct names, each with the colour the working colour gives next.
        std::set<std::string> names;
        for (int time = 0; time < 2; ++time) {
            // The count before the command is also the index at which the new object is expected:
            // with 5 objects present, the sixth is read at index 5. This holds because new objects
            // go at the end.
            const unsigned long before = Objects().GetSize();
            const int logged = Job().GetJobLog().GetCount();
            // The colour has to be read before the command, which moves it on. Inside this loop
            // the name working means the colour and hides the frame pointer declared above.
            const COLORREF working = Job().m_pWorkingColor->GetWorkingColor().GetColorRef();
            frame->SendMessage(WM_COMMAND, row.id, 0);
            // The object is fetched at index before, which exists only if the collection has
            // grown, so a failure here ends the test instead of reading past the end.
            ASSERT_EQ(Objects().GetSize(), before + 1) << where;
            Blob* made = Objects().GetAt(BlobIndex(int(before)));
            EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, row.objectClass) << where;
            EXPECT_EQ(made->GetTransform(), placement) << where;
            // It takes the working colour, which then moves on to the palette's next.
            EXPECT_EQ(made->GetColor().GetColorRef(), working) << where;
            EXPECT_NE(Job().m_pWorkingColor->GetWorkingColor().GetColorRef(), working) << where;
            EXPECT_EQ(LastCommand(), row.id) << where;
            // Unlike the items that start a selection, an "Enter" item leaves none active: the
            // object is there at once, with nothing to pick.
            EXPECT_FALSE(Job().m_pSelection->IsActive()) << where;
            // Its property dialog is open for the operator to type its dimensions.
            EXPECT_TRUE(made->GetPropertiesTracker().IsPopped()) << where;
            names.insert(made->GetName().GetString());
            // One line "New <type>: <name>" of significance 100, then the command's line.
            std::vector<std::pair<std::string, int>> lines;
            // Reading starts at the count taken before the command, so lines of earlier rows and
            // of the first of the two rounds are left out. The size is then checked before
            // lines[0] and lines[1] are used.
            for (int i = logged; i < Job().GetJobLog().GetCount(); ++i) {
                const LogEntry& line = Job().GetJobLog().GetEntry(i);
                lines.emplace_back(line.GetTitle().GetString(), int(line.GetSignificance()));
            }
            ASSERT_EQ(lines.size(), 2u) << where;
            EXPECT_EQ(lines[0].first, std::string("New ") + made->GetTypeName() + ": " + made->GetName().GetString())
                << where;
            EXPECT_EQ(lines[0].second, 100) << where;
            // With 0 as its start position rfind can match at the very beginning only, so this
            // asks whether the line starts with "Command: ". The text after that is left open.
            EXPECT_EQ(lines[1].first.rfind("Command: ", 0), 0u) << where;
        }
        // A set keeps equal names once, so a second object named like the first would leave a size
        // of 1.
        EXPECT_EQ(names.size(), 2u) << where;
    }
}

TEST_F(ConstructMenu, AnEnteredPlaneIsTenInchesSquareInTheJobsUnits)
{
    // The units are set before the command is sent because the size is worked out when the plane
    // is made: 10 inches at 25.4 mm each give the 254.0 expected below.
    Job().m_nUnits = 2; // millimetres
    const unsigned long before = Objects().GetSize();
    frame->SendMessage(WM_COMMAND, 32940, 0);
    ASSERT_EQ(Objects().GetSize(), before + 1);
    auto* plane = dynamic_cast<Plane*>(Objects().GetAt(BlobIndex(int(before))));
    // The cast gives null for an object of another class, and the outline is read through this
    // pointer.
    ASSERT_NE(plane, nullptr);
    // The limits start far outside any expected corner, so the first corner replaces all four.
    // With an outline that has no corners, the width would come out as -2e9 and fail the check.
    double lowX = 1e9, highX = -1e9, lowY = 1e9, highY = -1e9;
    for (const Vector2D& corner : plane->GetOutline()) {
        lowX = std::min(lowX, corner.x);
        highX = std::max(highX, corner.x);
        lowY = std::min(lowY, corner.y);
        highY = std::max(highY, corner.y);
    }
    EXPECT_EQ(plane->GetOutline().size(), 4u);
    EXPECT_NEAR(highX - lowX, 254.0, 1e-9);
    EXPECT_NEAR(highY - lowY, 254.0, 1e-9);
    // The sum of the two limits is zero when the outline is centred on its own origin: from -127
    // to 127 the difference is 254 and the sum 0. From 0 to 254 the width would still be right but
    // the sum would be 254.
    EXPECT_NEAR(highX + lowX, 0.0, 1e-9);
    EXPECT_NEAR(highY + lowY, 0.0, 1e-9);
}

TEST_F(ConstructMenu, TheStringTableGivesTheirStatusTextsAndToolTips)
{
    // Each string holds two texts parted by a line break: the status bar's before it and the tool
    // tip's after it. For 32927 these are "Line Between 2 points" and the shorter "Line bet. 2
    // Points".
    const struct {
        UINT id;
        const char* text;
    } strings[] = {
        {32932, "Enter Line Endpoints\nEnter Line Endpoints"},
        {32885, "Enter circle params\nEnter circle params"},
        {32940, "Enter plane ABCD\nEnter plane ABCD"},
        {32927, "Line Between 2 points\nLine bet. 2 Points"},
        {32934, "Mutual Perpendicular Line\nMutual Perpendicular Line"},
        {32886, "Fit Circle to Points\nFit Circle to Points"},
        {32941, "Fit Plane to Points\nFit Plane to Points"},
        {32936, "Project Line to Plane\nProject Line to Plane"},
        {32935, "Project Line to Circle\nProject Line to Circle"},
        {32930, "Line between point and line\nLine bet. point and line"},
    };
    for (const auto& each : strings) {
        // A new string for each id, so that a text left from the row before cannot stand in for
        // one that failed to load.
        CString text;
        EXPECT_TRUE(platform::StringResources::Load(each.id, text)) << each.id;
        EXPECT_EQ(std::string(text.GetString()), each.text) << each.id;
    }
}
} // namespace construct_menu_test
