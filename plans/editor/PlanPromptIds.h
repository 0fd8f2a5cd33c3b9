/*
 * Resource ids of the plan prompt dialogs, their page controls and their message control.
 */
#pragma once
#include "platform/core/WinTypes.h"
inline constexpr UINT IDD_MP_MEAS_SINGLE = 536;
inline constexpr UINT IDD_MP_POINT_AT = 540;
inline constexpr UINT IDC_MP_MEAS_SINGLE_PAGE = 4417;
inline constexpr UINT IDC_MP_POINT_AT_PAGE = 4067;
inline constexpr UINT IDC_MP_PROMPT_MESSAGE = 5179;
