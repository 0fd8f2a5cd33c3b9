// The main frame's resources: the main menu and the drop-down menus of its tool bar buttons, the two
// tool bars, the accelerator table and the strings of its commands and status panes.
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/ToolBarTemplate.h"

using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

namespace {

const platform::ToolBarRegistration mainToolBar(99, {33165, 0,     57600, 57601, 33567, 57603, 0,     33473, 33280,
                                                     33187, 33225, 33258, 0,     33483, 33481, 33561, 33478, 0,
                                                     33512, 33462, 33545, 33461, 32866, 33072, 0,     33086, 33081,
                                                     33477, 33823});
const platform::ToolBarRegistration colorToolBar(835, {4107, 0, 5309, 0, 5260});

const platform::AcceleratorRegistration frameKeys(
    99, {{FVIRTKEY, VK_F1, 57670},
         {FVIRTKEY, VK_F6, 57680},
         {FVIRTKEY | FSHIFT, VK_F6, 57681},
         {FVIRTKEY, VK_DELETE, 33272},
         {FVIRTKEY, VK_DOWN, 33489},
         {FVIRTKEY, VK_LEFT, 33490},
         {FVIRTKEY, VK_RIGHT, 33491},
         {FVIRTKEY, VK_UP, 33492},
         {FVIRTKEY, VK_F5, 33501},
         {FVIRTKEY, VK_NEXT, 33543},
         {FVIRTKEY, VK_PRIOR, 33544},
         {FVIRTKEY | FCONTROL, 'B', 32823},
         {FVIRTKEY | FCONTROL, 'L', 32927},
         {FVIRTKEY | FCONTROL, 'P', 32946},
         {FVIRTKEY | FCONTROL, 'M', 32974},
         {FVIRTKEY | FCONTROL, 'N', 33040},
         {FVIRTKEY | FCONTROL, 'C', 33044},
         {FVIRTKEY | FCONTROL, 'Z', 33077},
         {FVIRTKEY | FCONTROL, 'O', 57601},
         {FVIRTKEY | FCONTROL, 'S', 57603},
         {FVIRTKEY | FCONTROL, 'D', 33351},
         {FVIRTKEY | FCONTROL, VK_TAB, 33414},
         {FVIRTKEY | FCONTROL | FSHIFT, VK_TAB, 33407},
         {FVIRTKEY | FCONTROL, 'U', 33473},
         {FVIRTKEY | FCONTROL, 'H', 33485},
         {FVIRTKEY | FCONTROL, 'K', 33583},
         {FVIRTKEY | FCONTROL | FALT, 'Z', 32839},
         {FVIRTKEY | FALT, 'C', 32886},
         {FVIRTKEY | FALT, 'P', 32941},
         {FVIRTKEY | FALT, VK_SPACE, 33045},
         {FVIRTKEY | FALT, 'I', 33187},
         {FVIRTKEY | FALT, 'Q', 33280},
         {FVIRTKEY | FALT, 'A', 33461},
         {FVIRTKEY | FALT, 'B', 33462},
         {FVIRTKEY | FALT, '1', 33470},
         {FVIRTKEY | FALT, '2', 33471},
         {FVIRTKEY | FALT, 'W', 33493},
         {FVIRTKEY | FALT, 'F', 33497},
         {FVIRTKEY | FALT, 'O', 33498},
         {FVIRTKEY | FALT, 'S', 33499},
         {FVIRTKEY | FALT, 'T', 33500},
         {FVIRTKEY | FALT, 'H', 57651},
         {FVIRTKEY | FALT, 'V', 33552}});

const platform::MenuRegistration mainMenu(
    99,
    {MenuPopup("&File", {MenuItem(57600, "&New"), MenuItem(57601, "&Open...\tCtrl+O"), MenuItem(57603, "&Save\tCtrl+S"),
                         MenuItem(57604, "Save &As..."), MenuSeparator(), MenuItem(33567, "Auto Import"),
                         MenuPopup("Import", {MenuItem(33178, "File as Embedded File")}), MenuSeparator(),
                         MenuItem(33130, "Restore Default Settings"), MenuItem(33120, "Language Translation Settings"),
                         MenuSeparator(), MenuItem(57665, "E&xit")}),
     MenuPopup("&Edit", {MenuItem(33077, "Undo to Restore Point\tCtrl+Z"), MenuItem(33045, "Create Restore Point\tAlt+Space"),
                         MenuSeparator(), MenuItem(33044, "Copy Then Transform\tCtrl+C"),
                         MenuItem(33272, "Delete Objects\tDelete"), MenuItem(33280, "Object Properties\tAlt+Q"),
                         MenuPopup("Rename", {MenuItem(33616, "Objects by Assigning Unique Names")}), MenuSeparator(),
                         MenuItem(33040, "Add User Note\tCtrl+N"), MenuItem(33414, "Repeat Command\tCtrl+Tab"),
                         MenuItem(33407, "Command History\tCtrl+Shift+Tab")}),
     MenuPopup("&View", {MenuItem(33483, "Wireframe"), MenuItem(33481, "Hidden Line Removed"),
                         MenuItem(33561, "Solid+Edges"), MenuItem(33478, "Solid"), MenuSeparator(),
                         MenuItem(33461, "Autoscale\tAlt+A"), MenuItem(33462, "Background\tAlt+B"),
                         MenuItem(33545, "View Rotation Center"), MenuItem(33501, "Refresh\tF5"),
                         MenuItem(33544, "Zoom In\tPageUp"), MenuItem(33543, "Zoom Out\tPageDown"),
                         MenuItem(33485, "Hover\tCtrl+H"), MenuSeparator(),
                         MenuItem(33603, "Show GD&&T Annotation Toolbar"),
                         MenuPopup("User Interface Features",
                                   {MenuItem(33380, "Reset GUI / Toolbar Layout"),
                                    MenuPopup("UI Theme", {MenuItem(33449, "MS Office 2003"), MenuItem(33450, "MS Office XP"),
                                                           MenuItem(33448, "MS Office 2000"),
                                                           MenuItem(33451, "Visual Studio 2005")})}),
                         MenuItem(33519, "User Interface Customization..."), MenuSeparator(),
                         MenuItem(33473, "User Options...\tCtrl+U")}),
     MenuPopup("&Instruments", {MenuItem(33187, "Add Instrument\tAlt+I"), MenuItem(33225, "Run Interface Module"),
                                MenuItem(33258, "VX Network")}),
     MenuPopup("&Reports", {MenuItem(33368, "Add new Chart"), MenuItem(33370, "Add new VX Doc"),
                            MenuItem(33369, "Add new VX Report Template"), MenuSeparator(),
                            MenuItem(33506, "Instrument Transforms"), MenuItem(33503, "Fit/Query Results"),
                            MenuItem(33486, "HTML Web Reporting"),
                            MenuPopup("Composite Quick Report", {MenuItem(33153, "Generate"), MenuSeparator(),
                                                                 MenuItem(32883, "Include All"),
                                                                 MenuItem(32882, "Exclude All")}),
                            MenuItem(33453, "Report Bar Visible"), MenuSeparator(),
                            MenuItem(33573, "Add new Callout View"),
                            MenuItem(33583, "Add new Callout to Current Callout View\tCtrl+K")}),
     MenuPopup("&Scripts", {MenuItem(33406, "Add Crib Sheet"),
                            MenuPopup("Embedded Measurement Plans", {MenuItem(33080, "Create New"),
                                                                     MenuItem(33410, "Embed existing .MP file")}),
                            MenuPopup("Quick MP", {MenuItem(33394, "MP1"), MenuItem(33395, "MP2"), MenuItem(33396, "MP3"),
                                                   MenuItem(33397, "MP4"), MenuItem(33398, "MP5"), MenuItem(33399, "MP6"),
                                                   MenuItem(33400, "MP7"), MenuItem(33401, "MP8"), MenuItem(33402, "MP9"),
                                                   MenuItem(33403, "MP10"), MenuSeparator(),
                                                   MenuItem(33393, "Configure Quick MPs...")})}),
     MenuPopup("&Help", {MenuItem(33166, "Users Manual (pdf)"), MenuItem(33165, "Help System (chm)"), MenuSeparator(),
                         MenuItem(33172, "View the VX Software License Agreement"),
                         MenuItem(33171, "View the VX Read Me File"), MenuSeparator(),
                         MenuItem(33170, "Visit VX Documentation site (manuals, training materials, etc.)"),
                         MenuItem(33173, "Visit BKW website!")})});

// Drop-down menus of tool bar buttons; the placeholders are filled when they open.
const platform::MenuRegistration viewpointMenu(853, {MenuPopup("Views", {MenuItem(33474, "Dynamic List")})});
const platform::MenuRegistration interfaceMenu(850, {MenuPopup("Interfaces", {MenuItem(33392, "Interface List")})});
const platform::MenuRegistration calloutMenu(
    833, {MenuPopup("Add Callout", {MenuItem(32816, "Text"), MenuItem(32812, "Point Coordinates"),
                                    MenuItem(32813, "Point Labels"), MenuItem(32814, "SPC Chart"),
                                    MenuItem(32811, "Point Comparison"), MenuItem(32810, "Group Comparison"),
                                    MenuItem(32817, "Vectors"), MenuItem(33569, "Relationship"),
                                    MenuItem(33777, "Object"), MenuSeparator(), MenuItem(33574, "Close Callouts"),
                                    MenuItem(33580, "Callout View Options")})});
const platform::MenuRegistration gdtToolsMenu(932, {MenuPopup("GD&&T Annotation Tools", {})});

// Command strings: prompt, line break, tool tip. Status panes are as wide as their strings.
const platform::StringRegistration strings({
    {33165, "Help\nHelp"},
    {57600, "Create a new job\nNew"},
    {57601, "Open an existing job\nOpen"},
    {33567, "Import automatically\nAuto Import"},
    {57603, "Save the job\nSave"},
    {33473, "User options\nOptions"},
    {33280, "Object properties\nObject Properties"},
    {33187, "Add an instrument\nAdd Instrument"},
    {33225, "Run an instrument interface program\nRun Instrument Interface"},
    {33258, "VX network\nVX Network"},
    {33483, "Wireframe\nWireframe"},
    {33481, "Hidden line removed\nHidden Line Removed"},
    {33561, "Solid with edges\nSolid+Edges"},
    {33478, "Solid\nSolid"},
    {33512, "Set viewpoint\nViews"},
    {33462, "Background\nBackground"},
    {33545, "View rotation center\nView Rotation Center"},
    {33461, "Zoom to fit\nAutoscale"},
    {32866, "Callout view\nCallout View"},
    {33072, "Color objects\nColor Objects"},
    {33086, "Select from a list\nF2 - select from a list"},
    {33081, "End multiple selection\nENTER - end multiple selection"},
    {33477, "Graphical selection mode\nGraphical Selection Mode - F3"},
    {33823, "Capture a picture of the graphics\nCapture Graphics Picture"},
    {4107, "Working color\nWorking Color"},
    {5309, "Working frame\nWorking Frame"},
    {5260, "User interface profiles\nUI Profiles"},
    {33185, "XXXXXXXXXXXXX"},
    {33186, "BP 3.00 - VX 2000.00.00 ZZ"},
    {33184, "XXXX"},
    {0xE701, "CAP"},
    {0xE702, "NUM"},
    {0xE703, "SCRL"},
});

} // namespace
