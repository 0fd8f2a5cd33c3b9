/*
 * Numbers the text import dialog and the group manager dialog, 32501 and 32502, and gives the
 * controls of each a run of their own, from 32511 and from 32521. A dialog's template has to carry
 * the same numbers, or its controls are not found.
 */
#pragma once
// Resource ids of the report library's own dialogs and controls, apart from the program's.
#include "platform/core/WinTypes.h"

namespace quillon {
constexpr UINT IDD_TEXT_IMPORT = 32501;

constexpr int IDC_TEXT_SOURCE = 32511;
constexpr int IDC_TEXT_FORMAT = 32512;
constexpr int IDC_TEXT_UNITS = 32513;
constexpr int IDC_TEXT_OBJECT_NAME = 32514;
constexpr int IDC_TEXT_CLOUD = 32515;
constexpr int IDC_TEXT_UNIQUE_NAME = 32516;

// The controls below take 32521 to 32530 without a gap.
constexpr UINT IDD_GROUP_MANAGER = 32502;
constexpr int IDC_GROUP_MANAGER_TREE = 32521;
constexpr int IDC_GROUP_MANAGER_NAME = 32522;
constexpr int IDC_GROUP_MANAGER_COPY = 32523;
constexpr int IDC_GROUP_MANAGER_CUT = 32524;
constexpr int IDC_GROUP_MANAGER_PASTE = 32525;
constexpr int IDC_GROUP_MANAGER_RENAME = 32526;
constexpr int IDC_GROUP_MANAGER_DELETE = 32527;
constexpr int IDC_GROUP_MANAGER_NEW_GROUP = 32528;
constexpr int IDC_GROUP_MANAGER_NEW_POINT = 32529;
constexpr int IDC_GROUP_MANAGER_PROPERTIES = 32530;
} // namespace quillon
