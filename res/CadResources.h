/*
 * Compile-time numbers by which code names the CAD import dialogs and their controls; being
 * inline, they need no definition in a source file.
 */
#pragma once
// Resource ids of the CAD import dialogs; to be folded into resource.h.
#include "platform/core/WinTypes.h"

inline constexpr UINT IDD_CAD_IMPORT_OPTIONS = 359;
inline constexpr UINT IDD_RESIDUALS = 509;
inline constexpr UINT IDC_CAD_NOTE_1 = 5231;
inline constexpr UINT IDC_CAD_NOTE_2 = 5232;
inline constexpr UINT IDC_CAD_NOTE_3 = 5233;
// Control ids must be unique only within their own dialog, so 4109 can also number checks of other
// dialogs.
inline constexpr UINT IDC_CAD_POINTS = 4109;
inline constexpr UINT IDC_CAD_GROUP_NAME = 4312;
inline constexpr UINT IDC_CAD_LINES = 4110;
inline constexpr UINT IDC_CAD_SURFACES = 4111;
inline constexpr UINT IDC_CAD_FRAMES = 4112;
inline constexpr UINT IDC_CAD_ANNOTATIONS = 4164;
inline constexpr UINT IDC_CAD_CIRCLES = 4167;
inline constexpr UINT IDC_CAD_CURVES = 4169;
inline constexpr UINT IDC_CAD_IGNORE_NO_SHOWS = 4174;
inline constexpr UINT IDC_CAD_PLANES = 4177;
inline constexpr UINT IDC_RESIDUALS_LIST = 4401;
