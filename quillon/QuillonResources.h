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

constexpr UINT IDD_GROUP_MANAGER = 32502;
constexpr int IDC_GROUP_MANAGER_TREE = 32521;
} // namespace quillon
