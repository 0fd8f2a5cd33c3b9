#pragma once
// The program's resource ids: menus, bars, dialogs, controls, images, status panes and commands.
// Framework ids (IDOK, AFX_IDW_..., ID_SEPARATOR, ID_INDICATOR_CAPS ...) come from platform/.
#include "platform/core/WinTypes.h"

// ---- Menus, tool bars and accelerators ----
// The main frame's menu, main tool bar, accelerators and document template.
inline constexpr UINT IDR_MAINFRAME = 99;
inline constexpr UINT IDR_RESTORE_POINT_MENU = 830;
inline constexpr UINT IDR_CALLOUT_MENU = 833;
inline constexpr UINT IDR_REPORT_SHEET_MENU = 848; // the report sheets' menu
inline constexpr UINT IDR_COLOR_TOOLBAR = 835;
inline constexpr UINT IDR_INTERFACE_MENU = 850;
inline constexpr UINT IDR_JOB_TREE_MENU = 852;
inline constexpr UINT IDR_VIEWPOINT_MENU = 853;
inline constexpr UINT IDR_GDT_TOOLS_MENU = 932;
// The context menus of the add-instrument tree: for the favourites, for all models.
inline constexpr UINT IDR_ADD_INSTRUMENT_MENU = 921;
inline constexpr UINT IDR_REPICK_MENU = 940;
// The "Add" menu of the report template dialog.
inline constexpr UINT IDR_REPORT_TEMPLATE_ADD_MENU = 849;

// ---- Docking bars (each id is also the command that shows or hides its bar) ----
inline constexpr UINT IDR_INSTRUMENT_BAR = 33191;
inline constexpr UINT IDR_MP_BAR = 33251;
inline constexpr UINT IDR_REPORT_BAR = 33365;
inline constexpr UINT IDR_TREE_BAR = 33441;
inline constexpr UINT IDR_GDT_BAR = 33602;

// ---- Dialogs ----
inline constexpr UINT IDD_COLLECTION_PROPERTIES = 241;
inline constexpr UINT IDD_EDM_THEO_SHOT = 308;
inline constexpr UINT IDD_FRAME = 328;
inline constexpr UINT IDD_MIRROR_PLANE_SELECTION = 405;
// "Target Compensation" and "Circle Target Compensation": inside or outside, a text, the target
// offset (shares 4308).
inline constexpr UINT IDD_BALL_SHIFT = 197;
inline constexpr UINT IDD_CIRCLE_BALL_SHIFT = 236;
inline constexpr UINT IDC_BALL_SHIFT_INSIDE = 4522;
inline constexpr UINT IDC_BALL_SHIFT_OUTSIDE = 4523;
inline constexpr UINT IDC_BALL_SHIFT_TEXT = 4521;
inline constexpr UINT IDC_BALL_SHIFT_OFFSET = 4308;
inline constexpr UINT IDD_VX_IMPORT_FILTER = 400;
inline constexpr UINT IDD_CONSTRUCT_TARGET = 245;
inline constexpr UINT IDD_POINT_EXISTS = 461;
inline constexpr UINT IDD_RENAME_GROUP = 491;
inline constexpr UINT IDD_RENAME_POINT = 492;
inline constexpr UINT IDD_OBJECT_REPLACE_CONFIRM = 426;
inline constexpr UINT IDD_OBJECT_REPLACE = 429;
inline constexpr UINT IDD_ENTER_PASSWORD = 441;
inline constexpr UINT IDD_MEAS_PLAN = 534;
inline constexpr UINT IDD_MP_EDITOR = 410;
inline constexpr UINT IDD_MP_FUNCTION_TREE = 411;
inline constexpr UINT IDD_REF_BROWSE = 543;
inline constexpr UINT IDD_LIST_EDITOR = 533;
inline constexpr UINT IDC_LIST_ADD = 4006;
inline constexpr UINT IDC_LIST_DELETE = 4261;
inline constexpr UINT IDC_LIST_PICK = 4426;
inline constexpr UINT IDC_LIST_GRID = 4559;
inline constexpr UINT IDC_LIST_MOVE_DOWN = 4679;
inline constexpr UINT IDC_LIST_MOVE_UP = 4680;
inline constexpr UINT IDD_ADD_ARGUMENT = 521;
inline constexpr UINT IDD_SELECT_BACKUP = 571;
inline constexpr UINT IDD_SET_PASSWORD = 582;
inline constexpr UINT IDD_GDT_ANNOTATION_TOOLS = 878;
// The GD&T annotation tool bar's controls, icons and commands.
inline constexpr UINT IDC_GDTT_DATUMS_LABEL = 5444;
inline constexpr UINT IDC_GDTT_CHECKS_LABEL = 5445;
inline constexpr UINT IDC_GDTT_ANGULARITY = 5446;
inline constexpr UINT IDC_GDTT_PERPENDICULARITY = 5447;
inline constexpr UINT IDC_GDTT_PARALLELISM = 5448;
inline constexpr UINT IDC_GDTT_CIRCULARITY = 5449;
inline constexpr UINT IDC_GDTT_CONCENTRICITY = 5450;
inline constexpr UINT IDC_GDTT_CYLINDRICITY = 5451;
inline constexpr UINT IDC_GDTT_STRAIGHTNESS = 5452;
inline constexpr UINT IDC_GDTT_FLATNESS = 5453;
inline constexpr UINT IDC_GDTT_SURFACE_PROFILE = 5454;
inline constexpr UINT IDC_GDTT_TRUE_POSITION = 5455;
inline constexpr UINT IDC_GDTT_DATUM = 5456;
inline constexpr UINT IDC_GDTT_COMPOSITE_TRUE_POSITION = 5457;
inline constexpr UINT IDC_GDTT_COMPOSITE_SURFACE_PROFILE = 5458;
inline constexpr UINT IDC_GDTT_PARAMETERS_LABEL = 5459;
inline constexpr UINT IDC_GDTT_VIEW_LABEL = 5460;
inline constexpr UINT IDC_GDTT_VALUE1_LABEL = 5461;
inline constexpr UINT IDC_GDTT_VIEW_LIST = 5462;
inline constexpr UINT IDC_GDTT_VALUE1 = 5463;
inline constexpr UINT IDC_GDTT_SHOW_PROP_EDITOR = 5464;
inline constexpr UINT IDC_GDTT_TOOLS_LABEL = 5465;
inline constexpr UINT IDC_GDTT_EDIT = 5466;
inline constexpr UINT IDC_GDTT_DELETE = 5467;
inline constexpr UINT IDC_GDTT_DISTANCE_BETWEEN = 5468;
inline constexpr UINT IDC_GDTT_ANGLE_BETWEEN = 5469;
inline constexpr UINT IDC_GDTT_DIAMETER = 5470;
inline constexpr UINT IDC_GDTT_DIMENSIONS_LABEL = 5471;
inline constexpr UINT IDC_GDTT_RADIUS = 5472;
inline constexpr UINT IDC_GDTT_LOCATE_IN_TREE = 5473;
inline constexpr UINT IDC_GDTT_VALUE2_LABEL = 5474;
inline constexpr UINT IDC_GDTT_VALUE2 = 5475;
inline constexpr UINT IDC_GDTT_VALUE3_LABEL = 5478;
inline constexpr UINT IDC_GDTT_VALUE3 = 5479;
inline constexpr UINT IDC_GDTT_MODE_TOL = 5524;
inline constexpr UINT IDC_GDTT_MODE_LIMIT = 5525;
inline constexpr UINT IDC_GDTT_MODE_PLUS_MINUS = 5526;
inline constexpr UINT IDC_GDTT_NOMINAL_FROM_CAD = 5611;
inline constexpr UINT IDI_GDT_ANGULARITY = 689;
inline constexpr UINT IDI_GDT_CIRCULARITY = 690;
inline constexpr UINT IDI_GDT_CIRCULAR_RUNOUT = 691;
inline constexpr UINT IDI_GDT_CONCENTRICITY = 692;
inline constexpr UINT IDI_GDT_CYLINDRICITY = 693;
inline constexpr UINT IDI_GDT_FLATNESS = 694;
inline constexpr UINT IDI_GDT_PARALLELISM = 695;
inline constexpr UINT IDI_GDT_PERPENDICULARITY = 696;
inline constexpr UINT IDI_GDT_TRUE_POSITION = 697;
inline constexpr UINT IDI_GDT_POSITIONS = 698;
inline constexpr UINT IDI_GDT_LINE_PROFILE = 699;
inline constexpr UINT IDI_GDT_SURFACE_PROFILE = 700;
inline constexpr UINT IDI_GDT_STRAIGHTNESS = 701;
inline constexpr UINT IDI_GDT_SYMMETRY = 702;
inline constexpr UINT IDI_GDT_TOTAL_RUNOUT = 703;
inline constexpr UINT IDI_GDT_DATUM = 880;
inline constexpr UINT IDI_GDT_COMPOSITE_TRUE_POSITION = 881;
inline constexpr UINT IDI_GDT_COMPOSITE_SURFACE_PROFILE = 882;
inline constexpr UINT IDI_GDT_EDIT = 883;
inline constexpr UINT IDI_GDT_DELETE = 884;
// The guide bar's picture buttons.
inline constexpr UINT IDI_GUIDE_CLOSE = 894;
inline constexpr UINT IDI_GUIDE_NEXT = 895;
inline constexpr UINT IDI_GUIDE_PREVIOUS = 896;
inline constexpr UINT IDI_GUIDE_FOLD = 899;
inline constexpr UINT IDI_GDT_DISTANCE_BETWEEN = 897;
inline constexpr UINT IDI_GDT_ANGLE_BETWEEN = 898;
inline constexpr UINT IDI_GDT_DIAMETER = 900;
inline constexpr UINT IDI_GDT_RADIUS = 905;
inline constexpr UINT IDI_GDT_LOCATE_IN_TREE = 906;
inline constexpr UINT ID_GDTT_EDIT_ANNOTATION = 33683;
inline constexpr UINT ID_GDTT_DELETE_ANNOTATION = 33684;
inline constexpr UINT ID_GDTT_DATUM = 33685;
inline constexpr UINT ID_GDTT_DISTANCE_BETWEEN = 33686;
inline constexpr UINT ID_GDTT_ANGLE_BETWEEN = 33687;
inline constexpr UINT ID_GDTT_DIAMETER = 33688;
inline constexpr UINT ID_GDTT_ANGULARITY = 33690;
inline constexpr UINT ID_GDTT_PERPENDICULARITY = 33691;
inline constexpr UINT ID_GDTT_PARALLELISM = 33692;
inline constexpr UINT ID_GDTT_CIRCULARITY = 33693;
inline constexpr UINT ID_GDTT_CONCENTRICITY = 33694;
inline constexpr UINT ID_GDTT_CYLINDRICITY = 33695;
inline constexpr UINT ID_GDTT_STRAIGHTNESS = 33696;
inline constexpr UINT ID_GDTT_FLATNESS = 33697;
inline constexpr UINT ID_GDTT_SURFACE_PROFILE = 33698;
inline constexpr UINT ID_GDTT_COMPOSITE_SURFACE_PROFILE = 33699;
inline constexpr UINT ID_GDTT_TRUE_POSITION = 33700;
inline constexpr UINT ID_GDTT_COMPOSITE_TRUE_POSITION = 33701;
inline constexpr UINT ID_GDTT_RADIUS = 33764;
inline constexpr UINT ID_GDTT_LOCATE_IN_TREE = 33766;
// Query > "Create GD&&T Annotations": brings up the GD&T annotation bar.
inline constexpr UINT ID_QUERY_CREATE_GDT_ANNOTATIONS = 33327;
// "Geometric Feature Comparison": the GD&T characteristics as queries and fits.
inline constexpr UINT IDD_GDT_COMPARISON = 334;
// Query > "Geometric Feature Comparison...": opens that dialog.
inline constexpr UINT ID_QUERY_GDT_COMPARISON = 33767;
inline constexpr UINT IDC_GDTC_PERPENDICULARITY = 4807;
inline constexpr UINT IDC_GDTC_ANGULARITY = 4017;
inline constexpr UINT IDC_GDTC_PARALLELISM = 4795;
inline constexpr UINT IDC_GDTC_FLATNESS = 4450;
inline constexpr UINT IDC_GDTC_STRAIGHTNESS = 5186;
inline constexpr UINT IDC_GDTC_CIRCULARITY = 4190;
inline constexpr UINT IDC_GDTC_CYLINDRICITY = 4250;
inline constexpr UINT IDC_GDTC_LINE_PROFILE = 4842;
inline constexpr UINT IDC_GDTC_SURFACE_PROFILE = 4843;
inline constexpr UINT IDC_GDTC_POSITION = 4830;
inline constexpr UINT IDC_GDTC_CONCENTRICITY = 4227;
inline constexpr UINT IDC_GDTC_SYMMETRY = 5199;
inline constexpr UINT IDC_GDTC_CIRCULAR_RUNOUT = 4191;
inline constexpr UINT IDC_GDTC_TOTAL_RUNOUT = 5243;
inline constexpr UINT IDC_GDTC_POSITIONS = 4831;
inline constexpr UINT IDD_NEW_COLLECTION = 890;
inline constexpr UINT IDD_ADD_INSTRUMENT = 918;
inline constexpr UINT IDD_SELECT_INSTRUMENTS = 570;
inline constexpr UINT IDD_SELECT_OBJECTS = 573;
inline constexpr UINT IDD_SELECT_COLLECTION = 895;
inline constexpr UINT IDD_WILDCARD_SELECTION = 671;
inline constexpr UINT IDD_WORKING_COLOR = 672;
inline constexpr UINT IDD_ADD_INSTRUMENT_OPTIONS = 919;

inline constexpr UINT IDD_ABOUTBOX = 173;
inline constexpr UINT IDD_PRESET_VIEW = 474;
inline constexpr UINT IDD_VIEW_LIST = 654;

// "Graphical Selection Mode": shape and logic radios, the entirely check (4876 and 4885 shared
// with the background's radios, 4109 with the checks of other dialogs).
inline constexpr UINT IDD_GRAPHICAL_SELECTION = 177;
inline constexpr UINT IDC_SELECT_RECTANGLE = 4876;
inline constexpr UINT IDC_SELECT_POLYGON = 4885;
inline constexpr UINT IDC_SELECT_INSIDE = 4886;
inline constexpr UINT IDC_SELECT_OUTSIDE = 4887;
inline constexpr UINT IDC_SELECT_ENTIRELY = 4109;

// Reports.
inline constexpr UINT IDD_REPORT_ITEM_PROP = 496;
inline constexpr UINT IDD_REPORT_OUTPUT_PROP = 505;
inline constexpr UINT IDD_REPORT_VIEW_PROP = 506;
inline constexpr UINT IDD_USER_SUMMARY_REPORT_OPTS = 634;
inline constexpr UINT IDD_WEB_REPORT = 357;
inline constexpr UINT IDD_VX_REPORT_TEMPLATE = 519;
inline constexpr UINT IDD_FANCY_GRID_REPORT = 319;

// ---- Controls ----
inline constexpr UINT IDC_ABOUT_WEBSITE = 4566;
inline constexpr UINT IDC_ABOUT_PICTURE = 4570;
inline constexpr UINT IDB_ABOUT = 158;
inline constexpr UINT IDI_GROUP_MANAGER_ITEM = 815;
inline constexpr UINT IDI_GROUP_MANAGER_ITEM_SELECTED = 816;
inline constexpr UINT IDI_GROUP_MANAGER_COPY = 706;
inline constexpr UINT IDI_GROUP_MANAGER_CUT = 704;
inline constexpr UINT IDI_GROUP_MANAGER_PASTE = 705;
inline constexpr UINT IDC_ABORT = 4069;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_VIEW_EDIT = 4069;
inline constexpr UINT IDC_VIEW_DELETE = 4071;
inline constexpr UINT IDC_VIEW_DELETE_ALL = 4072;
inline constexpr UINT IDC_VIEW_ADD_CURRENT = 4076;
inline constexpr UINT IDC_VIEW_RESET_DEFAULTS = 4078;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_MAKE_WORKING = 4069;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_MPF_ADD = 4069;
// The buttons that show the projected angles of a frame's X, Y and Z axis.
inline constexpr UINT IDC_AXIS_X = 4070;
inline constexpr UINT IDC_WORKING_COLOR_MORE = 4070;
inline constexpr UINT IDC_AXIS_Y = 4084;
inline constexpr UINT IDC_AXIS_Z = 4091;
inline constexpr UINT IDC_CLOSE = 4098;
inline constexpr UINT IDC_WORKING_COLOR = 4107;
// The "Confirm Replace" check of two dialogs.
inline constexpr UINT IDC_CONFIRM_REPLACE = 4109;
// Shares 4109 with IDC_CONFIRM_REPLACE: a check of another dialog.
inline constexpr UINT IDC_SET_DEFAULT_COLLECTION = 4109;
// Shares 4109 with IDC_CONFIRM_REPLACE: a check of another dialog.
inline constexpr UINT IDC_VIEW_RESTORE_ZOOM = 4109;
inline constexpr UINT IDC_WORKING_COLOR_INCREMENT = 4109;
inline constexpr UINT IDC_COLOR = 4203;
inline constexpr UINT IDC_SHOT_DRAW = 4297;
inline constexpr UINT IDC_COLLECTION_NAME = 4308;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_COLLECTION_NOTES = 4308;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_VIEW_NAME = 4308;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_SHOT_PLANAR_OFFSET = 4308;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_ARGUMENT_DESCRIPTOR = 4308;
inline constexpr UINT IDC_ARGUMENT_TYPE = 5255;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_MPF_PATTERN = 4308;
// The function tree: the catalogue and how it is filtered.
inline constexpr UINT IDC_MPF_TREE = 4469;
inline constexpr UINT IDC_MPF_LIBRARY_LABEL = 4567;
inline constexpr UINT IDC_MPF_EXPAND = 4070;
inline constexpr UINT IDC_MPF_COLLAPSE = 4084;
inline constexpr UINT IDC_MPF_DEF = 4071;
inline constexpr UINT IDC_MPF_ALL = 4876;
inline constexpr UINT IDC_MPF_SEARCH = 4877;
inline constexpr UINT IDC_MPF_DISPLAY_GROUP = 5433;
inline constexpr UINT IDC_NOTES = 4330;
inline constexpr UINT IDC_SHOT_RADIAL_OFFSET = 4337;
inline constexpr UINT IDC_COLLECTION_COUNTS = 4587;
// The import filter of a job merge: the incoming collections and the two check-all buttons.
// Shares 4587 with IDC_COLLECTION_COUNTS: a list of another dialog.
inline constexpr UINT IDC_IMPORT_FILTER_LIST = 4587;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_IMPORT_FILTER_ALL = 4069;
// Shares 4085 with IDC_PRESET_NONE: a button of another dialog.
inline constexpr UINT IDC_IMPORT_FILTER_NONE = 4085;
inline constexpr UINT IDC_MP_START_PAUSE = 5084;
inline constexpr UINT IDC_MP_SINGLE_STEP = 5040;
inline constexpr UINT IDC_MP_RESTART = 4930;
inline constexpr UINT IDC_MP_BACK = 4054;
inline constexpr UINT IDC_MP_FORWARD = 4709;
inline constexpr UINT IDC_MP_DONE = 4293;
inline constexpr UINT IDC_MP_STEP_LIST = 4685;
inline constexpr UINT IDC_MP_TERMINATE_ALL = 4710;
// The run's prompts for pointing at and measuring single points.
inline constexpr UINT IDD_MP_MEAS_SINGLE = 536;
inline constexpr UINT IDD_MP_POINT_AT = 540;
inline constexpr UINT IDC_MP_MEAS_SINGLE_PAGE = 4417;
inline constexpr UINT IDC_MP_POINT_AT_PAGE = 4067;
inline constexpr UINT IDC_MP_PROMPT_MESSAGE = 5179;
inline constexpr UINT IDC_MP_MEAS_SINGLE_ABORT = 4000;
// The run's prompt for building a target onto a nominal point, and its large read-out window.
inline constexpr UINT IDD_MP_BUILD_POINT = 524;
inline constexpr UINT IDD_MP_LARGE_POINT_BUILD = 532;
// Shares 4418 with IDC_GUIDE_BROWSER: a page of another dialog.
inline constexpr UINT IDC_BUILD_PAGE = 4418;
inline constexpr UINT IDC_BUILD_OUTPUT_CAPTION = 4764;
inline constexpr UINT IDC_BUILD_OUTPUT_NAME = 4752;
inline constexpr UINT IDC_BUILD_NOMINAL_CAPTION = 4715;
inline constexpr UINT IDC_BUILD_NOMINAL_NAME = 4714;
inline constexpr UINT IDC_BUILD_MOTION_CAPTION = 4921;
inline constexpr UINT IDC_BUILD_LABEL_X = 5344;
inline constexpr UINT IDC_BUILD_LABEL_Y = 5358;
inline constexpr UINT IDC_BUILD_LABEL_Z = 5370;
// Share 5324, 5347 and 5359 with the hover read-outs of another window.
inline constexpr UINT IDC_BUILD_X = 5324;
inline constexpr UINT IDC_BUILD_Y = 5347;
inline constexpr UINT IDC_BUILD_Z = 5359;
inline constexpr UINT IDC_BUILD_RECORD = 4898;
// Shares 5008 with IDC_TABLE_CHOOSER_FILTER: a field of another dialog.
inline constexpr UINT IDC_BUILD_SMR_SEARCH = 5008;
inline constexpr UINT IDC_BUILD_RELEASE_MOTORS = 4907;
// Shares 4098 with IDC_CLOSE: a button of another dialog.
inline constexpr UINT IDC_BUILD_CANCEL = 4098;
inline constexpr UINT IDC_BUILD_LARGE_TEXT = 4574;
inline constexpr UINT IDC_LARGE_BUILD_X = 4611;
inline constexpr UINT IDC_LARGE_BUILD_Y = 4613;
inline constexpr UINT IDC_LARGE_BUILD_Z = 4615;
inline constexpr UINT IDC_LARGE_BUILD_LABEL_X = 5339;
inline constexpr UINT IDC_LARGE_BUILD_LABEL_Y = 5357;
inline constexpr UINT IDC_LARGE_BUILD_LABEL_Z = 5367;
// The run's HTML prompts: a decision under a page, and a notice.
inline constexpr UINT IDD_MP_USER_DECISION_HTML = 550;
// Shares 4417 with IDC_MP_MEAS_SINGLE_PAGE: the page of another prompt.
inline constexpr UINT IDC_DECISION_HTML_PAGE = 4417;
inline constexpr UINT IDD_MP_HTML_INFO = 530;
// Shares 4067 with IDC_MP_POINT_AT_PAGE: the page of another prompt.
inline constexpr UINT IDC_HTML_INFO_PAGE = 4067;
// "Monitor Axis": the pitch and yaw of the axis through two targets of an instrument.
inline constexpr UINT IDD_MONITOR_TWO_POINT_AXIS = 406;
inline constexpr UINT IDC_MONITOR_GROUP_NAME = 5405;
inline constexpr UINT IDC_MONITOR_CYCLE = 5406;
inline constexpr UINT IDC_MONITOR_TARGET1 = 5407;
inline constexpr UINT IDC_MONITOR_TARGET2 = 5408;
inline constexpr UINT IDC_MONITOR_PITCH_LABEL = 5409;
inline constexpr UINT IDC_MONITOR_PITCH = 5410;
inline constexpr UINT IDC_MONITOR_YAW_LABEL = 5411;
inline constexpr UINT IDC_MONITOR_YAW = 5412;
inline constexpr UINT IDC_MONITOR_DISTANCE_ERROR = 5413;
// The plan editor's buttons, step list and step grid.
inline constexpr UINT IDC_MPE_NEW = 4984;
inline constexpr UINT IDC_MPE_SAVE = 4983;
inline constexpr UINT IDC_MPE_ADD_STEP = 4007;
inline constexpr UINT IDC_MPE_MOVE_UP = 4672;
inline constexpr UINT IDC_MPE_MOVE_DOWN = 4671;
inline constexpr UINT IDC_MPE_RUN = 4947;
inline constexpr UINT IDC_MPE_STEP_LIST = 5182;
inline constexpr UINT IDC_MPE_STEP_GRID = 4484;
inline constexpr UINT IDC_MPE_DETAILED_VIEW = 4271;
inline constexpr UINT IDC_MPE_SDK_CODE = 4948;
inline constexpr UINT IDC_MPE_MENU_BAR = 4683;
// The SDK code viewer of a plan editor.
inline constexpr UINT IDD_SDK_CODE_VIEWER = 952;
// Shares 4876 with IDC_MPF_ALL: a radio of another dialog.
inline constexpr UINT IDC_SDK_VISUAL_CPP = 4876;
// Shares 4877 with IDC_MPF_SEARCH: a radio of another dialog.
inline constexpr UINT IDC_SDK_VISUAL_BASIC = 4877;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_SDK_CODE = 4308;
// The plan detail view.
inline constexpr UINT IDD_MP_DETAILS = 526;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_MPD_PRINT = 4069;
// Shares 4272 with IDC_MP_STEP_DEBUGGER_GRID: the grid of another dialog.
inline constexpr UINT IDC_MPD_GRID = 4272;
inline constexpr UINT IDC_REF_BROWSE_GRID = 4901;
// Shares 4587 with IDC_COLLECTION_COUNTS: a list of another dialog.
inline constexpr UINT IDC_VIEW_LIST = 4587;
inline constexpr UINT IDC_WORKING_COLOR_LIST = 4587;
// Shares 4587 with IDC_COLLECTION_COUNTS: a list of another dialog.
inline constexpr UINT IDC_SHOT_DETAILS = 4587;
inline constexpr UINT IDC_MENU = 4664;
inline constexpr UINT IDC_NEW_NAME = 4734;
inline constexpr UINT IDC_OLD_NAME = 4735;
inline constexpr UINT IDC_REPLACE_TEXT = 4736;
inline constexpr UINT IDC_SEARCH_TEXT = 4737;
inline constexpr UINT IDC_SHOT_VALUE2 = 4808;
inline constexpr UINT IDC_OBJECT_COLLECTION = 5103;
inline constexpr UINT IDC_OBJECT_STATUS = 5117;
inline constexpr UINT IDC_COLLECTION_NAME_LINE = 5119;
inline constexpr UINT IDC_SHOT_LABEL2 = 5123;
inline constexpr UINT IDC_SHOT_LABEL1 = 5140;
inline constexpr UINT IDC_SHOT_LABEL3 = 5147;
inline constexpr UINT IDC_SHOT_VALUE1 = 5223;
inline constexpr UINT IDC_TRANSFORM = 5248;
// The restore points of the backup chooser.
inline constexpr UINT IDC_RESTORE_POINTS = 5253;
inline constexpr UINT IDC_UI_PROFILES = 5260;
inline constexpr UINT IDC_SHOT_ACTIVE = 5267;
inline constexpr UINT IDC_VIEW_DATA = 5297;
inline constexpr UINT IDC_WORKING_FRAME = 5309;
inline constexpr UINT IDC_SHOT_VALUE3 = 5359;
inline constexpr UINT IDC_MIRROR_FRAME_TEXT = 5093;
inline constexpr UINT IDC_MIRROR_XY_PLANE = 4876;
inline constexpr UINT IDC_MIRROR_XZ_PLANE = 4877;
inline constexpr UINT IDC_MIRROR_YZ_PLANE = 4878;
// "Construct New Point": where the point goes, its name and its working-frame coordinates.
inline constexpr UINT IDC_CONSTRUCT_COLLECTION = 4493;
inline constexpr UINT IDC_CONSTRUCT_GROUP = 4217;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_CONSTRUCT_POINT_NAME = 4308;
inline constexpr UINT IDC_CONSTRUCT_X = 4309;
inline constexpr UINT IDC_CONSTRUCT_Y = 4313;
inline constexpr UINT IDC_CONSTRUCT_Z = 4317;
// "Possible Conflict!": its two lines and its five answers.
inline constexpr UINT IDC_POINT_EXISTS_LINE1 = 5093;
inline constexpr UINT IDC_POINT_EXISTS_LINE2 = 5094;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_POINT_REPLACE = 4069;
// Shares 4071 with IDC_VIEW_DELETE: a button of another dialog.
inline constexpr UINT IDC_POINT_REPLACE_ALL = 4071;
// Shares 4072 with IDC_VIEW_DELETE_ALL: a button of another dialog.
inline constexpr UINT IDC_POINT_SKIP = 4072;
// Shares 4078 with IDC_VIEW_RESET_DEFAULTS: a button of another dialog.
inline constexpr UINT IDC_POINT_SKIP_ALL = 4078;
inline constexpr UINT IDC_POINT_ABORT = 4079;
// "Rename Point" and "Rename Group": current and new names.
inline constexpr UINT IDC_RENAME_CURRENT_COLLECTION = 4699;
// Shares 4337 with IDC_SHOT_RADIAL_OFFSET: an entry of another dialog.
inline constexpr UINT IDC_RENAME_NEW_COLLECTION = 4337;
inline constexpr UINT IDC_RENAME_CURRENT_GROUP = 4693;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_RENAME_NEW_GROUP = 4308;
inline constexpr UINT IDC_RENAME_CURRENT_POINT = 4695;
// Shares 4324 with IDC_LENGTH_HIGH: an entry of another dialog.
inline constexpr UINT IDC_RENAME_NEW_POINT = 4324;
// The add-instrument dialog and its options.
inline constexpr UINT IDC_ADD_INSTRUMENT_MY = 6101;
inline constexpr UINT IDC_ADD_INSTRUMENT_ALL = 6102;
inline constexpr UINT IDC_ADD_INSTRUMENT_TREE = 6103;
inline constexpr UINT IDC_ADD_INSTRUMENT_PICTURE = 6104;
inline constexpr UINT IDC_ADD_INSTRUMENT_SECOND_PICTURE = 6105;
inline constexpr UINT IDC_ADD_INSTRUMENT_OPTIONS = 6106;
inline constexpr UINT IDC_ADD_OPTIONS_STANDS = 6107;
inline constexpr UINT IDC_ADD_OPTIONS_WORLD = 6108;
inline constexpr UINT IDC_ADD_OPTIONS_WORKING = 6109;
inline constexpr UINT IDC_ADD_OPTIONS_AXIS_X = 6110;
inline constexpr UINT IDC_ADD_OPTIONS_AXIS_Y = 6111;
inline constexpr UINT IDC_ADD_OPTIONS_AXIS_Z = 6112;
inline constexpr UINT IDC_ADD_OPTIONS_INCREMENT = 6113;
inline constexpr UINT IDC_ADD_OPTIONS_RUN_INTERFACE = 6114;
// The wildcard patterns dialog.
inline constexpr UINT IDC_WILDCARD_COLLECTION = 6115;
inline constexpr UINT IDC_WILDCARD_GROUP_LABEL = 6116;
inline constexpr UINT IDC_WILDCARD_GROUP = 6117;
inline constexpr UINT IDC_WILDCARD_TARGET_LABEL = 6118;
inline constexpr UINT IDC_WILDCARD_TARGET = 6119;
inline constexpr UINT IDC_WILDCARD_INVERSE = 6120;
// The instrument chooser.
inline constexpr UINT IDC_SELECT_INSTRUMENTS_LIST = 6121;
inline constexpr UINT IDC_SELECT_INSTRUMENTS_ALL = 6122;
// The job item chooser.
inline constexpr UINT IDC_SELECT_OBJECTS_TREE = 6123;
inline constexpr UINT IDC_SELECT_OBJECTS_EXPAND = 6124;
inline constexpr UINT IDC_SELECT_OBJECTS_COLLAPSE = 6125;
inline constexpr UINT IDC_SELECT_OBJECTS_GROUP = 6126;
inline constexpr UINT IDC_SELECT_OBJECTS_ALL = 6127;
inline constexpr UINT IDC_SELECT_OBJECTS_NONE = 6128;
inline constexpr UINT IDC_SELECT_OBJECTS_WILDCARD = 6129;
// The collection and folder choosers.
inline constexpr UINT IDC_FOLDER_CHOOSER_TREE = 5253;
inline constexpr UINT IDC_FOLDER_CHOOSER_EXPAND = 4070;
inline constexpr UINT IDC_FOLDER_CHOOSER_COLLAPSE = 4084;
// The user summary file names of a report.
inline constexpr UINT IDC_LEFT_SUMMARY_FILE = 4577;
inline constexpr UINT IDC_RIGHT_SUMMARY_FILE = 4934;
inline constexpr UINT IDC_LEFT_SUMMARY_BROWSE = 4576;
inline constexpr UINT IDC_RIGHT_SUMMARY_BROWSE = 4933;
inline constexpr UINT IDC_LEFT_SUMMARY_CLEAR = 4069;
inline constexpr UINT IDC_RIGHT_SUMMARY_CLEAR = 4070;
// The fields of the report output, report item and report view properties.
inline constexpr UINT IDC_REPORT_ITEM_NONE = 4876;
inline constexpr UINT IDC_REPORT_ITEM_OBJECT = 4885;
inline constexpr UINT IDC_REPORT_ITEM_RELATIONSHIP = 4888;
inline constexpr UINT IDC_REPORT_OUTPUT_NONE = 4876;
inline constexpr UINT IDC_REPORT_OUTPUT_VX_REPORT = 4887;
inline constexpr UINT IDC_REPORT_OUTPUT_VX_DOCUMENT = 4885;
inline constexpr UINT IDC_REPORT_OUTPUT_PDF = 4888;
inline constexpr UINT IDC_REPORT_OUTPUT_RTF = 4886;
inline constexpr UINT IDC_REPORT_VIEW_NONE = 4876;
inline constexpr UINT IDC_REPORT_VIEW_CURRENT = 4886;
inline constexpr UINT IDC_REPORT_VIEW_CALLOUT = 4885;
inline constexpr UINT IDC_REPORT_COLLECTION = 4308;
inline constexpr UINT IDC_REPORT_ITEM_NAME = 4337;
inline constexpr UINT IDC_REPORT_FILE = 4309;
// The fields and buttons of the HTML web report.
inline constexpr UINT IDC_WEB_DESTINATION = 4308;
inline constexpr UINT IDC_WEB_POINTS = 4109;
inline constexpr UINT IDC_WEB_MAX_LIST = 4309;
inline constexpr UINT IDC_WEB_DECIMALS = 4313;
inline constexpr UINT IDC_WEB_INSTRUMENTS = 4113;
inline constexpr UINT IDC_WEB_GEOMETRIES = 4115;
inline constexpr UINT IDC_WEB_GROUP_COMPARISON = 4116;
inline constexpr UINT IDC_WEB_FIT_QUERY = 4114;
inline constexpr UINT IDC_WEB_GRIDLINES = 4110;
inline constexpr UINT IDC_WEB_GENERATE = 820;
inline constexpr UINT IDC_WEB_CLASSES = 4587;
// The grid report window: its grid and buttons.
inline constexpr UINT IDC_GRID_REPORT_GRID = 4484;
inline constexpr UINT IDC_GRID_REPORT_EXCEL = 4414;
inline constexpr UINT IDC_GRID_REPORT_PDF = 4806;
inline constexpr UINT IDC_GRID_REPORT_SAVE = 4069;

// The report template dialog: name, instruction list and its buttons, the panels of the
// instruction kinds (right of the marker until moved into view) and the output selection.
inline constexpr UINT IDC_TEMPLATE_NAME = 4693;
inline constexpr UINT IDC_TEMPLATE_NAME_LABEL = 4567;
inline constexpr UINT IDC_TEMPLATE_INSTRUCTIONS_LABEL = 4472;
inline constexpr UINT IDC_TEMPLATE_INSTRUCTIONS = 4542;
inline constexpr UINT IDC_TEMPLATE_ADD = 4006;
inline constexpr UINT IDC_TEMPLATE_REMOVE = 4909;
inline constexpr UINT IDC_TEMPLATE_UP = 4932;
inline constexpr UINT IDC_TEMPLATE_DOWN = 4931;
inline constexpr UINT IDB_TEMPLATE_UP = 166;
inline constexpr UINT IDB_TEMPLATE_UP_PRESSED = 167;
inline constexpr UINT IDB_TEMPLATE_DOWN = 118;
inline constexpr UINT IDB_TEMPLATE_DOWN_PRESSED = 120;
inline constexpr UINT IDC_TEMPLATE_PROPERTIES_LABEL = 4569;
inline constexpr UINT IDC_TEMPLATE_MARKER = 4628;
inline constexpr UINT IDC_TEMPLATE_TITLE_LABEL = 5234;
inline constexpr UINT IDC_TEMPLATE_TITLE_TEXT = 5235;
inline constexpr UINT IDC_TEMPLATE_LEFT_LABEL = 5193;
inline constexpr UINT IDC_TEMPLATE_LEFT_FILE = 5191;
inline constexpr UINT IDC_TEMPLATE_LEFT_BROWSE = 5192;
inline constexpr UINT IDC_TEMPLATE_RIGHT_LABEL = 5197;
inline constexpr UINT IDC_TEMPLATE_RIGHT_FILE = 5194;
inline constexpr UINT IDC_TEMPLATE_RIGHT_BROWSE = 5196;
inline constexpr UINT IDC_TEMPLATE_VIEW_CURRENT = 5295;
inline constexpr UINT IDC_TEMPLATE_VIEW_CALLOUT = 5289;
inline constexpr UINT IDC_TEMPLATE_VIEW_SELECT = 5294;
inline constexpr UINT IDC_TEMPLATE_VIEW_COLLECTION_LABEL = 5292;
inline constexpr UINT IDC_TEMPLATE_VIEW_NAME_LABEL = 5293;
inline constexpr UINT IDC_TEMPLATE_VIEW_COLLECTION = 5291;
inline constexpr UINT IDC_TEMPLATE_VIEW_NAME = 5290;
inline constexpr UINT IDC_TEMPLATE_ITEM_OBJECT = 4555;
inline constexpr UINT IDC_TEMPLATE_ITEM_RELATIONSHIP = 4556;
inline constexpr UINT IDC_TEMPLATE_ITEM_INSTRUMENT = 4551;
inline constexpr UINT IDC_TEMPLATE_ITEM_SELECT = 4558;
inline constexpr UINT IDC_TEMPLATE_ITEM_COLLECTION_LABEL = 4553;
inline constexpr UINT IDC_TEMPLATE_ITEM_NAME_LABEL = 4554;
inline constexpr UINT IDC_TEMPLATE_ITEM_COLLECTION = 4550;
inline constexpr UINT IDC_TEMPLATE_ITEM_NAME = 4552;
inline constexpr UINT IDC_TEMPLATE_MODE_INSERT = 5060;
inline constexpr UINT IDC_TEMPLATE_MODE_REPLACE = 5061;
inline constexpr UINT IDC_TEMPLATE_MODE_HELP = 5059;
inline constexpr UINT IDC_TEMPLATE_POSITION = 5063;
inline constexpr UINT IDC_TEMPLATE_POSITION_HELP = 5062;
inline constexpr UINT IDC_TEMPLATE_OUTPUT_GROUP = 4473;
inline constexpr UINT IDC_TEMPLATE_OUT_IN_JOB_LABEL = 4570;
inline constexpr UINT IDC_TEMPLATE_OUT_EXTERNAL_LABEL = 4571;
inline constexpr UINT IDC_TEMPLATE_OUT_REPORT = 4772;
inline constexpr UINT IDC_TEMPLATE_OUT_DOC = 4770;
inline constexpr UINT IDC_TEMPLATE_OUT_PDF = 4767;
inline constexpr UINT IDC_TEMPLATE_OUT_RTF = 4768;
inline constexpr UINT IDC_TEMPLATE_OUT_EXCEL = 4766;
inline constexpr UINT IDC_TEMPLATE_OUT_EMBEDDED = 4765;
inline constexpr UINT IDC_TEMPLATE_OUT_COLLECTION_LABEL = 4759;
inline constexpr UINT IDC_TEMPLATE_OUT_COLLECTION = 4756;
inline constexpr UINT IDC_TEMPLATE_OUT_ITEM_LABEL = 4760;
inline constexpr UINT IDC_TEMPLATE_OUT_ITEM = 4758;
inline constexpr UINT IDC_TEMPLATE_OUT_FILE_LABEL = 4761;
inline constexpr UINT IDC_TEMPLATE_OUT_FILE = 4757;
inline constexpr UINT IDC_TEMPLATE_OUT_FILE_BROWSE = 4753;
inline constexpr UINT IDC_TEMPLATE_OUT_TEMPLATE_LABEL = 4762;
inline constexpr UINT IDC_TEMPLATE_OUT_TEMPLATE = 4763;
inline constexpr UINT IDC_TEMPLATE_OUT_TEMPLATE_BROWSE = 4755;

// ---- Images ----
inline constexpr UINT IDI_EXPLORER = 108;
// The job tree's image strip: 35 images of 16 x 16.
inline constexpr UINT IDB_JOB_TREE_IMAGES = 162;
// The program's small icons: a strip of three images of 16 x 16 on red, the mask colour.
inline constexpr UINT IDB_PROGRAM_SMALL_ICONS = 165;
// Plan catalogue icons: the generic command icon and the categories' own.
inline constexpr UINT IDI_MP_ANALYSIS = 715;
inline constexpr UINT IDI_MP_CLOUD_VIEWER = 717;
inline constexpr UINT IDI_MP_DATABASE = 727;
inline constexpr UINT IDI_MP_COMMAND = 728;
inline constexpr UINT IDI_MP_FILE_OPERATIONS = 748;
inline constexpr UINT IDI_MP_FILE_EXPORT = 751;
inline constexpr UINT IDI_MP_FILE_IMPORT = 758;
// The run panel's start button when a run has stopped.
inline constexpr UINT IDI_MP_RUN_STOPPED = 773;
inline constexpr UINT IDI_MP_PROCESS_FLOW = 790;
inline constexpr UINT IDI_MP_REPORTING = 796;
inline constexpr UINT IDI_MP_UTILITY = 803;
inline constexpr UINT IDI_MP_VIEW_CONTROL = 804;
inline constexpr UINT IDI_UI_PROFILES = 818;
// Cursors: the 3-D view's box cursor, shown while a rubber box is drawn, and the program's three
// other cursors, which start-up loads with it and no window shows.
inline constexpr UINT IDC_BOX_CURSOR = 5369;
inline constexpr UINT IDC_SPARE_CURSOR_1 = 4296;
inline constexpr UINT IDC_SPARE_CURSOR_2 = 4295;
inline constexpr UINT IDC_SPARE_CURSOR_3 = 4546;

// ---- Status bar panes ----
inline constexpr UINT ID_INDICATOR_PARALLEL = 33184;
inline constexpr UINT ID_INDICATOR_UNITS = 33185;
inline constexpr UINT ID_INDICATOR_VERSION = 33186;

// ---- Framework commands ----
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_FILE_CLOSE = 57602;
inline constexpr UINT ID_FILE_SAVE = 57603;
inline constexpr UINT ID_FILE_SAVE_AS = 57604;
inline constexpr UINT ID_FILE_PRINT_SETUP = 57606;
inline constexpr UINT ID_FILE_SEND_MAIL = 57612;
inline constexpr UINT ID_FILE_MRU_FILE1 = 57616;
inline constexpr UINT ID_FILE_MRU_LAST = 57631;
inline constexpr UINT ID_WINDOW_TILE_HORZ = 57651;
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_HELP = 57670;
inline constexpr UINT ID_NEXT_PANE = 57680;
inline constexpr UINT ID_PREV_PANE = 57681;

// ---- File menu ----
inline constexpr UINT ID_FILE_BACKUP_NOW = 33087;
inline constexpr UINT ID_FILE_LANGUAGE_SETTINGS = 33120;
inline constexpr UINT ID_FILE_OPEN_TEMPLATE = 33122;
inline constexpr UINT ID_FILE_RESTORE_DEFAULT_SETTINGS = 33130;
inline constexpr UINT ID_FILE_IMPORT_EMBEDDED_FILE = 33178;
inline constexpr UINT ID_FILE_EXPORT_POINT_CLOUDS = 33096;
inline constexpr UINT ID_FILE_EXPORT_IGES_ENTIRE = 33092;
inline constexpr UINT ID_FILE_EXPORT_IGES_SELECTED = 33093;
inline constexpr UINT ID_FILE_EXPORT_SAT = 33098;
inline constexpr UINT ID_FILE_EXPORT_STEP_ENTIRE = 33099;
inline constexpr UINT ID_FILE_EXPORT_STEP_SELECTED = 33100;
inline constexpr UINT ID_FILE_EXPORT_VDA_ENTIRE = 33101;
inline constexpr UINT ID_FILE_EXPORT_VDA_SELECTED = 33102;
inline constexpr UINT ID_FILE_REMOVE_PASSWORD = 33299;
inline constexpr UINT ID_FILE_SET_PASSWORD = 33300;
inline constexpr UINT ID_FILE_AUTO_IMPORT = 33567;
inline constexpr UINT ID_FILE_IMPORT_CAD_VIA_APEX = 33785;
inline constexpr UINT ID_FILE_IMPORT_CATIA_CGR = 33443;
inline constexpr UINT ID_FILE_IMPORT_CATIA_V4 = 33444;
inline constexpr UINT ID_FILE_IMPORT_CATIA_V5 = 33445;
inline constexpr UINT ID_FILE_IMPORT_PROENGINEER = 33446;
inline constexpr UINT ID_FILE_IMPORT_UNIGRAPHICS = 33447;
inline constexpr UINT ID_FILE_IMPORT_JOB = 33105;
inline constexpr UINT ID_FILE_IMPORT_ASCII_PREDEFINED = 33108;
inline constexpr UINT ID_FILE_IMPORT_IGES = 33111;
inline constexpr UINT ID_FILE_IMPORT_SAT = 33116;
inline constexpr UINT ID_FILE_IMPORT_STEP = 33117;
inline constexpr UINT ID_FILE_IMPORT_VDA = 33118;
inline constexpr UINT ID_FILE_IMPORT_LEVEL_MEASUREMENTS = 33009;
inline constexpr UINT ID_FILE_IMPORT_DMIS = 33110;
inline constexpr UINT ID_FILE_IMPORT_IJK = 33109;
inline constexpr UINT ID_FILE_IMPORT_AIMS_TDF = 33104;
inline constexpr UINT ID_FILE_IMPORT_IMETRIC = 33112;
inline constexpr UINT ID_FILE_IMPORT_POINTS_WITH_OFFSETS = 33106;
inline constexpr UINT ID_FILE_IMPORT_XYZ_AND_OFFSET_FILES = 33107;
inline constexpr UINT ID_FILE_IMPORT_POLYWORKS = 33114;
inline constexpr UINT ID_FILE_IMPORT_STL_TEXT = 33427;
inline constexpr UINT ID_FILE_IMPORT_STL = 33428;
inline constexpr UINT ID_FILE_EXPORT_STL = 33083;
inline constexpr UINT ID_FILE_EXPORT_POLYWORKS = 33082;
inline constexpr UINT ID_FILE_EXPORT_DXF = 33090;
inline constexpr UINT ID_FILE_EXPORT_IW_CLOUD = 33094;
// File > Export > Other: the points of one laser radar as instrument compensation data.
inline constexpr UINT ID_FILE_EXPORT_COMPENSATION_DATA = 33095;
inline constexpr UINT ID_FILE_EXPORT_POINTS_ASCII = 33097;
inline constexpr UINT ID_FILE_EXPORT_AIMS_TDF = 33728;

// ---- Edit menu ----
inline constexpr UINT ID_EDIT_ADD_USER_NOTE = 33040;
inline constexpr UINT ID_EDIT_PASTE_CLIPBOARD_POINTS = 33063;
inline constexpr UINT ID_EDIT_GROUP_MANAGER = 33051;
inline constexpr UINT ID_EDIT_AUTOMATIC_FILE_BACKUP = 33041;
inline constexpr UINT ID_EDIT_COPY_THEN_TRANSFORM = 33044;
inline constexpr UINT ID_EDIT_CREATE_RESTORE_POINT = 33045;
inline constexpr UINT ID_EDIT_UNDO_TO_RESTORE_POINT = 33077;
inline constexpr UINT ID_EDIT_DELETE_OBJECTS = 33272;
inline constexpr UINT ID_EDIT_DELETE_POINTS = 33048;
inline constexpr UINT ID_EDIT_RENAME_SINGLE_POINT = 33069;
inline constexpr UINT ID_EDIT_RENAME_GROUP_OF_POINTS = 33070;
// Menu commands that start the selection mode of a construction.
inline constexpr UINT ID_FRAME_Z_NORMAL_TO_PLANE = 32924;
inline constexpr UINT ID_FRAME_Z_NORMAL_TO_CIRCLE = 32923;
inline constexpr UINT ID_FRAME_Z_ALONG_LINE = 32922;
inline constexpr UINT ID_FRAME_WORKING_ORIGIN_AND_CLOCK = 32916;
inline constexpr UINT ID_FRAME_WORKING_ORIGIN = 32910;
inline constexpr UINT ID_FRAME_ON_OBJECT = 32913;
inline constexpr UINT ID_FRAME_ON_INSTRUMENT_BASE = 32914;
inline constexpr UINT ID_FRAME_ON_INSTRUMENT_HEAD = 32915;
inline constexpr UINT ID_LINES_NORMAL_TO_OBJECTS = 33241;
inline constexpr UINT ID_POINT_END_OF_LINE = 32945;
inline constexpr UINT ID_POINT_INTERSECTION_3_PLANES = 32949;
inline constexpr UINT ID_LINE_PROJECTION_ONTO_CIRCLE = 32935;
inline constexpr UINT ID_PLANE_NORMAL_TO_OBJECT = 33305;
inline constexpr UINT ID_PLANE_NORMAL_TO_LINE_END = 33304;
inline constexpr UINT ID_EDIT_MOVE_FRAME_TO_FRAME = 33055;
// Construct > Plane(s) > Enter: a new plane at the working frame.
inline constexpr UINT ID_PLANE_ENTER = 32940;
// Construct > Surface: a surface from a picked cone or sphere.
inline constexpr UINT ID_SURFACE_FROM_CONE = 33430;
inline constexpr UINT ID_SURFACE_FROM_SPHERE = 33432;
inline constexpr UINT ID_SURFACE_FROM_PLANE_AND_CURVE = 33571;
// Construct > Surface: a surface of copies of the faces that picked points are projected onto.
inline constexpr UINT ID_SURFACE_SELECT_FACES_BY_PROJECTING_POINTS = 33433;
// Construct > Feature Checks: checks made from CAD annotations (all of the job's, or picked ones).
inline constexpr UINT ID_FEATURE_CHECKS_FROM_ALL_ANNOTATIONS = 33762;
inline constexpr UINT ID_FEATURE_CHECKS_FROM_SELECTED_ANNOTATIONS = 33562;
inline constexpr UINT ID_EDIT_OBJECT_PROPERTIES = 33280;
inline constexpr UINT ID_EDIT_COMMAND_HISTORY = 33407;
inline constexpr UINT ID_EDIT_REPEAT_COMMAND = 33414;
inline constexpr UINT ID_EDIT_RENAME_UNIQUE_NAMES = 33616;
inline constexpr UINT ID_EDIT_COPY_POINT_TO_POINT_DELTA = 33002;
inline constexpr UINT ID_EDIT_MIRROR_COPY = 33052;
inline constexpr UINT ID_EDIT_MIRROR_MOVE = 33053;
inline constexpr UINT ID_EDIT_CALCULATOR = 33042;
inline constexpr UINT ID_EDIT_MOVE_DRAG = 33256;
inline constexpr UINT ID_EDIT_MOVE_POINT_TO_POINT_DELTA = 33257;
inline constexpr UINT ID_EDIT_MOVE_INSTRUMENT_UPDATES = 33057;
inline constexpr UINT ID_EDIT_MOVE_6D_INSTRUMENT_UPDATES = 33059;
inline constexpr UINT ID_EDIT_MOVE_6D_MULTIPLE_INSTRUMENT_UPDATES = 33060;
inline constexpr UINT ID_EDIT_MOVE_GUIDE_6D = 33061;
inline constexpr UINT ID_EDIT_SCALE_OBJECTS = 33071;
inline constexpr UINT ID_EDIT_DELETE_CLOUD_POINTS = 33047;
inline constexpr UINT ID_EDIT_DELETE_VECTORS = 33049;
inline constexpr UINT ID_EDIT_RENAME_BY_PROXIMITY = 33068;
inline constexpr UINT ID_EDIT_RENAME_BY_DISTANCES = 33067;
inline constexpr UINT ID_EDIT_RENAME_BY_PATTERN = 33725;
inline constexpr UINT ID_EDIT_MULTIPLE_POINT_PROPERTIES = 33073;
inline constexpr UINT ID_EDIT_RELOCATE_OBJECTS = 33065;
inline constexpr UINT ID_EDIT_RELOCATE_INSTRUMENTS = 33064;
inline constexpr UINT ID_EDIT_NORMALS_BY_POINT = 33076;
inline constexpr UINT ID_EDIT_NORMALS_REVERSE = 33074;
inline constexpr UINT ID_EDIT_NORMALS_FROM_VIEWPOINT = 33075;
inline constexpr UINT ID_EDIT_REMOVE_DUPLICATE_FACES = 33066;
inline constexpr UINT ID_INSTRUMENT_RUN_INTERFACE_MENU = 33224;

// ---- View menu ----
inline constexpr UINT ID_VIEW_RESET_LAYOUT = 33380;
inline constexpr UINT ID_VIEW_POINT_SELECTION_TREE = 33496;
inline constexpr UINT ID_VIEW_THEME_OFFICE_2000 = 33448;
inline constexpr UINT ID_VIEW_THEME_OFFICE_2003 = 33449;
inline constexpr UINT ID_VIEW_THEME_OFFICE_XP = 33450;
inline constexpr UINT ID_VIEW_THEME_STUDIO_2005 = 33451;
inline constexpr UINT ID_VIEW_AUTOSCALE = 33461;
inline constexpr UINT ID_VIEW_BACKGROUND = 33462;
inline constexpr UINT ID_VIEW_USER_OPTIONS = 33473;
inline constexpr UINT ID_VIEW_SOLID = 33478;
inline constexpr UINT ID_VIEW_HIDDEN_LINE_REMOVED = 33481;
inline constexpr UINT ID_VIEW_WIREFRAME = 33483;
inline constexpr UINT ID_VIEW_HOVER = 33485;
inline constexpr UINT ID_VIEW_REFRESH = 33501;
inline constexpr UINT ID_VIEW_UI_CUSTOMIZATION = 33519;
inline constexpr UINT ID_VIEW_ZOOM_OUT = 33543;
inline constexpr UINT ID_VIEW_ZOOM_IN = 33544;
inline constexpr UINT ID_VIEW_ROTATION_CENTER = 33545;
inline constexpr UINT ID_VIEW_SOLID_EDGES = 33561;
inline constexpr UINT ID_VIEW_GDT_ANNOTATION_TOOLBAR = 33603;
inline constexpr UINT ID_VIEW_SHOW_INSTRUMENT_SHOTS = 33513;
inline constexpr UINT ID_VIEW_SHOW_POINT_LABELS = 33514;
inline constexpr UINT ID_VIEW_SHOW_OBJECT_LABELS = 33515;
inline constexpr UINT ID_VIEW_SHOW_UNCERTAINTY_FIELDS = 33516;
inline constexpr UINT ID_VIEW_HIDE_OBSTRUCTED_LABELS = 33476;
inline constexpr UINT ID_VIEW_CLEAR_HIGHLIGHTS = 33465;
inline constexpr UINT ID_VIEW_HIDE_POINTS = 33484;
inline constexpr UINT ID_VIEW_HIDE_OBJECTS = 33274;
inline constexpr UINT ID_VIEW_SHOW_OBJECTS = 33062;
inline constexpr UINT ID_VIEW_DISPLAY_ALL_OBJECTS = 33273;
inline constexpr UINT ID_VIEW_FILTER_BY_CAD_SOURCE = 33475;
inline constexpr UINT ID_VIEW_TRANSPARENT_TOGGLE = 33287;

// ---- Instruments menu ----
inline constexpr UINT ID_INSTRUMENT_ADD = 33187;
// The add-instrument tree's context commands.
inline constexpr UINT ID_ADD_INSTRUMENT_REMOVE_FAVOURITE = 33630;
inline constexpr UINT ID_ADD_INSTRUMENT_ADD_TO_JOB = 33631;
inline constexpr UINT ID_ADD_INSTRUMENT_ADD_FAVOURITE = 33632;
inline constexpr UINT ID_INSTRUMENT_RUN_INTERFACE = 33225;
inline constexpr UINT ID_INSTRUMENT_VX_NETWORK = 33258;
inline constexpr UINT ID_INSTRUMENT_REMOVE = 33223;
// Automatic measurement, pointing and the theodolite data observer.
inline constexpr UINT ID_INSTRUMENT_AUTO_MEASURE_VECTOR_GROUP = 33218;
inline constexpr UINT ID_INSTRUMENT_AUTO_MEASURE = 33197;
inline constexpr UINT ID_INSTRUMENT_MEASURE_BATCH_OF_POINTS = 33214;
inline constexpr UINT ID_INSTRUMENT_POINT_AT_POINT = 33220;
inline constexpr UINT ID_INSTRUMENT_THEODOLITE_OBSERVER = 33217;
// View > Watch Window.
inline constexpr UINT ID_WATCH_ADD_POINT = 33533;
inline constexpr UINT ID_WATCH_ADD_OBJECTS = 33531;
inline constexpr UINT ID_WATCH_ADD_INSTRUMENT_POINT = 33524;
inline constexpr UINT ID_WATCH_ADD_CLOSEST_POINT = 33522;
inline constexpr UINT ID_WATCH_ADD_OBSERVER_POINT_TO = 33526;
inline constexpr UINT ID_WATCH_ADD_OBSERVER_POINT = 33528;
inline constexpr UINT ID_WATCH_ADD_OBSERVER_DATA = 33525;
inline constexpr UINT ID_WATCH_CLEAR_ALL = 33541;
inline constexpr UINT ID_WATCH_ADD_POINT_VIEW_ZOOMING = 32819;

// ---- Analysis menu ----
inline constexpr UINT ID_ANALYSIS_ACTIVATE_ALL_MEASUREMENTS = 32821;
inline constexpr UINT ID_ANALYSIS_RECOMPUTE_TARGETS = 32825;
inline constexpr UINT ID_ANALYSIS_FABRICATE_MEASUREMENTS = 32833;
inline constexpr UINT ID_ANALYSIS_RECOMPUTE_HIDDEN_POINTS = 32835;
// Measurement Simulation: the job's measurements removed, alone or with the points they measured.
inline constexpr UINT ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS = 32836;
inline constexpr UINT ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS_AND_POINTS = 33615;
inline constexpr UINT ID_ANALYSIS_DELETE_UNCERTAINTY_FIELDS = 33467;
inline constexpr UINT ID_UNCERTAINTY_NETWORK = 32842;
inline constexpr UINT ID_UNCERTAINTY_NETWORK_WITH_GROUPS = 32831;
inline constexpr UINT ID_UNCERTAINTY_CREATE_FIELDS = 32832;
inline constexpr UINT ID_UNCERTAINTY_DELETE_SELECTED_FIELDS = 32826;
inline constexpr UINT ID_UNCERTAINTY_THIN_FIELDS = 32830;
inline constexpr UINT ID_UNCERTAINTY_COPY_SETTINGS = 32828;
inline constexpr UINT ID_UNCERTAINTY_FIT_GEOMETRIES = 32827;
inline constexpr UINT ID_UNCERTAINTY_RESTORE_DEFAULTS = 32829;

// ---- Reports menu ----
inline constexpr UINT ID_REPORT_ADD_CHART = 33368;
inline constexpr UINT ID_REPORT_ADD_TEMPLATE = 33369;
inline constexpr UINT ID_REPORT_ADD_VX_DOC = 33370;
inline constexpr UINT ID_REPORT_BAR_VISIBLE = 33453;
inline constexpr UINT ID_REPORT_HTML = 33486;
inline constexpr UINT ID_REPORT_FIT_QUERY_RESULTS = 33503;
inline constexpr UINT ID_REPORT_INSTRUMENT_TRANSFORMS = 33506;
inline constexpr UINT ID_REPORT_ADD_CALLOUT_VIEW = 33573;
inline constexpr UINT ID_REPORT_ADD_CALLOUT = 33583;

// The composite quick report, in the Reports menu and the job tree's popups.
inline constexpr UINT ID_COMPOSITE_REPORT_EXCLUDE_ALL = 32882;
inline constexpr UINT ID_COMPOSITE_REPORT_INCLUDE_ALL = 32883;
inline constexpr UINT ID_COMPOSITE_REPORT_GENERATE = 33153;

// The report template dialog's "Add" menu.
inline constexpr UINT ID_VIEW_LOG_SNAPSHOT = 33383;
inline constexpr UINT ID_TEMPLATE_ADD_CANCEL = 33384;
inline constexpr UINT ID_TEMPLATE_ADD_FIT_QUERY = 33385;
inline constexpr UINT ID_TEMPLATE_ADD_ITEM = 33386;
inline constexpr UINT ID_TEMPLATE_ADD_TITLE = 33387;
inline constexpr UINT ID_TEMPLATE_ADD_SUMMARY = 33388;
inline constexpr UINT ID_TEMPLATE_ADD_VIEW = 33389;
inline constexpr UINT ID_TEMPLATE_ADD_MODE = 33390;
inline constexpr UINT ID_TEMPLATE_ADD_POSITION = 33391;

// ---- Scripts menu ----
inline constexpr UINT ID_SCRIPT_CREATE_EMBEDDED_MP = 33080;
inline constexpr UINT ID_SCRIPT_QUICK_MP_CONFIGURE = 33393;
inline constexpr UINT ID_SCRIPT_QUICK_MP1 = 33394;
inline constexpr UINT ID_SCRIPT_QUICK_MP2 = 33395;
inline constexpr UINT ID_SCRIPT_QUICK_MP3 = 33396;
inline constexpr UINT ID_SCRIPT_QUICK_MP4 = 33397;
inline constexpr UINT ID_SCRIPT_QUICK_MP5 = 33398;
inline constexpr UINT ID_SCRIPT_QUICK_MP6 = 33399;
inline constexpr UINT ID_SCRIPT_QUICK_MP7 = 33400;
inline constexpr UINT ID_SCRIPT_QUICK_MP8 = 33401;
inline constexpr UINT ID_SCRIPT_QUICK_MP9 = 33402;
inline constexpr UINT ID_SCRIPT_QUICK_MP10 = 33403;
inline constexpr UINT ID_SCRIPT_ADD_CRIB_SHEET = 33406;
inline constexpr UINT ID_SCRIPT_EMBED_MP_FILE = 33410;

// The plan editor's menu and step popup.
inline constexpr UINT ID_MPE_CLEAR = 4192;
inline constexpr UINT ID_MPE_LOAD = 4597;
inline constexpr UINT ID_MPE_SAVE_AS = 4987;
inline constexpr UINT ID_MPE_SET_PASSWORD = 5019;
inline constexpr UINT ID_MPE_REMOVE_PASSWORD = 4195;
inline constexpr UINT ID_MPE_COPY_STEP = 32780;
inline constexpr UINT ID_MPE_DELETE_STEP = 32781;
inline constexpr UINT ID_MPE_PASTE_STEP = 32782;
inline constexpr UINT ID_MPE_TOGGLE_REM = 33642;
inline constexpr UINT ID_MPE_CLEAR_ALL_REM = 33643;
inline constexpr UINT ID_MPE_TOGGLE_BREAKPOINT = 33644;
inline constexpr UINT ID_MPE_CLEAR_ALL_BREAKPOINTS = 33645;
inline constexpr UINT ID_MPE_STEP_PROPERTIES = 32783;
inline constexpr UINT ID_MPE_EDIT_SUBROUTINE = 33787;
inline constexpr UINT ID_MPE_EXIT = 4416;
inline constexpr UINT ID_MPE_SAVE_AND_CLOSE = 4985;
inline constexpr UINT IDR_MP_EDITOR_MENU = 843;
inline constexpr UINT IDR_MP_EDITOR_STEP_MENU = 844;
// The function tree's inserts.
inline constexpr UINT ID_MPF_INSERT_AFTER = 33149;
inline constexpr UINT ID_MPF_INSERT_END = 33150;
inline constexpr UINT ID_MPF_INSERT_BEFORE = 33151;
// View commands: a new plan in the editor; a plan file run from the start.
inline constexpr UINT ID_MP_CREATE_EDIT = 33050;
inline constexpr UINT ID_MP_RUN_FILE = 33131;

// ---- Help menu ----
inline constexpr UINT ID_HELP_SYSTEM = 33165;
inline constexpr UINT ID_HELP_USERS_MANUAL = 33166;
inline constexpr UINT ID_HELP_DOCUMENTATION_SITE = 33170;
inline constexpr UINT ID_HELP_READ_ME = 33171;
inline constexpr UINT ID_HELP_LICENSE = 33172;
inline constexpr UINT ID_HELP_WEBSITE = 33173;

// ---- Main tool bar buttons outside the menus ----
inline constexpr UINT ID_CALLOUT_VIEW = 32866;
inline constexpr UINT ID_COLOR_OBJECTS = 33072;
inline constexpr UINT ID_END_MULTIPLE_SELECTION = 33081;
inline constexpr UINT ID_SELECT_FROM_LIST = 33086;
inline constexpr UINT ID_GRAPHICAL_SELECTION_MODE = 33477;
inline constexpr UINT ID_VIEWPOINTS = 33512;
inline constexpr UINT ID_CAPTURE_GRAPHICS_PICTURE = 33823;

// ---- Keyboard commands without a menu entry or button, named by their keys ----
inline constexpr UINT ID_KEY_CTRL_B = 32823;
inline constexpr UINT ID_KEY_CTRL_ALT_Z = 32839;
inline constexpr UINT ID_KEY_ALT_C = 32886;
inline constexpr UINT ID_KEY_CTRL_L = 32927;
inline constexpr UINT ID_KEY_ALT_P = 32941;
inline constexpr UINT ID_KEY_CTRL_P = 32946;
inline constexpr UINT ID_KEY_CTRL_D = 33351;
inline constexpr UINT ID_KEY_DOWN = 33489;
inline constexpr UINT ID_KEY_LEFT = 33490;
inline constexpr UINT ID_KEY_RIGHT = 33491;
inline constexpr UINT ID_KEY_UP = 33492;
inline constexpr UINT ID_KEY_ALT_W = 33493;
inline constexpr UINT ID_KEY_ALT_F = 33497;
inline constexpr UINT ID_KEY_ALT_O = 33498;
inline constexpr UINT ID_KEY_ALT_S = 33499;
inline constexpr UINT ID_KEY_ALT_T = 33500;
inline constexpr UINT ID_KEY_ALT_V = 33552;

// ---- Tool bar drop-down menus ----
// Placeholders that the drop-downs replace by their dynamic lists.
inline constexpr UINT ID_INTERFACE_LIST = 33392;
inline constexpr UINT ID_VIEWPOINT_LIST = 33474;
// The entries of the command history, of the job's stored views and of the interface programs' list.
inline constexpr UINT ID_HISTORY_FIRST = 3488;
inline constexpr UINT ID_HISTORY_LAST = 3583;
inline constexpr UINT ID_VIEWPOINT_FIRST = 3584;
inline constexpr UINT ID_VIEWPOINT_LAST = 3839;
inline constexpr UINT ID_INTERFACE_FIRST = 3840;
inline constexpr UINT ID_INTERFACE_LAST = 4095;

// The callout menu.
inline constexpr UINT ID_CALLOUT_GROUP_COMPARISON = 32810;
inline constexpr UINT ID_CALLOUT_POINT_COMPARISON = 32811;
inline constexpr UINT ID_CALLOUT_POINT_COORDINATES = 32812;
inline constexpr UINT ID_CALLOUT_POINT_LABELS = 32813;
inline constexpr UINT ID_CALLOUT_SPC_CHART = 32814;
inline constexpr UINT ID_CALLOUT_TEXT = 32816;
inline constexpr UINT ID_CALLOUT_VECTORS = 32817;
inline constexpr UINT ID_CALLOUT_RELATIONSHIP = 33569;
inline constexpr UINT ID_CALLOUT_CLOSE_ALL = 33574;
inline constexpr UINT ID_CALLOUT_VIEW_OPTIONS = 33580;
inline constexpr UINT ID_CALLOUT_OBJECT = 33777;
// The context menu of a callout.
inline constexpr UINT ID_CALLOUT_COPY = 33357;
inline constexpr UINT ID_CALLOUT_DELETE = 33358;
inline constexpr UINT ID_CALLOUT_PROPERTIES = 33359;
inline constexpr UINT ID_CALLOUT_MULTI_SELECT_HELP = 33582;
inline constexpr UINT ID_CALLOUT_RETURN_TO_SELECTIONS = 33577;
inline constexpr UINT ID_CALLOUT_REPORT_OPTIONS = 33818;
inline constexpr UINT ID_CALLOUT_OBJECT_PROPERTIES = 33819;

// ---- Job tree popups ----
inline constexpr UINT ID_EDIT_POINT_LIST = 32790;
inline constexpr UINT ID_EXPAND_ALL = 32791;
inline constexpr UINT ID_RENAME = 32794;
inline constexpr UINT ID_SORT = 32798;
inline constexpr UINT ID_VIEW_POINT_LIST = 32802;
// Entries the menu shows without a label.
inline constexpr UINT ID_UNLABELLED_1 = 32803;
inline constexpr UINT ID_UNLABELLED_2 = 32804;
inline constexpr UINT ID_UNLABELLED_3 = 32805;
inline constexpr UINT ID_ACTIVATE_ALL_MEASUREMENTS = 32807;
inline constexpr UINT ID_ADD_WATCH_WINDOW = 32818;
inline constexpr UINT ID_MOVE_BOTTOM = 32870;
inline constexpr UINT ID_MOVE_DOWN = 32871;
inline constexpr UINT ID_MOVE_TOP = 32872;
inline constexpr UINT ID_MOVE_UP = 32873;
inline constexpr UINT ID_FIT_CONSTRAINTS = 32884;
inline constexpr UINT ID_COPY = 33001;
inline constexpr UINT ID_ALIGN = 33029;
inline constexpr UINT ID_DELETE = 33032;
inline constexpr UINT ID_STOP_TRAPPING = 33033;
inline constexpr UINT ID_TRAP_MEASUREMENTS = 33034;
inline constexpr UINT ID_EDIT_ASSOCIATION = 33078;
inline constexpr UINT ID_EXPORT_ASCII = 33085;
inline constexpr UINT ID_QUICK_REPORT = 33154;
inline constexpr UINT ID_HIGHLIGHT = 33175;
inline constexpr UINT ID_HISTORY = 33176;
inline constexpr UINT ID_DISABLE_ALL_MEASUREMENTS = 33182;
inline constexpr UINT ID_INCLUDE_IN_COMPOSITE = 33183;
inline constexpr UINT ID_LAYER_INFO = 33238;
inline constexpr UINT ID_MAKE_ACTIVE = 33247;
inline constexpr UINT ID_MAKE_FEATURE_CHECK = 33248;
inline constexpr UINT ID_MAKE_VECTOR_GROUP = 33250;
inline constexpr UINT ID_MOVE = 33254;
inline constexpr UINT ID_MOVE_TO_COLLECTION = 33255;
inline constexpr UINT ID_ADD_ITEM = 33259;
inline constexpr UINT ID_NEW_COLLECTION = 33261;
inline constexpr UINT ID_HIDE_ALL = 33263;
inline constexpr UINT ID_SHOW_ALL = 33264;
inline constexpr UINT ID_REPLACE_NAMES = 33292;
inline constexpr UINT ID_HIDE_ALL_OF_TYPE = 33293;
inline constexpr UINT ID_SHOW_ALL_OF_TYPE = 33294;
inline constexpr UINT ID_ASSOCIATE_POINTS = 33301;
inline constexpr UINT ID_COLLAPSE_ALL = 33313;
inline constexpr UINT ID_PROPERTIES = 33324;
inline constexpr UINT ID_OUTLIER_REJECTION = 33360;
inline constexpr UINT ID_FIT_WEIGHT = 33363;
inline constexpr UINT ID_REPORTING_FRAME = 33364;
inline constexpr UINT ID_REPORT_OPTIONS = 33366;
inline constexpr UINT ID_SET_POINT_PROPERTIES = 33422;
inline constexpr UINT ID_SET_TEXT_SCALE = 33423;
inline constexpr UINT ID_SHOW = 33425;
inline constexpr UINT ID_TOLERANCE = 33440;
inline constexpr UINT ID_HIDE_EMPTY_CATEGORIES = 33442;
inline constexpr UINT ID_CLEAR_ASSOCIATIONS = 33555;
inline constexpr UINT ID_ANNOTATION_FOR_DATUM = 33585;
inline constexpr UINT ID_ANNOTATION_FOR_FEATURE_CHECK = 33586;
inline constexpr UINT ID_INSPECT = 33611;
inline constexpr UINT ID_SORT_IN_DATABASE = 33617;
inline constexpr UINT ID_DELETE_COLLECTIONS = 33619;
inline constexpr UINT ID_NEW_FOLDER = 33626;
inline constexpr UINT ID_SIMULATE_MOTION = 33637;
inline constexpr UINT ID_INSPECTION_DESIGN = 33638;
inline constexpr UINT ID_INSPECTION_REHEARSE = 33639;
inline constexpr UINT ID_JUMP_INSTRUMENT = 33649;
inline constexpr UINT ID_CENTER_IN_VIEW = 33652;
inline constexpr UINT ID_ANNOTATION_FOR_BKW_FEATURE_CHECK = 33653;
inline constexpr UINT ID_LOCATE = 33656;
inline constexpr UINT ID_POINT_AT_TARGET = 33759;
inline constexpr UINT ID_HIDE_ALL_SUBROUTINES = 33763;
inline constexpr UINT ID_SHOW_FIELD_OF_VIEW = 33778;
inline constexpr UINT ID_ASSOCIATE_CLOUDS = 33789;
inline constexpr UINT ID_MAKE_SURFACE = 33801;
inline constexpr UINT ID_SUBDIVIDE_GROUP = 33803;

// The first of ten member choices in the sub-popups of checks and datums with several members.
inline constexpr UINT ID_ASSOCIATE_POINTS_MEMBER_FIRST = 33704;
inline constexpr UINT ID_TRAP_MEASUREMENTS_MEMBER_FIRST = 33714;
inline constexpr UINT ID_ASSOCIATE_CLOUDS_MEMBER_FIRST = 33790;

// The re-pick menu of the relationships: their first, second and object picks.
inline constexpr UINT ID_REPICK_FIRST = 33746;
inline constexpr UINT ID_REPICK_SECOND = 33747;
inline constexpr UINT ID_REPICK_OBJECTS = 33750;

// ---- Commands sent to windows ----
// The 3-D view's GD&T annotation tools.
inline constexpr UINT ID_GDT_DATUM_ANNOTATION = 33590;
inline constexpr UINT ID_GDT_FEATURE_CHECK_ANNOTATION = 33591;
inline constexpr UINT ID_GDT_BKW_FEATURE_CHECK_ANNOTATION = 33629;
// The main frame restores the quick-report pages of an opened or new job.
inline constexpr UINT ID_RESTORE_QUICK_REPORTS = 33244;
// Instrument windows ask the frame to dock or undock them; the frame tells a window it docked.
inline constexpr UINT ID_DOCK_WINDOW = 40008;
inline constexpr UINT ID_UNDOCK_WINDOW = 40009;
inline constexpr UINT ID_WINDOW_DOCKED = 40010;

// ---- Limits, constraints and fit options ----
inline constexpr UINT IDD_AXIS_CONSTRAINT = 195;
inline constexpr UINT IDD_CONSTRAINT = 246;
inline constexpr UINT IDD_TOLERANCE = 621;
// The high and low rows of the limit dialogs (tolerance, constraint, the angle column of the axis constraint).
// Share 4109 and 4308 with the checks and entries of other dialogs above.
inline constexpr UINT IDC_HIGH_LIMIT_ON = 4109;
inline constexpr UINT IDC_HIGH_LIMIT = 4308;
inline constexpr UINT IDC_LOW_LIMIT_ON = 4116;
inline constexpr UINT IDC_LOW_LIMIT = 4312;
// The length column of the axis constraint.
inline constexpr UINT IDC_LENGTH_HIGH_ON = 4113;
inline constexpr UINT IDC_LENGTH_HIGH = 4324;
inline constexpr UINT IDC_LENGTH_LOW_ON = 4121;
inline constexpr UINT IDC_LENGTH_LOW = 4314;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_PRESET_NOMINAL = 4069;
inline constexpr UINT IDC_PRESET_NONE = 4085;
// "Frame of Reference": the reporting frame of a relationship or a watch item.
inline constexpr UINT IDD_FRAME_OF_REFERENCE = 933;
inline constexpr UINT IDC_FOR_WORKING_FRAME = 4876;
inline constexpr UINT IDC_FOR_OTHER_FRAME = 4877;
inline constexpr UINT IDC_FOR_PICK = 4069;
inline constexpr UINT IDC_FOR_FRAME_NAME = 5572;
// "Geometry Relationship Type": radios for the eight kinds from Circle (4876) to Ellipse (4883).
inline constexpr UINT IDD_GEOM_REL_TYPE = 955;
inline constexpr UINT IDC_GEOM_REL_FIRST_TYPE = 4876;
// "Geometry Relationship Report Options"; its tolerance-columns check shares 4109.
inline constexpr UINT IDD_GEOM_REL_REPORT_OPTIONS = 957;
inline constexpr UINT IDC_CRITERIA_LIST = 4587;
inline constexpr UINT IDC_CRITERIA_MOVE_UP = 4069;
inline constexpr UINT IDC_CRITERIA_MOVE_DOWN = 4070;
inline constexpr UINT IDC_CRITERIA_EDIT = 4071;
inline constexpr UINT IDC_CRITERIA_FIT_SETTINGS = 4072;
inline constexpr UINT IDC_CRITERIA_APPLY = 4073;
inline constexpr UINT IDC_CRITERIA_SET_DEFAULT = 4074;
inline constexpr UINT IDC_CRITERIA_APPLY_TO_TYPE = 4075;
inline constexpr UINT IDC_CRITERIA_SHOW_TOLERANCES = 4109;
// "Criteria Properties"; its limit rows are those of the limit dialogs above.
inline constexpr UINT IDD_CRITERIA_PROPERTIES = 958;
inline constexpr UINT IDC_CRITERIA_NAME = 5119;
inline constexpr UINT IDC_CRITERIA_SYMMETRIC = 4069;
inline constexpr UINT IDC_CRITERIA_OPTIMIZE_DELTA = 4110;
inline constexpr UINT IDC_CRITERIA_OPTIMIZE_AMOUNT = 4111;
inline constexpr UINT IDC_CRITERIA_DELTA_WEIGHT = 4309;
inline constexpr UINT IDC_CRITERIA_AMOUNT_WEIGHT = 4310;
// "Scaling": thermal or manual scale factor.
inline constexpr UINT IDD_TEMP_COMPENSATION = 613;
inline constexpr UINT IDC_TC_CALCULATE = 8100;
inline constexpr UINT IDC_TC_MANUAL = 8101;
inline constexpr UINT IDC_TC_MATERIAL = 8102;
inline constexpr UINT IDC_TC_EDIT_MATERIALS = 8103;
inline constexpr UINT IDC_TC_COEFFICIENT_LABEL = 8104;
inline constexpr UINT IDC_TC_COEFFICIENT = 8105;
inline constexpr UINT IDC_TC_INITIAL_TEMP = 8106;
inline constexpr UINT IDC_TC_INITIAL_UNIT = 8107;
inline constexpr UINT IDC_TC_FINAL_TEMP = 8108;
inline constexpr UINT IDC_TC_FINAL_UNIT = 8109;
inline constexpr UINT IDC_TC_COMPUTED_SCALE = 8110;
inline constexpr UINT IDC_TC_MANUAL_SCALE = 8111;
// "Optimization Weighting Values".
inline constexpr UINT IDD_WEIGHT_ANGLE_DISTANCE = 661;
inline constexpr UINT IDC_WEIGHT_BALANCE = 5051;
inline constexpr UINT IDC_ANGLE_WEIGHT = 4308;
inline constexpr UINT IDC_DISTANCE_WEIGHT = 4324;
// "Fit Frame to Coordinate Components".
inline constexpr UINT IDD_COORDINATE_COMPONENTS = 249;
inline constexpr UINT IDC_KNOWN_X = 4308;
inline constexpr UINT IDC_KNOWN_Y = 4324;
inline constexpr UINT IDC_KNOWN_Z = 4325;
// "Plane, Line, Point Transformation".
inline constexpr UINT IDD_PLANE_LINE_POINT = 458;
inline constexpr UINT IDC_PLP_LOCATOR_X = 4308;
inline constexpr UINT IDC_PLP_LOCATOR_Y = 4324;
inline constexpr UINT IDC_PLP_LOCATOR_Z = 4325;
inline constexpr UINT IDC_PLP_PLANE_POINTS = 4822;
inline constexpr UINT IDC_PLP_PLANE_X = 4876;
inline constexpr UINT IDC_PLP_PLANE_Y = 4877;
inline constexpr UINT IDC_PLP_PLANE_Z = 4878;
inline constexpr UINT IDC_PLP_LINE_X = 4879;
inline constexpr UINT IDC_PLP_LINE_Y = 4880;
inline constexpr UINT IDC_PLP_LINE_Z = 4881;
inline constexpr UINT IDC_PLP_VALUE_LABEL = 5274;
inline constexpr UINT IDC_PLP_PLANE_REVERSE = 4109;
inline constexpr UINT IDC_PLP_LINE_REVERSE = 4113;
// "3 Plane Transformation": per plane its value and its priority radios (Primary, Secondary, Tertiary).
inline constexpr UINT IDD_3_PLANE_FRAME = 172;
inline constexpr UINT IDC_3PF_X_VALUE = 4308;
inline constexpr UINT IDC_3PF_Y_VALUE = 4324;
inline constexpr UINT IDC_3PF_Z_VALUE = 4325;
inline constexpr UINT IDC_3PF_X_PRIMARY = 4876;
inline constexpr UINT IDC_3PF_X_SECONDARY = 4877;
inline constexpr UINT IDC_3PF_X_TERTIARY = 4878;
inline constexpr UINT IDC_3PF_Y_PRIMARY = 4879;
inline constexpr UINT IDC_3PF_Y_SECONDARY = 4880;
inline constexpr UINT IDC_3PF_Y_TERTIARY = 4881;
inline constexpr UINT IDC_3PF_Z_PRIMARY = 4882;
inline constexpr UINT IDC_3PF_Z_SECONDARY = 4883;
inline constexpr UINT IDC_3PF_Z_TERTIARY = 4884;
inline constexpr UINT IDC_PLP_SHOW_RESULTS = 4069;
// Construct > Frame > "Plane, Line, Point (3-2-1)".
inline constexpr UINT ID_FRAME_PLANE_LINE_POINT = 32919;
inline constexpr UINT ID_FRAME_3_PLANES = 32902;
inline constexpr UINT IDD_FIT_DOF_OPTIONS = 327;
inline constexpr UINT IDD_OUTLIER_REJECTION = 484;
inline constexpr UINT IDD_SUBSAMPLING_OPTIONS = 601;
// "Fit DOF Options"; its "Rotate about centroid" check is IDC_HIGH_LIMIT_ON's 4109.
inline constexpr UINT IDC_ALLOW_RX = 4179;
inline constexpr UINT IDC_ALLOW_RY = 4180;
inline constexpr UINT IDC_ALLOW_RZ = 4181;
inline constexpr UINT IDC_ALLOW_SCALE = 4182;
inline constexpr UINT IDC_ALLOW_X = 4185;
inline constexpr UINT IDC_ALLOW_Y = 4186;
inline constexpr UINT IDC_ALLOW_Z = 4187;
inline constexpr UINT IDC_ROTATE_ABOUT_CENTROID = 4109;
inline constexpr UINT IDC_FIT_DOF_CANCEL = 4069;
// "Outlier Rejection".
inline constexpr UINT IDC_REJECT_HIGH_ON = 4173;
inline constexpr UINT IDC_REJECT_LOW_ON = 4175;
inline constexpr UINT IDC_REJECT_HIGH = 4369;
inline constexpr UINT IDC_REJECT_LOW = 4371;
inline constexpr UINT IDC_REJECT_SYMMETRIC = 5020;
// "SubSampling Options".
// The best-fit points dialog.
inline constexpr UINT IDD_BEST_FIT_POINTS = 202;
// "Best Fit Options" (what a best-fit transformation moves or creates); its working-frame copy check and
// the two "?" buttons share 4109, 4085 and 4069 with the limit dialogs.
inline constexpr UINT IDD_BEST_FIT_OPTIONS = 338;
inline constexpr UINT IDC_BFT_MOVE_GROUP = 4496;
inline constexpr UINT IDC_BFT_MOVE_INSTRUMENTS = 4541;
inline constexpr UINT IDC_BFT_ADJUST_SCALE = 4545;
inline constexpr UINT IDC_BFT_ALTERNATE_FRAME = 4705;
inline constexpr UINT IDC_BFT_MOVE_OBJECTS = 4749;
inline constexpr UINT IDC_BFT_COPY_WORKING_FRAME = 4109;
inline constexpr UINT IDC_BFT_COPY_HELP = 4085;
inline constexpr UINT IDC_BFT_ALTERNATE_HELP = 4069;
// "   Undo Last Best-Fit Transform" of the Analysis menu.
inline constexpr UINT ID_ANALYSIS_UNDO_LAST_BEST_FIT = 32841;
// The best-fit points dialog; its "Scale" check shares 4109.
inline constexpr UINT IDC_BFP_ALLOW_X = 4673;
inline constexpr UINT IDC_BFP_ALLOW_Y = 4674;
inline constexpr UINT IDC_BFP_ALLOW_Z = 4675;
inline constexpr UINT IDC_BFP_ALLOW_RX = 4676;
inline constexpr UINT IDC_BFP_ALLOW_RY = 4677;
inline constexpr UINT IDC_BFP_ALLOW_RZ = 4678;
inline constexpr UINT IDC_BFP_ALLOW_SCALE = 4109;
// Shares 4071 with IDC_VIEW_DELETE: a button of another dialog.
inline constexpr UINT IDC_BFP_EXPORT_CSV = 4071;
inline constexpr UINT IDC_BFP_APPEND_REPORT = 4110;
inline constexpr UINT IDC_BFP_REFIT = 4479;
inline constexpr UINT IDC_BFP_SET_SCALE = 4070;
inline constexpr UINT IDC_BFP_ZONES = 4069;
inline constexpr UINT IDC_BFP_ZONE_1 = 5507;
inline constexpr UINT IDC_BFP_ZONE_2 = 5508;
inline constexpr UINT IDC_BFP_ZONE_3 = 5509;
inline constexpr UINT IDC_BFP_EDIT = 4349;
inline constexpr UINT IDC_BFP_QUICK_TIPS = 4056;
inline constexpr UINT IDC_BFP_ADVANCED = 4072;
inline constexpr UINT IDC_BFP_VIEW = 4073;
inline constexpr UINT IDC_BFP_SHOW_NOMINALS = 4712;
inline constexpr UINT IDC_BFP_SHOW_ACTUALS = 4002;
inline constexpr UINT IDC_BFP_SHOW_WEIGHTS = 5320;
inline constexpr UINT IDC_BFP_POINTS = 4586;
inline constexpr UINT IDC_BFP_RESULTS = 4925;
inline constexpr UINT IDC_BFP_DOF_GROUP = 5510;
inline constexpr UINT IDC_BFP_COLUMNS_GROUP = 5511;
inline constexpr UINT IDC_BFP_REPORTING_GROUP = 5512;
inline constexpr UINT IDC_BFP_ZONES_GROUP = 5513;
inline constexpr UINT IDI_BFP_EDIT = 681;
inline constexpr UINT IDI_BFP_ADVANCED = 682;
inline constexpr UINT IDI_BFP_QUICK_TIPS = 707;
// Shares 707 with IDI_BFP_QUICK_TIPS: the same help icon, on every dialog help button.
inline constexpr UINT IDI_HELP_BUTTON = 707;
inline constexpr UINT IDI_BFP_REFIT_PENDING = 811;
inline constexpr UINT IDI_BFP_REFIT_DONE = 812;
inline constexpr UINT IDI_BFP_VIEW = 903;
// "Advanced Best-Fit Options".
inline constexpr UINT IDD_BEST_FIT_ADVANCED = 203;
inline constexpr UINT IDC_BFA_RESET_EACH = 4876;
inline constexpr UINT IDC_BFA_SUCCESSIVE = 4885;
inline constexpr UINT IDC_BFA_RESET_NOW = 4069;
inline constexpr UINT IDC_BFA_DIGITS = 4308;
inline constexpr UINT IDC_BFA_STORE_NOMINALS = 4109;
inline constexpr UINT IDC_BFA_STORE_ACTUALS = 4136;
inline constexpr UINT IDC_BFA_NEW_GROUP = 4110;
inline constexpr UINT IDC_BFA_GROUP_NAME = 4309;
// "Best-Fit Item".
inline constexpr UINT IDD_BEST_FIT_ITEM = 204;
inline constexpr UINT IDC_BFI_USE = 4109;
inline constexpr UINT IDC_BFI_NOMINAL_X = 4308;
inline constexpr UINT IDC_BFI_NOMINAL_Y = 4324;
inline constexpr UINT IDC_BFI_NOMINAL_Z = 4325;
inline constexpr UINT IDC_BFI_WEIGHT_X = 5321;
inline constexpr UINT IDC_BFI_WEIGHT_Y = 5322;
inline constexpr UINT IDC_BFI_WEIGHT_Z = 5323;
inline constexpr UINT IDC_BFI_ONE_X = 5326;
inline constexpr UINT IDC_BFI_ONE_Y = 5349;
inline constexpr UINT IDC_BFI_ONE_Z = 5361;
inline constexpr UINT IDC_BFI_ZERO_X = 5325;
inline constexpr UINT IDC_BFI_ZERO_Y = 5348;
inline constexpr UINT IDC_BFI_ZERO_Z = 5360;
// The report windows' context menus; the fifth is the fit and query results grid's.
inline constexpr UINT IDR_REPORT_GRID_MENU = 839;
inline constexpr UINT ID_FIT_QUERY_DELETE_ALL = 33732;
inline constexpr UINT ID_FIT_QUERY_DELETE_ITEM = 33733;
inline constexpr UINT ID_FIT_QUERY_DELETE_AFTER = 33737;
inline constexpr UINT ID_FIT_QUERY_DELETE_BEFORE = 33738;

// "Tolerance Zone Coloring"; "Restore Defaults" shares 4069.
inline constexpr UINT IDD_TOLERANCE_ZONE_COLORING = 892;
inline constexpr UINT IDC_ZONE_1_LIMIT = 5514;
inline constexpr UINT IDC_ZONE_1_COLOR = 5515;
inline constexpr UINT IDC_ZONE_2_LIMIT = 5516;
inline constexpr UINT IDC_ZONE_2_COLOR = 5517;
inline constexpr UINT IDC_ZONE_3_LIMIT = 5518;
inline constexpr UINT IDC_ZONE_3_COLOR = 5519;
inline constexpr UINT IDC_ZONE_QUICK_VALUE = 5520;
inline constexpr UINT IDC_ZONE_SET_FROM_1 = 5521;
inline constexpr UINT IDC_ZONE_SET_FROM_3 = 5522;
inline constexpr UINT IDC_ZONE_DEFAULTS = 4069;

// ---- Locating instruments ----
// "Locate (Transform to Part)" of the Instruments menu.
inline constexpr UINT ID_INSTRUMENT_LOCATE_3_PLANES = 33201;
inline constexpr UINT ID_INSTRUMENT_LOCATE_BEST_FIT = 33202;
inline constexpr UINT ID_INSTRUMENT_LOCATE_FRAME_TO_FRAME = 33203;
inline constexpr UINT ID_INSTRUMENT_LOCATE_NOMINALS = 33204;
inline constexpr UINT ID_INSTRUMENT_LOCATE_PLANE_LINE_POINT = 33205;
inline constexpr UINT ID_INSTRUMENT_LOCATE_UNDO = 33206;
inline constexpr UINT ID_INSTRUMENT_LOCATE_QUICK_ALIGN = 33356;
// "Streamlined Auto-Measure".
inline constexpr UINT IDD_STREAM_AUTO_MEAS = 590;
inline constexpr UINT IDC_STREAM_SINGLE_POINT = 4069;
inline constexpr UINT IDC_STREAM_START = 4070;
inline constexpr UINT IDC_STREAM_POINT_AT = 4071;
inline constexpr UINT IDC_STREAM_STOP = 4075;
inline constexpr UINT IDC_STREAM_POINTS = 4587;
inline constexpr UINT IDC_STREAM_HEADER = 5231;
// The list of points' "Streamlined Auto-Measure" (its list and header take the group's ids).
inline constexpr UINT IDD_STREAM_AUTO_MEAS_LIST_PTS = 591;
inline constexpr UINT IDC_STREAM_LIST_GROUP_NAME = 4750;
inline constexpr UINT IDC_STREAM_LIST_APPLY = 4024;
inline constexpr UINT IDC_STREAM_LIST_INCLUDE_GROUP = 4467;
inline constexpr UINT IDC_STREAM_LIST_MANUAL = 4625;
inline constexpr UINT IDC_STREAM_LIST_SINGLE_POINT = 5039;
inline constexpr UINT IDC_STREAM_LIST_MULTIPLE_POINTS = 4690;
inline constexpr UINT IDC_STREAM_LIST_STOP = 5183;
inline constexpr UINT IDC_STREAM_LIST_POINT_AT = 4825;
// "Locate Instrument by Measuring Nominals" and the icons of its point list.
inline constexpr UINT IDD_LOCATE_INST_MEAS_NOMINALS = 391;
inline constexpr UINT IDI_LOCATE_POINT = 719;
inline constexpr UINT IDI_LOCATE_POINT_MEASURED = 720;
inline constexpr UINT IDI_LOCATE_POINT_REQUESTED = 721;
inline constexpr UINT IDI_LOCATE_POINT_SKIPPED = 723;
inline constexpr UINT IDC_LOCATE_MODEL = 7001;
inline constexpr UINT IDC_LOCATE_REFERENCE = 7002;
inline constexpr UINT IDC_LOCATE_SECOND_INSTRUMENT = 7003;
inline constexpr UINT IDC_LOCATE_GROUP_NAME = 7004;
inline constexpr UINT IDC_LOCATE_GROUP_APPLY = 7005;
inline constexpr UINT IDC_LOCATE_TOLERANCE = 7006;
inline constexpr UINT IDC_LOCATE_TOLERANCE_APPLY = 7007;
inline constexpr UINT IDC_LOCATE_POINTS = 7008;
inline constexpr UINT IDC_LOCATE_MEASURE_MANUALLY = 7009;
inline constexpr UINT IDC_LOCATE_SINGLE_POINT = 7010;
inline constexpr UINT IDC_LOCATE_MULTIPLE_POINTS = 7011;
inline constexpr UINT IDC_LOCATE_AVERAGE = 7012;
inline constexpr UINT IDC_LOCATE_MAXIMUM = 7013;
inline constexpr UINT IDC_LOCATE_STATUS = 7014;
// "Drift Check": an instrument re-measures reference points.
inline constexpr UINT ID_INSTRUMENT_DRIFT_CHECK = 33196;
inline constexpr UINT ID_INSTRUMENT_DRAG_POSITION = 33195;
inline constexpr UINT IDD_DRIFT_CHECK = 305;
inline constexpr UINT IDC_DRIFT_INSTRUMENT = 7730;
inline constexpr UINT IDC_DRIFT_SECOND_LINE = 7731;
inline constexpr UINT IDC_DRIFT_REFERENCE = 7732;
inline constexpr UINT IDC_DRIFT_GROUP_NAME = 7733;
inline constexpr UINT IDC_DRIFT_APPLY = 4070;
inline constexpr UINT IDC_DRIFT_GROUP_BOX = 7734;
inline constexpr UINT IDC_DRIFT_MEASURE_MANUALLY = 7735;
inline constexpr UINT IDC_DRIFT_SINGLE_POINT = 7736;
inline constexpr UINT IDC_DRIFT_MULTIPLE_POINTS = 7737;
inline constexpr UINT IDC_DRIFT_POINTS = 7738;
inline constexpr UINT IDC_DRIFT_AVERAGE = 7739;
inline constexpr UINT IDC_DRIFT_MAXIMUM = 7740;
inline constexpr UINT IDC_DRIFT_TOLERANCE = 7741;
inline constexpr UINT IDC_DRIFT_VERDICT = 7742;
// "Auto-Correspond Measured Point to Closest Point": new measurements take the closest nominal's name.
inline constexpr UINT ID_INSTRUMENT_AUTO_CORRESPOND_CLOSEST = 33188;
inline constexpr UINT IDD_AUTO_CORRESPOND_CLOSEST = 372;
inline constexpr UINT IDC_ACC_INSTRUMENT = 7750;
inline constexpr UINT IDC_ACC_REFERENCE = 7751;
inline constexpr UINT IDC_ACC_GROUP_NAME = 7752;
inline constexpr UINT IDC_ACC_APPLY = 4070;
inline constexpr UINT IDC_ACC_POINTS = 7753;
inline constexpr UINT IDC_ACC_AVERAGE = 7754;
inline constexpr UINT IDC_ACC_MAXIMUM = 7755;
// "Auto-Correspond with proximity trigger": the interface program measures near pending nominals.
inline constexpr UINT ID_INSTRUMENT_PROXIMITY_POINTS = 32847;
inline constexpr UINT ID_INSTRUMENT_PROXIMITY_VECTORS = 32846;
inline constexpr UINT IDD_AUTO_MEAS_PROX_TRIGGER = 186;
inline constexpr UINT IDC_PROX_PENDING = 7760;
inline constexpr UINT IDC_PROX_MEASURED = 7761;
inline constexpr UINT IDC_PROX_PROGRESS = 7762;
inline constexpr UINT IDC_PROX_START = 7763;
inline constexpr UINT IDC_PROX_MEASURE_ONCE = 7764;
inline constexpr UINT IDC_PROX_MEASURE = 7765;
inline constexpr UINT IDC_PROX_STOP = 7766;
inline constexpr UINT IDC_PROX_POINT_AT = 7767;
inline constexpr UINT IDC_PROX_MAKE_PENDING = 33246;
inline constexpr UINT IDC_PROX_WATCH = 7769;
inline constexpr UINT IDC_PROX_HIDDEN_DEFAULT = 7777;
inline constexpr UINT IDD_AUTO_MEAS_PROX_TRIGGER_PROP = 188;
inline constexpr UINT IDC_PROXP_GROUP = 7770;
inline constexpr UINT IDC_PROXP_MAKE_VECTORS = 7771;
inline constexpr UINT IDC_PROXP_VECTOR_GROUP = 7772;
inline constexpr UINT IDC_PROXP_PROJECT = 7773;
inline constexpr UINT IDC_PROXP_POINT_THRESHOLD = 7774;
inline constexpr UINT IDC_PROXP_AXIS_THRESHOLD = 7775;
inline constexpr UINT IDC_PROXP_RAMP_ZONE = 7776;
// "Laser Projector" > "Project Objects".
inline constexpr UINT ID_LASER_PROJECTOR_PROJECT_OBJECTS = 33221;
// "Locate Instrument": the choice of method.
inline constexpr UINT IDD_LOCATE_INSTRUMENT_PROMPT = 929;
inline constexpr UINT IDC_LOCATE_METHOD_NOMINALS = 7020;
inline constexpr UINT IDC_LOCATE_METHOD_QUICK_ALIGN = 7021;
inline constexpr UINT IDC_LOCATE_METHOD_BEST_FIT = 7022;
inline constexpr UINT IDC_LOCATE_METHOD_PLANE_LINE_POINT = 7023;
inline constexpr UINT IDC_LOCATE_METHOD_FRAME_TO_FRAME = 7024;
inline constexpr UINT IDC_LOCATE_METHOD_3_PLANES = 7025;
// "Measure a Batch of Points".
inline constexpr UINT IDD_BATCH_MEASURE = 201;
inline constexpr UINT IDC_BATCH_HEADER = 7030;
inline constexpr UINT IDC_BATCH_GROUP_SUFFIX = 7031;
inline constexpr UINT IDC_BATCH_TARGET_SUFFIX = 7032;
inline constexpr UINT IDC_BATCH_DRIVE_TOLERANCE = 7033;
inline constexpr UINT IDC_BATCH_RAMP_START_ZONE = 7034;
// "CAD Import Options" and the residuals list of an import.
inline constexpr UINT IDD_CAD_IMPORT_OPTIONS = 359;
inline constexpr UINT IDD_RESIDUALS = 509;
inline constexpr UINT IDC_CAD_NOTE_1 = 5231;
inline constexpr UINT IDC_CAD_NOTE_2 = 5232;
inline constexpr UINT IDC_CAD_NOTE_3 = 5233;
// Shares 4109 with IDC_CONFIRM_REPLACE: a check of another dialog.
inline constexpr UINT IDC_CAD_POINTS = 4109;
// Shares 4312 with IDC_LOW_LIMIT: an entry of another dialog.
inline constexpr UINT IDC_CAD_GROUP_NAME = 4312;
// Shares 4110 with IDC_BFP_APPEND_REPORT: a check of another dialog.
inline constexpr UINT IDC_CAD_LINES = 4110;
inline constexpr UINT IDC_CAD_SURFACES = 4111;
inline constexpr UINT IDC_CAD_FRAMES = 4112;
inline constexpr UINT IDC_CAD_ANNOTATIONS = 4164;
inline constexpr UINT IDC_CAD_CIRCLES = 4167;
inline constexpr UINT IDC_CAD_CURVES = 4169;
inline constexpr UINT IDC_CAD_IGNORE_NO_SHOWS = 4174;
inline constexpr UINT IDC_CAD_PLANES = 4177;
// "Residuals": the list, its heading, "Append to Report" and "Save to File".
inline constexpr UINT IDC_RESIDUALS_LIST = 4587;
inline constexpr UINT IDC_RESIDUALS_HEADING = 5231;
inline constexpr UINT IDC_RESIDUALS_APPEND = 4109;
inline constexpr UINT IDC_RESIDUALS_SAVE = 10400;
// Vector groups: "Vector Group Properties", "Vector Group Display Options", "Vector Tolerance".
inline constexpr UINT IDD_VECTOR_GROUP_PROPERTIES = 645;
inline constexpr UINT IDD_VECTOR_GROUP_DISPLAY_OPTIONS = 646;
inline constexpr UINT IDD_VECTOR_TOLERANCE = 649;
// The vector group's property dialog.
inline constexpr UINT IDC_VG_COLLECTION = 5560;
inline constexpr UINT IDC_VG_NAME = 4700;
inline constexpr UINT IDC_VG_NOTES = 4716;
inline constexpr UINT IDC_VG_STATISTICS = 5175;
inline constexpr UINT IDC_VG_COLOR_BAR = 4210;
inline constexpr UINT IDC_VG_COLORIZATION = 4366;
inline constexpr UINT IDC_VG_DISPLAY_SETTINGS = 4069;
inline constexpr UINT IDC_VG_MAKE_DEFAULT = 4071;
inline constexpr UINT IDC_VG_APPLY_TO = 4072;
inline constexpr UINT IDC_VG_SHOW_COLOR_BAR = 4070;
inline constexpr UINT IDC_VG_HIDE_COLOR_BAR = 4075;
inline constexpr UINT IDC_VG_BASE_COLOR = 4055;
inline constexpr UINT IDC_VG_REVERSE = 4056;
inline constexpr UINT IDC_VG_APPLY = 5263;
// The vector group's display options.
inline constexpr UINT IDC_VG_INDICATE_VALUES = 5278;
inline constexpr UINT IDC_VG_MAGNIFICATION = 4618;
inline constexpr UINT IDC_VG_WIDTH = 5317;
inline constexpr UINT IDC_VG_OUT_OF_TOLERANCE_ONLY = 4110;
inline constexpr UINT IDC_VG_RENDER_ARROWS = 5593;
inline constexpr UINT IDC_VG_RENDER_BLOTCHES = 5594;
inline constexpr UINT IDC_VG_RENDER_TUBES = 5595;
inline constexpr UINT IDC_VG_RENDER_BLOTCHES_AND_ARROWS = 5596;
inline constexpr UINT IDC_VG_BLOTCH_SIZE = 5318;
inline constexpr UINT IDC_VG_SHOW_IN_VIEW = 5033;
inline constexpr UINT IDC_VG_SHOW_PERCENTAGES = 5036;
inline constexpr UINT IDC_VG_SHOW_FRACTIONS = 5032;
inline constexpr UINT IDC_VG_UPDATE = 4069;
inline constexpr UINT IDC_VG_MAKE_CHART = 5279;
inline constexpr UINT IDC_VG_UPDATE_CHART = 5280;
// "Vector Tolerance" and "Vector Constraints": the switches and values of the X, Y, Z and magnitude
// limits, the set value and its buttons; the two presets differ between the dialogs.
inline constexpr UINT IDC_VECTOR_LIMIT_X_HIGH_ON = 4109;
inline constexpr UINT IDC_VECTOR_LIMIT_Y_HIGH_ON = 4113;
inline constexpr UINT IDC_VECTOR_LIMIT_Z_HIGH_ON = 4114;
inline constexpr UINT IDC_VECTOR_LIMIT_MAGNITUDE_HIGH_ON = 4115;
inline constexpr UINT IDC_VECTOR_LIMIT_X_LOW_ON = 4116;
inline constexpr UINT IDC_VECTOR_LIMIT_Y_LOW_ON = 4121;
inline constexpr UINT IDC_VECTOR_LIMIT_Z_LOW_ON = 4122;
inline constexpr UINT IDC_VECTOR_LIMIT_MAGNITUDE_LOW_ON = 4130;
inline constexpr UINT IDC_VECTOR_LIMIT_X_HIGH = 4308;
inline constexpr UINT IDC_VECTOR_LIMIT_Y_HIGH = 4324;
inline constexpr UINT IDC_VECTOR_LIMIT_Z_HIGH = 4325;
inline constexpr UINT IDC_VECTOR_LIMIT_MAGNITUDE_HIGH = 4326;
inline constexpr UINT IDC_VECTOR_LIMIT_X_LOW = 4312;
inline constexpr UINT IDC_VECTOR_LIMIT_Y_LOW = 4328;
inline constexpr UINT IDC_VECTOR_LIMIT_Z_LOW = 4329;
inline constexpr UINT IDC_VECTOR_LIMIT_MAGNITUDE_LOW = 4330;
inline constexpr UINT IDC_VECTOR_LIMIT_SET_VALUE = 4309;
inline constexpr UINT IDC_VECTOR_LIMIT_SET_ALL_HIGH = 4070;
inline constexpr UINT IDC_VECTOR_LIMIT_SET_ALL_LOW = 4081;
inline constexpr UINT IDC_VECTOR_LIMIT_SET_ALL_PLUS_MINUS = 4075;
inline constexpr UINT IDC_VECTOR_TOLERANCE_ENABLE_ALL = 4069;
inline constexpr UINT IDC_VECTOR_TOLERANCE_DISABLE_ALL = 4071;
inline constexpr UINT IDC_VECTOR_CONSTRAINTS_NOMINAL = 4069;
inline constexpr UINT IDC_VECTOR_CONSTRAINTS_NONE = 4071;
// "Vector Properties" of a vector value: its three components.
inline constexpr UINT IDD_VECTOR_VALUE = 551;
inline constexpr UINT IDC_VECTOR_VALUE_X = 4384;
inline constexpr UINT IDC_VECTOR_VALUE_Y = 4388;
inline constexpr UINT IDC_VECTOR_VALUE_Z = 4393;
// "Vector Properties" of one vector of a vector group.
inline constexpr UINT IDD_VECTOR_PROPERTIES = 651;
inline constexpr UINT IDC_VECTOR_NAME = 4700;
inline constexpr UINT IDC_VECTOR_GROUP = 5563;
inline constexpr UINT IDC_VECTOR_COLLECTION = 5564;
inline constexpr UINT IDC_VECTOR_BEGIN_X = 4095;
inline constexpr UINT IDC_VECTOR_BEGIN_Y = 4096;
inline constexpr UINT IDC_VECTOR_BEGIN_Z = 4097;
inline constexpr UINT IDC_VECTOR_DELTA_X = 4300;
inline constexpr UINT IDC_VECTOR_DELTA_Y = 4301;
inline constexpr UINT IDC_VECTOR_DELTA_Z = 4302;
inline constexpr UINT IDC_VECTOR_MAGNITUDE = 4616;
inline constexpr UINT IDC_VECTOR_NOTES = 4716;
inline constexpr UINT IDC_VECTOR_GROUP_PROPERTIES = 4499;
inline constexpr UINT IDC_VECTOR_MAKE_LINE = 4622;

// ---- "Enter User Note" ----
inline constexpr UINT IDD_ADD_LOG_ENTRY = 633;
// Shares 4309 with IDC_CONSTRUCT_X: an entry of another dialog.
inline constexpr UINT IDC_NOTE_SUMMARY = 4309;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_NOTE_DETAILS = 4308;
// Shares 4109 with IDC_CONFIRM_REPLACE: a check of another dialog.
inline constexpr UINT IDC_NOTE_LOG_FILE = 4109;
inline constexpr UINT IDC_NOTE_REPORT_PAGE = 4136;
inline constexpr UINT IDC_NOTE_FIT_REPORT = 4137;

// ---- "Background" ----
inline constexpr UINT IDD_BACKGROUND = 344;
// Shares 4876 with IDC_MPF_ALL: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_SOLID = 4876;
inline constexpr UINT IDC_BACKGROUND_GRADIENT = 4885;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_SOLID_COLOR = 4069;
// Shares 4085 with IDC_PRESET_NONE: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_START_COLOR = 4085;
inline constexpr UINT IDC_BACKGROUND_END_COLOR = 4087;
// Shares 4877 with IDC_MPF_SEARCH: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_VERTICAL = 4877;
inline constexpr UINT IDC_BACKGROUND_HORIZONTAL = 4888;
// Shares 4070 with IDC_AXIS_X: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_BLACK = 4070;
// Shares 4084 with IDC_AXIS_Y: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_WHITE = 4084;
inline constexpr UINT IDC_BACKGROUND_HIGHLIGHT = 4090;
// Shares 4072 with IDC_VIEW_DELETE_ALL: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_AUTO_SET = 4072;
// Shares 4071 with IDC_VIEW_DELETE: a button of another dialog.
inline constexpr UINT IDC_BACKGROUND_DEFAULTS = 4071;
// ---- User options sheet ----
// "Display": the view's drawing and label settings and the buttons of its sub-dialogs.
inline constexpr UINT IDD_VIEW_PROP = 655;
inline constexpr UINT IDC_DISPLAY_BACKSIDES_DIMMED = 4114;
inline constexpr UINT IDC_DISPLAY_FRAME_LABELS = 4160;
inline constexpr UINT IDC_DISPLAY_AUTOSCALE_ALWAYS = 4876;
inline constexpr UINT IDC_DISPLAY_AUTOSCALE_ROTATION = 4877;
inline constexpr UINT IDC_DISPLAY_AUTOSCALE_DIRECTED = 4878;
inline constexpr UINT IDC_DISPLAY_WINDOW_USAGE = 5266;
inline constexpr UINT IDC_DISPLAY_TARGET_LABELS = 4112;
inline constexpr UINT IDC_DISPLAY_ICON_RADIUS = 4308;
inline constexpr UINT IDC_DISPLAY_FULL_NAMES = 4125;
inline constexpr UINT IDC_DISPLAY_CACHE_SIZE = 4311;
inline constexpr UINT IDC_DISPLAY_RELATIVE_TO_WORKING = 4113;
inline constexpr UINT IDC_DISPLAY_ANIMATION_STEPS = 4312;
inline constexpr UINT IDC_DISPLAY_FIX_SIZE = 4129;
inline constexpr UINT IDC_DISPLAY_MONOCHROME_HTML = 4162;
inline constexpr UINT IDC_DISPLAY_PROBE_TIP = 5373;
inline constexpr UINT IDC_DISPLAY_ICON_PIXELS = 4315;
inline constexpr UINT IDC_DISPLAY_ARROW_FACTOR = 4314;
inline constexpr UINT IDC_DISPLAY_POINT_LIMIT = 4316;
inline constexpr UINT IDC_DISPLAY_PRECISION = 4318;
inline constexpr UINT IDC_DISPLAY_FRONT_OF_SPHERE = 4109;
inline constexpr UINT IDC_DISPLAY_CAD_IMPORT_LOG = 4166;
inline constexpr UINT IDC_DISPLAY_FRAME_SIZE = 4466;
inline constexpr UINT IDC_DISPLAY_SILHOUETTES = 5037;
inline constexpr UINT IDC_DISPLAY_TESSELLATION = 4913;
inline constexpr UINT IDC_DISPLAY_COLORIZED = 4213;
inline constexpr UINT IDC_DISPLAY_PERFORMANCE = 5596;
inline constexpr UINT IDC_DISPLAY_LANGUAGE = 5250;
inline constexpr UINT IDC_DISPLAY_FONT = 5374;
inline constexpr UINT IDC_DISPLAY_CALLOUT_OPTIONS = 4070;
inline constexpr UINT IDC_DISPLAY_WATCH_ARROWS = 4069;
inline constexpr UINT IDC_DISPLAY_SHOT_GRAPHICS = 5027;
// "Performance Options".
inline constexpr UINT IDD_GRAPHICS_PERFORMANCE = 942;
inline constexpr UINT IDC_PERFORMANCE_HARDWARE = 5597;
inline constexpr UINT IDC_PERFORMANCE_FPS = 5598;
inline constexpr UINT IDC_PERFORMANCE_VENDOR = 5599;
inline constexpr UINT IDC_PERFORMANCE_VERSION = 5600;
inline constexpr UINT IDC_PERFORMANCE_RENDERER = 5601;
inline constexpr UINT IDC_PERFORMANCE_STATE = 5602;
// "Surface Rendering Options".
inline constexpr UINT IDD_TESS_OPTIONS = 614;
inline constexpr UINT IDC_TESS_EDGE_ANGLE = 4019;
inline constexpr UINT IDC_TESS_CHORDAL_DEVIATION = 4189;
inline constexpr UINT IDC_TESS_EDGE_LENGTH = 4579;
inline constexpr UINT IDC_TESS_ASPECT_RATIO = 4033;
// "Graphical Depiction of Shots".
inline constexpr UINT IDD_SHOT_GRAPHICS = 585;
inline constexpr UINT IDC_SHOTS_LAST_ONLY = 4876;
inline constexpr UINT IDC_SHOTS_ALL = 4885;
inline constexpr UINT IDC_SHOTS_ACTIVE_ONLY = 4886;
inline constexpr UINT IDC_SHOTS_INACTIVE_ONLY = 4887;
inline constexpr UINT IDC_SHOTS_DEFAULT_LENGTH = 4308;
inline constexpr UINT IDC_SHOTS_ACTIVE_COLOR = 4069;
inline constexpr UINT IDC_SHOTS_INACTIVE_COLOR = 4085;
inline constexpr UINT IDC_SHOTS_CURRENT_COLOR = 4087;
// "Light Conditions": the chosen light's switch, colours, alphas, position, spot and attenuation;
// its "Apply Now" is the page's button 1.
inline constexpr UINT IDD_LIGHT_DATA = 384;
inline constexpr UINT IDC_LIGHT_SELECT = 4217;
inline constexpr UINT IDC_LIGHT_ON = 4109;
inline constexpr UINT IDC_LIGHT_AMBIENT = 4069;
inline constexpr UINT IDC_LIGHT_AMBIENT_ALPHA = 4309;
inline constexpr UINT IDC_LIGHT_DIFFUSE = 4071;
inline constexpr UINT IDC_LIGHT_DIFFUSE_ALPHA = 4313;
inline constexpr UINT IDC_LIGHT_SPECULAR = 4072;
inline constexpr UINT IDC_LIGHT_SPECULAR_ALPHA = 4317;
inline constexpr UINT IDC_LIGHT_POSITION_X = 4308;
inline constexpr UINT IDC_LIGHT_POSITION_Y = 4324;
inline constexpr UINT IDC_LIGHT_POSITION_Z = 4325;
inline constexpr UINT IDC_LIGHT_DIRECTION_X = 4311;
inline constexpr UINT IDC_LIGHT_DIRECTION_Y = 4327;
inline constexpr UINT IDC_LIGHT_DIRECTION_Z = 4328;
inline constexpr UINT IDC_LIGHT_EXPONENT = 4315;
inline constexpr UINT IDC_LIGHT_CUTOFF = 4316;
inline constexpr UINT IDC_LIGHT_CONSTANT = 4318;
inline constexpr UINT IDC_LIGHT_LINEAR = 4319;
inline constexpr UINT IDC_LIGHT_QUADRATIC = 4320;
// "Reporting": logo, byline, table rows, user summary files and the quick report's output.
inline constexpr UINT IDD_REPORT_OPTIONS = 507;
inline constexpr UINT IDC_REPORTING_LOGO = 4605;
inline constexpr UINT IDC_REPORTING_LOGO_SELECT = 4604;
inline constexpr UINT IDC_REPORTING_BYLINE = 4919;
inline constexpr UINT IDC_REPORTING_MAX_ROWS = 4645;
inline constexpr UINT IDC_REPORTING_SUMMARY_LEFT = 4577;
inline constexpr UINT IDC_REPORTING_SUMMARY_RIGHT = 4934;
inline constexpr UINT IDC_REPORTING_SUMMARY_EDIT = 4090;
inline constexpr UINT IDC_REPORTING_SUMMARY_CLEAR = 4091;
inline constexpr UINT IDC_REPORTING_VIEW_IMAGE = 4109;
inline constexpr UINT IDC_REPORTING_OBJECT_NOTES = 4110;
inline constexpr UINT IDC_REPORTING_EXCEL = 4765;
inline constexpr UINT IDC_REPORTING_VX_REPORT = 4772;
inline constexpr UINT IDC_REPORTING_VX_DOC = 4770;
// ---- Point clouds ----
inline constexpr UINT IDD_CLOUD_DISPLAY = 237;
inline constexpr UINT IDD_CLOUD_PROPERTIES = 238;
inline constexpr UINT IDD_CLOUD_THINNING = 941;
// "Polygonalized Mesh Generation Settings": the orientation radios, the grid resolution and its unit.
inline constexpr UINT IDD_POLYGONIZED_MESH_SETTINGS = 937;
// Shares 4876 with IDC_MPF_ALL: a radio of another dialog.
inline constexpr UINT IDC_MESH_POINT_OF_VIEW = 4876;
// Shares 4877 with IDC_MPF_SEARCH: a radio of another dialog.
inline constexpr UINT IDC_MESH_WORKING_FRAME = 4877;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_MESH_RESOLUTION = 4308;
// Shares 5372 with IDC_COLLIMATION_UNITS: a unit label of another dialog.
inline constexpr UINT IDC_MESH_UNITS = 5372;
// Surface dialogs that no command opens: "Points From Surface", "Generate Random Surface" and
// "Trimmed Surface Details".
inline constexpr UINT IDD_POINTS_FROM_SURF = 469;
inline constexpr UINT IDD_GENERATE_SURFACE = 339;
inline constexpr UINT IDD_TRIM_DETAILS = 627;
// Two further commands of the cloud properties that apply them as its "Apply" button does.
inline constexpr UINT IDC_CLOUD_APPLY_ALIAS1 = 820;
inline constexpr UINT IDC_CLOUD_APPLY_ALIAS2 = 821;

// ---- Multi-measure ----
inline constexpr UINT IDD_MULTI_MEASURE = 418;
inline constexpr UINT IDD_MULTI_MEASURE_OPTIONS = 420;
inline constexpr UINT IDC_MM_RESULT_NAME = 7600;
inline constexpr UINT IDC_MM_ACTUAL_TO_NOMINAL = 7601;
inline constexpr UINT IDC_MM_NOMINAL_TO_ACTUAL = 7602;
inline constexpr UINT IDC_MM_PROJECT = 7603;
inline constexpr UINT IDC_MM_HEADER = 7604;
inline constexpr UINT IDC_MM_UPPER_LIMIT = 7605;
inline constexpr UINT IDC_MM_LOWER_LIMIT = 7606;
inline constexpr UINT IDC_MM_SKIP_ANGLE = 7607;
inline constexpr UINT IDC_MM_LIST = 9300;
inline constexpr UINT IDC_MM_SINGLE_POINT = 9301;
inline constexpr UINT IDC_MM_START = 9302;
inline constexpr UINT IDC_MM_STOP = 9303;
inline constexpr UINT IDC_MM_POINT_AT = 9304;
inline constexpr UINT IDC_MM_CLEAR_RESULTS = 9305;
inline constexpr UINT IDC_MM_REPORTING = 9306;
inline constexpr UINT IDC_MM_MAKE_VECTOR_GROUP = 9307;
inline constexpr UINT IDC_MM_APPLY = 9308;
inline constexpr UINT IDC_MM_PROGRESS = 9309;
inline constexpr UINT IDC_MM_PROGRESS_TEXT = 9310;
inline constexpr UINT IDC_MM_FINISHED = 9311;
// "Make Vector Group" of the multi-measure window.
inline constexpr UINT IDD_MULTI_MEASURE_MAKE_VG = 9320;
inline constexpr UINT IDC_MMVG_NAME = 9321;
inline constexpr UINT IDC_MMVG_NONE = 9322;
inline constexpr UINT IDC_MMVG_MEASURED = 9323;
inline constexpr UINT IDC_MMVG_FAILED = 9324;
inline constexpr UINT IDC_MMVG_SKIPPED = 9325;
inline constexpr UINT IDC_MMVG_OK = 9326;
inline constexpr UINT IDC_MMVG_OUT_PLUS = 9327;
inline constexpr UINT IDC_MMVG_OUT_MINUS = 9328;

// ---- Read-out ("Big Text") window ----
inline constexpr UINT ID_VIEW_BIG_DATA_WINDOW = 33463;
inline constexpr UINT IDD_BIG_TEXT = 207;
inline constexpr UINT IDR_BIG_MENU = 831;
inline constexpr UINT IDD_CUSTOMIZE_BIG = 255;
inline constexpr UINT ID_BIG_CUSTOMIZE = 33011;
inline constexpr UINT ID_BIG_ALLOW_SIZING = 33381;
inline constexpr UINT ID_BIG_HOW_TO_RESIZE = 33382;
inline constexpr UINT ID_BIG_COPY_TEXT = 33147;
inline constexpr UINT ID_BIG_COPY_GRAPHICS = 33146;
inline constexpr UINT ID_BIG_BACK = 32857;
inline constexpr UINT ID_BIG_FORWARD = 33140;
inline constexpr UINT ID_BIG_LAST = 33237;
inline constexpr UINT IDC_BIG_BOXES = 9340;
inline constexpr UINT IDC_BIG_VISIBLE = 9341;
inline constexpr UINT IDC_BIG_FONT = 9342;
inline constexpr UINT IDC_BIG_TEXT_COLOR = 9343;
inline constexpr UINT IDC_BIG_DRAW_BORDER = 9344;
inline constexpr UINT IDC_BIG_BORDER_COLOR = 9345;
inline constexpr UINT IDC_BIG_FILL = 9346;
inline constexpr UINT IDC_BIG_BACKGROUND_COLOR = 9347;
inline constexpr UINT IDC_BIG_HIGHLIGHT_COLOR = 9348;
inline constexpr UINT IDC_BIG_APPLY = 9349;

// ---- Watch windows and their arrows ----
inline constexpr UINT IDD_WATCH_WINDOW = 658;
inline constexpr UINT IDR_WATCH_MENU = 855;
inline constexpr UINT IDD_WATCH_ARROW_SETTINGS = 861;
inline constexpr UINT IDD_WATCH_TRANSFORM = 30862; // 862 is IDD_CMM_GRAPHICS_SETTINGS
// The watch window's menu.
inline constexpr UINT ID_WATCH_PRECISION = 32775;
inline constexpr UINT ID_WATCH_FONT = 32773;
inline constexpr UINT ID_WATCH_TEXT_COLOR = 32779;
inline constexpr UINT ID_WATCH_BACKGROUND_COLOR = 32772;
inline constexpr UINT ID_WATCH_HIGHLIGHT_COLOR = 32774;
inline constexpr UINT ID_WATCH_ARROW_SETTINGS = 33553;
inline constexpr UINT ID_WATCH_HIDE_ROW_ITEMS = 33546;
inline constexpr UINT ID_WATCH_SHOW_ALL_ITEMS = 33548;
inline constexpr UINT ID_WATCH_CARTESIAN = 32869;
inline constexpr UINT ID_WATCH_CYLINDRIC = 33012;
inline constexpr UINT ID_WATCH_POLAR = 33317;
inline constexpr UINT ID_WATCH_FRAME_OF_REFERENCE = 33663;
inline constexpr UINT ID_WATCH_DEFAULT_TOLERANCE = 33549;
inline constexpr UINT ID_WATCH_PROJECTION_OPTIONS = 33547;
// "Watch Window Arrow Settings".
inline constexpr UINT IDC_ARROW_X = 7610;
inline constexpr UINT IDC_ARROW_Y = 7611;
inline constexpr UINT IDC_ARROW_Z = 7612;
inline constexpr UINT IDC_ARROW_MAGNITUDE = 7613;
inline constexpr UINT IDC_ARROW_MINIMUM_LENGTH = 7614;
inline constexpr UINT IDC_ARROW_MINIMUM_PIXELS = 7615;
inline constexpr UINT IDC_ARROW_MAXIMUM_LENGTH = 7616;
inline constexpr UINT IDC_ARROW_MAXIMUM_PIXELS = 7617;
inline constexpr UINT IDC_ARROW_RESTORE_DEFAULTS = 7618;
// "Watch Transformation": the values, then their labels, in the order X, Y, Z, Rx, Ry, Rz.
inline constexpr UINT IDC_WT_X = 7620;
inline constexpr UINT IDC_WT_Y = 7621;
inline constexpr UINT IDC_WT_Z = 7622;
inline constexpr UINT IDC_WT_RX = 7623;
inline constexpr UINT IDC_WT_RY = 7624;
inline constexpr UINT IDC_WT_RZ = 7625;
inline constexpr UINT IDC_WT_LABEL_X = 7626;
inline constexpr UINT IDC_WT_LABEL_Y = 7627;
inline constexpr UINT IDC_WT_LABEL_Z = 7628;
inline constexpr UINT IDC_WT_LABEL_RX = 7629;
inline constexpr UINT IDC_WT_LABEL_RY = 7630;
inline constexpr UINT IDC_WT_LABEL_RZ = 7631;
// "Theodolite Data Observer".
inline constexpr UINT IDD_THEODOLITE_OBSERVER = 618;
inline constexpr UINT IDC_THEO_SELECT_INSTRUMENTS = 4069;
inline constexpr UINT IDC_THEO_SEND_DRIVE_ANGLES = 824;
inline constexpr UINT IDC_THEO_CONTINUOUS_QUERY = 825;
inline constexpr UINT IDC_THEO_WATCH_WINDOWS = 4070;
inline constexpr UINT IDC_THEO_GOAL_POINT = 4075;
inline constexpr UINT IDC_THEO_LINES = 4587;
inline constexpr UINT IDC_THEO_MODE_MEASUREMENT = 4876;
inline constexpr UINT IDC_THEO_MODE_ANGLE_VECTORS = 4877;
inline constexpr UINT IDC_THEO_MODE_GOAL_ANGLES = 4878;
inline constexpr UINT IDC_THEO_MODE_DELTA_ANGLES = 4879;
inline constexpr UINT IDC_THEO_DRAW_CURRENT_POINT = 4109;
// "Theodolite Uncertainty" and "Tracker / EDM Theodolite Uncertainty".
inline constexpr UINT IDD_UNCERT_THEO = 617;
inline constexpr UINT IDD_UNCERT_EDM = 310;
inline constexpr UINT IDC_UNCERT_HORIZONTAL = 4308;
inline constexpr UINT IDC_UNCERT_VERTICAL = 4324;
inline constexpr UINT IDC_UNCERT_DISTANCE_CONSTANT = 4325;
inline constexpr UINT IDC_UNCERT_DISTANCE_PPM = 4326;
inline constexpr UINT IDD_DIGITAL_LEVEL_UNCERTAINTY = 294;
// Shares 4325 with IDC_UNCERT_DISTANCE_CONSTANT: a field of another dialog.
inline constexpr UINT IDC_LEVEL_ELEVATION_ERROR = 4325;
inline constexpr UINT IDD_LEVEL_SHOT = 383;

// ---- Automatic measurement mode ("Auto Measurement Mode", "Automeasure Delay Settings") ----
inline constexpr UINT IDD_BUILD = 212;
inline constexpr UINT IDD_BUILD_MULTI_PASS = 213;
inline constexpr UINT IDR_BUILD_ROW_MENU = 832;
inline constexpr UINT IDR_BUILD_EXPORT_MENU = 875;
inline constexpr UINT ID_BUILD_ANCHOR_POINT = 33000;
inline constexpr UINT ID_BUILD_IGNORED_POINT = 33177;
inline constexpr UINT ID_BUILD_EXPORT_ASCII = 33594;
inline constexpr UINT ID_BUILD_EXPORT_EXCEL = 33595;
// The status pictures of the point grid: plain, anchor, ignored, measured.
inline constexpr UINT IDB_BUILD_PLAIN = 116;
inline constexpr UINT IDB_BUILD_ANCHOR = 111;
inline constexpr UINT IDB_BUILD_IGNORED = 121;
inline constexpr UINT IDB_BUILD_MEASURED = 117;
inline constexpr UINT IDC_BUILD_GRID = 4485;
inline constexpr UINT IDC_BUILD_MEASURE_ANCHORS = 7660;
inline constexpr UINT IDC_BUILD_LOCATE = 7661;
inline constexpr UINT IDC_BUILD_STOP_ORIENT = 7662;
inline constexpr UINT IDC_BUILD_SINGLE_POINT = 7663;
inline constexpr UINT IDC_BUILD_NEXT_PASS = 7664;
inline constexpr UINT IDC_BUILD_ENTIRE_PASS = 7665;
inline constexpr UINT IDC_BUILD_MULTI_PASS = 7666;
inline constexpr UINT IDC_BUILD_STOP = 7667;
inline constexpr UINT IDC_BUILD_AUTO_INCREMENT = 7668;
inline constexpr UINT IDC_BUILD_HALT_FAILED = 7669;
inline constexpr UINT IDC_BUILD_HALT_TOLERANCE = 7670;
inline constexpr UINT IDC_BUILD_MARK_FAILED = 7671;
inline constexpr UINT IDC_BUILD_MEASURE_MANUALLY = 7672;
inline constexpr UINT IDC_BUILD_GROUP = 7673;
inline constexpr UINT IDC_BUILD_TOLERANCE = 7674;
inline constexpr UINT IDC_BUILD_APPLY = 7675;
inline constexpr UINT IDC_BUILD_PRINT = 7676;
inline constexpr UINT IDC_BUILD_APPEND_REPORT = 7677;
inline constexpr UINT IDC_BUILD_EXPORT = 7678;
inline constexpr UINT IDC_BUILD_WATCH = 7679;
inline constexpr UINT IDC_BUILD_MEASUREMENT_DELAY = 7680;
inline constexpr UINT IDC_BUILD_PASS_DELAY = 7681;

// "Sort Point Group": criterion radios 4876 and 4879, order radios 4877 and 4878, and nine
// coordinate radios from Cartesian X (4880) to polar Phi (4888).
inline constexpr UINT IDD_SORT_POINT_GROUP = 893;
// Shares 4876 with IDC_MPF_ALL: a radio of another dialog.
inline constexpr UINT IDC_SORT_BY_NAME = 4876;
// Shares 4877 with IDC_MPF_SEARCH: a radio of another dialog.
inline constexpr UINT IDC_SORT_ASCENDING = 4877;
inline constexpr UINT IDC_SORT_DESCENDING = 4878;
inline constexpr UINT IDC_SORT_BY_COORDINATE = 4879;
inline constexpr UINT IDC_SORT_FIRST_COORDINATE = 4880;
// Construct > Point(s), Construct > Vector Group, Query > Points to and Analysis > Coordinate
// Uncertainty commands of the point constructions and circle deviations.
inline constexpr UINT ID_POINTS_PLANE_SECTION_CROSSING = 32976;
inline constexpr UINT ID_POINTS_SHIFT_IN_DIRECTION = 32983;
inline constexpr UINT ID_POINTS_SHIFT_CYLINDRIC = 33424;
inline constexpr UINT ID_POINTS_COPY_TO_NEW_GROUP = 32964;
inline constexpr UINT ID_POINTS_LAYOUT_GRID = 32970;
// Construct > Point(s) and Construct > Point Cloud commands that construct from existing objects.
inline constexpr UINT ID_POINTS_CENTER_CIRCLE = 32942;
inline constexpr UINT ID_POINTS_CENTER_LINE = 32943;
inline constexpr UINT ID_POINTS_CENTER_SPHERE = 32944;
inline constexpr UINT ID_POINTS_FIT_TO_POINTS = 32947;
inline constexpr UINT ID_POINTS_CENTER_CYLINDER = 32958;
inline constexpr UINT ID_POINTS_FILTER_CLOUDS_TO_PLANE = 32959;
inline constexpr UINT ID_POINTS_FILTER_CLOUDS_TO_POINTS = 32960;
inline constexpr UINT ID_POINTS_MESH_SURFACES_IN_UV = 32962;
inline constexpr UINT ID_POINTS_PICK_CLOUD_POINTS = 32963;
inline constexpr UINT ID_POINTS_MOVE_TO_NEW_GROUP = 32965;
inline constexpr UINT ID_POINTS_INTERSECTION_2_LINES = 32966;
inline constexpr UINT ID_POINTS_INTERSECTION_LINE_AND_PLANE = 32967;
inline constexpr UINT ID_POINTS_PATCH_SHIFT_HOLE_CENTER = 32973;
inline constexpr UINT ID_POINTS_PATCH_SHIFT_SINGLE_POINT = 32974;
inline constexpr UINT ID_POINTS_PATCH_SHIFT_SLOT = 32975;
inline constexpr UINT ID_POINTS_PROJECT_TO_CURVES = 32977;
inline constexpr UINT ID_POINTS_PROJECT_PARALLEL_TO_AXIS = 32978;
inline constexpr UINT ID_POINTS_PROJECT_TO_OBJECTS = 32979;
inline constexpr UINT ID_POINTS_PROJECT_POLAR_FROM_ORIGIN = 32980;
inline constexpr UINT ID_POINTS_PROJECT_RADIAL_FROM_AXIS = 32981;
inline constexpr UINT ID_POINTS_SCALE = 32982;
inline constexpr UINT ID_POINTS_SUBSET_GREATEST_SPACING = 33142;
inline constexpr UINT ID_POINTS_INTERSECTION_2_BSPLINES = 33231;
inline constexpr UINT ID_POINTS_INTERSECTION_BSPLINE_AND_SURFACES = 33232;
inline constexpr UINT ID_POINTS_INTERSECTION_LINE_AND_CIRCLE = 33233;
inline constexpr UINT ID_POINTS_INTERSECTION_AXES_AND_SURFACES = 33234;
inline constexpr UINT ID_POINTS_COPY_EXCLUDING_OBSCURED = 33306;
inline constexpr UINT ID_POINTS_FROM_VECTORS = 33307;
inline constexpr UINT ID_CLOUD_FROM_CLOUD_POINTS = 33309;
inline constexpr UINT ID_CLOUD_FROM_CLOUDS = 33310;
inline constexpr UINT ID_CLOUD_FROM_POINT_GROUP = 33311;
inline constexpr UINT ID_UNCERTAINTY_FIELD_POINT_GROUPS = 33607;
inline constexpr UINT ID_VECTOR_GROUP_FROM_VECTOR_GROUPS = 32999;
inline constexpr UINT ID_QUERY_POINTS_TO_CIRCLE = 33572;
inline constexpr UINT ID_RELATIONSHIP_POINT_TO_POINT = 33564;
inline constexpr UINT IDD_RELATIONSHIP_REPORT = 490;
inline constexpr UINT IDD_REPORT_OPTIONS_PTS_TO_OBJS = 502;
inline constexpr UINT IDC_PTO_REPORT_SUMMARY = 4460;
inline constexpr UINT IDC_PTO_REPORT_COMPLETE = 4458;
inline constexpr UINT IDC_PTO_REPORT_COMPLETE_WITH_SUMMARY = 4459;
inline constexpr UINT IDD_REPORT_OPTIONS_AB_DELTA = 497;
inline constexpr UINT IDC_ABD_POINT_A = 4139;
inline constexpr UINT IDC_ABD_POINT_B = 4145;
inline constexpr UINT IDC_ABD_DELTA = 4109;
inline constexpr UINT IDC_ABD_MAGNITUDE = 4115;
inline constexpr UINT IDC_ABD_X = 4112;
inline constexpr UINT IDC_ABD_Y = 4113;
inline constexpr UINT IDC_ABD_Z = 4114;
inline constexpr UINT IDC_ABD_SORT_BY_NAME = 4111;
inline constexpr UINT IDC_ABD_SINGLE_LINE = 4876;
inline constexpr UINT IDC_ABD_MULTI_LINE_HORIZONTAL = 4885;
inline constexpr UINT IDC_ABD_MULTI_LINE_VERTICAL = 4886;
inline constexpr UINT IDC_ABD_NO_FORMAT = 5424;
inline constexpr UINT IDC_ABD_TOLERANCE_FIELDS = 4110;
inline constexpr UINT IDC_ABD_SUMMARY_TABLE = 4116;
// The "Default Settings" buttons of the per-item report options dialogs.
inline constexpr UINT IDC_RO_MAKE_DEFAULT = 5564;
inline constexpr UINT IDC_RO_APPLY_TO_ALL = 5565;
// "Report Options for an Axis".
inline constexpr UINT IDD_REPORT_OPTIONS_AXIS = 499;
inline constexpr UINT IDC_RO_AXIS_NORMAL = 4109;
inline constexpr UINT IDC_RO_AXIS_PROJECTED_ANGLES = 4136;
// "Frame Report Options".
inline constexpr UINT IDD_REPORT_OPTIONS_FRAME = 500;
inline constexpr UINT IDC_RO_FRAME_FIXED_ANGLES = 4109;
inline constexpr UINT IDC_RO_FRAME_X_UNIT = 4110;
inline constexpr UINT IDC_RO_FRAME_X_PROJECTED = 4140;
inline constexpr UINT IDC_RO_FRAME_Y_UNIT = 4148;
inline constexpr UINT IDC_RO_FRAME_Y_PROJECTED = 4156;
inline constexpr UINT IDC_RO_FRAME_Z_UNIT = 4157;
inline constexpr UINT IDC_RO_FRAME_Z_PROJECTED = 4158;
inline constexpr UINT IDC_RO_FRAME_NONE = 4069;
inline constexpr UINT IDC_RO_FRAME_ALL = 4085;
// "Hole Check Report Options": eight switches in a row of ids.
inline constexpr UINT IDD_REPORT_OPTIONS_HOLE_CHECK = 501;
inline constexpr UINT IDC_RO_HOLE_DIAMETER = 4109;
inline constexpr UINT IDC_RO_HOLE_RADIUS = 4136;
inline constexpr UINT IDC_RO_HOLE_X = 4137;
inline constexpr UINT IDC_RO_HOLE_Y = 4138;
inline constexpr UINT IDC_RO_HOLE_Z = 4139;
inline constexpr UINT IDC_RO_HOLE_MAGNITUDE = 4145;
inline constexpr UINT IDC_RO_HOLE_ANGLE = 4147;
inline constexpr UINT IDC_RO_HOLE_STATISTICS = 4159;
// "Instrument Report Options".
inline constexpr UINT IDD_REPORT_OPTIONS_INSTRUMENT = 503;
inline constexpr UINT IDC_RO_INSTRUMENT_DETAILS = 4109;
// "Report Options" of a point group.
inline constexpr UINT IDD_REPORT_OPTIONS_XYZ_UNCERT = 498;
inline constexpr UINT IDC_RO_XYZ_COMPONENT_1 = 4109;
inline constexpr UINT IDC_RO_XYZ_COMPONENT_2 = 4110;
inline constexpr UINT IDC_RO_XYZ_COMPONENT_3 = 4111;
inline constexpr UINT IDC_RO_XYZ_OFFSETS = 4117;
inline constexpr UINT IDC_RO_XYZ_UNCERTAINTY = 4112;
inline constexpr UINT IDC_RO_XYZ_MEASUREMENTS = 4114;
inline constexpr UINT IDC_RO_XYZ_MEASUREMENT_DETAILS = 4144;
inline constexpr UINT IDC_RO_XYZ_POINTING_ERROR = 4115;
inline constexpr UINT IDC_RO_XYZ_NOTES = 4116;
inline constexpr UINT IDC_RO_XYZ_SORT_BY_NAME = 4113;
inline constexpr UINT IDC_RO_XYZ_CARTESIAN = 4240;
inline constexpr UINT IDC_RO_XYZ_CYLINDRICAL = 4241;
inline constexpr UINT IDC_RO_XYZ_POLAR = 4242;
inline constexpr UINT IDC_RR_IGNORE_TOLERANCES = 4109;
inline constexpr UINT IDC_RR_GRID = 4484;
inline constexpr UINT IDC_RR_PRINT = 4839;
inline constexpr UINT IDC_RR_EXCEL = 4413;
inline constexpr UINT IDC_RR_HTML = 4514;
// "Points to Objects Relationship" (DPtsToObjsProperties).
inline constexpr UINT IDD_PTS_TO_OBJS_PROPERTIES = 488;
inline constexpr UINT IDC_PTO_NAME = 4308;
inline constexpr UINT IDC_PTO_PROJECTION = 4069;
inline constexpr UINT IDC_PTO_TOLERANCE = 4070;
inline constexpr UINT IDC_PTO_REPORT_OPTIONS = 4071;
inline constexpr UINT IDC_PTO_FIT_WEIGHT = 5314;
inline constexpr UINT IDC_PTO_FIT_CONSTRAINTS = 4232;
inline constexpr UINT IDC_PTO_SUB_SAMPLE = 5187;
inline constexpr UINT IDC_PTO_OUTLIERS = 4751;
inline constexpr UINT IDC_PTO_AUTO_VECTORS = 4109;
inline constexpr UINT ID_RELATIONSHIP_POINTS_TO_OBJECTS = 33344;
inline constexpr UINT ID_RELATIONSHIP_GROUPS_TO_OBJECTS = 33335;
inline constexpr UINT ID_RELATIONSHIP_POINT_TO_OBJECT = 33565;
inline constexpr UINT ID_RELATIONSHIP_CLOUDS_TO_OBJECTS = 33362;
// Query > Point to > "Object", "Object (ignore offsets)"; "Point" is ID_KEY_CTRL_D.
inline constexpr UINT ID_QUERY_POINT_TO_OBJECT = 33349;
inline constexpr UINT ID_QUERY_POINT_TO_OBJECT_IGNORE_OFFSETS = 33662;
// Query > "Frame to Frame", "Object to Object Direction".
inline constexpr UINT ID_QUERY_FRAME_TO_FRAME = 33326;
inline constexpr UINT ID_QUERY_OBJECT_TO_OBJECT_DIRECTION = 33752;
// Point constructions: "Shift Points In Direction", "Shift Points In Cylindric Coordinates" (the
// radial shift uses IDC_SHIFT_DISTANCE) and "Make a Grid of Points".
inline constexpr UINT IDD_SHIFT_POINT = 583;
inline constexpr UINT IDD_SHIFT_POINTS_CYLINDRIC = 584;
inline constexpr UINT IDD_GRID_OF_POINTS = 462;
inline constexpr UINT IDC_SHIFT_COUNT = 5093;
inline constexpr UINT IDC_SHIFT_DIRECTION = 5100;
inline constexpr UINT IDC_SHIFT_DISTANCE = 4308;
inline constexpr UINT IDC_SHIFT_GROUP = 4309;
inline constexpr UINT IDC_SHIFT_PLANAR = 4337;
inline constexpr UINT IDC_GRID_X_MIN = 4308;
inline constexpr UINT IDC_GRID_X_MAX = 4324;
inline constexpr UINT IDC_GRID_X_COUNT = 4325;
inline constexpr UINT IDC_GRID_Y_MIN = 4311;
inline constexpr UINT IDC_GRID_Y_MAX = 4327;
inline constexpr UINT IDC_GRID_Y_COUNT = 4328;
inline constexpr UINT IDC_GRID_GROUP = 4309;
inline constexpr UINT IDC_GRID_PREFIX = 4313;
// "Query Points to Circle".
inline constexpr UINT IDD_QUERY_POINTS_TO_CIRCLE = 872;
inline constexpr UINT IDC_QPC_BASE_NAME = 5428;
inline constexpr UINT IDC_QPC_INSIDE = 5429;
inline constexpr UINT IDC_QPC_OUTSIDE = 4877;
inline constexpr UINT IDC_QPC_RADIAL = 5425;
inline constexpr UINT IDC_QPC_PLANAR = 5426;
inline constexpr UINT IDC_QPC_COMBINED = 5427;
inline constexpr UINT IDC_QPC_AUTO_SCALE = 5430;
inline constexpr UINT IDC_QPC_SCALE = 5431;
// "Point Tolerance".
inline constexpr UINT IDD_POINT_TOLERANCE = 467;
inline constexpr UINT IDC_PTOL_ADD = 4008;
inline constexpr UINT IDC_PTOL_DELETE = 4267;
inline constexpr UINT IDC_PTOL_PROPERTIES = 4855;
inline constexpr UINT IDC_PTOL_RELATIVE = 4462;
inline constexpr UINT IDC_PTOL_FRAME_NAME = 4464;
inline constexpr UINT IDC_PTOL_PICK_FRAME = 4812;
inline constexpr UINT IDC_PTOL_ACTIVE_FRAME = 4483;
inline constexpr UINT IDC_PTOL_TOLERANCE = 5242;
// "Query Results".
inline constexpr UINT IDD_QUERY_RESULTS = 479;
inline constexpr UINT IDC_QR_HEADING = 5231;
inline constexpr UINT IDC_QR_LINES = 4587;
inline constexpr UINT IDC_QR_APPEND = 4109;
inline constexpr UINT IDC_QR_CREATE_RELATIONSHIP = 4113;
// The two "Query Point To Surface Options" dialogs: one query's indicator style and probe offset,
// and the document's projection outputs.
inline constexpr UINT IDD_PT_TO_SURF_OPTS = 465;
inline constexpr UINT IDD_PT_TO_SURF_QUERY_OPTS = 466;
inline constexpr UINT IDC_PSQ_PROBE_TO_OBJECT = 4878;
inline constexpr UINT IDC_PSQ_OBJECT_TO_PROBE = 4879;
inline constexpr UINT IDC_PSQ_OFFSET_TO_TARGET = 4880;
inline constexpr UINT IDC_PSQ_TARGET_TO_OFFSET = 4881;
inline constexpr UINT IDC_PSQ_IGNORE_EDGES = 4109;
inline constexpr UINT IDC_PSQ_OFFSET_VALUE = 4740;
inline constexpr UINT IDC_PSQ_OVERRIDE = 4775;
inline constexpr UINT IDC_PSQ_ADD_THICKNESS = 4011;
inline constexpr UINT IDC_PSQ_THICKNESS = 4639;
inline constexpr UINT IDC_PSQ_TOLERANCE = 5241;
inline constexpr UINT IDC_PSQ_DRAW_ARROW = 4032;
inline constexpr UINT IDC_PSO_OFFSET_TO_TARGET = 4743;
inline constexpr UINT IDC_PSO_TARGET_TO_OFFSET = 4744;
inline constexpr UINT IDC_PSO_PROBE_TO_OBJECT = 4741;
inline constexpr UINT IDC_PSO_OBJECT_TO_PROBE = 4742;
inline constexpr UINT IDC_PSO_PROBE_POINTS = 4857;
inline constexpr UINT IDC_PSO_OFFSET_POINTS = 4858;
inline constexpr UINT IDC_PSO_OBJECT_POINTS = 4859;
inline constexpr UINT IDC_PSO_PREFIX_LABEL = 7991;
inline constexpr UINT IDC_PSO_PREFIX = 4837;
inline constexpr UINT IDC_PSO_IGNORE_EDGES = 4303;
inline constexpr UINT IDC_PSO_INFO = 5094;
inline constexpr UINT IDC_PSO_USE_TARGET = 4876;
inline constexpr UINT IDC_PSO_OVERRIDE = 4877;
inline constexpr UINT IDC_PSO_OVERRIDE_VALUE = 4740;
inline constexpr UINT IDC_PSO_ADD_THICKNESS = 4011;
inline constexpr UINT IDC_PSO_THICKNESS = 4639;
// The projection outputs' pictures, not chosen then chosen: probe to object, offset surface to
// target, object to probe, target to offset surface, probe, offset-surface and object points.
inline constexpr UINT IDB_PROJ_OFFSET_TO_TARGET = 138;
inline constexpr UINT IDB_PROJ_OFFSET_TO_TARGET_ON = 139;
inline constexpr UINT IDB_PROJ_PROBE_TO_OBJECT = 140;
inline constexpr UINT IDB_PROJ_PROBE_TO_OBJECT_ON = 141;
inline constexpr UINT IDB_PROJ_TARGET_TO_OFFSET = 142;
inline constexpr UINT IDB_PROJ_TARGET_TO_OFFSET_ON = 143;
inline constexpr UINT IDB_PROJ_OBJECT_TO_PROBE = 144;
inline constexpr UINT IDB_PROJ_OBJECT_TO_PROBE_ON = 145;
inline constexpr UINT IDB_PROJ_PROBE_POINTS = 146;
inline constexpr UINT IDB_PROJ_PROBE_POINTS_ON = 147;
inline constexpr UINT IDB_PROJ_OFFSET_POINTS = 148;
inline constexpr UINT IDB_PROJ_OFFSET_POINTS_ON = 149;
inline constexpr UINT IDB_PROJ_OBJECT_POINTS = 150;
inline constexpr UINT IDB_PROJ_OBJECT_POINTS_ON = 151;
// The control chart window: the chart control, the picked subgroup's label and the buttons.
inline constexpr UINT IDD_WIGGLE_PAD = 668;
inline constexpr UINT IDC_WIGGLE_CHART = 4870;
inline constexpr UINT IDC_WIGGLE_POINT_LABEL = 5124;
inline constexpr UINT ID_WIGGLE_OPTIONS = 33321;
inline constexpr UINT ID_WIGGLE_PRINT = 33320;
inline constexpr UINT ID_WIGGLE_JPG = 33322;
inline constexpr UINT ID_WIGGLE_COPY = 33323;
// "JPG Chart Export Options".
inline constexpr UINT IDD_WIGGLE_JPG = 667;
inline constexpr UINT IDC_WIGGLE_JPG_WIDTH = 4308;
inline constexpr UINT IDC_WIGGLE_JPG_HEIGHT = 4309;
inline constexpr UINT IDC_WIGGLE_JPG_QUALITY = 5051;
// "Chart Type": the kinds of a new control chart.
inline constexpr UINT IDD_CHART_TYPE = 231;
inline constexpr UINT IDC_CHART_TYPE_LIST = 4587;
// The chart dialogs: data sets of a vector group's chart, a report chart's window and its series.
inline constexpr UINT IDD_CHART_SERIES = 230;
inline constexpr UINT IDD_CHART_VG_DATA = 232;
inline constexpr UINT IDD_CHART_WINDOW = 233;
inline constexpr UINT IDC_CHART_SERIES_LIST = 4587;
inline constexpr UINT IDC_CHART_PRIMARY_NONE = 4893;
inline constexpr UINT IDC_CHART_PRIMARY_X = 4876;
inline constexpr UINT IDC_CHART_PRIMARY_Y = 4885;
inline constexpr UINT IDC_CHART_PRIMARY_Z = 4886;
inline constexpr UINT IDC_CHART_PRIMARY_MAGNITUDE = 4887;
inline constexpr UINT IDC_CHART_AUX_NONE = 4892;
inline constexpr UINT IDC_CHART_AUX_X = 4888;
inline constexpr UINT IDC_CHART_AUX_Y = 4889;
inline constexpr UINT IDC_CHART_AUX_Z = 4890;
inline constexpr UINT IDC_CHART_AUX_MAGNITUDE = 4891;
inline constexpr UINT IDR_CHART_MENU = 834;
inline constexpr UINT ID_CHART_PRINT = 32776;
inline constexpr UINT ID_CHART_PROPERTIES = 32777;
inline constexpr UINT ID_CHART_SERIES = 32778;
// The options dialogs of the control chart kinds; the bullseye dialog gives some ids other roles.
inline constexpr UINT IDD_WIGGLE_OPT_BULLSEYE = 664;
inline constexpr UINT IDD_WIGGLE_OPT_IXMR = 665;
inline constexpr UINT IDD_WIGGLE_OPT_RUN = 669;
inline constexpr UINT IDC_WIGGLE_NAME = 4308;
inline constexpr UINT IDC_WIGGLE_TITLE = 4309;
inline constexpr UINT IDC_WIGGLE_SUBTITLE = 4310;
inline constexpr UINT IDC_WIGGLE_RAINBOW = 4109;
inline constexpr UINT IDC_WIGGLE_SHOW_LIMITS = 4110;
inline constexpr UINT IDC_WIGGLE_MANUAL_ORIGIN = 4110;
inline constexpr UINT IDC_WIGGLE_ORDINATE = 4311;
inline constexpr UINT IDC_WIGGLE_ORIGIN_X = 4311;
inline constexpr UINT IDC_WIGGLE_HIGH_ON = 4111;
inline constexpr UINT IDC_WIGGLE_MANUAL_SCALE = 4111;
inline constexpr UINT IDC_WIGGLE_HIGH = 4312;
inline constexpr UINT IDC_WIGGLE_ORIGIN_Y = 4312;
inline constexpr UINT IDC_WIGGLE_LOW_ON = 4112;
inline constexpr UINT IDC_WIGGLE_LOW = 4314;
inline constexpr UINT IDC_WIGGLE_RADIUS = 4313;
inline constexpr UINT IDC_WIGGLE_RING1_ON = 4113;
inline constexpr UINT IDC_WIGGLE_RING1 = 4315;
inline constexpr UINT IDC_WIGGLE_RING2_ON = 4114;
inline constexpr UINT IDC_WIGGLE_RING2 = 4316;
inline constexpr UINT IDC_WIGGLE_X_LABEL = 4317;
inline constexpr UINT IDC_WIGGLE_Y_LABEL = 4318;
inline constexpr UINT IDC_WIGGLE_APPLY = 4069;
// The uncertainty network dialog: lists, commands, apply options and summary lines.
inline constexpr UINT IDD_TARVO = 636;
// "Callout Text": the text lines of a callout.
inline constexpr UINT IDD_CALLOUT_TEXT = 615;
inline constexpr UINT IDC_CALLOUT_TEXT_LINES = 4308;
// The layout dialogs of new point-label, group-comparison and vector callouts.
inline constexpr UINT IDD_CALLOUT_POINT_LABELS = 224;
inline constexpr UINT IDD_CALLOUT_GROUP_COMPARE_LAYOUT = 219;
inline constexpr UINT IDD_CALLOUT_VECTORS_LAYOUT = 227;
inline constexpr UINT IDC_CALLOUT_LAYOUT_COLLECTION = 4145;
inline constexpr UINT IDC_CALLOUT_LAYOUT_GROUP = 4109;
inline constexpr UINT IDC_CALLOUT_LAYOUT_ITEM = 4136;
inline constexpr UINT IDC_CALLOUT_LAYOUT_ROW1 = 4137;
inline constexpr UINT IDC_CALLOUT_LAYOUT_ROW2 = 4138;
inline constexpr UINT IDC_CALLOUT_LAYOUT_ROW3 = 4139;
inline constexpr UINT IDC_CALLOUT_LAYOUT_MAGNITUDE = 4147;
inline constexpr UINT IDC_CALLOUT_LAYOUT_CARTESIAN = 4240;
inline constexpr UINT IDC_CALLOUT_LAYOUT_CYLINDRICAL = 4241;
inline constexpr UINT IDC_CALLOUT_LAYOUT_SPHERICAL = 4242;
inline constexpr UINT IDC_CALLOUT_LAYOUT_HORIZONTAL = 4308;
inline constexpr UINT IDC_CALLOUT_LAYOUT_VERTICAL = 4337;
inline constexpr UINT IDC_CALLOUT_LAYOUT_APPLY = 4069;
// "Vector Callout": the shown names and rows of one vector callout, or of several together.
inline constexpr UINT IDD_CALLOUT_VECTOR = 226;
inline constexpr UINT IDC_CALLOUT_VECTOR_COLLECTION = 4110;
inline constexpr UINT IDC_CALLOUT_VECTOR_GROUP = 4140;
inline constexpr UINT IDC_CALLOUT_VECTOR_NAME = 4148;
inline constexpr UINT IDC_CALLOUT_VECTOR_DX = 4109;
inline constexpr UINT IDC_CALLOUT_VECTOR_DY = 4136;
inline constexpr UINT IDC_CALLOUT_VECTOR_DZ = 4137;
inline constexpr UINT IDC_CALLOUT_VECTOR_MAG = 4138;
inline constexpr UINT IDC_CALLOUT_VECTOR_HEADING = 5103;
inline constexpr UINT IDC_CALLOUT_VECTOR_NOTES = 5104;
inline constexpr UINT IDC_CALLOUT_VECTOR_EDIT = 4069;
// "Point Callout Properties" and "Point Compare Callout Properties": several selected callouts at once.
inline constexpr UINT IDD_CALLOUT_MULTI_POINT = 873;
inline constexpr UINT IDD_CALLOUT_MULTI_POINT_COMPARE = 874;
inline constexpr UINT IDC_CALLOUT_MULTI_COLLECTION = 4136;
inline constexpr UINT IDC_CALLOUT_MULTI_GROUP = 4109;
inline constexpr UINT IDC_CALLOUT_MULTI_TARGET = 4113;
inline constexpr UINT IDC_CALLOUT_MULTI_X = 4110;
inline constexpr UINT IDC_CALLOUT_MULTI_Y = 4111;
inline constexpr UINT IDC_CALLOUT_MULTI_Z = 4112;
inline constexpr UINT IDC_CALLOUT_MULTI_UX = 4140;
inline constexpr UINT IDC_CALLOUT_MULTI_UY = 4141;
inline constexpr UINT IDC_CALLOUT_MULTI_UZ = 4142;
inline constexpr UINT IDC_CALLOUT_MULTI_UMAG = 4143;
inline constexpr UINT IDC_CALLOUT_MULTI_CARTESIAN = 4240;
inline constexpr UINT IDC_CALLOUT_MULTI_CYLINDRICAL = 4241;
inline constexpr UINT IDC_CALLOUT_MULTI_SPHERICAL = 4242;
inline constexpr UINT IDC_CALLOUT_MULTI_COLLECTION2 = 4144;
inline constexpr UINT IDC_CALLOUT_MULTI_GROUP2 = 4114;
inline constexpr UINT IDC_CALLOUT_MULTI_TARGET2 = 4115;
inline constexpr UINT IDC_CALLOUT_MULTI_MAG = 4120;
// "Point Callout" and "Point Compare Callout": one point or comparison callout's properties.
inline constexpr UINT IDD_CALLOUT_POINT = 222;
inline constexpr UINT IDD_CALLOUT_POINT_COMPARE = 223;
inline constexpr UINT IDC_CALLOUT_POINT_COLLECTION_NAME = 4337;
inline constexpr UINT IDC_CALLOUT_POINT_GROUP_NAME = 4308;
inline constexpr UINT IDC_CALLOUT_POINT_TARGET_NAME = 4324;
inline constexpr UINT IDC_CALLOUT_POINT_COLLECTION2_NAME = 4325;
inline constexpr UINT IDC_CALLOUT_POINT_GROUP2_NAME = 4310;
inline constexpr UINT IDC_CALLOUT_POINT_TARGET2_NAME = 4326;
inline constexpr UINT IDC_CALLOUT_POINT_COMMENT_X = 4309;
inline constexpr UINT IDC_CALLOUT_POINT_COMMENT_Y = 4335;
inline constexpr UINT IDC_CALLOUT_POINT_COMMENT_Z = 4336;
inline constexpr UINT IDC_CALLOUT_POINT_EDIT = 4069;
// "SPC Chart Callout Properties": title, chart kind, box size and the value sources.
inline constexpr UINT IDD_CALLOUT_SPC = 225;
inline constexpr UINT IDC_CALLOUT_SPC_TITLE = 4308;
inline constexpr UINT IDC_CALLOUT_SPC_HISTOGRAM = 4876;
inline constexpr UINT IDC_CALLOUT_SPC_RUN_CHART = 4877;
inline constexpr UINT IDC_CALLOUT_SPC_WIDTH = 4309;
inline constexpr UINT IDC_CALLOUT_SPC_HEIGHT = 4313;
inline constexpr UINT IDC_CALLOUT_SPC_APPLY = 4071;
inline constexpr UINT IDC_CALLOUT_SPC_APPLY_ALL = 4069;
inline constexpr UINT IDC_CALLOUT_SPC_LOAD = 4070;
inline constexpr UINT IDC_CALLOUT_SPC_RANDOM = 4075;
// "Auto-arrange Callouts": the arrangement operations on a callout page.
inline constexpr UINT IDD_ARRANGE_CALLOUTS = 218;
inline constexpr UINT IDC_ARRANGE_RADIALLY = 4069;
inline constexpr UINT IDC_ARRANGE_OPTIMIZE = 4085;
inline constexpr UINT IDC_ARRANGE_UNDO = 4087;
// "Callout Page Properties" and its "Callout Visibility Control".
inline constexpr UINT IDD_CALLOUT_PAGE = 221;
inline constexpr UINT IDC_CALLOUT_PAGE_BORDER = 4308;
inline constexpr UINT IDC_CALLOUT_PAGE_LEADER = 4337;
inline constexpr UINT IDC_CALLOUT_PAGE_DIVIDE = 4109;
inline constexpr UINT IDC_CALLOUT_PAGE_HEADING = 5093;
inline constexpr UINT IDC_CALLOUT_PAGE_LOCK = 4110;
inline constexpr UINT IDC_CALLOUT_PAGE_RECALL_FRAME = 4136;
inline constexpr UINT IDC_CALLOUT_PAGE_FONT = 4069;
inline constexpr UINT IDC_CALLOUT_PAGE_SAVE_VIEW = 4072;
inline constexpr UINT IDC_CALLOUT_PAGE_LAYERS = 4070;
inline constexpr UINT IDD_CALLOUT_VISIBILITY_LAYERS = 220;
inline constexpr UINT IDC_CALLOUT_LAYER_NAME = 4308;
inline constexpr UINT IDC_CALLOUT_LAYER_ONLY = 4109;
inline constexpr UINT IDC_CALLOUT_LAYER_ADD = 4069;
inline constexpr UINT IDC_CALLOUT_LAYER_UPDATE = 4070;
inline constexpr UINT IDC_TARVO_INSTRUMENTS = 4528;
inline constexpr UINT IDC_TARVO_POINTS = 4827;
inline constexpr UINT IDC_TARVO_EXPORT_EXCEL = 4419;
inline constexpr UINT IDC_TARVO_EXPORT_HTML = 4420;
inline constexpr UINT IDC_TARVO_EXPORT_TEXT = 4421;
inline constexpr UINT IDC_TARVO_UNCERTAINTY_LINE = 5189;
inline constexpr UINT IDC_TARVO_POINT_ERROR_LINE = 5188;
inline constexpr UINT IDC_TARVO_MAKE_COMPOSITE = 4109;
inline constexpr UINT IDC_TARVO_COMPOSITE_NAME = 4308;
inline constexpr UINT IDC_TARVO_MAKE_FIELDS = 4110;
inline constexpr UINT IDC_TARVO_APPLY_TRANSFORMS = 4111;
inline constexpr UINT IDC_TARVO_SAMPLE_COUNT = 4309;
inline constexpr UINT IDC_TARVO_USE_TIME_LIMIT = 4112;
inline constexpr UINT IDC_TARVO_TIME_LIMIT = 4310;
inline constexpr UINT IDC_TARVO_SAMPLES_LINE = 5261;
inline constexpr UINT IDC_TARVO_APPEND_REPORT = 4140;
inline constexpr UINT IDC_TARVO_TIMING_LINE = 5058;
inline constexpr UINT IDC_TARVO_ANALYSIS_TIME_LINE = 5262;
inline constexpr UINT IDC_TARVO_AUTO_SOLVE_ON_OPEN = 4113;
inline constexpr UINT IDC_TARVO_DEACTIVATE_ZERO = 4141;
inline constexpr UINT IDC_TARVO_SCALE_BAR_TEXT = 5004;
inline constexpr UINT IDC_TARVO_SCALE_BARS = 4075;
inline constexpr UINT IDC_TARVO_BEST_FIT = 5561;
inline constexpr UINT IDC_TARVO_BEST_FIT_SOLVE = 4085;
inline constexpr UINT IDC_TARVO_SOLVE = 4069;
inline constexpr UINT IDC_TARVO_INSTRUMENT_SETTINGS = 4071;
inline constexpr UINT IDC_TARVO_TRIM = 4073;
inline constexpr UINT IDC_TARVO_EXCLUDE = 4089;
inline constexpr UINT IDC_TARVO_AUTO_SOLVE = 4074;
inline constexpr UINT IDC_TARVO_BEGIN = 4070;
inline constexpr UINT IDC_TARVO_INSTRUMENT_ANALYSIS = 4072;
inline constexpr UINT IDC_TARVO_COVARIANCE = 4076;
inline constexpr UINT IDI_TARVO_EXCEL = 683;
inline constexpr UINT IDI_TARVO_HTML = 712;
inline constexpr UINT IDI_TARVO_TEXT = 805;
// The network's smaller dialogs: instrument settings, trimming, scale bars, the instrument
// uncertainty analysis and the properties of a network instrument or point.
inline constexpr UINT IDD_TARVO_INST_NOM_PROP = 638;
inline constexpr UINT IDD_TARVO_INST_VX_PROP = 639;
inline constexpr UINT IDD_TARVO_INST_UNCERTAINTY = 640;
inline constexpr UINT IDD_TARVO_INSTRUMENT_SETTINGS = 641;
inline constexpr UINT IDD_TARVO_POINT_PROP = 642;
inline constexpr UINT IDD_TARVO_SCALE_BARS = 643;
inline constexpr UINT IDD_TARVO_TRIM = 644;
inline constexpr UINT IDD_TARVO_GEOMETRY_FIT = 637;
inline constexpr UINT IDC_TARVO_GEOMETRY_INFO = 5133;
inline constexpr UINT IDC_TARVO_FIT_SPHERE = 4876;
inline constexpr UINT IDC_TARVO_FIT_PLANE = 4885;
inline constexpr UINT IDC_TARVO_FIT_CIRCLE = 4886;
inline constexpr UINT IDC_TARVO_FIT_CYLINDER = 4887;
inline constexpr UINT IDC_TARVO_FIT_LINE = 4888;
inline constexpr UINT IDC_TARVO_FIT_PARABOLOID = 4889;
inline constexpr UINT IDC_TARVO_MOVING = 4109;
inline constexpr UINT IDC_TARVO_FREE_SCALE = 4110;
inline constexpr UINT IDC_TARVO_FREE_X = 4111;
inline constexpr UINT IDC_TARVO_FREE_Y = 4141;
inline constexpr UINT IDC_TARVO_FREE_Z = 4149;
inline constexpr UINT IDC_TARVO_FREE_RX = 4150;
inline constexpr UINT IDC_TARVO_FREE_RY = 4151;
inline constexpr UINT IDC_TARVO_FREE_RZ = 4152;
inline constexpr UINT IDC_TARVO_LEVEL_Z = 4153;
inline constexpr UINT IDC_TARVO_LEVEL_RX = 4154;
inline constexpr UINT IDC_TARVO_LEVEL_RY = 4155;
inline constexpr UINT IDC_TARVO_RESET_TRANSFORMS = 4069;
inline constexpr UINT IDC_TARVO_CHECK_ALL = 4070;
inline constexpr UINT IDC_TARVO_UNCHECK_ALL = 4084;
inline constexpr UINT IDC_TARVO_CHECK_ALL_BUT_ONE = 4075;
inline constexpr UINT IDC_TARVO_APPLY_TO_ALL = 4071;
inline constexpr UINT IDC_TARVO_APPLY_TO_LEVELS = 4088;
inline constexpr UINT IDC_TARVO_SET_WEIGHTS = 4072;
inline constexpr UINT IDC_TARVO_SET_LEVEL_WEIGHTS = 4086;
inline constexpr UINT IDC_TARVO_TRIM_THRESHOLD = 4308;
inline constexpr UINT IDC_TARVO_TRIM_MEASUREMENTS = 4876;
inline constexpr UINT IDC_TARVO_TRIM_POINTS = 4885;
inline constexpr UINT IDC_TARVO_TRIM_WEIGHT = 4877;
inline constexpr UINT IDC_TARVO_TRIM_REMOVE = 4888;
inline constexpr UINT IDC_TARVO_SCALE_BAR_LIST = 4827;
inline constexpr UINT IDC_TARVO_WEIGHT = 4308;
inline constexpr UINT IDC_TARVO_SCALE_BAR_APPLY = 4069;
inline constexpr UINT IDC_TARVO_CHART_U1 = 4876;
inline constexpr UINT IDC_TARVO_CHART_U2 = 4885;
inline constexpr UINT IDC_TARVO_CHART_U3 = 4886;
inline constexpr UINT IDC_TARVO_GROUPS = 4588;
inline constexpr UINT IDC_TARVO_REPORT_LIST = 4587;
inline constexpr UINT IDC_TARVO_EXPORT_ALL_GROUPS = 4069;
inline constexpr UINT IDC_TARVO_SHOW_CHART = 4070;
inline constexpr UINT IDC_TARVO_EXPORT_GROUP = 4084;
inline constexpr UINT IDC_TARVO_NAME = 5119;
inline constexpr UINT IDC_TARVO_WORKING_FRAME_ERRORS = 4876;
inline constexpr UINT IDC_TARVO_COMPONENT_ERRORS = 4885;
inline constexpr UINT IDC_TARVO_COMPONENT_WEIGHT1 = 4309;
inline constexpr UINT IDC_TARVO_COMPONENT_WEIGHT2 = 4335;
inline constexpr UINT IDC_TARVO_COMPONENT_WEIGHT3 = 4336;
inline constexpr UINT IDC_TARVO_COMPONENT_LABEL1 = 5108;
inline constexpr UINT IDC_TARVO_COMPONENT_LABEL2 = 5109;
inline constexpr UINT IDC_TARVO_COMPONENT_LABEL3 = 5110;
inline constexpr UINT IDC_TARVO_COMPONENT_UNCERTAINTY = 4069;
inline constexpr UINT IDC_TARVO_OBSERVATIONS = 4650;
inline constexpr UINT IDC_TARVO_POSITION_TEXT = 5094;
inline constexpr UINT IDC_TARVO_STATISTICS_TEXT = 5111;
inline constexpr UINT IDC_TARVO_COPY_SELECTIONS = 4069;
// "Target/Point Selection": the job's points as a tree of collections, point groups and points.
inline constexpr UINT IDD_SELECT_TARGETS = 575;
inline constexpr UINT IDC_SELECT_TARGETS_TREE = 8700;
inline constexpr UINT IDC_SELECT_TARGETS_EXPAND = 8701;
inline constexpr UINT IDC_SELECT_TARGETS_COLLAPSE = 8702;
inline constexpr UINT IDC_SELECT_TARGETS_GROUP = 8703;
inline constexpr UINT IDC_SELECT_TARGETS_ALL = 8704;
inline constexpr UINT IDC_SELECT_TARGETS_NONE = 8705;
inline constexpr UINT IDC_SELECT_TARGETS_WILDCARD = 8706;
// The same tree over the vectors of vector groups.
inline constexpr UINT IDD_SELECT_VECTORS = 577;
// "Units": the job's units, the transformation dialogs' steps and the solvers' settings. The two
// radio groups serve "Define Units of Measure" too.
inline constexpr UINT IDD_UNITS_PAGE = 371;
inline constexpr UINT IDD_DEFINE_UNITS = 938;
inline constexpr UINT IDC_UNITS_METERS = 4876;
inline constexpr UINT IDC_UNITS_CENTIMETERS = 4877;
inline constexpr UINT IDC_UNITS_MILLIMETERS = 4878;
inline constexpr UINT IDC_UNITS_FEET = 4879;
inline constexpr UINT IDC_UNITS_INCHES = 4880;
inline constexpr UINT IDC_UNITS_FAHRENHEIT = 4881;
inline constexpr UINT IDC_UNITS_CELSIUS = 4882;
inline constexpr UINT IDC_UNITS_POSITION_STEP = 4830;
inline constexpr UINT IDC_UNITS_ROTATION_STEP = 4937;
inline constexpr UINT IDC_UNITS_IDLE_COUNTS = 4308;
inline constexpr UINT IDC_UNITS_EDIT_WEIGHTS = 4069;
inline constexpr UINT IDC_UNITS_LENGTH_TOLERANCE = 4309;
inline constexpr UINT IDC_UNITS_ANGULAR_TOLERANCE = 4313;
inline constexpr UINT IDC_UNITS_LENGTH_PERTURBATION = 4317;
inline constexpr UINT IDC_UNITS_ANGULAR_PERTURBATION = 4321;
inline constexpr UINT IDC_UNITS_DAMPING = 4333;
// "Analysis": uncertainty, prior shots, reporting tolerances and geometry fits of the job.
inline constexpr UINT IDD_ANALYSIS_PAGE = 178;
inline constexpr UINT IDC_ANALYSIS_CONFIDENCE = 4217;
inline constexpr UINT IDC_ANALYSIS_SAMPLES = 4308;
inline constexpr UINT IDC_ANALYSIS_CLOUD_RATIO = 4310;
inline constexpr UINT IDC_ANALYSIS_GAUSSIAN = 4111;
inline constexpr UINT IDC_ANALYSIS_DRAW_LINES = 4110;
inline constexpr UINT IDC_ANALYSIS_PRIOR_DISABLE_ALL = 4563;
inline constexpr UINT IDC_ANALYSIS_PRIOR_DISABLE_FACE = 4877;
inline constexpr UINT IDC_ANALYSIS_PRIOR_KEEP = 4878;
inline constexpr UINT IDC_ANALYSIS_PRIOR_NEW_POINT = 4879;
inline constexpr UINT IDC_ANALYSIS_IGNORE_DISTANCES = 4109;
inline constexpr UINT IDC_ANALYSIS_POINTING_ERROR = 4311;
inline constexpr UINT IDC_ANALYSIS_UNCERTAINTY_TOLERANCE = 4313;
inline constexpr UINT IDC_ANALYSIS_MOVE_WITH_INSTRUMENT = 4112;
inline constexpr UINT IDC_ANALYSIS_FIT_PROFILES = 4069;
inline constexpr UINT IDC_ANALYSIS_FIT_IMMEDIATELY = 4113;
inline constexpr UINT IDC_ANALYSIS_CLOUD_THINNING = 5584;
// "Machine Configuration": folders, start-up units, parallel processing, backups, networking.
inline constexpr UINT IDD_DIRECTORIES_PAGE = 296;
inline constexpr UINT IDC_DIRECTORIES_LIST = 4587;
inline constexpr UINT IDC_DIRECTORIES_ROOT = 4061;
inline constexpr UINT IDC_DIRECTORIES_NO_TEMPLATE = 5575;
inline constexpr UINT IDC_DIRECTORIES_PARALLEL = 4797;
inline constexpr UINT IDC_DIRECTORIES_PROCESSORS = 4722;
inline constexpr UINT IDC_DIRECTORIES_RESTORE_POINTS = 4109;
inline constexpr UINT IDC_DIRECTORIES_RESTORE_ON_OPEN = 4110;
inline constexpr UINT IDC_DIRECTORIES_RESTORE_MINUTES = 4308;
inline constexpr UINT IDC_DIRECTORIES_REMOVE_DAYS = 4337;
inline constexpr UINT IDC_DIRECTORIES_MEASUREMENT_BACKUPS = 4111;
inline constexpr UINT IDC_DIRECTORIES_MEASUREMENT_MINUTES = 4309;
inline constexpr UINT IDC_DIRECTORIES_REMOTE_VIEWABLE = 5670;
// "Automation": the job's interaction level and the plan dialogs' modality.
inline constexpr UINT IDD_AUTOMATION_PAGE = 190;
inline constexpr UINT IDC_AUTOMATION_NORMAL = 4876;
inline constexpr UINT IDC_AUTOMATION_AUTOMATIC = 4877;
inline constexpr UINT IDC_AUTOMATION_SILENT = 4878;
inline constexpr UINT IDC_AUTOMATION_DIALOGS_DO_NOT_BLOCK = 4682;
// "Hidden-Point Bar Database": the job's hidden-point bars.
inline constexpr UINT IDD_HIDDEN_POINT_PAGE = 352;
inline constexpr UINT IDC_HIDDEN_POINT_BARS = 8400;
inline constexpr UINT IDC_HIDDEN_POINT_ADD = 8401;
inline constexpr UINT IDC_HIDDEN_POINT_DELETE = 8402;
inline constexpr UINT IDC_HIDDEN_POINT_A_TO_B = 8403;
inline constexpr UINT IDC_HIDDEN_POINT_B_TO_C = 8404;
inline constexpr UINT IDC_HIDDEN_POINT_A_TO_C = 8405;
inline constexpr UINT IDC_HIDDEN_POINT_TO_C = 8406;
inline constexpr UINT IDC_HIDDEN_POINT_TOLERANCE = 8407;
inline constexpr UINT IDC_HIDDEN_POINT_APPLY = 8408;
// "Pick Hidden Point Bar" and Construct > Point(s) > "Hidden Point Bar".
inline constexpr UINT IDD_PICK_HIDDEN_POINT = 448;
inline constexpr UINT IDC_PICK_HIDDEN_POINT_LIST = 8399;
// "Select Chart": one of a collection's charts.
inline constexpr UINT IDD_PICK_CHART = 447;
inline constexpr UINT IDC_PICK_CHART_LIST = 4587;
inline constexpr UINT ID_POINTS_HIDDEN_POINT_BAR = 32948;
// "Scale-Bar Database" with the bar editor, the type list and the type editor.
inline constexpr UINT IDD_SCALE_BARS_PAGE = 555;
inline constexpr UINT IDD_SCALE_BAR_EDITOR = 553;
inline constexpr UINT IDD_PICK_SCALE_TYPE = 451;
inline constexpr UINT IDD_SCALE_BAR_TYPE_EDITOR = 554;
inline constexpr UINT IDC_SCALE_BARS_LIST = 8409;
inline constexpr UINT IDC_SCALE_BARS_ADD = 820;
inline constexpr UINT IDC_SCALE_BARS_EDIT = 4995;
inline constexpr UINT IDC_SCALE_BARS_DELETE = 821;
inline constexpr UINT IDC_SCALE_BARS_TYPES = 4836;
inline constexpr UINT IDC_SCALE_BARS_EXPORT = 5668;
inline constexpr UINT IDC_SCALE_BARS_IMPORT = 5669;
inline constexpr UINT IDC_SCALE_BAR_BEGIN_COLLECTION = 4992;
inline constexpr UINT IDC_SCALE_BAR_BEGIN_GROUP = 4993;
inline constexpr UINT IDC_SCALE_BAR_BEGIN_POINT = 4994;
inline constexpr UINT IDC_SCALE_BAR_END_COLLECTION = 4996;
inline constexpr UINT IDC_SCALE_BAR_END_GROUP = 4997;
inline constexpr UINT IDC_SCALE_BAR_END_POINT = 4998;
inline constexpr UINT IDC_SCALE_BAR_LENGTH = 4999;
inline constexpr UINT IDC_SCALE_BAR_UNCERTAINTY = 5003;
inline constexpr UINT IDC_SCALE_BAR_PICK_TYPE = 4517;
inline constexpr UINT IDC_SCALE_TYPES_LIST = 8410;
inline constexpr UINT IDC_SCALE_TYPES_ADD = 4814;
inline constexpr UINT IDC_SCALE_TYPES_DELETE = 4815;
inline constexpr UINT IDC_SCALE_TYPES_EDIT = 4816;
inline constexpr UINT IDC_SCALE_TYPE_NAME = 5001;
inline constexpr UINT IDC_SCALE_TYPE_LENGTH = 5000;
inline constexpr UINT IDC_SCALE_TYPE_UNCERTAINTY = 5002;
// "Edit Text": lines of a plan argument or a report note.
inline constexpr UINT IDD_MP_MULTILINE_EDIT = 415;
inline constexpr UINT IDC_MP_MULTILINE_TEXT = 4380;
// "Decision": a running plan's question with up to three answer buttons.
inline constexpr UINT IDD_MP_USER_DECISION = 549;
inline constexpr UINT IDC_DECISION_BUTTON1 = 4069;
inline constexpr UINT IDC_DECISION_BUTTON2 = 4070;
inline constexpr UINT IDC_DECISION_BUTTON3 = 4071;
inline constexpr UINT IDC_DECISION_QUESTION = 5216;
inline constexpr UINT IDD_MP_GO_NO_GO = 412;
inline constexpr UINT IDC_MP_GO_NO_GO_MESSAGE = 5135;
inline constexpr UINT IDC_MP_GO_NO_GO_NOTE = 5107;
// "Ask User": a running plan's question with its answers in a drop-down.
inline constexpr UINT IDD_MP_USER_DECISION_PULLDOWN = 523;
inline constexpr UINT IDC_DECISION_PULLDOWN_QUESTION = 4874;
inline constexpr UINT IDC_DECISION_PULLDOWN_ANSWERS = 4217;
// "User Decision List": the answers of a decision list argument, each with its step.
inline constexpr UINT IDD_MP_DECISION_LIST = 548;
inline constexpr UINT IDC_DECISION_LIST = 4587;
inline constexpr UINT IDC_DECISION_LIST_ADD = 4069;
inline constexpr UINT IDC_DECISION_LIST_EDIT = 4087;
inline constexpr UINT IDC_DECISION_LIST_REMOVE = 4085;
// One answer of a decision list and the step it jumps to.
inline constexpr UINT IDD_MP_DECISION_ITEM = 525;
inline constexpr UINT IDC_DECISION_ITEM_TEXT = 4259;
inline constexpr UINT IDC_DECISION_ITEM_STEP = 4562;
inline constexpr UINT IDC_DECISION_ITEM_REFERENCE = 4069;
// "HTML Keyword Associations": the keywords of a custom HTML report with their values.
inline constexpr UINT IDD_MP_HTML_ASSOC_LIST = 529;
inline constexpr UINT IDC_HTML_ASSOC_LIST = 4587;
inline constexpr UINT IDC_HTML_ASSOC_LIST_ADD = 4069;
inline constexpr UINT IDC_HTML_ASSOC_LIST_EDIT = 4087;
inline constexpr UINT IDC_HTML_ASSOC_LIST_REMOVE = 4085;
// "HTML Association Item": one keyword and its value, each typed or a reference.
inline constexpr UINT IDD_MP_HTML_ASSOC_ITEM = 528;
inline constexpr UINT IDC_HTML_ASSOC_SYMBOL = 5200;
inline constexpr UINT IDC_HTML_ASSOC_SYMBOL_REFERENCE = 4070;
inline constexpr UINT IDC_HTML_ASSOC_VALUE = 5273;
inline constexpr UINT IDC_HTML_ASSOC_VALUE_REFERENCE = 4069;
// "MP Watcher": the record of the steps a plan runs.
inline constexpr UINT IDD_MP_STEP_DEBUGGER = 930;
inline constexpr UINT IDC_MP_STEP_DEBUGGER_GRID = 4272;
inline constexpr UINT IDC_MP_WATCHER_PRINT = 4069;
inline constexpr UINT IDC_MP_WATCHER_EXCEL = 4070;
inline constexpr UINT IDC_MP_WATCHER_PDF = 4071;
inline constexpr UINT IDC_MP_WATCHER_OPTIONS = 4072;
inline constexpr UINT IDC_MP_WATCHER_SEARCH = 4073;
// "MP Watcher Options": how many step blocks the watcher keeps.
inline constexpr UINT IDD_MP_WATCHER_OPTIONS = 934;
inline constexpr UINT IDC_MP_WATCHER_MAX_STEPS = 4308;
// "MP Watcher Search": the criteria of the search through the watcher's blocks.
inline constexpr UINT IDD_MP_WATCHER_SEARCH = 935;
inline constexpr UINT IDC_WATCH_TITLE_ON = 4109;
inline constexpr UINT IDC_WATCH_TITLE = 4309;
inline constexpr UINT IDC_WATCH_COMMENT_ON = 4111;
inline constexpr UINT IDC_WATCH_COMMENT = 4311;
inline constexpr UINT IDC_WATCH_VALUE_ON = 4112;
inline constexpr UINT IDC_WATCH_VALUE = 4312;
inline constexpr UINT IDC_WATCH_TYPE_ON = 4110;
inline constexpr UINT IDC_WATCH_TYPE = 4310;
inline constexpr UINT IDC_WATCH_FILTER = 4308;
inline constexpr UINT IDC_WATCH_TREE = 4469;
inline constexpr UINT IDC_WATCH_EXPAND = 4070;
inline constexpr UINT IDC_WATCH_COLLAPSE = 4084;
inline constexpr UINT IDC_WATCH_FIND_NEXT = 4069;
inline constexpr UINT IDC_WATCH_DEF = 4071;
// "Step Properties": a step's title, comment and arguments, and the buttons of variable argument lists.
inline constexpr UINT IDD_STEP_PROPERTIES = 545;
inline constexpr UINT IDC_STEP_TYPE_TEXT = 5168;
inline constexpr UINT IDC_STEP_TITLE = 5236;
inline constexpr UINT IDC_STEP_COMMENT = 4804;
inline constexpr UINT IDC_STEP_ARGUMENT_GRID = 4030;
inline constexpr UINT IDC_STEP_REFRESH_ARGUMENTS = 4903;
inline constexpr UINT IDC_STEP_ADD_ARGUMENT = 4009;
inline constexpr UINT IDC_STEP_REMOVE_ARGUMENT = 4911;
inline constexpr UINT IDC_STEP_EDIT_ARGUMENT = 4363;
inline constexpr UINT IDC_STEP_ADD_COLUMN = 4817;
inline constexpr UINT IDC_STEP_ARGUMENT_GROUP = 4028;
// The value dialogs of list and transform arguments.
inline constexpr UINT IDD_MP_DOUBLE_LIST = 413;
inline constexpr UINT IDD_MP_INT_LIST = 414;
inline constexpr UINT IDD_MP_STRING_LIST = 416;
inline constexpr UINT IDC_VALUE_LIST_ENTRY = 4010;
inline constexpr UINT IDC_VALUE_LIST = 4587;
inline constexpr UINT IDC_VALUE_LIST_ADD = 4006;
inline constexpr UINT IDC_VALUE_LIST_DELETE = 4261;
inline constexpr UINT IDD_MP_TRANSFORM = 417;
inline constexpr UINT IDC_MP_TRANS_X = 5324;
inline constexpr UINT IDC_MP_TRANS_Y = 5347;
inline constexpr UINT IDC_MP_TRANS_Z = 5359;
inline constexpr UINT IDC_MP_ROT_X = 4950;
inline constexpr UINT IDC_MP_ROT_Y = 4960;
inline constexpr UINT IDC_MP_ROT_Z = 4970;
// "Point Name" and "Object Name": a job item named for a plan argument.
inline constexpr UINT IDD_MP_POINT_NAME = 542;
inline constexpr UINT IDD_MP_OBJECT_NAME = 539;
inline constexpr UINT IDC_NAME_COLLECTION = 4365;
inline constexpr UINT IDC_NAME_GROUP = 4367;
inline constexpr UINT IDC_NAME_POINT = 4379;
inline constexpr UINT IDC_NAME_GROUP_BOX = 5092;
inline constexpr UINT IDC_NAME_POINT_BOX = 5178;
inline constexpr UINT IDC_NAME_PICK = 4069;
inline constexpr UINT IDC_NAME_OBJECT = 4374;
inline constexpr UINT IDC_NAME_OBJECT_TYPE = 5605;
inline constexpr UINT ID_VIEW_MP_WATCHER = 33657;
// The Word job report and the voice.
inline constexpr UINT ID_REPORT_WORD_ADD_USER_NOTE = 33374;
inline constexpr UINT ID_REPORT_WORD_INITIALIZE = 33375;
inline constexpr UINT ID_REPORT_WORD_SAVE_CLOSE = 33376;
inline constexpr UINT ID_SPEECH_ENGINE = 33426;
// "Speech Properties".
inline constexpr UINT IDD_SPEECH = 596;
inline constexpr UINT IDC_SPEECH_ENABLE = 4109;
inline constexpr UINT IDC_SPEECH_SERVERS = 5253;
inline constexpr UINT IDC_SPEECH_TEST_TEXT = 4309;
inline constexpr UINT IDC_SPEECH_SPEAK = 4069;
inline constexpr UINT IDC_SPEECH_SERVER_INFO = 4070;

// GD&T datum alignment confirmation.
inline constexpr UINT IDD_DA_CONFIRM_AUTO = 864;
inline constexpr UINT IDC_DA_PRIMARY_LABEL = 5381;
inline constexpr UINT IDC_DA_SECONDARY_LABEL = 5382;
inline constexpr UINT IDC_DA_TERTIARY_LABEL = 5383;
inline constexpr UINT IDC_DA_PRIMARY = 5384;
inline constexpr UINT IDC_DA_SECONDARY = 5385;
inline constexpr UINT IDC_DA_TERTIARY = 5386;
inline constexpr UINT IDC_DA_QUICK_REPORT = 5434;
inline constexpr UINT IDC_DA_PROMPT_FOR_OBJECTS = 5436;
inline constexpr UINT IDC_DA_LET_ME_CHOOSE = 5387;
// GD&T datum alignment, the manual choice, and its level of one datum (radio buttons 5394, 5384-5386).
inline constexpr UINT IDD_DA_MANUAL = 865;
inline constexpr UINT IDD_DA_MANUAL_SELECT = 866;
inline constexpr UINT IDC_DA_SELECTED_GROUP = 5388;
inline constexpr UINT IDC_DA_CHOOSE_FOR_ME = 5389;
inline constexpr UINT IDC_DA_CHECK_GROUP = 5390;
inline constexpr UINT IDC_DA_CHECK_LIST = 5391;
inline constexpr UINT IDC_DA_DATUM_LIST = 5392;
inline constexpr UINT IDC_DA_DATUM_GROUP = 5393;
inline constexpr UINT IDC_DA_LEVEL_NONE = 5394;
// "Filter Properties": a feature check's probing filter in a property grid beside a picture.
inline constexpr UINT IDD_FILTER_PROPERTIES = 897;
inline constexpr UINT IDC_FILTER_PROPERTY_GRID = 4247;
inline constexpr UINT IDC_FILTER_PICTURE = 5534;
inline constexpr UINT IDC_FILTER_RESET_DEFAULTS = 5535;
// "Hole Feature Properties" and "Hole Tolerance" of the feature hole check.
inline constexpr UINT IDD_HOLE_FEATURE_PROPERTIES = 353;
inline constexpr UINT IDD_HOLE_TOLERANCE = 355;
inline constexpr UINT IDC_HOLE_FEATURE_NAME = 4700;
inline constexpr UINT IDC_HOLE_METHOD_SURFACE = 5257;
// Shares 4885 with IDC_SELECT_POLYGON: a radio button of another dialog.
inline constexpr UINT IDC_HOLE_METHOD_PIN_PUCK = 4885;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_HOLE_FILTER_SETTINGS = 4069;
// Shares 4070 with IDC_AXIS_X: a button of another dialog.
inline constexpr UINT IDC_HOLE_SET_TOLERANCES = 4070;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_HOLE_TOLERANCE_CENTER = 4069;
// Shares 4070 with IDC_AXIS_X: a button of another dialog.
inline constexpr UINT IDC_HOLE_TOLERANCE_DIAMETER = 4070;
// Shares 4084 with IDC_AXIS_Y: a button of another dialog.
inline constexpr UINT IDC_HOLE_TOLERANCE_ANGLE = 4084;
// "Hole Filter Settings": the nine distances of a hole filter.
inline constexpr UINT IDD_HOLE_FILTER_PROPERTIES = 354;
inline constexpr UINT IDC_HOLE_FILTER_PLANE_OUTER_RADIUS = 4357;
inline constexpr UINT IDC_HOLE_FILTER_PLANE_INNER_RADIUS = 4356;
inline constexpr UINT IDC_HOLE_FILTER_PLANE_PROXIMITY = 4358;
inline constexpr UINT IDC_HOLE_FILTER_HOLE_TOP_OFFSET = 4345;
inline constexpr UINT IDC_HOLE_FILTER_HOLE_BOTTOM_OFFSET = 4342;
inline constexpr UINT IDC_HOLE_FILTER_HOLE_PROXIMITY = 4344;
inline constexpr UINT IDC_HOLE_FILTER_PIN_TOP_OFFSET = 4361;
inline constexpr UINT IDC_HOLE_FILTER_PIN_BOTTOM_OFFSET = 4359;
inline constexpr UINT IDC_HOLE_FILTER_PIN_PROXIMITY = 4360;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_HOLE_FILTER_RESTORE_DEFAULTS = 4069;
// Shares 4297 with IDC_SHOT_DRAW: a button of another dialog.
inline constexpr UINT IDC_HOLE_FILTER_DRAW = 4297;
// "Transform" (DTrans) and Edit > Move Objects > "Enter Transformation".
inline constexpr UINT IDD_TRANSFORM = 626;
inline constexpr UINT IDD_TRANSFORMATION_MATRIX = 397;
// "Transformation Matrix" (DMatrix): the check box and the 16 fields, field 4 * column + row.
inline constexpr UINT IDC_MATRIX_ALLOW_EDITING = 9200;
inline constexpr UINT IDC_MATRIX_FIRST_VALUE = 9201;
inline constexpr UINT IDC_MATRIX_LAST_VALUE = 9216;
inline constexpr UINT ID_EDIT_MOVE_ENTER_TRANSFORMATION = 33054;
inline constexpr UINT IDC_TRANS_ORIENTATION_KIND = 4747;
inline constexpr UINT IDC_TRANS_POSITION_KIND = 4832;
inline constexpr UINT IDC_TRANS_R1 = 4408;
inline constexpr UINT IDC_TRANS_R2 = 4409;
inline constexpr UINT IDC_TRANS_R3 = 4410;
inline constexpr UINT IDC_TRANS_R4 = 4403;
inline constexpr UINT IDC_TRANS_X = 4411;
inline constexpr UINT IDC_TRANS_Y = 4423;
inline constexpr UINT IDC_TRANS_Z = 4425;
inline constexpr UINT IDC_TRANS_R1_LABEL = 4729;
inline constexpr UINT IDC_TRANS_R2_LABEL = 4730;
inline constexpr UINT IDC_TRANS_R3_LABEL = 4731;
inline constexpr UINT IDC_TRANS_R4_LABEL = 4732;
inline constexpr UINT IDC_TRANS_X_LABEL = 4777;
inline constexpr UINT IDC_TRANS_Y_LABEL = 4782;
inline constexpr UINT IDC_TRANS_Z_LABEL = 4787;
inline constexpr UINT IDC_TRANS_VIEW_MATRIX = 4638;
inline constexpr UINT IDC_TRANS_RESET = 4922;
inline constexpr UINT IDC_TRANS_COPY = 5212;
inline constexpr UINT IDC_TRANS_PASTE = 5246;
inline constexpr UINT IDC_TRANS_SPIN_X = 5072;
inline constexpr UINT IDC_TRANS_SPIN_Y = 5073;
inline constexpr UINT IDC_TRANS_SPIN_Z = 5074;
inline constexpr UINT IDC_TRANS_SPIN_R1 = 5075;
inline constexpr UINT IDC_TRANS_SPIN_R2 = 5076;
inline constexpr UINT IDC_TRANS_SPIN_R3 = 5077;
inline constexpr UINT IDC_TRANS_SPIN_R4 = 5078;

// The users store: login, the "Security" page of the user options and its dialogs.
inline constexpr UINT IDD_LOGIN = 393;
inline constexpr UINT IDC_LOGIN_USER = 9100;
inline constexpr UINT IDC_LOGIN_PASSWORD = 9101;
inline constexpr UINT IDD_SECURITY_PAGE = 564;
inline constexpr UINT IDC_SECURITY_USERS = 4587;
inline constexpr UINT IDC_SECURITY_NEW_USER = 4069;
inline constexpr UINT IDC_SECURITY_EDIT_USER = 4071;
inline constexpr UINT IDC_SECURITY_REMOVE_USER = 4072;
inline constexpr UINT IDC_SECURITY_CLASSES = 4588;
inline constexpr UINT IDC_SECURITY_NEW_CLASS = 4078;
inline constexpr UINT IDC_SECURITY_EDIT_CLASS = 4076;
inline constexpr UINT IDC_SECURITY_REMOVE_CLASS = 4077;
inline constexpr UINT IDC_SECURITY_USER_CLASSES = 4589;
inline constexpr UINT IDC_SECURITY_ADD_USER_CLASS = 4080;
inline constexpr UINT IDC_SECURITY_REMOVE_USER_CLASS = 4082;
inline constexpr UINT IDC_SECURITY_AUTO_LOGIN = 4109;
inline constexpr UINT IDC_SECURITY_LOGIN_NOW = 4070;
inline constexpr UINT IDD_SECURITY_CLASS = 565;
inline constexpr UINT IDC_SECURITY_CLASS_NAME = 4308;
inline constexpr UINT IDC_RIGHT_EDIT_SECURITY_OPTIONS = 4109;
inline constexpr UINT IDC_RIGHT_SAVE_JOBS = 4113;
inline constexpr UINT IDC_RIGHT_PRINT_JOBS = 4114;
inline constexpr UINT IDC_RIGHT_MEASURE = 4115;
inline constexpr UINT IDC_RIGHT_DELETE_OBJECTS = 4116;
inline constexpr UINT IDC_RIGHT_DELETE_POINTS = 4123;
inline constexpr UINT IDC_RIGHT_IMPORT_FILES = 4124;
inline constexpr UINT IDC_RIGHT_MOVE_OBJECTS = 4130;
inline constexpr UINT IDC_RIGHT_COPY_OBJECTS = 4131;
inline constexpr UINT IDC_RIGHT_EDIT_POINTS = 4132;
inline constexpr UINT IDC_RIGHT_USE_MP = 4133;
inline constexpr UINT IDC_RIGHT_INSTRUMENT_PROPERTIES = 4126;
inline constexpr UINT IDC_RIGHT_BUNDLE_ADJUST = 4127;
inline constexpr UINT IDC_RIGHT_USE_DATABASE = 4134;
inline constexpr UINT IDC_RIGHT_SAVE_TO_DATABASE = 4128;
inline constexpr UINT IDC_RIGHT_ADMINISTER_DATABASE = 4135;
inline constexpr UINT IDC_RIGHT_DELETE_COLLECTIONS = 5381;
inline constexpr UINT IDD_SECURITY_PICK_CLASS = 566;
inline constexpr UINT IDC_SECURITY_PICK_CLASSES = 4587;
inline constexpr UINT IDD_USER_PROPERTIES = 635;
inline constexpr UINT IDC_USER_NAME = 4308;
inline constexpr UINT IDC_USER_PASSWORD = 4324;
inline constexpr UINT IDC_USER_CONFIRM = 4325;
// "Enter Password".
inline constexpr UINT IDC_ENTER_PASSWORD_MESSAGE = 4800;
inline constexpr UINT IDC_ENTER_PASSWORD_ENTRY = 4801;
inline constexpr UINT IDC_ENTER_PASSWORD_OVERRIDE = 4802;
// "Set Password".
inline constexpr UINT IDC_SET_PASSWORD_PROMPT = 4269;
inline constexpr UINT IDC_SET_PASSWORD_ENTRY = 4798;
inline constexpr UINT IDC_SET_PASSWORD_VERIFY = 4799;
// "Measured Scale Bars" and the Analysis command that shows it.
inline constexpr UINT IDD_SCALE_BAR_RESULTS = 556;
inline constexpr UINT IDC_SCALE_BAR_RESULTS_LIST = 4827;
inline constexpr UINT IDC_SCALE_BAR_RESULTS_DATABASE = 4069;
inline constexpr UINT IDC_SCALE_BAR_RESULTS_EXPORT = 5500;
inline constexpr UINT ID_ANALYSIS_SCALE_BAR_MEASUREMENTS = 32838;
// The guide bar over the 3-D view: its step lines and arrows, the workflow buttons and the page.
inline constexpr UINT IDD_GUIDE = 888;
inline constexpr UINT IDC_GUIDE_BROWSER = 4418;
inline constexpr UINT IDC_GUIDE_BUTTON1 = 4069;
inline constexpr UINT IDC_GUIDE_BUTTON2 = 4070;
inline constexpr UINT IDC_GUIDE_BUTTON3 = 4071;
inline constexpr UINT IDC_GUIDE_BUTTON4 = 4072;
inline constexpr UINT IDC_GUIDE_STEP_TEXT = 5190;
inline constexpr UINT IDC_GUIDE_CLOSE = 5496;
inline constexpr UINT IDC_GUIDE_NEXT_STEP = 5497;
inline constexpr UINT IDC_GUIDE_PREVIOUS_STEP = 5498;
inline constexpr UINT IDC_GUIDE_FOLD = 5499;
inline constexpr UINT IDC_GUIDE_PREVIOUS_SUBSTEP = 5510;
inline constexpr UINT IDC_GUIDE_NEXT_SUBSTEP = 5511;
inline constexpr UINT IDC_GUIDE_TEXT = 5512;
inline constexpr UINT IDC_GUIDE_SUBSTEP_TEXT = 5513;
// "VX Network Browser".
inline constexpr UINT IDD_NETWORK_BROWSER = 421;
inline constexpr UINT IDC_NETWORK_BROWSER_TREE = 5253;
inline constexpr UINT IDC_NETWORK_BROWSER_ORBILON = 4069;
inline constexpr UINT IDC_NETWORK_BROWSER_REFRESH = 4071;
// "Select Axis": the prompt above the X, Y, Z choice.
inline constexpr UINT IDD_PICK_AXIS = 446;
inline constexpr UINT IDC_PICK_AXIS_PROMPT = 5162;
inline constexpr UINT IDC_PICK_AXIS_X = 11600;
inline constexpr UINT IDC_PICK_AXIS_Y = 11601;
inline constexpr UINT IDC_PICK_AXIS_Z = 11602;
// Construct > Frame > "Plane, Line,Line (Sheet metal corner)".
inline constexpr UINT ID_FRAME_SHEET_METAL_CORNER = 32918;
// "Datum" properties (the feature check's properties share the control ids).
inline constexpr UINT IDD_DATUM_PROPS = 863;
inline constexpr UINT IDC_PROPS_NAME = 4693;
inline constexpr UINT IDC_PROPS_MEASURED_COUNT = 5379;
inline constexpr UINT IDC_PROPS_MEASURED_INDIRECTLY = 5380;
inline constexpr UINT IDC_PROPS_VIEW_LABEL = 5492;
inline constexpr UINT IDC_PROPS_VIEW_SET = 5493;
inline constexpr UINT IDC_PROPS_VIEW_CLEAR = 5494;
inline constexpr UINT IDC_PROPS_VIEW_SWITCH = 5495;
inline constexpr UINT IDC_PROPS_NOMINAL_SELECT = 5504;
inline constexpr UINT IDC_PROPS_NOMINAL_COUNT = 5505;
inline constexpr UINT IDC_PROPS_NOMINAL_HIGHLIGHT = 5506;
inline constexpr UINT IDC_PROPS_CYLINDER_GROUP = 5552;
inline constexpr UINT IDC_PROPS_METHOD_AUTOMATIC = 5553;
inline constexpr UINT IDC_PROPS_METHOD_FULL_CYLINDER = 5554;
inline constexpr UINT IDC_PROPS_METHOD_TRANS_AXIS = 5555;
inline constexpr UINT IDC_PROPS_METHOD_CENTER_AND_SURFACE = 5556;
inline constexpr UINT IDC_PROPS_METHOD_NOMINAL_DIRECTION = 5557;
inline constexpr UINT IDC_PROPS_PIN_NEST = 5558;
inline constexpr UINT IDC_PROPS_NOMINAL_GROUP = 5559;
inline constexpr UINT IDC_PROPS_GLOBAL_THINNING = 5591;
inline constexpr UINT IDC_PROPS_THINNING_SETTINGS = 5592;
inline constexpr UINT IDC_PROPS_CYLINDER_TYPE = 5608;
inline constexpr UINT IDC_PROPS_SET_HOLE = 5609;
inline constexpr UINT IDC_PROPS_SET_PIN = 5610;
// "Feature Check" properties: the datum's controls and the hole position check's settings.
inline constexpr UINT IDD_CHECK_PROPS = 889;
inline constexpr UINT IDC_PROPS_HOLE_GROUP = 5569;
inline constexpr UINT IDC_PROPS_HOLE_SHOW_FILTER = 5566;
inline constexpr UINT IDC_PROPS_HOLE_SURFACE_NORMAL = 5567;
inline constexpr UINT IDC_PROPS_HOLE_SURFACE_Z = 5568;
inline constexpr UINT IDC_PROPS_HOLE_PATTERN_ANGLES = 5571;

// The GD&T datum and check annotation editors (shared control ids).
inline constexpr UINT IDD_GDT_CHECK_EDITOR = 868;
inline constexpr UINT IDD_GDT_DATUM_EDITOR = 871;
inline constexpr UINT IDC_GDT_EDITOR_GROUP = 5388;
inline constexpr UINT IDC_GDT_EDITOR_PROPERTIES_GROUP = 5390;
inline constexpr UINT IDC_GDT_EDITOR_PICTURE = 5395;
inline constexpr UINT IDC_GDT_EDITOR_GRID = 4247;
inline constexpr UINT IDC_GDT_EDITOR_HELP = 4508;
inline constexpr UINT IDC_GDT_EDITOR_CREATE = 5435;
inline constexpr UINT IDC_GDT_EDITOR_ROTATE_CW = 5438;
inline constexpr UINT IDC_GDT_EDITOR_ROTATE_CCW = 5439;
inline constexpr UINT IDC_GDT_EDITOR_STRAIGHTEN = 5440;
inline constexpr UINT IDC_GDT_EDITOR_MIRROR = 5465;

// Quick report page (a tab of the report bar).
inline constexpr UINT IDD_QUICK_REPORT_GRID = 347;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_QR_OPTIONS = 4069;
// Shares 4070 with IDC_AXIS_X: a button of another dialog.
inline constexpr UINT IDC_QR_DEFAULT = 4070;
// Shares 4085 with IDC_PRESET_NONE: a button of another dialog.
inline constexpr UINT IDC_QR_QUICK_REPORT = 4085;
inline constexpr UINT IDC_QR_ALL_TABS = 4086;
inline constexpr UINT IDC_QR_NEW_TAB = 4087;
inline constexpr UINT IDC_QR_CLOSE_OTHERS = 4088;
inline constexpr UINT IDC_QR_CAPTURE_VIEW = 4089;
inline constexpr UINT IDC_QR_GRID = 4484;
inline constexpr UINT IDC_QR_BUTTON_FRAME = 4488;
inline constexpr UINT IDC_QR_COMPOSITE = 4875;
// The page's button pictures, three states side by side.
inline constexpr UINT IDB_QR_QUICK_REPORT = 152;
inline constexpr UINT IDB_QR_COMPOSITE = 153;
inline constexpr UINT IDB_QR_OPTIONS = 154;
inline constexpr UINT IDB_QR_NEW_TAB = 155;
// Shares 921 with IDR_ADD_INSTRUMENT_MENU: a menu resource.
inline constexpr UINT IDB_QR_CLOSE_OTHERS = 921;
inline constexpr UINT IDB_QR_ALL_TABS = 922;
inline constexpr UINT IDB_QR_CAPTURE_VIEW = 923;
// Object-to-object relationships: the menu commands, "Direction Relationship Tolerance" (the angle
// rows on the limit ids, the distance rows on the length ids), "Object to Object Direction
// Relationship", "Frame Constraint" and "Frame Tolerance" (orientation rows on the limit ids).
inline constexpr UINT ID_RELATIONSHIP_FRAME_TO_FRAME = 33751;
inline constexpr UINT ID_RELATIONSHIP_OBJECT_TO_OBJECT_DIRECTION = 33336;
inline constexpr UINT IDD_DIRECTION_TOLERANCE = 428;
inline constexpr UINT IDD_DIRECTION_PROPERTIES = 931;
inline constexpr UINT IDD_GROUP_TO_GROUP_PROPERTIES = 959;
inline constexpr UINT IDD_FRAME_CONSTRAINT = 329;
inline constexpr UINT IDD_FRAME_TOLERANCE = 333;
inline constexpr UINT IDC_FRAME_POSITION_STATUS = 4833;
inline constexpr UINT IDC_FRAME_ORIENTATION_STATUS = 4834;
inline constexpr UINT IDC_FRAME_EDIT_POSITION = 4069;
inline constexpr UINT IDC_FRAME_EDIT_ORIENTATION = 4085;
// "Vector Constraints" (its controls are those of "Vector Tolerance").
inline constexpr UINT IDD_VECTOR_CONSTRAINTS = 648;
// "QuickMP Assignments" and "Quick MP Assignment".
inline constexpr UINT IDD_QUICK_MP_ASSIGNMENTS = 482;
inline constexpr UINT IDD_QUICK_MP_ASSIGNMENT = 481;
// "Quick Align": the alignment by measured points and picked surface locations.
inline constexpr UINT IDD_QUICK_ALIGN = 480;
inline constexpr UINT IDC_QUICK_ALIGN_PAIRS = 7931;
inline constexpr UINT IDC_QUICK_ALIGN_MOTION = 7932;
inline constexpr UINT IDC_QUICK_ALIGN_REMOVE_LAST = 7933;
inline constexpr UINT ID_ANALYSIS_QUICK_ALIGN_SURFACE_PICKS = 32843;
inline constexpr UINT IDC_QMP_HEADER = 5231;
inline constexpr UINT IDC_QMP_LIST = 4034;
inline constexpr UINT IDC_QMP_ADD = 4006;
inline constexpr UINT IDC_QMP_EDIT = 4307;
inline constexpr UINT IDC_QMP_DELETE = 4261;
inline constexpr UINT IDC_QMP_ID = 4516;
inline constexpr UINT IDC_QMP_DISPLAY_NAME = 4280;
inline constexpr UINT IDC_QMP_EMBEDDED = 4400;
inline constexpr UINT IDC_QMP_EXTERNAL = 4422;
inline constexpr UINT IDC_QMP_COLLECTION = 4198;
inline constexpr UINT IDC_QMP_COLLECTION_LABEL = 4201;
inline constexpr UINT IDC_QMP_PLAN = 4693;
inline constexpr UINT IDC_QMP_PLAN_LABEL = 4701;
inline constexpr UINT IDC_QMP_FILE = 4439;
inline constexpr UINT IDC_QMP_FILE_LABEL = 4444;
inline constexpr UINT IDC_QMP_BROWSE = 4060;
inline constexpr UINT IDC_QMP_CHOOSE = 4188;
// The multi-step measurement wizard's dialog.
inline constexpr UINT IDD_IMEAS_MULTI_STEP = 363;
inline constexpr UINT IDC_IMEAS_ROWS = 11700;
// The grid's markers: the current step, the other steps, a step with fit details.
inline constexpr UINT IDB_IMEAS_CURRENT_STEP = 128;
inline constexpr UINT IDB_IMEAS_OTHER_STEP = 129;
inline constexpr UINT IDB_IMEAS_FIT_DETAILS = 137;
inline constexpr UINT IDC_IMEAS_MEASURE = 11701;
inline constexpr UINT IDC_IMEAS_STOP = 11702;
inline constexpr UINT IDC_IMEAS_COMPUTE = 11703;
inline constexpr UINT IDC_IMEAS_CLEAR_ITEM = 11704;
inline constexpr UINT IDC_IMEAS_PICK_NOMINAL = 11705;
inline constexpr UINT IDC_IMEAS_NOMINAL_NAME = 11706;
inline constexpr UINT IDC_IMEAS_GROUP = 11707;
inline constexpr UINT IDC_IMEAS_TARGET = 11708;
inline constexpr UINT IDC_IMEAS_APPEND_REPORT = 11709;
inline constexpr UINT IDC_IMEAS_MAKE_GEOMETRY = 11710;
inline constexpr UINT IDC_IMEAS_MAKE_ERROR_VECTOR = 11711;
inline constexpr UINT IDC_IMEAS_CREATE = 11712;
inline constexpr UINT IDC_IMEAS_COLORIZATION = 11713;
// The point-to-objects measurement wizard's dialog (its Measure and Stop as the multi-step one's).
inline constexpr UINT IDD_IMEAS_SINGLE_LIST = 364;
inline constexpr UINT IDC_IMEAS_DEVIATIONS = 11714;
inline constexpr UINT IDC_IMEAS_MAKE_VECTORS = 11715;
inline constexpr UINT IDC_IMEAS_PROJECTION_OPTIONS = 11716;
inline constexpr UINT IDC_IMEAS_VECTOR_OPTIONS = 11717;
// Objects guided into a goal position by point measurements.
inline constexpr UINT IDD_GUIDE_OBJECTS_POINTS = 392;
inline constexpr UINT IDC_GUIDE_POINTS = 4594;
inline constexpr UINT IDC_GUIDE_GROUP_NAME = 4308;
inline constexpr UINT IDC_GUIDE_APPLY = 4070;
inline constexpr UINT IDC_GUIDE_CYCLE_ALL = 4071;
inline constexpr UINT IDC_GUIDE_MEASURE_SELECTED = 4069;
inline constexpr UINT IDC_GUIDE_REAL_TIME = 4072;
inline constexpr UINT IDC_GUIDE_HEALTH_AVERAGE = 5105;
inline constexpr UINT IDC_GUIDE_HEALTH_MAXIMUM = 5159;
inline constexpr UINT IDC_GUIDE_REQUIRED_MOTION = 4670;
inline constexpr UINT IDC_GUIDE_WATCH = 4086;
// Instruments > Measure: the measurement wizards.
inline constexpr UINT ID_INSTRUMENT_MEASURE_2PT_PIN_HOLE = 33207;
inline constexpr UINT ID_INSTRUMENT_MEASURE_3_PLANE_POINT = 33208;
inline constexpr UINT ID_INSTRUMENT_MEASURE_HOLE = 33209;
inline constexpr UINT ID_INSTRUMENT_MEASURE_PIN = 33210;
inline constexpr UINT ID_INSTRUMENT_MEASURE_ROUNDED_SLOT = 33211;
inline constexpr UINT ID_INSTRUMENT_MEASURE_SQUARE_SLOT = 33212;
inline constexpr UINT ID_INSTRUMENT_MEASURE_OBJECT_DEVIATIONS = 33213;
// The UI profile dialogs.
inline constexpr UINT IDD_UI_PROFILE_NAME = 631;
inline constexpr UINT IDD_UI_PROFILES = 632;
inline constexpr UINT IDC_UI_PROFILE_LIST = 4849;
inline constexpr UINT IDC_UI_PROFILE_NAME = 4848;
inline constexpr UINT IDC_UI_PROFILE_CUSTOMIZE = 4248;
// Share 4261, 4987 and 4508 with buttons of other dialogs.
inline constexpr UINT IDC_UI_PROFILE_DELETE = 4261;
inline constexpr UINT IDC_UI_PROFILE_SAVE = 4987;
inline constexpr UINT IDC_UI_PROFILE_HELP = 4508;
// "Colorized Object Options": the job's default colour scale and vector-group display options.
inline constexpr UINT IDD_COLOR_OBJECT_OPTIONS = 243;
inline constexpr UINT IDC_COLOR_OBJECT_KEY = 4210;
inline constexpr UINT IDC_COLOR_OBJECT_DEFAULT = 4260;
inline constexpr UINT IDC_COLOR_OBJECT_EDIT = 4366;
inline constexpr UINT IDC_COLOR_OBJECT_VECTOR_OPTIONS = 4069;
// "Hover": the read-out of the point, object or vector under the cursor.
inline constexpr UINT IDD_HOVER = 356;
inline constexpr UINT IDC_HOVER_GROUP = 4500;
inline constexpr UINT IDC_HOVER_COLLECTION = 4501;
inline constexpr UINT IDC_HOVER_NAME = 5206;
inline constexpr UINT IDC_HOVER_X = 5324;
inline constexpr UINT IDC_HOVER_Y = 5347;
inline constexpr UINT IDC_HOVER_Z = 5359;
inline constexpr UINT IDC_HOVER_MAGNITUDE = 4616;
inline constexpr UINT IDC_HOVER_AUTO = 4876;
inline constexpr UINT IDC_HOVER_POINTS = 4877;
inline constexpr UINT IDC_HOVER_OBJECTS = 4878;
inline constexpr UINT IDC_HOVER_VECTORS = 4879;
inline constexpr UINT IDC_HOVER_GROUP_LABEL = 5151;
inline constexpr UINT IDC_HOVER_NAME_LABEL = 5167;
inline constexpr UINT IDC_HOVER_X_LABEL = 5170;
inline constexpr UINT IDC_HOVER_Y_LABEL = 5171;
inline constexpr UINT IDC_HOVER_Z_LABEL = 5173;
inline constexpr UINT IDC_HOVER_MAGNITUDE_LABEL = 5158;
// Captures of the 3-D view.
inline constexpr UINT ID_EDIT_COPY_GRAPHICS = 57634;
inline constexpr UINT ID_FILE_CAPTURE_GRAPHICS_TO_FILE = 32868;
inline constexpr UINT ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER = 33125;
inline constexpr UINT ID_FILE_CAPTURE_SCREEN_TO_PRINTER = 33126;
inline constexpr UINT ID_FILE_CAPTURE_SCREEN_TO_FILE = 33043;
inline constexpr UINT ID_REPORT_WORD_ADD_GRAPHICS = 33372;
// View > Create AVI Movie (Start and Stop are also Alt+1 and Alt+2).
inline constexpr UINT ID_VIEW_AVI_NEW_FILE = 33469;
inline constexpr UINT ID_VIEW_AVI_START_RECORDING = 33470;
inline constexpr UINT ID_VIEW_AVI_STOP_RECORDING = 33471;
inline constexpr UINT ID_VIEW_AVI_CLOSE_FILE = 33468;
// "Image Capture Options".
inline constexpr UINT IDD_IMAGE_CAPTURE = 361;
inline constexpr UINT IDC_CAPTURE_ENTIRE_SCREEN = 4876;
inline constexpr UINT IDC_CAPTURE_VX_WINDOW = 4877;
inline constexpr UINT IDC_CAPTURE_GRAPHICS_WINDOW = 4878;
inline constexpr UINT IDC_CAPTURE_WIDTH = 4309;
inline constexpr UINT IDC_CAPTURE_HEIGHT = 4313;
inline constexpr UINT IDC_CAPTURE_CONTINUOUS = 4879;
inline constexpr UINT IDC_CAPTURE_MOUSE_WHEEL = 4880;
inline constexpr UINT IDC_CAPTURE_EVERY_REDRAW = 4881;
inline constexpr UINT IDC_CAPTURE_DELAY = 4308;
inline constexpr UINT IDC_CAPTURE_PLAYBACK_RATE = 4324;
// "Choose Printing Resolution".
inline constexpr UINT IDD_CHOOSE_PRINT_SIZE = 234;
inline constexpr UINT IDC_PRINT_SIZE_SPOOL = 5079;
inline constexpr UINT IDC_PRINT_SIZE_PIXELS = 4792;
inline constexpr UINT IDC_PRINT_SIZE_DEPTH = 4209;
inline constexpr UINT IDC_PRINT_SIZE_PERCENT = 5041;
inline constexpr UINT IDC_PRINT_SIZE_SLIDER = 5042;
// "Delete CAD Objects by Source": the job's CAD files to act on.
inline constexpr UINT IDD_SOURCE_FILTER = 593;
inline constexpr UINT IDC_SOURCE_FILTER_LIST = 4587;
inline constexpr UINT ID_EDIT_DELETE_CAD_BY_SOURCE = 33046;
// "Edit Point Coordinates".
inline constexpr UINT IDD_EDIT_POINT = 306;
inline constexpr UINT IDC_EDIT_POINT_CAPTION = 5231;
inline constexpr UINT IDC_EDIT_POINT_X = 4308;
inline constexpr UINT IDC_EDIT_POINT_Y = 4324;
inline constexpr UINT IDC_EDIT_POINT_Z = 4325;
// "Target Information": one point's names, position, uncertainty, notes, offsets and auxiliary data.
inline constexpr UINT IDD_TARGET_INFO = 609;
inline constexpr UINT IDC_TARGET_INFO_COLLECTION = 11760;
inline constexpr UINT IDC_TARGET_INFO_GROUP = 11761;
inline constexpr UINT IDC_TARGET_INFO_POINT = 11762;
inline constexpr UINT IDC_TARGET_INFO_X = 11763;
inline constexpr UINT IDC_TARGET_INFO_Y = 11764;
inline constexpr UINT IDC_TARGET_INFO_Z = 11765;
inline constexpr UINT IDC_TARGET_INFO_UNCERTAINTY = 11766;
inline constexpr UINT IDC_TARGET_INFO_UNCERTAINTY_X = 11767;
inline constexpr UINT IDC_TARGET_INFO_UNCERTAINTY_Y = 11768;
inline constexpr UINT IDC_TARGET_INFO_UNCERTAINTY_Z = 11769;
inline constexpr UINT IDC_TARGET_INFO_MAGNITUDE_LABEL = 11770;
inline constexpr UINT IDC_TARGET_INFO_MAGNITUDE = 11771;
inline constexpr UINT IDC_TARGET_INFO_SAMPLES = 11772;
inline constexpr UINT IDC_TARGET_INFO_COMPUTE = 11773;
inline constexpr UINT IDC_TARGET_INFO_EDIT_VALUES = 11774;
inline constexpr UINT IDC_TARGET_INFO_TOLERANCE = 11775;
inline constexpr UINT IDC_TARGET_INFO_MEASUREMENTS = 11776;
inline constexpr UINT IDC_TARGET_INFO_NOTES = 11777;
inline constexpr UINT IDC_TARGET_INFO_PLANAR = 11778;
inline constexpr UINT IDC_TARGET_INFO_RADIAL = 11779;
inline constexpr UINT IDC_TARGET_INFO_APPLY_OFFSETS = 11780;
inline constexpr UINT IDC_TARGET_INFO_AUX_DATA = 11781;

// "Remote Monitor Options" (the tree shares 5253 with the network browser's, the checks and edits
// share 4109, 4110, 4308 and 4324 with other dialogs).
inline constexpr UINT IDD_REMOTE_MONITOR_OPTIONS = 592;
inline constexpr UINT IDC_SNIFF_TREE = 5253;
inline constexpr UINT IDC_SNIFF_ONLY_VALID = 4109;
inline constexpr UINT IDC_SNIFF_MANUAL_ENTRY = 4110;
inline constexpr UINT IDC_SNIFF_MANUAL_COMPUTER = 4308;
inline constexpr UINT IDC_SNIFF_MANUAL_PORT = 4324;
inline constexpr UINT ID_FILE_REMOTE_MONITOR = 33133;
// "Measurements" of one point: its measurements switched on and off, edited, deleted and pointed at.
inline constexpr UINT IDD_TARGET_MEASUREMENTS = 9335;
inline constexpr UINT IDC_TARGET_MEAS_LIST = 11790;
inline constexpr UINT IDC_TARGET_MEAS_RMS = 11791;
inline constexpr UINT IDC_TARGET_MEAS_TIME = 11792;
inline constexpr UINT IDC_TARGET_MEAS_INFO = 11793;
inline constexpr UINT IDC_TARGET_MEAS_USER = 11794;
inline constexpr UINT IDC_TARGET_MEAS_OFFSETS = 11795;
inline constexpr UINT IDC_TARGET_MEAS_POINTING_ERRORS = 11796;
inline constexpr UINT IDC_TARGET_MEAS_PROPERTIES = 11797;
inline constexpr UINT IDC_TARGET_MEAS_DELETE = 11798;
inline constexpr UINT IDC_TARGET_MEAS_POINT_AT = 11799;
inline constexpr UINT IDC_TARGET_MEAS_APEX_ANGLES = 11800;
// "Apex Angles": the apex angle of every pair of a point's rays and its worst one.
inline constexpr UINT IDD_APEX_ANGLES = 179;
inline constexpr UINT IDC_APEX_ANGLES_LIST = 11801;
inline constexpr UINT IDC_APEX_ANGLES_WORST = 11802;
// "Colorized Surface Display Options" of a colour-mapped mesh, and the mesh's property dialog.
inline constexpr UINT IDD_COLOR_SURF_DISPLAY_OPTIONS = 923;
inline constexpr UINT IDC_COLOR_SURF_SHOW_IN_VIEW = 5033;
inline constexpr UINT IDC_COLOR_SURF_SHOW_PERCENTAGES = 5036;
inline constexpr UINT IDC_COLOR_SURF_SHOW_FRACTIONS = 5032;
inline constexpr UINT IDC_COLOR_SURF_UPDATE = 4069;
inline constexpr UINT IDD_POLY_SURF = 472;
inline constexpr UINT IDC_POLY_SURF_NAME = 4700;
inline constexpr UINT IDC_POLY_SURF_SOURCE = 5064;
inline constexpr UINT IDC_POLY_SURF_UPDATE = 5263;
inline constexpr UINT IDC_POLY_SURF_DISPLAY_OPTIONS = 5550;
inline constexpr UINT IDD_EMBEDDED_MP_CHOOSER = 568;
inline constexpr UINT IDD_EMBEDDED_FILE_CHOOSER = 569;
inline constexpr UINT IDC_NAME_CHOOSER_LIST = 4587;
inline constexpr UINT ID_MP_GENERATE_FUNCTION_LIST = 33411;
// "Select a Table" and "Select a column(s)": a database's tables and a table's columns, filtered.
inline constexpr UINT IDD_TABLE_CHOOSER = 606;
inline constexpr UINT IDD_COL_CHOOSER = 240;
inline constexpr UINT IDC_CHOOSER_DATABASE_TITLE = 4567;
inline constexpr UINT IDC_CHOOSER_DATABASE_NAME = 4258;
inline constexpr UINT IDC_CHOOSER_SECOND_TITLE = 4568;
inline constexpr UINT IDC_COL_CHOOSER_COLUMNS_TITLE = 4569;
inline constexpr UINT IDC_COL_CHOOSER_TABLE_NAME = 5203;
inline constexpr UINT IDC_TABLE_CHOOSER_LIST = 5202;
inline constexpr UINT IDC_TABLE_CHOOSER_FILTER = 5008;
inline constexpr UINT IDC_COL_CHOOSER_LIST = 4202;
inline constexpr UINT IDC_COL_CHOOSER_FILTER = 5010;
// "Select Data Source": the ODBC data sources of the machine, for a connection string.
inline constexpr UINT IDD_DATA_SOURCE_CHOOSER = 11805;
inline constexpr UINT IDC_DATA_SOURCE_LIST = 11806;
// "String Select": a running plan's question with its possible answers in a drop-down, the first chosen.
inline constexpr UINT IDD_MP_USER_STRING_PULLDOWN = 547;
inline constexpr UINT IDC_STRING_PULLDOWN_QUESTION = 4874;
inline constexpr UINT IDC_STRING_PULLDOWN_ANSWERS = 4223;
// "Point Name": a running plan's question with a point's collection, group and target for editing.
inline constexpr UINT IDD_MP_ASK_USER_POINT_NAME = 522;
inline constexpr UINT IDC_ASK_POINT_QUESTION = 4873;
inline constexpr UINT IDC_ASK_POINT_COLLECTION = 4103;
inline constexpr UINT IDC_ASK_POINT_GROUP = 4475;
inline constexpr UINT IDC_ASK_POINT_TARGET = 5213;
// "Notice": a notice from a running plan, finished by its "OK".
inline constexpr UINT IDD_NOTIFY_USER_MODELESS = 423;
inline constexpr UINT IDC_NOTIFY_USER_TEXT = 5244;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_NOTICE_OK = 4069;
// The run panel's step status images and its buttons' icons.
inline constexpr UINT IDI_MP_STEP_WAITING = 725;
inline constexpr UINT IDI_MP_STEP_FAILURE = 730;
inline constexpr UINT IDI_MP_STEP_NOT_RUN = 731;
inline constexpr UINT IDI_MP_STEP_PARTIAL = 732;
inline constexpr UINT IDI_MP_STEP_SUCCESS = 733;
inline constexpr UINT IDI_MP_FORWARD = 734;
inline constexpr UINT IDI_MP_STEP_RUNNING = 777;
inline constexpr UINT IDI_MP_RESTART = 797;
inline constexpr UINT IDI_MP_SINGLE_STEP = 798;
inline constexpr UINT IDI_MP_BACK = 802;
inline constexpr UINT IDI_MP_TERMINATE_ALL = 904;
// The plan editor's button icons (beside the run panel's back, forward and run icons).
// Shares 820 with IDC_CLOUD_APPLY_ALIAS1 and IDC_SCALE_BARS_ADD, 821 with IDC_CLOUD_APPLY_ALIAS2 and
// IDC_SCALE_BARS_DELETE, 948 with IDD_CAMERA_NETWORK.
inline constexpr UINT IDI_MPE_SAVE = 820;
inline constexpr UINT IDI_MPE_ADD_STEP = 821;
inline constexpr UINT IDI_MPE_DETAILED_VIEW = 822;
inline constexpr UINT IDI_MPE_NEW = 901;
inline constexpr UINT IDI_MPE_SDK_CODE = 948;
// "Define Report Table": a report table's cells, its caption and column-width ratios, and the cell menu.
inline constexpr UINT IDD_MP_REPORT_TABLE = 544;
inline constexpr UINT IDC_REPORT_TABLE_CAPTION = 4099;
inline constexpr UINT IDC_REPORT_TABLE_USE_RATIOS = 4109;
inline constexpr UINT IDC_REPORT_TABLE_ROWS = 4943;
inline constexpr UINT IDC_REPORT_TABLE_ROWS_SPIN = 4942;
inline constexpr UINT IDC_REPORT_TABLE_COLUMNS = 4216;
inline constexpr UINT IDC_REPORT_TABLE_COLUMNS_SPIN = 4215;
inline constexpr UINT IDC_REPORT_TABLE_GRID = 4945;
inline constexpr UINT ID_REPORT_TABLE_CLEAR = 32787;
inline constexpr UINT ID_REPORT_TABLE_ADD_TEXT = 32786;
inline constexpr UINT ID_REPORT_TABLE_ADD_REFERENCE = 32785;
inline constexpr UINT ID_REPORT_TABLE_ADD_GRAPHICS = 32784;
// "Crib Sheet Dialog": a crib sheet's steps with their status images, the instrument it runs with, and
// the steps' menu; "Crib Item Properties Dialog": one step's names, mode, notes and auto increment.
// "Select Instrument" shares 4947 with the plan editor's run button, the group edit 4493 with the
// construction dialog's collection.
inline constexpr UINT IDD_CRIB_SHEET = 436;
inline constexpr UINT IDC_CRIB_LIST = 4239;
inline constexpr UINT IDC_CRIB_LEARN_MODE = 4575;
inline constexpr UINT IDC_CRIB_MEASURE = 4661;
inline constexpr UINT IDC_CRIB_CLEAR_ALL_STATUS = 4194;
inline constexpr UINT IDC_CRIB_ADD_NEW_ITEM = 4704;
inline constexpr UINT IDC_CRIB_SCRIPT = 5007;
inline constexpr UINT IDC_CRIB_SELECT_INSTRUMENT = 4947;
inline constexpr UINT IDC_CRIB_INSTRUMENT_LABEL = 4543;
inline constexpr UINT IDC_CRIB_INSTRUMENT = 4245;
inline constexpr UINT IDC_CRIB_DONE = 4294;
inline constexpr UINT IDR_CRIB_ITEM_MENU = 846;
inline constexpr UINT ID_CRIB_ITEM_DELETE = 33003;
inline constexpr UINT ID_CRIB_ITEM_EDIT = 33004;
inline constexpr UINT ID_CRIB_ITEM_MOVE_BOTTOM = 33005;
inline constexpr UINT ID_CRIB_ITEM_MOVE_DOWN = 33006;
inline constexpr UINT ID_CRIB_ITEM_MOVE_TOP = 33007;
inline constexpr UINT ID_CRIB_ITEM_MOVE_UP = 33008;
inline constexpr UINT IDI_CRIB_BLANK = 856;
inline constexpr UINT IDI_CRIB_CLOCK = 857;
inline constexpr UINT IDI_CRIB_MEASURED = 858;
inline constexpr UINT IDI_CRIB_FAILED = 859;
inline constexpr UINT IDI_CRIB_DONE = 860;
inline constexpr UINT IDI_CRIB_CURRENT = 847;
inline constexpr UINT IDD_CRIB_ITEM_PROPERTIES = 30437; // 437 is IDD_PAINT_MEASUREMENTS
inline constexpr UINT IDC_CRIB_ITEM_COLLECTION = 4199;
inline constexpr UINT IDC_CRIB_ITEM_GROUP = 4493;
inline constexpr UINT IDC_CRIB_ITEM_TARGET = 5208;
inline constexpr UINT IDC_CRIB_ITEM_MODE = 4662;
inline constexpr UINT IDC_CRIB_ITEM_NOTES = 4717;
inline constexpr UINT IDC_CRIB_ITEM_AUTO_INCREMENT = 4035;
// "VX KLX Measurement Cluster": the bar of a measurement-cluster session.
inline constexpr UINT IDD_CLUSTER_BAR = 398;
inline constexpr UINT IDC_CLUSTER_LINE = 6900;
inline constexpr UINT IDC_CLUSTER_CONTROL_CODE = 6901;
// "Temperature Input": the part's starting and ending temperatures.
inline constexpr UINT IDD_GET_TEMP = 343;
inline constexpr UINT IDC_GET_TEMP_START = 6902;
inline constexpr UINT IDC_GET_TEMP_END = 6903;
inline constexpr UINT IDC_GET_TEMP_END_LABEL = 6904;
// "Add Tracker": the kind of laser tracker a cluster session adds.
inline constexpr UINT IDD_CLUSTER_ADD_TRACKER = 962;
inline constexpr UINT IDC_CLUSTER_TRACKER_LEICA = 6905;
inline constexpr UINT IDC_CLUSTER_TRACKER_SMX = 6906;
inline constexpr UINT IDC_CLUSTER_TRACKER_FARO = 6907;
inline constexpr UINT IDC_CLUSTER_TRACKER_AUTO_CONNECT = 6908;
// The cluster bar's control panel.
inline constexpr UINT IDD_CLUSTER_CONTROLS = 298;
inline constexpr UINT IDC_CLUSTER_LOCATE = 6909;
inline constexpr UINT IDC_CLUSTER_MEASURE_FEATURES = 6910;
inline constexpr UINT IDC_CLUSTER_JOB_REPORT = 6911;
inline constexpr UINT IDC_CLUSTER_SAVE_SESSION = 6912;
// The cluster bar's points panel.
inline constexpr UINT IDD_CLUSTER_POINTS = 299;
inline constexpr UINT IDC_CLUSTER_POINTS_GRID = 6913;
inline constexpr UINT IDC_CLUSTER_MEASURE = 6914;
inline constexpr UINT IDC_CLUSTER_ADM_MEASURE = 6915;
inline constexpr UINT IDC_CLUSTER_LAST_HOME = 6916;
inline constexpr UINT IDC_CLUSTER_POINT_AT = 6917;
inline constexpr UINT IDC_CLUSTER_GUIDE_TO = 6918;
inline constexpr UINT IDC_CLUSTER_FIND_SMR = 6919;
inline constexpr UINT IDC_CLUSTER_CURRENT_DATA = 6920;
inline constexpr UINT IDC_CLUSTER_RETURN = 6921;
// The cluster bar's parallelism panel.
inline constexpr UINT IDD_CLUSTER_PARALLELISM = 300;
inline constexpr UINT IDC_CLUSTER_PARALLELISM_TITLE = 6922;
inline constexpr UINT IDC_CLUSTER_PARALLELISM_STATISTICS = 6923;
inline constexpr UINT IDC_CLUSTER_DONE = 6924;
// The cluster bar's adapter panel.
inline constexpr UINT IDD_CLUSTER_ADAPTERS = 301;
inline constexpr UINT IDC_CLUSTER_ADAPTER_POINT = 6925;
inline constexpr UINT IDC_CLUSTER_ADAPTER_P1 = 6926;
inline constexpr UINT IDC_CLUSTER_ADAPTER_P2 = 6927;
inline constexpr UINT IDC_CLUSTER_ADAPTER_P3 = 6928;
// The nine coordinate texts, position by position: X, Y and Z of position 1, then 2, then 3.
inline constexpr UINT IDC_CLUSTER_ADAPTER_COORDINATES = 6930;
inline constexpr UINT IDC_CLUSTER_ADAPTER_HIDDEN_P1 = 6940;
inline constexpr UINT IDC_CLUSTER_ADAPTER_HIDDEN_P2 = 6941;
inline constexpr UINT IDC_CLUSTER_ADAPTER_HIDDEN_P3 = 6942;
// "Laser Tracker Job Report": the printable record of a cluster session.
inline constexpr UINT IDD_LT_JOB_REPORT = 967;
inline constexpr UINT IDC_LTJR_GRID = 6943;
inline constexpr UINT IDC_LTJR_PRINT = 6944;
inline constexpr UINT IDC_LTJR_RETURN = 6945;
// "Jump Instrument to New Location": how the new station is located, and whether the old one is hidden.
inline constexpr UINT IDD_JUMP_INSTRUMENT = 928;
inline constexpr UINT IDC_JUMP_NO_THANKS = 8420;
inline constexpr UINT IDC_JUMP_MEASURE_NOMINALS = 8421;
inline constexpr UINT IDC_JUMP_QUICK_ALIGN = 8422;
inline constexpr UINT IDC_JUMP_HIDE_PREVIOUS = 8423;
// "Autocorrespond Points": the tolerance and the group of the matched points' copies.
inline constexpr UINT IDD_AUTO_CORRESPOND_GROUPS = 185;
inline constexpr UINT IDC_AUTO_CORRESPOND_TOLERANCE = 8424;
inline constexpr UINT IDC_AUTO_CORRESPOND_GROUP = 8425;
// "Point(s)" > "Auto-Correspond 2 groups": copies of a group's points under the names of the reference
// points they are matched with.
inline constexpr UINT ID_POINTS_AUTO_CORRESPOND_DISTANCES = 32956;
inline constexpr UINT ID_POINTS_AUTO_CORRESPOND_PROXIMITY = 32957;

// ---- Inspection auto-filter ----
inline constexpr UINT IDD_INSP_AUTO_FILTER_SETTINGS = 944;
inline constexpr UINT IDC_AUTO_FILTER_SURFACE_OFFSET = 5615;
inline constexpr UINT IDC_AUTO_FILTER_SURFACE_OFFSET_UNITS = 5616;
inline constexpr UINT IDC_AUTO_FILTER_EDGE_OFFSET = 5617;
inline constexpr UINT IDC_AUTO_FILTER_EDGE_OFFSET_UNITS = 5618;
inline constexpr UINT IDC_AUTO_FILTER_THINNING = 5619;
inline constexpr UINT IDC_AUTO_FILTER_SEPARATE_GROUPS = 5620;
inline constexpr UINT IDC_AUTO_FILTER_SINGLE_GROUP = 5621;
inline constexpr UINT IDC_AUTO_FILTER_FACE_OFFSETS_BOX = 5622;
inline constexpr UINT IDC_AUTO_FILTER_GROUPING_BOX = 5623;
inline constexpr UINT IDC_AUTO_FILTER_BOTH_SIDES = 5657;
inline constexpr UINT IDC_AUTO_FILTER_POSITIVE_ONLY = 5658;
inline constexpr UINT IDC_AUTO_FILTER_NEGATIVE_ONLY = 5659;
inline constexpr UINT IDC_AUTO_FILTER_MAX_POINTS = 5664;
inline constexpr UINT IDC_AUTO_FILTER_ENFORCE_MAX_POINTS = 5665;
inline constexpr UINT IDC_AUTO_FILTER_MAX_POINTS_LABEL = 5666;
inline constexpr UINT IDC_AUTO_FILTER_LIMITS_BOX = 5667;
inline constexpr UINT IDC_AUTO_FILTER_SURFACE_OFFSET_PICTURE = 5613;
inline constexpr UINT IDC_AUTO_FILTER_EDGE_OFFSET_PICTURE = 5614;
inline constexpr UINT IDI_AUTO_FILTER_SURFACE_OFFSET = 946;
inline constexpr UINT IDI_AUTO_FILTER_EDGE_OFFSET = 947;
// "Analysis" > "Feature Inspection Auto Filter"; "Construct" > "Point(s)" and "Point Cloud" >
// "Auto Filter to Faces" > "All Faces", "Select Surfaces", "Select Faces".
inline constexpr UINT ID_ANALYSIS_FEATURE_INSPECTION_AUTO_FILTER = 33757;
inline constexpr UINT ID_POINTS_AUTO_FILTER_ALL_FACES = 33769;
inline constexpr UINT ID_POINTS_AUTO_FILTER_SELECT_SURFACES = 33771;
inline constexpr UINT ID_POINTS_AUTO_FILTER_SELECT_FACES = 33772;
inline constexpr UINT ID_CLOUDS_AUTO_FILTER_ALL_FACES = 33773;
inline constexpr UINT ID_CLOUDS_AUTO_FILTER_SELECT_SURFACES = 33774;
inline constexpr UINT ID_CLOUDS_AUTO_FILTER_SELECT_FACES = 33775;
// The report designer window, its settings dialog and the popups of its page view.
inline constexpr UINT IDD_REPORT_DESIGNER = 956;
inline constexpr UINT IDD_REPORT_DESIGNER_SETTINGS = 960;
inline constexpr UINT IDR_REPORT_DESIGNER_MENU = 958;
inline constexpr UINT IDC_DESIGNER_PRINT = 5691;
inline constexpr UINT IDC_DESIGNER_SETTINGS = 5695;
inline constexpr UINT IDC_DESIGNER_PDF_EXPORT = 4806;
inline constexpr UINT IDC_DESIGNER_QUICK_TIPS = 5693;
inline constexpr UINT IDC_DESIGNER_VIEW = 59648; // the first pane of a frame
inline constexpr UINT IDC_DESIGNER_TABULAR_FONT = 5694;
inline constexpr UINT IDC_DESIGNER_TEXT_FONT = 5695;
inline constexpr UINT IDC_DESIGNER_HORIZONTAL_LINES = 4109;
inline constexpr UINT IDC_DESIGNER_PAGE_SETUP = 5692;
inline constexpr UINT IDC_DESIGNER_DEFAULT = 4069;
// The picture of the dialogs' help buttons.
inline constexpr UINT IDI_DESIGNER_QUICK_TIPS = 707;
inline constexpr UINT ID_REPORT_ADD_DYNAMIC = 33810;
inline constexpr UINT ID_DESIGNER_REPORT_OPTIONS = 33811;
inline constexpr UINT ID_DESIGNER_REMOVE = 33812;
inline constexpr UINT ID_DESIGNER_PROPERTIES = 33813;
inline constexpr UINT ID_DESIGNER_PASTE = 33821;
inline constexpr UINT ID_DESIGNER_CHANGE_FONT = 33822;
// "Mirror Cube Coordinate Frame": a cube's axes from two instruments autocollimating on its faces.
inline constexpr UINT IDD_MIRROR_CUBE = 403;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_MIRROR_CUBE_FACE_ANGLE = 4308;
inline constexpr UINT IDC_MIRROR_CUBE_FACE1 = 5531;
inline constexpr UINT IDC_MIRROR_CUBE_FACE2 = 5532;
// Shares 4587 with IDC_COLLECTION_COUNTS and 4588 with IDC_TARVO_GROUPS: lists of other dialogs.
inline constexpr UINT IDC_MIRROR_CUBE_SHOTS1 = 4587;
inline constexpr UINT IDC_MIRROR_CUBE_SHOTS2 = 4588;
// Shares 5051 with IDC_WEIGHT_BALANCE: a slider of another dialog.
inline constexpr UINT IDC_MIRROR_CUBE_WEIGHTING = 5051;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_MIRROR_CUBE_COMPUTE = 4069;
inline constexpr UINT IDC_MIRROR_CUBE_NAME1 = 4529;
inline constexpr UINT IDC_MIRROR_CUBE_NAME2 = 4532;
inline constexpr UINT IDC_MIRROR_CUBE_MEAN1 = 5345;
inline constexpr UINT IDC_MIRROR_CUBE_MEAN2 = 5346;
inline constexpr UINT IDC_MIRROR_CUBE_ANGLE = 4655;
inline constexpr UINT IDC_MIRROR_CUBE_ERROR = 4018;
inline constexpr UINT IDC_MIRROR_CUBE_WEIGHT1 = 4531;
inline constexpr UINT IDC_MIRROR_CUBE_WEIGHT2 = 4534;
inline constexpr UINT IDC_MIRROR_CUBE_ERROR1 = 4530;
inline constexpr UINT IDC_MIRROR_CUBE_ERROR2 = 4533;
inline constexpr UINT IDC_MIRROR_CUBE_CAPTION1 = 4043;
inline constexpr UINT IDC_MIRROR_CUBE_CAPTION2 = 4044;
inline constexpr UINT IDC_MIRROR_CUBE_AXIS1 = 4046;
inline constexpr UINT IDC_MIRROR_CUBE_AXIS2 = 4048;
inline constexpr UINT IDC_MIRROR_CUBE_AXIS3 = 4049;
// "Select 2 Instruments for Mirror Cube Setup": two of the instruments that measured the cube's point.
inline constexpr UINT IDD_MIRROR_INSTS = 404;
// Shares 4587 with IDC_COLLECTION_COUNTS: a list of another dialog.
inline constexpr UINT IDC_MIRROR_INSTS_LIST = 4587;
// "Frame" > "Mirror Cube" and "Using Points and Vectors".
inline constexpr UINT ID_FRAME_MIRROR_CUBE = 32912;
inline constexpr UINT ID_FRAME_POINTS_AND_VECTORS = 32921;
// "Frame from Points and Vectors": the anchor point's values and primary axis, then the secondary axis.
inline constexpr UINT IDD_FRAME_PTS_VEC_STEP1 = 331;
inline constexpr UINT IDD_FRAME_PTS_VEC_STEP2 = 332;
// Share 5093, 4308, 4324, 4325 and 4877 to 4884 with statics, entries and radios of other dialogs.
inline constexpr UINT IDC_FPV_ANCHOR_NAME = 5093;
inline constexpr UINT IDC_FPV_ANCHOR_X = 4308;
inline constexpr UINT IDC_FPV_ANCHOR_Y = 4324;
inline constexpr UINT IDC_FPV_ANCHOR_Z = 4325;
inline constexpr UINT IDC_FPV_BY_POINT = 4877;
inline constexpr UINT IDC_FPV_BY_VECTOR = 4878;
inline constexpr UINT IDC_FPV_PLUS_X = 4879;
inline constexpr UINT IDC_FPV_MINUS_X = 4880;
inline constexpr UINT IDC_FPV_PLUS_Y = 4881;
inline constexpr UINT IDC_FPV_MINUS_Y = 4882;
inline constexpr UINT IDC_FPV_PLUS_Z = 4883;
inline constexpr UINT IDC_FPV_MINUS_Z = 4884;
// The help button of both steps; shares 4508 with the help buttons of other dialogs.
inline constexpr UINT IDC_FPV_HELP = 4508;
// "Scale Group": how the groups scaled about a frame are kept.
inline constexpr UINT IDD_SCALE_GROUP = 560;
inline constexpr UINT IDC_SCALE_GROUP_MESSAGE = 5231;
inline constexpr UINT IDC_SCALE_GROUP_COPY = 4109;
inline constexpr UINT IDC_SCALE_GROUP_SUFFIX = 4310;
// ---- Grid report sheets ----
// The sheets' commands: format, find, export and print of every sheet.
inline constexpr UINT ID_SHEET_APPLY_FORMAT_ALL = 33135;
inline constexpr UINT ID_SHEET_CELL_COLOR = 33136;
inline constexpr UINT ID_SHEET_FONTS = 33137;
inline constexpr UINT ID_SHEET_PRECISION = 33138;
inline constexpr UINT ID_SHEET_RESTORE_DEFAULT_FORMAT = 33139;
inline constexpr UINT ID_SHEET_EXCEL_EXPORT = 33088;
inline constexpr UINT ID_SHEET_PRINT_TAB = 33367;
inline constexpr UINT ID_FILE_PRINT = 57607;
inline constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr UINT ID_EDIT_FIND = 57636;
// The Coordinates sheet's uncertainty commands; its coordinate systems share the watch windows' ids.
inline constexpr UINT ID_SHEET_COMPUTE_SELECTED_UNCERTAINTIES = 33421;
inline constexpr UINT ID_SHEET_COMPUTE_ALL_UNCERTAINTIES = 32820;
// The Observations sheet's angle formats.
inline constexpr UINT ID_SHEET_DECIMAL_DEGREES = 33030;
inline constexpr UINT ID_SHEET_DEG_MIN_SEC = 33031;
inline constexpr UINT ID_SHEET_GONS = 33156;
// Reports > Report Sheets: the main window shows a sheet in place of the 3-D view, or the view again.
inline constexpr UINT ID_REPORT_SHEET_COORDINATES = 33518;
inline constexpr UINT ID_REPORT_SHEET_OBSERVATIONS = 33507;
inline constexpr UINT ID_REPORT_SHEET_INSTRUMENTS = 33882;
inline constexpr UINT ID_REPORT_SHEET_GEOMETRIES = 33504;
inline constexpr UINT ID_REPORT_SHEET_RETURN_TO_GRAPHICS = 33510;
// Pictures of sheet cells: the note pad on a white and on a grey ground, the blue arrow of lines.
inline constexpr UINT IDB_SHEET_NOTE = 131;
inline constexpr UINT IDB_SHEET_NOTE_HEADER = 132;
inline constexpr UINT IDB_SHEET_ARROW = 112;
// "Find": the sheet's search.
inline constexpr UINT IDD_FIND = 321;
inline constexpr UINT IDC_FIND_TEXT = 11950;
inline constexpr UINT IDC_FIND_FORWARD = 11951;
inline constexpr UINT IDC_FIND_MATCH_CASE = 11952;
inline constexpr UINT IDC_FIND_NEXT = 11953;
// "Precision": decimals of a sheet's angles and lengths.
inline constexpr UINT IDD_PRECISION = 473;
inline constexpr UINT IDC_PRECISION_ANGULAR = 11954;
inline constexpr UINT IDC_PRECISION_LINEAR = 11955;
// "Format Copy": a sheet's format applied to every sheet.
inline constexpr UINT IDD_FORMAT_COPY = 493;
inline constexpr UINT IDC_FORMAT_COPY_COLOR = 4104;
inline constexpr UINT IDC_FORMAT_COPY_FONTS = 4454;
inline constexpr UINT IDC_FORMAT_COPY_PRECISION = 4835;
// "Print Report": the sections of a grid report to print.
inline constexpr UINT IDD_REP_PRINT = 508;
inline constexpr UINT IDC_REP_PRINT_COORDINATES = 4102;
inline constexpr UINT IDC_REP_PRINT_GROUP_COMPARISON = 4224;
inline constexpr UINT IDC_REP_PRINT_FIT_RESULTS = 4438;
inline constexpr UINT IDC_REP_PRINT_GEOMETRIES = 4474;
inline constexpr UINT IDC_REP_PRINT_INSTRUMENTS = 4515;
inline constexpr UINT IDC_REP_PRINT_OBSERVATIONS = 4649;
inline constexpr UINT IDC_REP_PRINT_USER_NOTES = 4702;

// "Group Edit": the points of a group in the group edit grid.
inline constexpr UINT IDD_GROUP_EDIT = 335;
inline constexpr UINT IDC_GROUP_EDIT_COORDINATES = 4069;
inline constexpr UINT IDC_GROUP_EDIT_GRID = 4476;
inline constexpr UINT ID_COORDINATES_CARTESIAN = 33599;
inline constexpr UINT ID_COORDINATES_CYLINDRIC = 33600;
inline constexpr UINT ID_COORDINATES_POLAR = 33601;
// ---- Hull bay module ----
// "Scripts" > "Strakel Analysis".
inline constexpr UINT ID_SCRIPT_STRAKEL_ANALYSIS = 33413;
// "Strakel": the bay and materials files of a run.
inline constexpr UINT IDD_STRAKEL_MAIN = 471;
inline constexpr UINT IDC_STRAKEL_BAY_FILE = 4803;
inline constexpr UINT IDC_STRAKEL_BROWSE_BAY_FILE = 4066;
inline constexpr UINT IDC_STRAKEL_MATERIALS_FILE = 5672;
inline constexpr UINT IDC_STRAKEL_BROWSE_MATERIALS_FILE = 5673;
inline constexpr UINT IDC_STRAKEL_PREVIEW_MATERIALS = 5674;
inline constexpr UINT IDC_STRAKEL_SETTINGS = 5490;
inline constexpr UINT IDC_STRAKEL_DELETE_ALL_LAYERS = 5677;
inline constexpr UINT IDC_STRAKEL_ANALYZE = 33318;
// "Strakel Analysis Parameters".
inline constexpr UINT IDD_STRAKEL_PARAMETERS = 887;
inline constexpr UINT IDC_STRAKEL_QUAD1_X = 5474;
inline constexpr UINT IDI_STRAKEL_QUAD1_X = 891;
inline constexpr UINT IDI_STRAKEL_QUAD2_X = 888;
inline constexpr UINT IDI_STRAKEL_QUAD3_X = 889;
inline constexpr UINT IDI_STRAKEL_QUAD4_X = 886;
inline constexpr UINT IDI_STRAKEL_QUAD1_Y = 892;
inline constexpr UINT IDI_STRAKEL_QUAD2_Y = 890;
inline constexpr UINT IDI_STRAKEL_QUAD3_Y = 893;
inline constexpr UINT IDI_STRAKEL_QUAD4_Y = 887;
inline constexpr UINT IDC_STRAKEL_QUAD1_X_PICTURE = 11990;
inline constexpr UINT IDC_STRAKEL_QUAD2_X_PICTURE = 11991;
inline constexpr UINT IDC_STRAKEL_QUAD3_X_PICTURE = 11992;
inline constexpr UINT IDC_STRAKEL_QUAD4_X_PICTURE = 11993;
inline constexpr UINT IDC_STRAKEL_QUAD1_Y_PICTURE = 11994;
inline constexpr UINT IDC_STRAKEL_QUAD2_Y_PICTURE = 11995;
inline constexpr UINT IDC_STRAKEL_QUAD3_Y_PICTURE = 11996;
inline constexpr UINT IDC_STRAKEL_QUAD4_Y_PICTURE = 11997;
inline constexpr UINT IDC_STRAKEL_QUAD2_X = 5482;
inline constexpr UINT IDC_STRAKEL_QUAD3_X = 5483;
inline constexpr UINT IDC_STRAKEL_QUAD4_X = 5484;
inline constexpr UINT IDC_STRAKEL_QUAD1_Y = 5485;
inline constexpr UINT IDC_STRAKEL_QUAD2_Y = 5486;
inline constexpr UINT IDC_STRAKEL_QUAD3_Y = 5487;
inline constexpr UINT IDC_STRAKEL_QUAD4_Y = 5488;
inline constexpr UINT IDC_STRAKEL_PRINT_FULL_TEXT = 5475;
inline constexpr UINT IDC_STRAKEL_SPATIAL_INCREMENT = 5476;
inline constexpr UINT IDC_STRAKEL_FILTER_HEIGHT = 5478;
inline constexpr UINT IDC_STRAKEL_SEARCH_CUBE_SIZE = 5479;
inline constexpr UINT IDC_STRAKEL_SPATIAL_MULTIPLIER = 5480;
inline constexpr UINT IDC_STRAKEL_USE_ADAPTIVE_FILTER = 5675;
inline constexpr UINT IDC_STRAKEL_MIN_ANGLE = 5676;
inline constexpr UINT IDC_STRAKEL_BAR_VERTICAL_CLEARANCE = 5477;
inline constexpr UINT IDC_STRAKEL_BAR_LATERAL_CLEARANCE = 5490;
inline constexpr UINT IDC_STRAKEL_BEVEL_CLEARANCE = 5491;
inline constexpr UINT IDC_STRAKEL_SPACER_PERIMETER_GAP = 5492;
inline constexpr UINT IDC_STRAKEL_X_PATTERN_8 = 5545;
inline constexpr UINT IDC_STRAKEL_X_PATTERN_6 = 5546;
inline constexpr UINT IDC_STRAKEL_X_GAP_DISTANCE = 5678;
inline constexpr UINT IDC_STRAKEL_Y_PATTERN_8 = 5553;
inline constexpr UINT IDC_STRAKEL_Y_PATTERN_6 = 5554;
inline constexpr UINT IDC_STRAKEL_Y_GAP_DISTANCE = 5679;
inline constexpr UINT IDC_STRAKEL_X_STAGGER_AUTOMATE = 5547;
inline constexpr UINT IDC_STRAKEL_X_STAGGER_SET = 5548;
inline constexpr UINT IDC_STRAKEL_X_STAGGER_START = 5549;
inline constexpr UINT IDC_STRAKEL_Y_STAGGER_AUTOMATE = 5550;
inline constexpr UINT IDC_STRAKEL_Y_STAGGER_SET = 5551;
inline constexpr UINT IDC_STRAKEL_Y_STAGGER_START = 5552;
inline constexpr UINT IDC_STRAKEL_CALCULATE_EXPANSION = 5570;
inline constexpr UINT IDC_STRAKEL_CALCULATE_PERIMETER = 5571;
inline constexpr UINT IDC_STRAKEL_PROMPT_EXTENTS = 5680;
inline constexpr UINT IDC_STRAKEL_UPDATE_GRAPHICS = 5681;
inline constexpr UINT IDC_STRAKEL_UPDATE_POINTS = 5682;
// "No Config File Selected": the output collection of the single cut.
inline constexpr UINT IDD_STRAKEL_SINGLE_CUT = 954;
inline constexpr UINT IDC_STRAKEL_SINGLE_CUT_COLLECTION = 5689;
// "Layer Extents Override".
inline constexpr UINT IDD_STRAKEL_LAYER_EXTENTS = 953;
inline constexpr UINT IDC_STRAKEL_CALCULATED_X = 5685;
inline constexpr UINT IDC_STRAKEL_OVERRIDE_X = 5683;
inline constexpr UINT IDC_STRAKEL_OVERRIDE_X_VALUE = 5687;
inline constexpr UINT IDC_STRAKEL_CALCULATED_Y = 5686;
inline constexpr UINT IDC_STRAKEL_OVERRIDE_Y = 5684;
inline constexpr UINT IDC_STRAKEL_OVERRIDE_Y_VALUE = 5688;
// The program's own logo, shown in the designed report's page header.
inline constexpr UINT IDB_PROGRAM_LOGO = 160;
// "Paint Measurements": the control window of an instrument's measurement painting.
inline constexpr UINT IDD_PAINT_MEASUREMENTS = 437;
inline constexpr UINT IDC_PAINT_BRUSH_ON = 4109;
inline constexpr UINT IDC_PAINT_CYCLE_RATE = 4308;
inline constexpr UINT IDC_PAINT_CLEAR_LAST = 170;
inline constexpr UINT IDC_PAINT_CLEAR_ALL = 169;
inline constexpr UINT IDC_PAINT_APPLY = 171;
// "Translate Objects using Instrument Updates": objects carried along with an instrument's live updates
// (a template number of its own: 439 is the paraboloid dialog's).
inline constexpr UINT IDD_SLAVE_OBJECTS_TO_INSTRUMENT = 30439;
inline constexpr UINT IDC_SLAVE_OBJECTS_INSTRUMENT = 5154;
inline constexpr UINT IDC_SLAVE_OBJECTS_COUNT = 5164;
inline constexpr UINT IDC_SLAVE_OBJECTS_MOTION = 4587;
// "Synchronized Measurement": the slave instrument measures whenever the master does.
inline constexpr UINT IDD_SYNC_MEAS = 17320;
inline constexpr UINT IDC_SYNC_MASTER = 17321;
inline constexpr UINT IDC_SYNC_SLAVE = 17322;
inline constexpr UINT IDC_SYNC_POINTS = 17323;
inline constexpr UINT IDC_SYNC_LOCATE = 17324;
inline constexpr UINT IDC_SYNC_LOCATE_MASTER = 17325;
inline constexpr UINT IDC_SYNC_LOCATE_SLAVE = 17326;
// "Composite Core Measurement": deviations of a part's surface measured at nominal points.
inline constexpr UINT IDD_COMPOSITE_CORE = 251;
inline constexpr UINT IDC_CORE_POINTS = 17330;
inline constexpr UINT IDC_CORE_SINGLE = 17331;
inline constexpr UINT IDC_CORE_MULTIPLE = 17332;
inline constexpr UINT IDC_CORE_RESULTS_NAME = 17333;
inline constexpr UINT IDC_CORE_APPLY = 17334;
inline constexpr UINT IDC_CORE_PROGRESS = 17335;
// "Transform Using Multiple Instrument Updates": objects moved in 6D from several instruments' readings.
inline constexpr UINT IDD_MULTI_INSTRUMENT_UPDATES = 624;
inline constexpr UINT IDC_MULTI_INSTRUMENT_LIST = 4257;
inline constexpr UINT IDC_MULTI_INSTRUMENT_SETTINGS = 4071;
inline constexpr UINT IDC_MULTI_INSTRUMENT_QUERY = 5087;
inline constexpr UINT IDC_MULTI_INSTRUMENT_HIDDEN_DEFAULT = 4070;
inline constexpr UINT IDD_MULTI_INSTRUMENT_SETTINGS = 17345;
inline constexpr UINT IDC_MULTI_INSTRUMENT_FIT_TOLERANCE = 4308;
inline constexpr UINT IDC_MULTI_INSTRUMENT_LAPSE_TOLERANCE = 4337;
inline constexpr UINT IDC_MULTI_INSTRUMENT_DELAY = 4338;
// Instrument menu: laser projector alignment and painting, vector batches, composite core, master - slave.
inline constexpr UINT ID_LASER_PROJECTOR_ALIGNMENT = 33235;
inline constexpr UINT ID_LASER_PROJECTOR_PAINT_MEASUREMENTS = 33236;
inline constexpr UINT ID_INSTRUMENT_MEASURE_BATCH_OF_VECTORS = 33658;
inline constexpr UINT ID_INSTRUMENT_COMPOSITE_CORE = 33189;
inline constexpr UINT ID_INSTRUMENT_SYNC_MASTER_SLAVE = 33228;
// "Instrument Collimation Options", and the Instrument menu's collimation commands.
inline constexpr UINT IDD_COLLIMATION_OPTIONS = 891;
inline constexpr UINT IDC_COLLIMATION_FULL = 5501;
inline constexpr UINT IDC_COLLIMATION_NO_TILT = 4877;
inline constexpr UINT IDC_COLLIMATION_ENTER_DISTANCE = 5502;
inline constexpr UINT IDC_COLLIMATION_SCALE_BAR = 4879;
inline constexpr UINT IDC_COLLIMATION_KNOWN_POINT = 4880;
inline constexpr UINT IDC_COLLIMATION_DISTANCE = 5503;
inline constexpr UINT IDC_COLLIMATION_UNITS = 5372;
inline constexpr UINT IDC_COLLIMATION_ZERO_AZIMUTH = 5523;
inline constexpr UINT ID_INSTRUMENT_COLLIMATION = 33194;
inline constexpr UINT ID_INSTRUMENT_COLLIMATION_NO_TILT = 32878;
// Arms: "Motion Simulation", "Measurement Simulation Settings", "Instrument Graphics", "CMM Instrument
// Uncertainty".
inline constexpr UINT IDD_ARM_SIMULATION = 925;
inline constexpr UINT IDD_ARM_MEAS_SIM_SETTINGS = 926;
inline constexpr UINT IDD_CMM_GRAPHICS_SETTINGS = 862;
inline constexpr UINT IDD_CMM_UNCERTAINTY = 239;
// Robots: "Veltrane Robot Calibration", "Robot Intrinsic Calibration", "Calibration Variable Properties",
// "Tool Measurement Definition", "Robot Link Properties", "Robot Properties", "Kinematic Entity
// Properties", "Deflection Element Properties".
inline constexpr UINT IDD_ROBOT_WRAPPER = 514;
// "Robot Calibration and Uncertainty Analysis" of the Analysis menu.
inline constexpr UINT ID_ANALYSIS_ROBOT_CALIBRATION = 32837;
inline constexpr UINT IDD_ROBOT_CALIBRATION = 217;
inline constexpr UINT IDD_CALIBRATION_VARIABLE = 216;
inline constexpr UINT IDD_ROBOT_TOOL_MEAS_METHOD = 511;
inline constexpr UINT IDD_ROBOT_LINK_PROPERTIES = 512;
inline constexpr UINT IDD_ROBOT_PROPERTIES = 513;
inline constexpr UINT IDD_KENT_PROPERTIES = 376;
inline constexpr UINT IDD_DEFLECTION_ELEMENT = 264;
// "Points to Surface Fit Options": the fit point settings, thinning, scale and output file.
inline constexpr UINT IDD_PTS2SURF_FIT_OPTIONS = 476;
inline constexpr UINT IDC_PSF_NOMINAL_ON = 4109;
inline constexpr UINT IDC_PSF_GOAL = 4308;
inline constexpr UINT IDC_PSF_NOMINAL_WEIGHT = 4324;
inline constexpr UINT IDC_PSF_LOW_ON = 4113;
inline constexpr UINT IDC_PSF_LOW_TOLERANCE = 4310;
inline constexpr UINT IDC_PSF_LOW_PENALTY = 4326;
inline constexpr UINT IDC_PSF_LOW_WEIGHT = 4327;
inline constexpr UINT IDC_PSF_HIGH_ON = 4114;
inline constexpr UINT IDC_PSF_HIGH_TOLERANCE = 4314;
inline constexpr UINT IDC_PSF_HIGH_PENALTY = 4329;
inline constexpr UINT IDC_PSF_HIGH_WEIGHT = 4330;
inline constexpr UINT IDC_PSF_EDGE_PENALTY = 4318;
inline constexpr UINT IDC_PSF_POINT_COUNT = 4319;
inline constexpr UINT IDC_PSF_THIN_RANDOMLY = 4115;
inline constexpr UINT IDC_PSF_FIT_SCALE = 4116;
inline constexpr UINT IDC_PSF_WRITE_FILE = 4111;
inline constexpr UINT IDC_PSF_OUTPUT_PATH = 4320;
inline constexpr UINT IDC_PSF_COUNT_TEXT = 5096;
inline constexpr UINT IDC_PSF_DIRECT_SEARCH = 827;
inline constexpr UINT IDC_PSF_BROWSE = 4069;
inline constexpr UINT IDC_PSF_ADVANCED = 4070;
// "Target Offset Values": the points' own offsets or one value for all.
inline constexpr UINT IDD_SURF_TARGET_OFFSET = 602;
inline constexpr UINT IDC_PSF_THINNING_GROUP = 12665;
// "Inter-Point Distance": the mutual distances of picked points, or differences of one coordinate.
inline constexpr UINT IDD_INTER_POINT_DIST = 375;
inline constexpr UINT IDC_IPD_PRINT = 4487;
inline constexpr UINT IDC_IPD_EXCEL = 4486;
inline constexpr UINT IDC_IPD_GRID = 4548;
inline constexpr UINT IDC_IPD_PRECISION = 4835;
inline constexpr UINT IDC_IPD_MAGNITUDE = 4876;
inline constexpr UINT IDC_IPD_X = 4877;
inline constexpr UINT IDC_IPD_Y = 4878;
inline constexpr UINT IDC_IPD_Z = 4879;
inline constexpr UINT IDC_IPD_FRAME = 5308;
// "Point List": the points of one group, with their working-frame coordinates and first notes.
inline constexpr UINT IDD_POINT_LIST = 463;
inline constexpr UINT IDC_PL_LIST = 4587;
inline constexpr UINT IDC_PL_REFRESH = 4070;
inline constexpr UINT IDC_PL_COPY = 4069;
inline constexpr UINT IDC_PL_EXPORT = 4085;
inline constexpr UINT IDC_PL_COORDINATES = 4072;
inline constexpr UINT IDC_PL_EDIT = 4071;
inline constexpr UINT IDD_POINT_GROUP = 248;
inline constexpr UINT IDC_POINT_GROUP_COUNT = 4719;
inline constexpr UINT IDC_POINT_GROUP_COLLECTION = 4198;
inline constexpr UINT IDC_POINT_GROUP_VIEW_LIST = 4069;
inline constexpr UINT IDC_POINT_GROUP_MENU = 4071;

// ---- Auxiliary sensor devices ("Instrument Properties", "Auxiliary Data Measurement") ----
inline constexpr UINT IDD_AUX_INSTRUMENT_PROP = 191;
inline constexpr UINT IDD_AUX_SHOT = 192;
inline constexpr UINT IDC_AUX_SHOT_READINGS = 17391;
inline constexpr UINT IDC_AUX_PROP_NUMBER = 17392;
inline constexpr UINT IDC_AUX_PROP_MODEL = 17393;
inline constexpr UINT IDC_AUX_PROP_PORT = 17394;
inline constexpr UINT IDC_AUX_PROP_ACTIVE = 17395;
// "Scripts" > "Tarnhold Analysis": the bucket module.
inline constexpr UINT ID_SCRIPT_TARNHOLD_ANALYSIS = 33627;
// "Tarnhold": the bucket files of a bay folder, one row per bucket.
inline constexpr UINT IDD_KELVOR_MAIN = 915;
inline constexpr UINT IDC_KELVOR_ANALYZE = 5536;
inline constexpr UINT IDC_KELVOR_BAY_FOLDER = 5537;
inline constexpr UINT IDC_KELVOR_BROWSE_FOLDER = 5538;
inline constexpr UINT IDC_KELVOR_BUCKET_LIST = 5539;
// "Plane Filter Parameters" of one bucket layer.
inline constexpr UINT IDD_KELVOR_LAF_PARAMS = 924;
inline constexpr UINT IDC_KELVOR_DISTANCE_INCREMENT = 5551;
inline constexpr UINT IDC_KELVOR_FILTER_HEIGHT = 5552;
inline constexpr UINT IDC_KELVOR_SEARCH_CUBE_SIZE = 5553;

// ---- Shapes ("Construct" > "Boxes", "Cylinders", "Spheres", "Ellipsoid", "Pyramid...") ----
inline constexpr UINT ID_SHAPE_BOX = 33268;
inline constexpr UINT ID_SHAPE_TAPERED_BOX = 33285;
inline constexpr UINT ID_SHAPE_ROUNDED_BOX = 33283;
inline constexpr UINT ID_SHAPE_ARCHED_BOX = 33266;
inline constexpr UINT ID_SHAPE_ROUNDED_PLATE = 33260;
inline constexpr UINT ID_SHAPE_CYLINDER_SLICE = 33271;
inline constexpr UINT ID_SHAPE_PIE_WEDGE = 33278;
inline constexpr UINT ID_SHAPE_PIPE = 33279;
inline constexpr UINT ID_SHAPE_TAPERED_PIPE = 33286;
inline constexpr UINT ID_SHAPE_SPHERE_SECTION = 33265;
inline constexpr UINT ID_SHAPE_ELLIPSOID = 32900;
inline constexpr UINT ID_SHAPE_PYRAMID = 33281;
// The shapes' property dialogs.
inline constexpr UINT IDD_CYLINDER_SLICE = 258;
inline constexpr UINT IDD_PIE_WEDGE = 452;
inline constexpr UINT IDD_PIPE = 453;
inline constexpr UINT IDD_TAPERED_PIPE = 608;
inline constexpr UINT IDD_SPHERE_SECTION = 598;
inline constexpr UINT IDD_TAPERED_BOX = 607;
inline constexpr UINT IDD_ROUNDED_BOX = 516;
inline constexpr UINT IDD_ROUNDED_PLATE = 517;
inline constexpr UINT IDD_PYRAMID = 478;
inline constexpr UINT IDD_ARCHED_BOX = 181;
inline constexpr UINT IDD_BOX = 208;
inline constexpr UINT IDD_ELLIPSOID = 313;
// Their name boxes.
inline constexpr UINT IDC_CYLINDER_SLICE_NAME = 4251;
inline constexpr UINT IDC_PIE_WEDGE_NAME = 4819;
inline constexpr UINT IDC_PIPE_NAME = 4820;
inline constexpr UINT IDC_TAPERED_PIPE_NAME = 5205;
inline constexpr UINT IDC_SPHERE_SECTION_NAME = 5069;
inline constexpr UINT IDC_TAPERED_BOX_NAME = 5204;
inline constexpr UINT IDC_ROUNDED_BOX_NAME = 4940;
inline constexpr UINT IDC_ROUNDED_PLATE_NAME = 4941;
inline constexpr UINT IDC_PYRAMID_NAME = 4866;
inline constexpr UINT IDC_ARCHED_BOX_NAME = 4027;
inline constexpr UINT IDC_BOX_NAME = 4059;
inline constexpr UINT IDC_ELLIPSOID_NAME = 4315;
// Their dimension boxes: a diameter or radius, the second diameter, the length, the cut offset or
// span, the facets, the wall, the sweep or theta span, the phi span and its facets.
inline constexpr UINT IDC_SHAPE_DIAMETER = 4304;
inline constexpr UINT IDC_SHAPE_DIAMETER2 = 4305;
inline constexpr UINT IDC_SHAPE_LENGTH = 4399;
inline constexpr UINT IDC_SHAPE_SPAN = 5066;
inline constexpr UINT IDC_SHAPE_FACETS = 4398;
inline constexpr UINT IDC_SHAPE_WALL = 5305;
inline constexpr UINT IDC_SHAPE_THETA = 5223;
inline constexpr UINT IDC_SHAPE_OUTER_RADIUS = 4896;
inline constexpr UINT IDC_SHAPE_THETA_FACETS = 4432;
inline constexpr UINT IDC_SHAPE_PHI = 4808;
inline constexpr UINT IDC_SHAPE_PHI_FACETS = 4431;
// Box-like shapes: X length, Y width, back face X length, second Y width, Z height or depth, and
// the facets of the two round ends.
inline constexpr UINT IDC_SHAPE_X_LENGTH = 4411;
inline constexpr UINT IDC_SHAPE_Y_WIDTH = 4423;
inline constexpr UINT IDC_SHAPE_X_LENGTH2 = 4412;
inline constexpr UINT IDC_SHAPE_Y_WIDTH2 = 4424;
inline constexpr UINT IDC_SHAPE_Z = 4425;
inline constexpr UINT IDC_SHAPE_FACETS1 = 4429;
inline constexpr UINT IDC_SHAPE_FACETS2 = 4430;
// The spin controls beside the numbers, top to bottom.
inline constexpr UINT IDC_SHAPE_SPIN1 = 5072;
inline constexpr UINT IDC_SHAPE_SPIN2 = 5073;
inline constexpr UINT IDC_SHAPE_SPIN3 = 5074;
inline constexpr UINT IDC_SHAPE_SPIN4 = 5075;
inline constexpr UINT IDC_SHAPE_SPIN5 = 5076;
inline constexpr UINT IDC_SHAPE_SPIN6 = 5077;
// "Ellipsoid": the semi-axes, the facets and "Transform".
inline constexpr UINT IDC_ELLIPSOID_X = 5324;
inline constexpr UINT IDC_ELLIPSOID_Y = 5347;
inline constexpr UINT IDC_ELLIPSOID_Z = 5359;
inline constexpr UINT IDC_ELLIPSOID_FACETS = 4431;
inline constexpr UINT IDC_ELLIPSOID_TRANSFORM = 4069;
// "Layer List" (one object's layers) and "Add to Layers".
inline constexpr UINT IDD_LAYER_LIST = 380;
inline constexpr UINT IDD_LAYER_ADD_TO_LAYERS = 379;
inline constexpr UINT IDC_LAYER_LIST = 4587;
inline constexpr UINT IDC_LAYER_REMOVE = 4909;
// "Layer Manager" (View > Layer Manager): the job's layers and the layer operations.
inline constexpr UINT ID_VIEW_LAYER_MANAGER = 33487;
inline constexpr UINT IDD_LAYER_MANAGER = 378;
inline constexpr UINT IDC_LAYER_HIDE = 4509;
inline constexpr UINT IDC_LAYER_HIDE_ONLY = 4512;
inline constexpr UINT IDC_LAYER_HIDE_ALL = 4510;
inline constexpr UINT IDC_LAYER_SHOW = 5030;
inline constexpr UINT IDC_LAYER_SHOW_ONLY = 5035;
inline constexpr UINT IDC_LAYER_SHOW_ALL = 5031;
inline constexpr UINT IDC_LAYER_RENAME = 4912;
inline constexpr UINT IDC_LAYER_NEW = 4623;
inline constexpr UINT IDC_LAYER_DELETE_WITH_ENTITIES = 4264;
inline constexpr UINT IDC_LAYER_DELETE_LEAVE_ENTITIES = 4265;
// ---- Photogrammetry camera networks ----
// "Instrument Properties" of a camera network.
inline constexpr UINT IDD_CAMERA_NETWORK_PROP = 945;
inline constexpr UINT IDC_CAMNET_NUMBER = 4536;
inline constexpr UINT IDC_CAMNET_MODEL = 4539;
inline constexpr UINT IDC_CAMNET_SCALE_FACTOR = 4309;
inline constexpr UINT IDC_CAMNET_ACTIVE = 4109;
inline constexpr UINT IDC_CAMNET_PORT = 4540;
inline constexpr UINT IDC_CAMNET_TIMEOUT = 5491;
inline constexpr UINT IDC_CAMNET_GROUPS = 5651;
inline constexpr UINT IDC_CAMNET_VECTORS = 5652;
inline constexpr UINT IDC_CAMNET_TRANSFORM = 4069;
inline constexpr UINT IDC_CAMNET_UNCERTAINTY = 4071;
inline constexpr UINT IDC_CAMNET_SET_MANUALLY = 4072;
inline constexpr UINT IDC_CAMNET_SET_FROM_BARS = 4086;
inline constexpr UINT IDC_CAMNET_SELECT = 5653;
inline constexpr UINT IDC_CAMNET_PARAMETERS = 5627;
inline constexpr UINT IDC_CAMNET_CAMERAS = 5637;
inline constexpr UINT IDC_CAMNET_FABRICATE = 5628;
inline constexpr UINT IDC_CAMNET_RUN_BUNDLE = 5626;
// "Camera Parameters".
inline constexpr UINT IDD_CAMERA_PARAMETERS = 947;
inline constexpr UINT IDC_CAMPAR_FOCAL = 5629;
inline constexpr UINT IDC_CAMPAR_CCD_HEIGHT = 5630;
inline constexpr UINT IDC_CAMPAR_CCD_WIDTH = 5631;
inline constexpr UINT IDC_CAMPAR_RANGE_MIN = 5632;
inline constexpr UINT IDC_CAMPAR_RANGE_MAX = 5633;
inline constexpr UINT IDC_CAMPAR_INCIDENCE = 5634;
inline constexpr UINT IDC_CAMPAR_UNIT_FOCAL = 5635;
inline constexpr UINT IDC_CAMPAR_UNIT_HEIGHT = 5636;
inline constexpr UINT IDC_CAMPAR_UNIT_WIDTH = 5637;
inline constexpr UINT IDC_CAMPAR_UNIT_MIN = 5638;
inline constexpr UINT IDC_CAMPAR_UNIT_MAX = 5639;
// "Camera Network Configuration" and its row menu.
inline constexpr UINT IDD_CAMERA_NETWORK = 948;
inline constexpr UINT IDR_CAMERA_NETWORK_MENU = 949;
inline constexpr UINT IDC_CAMLIST_LIST = 5636;
inline constexpr UINT IDC_CAMLIST_LOAD = 5647;
inline constexpr UINT IDC_CAMLIST_SAVE = 5648;
inline constexpr UINT IDC_CAMLIST_ADD = 5654;
inline constexpr UINT IDC_CAMLIST_FOV_ON = 5640;
inline constexpr UINT IDC_CAMLIST_FOV_OFF = 5641;
inline constexpr UINT IDC_CAMLIST_SHOW = 5643;
inline constexpr UINT IDC_CAMLIST_HIDE = 5644;
inline constexpr UINT IDC_CAMLIST_HIGHLIGHT_ON = 5645;
inline constexpr UINT IDC_CAMLIST_HIGHLIGHT_OFF = 5646;
inline constexpr UINT IDC_CAMLIST_RAYS_ON = 5655;
inline constexpr UINT IDC_CAMLIST_RAYS_OFF = 5656;
inline constexpr UINT IDC_CAMLIST_MOVE = 5650;
inline constexpr UINT IDC_CAMLIST_DELETE = 4263;
inline constexpr UINT IDC_CAMLIST_UNCHECK_ALL = 5638;
inline constexpr UINT IDC_CAMLIST_CHECK_ALL = 5639;
inline constexpr UINT IDC_CAMLIST_GROUP = 5649;
inline constexpr UINT ID_CAMLIST_SHOW = 23156;
inline constexpr UINT ID_CAMLIST_HIGHLIGHT = 23157;
inline constexpr UINT ID_CAMLIST_FIELD_OF_VIEW = 23158;
inline constexpr UINT ID_CAMLIST_SHOT_RAYS = 23159;
inline constexpr UINT ID_CAMLIST_MOVE = 23160;
// File > Import > Custom Formats > "VSTARS Cameras (outstar.txt)".
inline constexpr UINT ID_FILE_IMPORT_VSTARS_CAMERAS = 33010;
// Instruments > "Bundle Adjust..." and its "Bundle Adjustment Progress".
inline constexpr UINT ID_INSTRUMENT_BUNDLE_ADJUST = 33192;
inline constexpr UINT IDD_BUNDLE_PROGRESS = 215;
inline constexpr UINT IDC_BUNDLE_PROGRESS_BAR = 4851;
inline constexpr UINT IDC_BUNDLE_TOTALS = 4504;
inline constexpr UINT IDC_BUNDLE_MAX_BEFORE = 4641;
inline constexpr UINT IDC_BUNDLE_MEAN_BEFORE = 4041;
inline constexpr UINT IDC_BUNDLE_RMS_BEFORE = 4935;
inline constexpr UINT IDC_BUNDLE_MAX_AFTER = 4642;
inline constexpr UINT IDC_BUNDLE_MEAN_AFTER = 4042;
inline constexpr UINT IDC_BUNDLE_RMS_AFTER = 4936;
inline constexpr UINT IDC_BUNDLE_ITERATIONS = 4561;
inline constexpr UINT IDC_BUNDLE_SCALE_WEIGHT = 4308;
inline constexpr UINT IDC_BUNDLE_WEIGHT_BY_UNCERTAINTY = 4109;
inline constexpr UINT IDC_BUNDLE_WEIGHT_BARS = 4876;
inline constexpr UINT IDC_BUNDLE_IGNORE_BARS = 4877;
inline constexpr UINT IDC_BUNDLE_SCALE_ERROR_BEFORE = 4643;
inline constexpr UINT IDC_BUNDLE_SCALE_ERROR_AFTER = 4644;
inline constexpr UINT IDC_BUNDLE_FORCE_VERTICAL = 4110;
inline constexpr UINT IDC_BUNDLE_BEGIN = 4070;
inline constexpr UINT IDC_BUNDLE_STOP = 4071;
inline constexpr UINT IDC_BUNDLE_SELECT_TARGETS = 4075;
inline constexpr UINT IDC_BUNDLE_DETAILS = 4069;
// "Vector Container Report": the vectors of one vector group in a grid; the group dialog's "Report".
inline constexpr UINT IDD_VECTOR_GROUP_REPORT = 647;
inline constexpr UINT IDC_VCR_GRID = 4484;
inline constexpr UINT IDC_VCR_PRINT = 4841;
inline constexpr UINT IDC_VCR_EXCEL = 4414;
inline constexpr UINT IDC_VCR_SHOW_DELTA = 4876;
inline constexpr UINT IDC_VCR_SHOW_IJK = 4877;
inline constexpr UINT IDC_VG_REPORT = 4916;
// "Print" of the grid report window.
inline constexpr UINT IDC_GRID_REPORT_PRINT = 4840;
// The choosers of the report element property dialogs: "Select Item", "..." and "Select View".
inline constexpr UINT IDC_REPORT_SELECT = 4069;
// "..." of the HTML report dialog: the report file.
inline constexpr UINT IDC_WEB_BROWSE = 4069;
// Pipe-to-pipe relationships: "Pipe Relationships Module" (Analysis menu), "Pipe to Pipe
// Relationship", "Pipe to Pipe Realtionship Weights", "Pipe Segment Properties" and "Pipe Cut
// Properties".
inline constexpr UINT ID_ANALYSIS_PIPE_RELATIONSHIPS_MODULE = 32834;
inline constexpr UINT IDD_GEN_FIT_MENU = 340;
inline constexpr UINT IDC_GEN_FIT_ADD_PIPE_TO_PIPE = 4904;
inline constexpr UINT IDD_REL_PIPE_TO_PIPE = 486;
inline constexpr UINT IDC_PIPE_OBJECT_1 = 5103;
inline constexpr UINT IDC_PIPE_OBJECT_2 = 5104;
inline constexpr UINT IDC_PIPE_DIMENSIONS_1 = 5125;
inline constexpr UINT IDC_PIPE_DIMENSIONS_2 = 5126;
inline constexpr UINT IDC_PIPE_CUT_STATUS_1 = 5127;
inline constexpr UINT IDC_PIPE_CUT_STATUS_2 = 5128;
inline constexpr UINT IDC_PIPE_EDIT_DIMENSIONS_1 = 4069;
inline constexpr UINT IDC_PIPE_EDIT_DIMENSIONS_2 = 4085;
inline constexpr UINT IDC_PIPE_EDIT_CUT_1 = 4087;
inline constexpr UINT IDC_PIPE_EDIT_CUT_2 = 4090;
inline constexpr UINT IDC_PIPE_WEIGHTING_FACTORS = 4070;
inline constexpr UINT IDD_REL_PIPE_TO_PIPE_WEIGHTS = 487;
inline constexpr UINT IDC_PIPE_OVERALL_WEIGHT = 4341;
inline constexpr UINT IDC_PIPE_AXIS_OFFSET = 4308;
inline constexpr UINT IDC_PIPE_AXIS_ALIGNMENT = 4337;
inline constexpr UINT IDC_PIPE_CENTER_PULL = 4339;
inline constexpr UINT IDC_PIPE_MATERIAL_WEIGHT = 4338;
inline constexpr UINT IDC_PIPE_STATIC_OFFSET = 4340;
inline constexpr UINT IDD_PIPE_SEGMENT_PROPERTIES = 455;
inline constexpr UINT IDC_PIPE_INNER = 18629;
inline constexpr UINT IDC_PIPE_OUTER = 18630;
inline constexpr UINT IDC_PIPE_BEGIN = 18631;
inline constexpr UINT IDC_PIPE_END = 18632;
inline constexpr UINT IDD_PIPE_CUT_PROPERTIES = 454;
inline constexpr UINT IDC_PIPE_PROPOSAL_TEXT = 18633;
inline constexpr UINT IDC_PIPE_CUT_TEXT = 18634;
inline constexpr UINT IDC_PIPE_CUT_ACTIVE = 18635;
inline constexpr UINT IDC_PIPE_MAKE_PROPOSED_CUT = 18636;
inline constexpr UINT IDC_PIPE_CREATE_FRAME_ON_CUT = 18637;
inline constexpr UINT IDC_PIPE_FORCE_CUT_TO_FRAME = 18638;
// Query > "Line", "Plane", "Point to" > "Circle (ignore offsets)", "Points to" > "Single Point",
// "Sensitivity Cloud to", "Group to"; Construct > "Line(s)" and "Plane(s)" of the query constructions.
inline constexpr UINT ID_QUERY_LINE_LENGTH = 33332;
inline constexpr UINT ID_QUERY_LINE_TO_LINE_ANGLE = 33334;
inline constexpr UINT ID_QUERY_LINE_TO_PLANE_ANGLE = 33333;
inline constexpr UINT ID_QUERY_PLANE_TO_PLANE_ANGLE = 33337;
inline constexpr UINT ID_QUERY_POINT_TO_CIRCLE_IGNORE_OFFSETS = 33347;
inline constexpr UINT ID_QUERY_POINTS_TO_SINGLE_POINT = 33315;
inline constexpr UINT ID_QUERY_SENSITIVITY_CLOUDS = 33354;
inline constexpr UINT ID_QUERY_GROUP_TO_POINT = 33331;
inline constexpr UINT ID_QUERY_GROUP_TO_GROUP_WHISKERS = 33328;
inline constexpr UINT ID_LINE_BETWEEN_POINT_AND_LINE = 32930;
inline constexpr UINT ID_PLANES_BOUNDING_FOR_POINTS = 33302;
// "Synchronized Measurement: Polling" and its menu command.
inline constexpr UINT ID_INSTRUMENT_SYNC_POLLING = 33229;
inline constexpr UINT IDD_SYNC_MEAS_POLL = 605;
inline constexpr UINT IDC_SYNC_POLL_LIST = 17432;
inline constexpr UINT IDC_SYNC_POLL_SELECT = 17433;
inline constexpr UINT IDC_SYNC_POLL_EACH = 17434;
inline constexpr UINT IDC_SYNC_POLL_SAME = 17435;
inline constexpr UINT IDC_SYNC_POLL_SUFFIX = 17436;
inline constexpr UINT IDC_SYNC_POLL_GROUP = 17437;
inline constexpr UINT IDC_SYNC_POLL_TARGET = 17438;
inline constexpr UINT IDC_SYNC_POLL_APPLY_NAMES = 17439;
inline constexpr UINT IDC_SYNC_POLL_SINGLE = 17440;
inline constexpr UINT IDC_SYNC_POLL_STREAM = 17441;
inline constexpr UINT IDC_SYNC_POLL_MEASURE_NOW = 17442;
inline constexpr UINT IDC_SYNC_POLL_BEGIN = 17443;
inline constexpr UINT IDC_SYNC_POLL_DELAY = 17444;
inline constexpr UINT IDC_SYNC_POLL_APPLY_DELAY = 17445;
// "Plane": the plane's property dialog.
inline constexpr UINT IDD_PLANE = 456;
inline constexpr UINT IDC_PLANE_NAME = 4312;
inline constexpr UINT IDC_PLANE_SHIFT = 4204;
inline constexpr UINT IDC_PLANE_ABCD = 4206;
inline constexpr UINT IDC_PLANE_SHADE = 4109;
inline constexpr UINT IDC_PLANE_PROJECTED_ANGLES = 4208;
inline constexpr UINT IDC_PLANE_DRAW_NORMAL = 4136;
inline constexpr UINT IDC_PLANE_NOTES = 4308;
inline constexpr UINT IDC_PLANE_REVERSE = 4928;
inline constexpr UINT IDC_PLANE_TRANSFORM = 4205;
inline constexpr UINT IDC_PLANE_MENU = 4069;
// "Line": the line's property dialog, by its end points or as a ray.
inline constexpr UINT IDD_LINE = 386;
inline constexpr UINT IDC_LINE_NAME = 4309;
inline constexpr UINT IDC_LINE_END_POINT_METHOD = 4876;
inline constexpr UINT IDC_LINE_RAY_METHOD = 4877;
inline constexpr UINT IDC_LINE_BEGIN_X = 4308;
inline constexpr UINT IDC_LINE_BEGIN_Y = 4324;
inline constexpr UINT IDC_LINE_BEGIN_Z = 4325;
inline constexpr UINT IDC_LINE_END_X = 4311;
inline constexpr UINT IDC_LINE_END_Y = 4327;
inline constexpr UINT IDC_LINE_END_Z = 4328;
inline constexpr UINT IDC_LINE_LENGTH = 4329;
inline constexpr UINT IDC_LINE_LENGTH_SPIN = 5073;
inline constexpr UINT IDC_LINE_TRANSFORM = 5247;
inline constexpr UINT IDC_LINE_PROJECTED_ANGLES = 4852;
inline constexpr UINT IDC_LINE_DRAW_ARROW = 4109;
inline constexpr UINT IDC_LINE_REVERSE = 4205;
inline constexpr UINT IDC_LINE_SHIFT_ENDS = 4204;
inline constexpr UINT IDC_LINE_MENU = 4069;
// "Shift Ends of Line" and "Shift Plane".
inline constexpr UINT IDD_SHIFT_LINE = 389;
inline constexpr UINT IDC_SHIFT_LINE_BEGIN = 4308;
inline constexpr UINT IDC_SHIFT_LINE_END = 4324;
inline constexpr UINT IDD_SHIFT_PLANE = 460;
inline constexpr UINT IDC_SHIFT_PLANE_NORMAL = 4308;
inline constexpr UINT IDC_SHIFT_PLANE_GROW = 4324;
// "Plane Parameters": A, B, C, D and "Allow changes".
inline constexpr UINT IDD_PLANE_ABCD = 457;
inline constexpr UINT IDC_ABCD_A = 4308;
inline constexpr UINT IDC_ABCD_B = 4324;
inline constexpr UINT IDC_ABCD_C = 4325;
inline constexpr UINT IDC_ABCD_D = 4326;
inline constexpr UINT IDC_ABCD_ALLOW_CHANGES = 4109;
// "Principle Projected Angles": the three angles, their labels and the unit vector.
inline constexpr UINT IDD_LINE_PROJECTED_ANGLES = 387;
inline constexpr UINT IDC_PROJECTED_ANGLE_XY = 4384;
inline constexpr UINT IDC_PROJECTED_ANGLE_YZ = 4388;
inline constexpr UINT IDC_PROJECTED_ANGLE_XZ = 4393;
inline constexpr UINT IDC_PROJECTED_LABEL_XY = 5145;
inline constexpr UINT IDC_PROJECTED_LABEL_YZ = 5146;
inline constexpr UINT IDC_PROJECTED_LABEL_XZ = 5148;
inline constexpr UINT IDC_PROJECTED_UNIT_VECTOR = 5144;
// "Object to Object Direction Relationship"'s nominal angle; "Group to Group Relationship"'s
// vector-group switch and report options.
inline constexpr UINT IDC_DIRECTION_NOMINAL_VALUE = 4308;
inline constexpr UINT IDC_GTG_UPDATE_VECTOR_GROUP = 4109;
inline constexpr UINT IDC_GTG_REPORT_OPTIONS = 4069;
// ---- "Instrument Properties" of an instrument ----
inline constexpr UINT IDD_INSTRUMENT_PROP = 373;
// ---- Construct > "Polygonized Mesh" ----
inline constexpr UINT ID_POLYGONIZED_MESH_FROM_CLOUDS = 32992;
inline constexpr UINT ID_POLYGONIZED_MESH_FROM_CLOUD_POINTS = 33724;
// ---- "Point of View": spin buttons that zoom, pan and turn the current view ----
inline constexpr UINT ID_VIEWPOINT_CONTROL = 33521;
inline constexpr UINT IDD_POINT_OF_VIEW = 653;
inline constexpr UINT IDI_POINT_OF_VIEW = 708;
inline constexpr UINT IDC_POV_ZOOM = 5368;
inline constexpr UINT IDC_POV_PAN_X = 4793;
inline constexpr UINT IDC_POV_PAN_Y = 4794;
inline constexpr UINT IDC_POV_TURN_X = 4950;
inline constexpr UINT IDC_POV_TURN_Y = 4960;
inline constexpr UINT IDC_POV_TURN_Z = 4970;
// Construct > Line(s), Plane(s), Circle(s), the fitted shapes, Perimeter, Re-Fit Geometry, Scale-Bar
// and the "Enter" items of the lines, circles, frames, cylinders, spheres, cones, paraboloids and ellipses.
inline constexpr UINT ID_CIRCLE_ENTER = 32885;
inline constexpr UINT ID_CIRCLES_FROM_CAD_SURFACES = 32875;
inline constexpr UINT ID_CIRCLE_MMC_FROM_SCAN_PATCH = 32876;
inline constexpr UINT ID_CIRCLE_NORMAL_TO_OBJECT_AT_POINT = 33727;
inline constexpr UINT ID_CONE_ENTER = 32887;
inline constexpr UINT ID_CONE_FIT = 32888;
inline constexpr UINT ID_CYLINDER_ENTER = 33270;
inline constexpr UINT ID_CYLINDER_FIT = 32895;
inline constexpr UINT ID_ELLIPSE_ENTER = 32898;
inline constexpr UINT ID_ELLIPSE_FIT = 33079;
inline constexpr UINT ID_LINE_2_PLANE_INTERSECTION = 32926;
inline constexpr UINT ID_LINE_ALONG_FRAME_AXES = 32928;
inline constexpr UINT ID_LINE_FROM_INSTRUMENT_SHOT = 32929;
inline constexpr UINT ID_LINE_CENTER_OF_CYLINDER = 32931;
inline constexpr UINT ID_LINE_ENTER = 32932;
inline constexpr UINT ID_LINE_FIT = 32933;
inline constexpr UINT ID_LINE_MUTUAL_PERPENDICULAR = 32934;
inline constexpr UINT ID_LINE_PROJECTION_ONTO_PLANE = 32936;
inline constexpr UINT ID_LINE_CROSS_PRODUCT = 33240;
inline constexpr UINT ID_LINE_NORMAL_TO_OBJECT_THROUGH_POINT = 33242;
inline constexpr UINT ID_LINE_PARALLEL_THROUGH_POINT = 33243;
inline constexpr UINT ID_LINE_FROM_VECTOR_GROUP = 33756;
inline constexpr UINT ID_PARABOLOID_ENTER = 32937;
inline constexpr UINT ID_PARABOLOID_FIT = 32938;
inline constexpr UINT ID_PERIMETER = 32939;
inline constexpr UINT ID_PLANE_MIRROR_FROM_2_POINTS = 33303;
inline constexpr UINT ID_PLANES_FROM_SURFACE_FACES = 33628;
inline constexpr UINT ID_REFIT_GEOMETRY = 33155;
inline constexpr UINT ID_SCALE_BAR_PICK_2_POINTS = 32984;
inline constexpr UINT ID_SPHERE_ENTER = 33267;
inline constexpr UINT ID_SPHERE_FIT = 32985;
inline constexpr UINT ID_FRAME_ENTER = 33276;
// Query > "Auxiliary Data", "Group to", "Point Clouds to Objects" and "Points to"; the group-to-group
// relationship of the Relationships and Query menus; Relationships > "Geometry Comparison".
inline constexpr UINT ID_QUERY_AUX_MAKE_VECTOR_GROUP = 32850;
inline constexpr UINT ID_QUERY_GROUP_TO_VECTOR_GROUP_ORIGINS = 33158;
inline constexpr UINT ID_QUERY_CLOUDS_TO_OBJECTS = 33338;
inline constexpr UINT ID_QUERY_POINTS_TO_CURVES = 33341;
inline constexpr UINT ID_QUERY_POINTS_TO_OBJECTS = 33343;
inline constexpr UINT ID_QUERY_POINTS_TO_POINTS = 33346;
inline constexpr UINT ID_QUERY_GROUP_TO_GROUP_RELATIONSHIP = 33330;
inline constexpr UINT ID_RELATIONSHIP_GROUP_TO_GROUP = 33249;
inline constexpr UINT ID_RELATIONSHIP_COMPARE_FIT_AND_NOMINAL = 33806;
inline constexpr UINT ID_RELATIONSHIP_COMPARE_FIT_ONLY = 33808;
inline constexpr UINT ID_RELATIONSHIP_COMPARE_ONLY = 33809;
// Analysis > "Best-Fit Transformation" of mirror cubes, clouds and N points to objects; Analysis >
// "Temperature Compensation".
inline constexpr UINT ID_ANALYSIS_BEST_FIT_MIRROR_CUBES = 32824;
inline constexpr UINT ID_ANALYSIS_BEST_FIT_CLOUDS_TO_OBJECTS = 32859;
inline constexpr UINT ID_ANALYSIS_BEST_FIT_N_POINTS_TO_OBJECTS = 32822;
inline constexpr UINT ID_ANALYSIS_TEMPERATURE_COMPENSATION = 32840;
// Instruments > "Properties", "Measurement Grouping", "Object Associations", "Straighten" and
// Automatic Measurement > "Auto Measure (streamlined)".
inline constexpr UINT ID_INSTRUMENT_PROPERTIES = 33222;
inline constexpr UINT ID_INSTRUMENT_COMBINE_GROUPS = 33215;
inline constexpr UINT ID_INSTRUMENT_DISSECT_GROUPS = 33216;
inline constexpr UINT ID_INSTRUMENT_ASSOCIATE_OBJECTS = 32874;
inline constexpr UINT ID_INSTRUMENT_DISASSOCIATE_OBJECTS = 33288;
inline constexpr UINT ID_INSTRUMENT_HIGHLIGHT_ASSOCIATED = 33289;
inline constexpr UINT ID_INSTRUMENT_STRAIGHTEN = 33227;
inline constexpr UINT ID_INSTRUMENT_AUTO_MEASURE_STREAMLINED = 33190;
// Reports > "Log File", "Relationships Report" and MS Office XP Automation > "Add object report".
inline constexpr UINT ID_REPORT_LOG_FILE = 33371;
inline constexpr UINT ID_REPORT_RELATIONSHIPS = 33378;
inline constexpr UINT ID_REPORT_WORD_ADD_OBJECT_REPORT = 33373;
// Commands without a menu item that other windows post to the view.
inline constexpr UINT ID_POSTED_COPY_OBJECT = 33269;
inline constexpr UINT ID_POSTED_SURFACE_FROM_GROUPS = 32989;
inline constexpr UINT ID_POSTED_COMPARE_SURFACES = 33355;
inline constexpr UINT ID_POSTED_PICK_POINTS = 32889;
inline constexpr UINT ID_POSTED_FIRST_AND_SECOND_GROUP = 33329;
inline constexpr UINT ID_POSTED_PICK_POINTS_277 = 33145;
inline constexpr UINT ID_POSTED_PICK_POINTS_278 = 33144;
inline constexpr UINT ID_POSTED_SELECT_SURFACES = 33703;
// File > Import > Custom Formats > "1-D Data (DataMyte)" and its "1-D Data Import" dialog.
inline constexpr UINT ID_FILE_IMPORT_ONE_D_DATA = 33103;
inline constexpr UINT IDD_ONE_D_IMPORT = 432;
inline constexpr UINT IDC_ONE_D_SKIP_FIRST_LINE = 17450;
inline constexpr UINT IDC_ONE_D_LABEL_COLUMN = 17451;
inline constexpr UINT IDC_ONE_D_DATA_COLUMN = 17452;
inline constexpr UINT IDC_ONE_D_NAME = 17453;
inline constexpr UINT IDC_ONE_D_PREVIEW = 17454;
// ---- Cylinder, cone and paraboloid property dialogs ----
inline constexpr UINT IDD_CYLINDER = 257;
inline constexpr UINT IDD_CONE = 244;
inline constexpr UINT IDD_PARABOLOID = 439;
inline constexpr UINT IDC_CYL_NAME = 4311;
inline constexpr UINT IDC_CYL_DIAMETER = 4308;
inline constexpr UINT IDC_CYL_LENGTH = 4324;
inline constexpr UINT IDC_CYL_FACETS = 4325;
inline constexpr UINT IDC_CYL_DIAMETER_SPIN = 5072;
inline constexpr UINT IDC_CYL_LENGTH_SPIN = 5073;
inline constexpr UINT IDC_CYL_FACETS_SPIN = 5074;
inline constexpr UINT IDC_CYL_BEGIN_X = 4309;
inline constexpr UINT IDC_CYL_BEGIN_Y = 4313;
inline constexpr UINT IDC_CYL_BEGIN_Z = 4317;
inline constexpr UINT IDC_CYL_END_X = 4321;
inline constexpr UINT IDC_CYL_END_Y = 4333;
inline constexpr UINT IDC_CYL_END_Z = 4334;
inline constexpr UINT IDC_CYL_TRANSFORM_METHOD = 4876;
inline constexpr UINT IDC_CYL_END_POINT_METHOD = 4877;
inline constexpr UINT IDC_CYL_DRAW_AXIS = 4136;
inline constexpr UINT IDC_CYL_REVERSE = 4101;
inline constexpr UINT IDC_CYL_PROJECTED_ANGLES = 4102;
inline constexpr UINT IDC_QUADRIC_NORMALS_INWARD = 4549;
inline constexpr UINT IDC_QUADRIC_MENU = 4103;
inline constexpr UINT IDC_DISH_NAME = 4693;
inline constexpr UINT IDC_DISH_LENGTH = 4578;
inline constexpr UINT IDC_DISH_LENGTH_FACETS = 4582;
inline constexpr UINT IDC_DISH_THETA_FACETS = 5225;
inline constexpr UINT IDC_DISH_THETA_START = 5226;
inline constexpr UINT IDC_DISH_THETA_SPAN = 5224;
inline constexpr UINT IDC_DISH_THICKNESS = 5227;
inline constexpr UINT IDC_DISH_SHAPE = 4564;
inline constexpr UINT IDC_DISH_LENGTH_SPIN = 4580;
inline constexpr UINT IDC_DISH_LENGTH_FACETS_SPIN = 4583;
inline constexpr UINT IDC_DISH_THETA_FACETS_SPIN = 5222;
inline constexpr UINT IDC_DISH_THETA_START_SPIN = 5254;
inline constexpr UINT IDC_DISH_THETA_SPAN_SPIN = 5214;
inline constexpr UINT IDC_DISH_THICKNESS_SPIN = 5228;
inline constexpr UINT IDC_DISH_SHAPE_SPIN = 4565;
inline constexpr UINT IDC_PARAB_ALTERNATIVE = 4104;
// ---- "Alternative Parameters" and "Set Paraboloid Vertex" of a paraboloid ----
inline constexpr UINT IDD_PARAB_ALT = 438;
inline constexpr UINT IDD_PARAB_SET_VERTEX = 440;
// ---- Point layout dialogs and their commands ----
inline constexpr UINT IDD_RANDOM_POINTS = 483;
inline constexpr UINT IDC_RANDOM_POINTS_COUNT = 4308;
inline constexpr UINT IDC_RANDOM_POINTS_X_MIN = 4309;
inline constexpr UINT IDC_RANDOM_POINTS_X_MAX = 4310;
inline constexpr UINT IDC_RANDOM_POINTS_Y_MIN = 4311;
inline constexpr UINT IDC_RANDOM_POINTS_Y_MAX = 4312;
inline constexpr UINT IDC_RANDOM_POINTS_Z_MIN = 4313;
inline constexpr UINT IDC_RANDOM_POINTS_Z_MAX = 4314;
inline constexpr UINT IDC_RANDOM_POINTS_GROUP = 4315;
inline constexpr UINT IDD_LAYOUT_CIRCLE = 382;
inline constexpr UINT IDC_LAYOUT_CIRCLE_RADIUS = 4337;
inline constexpr UINT IDC_LAYOUT_CIRCLE_START_ANGLE = 4308;
inline constexpr UINT IDC_LAYOUT_CIRCLE_COUNT = 4309;
inline constexpr UINT IDC_LAYOUT_CIRCLE_EVENLY = 4876;
inline constexpr UINT IDC_LAYOUT_CIRCLE_SPACED_BY = 4885;
inline constexpr UINT IDC_LAYOUT_CIRCLE_SPACING = 4310;
inline constexpr UINT IDC_LAYOUT_CIRCLE_GROUP = 4311;
inline constexpr UINT IDC_LAYOUT_CIRCLE_FIRST_NAME = 4326;
inline constexpr UINT IDC_LAYOUT_CIRCLE_CENTRE = 4109;
// "Layout Points on Lines".
inline constexpr UINT IDD_LAYOUT_POINTS_ON_LINES = 870;
inline constexpr UINT IDC_LINE_POINTS_BY_COUNT = 5419;
inline constexpr UINT IDC_LINE_POINTS_BY_DISTANCE = 4877;
inline constexpr UINT IDC_LINE_POINTS_COUNT = 5420;
inline constexpr UINT IDC_LINE_POINTS_DISTANCE = 5421;
inline constexpr UINT IDC_LINE_POINTS_GROUP = 5422;
inline constexpr UINT ID_POINTS_LAYOUT_RANDOM = 32839; // also ID_KEY_CTRL_ALT_Z: the command is the key's
inline constexpr UINT ID_POINTS_LAYOUT_CIRCLE = 32968;
inline constexpr UINT ID_CLOUDS_RANDOM_DATA = 33312;
// ---- Construct > Frame: the frames of three points, of fitted components, copies and averages ----
inline constexpr UINT ID_FRAME_X_AXIS_Z_VERTICAL = 32901;
inline constexpr UINT ID_FRAME_X_AXIS_XY_PLANE = 32909;
inline constexpr UINT ID_FRAME_X_AXIS_XZ_PLANE = 32903;
inline constexpr UINT ID_FRAME_Y_AXIS_YX_PLANE = 32904;
inline constexpr UINT ID_FRAME_Y_AXIS_YZ_PLANE = 32905;
inline constexpr UINT ID_FRAME_Z_AXIS_ZX_PLANE = 32906;
inline constexpr UINT ID_FRAME_Z_AXIS_ZY_PLANE = 32907;
inline constexpr UINT ID_FRAME_THREE_KNOWN_POINTS = 32908;
inline constexpr UINT ID_FRAME_AVERAGE_OF_FRAMES = 33575;
inline constexpr UINT ID_FRAME_COPY_LEFT_HANDED = 32920;
inline constexpr UINT ID_FRAME_FIT_TO_COMPONENTS = 32911;
inline constexpr UINT ID_FRAME_WORKING_ORIGIN_AND_TIP = 32917;
// ---- The property dialogs of circles, ellipses and spheres ----
inline constexpr UINT IDD_CIRCLE = 235;
inline constexpr UINT IDD_ELLIPSE = 312;
inline constexpr UINT IDD_BALL = 196;
// Name, radius (the ellipse's major radius) and "Transform" of the circle and the ellipse.
inline constexpr UINT IDC_CURVE_NAME = 4315;
inline constexpr UINT IDC_CURVE_RADIUS = 4309;
inline constexpr UINT IDC_CURVE_TRANSFORM = 4069;
inline constexpr UINT IDC_CIRCLE_PROJECTED_ANGLES = 4208;
inline constexpr UINT IDC_CIRCLE_DRAW_ARROW = 4136;
inline constexpr UINT IDC_CIRCLE_NOTES = 4308;
inline constexpr UINT IDC_CIRCLE_REVERSE = 4087;
inline constexpr UINT IDC_CIRCLE_MENU = 4085;
inline constexpr UINT IDC_ELLIPSE_MINOR_RADIUS = 4313;
inline constexpr UINT IDC_BALL_NAME = 4308;
inline constexpr UINT IDC_BALL_THETA_FACETS = 4432;
inline constexpr UINT IDC_BALL_THETA_SPIN = 5074;
inline constexpr UINT IDC_BALL_PHI_FACETS = 4431;
inline constexpr UINT IDC_BALL_PHI_SPIN = 5073;
inline constexpr UINT IDC_BALL_RADIUS = 4896;
inline constexpr UINT IDC_BALL_RADIUS_SPIN = 5072;
inline constexpr UINT IDC_BALL_NOTES = 4324;
inline constexpr UINT IDC_BALL_MENU = 4207;
// ---- Instrument > Connection Status ----
inline constexpr UINT ID_INSTRUMENT_CONNECTION_STATUS = 33230;
inline constexpr UINT IDD_CONNECT_STATUS = 652;
inline constexpr UINT IDC_CONNECT_STATUS_LIST = 4590;
// ---- File > Import: VSTARS points, an RTF document into the job ----
inline constexpr UINT ID_FILE_IMPORT_VSTARS_XYZ = 33119;
inline constexpr UINT ID_FILE_IMPORT_RTF_DOCUMENT = 33181;
inline constexpr UINT IDD_TRIMMED_SURF = 628;
inline constexpr UINT IDC_TRIMMED_SURF_SOURCE = 5064;
inline constexpr UINT IDC_TRIMMED_SURF_UPDATE = 5263;
inline constexpr UINT IDC_TRIMMED_SURF_VALIDATE = 5275;
inline constexpr UINT IDC_TRIMMED_SURF_VALIDATE_ALL = 5276;
inline constexpr UINT IDC_TRIMMED_SURF_STATS = 5176;
// ---- "Embedded Properties" of an embedded file ----
inline constexpr UINT IDD_EMBEDDED_FILE_PROPERTIES = 927;
inline constexpr UINT IDC_EMBEDDED_FILE_NAME = 4693;
inline constexpr UINT IDC_EMBEDDED_FILE_NOTES = 4308;
// ---- "Servo View" of an instrument's guidance ----
inline constexpr UINT IDD_SERVO_VIEW = 579;
inline constexpr UINT IDC_SERVO_VIEW_LABEL = 12900;
inline constexpr UINT IDC_SERVO_VIEW_PROGRESS = 12901;
// ---- Pictures of the Explorer page (IDI_EXPLORER is its root "My Computer") ----
inline constexpr UINT IDI_EXPLORER_CD_DRIVE = 247;
inline constexpr UINT IDI_EXPLORER_FOLDER = 105;
inline constexpr UINT IDI_EXPLORER_FIXED_DRIVE = 106;
inline constexpr UINT IDI_EXPLORER_REMOVABLE_DRIVE = 107;
inline constexpr UINT IDI_EXPLORER_OPEN_FOLDER = 109;
inline constexpr UINT IDI_EXPLORER_FILE = 110;
inline constexpr UINT ID_POINTS_LAYOUT_ON_CURVES_BY_CLICKING = 32971;
inline constexpr UINT ID_POINTS_LAYOUT_ON_CURVES_N_SPACED = 33295;
inline constexpr UINT ID_POINTS_LAYOUT_ON_CURVES_AT_DISTANCE = 33296;
inline constexpr UINT ID_POINTS_LAYOUT_ON_LINES = 33570;
// ---- The interface program named in the add-instrument options ----
inline constexpr UINT IDC_ADD_OPTIONS_INTERFACE_PROGRAM = 6130;
inline constexpr UINT IDC_ADD_OPTIONS_BROWSE_PROGRAM = 6131;
inline constexpr UINT ID_POLYGONIZED_MESH_FROM_SURFACES = 33319;
inline constexpr UINT ID_FILE_EXPORT_VECTOR_GROUP = 33084;
inline constexpr UINT ID_WATCH_TWO_POINT_AXIS = 33550;
// ---- Construct > "B-Spline" ----
inline constexpr UINT ID_BSPLINE_FROM_POINTS = 32891;
inline constexpr UINT ID_BSPLINE_FROM_SURFACE = 32892;
inline constexpr UINT ID_BSPLINE_FROM_BSPLINES = 32890;
inline constexpr UINT ID_BSPLINE_INTERSECT_PLANE_AND_SURFACE = 32855;
inline constexpr UINT ID_BSPLINE_INTERSECT_SURFACES = 32856;
inline constexpr UINT IDI_PARALLEL_JOBS_RUNNING = 808;
inline constexpr UINT IDI_PARALLEL_IDLE = 809;
inline constexpr UINT IDD_SPLASH = 599;
inline constexpr UINT IDB_SPLASH = 133;
// The plan editor's group box around the step list, and the hidden static that marks the place of
// its splitter bar (the bar takes the same id).
inline constexpr UINT IDC_MPE_STEP_LIST_GROUP = 5181;
inline constexpr UINT IDC_MPE_SPLITTER = 5432;
// ---- View > "Watch Window" and the point lists ----
inline constexpr UINT ID_WATCH_ADD_THREE_POINT_FRAME = 33540;
inline constexpr UINT ID_WATCH_DISPLAY_ALL = 33542;
inline constexpr UINT ID_VIEW_POINT_LISTS_FOR_GROUPS = 33494;
// ---- Construct > "Point(s)" > "Layout", "Point Group" and the clicked vectors ----
inline constexpr UINT ID_POINTS_LAYOUT_ON_SURFACE_BY_CLICKING = 32972;
inline constexpr UINT ID_POINTS_LAYOUT_ON_VERTEX_BY_CLICKING = 32969;
inline constexpr UINT ID_POINTS_LAYOUT_ON_OBJECTS_VERTICES = 32961;
inline constexpr UINT ID_POINTS_LAYOUT_AT_SURFACE_HOLES = 33239;
inline constexpr UINT ID_POINT_GROUP_NEW = 32955;
inline constexpr UINT ID_VECTOR_GROUP_BY_CLICKING_SURFACES = 32998;
// ---- Construct > "Surface", "Vector Group", "Polygonized Mesh" and "Feature Checks" ----
inline constexpr UINT ID_FEATURE_CHECK_FROM_HOLE = 32925;
inline constexpr UINT ID_POLYGONIZED_MESH_COLORIZED_FROM_NOMINAL = 33635;
inline constexpr UINT ID_SURFACE_DISSECT_ENTIRE = 33608;
inline constexpr UINT ID_SURFACE_DISSECT_SELECT_FACES = 33609;
inline constexpr UINT ID_SURFACE_FIT_BOUNDING_CURVES = 33429;
inline constexpr UINT ID_SURFACE_FIT_NOMINAL_FACE = 33634;
inline constexpr UINT ID_SURFACE_FROM_BSPLINES = 32993;
inline constexpr UINT ID_SURFACE_FROM_CYLINDER = 33431;
inline constexpr UINT ID_SURFACE_FROM_OBJECTS = 33805;
inline constexpr UINT ID_SURFACE_FROM_PLANE = 32994;
inline constexpr UINT ID_SURFACE_FROM_POINT_GROUPS = 32995;
inline constexpr UINT ID_SURFACE_FROM_SURFACES = 32991;
inline constexpr UINT ID_SURFACE_TUBULAR_FROM_BSPLINE = 33765;
inline constexpr UINT ID_VECTOR_GROUP_AREA_PROFILE_CHECK = 33455;
inline constexpr UINT ID_VECTOR_GROUP_COPY_EXCLUDING_OBSCURED = 33456;
inline constexpr UINT ID_VECTOR_GROUP_FROM_VECTORS = 33457;
inline constexpr UINT ID_VECTOR_GROUP_FROM_PROBING_DIRECTIONS = 33621;
inline constexpr UINT ID_VECTOR_GROUP_SCALE = 33458;
// ---- File: the template and the remote window viewer; Help: the update page ----
inline constexpr UINT ID_FILE_SAVE_READ_ONLY_TEMPLATE = 33132;
inline constexpr UINT ID_FILE_REMOTE_WINDOW_VIEWER = 33129;
inline constexpr UINT ID_HELP_CHECK_FOR_UPDATES = 33160;
// ---- "Add Points to Model" ----
inline constexpr UINT IDD_ADD_POINTS = 176;
inline constexpr UINT IDC_ADD_POINTS_GROUP = 4492;
inline constexpr UINT IDC_ADD_POINTS_NAME = 4826;
inline constexpr UINT IDC_ADD_POINTS_CARTESIAN = 4100;
inline constexpr UINT IDC_ADD_POINTS_CYLINDRIC = 4252;
inline constexpr UINT IDC_ADD_POINTS_SPHERIC = 5071;
inline constexpr UINT IDC_ADD_POINTS_VALUE1 = 5334;
inline constexpr UINT IDC_ADD_POINTS_VALUE2 = 5351;
inline constexpr UINT IDC_ADD_POINTS_VALUE3 = 5362;
inline constexpr UINT IDC_ADD_POINTS_LABEL1 = 5335;
inline constexpr UINT IDC_ADD_POINTS_LABEL2 = 5352;
inline constexpr UINT IDC_ADD_POINTS_LABEL3 = 5363;
// ---- "Perimeter Properties" ----
inline constexpr UINT IDD_PERIMETER_PROPERTIES = 442;
inline constexpr UINT IDC_PERIMETER_NAME = 6371;
inline constexpr UINT IDC_PERIMETER_CLOSED = 6372;
inline constexpr UINT IDC_PERIMETER_COUNT = 6373;
// ---- "1-D Data Set" and "1-D Data Item" ----
inline constexpr UINT IDD_ONED_SET = 431;
inline constexpr UINT IDD_ONED_ITEM = 433;
inline constexpr UINT IDC_ONED_NAME = 6374;
inline constexpr UINT IDC_ONED_NOTES = 6375;
inline constexpr UINT IDC_ONED_ITEM_NAME = 6376;
inline constexpr UINT IDC_ONED_ITEM_VALUE = 6377;
inline constexpr UINT IDD_SELECT_FOLDERS = 894;
inline constexpr UINT IDD_TEXT_VIEWER = 968;
inline constexpr UINT IDC_TEXT_VIEWER_TEXT = 5700;
