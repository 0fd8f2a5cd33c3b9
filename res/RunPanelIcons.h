#pragma once
// Icon resources of the run panel: the step status images and the buttons' icons.
#include "platform/core/WinTypes.h"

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
