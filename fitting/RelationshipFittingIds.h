#pragma once
// Templates and controls of the relationship fitting dialogs.
#include "platform/core/WinTypes.h"

// "Minimize Relationships": one rigid motion of objects and instruments against a relationship list.
inline constexpr UINT IDD_RELATIONSHIP_FITTING = 489;
inline constexpr UINT IDC_RELFIT_LIST = 4905;
inline constexpr UINT IDC_RELFIT_SUMMARY = 5176;
inline constexpr UINT IDC_RELFIT_TRANSLATION = 5129;
inline constexpr UINT IDC_RELFIT_ROTATION = 5130;
inline constexpr UINT IDC_RELFIT_SHOW_STEPS = 4109;
inline constexpr UINT IDC_RELFIT_RUN = 4069;
inline constexpr UINT IDC_RELFIT_RUN_DIRECT = 4085;
inline constexpr UINT IDC_RELFIT_REPORT = 4070;
inline constexpr UINT IDC_RELFIT_MOVE_MANUALLY = 4071;
inline constexpr UINT IDC_RELFIT_NORMALIZE = 4072;
inline constexpr UINT IDC_RELFIT_ALLOW_X = 4673;
inline constexpr UINT IDC_RELFIT_ALLOW_Y = 4674;
inline constexpr UINT IDC_RELFIT_ALLOW_Z = 4675;
inline constexpr UINT IDC_RELFIT_ALLOW_RX = 4676;
inline constexpr UINT IDC_RELFIT_ALLOW_RY = 4677;
inline constexpr UINT IDC_RELFIT_ALLOW_RZ = 4678;
// The six freedoms in the order X, Y, Z, Rx, Ry, Rz.
inline constexpr UINT IDC_RELFIT_ALLOW[6] = {IDC_RELFIT_ALLOW_X,  IDC_RELFIT_ALLOW_Y,  IDC_RELFIT_ALLOW_Z,
                                             IDC_RELFIT_ALLOW_RX, IDC_RELFIT_ALLOW_RY, IDC_RELFIT_ALLOW_RZ};
inline constexpr UINT IDC_RELFIT_ABOUT_ORIGIN = 4876;
inline constexpr UINT IDC_RELFIT_ABOUT_CENTROID = 4877;
// "Auto Relationship Weighting Modes": by equation count (4876) or also by tolerance width (4877).
inline constexpr UINT IDD_AUTO_RELATIONSHIP_WEIGHTING = 922;
inline constexpr UINT IDC_AUTO_WEIGHT_BY_COUNT = 4876;
inline constexpr UINT IDC_AUTO_WEIGHT_BY_TOLERANCE = 4877;
// Relationships menu: the two moves that minimise relationships.
inline constexpr UINT ID_RELATIONSHIP_MOVE_OBJECTS = 33058;
inline constexpr UINT ID_RELATIONSHIP_MOVE_COLLECTIONS = 33361;
// "Move Collections to Minimize Relationships": one motion per collection.
inline constexpr UINT IDD_RELFIT_COLLECTIONS = 409;
inline constexpr UINT IDC_RELFIT_COLLECTION_LIST = 4587;
inline constexpr UINT IDC_RELFIT_COLLECTION_RELATIONSHIPS = 4590;
inline constexpr UINT IDC_RELFIT_COLLECTION_SUMMARY = 4906;
// The pop-ups of both dialogs: "RelPop" (the relationship commands) and "ColPop" (the collection commands).
inline constexpr UINT IDR_RELFIT_POPUP_MENU = 847;
// Its collection pop-up "ColPop".
inline constexpr UINT ID_RELFIT_COLLECTION_DOF = 32879;
inline constexpr UINT ID_RELFIT_COLLECTION_MOVE_MANUALLY = 32880;
inline constexpr UINT ID_RELFIT_COLLECTION_RESTORE = 32881;
// "Degrees of Freedom" of one collection; its freedoms and radios are those of dialog 489.
inline constexpr UINT IDD_RELFIT_COLLECTION_DOF = 408;
