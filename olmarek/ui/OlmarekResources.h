#pragma once
// Resource ids of the class library's own dialogs and controls, apart from the program's.
#include "platform/core/WinTypes.h"

namespace olmarek {
constexpr UINT IDD_ASKUSER = 31001;
constexpr UINT IDD_WARNONCE = 31002;
constexpr UINT IDD_COLORIZATION = 31003;
constexpr UINT IDD_CTE_MATERIALS = 31004;
constexpr UINT IDD_GET_VECTOR = 31005;
constexpr UINT IDD_VIEW_LOG = 31006;

constexpr int IDC_ASK_PROMPT = 31101;
constexpr int IDC_ASK_VALUE = 31102;
constexpr int IDC_WARN_TEXT = 31111;
constexpr int IDC_WARN_DONT_SHOW = 31112;
constexpr int IDC_COLOR_METHOD = 31121;
constexpr int IDC_COLOR_HIGH_SATURATION = 31122;
constexpr int IDC_COLOR_LOW_SATURATION = 31123;
constexpr int IDC_COLOR_HIGH_TOLERANCE = 31124;
constexpr int IDC_COLOR_LOW_TOLERANCE = 31125;
constexpr int IDC_COLOR_MARK_OUT = 31126;
constexpr int IDC_COLOR_AUTO_RANGE = 31127;
constexpr int IDC_CTE_LIST = 31131;
constexpr int IDC_CTE_NAME = 31132;
constexpr int IDC_CTE_COEFFICIENT = 31133;
constexpr int IDC_CTE_COEFFICIENT_LABEL = 31134;
constexpr int IDC_CTE_ADD = 31135;
constexpr int IDC_CTE_DELETE = 31136;
constexpr int IDC_VECTOR_X = 31141;
constexpr int IDC_VECTOR_Y = 31142;
constexpr int IDC_VECTOR_Z = 31143;
constexpr int IDC_VIEW_LOG_LINES = 31151;
} // namespace olmarek
