/*
 * Numbers the bridge's dialogs, images, menu command and controls, so that code can name them. A
 * control number has to be unique only within its own dialog, so the same value may stand for
 * different controls in two dialogs.
 */
#pragma once
// Resource ids of the bridge program.
#include "platform/core/WinTypes.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_SURVEYLINK_DIALOG = 102;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_LOGON = 129;
constexpr UINT IDB_SURVEYLINK = 140;
constexpr UINT IDD_HTML_HELP = 171;
constexpr UINT IDI_DELETE_LAST = 179;
constexpr UINT IDI_HELP = 235;
// 16 has its low four bits clear, which Windows needs of a command placed in a system menu.
constexpr UINT IDM_ABOUTBOX = 16;

// Main dialog.
constexpr int IDC_MEASURE_6D = 1000;
constexpr int IDC_MEASURE_3D = 1001;
constexpr int IDC_LISTEN_SELECTED = 1002;
constexpr int IDC_TARGET = 1003;
constexpr int IDC_GROUP_INC = 1004;
constexpr int IDC_TARGET_INC = 1005;
constexpr int IDC_TRANSMITTERS = 1006;
constexpr int IDC_FRAMES = 1007;
constexpr int IDC_STOP_SELECTED = 1008;
constexpr int IDC_COLLECTION = 1009;
constexpr int IDC_STREAM_6D = 1010;
constexpr int IDC_DEFAULT = 1011;
constexpr int IDC_DELETE_LAST = 1012;
constexpr int IDC_UDP_STREAM = 1015;
constexpr int IDC_DOCKING = 1043;
constexpr int IDC_INSTRUMENT_INDEX = 1106;
constexpr int IDC_GROUP = 1246;
constexpr int IDC_SURVEYLINK_PICTURE = 1247;

// Log-on dialog.
constexpr int IDC_INSTANCE_TREE = 1005;
constexpr int IDC_DIDERIRE_ADDRESS = 1014;
constexpr int IDC_LOGON_HELP = 1030;

// About box.
constexpr int IDC_VERSION = 1050;
constexpr int IDC_ABOUT_ICON = 1052;

// Help browser.
constexpr int IDC_HELP_BROWSER = 1017;
// Shares 1043 with IDC_DOCKING, which is in another dialog; 1005 is shared likewise.
constexpr int IDC_HELP_BACK = 1043;
constexpr int IDC_HELP_PRINT = 1051;
constexpr int IDC_HELP_STOP = 1053;
constexpr int IDC_HELP_NEXT = 1054;
