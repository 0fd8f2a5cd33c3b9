#pragma once
// The program's resource ids: menus, bars, dialogs, controls, images, status panes and commands.
// Framework ids (IDOK, AFX_IDW_..., ID_SEPARATOR, ID_INDICATOR_CAPS ...) come from platform/.
#include "platform/core/WinTypes.h"

// ---- Menus, tool bars and accelerators ----
// The main frame's menu, main tool bar, accelerators and document template.
inline constexpr UINT IDR_MAINFRAME = 99;
inline constexpr UINT IDR_CALLOUT_MENU = 833;
inline constexpr UINT IDR_COLOR_TOOLBAR = 835;
inline constexpr UINT IDR_INTERFACE_MENU = 850;
inline constexpr UINT IDR_JOB_TREE_MENU = 852;
inline constexpr UINT IDR_VIEWPOINT_MENU = 853;
inline constexpr UINT IDR_GDT_TOOLS_MENU = 932;
inline constexpr UINT IDR_REPICK_MENU = 940;

// ---- Docking bars (each id is also the command that shows or hides its bar) ----
inline constexpr UINT IDR_INSTRUMENT_BAR = 33191;
inline constexpr UINT IDR_MP_BAR = 33251;
inline constexpr UINT IDR_REPORT_BAR = 33365;
inline constexpr UINT IDR_TREE_BAR = 33441;
inline constexpr UINT IDR_GDT_BAR = 33602;

// ---- Dialogs ----
inline constexpr UINT IDD_COLLECTION_PROPERTIES = 241;
inline constexpr UINT IDD_FRAME = 328;
inline constexpr UINT IDD_MIRROR_PLANE_SELECTION = 405;
inline constexpr UINT IDD_OBJECT_REPLACE_CONFIRM = 426;
inline constexpr UINT IDD_OBJECT_REPLACE = 429;
inline constexpr UINT IDD_ENTER_PASSWORD = 441;
inline constexpr UINT IDD_MEAS_PLAN = 534;
inline constexpr UINT IDD_SELECT_BACKUP = 571;
inline constexpr UINT IDD_SET_PASSWORD = 582;
inline constexpr UINT IDD_GDT_ANNOTATION_TOOLS = 878;
inline constexpr UINT IDD_NEW_COLLECTION = 890;

inline constexpr UINT IDD_ABOUTBOX = 173;
inline constexpr UINT IDD_PRESET_VIEW = 474;
inline constexpr UINT IDD_VIEW_LIST = 654;

// Reports.
inline constexpr UINT IDD_REPORT_ITEM_PROP = 496;
inline constexpr UINT IDD_REPORT_OUTPUT_PROP = 505;
inline constexpr UINT IDD_REPORT_VIEW_PROP = 506;
inline constexpr UINT IDD_USER_SUMMARY_REPORT_OPTS = 634;
inline constexpr UINT IDD_WEB_REPORT = 357;

// ---- Controls ----
inline constexpr UINT IDC_ABOUT_WEBSITE = 4566;
inline constexpr UINT IDC_ABORT = 4069;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_VIEW_EDIT = 4069;
inline constexpr UINT IDC_VIEW_DELETE = 4071;
inline constexpr UINT IDC_VIEW_DELETE_ALL = 4072;
inline constexpr UINT IDC_VIEW_ADD_CURRENT = 4076;
inline constexpr UINT IDC_VIEW_RESET_DEFAULTS = 4078;
// Shares 4069 with IDC_ABORT: a button of another dialog.
inline constexpr UINT IDC_MAKE_WORKING = 4069;
// The buttons that show the projected angles of a frame's X, Y and Z axis.
inline constexpr UINT IDC_AXIS_X = 4070;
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
inline constexpr UINT IDC_COLOR = 4203;
inline constexpr UINT IDC_COLLECTION_NAME = 4308;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_COLLECTION_NOTES = 4308;
// Shares 4308 with IDC_COLLECTION_NAME: an entry of another dialog.
inline constexpr UINT IDC_VIEW_NAME = 4308;
inline constexpr UINT IDC_NOTES = 4330;
inline constexpr UINT IDC_COLLECTION_COUNTS = 4587;
inline constexpr UINT IDC_MP_START_PAUSE = 4720;
inline constexpr UINT IDC_MP_SINGLE_STEP = 4721;
inline constexpr UINT IDC_MP_RESTART = 4722;
inline constexpr UINT IDC_MP_BACK = 4723;
inline constexpr UINT IDC_MP_FORWARD = 4724;
inline constexpr UINT IDC_MP_DONE = 4725;
inline constexpr UINT IDC_MP_STEP_LIST = 4726;
// Shares 4587 with IDC_COLLECTION_COUNTS: a list of another dialog.
inline constexpr UINT IDC_VIEW_LIST = 4587;
inline constexpr UINT IDC_MENU = 4664;
inline constexpr UINT IDC_NEW_NAME = 4734;
inline constexpr UINT IDC_OLD_NAME = 4735;
inline constexpr UINT IDC_REPLACE_TEXT = 4736;
inline constexpr UINT IDC_SEARCH_TEXT = 4737;
inline constexpr UINT IDC_OBJECT_COLLECTION = 5103;
inline constexpr UINT IDC_OBJECT_STATUS = 5117;
inline constexpr UINT IDC_COLLECTION_NAME_LINE = 5119;
inline constexpr UINT IDC_TRANSFORM = 5248;
// The restore points of the backup chooser.
inline constexpr UINT IDC_RESTORE_POINTS = 5253;
inline constexpr UINT IDC_UI_PROFILES = 5260;
inline constexpr UINT IDC_VIEW_DATA = 5297;
inline constexpr UINT IDC_WORKING_FRAME = 5309;
inline constexpr UINT IDC_MIRROR_FRAME_TEXT = 5401;
inline constexpr UINT IDC_MIRROR_XY_PLANE = 5402;
inline constexpr UINT IDC_MIRROR_XZ_PLANE = 5403;
inline constexpr UINT IDC_MIRROR_YZ_PLANE = 5404;
// The user summary file names of a report.
inline constexpr UINT IDC_LEFT_SUMMARY_FILE = 6340;
inline constexpr UINT IDC_RIGHT_SUMMARY_FILE = 6341;
// The fields of the report output, report item and report view properties.
inline constexpr UINT IDC_REPORT_KIND = 6342;
inline constexpr UINT IDC_REPORT_COLLECTION = 6343;
inline constexpr UINT IDC_REPORT_ITEM_NAME = 6344;
inline constexpr UINT IDC_REPORT_FILE = 6345;
// The fields and buttons of the HTML web report.
inline constexpr UINT IDC_WEB_DESTINATION = 6350;
inline constexpr UINT IDC_WEB_POINTS = 6351;
inline constexpr UINT IDC_WEB_MAX_LIST = 6352;
inline constexpr UINT IDC_WEB_DECIMALS = 6353;
inline constexpr UINT IDC_WEB_INSTRUMENTS = 6354;
inline constexpr UINT IDC_WEB_GEOMETRIES = 6355;
inline constexpr UINT IDC_WEB_GROUP_COMPARISON = 6356;
inline constexpr UINT IDC_WEB_FIT_QUERY = 6357;
inline constexpr UINT IDC_WEB_GRIDLINES = 6358;
inline constexpr UINT IDC_WEB_GENERATE_BROWSE = 6359;
inline constexpr UINT IDC_WEB_GENERATE = 6360;

// ---- Images ----
inline constexpr UINT IDI_EXPLORER = 108;
// The job tree's image strip: 35 images of 16 x 16.
inline constexpr UINT IDB_JOB_TREE_IMAGES = 162;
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
inline constexpr UINT ID_FILE_REMOVE_PASSWORD = 33299;
inline constexpr UINT ID_FILE_SET_PASSWORD = 33300;
inline constexpr UINT ID_FILE_AUTO_IMPORT = 33567;

// ---- Edit menu ----
inline constexpr UINT ID_EDIT_ADD_USER_NOTE = 33040;
inline constexpr UINT ID_EDIT_AUTOMATIC_FILE_BACKUP = 33041;
inline constexpr UINT ID_EDIT_COPY_THEN_TRANSFORM = 33044;
inline constexpr UINT ID_EDIT_CREATE_RESTORE_POINT = 33045;
inline constexpr UINT ID_EDIT_UNDO_TO_RESTORE_POINT = 33077;
inline constexpr UINT ID_EDIT_DELETE_OBJECTS = 33272;
inline constexpr UINT ID_EDIT_DELETE_POINTS = 33273;
inline constexpr UINT ID_EDIT_OBJECT_PROPERTIES = 33280;
inline constexpr UINT ID_EDIT_COMMAND_HISTORY = 33407;
inline constexpr UINT ID_EDIT_REPEAT_COMMAND = 33414;
inline constexpr UINT ID_EDIT_RENAME_UNIQUE_NAMES = 33616;

// ---- View menu ----
inline constexpr UINT ID_VIEW_RESET_LAYOUT = 33380;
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

// ---- Instruments menu ----
inline constexpr UINT ID_INSTRUMENT_ADD = 33187;
inline constexpr UINT ID_INSTRUMENT_RUN_INTERFACE = 33225;
inline constexpr UINT ID_INSTRUMENT_VX_NETWORK = 33258;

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
inline constexpr UINT ID_KEY_CTRL_M = 32974;
inline constexpr UINT ID_KEY_CTRL_D = 33351;
inline constexpr UINT ID_KEY_ALT_1 = 33470;
inline constexpr UINT ID_KEY_ALT_2 = 33471;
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
// The entries of the interface programs' list.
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
