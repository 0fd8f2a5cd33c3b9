// The main frame's resources: the main menu and the drop-down menus of its tool bar buttons, the two
// tool bars, the accelerator table and the strings of its commands and status panes.
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/ToolBarTemplate.h"
#include "platform/ui/docking/CExtStatusControlBar.h"
#include "res/resource.h"

using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

namespace {

const platform::ToolBarRegistration mainToolBar(
    IDR_MAINFRAME,
    {ID_HELP_SYSTEM, 0,
     ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_AUTO_IMPORT, ID_FILE_SAVE, 0,
     ID_VIEW_USER_OPTIONS, ID_EDIT_OBJECT_PROPERTIES, ID_INSTRUMENT_ADD, ID_INSTRUMENT_RUN_INTERFACE,
     ID_INSTRUMENT_VX_NETWORK, 0,
     ID_VIEW_WIREFRAME, ID_VIEW_HIDDEN_LINE_REMOVED, ID_VIEW_SOLID_EDGES, ID_VIEW_SOLID, 0,
     ID_VIEWPOINTS, ID_VIEW_BACKGROUND, ID_VIEW_ROTATION_CENTER, ID_VIEW_AUTOSCALE, ID_CALLOUT_VIEW, ID_COLOR_OBJECTS, 0,
     ID_SELECT_FROM_LIST, ID_END_MULTIPLE_SELECTION, ID_GRAPHICAL_SELECTION_MODE, ID_CAPTURE_GRAPHICS_PICTURE});
const platform::ToolBarRegistration colorToolBar(IDR_COLOR_TOOLBAR,
                                                 {IDC_WORKING_COLOR, 0, IDC_WORKING_FRAME, 0, IDC_UI_PROFILES});

const platform::AcceleratorRegistration frameKeys(IDR_MAINFRAME,
                                                  {{FVIRTKEY, VK_F1, ID_HELP},
                                                   {FVIRTKEY, VK_F6, ID_NEXT_PANE},
                                                   {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
                                                   {FVIRTKEY, VK_DELETE, ID_EDIT_DELETE_OBJECTS},
                                                   {FVIRTKEY, VK_DOWN, ID_KEY_DOWN},
                                                   {FVIRTKEY, VK_LEFT, ID_KEY_LEFT},
                                                   {FVIRTKEY, VK_RIGHT, ID_KEY_RIGHT},
                                                   {FVIRTKEY, VK_UP, ID_KEY_UP},
                                                   {FVIRTKEY, VK_F5, ID_VIEW_REFRESH},
                                                   {FVIRTKEY, VK_NEXT, ID_VIEW_ZOOM_OUT},
                                                   {FVIRTKEY, VK_PRIOR, ID_VIEW_ZOOM_IN},
                                                   {FVIRTKEY | FCONTROL, 'B', ID_KEY_CTRL_B},
                                                   {FVIRTKEY | FCONTROL, 'L', ID_KEY_CTRL_L},
                                                   {FVIRTKEY | FCONTROL, 'P', ID_KEY_CTRL_P},
                                                   {FVIRTKEY | FCONTROL, 'M', ID_KEY_CTRL_M},
                                                   {FVIRTKEY | FCONTROL, 'N', ID_EDIT_ADD_USER_NOTE},
                                                   {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY_THEN_TRANSFORM},
                                                   {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO_TO_RESTORE_POINT},
                                                   {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
                                                   {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
                                                   {FVIRTKEY | FCONTROL, 'D', ID_KEY_CTRL_D},
                                                   {FVIRTKEY | FCONTROL, VK_TAB, ID_EDIT_REPEAT_COMMAND},
                                                   {FVIRTKEY | FCONTROL | FSHIFT, VK_TAB, ID_EDIT_COMMAND_HISTORY},
                                                   {FVIRTKEY | FCONTROL, 'U', ID_VIEW_USER_OPTIONS},
                                                   {FVIRTKEY | FCONTROL, 'H', ID_VIEW_HOVER},
                                                   {FVIRTKEY | FCONTROL, 'K', ID_REPORT_ADD_CALLOUT},
                                                   {FVIRTKEY | FCONTROL | FALT, 'Z', ID_KEY_CTRL_ALT_Z},
                                                   {FVIRTKEY | FALT, 'C', ID_KEY_ALT_C},
                                                   {FVIRTKEY | FALT, 'P', ID_KEY_ALT_P},
                                                   {FVIRTKEY | FALT, VK_SPACE, ID_EDIT_CREATE_RESTORE_POINT},
                                                   {FVIRTKEY | FALT, 'I', ID_INSTRUMENT_ADD},
                                                   {FVIRTKEY | FALT, 'Q', ID_EDIT_OBJECT_PROPERTIES},
                                                   {FVIRTKEY | FALT, 'A', ID_VIEW_AUTOSCALE},
                                                   {FVIRTKEY | FALT, 'B', ID_VIEW_BACKGROUND},
                                                   {FVIRTKEY | FALT, '1', ID_KEY_ALT_1},
                                                   {FVIRTKEY | FALT, '2', ID_KEY_ALT_2},
                                                   {FVIRTKEY | FALT, 'W', ID_KEY_ALT_W},
                                                   {FVIRTKEY | FALT, 'F', ID_KEY_ALT_F},
                                                   {FVIRTKEY | FALT, 'O', ID_KEY_ALT_O},
                                                   {FVIRTKEY | FALT, 'S', ID_KEY_ALT_S},
                                                   {FVIRTKEY | FALT, 'T', ID_KEY_ALT_T},
                                                   {FVIRTKEY | FALT, 'H', ID_WINDOW_TILE_HORZ},
                                                   {FVIRTKEY | FALT, 'V', ID_KEY_ALT_V}});

const platform::MenuRegistration mainMenu(
    IDR_MAINFRAME,
    {MenuPopup("&File", {MenuItem(ID_FILE_NEW, "&New"), MenuItem(ID_FILE_OPEN, "&Open...\tCtrl+O"),
                         MenuItem(ID_FILE_SAVE, "&Save\tCtrl+S"), MenuItem(ID_FILE_SAVE_AS, "Save &As..."),
                         MenuSeparator(), MenuItem(ID_FILE_AUTO_IMPORT, "Auto Import"),
                         MenuPopup("Import", {MenuItem(ID_FILE_IMPORT_EMBEDDED_FILE, "File as Embedded File")}),
                         MenuSeparator(), MenuItem(ID_FILE_RESTORE_DEFAULT_SETTINGS, "Restore Default Settings"),
                         MenuItem(ID_FILE_LANGUAGE_SETTINGS, "Language Translation Settings"), MenuSeparator(),
                         MenuItem(ID_APP_EXIT, "E&xit")}),
     MenuPopup("&Edit",
               {MenuItem(ID_EDIT_UNDO_TO_RESTORE_POINT, "Undo to Restore Point\tCtrl+Z"),
                MenuItem(ID_EDIT_CREATE_RESTORE_POINT, "Create Restore Point\tAlt+Space"), MenuSeparator(),
                MenuItem(ID_EDIT_COPY_THEN_TRANSFORM, "Copy Then Transform\tCtrl+C"),
                MenuItem(ID_EDIT_DELETE_OBJECTS, "Delete Objects\tDelete"),
                MenuItem(ID_EDIT_DELETE_POINTS, "Delete Points"),
                MenuItem(ID_EDIT_OBJECT_PROPERTIES, "Object Properties\tAlt+Q"),
                MenuPopup("Rename", {MenuItem(ID_EDIT_RENAME_UNIQUE_NAMES, "Objects by Assigning Unique Names")}),
                MenuSeparator(), MenuItem(ID_EDIT_ADD_USER_NOTE, "Add User Note\tCtrl+N"),
                MenuItem(ID_EDIT_REPEAT_COMMAND, "Repeat Command\tCtrl+Tab"),
                MenuItem(ID_EDIT_COMMAND_HISTORY, "Command History\tCtrl+Shift+Tab")}),
     MenuPopup("&View",
               {MenuItem(ID_VIEW_WIREFRAME, "Wireframe"), MenuItem(ID_VIEW_HIDDEN_LINE_REMOVED, "Hidden Line Removed"),
                MenuItem(ID_VIEW_SOLID_EDGES, "Solid+Edges"), MenuItem(ID_VIEW_SOLID, "Solid"), MenuSeparator(),
                MenuItem(ID_VIEW_AUTOSCALE, "Autoscale\tAlt+A"), MenuItem(ID_VIEW_BACKGROUND, "Background\tAlt+B"),
                MenuItem(ID_VIEW_ROTATION_CENTER, "View Rotation Center"), MenuItem(ID_VIEW_REFRESH, "Refresh\tF5"),
                MenuItem(ID_VIEW_ZOOM_IN, "Zoom In\tPageUp"), MenuItem(ID_VIEW_ZOOM_OUT, "Zoom Out\tPageDown"),
                MenuItem(ID_VIEW_HOVER, "Hover\tCtrl+H"), MenuSeparator(),
                MenuItem(ID_VIEW_GDT_ANNOTATION_TOOLBAR, "Show GD&&T Annotation Toolbar"),
                MenuPopup("User Interface Features",
                          {MenuItem(ID_VIEW_RESET_LAYOUT, "Reset GUI / Toolbar Layout"),
                           MenuPopup("UI Theme", {MenuItem(ID_VIEW_THEME_OFFICE_2003, "MS Office 2003"),
                                                  MenuItem(ID_VIEW_THEME_OFFICE_XP, "MS Office XP"),
                                                  MenuItem(ID_VIEW_THEME_OFFICE_2000, "MS Office 2000"),
                                                  MenuItem(ID_VIEW_THEME_STUDIO_2005, "Visual Studio 2005")})}),
                MenuItem(ID_VIEW_UI_CUSTOMIZATION, "User Interface Customization..."), MenuSeparator(),
                MenuItem(ID_VIEW_USER_OPTIONS, "User Options...\tCtrl+U")}),
     MenuPopup("&Instruments", {MenuItem(ID_INSTRUMENT_ADD, "Add Instrument\tAlt+I"),
                                MenuItem(ID_INSTRUMENT_RUN_INTERFACE, "Run Interface Module"),
                                MenuItem(ID_INSTRUMENT_VX_NETWORK, "VX Network")}),
     MenuPopup(
         "&Reports",
         {MenuItem(ID_REPORT_ADD_CHART, "Add new Chart"), MenuItem(ID_REPORT_ADD_VX_DOC, "Add new VX Doc"),
          MenuItem(ID_REPORT_ADD_TEMPLATE, "Add new VX Report Template"), MenuSeparator(),
          MenuItem(ID_REPORT_INSTRUMENT_TRANSFORMS, "Instrument Transforms"),
          MenuItem(ID_REPORT_FIT_QUERY_RESULTS, "Fit/Query Results"), MenuItem(ID_REPORT_HTML, "HTML Web Reporting"),
          MenuPopup("Composite Quick Report", {MenuItem(ID_COMPOSITE_REPORT_GENERATE, "Generate"), MenuSeparator(),
                                               MenuItem(ID_COMPOSITE_REPORT_INCLUDE_ALL, "Include All"),
                                               MenuItem(ID_COMPOSITE_REPORT_EXCLUDE_ALL, "Exclude All")}),
          MenuItem(ID_REPORT_BAR_VISIBLE, "Report Bar Visible"), MenuSeparator(),
          MenuItem(ID_REPORT_ADD_CALLOUT_VIEW, "Add new Callout View"),
          MenuItem(ID_REPORT_ADD_CALLOUT, "Add new Callout to Current Callout View\tCtrl+K")}),
     MenuPopup("&Scripts",
               {MenuItem(ID_SCRIPT_ADD_CRIB_SHEET, "Add Crib Sheet"),
                MenuPopup("Embedded Measurement Plans", {MenuItem(ID_SCRIPT_CREATE_EMBEDDED_MP, "Create New"),
                                                         MenuItem(ID_SCRIPT_EMBED_MP_FILE, "Embed existing .MP file")}),
                MenuPopup("Quick MP",
                          {MenuItem(ID_SCRIPT_QUICK_MP1, "MP1"), MenuItem(ID_SCRIPT_QUICK_MP2, "MP2"),
                           MenuItem(ID_SCRIPT_QUICK_MP3, "MP3"), MenuItem(ID_SCRIPT_QUICK_MP4, "MP4"),
                           MenuItem(ID_SCRIPT_QUICK_MP5, "MP5"), MenuItem(ID_SCRIPT_QUICK_MP6, "MP6"),
                           MenuItem(ID_SCRIPT_QUICK_MP7, "MP7"), MenuItem(ID_SCRIPT_QUICK_MP8, "MP8"),
                           MenuItem(ID_SCRIPT_QUICK_MP9, "MP9"), MenuItem(ID_SCRIPT_QUICK_MP10, "MP10"),
                           MenuSeparator(), MenuItem(ID_SCRIPT_QUICK_MP_CONFIGURE, "Configure Quick MPs...")})}),
     MenuPopup("&Help",
               {MenuItem(ID_HELP_USERS_MANUAL, "Users Manual (pdf)"), MenuItem(ID_HELP_SYSTEM, "Help System (chm)"),
                MenuSeparator(), MenuItem(ID_HELP_LICENSE, "View the VX Software License Agreement"),
                MenuItem(ID_HELP_READ_ME, "View the VX Read Me File"), MenuSeparator(),
                MenuItem(ID_HELP_DOCUMENTATION_SITE, "Visit VX Documentation site (manuals, training materials, etc.)"),
                MenuItem(ID_HELP_WEBSITE, "Visit BKW website!")})});

// Drop-down menus of tool bar buttons; the placeholders are filled when they open.
const platform::MenuRegistration viewpointMenu(IDR_VIEWPOINT_MENU,
                                               {MenuPopup("Views", {MenuItem(ID_VIEWPOINT_LIST, "Dynamic List")})});
const platform::MenuRegistration
    interfaceMenu(IDR_INTERFACE_MENU, {MenuPopup("Interfaces", {MenuItem(ID_INTERFACE_LIST, "Interface List")})});
const platform::MenuRegistration calloutMenu(
    IDR_CALLOUT_MENU,
    {MenuPopup("Add Callout",
               {MenuItem(ID_CALLOUT_TEXT, "Text"), MenuItem(ID_CALLOUT_POINT_COORDINATES, "Point Coordinates"),
                MenuItem(ID_CALLOUT_POINT_LABELS, "Point Labels"), MenuItem(ID_CALLOUT_SPC_CHART, "SPC Chart"),
                MenuItem(ID_CALLOUT_POINT_COMPARISON, "Point Comparison"),
                MenuItem(ID_CALLOUT_GROUP_COMPARISON, "Group Comparison"), MenuItem(ID_CALLOUT_VECTORS, "Vectors"),
                MenuItem(ID_CALLOUT_RELATIONSHIP, "Relationship"), MenuItem(ID_CALLOUT_OBJECT, "Object"),
                MenuSeparator(), MenuItem(ID_CALLOUT_CLOSE_ALL, "Close Callouts"),
                MenuItem(ID_CALLOUT_VIEW_OPTIONS, "Callout View Options")})});
const platform::MenuRegistration gdtToolsMenu(IDR_GDT_TOOLS_MENU, {MenuPopup("GD&&T Annotation Tools", {})});

// Command strings: prompt, line break, tool tip. Status panes are as wide as their strings.
const platform::StringRegistration strings({
    {ID_HELP_SYSTEM, "Help\nHelp"},
    {ID_FILE_NEW, "Create a new job\nNew"},
    {ID_FILE_OPEN, "Open an existing job\nOpen"},
    {ID_FILE_AUTO_IMPORT, "Import automatically\nAuto Import"},
    {ID_FILE_SAVE, "Save the job\nSave"},
    {ID_VIEW_USER_OPTIONS, "User options\nOptions"},
    {ID_EDIT_OBJECT_PROPERTIES, "Object properties\nObject Properties"},
    {ID_INSTRUMENT_ADD, "Add an instrument\nAdd Instrument"},
    {ID_INSTRUMENT_RUN_INTERFACE, "Run an instrument interface program\nRun Instrument Interface"},
    {ID_INSTRUMENT_VX_NETWORK, "VX network\nVX Network"},
    {ID_VIEW_WIREFRAME, "Wireframe\nWireframe"},
    {ID_VIEW_HIDDEN_LINE_REMOVED, "Hidden line removed\nHidden Line Removed"},
    {ID_VIEW_SOLID_EDGES, "Solid with edges\nSolid+Edges"},
    {ID_VIEW_SOLID, "Solid\nSolid"},
    {ID_VIEWPOINTS, "Set viewpoint\nViews"},
    {ID_VIEW_BACKGROUND, "Background\nBackground"},
    {ID_VIEW_ROTATION_CENTER, "View rotation center\nView Rotation Center"},
    {ID_VIEW_AUTOSCALE, "Zoom to fit\nAutoscale"},
    {ID_CALLOUT_VIEW, "Callout view\nCallout View"},
    {ID_COLOR_OBJECTS, "Color objects\nColor Objects"},
    {ID_SELECT_FROM_LIST, "Select from a list\nF2 - select from a list"},
    {ID_END_MULTIPLE_SELECTION, "End multiple selection\nENTER - end multiple selection"},
    {ID_GRAPHICAL_SELECTION_MODE, "Graphical selection mode\nGraphical Selection Mode - F3"},
    {ID_CAPTURE_GRAPHICS_PICTURE, "Capture a picture of the graphics\nCapture Graphics Picture"},
    {IDC_WORKING_COLOR, "Working color\nWorking Color"},
    {IDC_WORKING_FRAME, "Working frame\nWorking Frame"},
    {IDC_UI_PROFILES, "User interface profiles\nUI Profiles"},
    {ID_INDICATOR_UNITS, "XXXXXXXXXXXXX"},
    {ID_INDICATOR_VERSION, "BP 3.00 - VX 2000.00.00 ZZ"},
    {ID_INDICATOR_PARALLEL, "XXXX"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
});

} // namespace
