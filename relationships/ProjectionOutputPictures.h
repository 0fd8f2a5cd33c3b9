#pragma once
// The pictures of the seven projection outputs (SurfProjOpts::m_bOutput order), each not chosen
// and chosen, and how an output's button shows them.
#include "res/resource.h"

class CButton;

struct ProjectionOutputPicture {
    UINT normal;
    UINT chosen;
};

inline constexpr ProjectionOutputPicture kProjectionOutputPictures[7] = {
    {IDB_PROJ_PROBE_TO_OBJECT, IDB_PROJ_PROBE_TO_OBJECT_ON},   {IDB_PROJ_OBJECT_TO_PROBE, IDB_PROJ_OBJECT_TO_PROBE_ON},
    {IDB_PROJ_OFFSET_TO_TARGET, IDB_PROJ_OFFSET_TO_TARGET_ON}, {IDB_PROJ_TARGET_TO_OFFSET, IDB_PROJ_TARGET_TO_OFFSET_ON},
    {IDB_PROJ_PROBE_POINTS, IDB_PROJ_PROBE_POINTS_ON},         {IDB_PROJ_OFFSET_POINTS, IDB_PROJ_OFFSET_POINTS_ON},
    {IDB_PROJ_OBJECT_POINTS, IDB_PROJ_OBJECT_POINTS_ON}};

// Makes the button a picture button showing the output's picture for its state.
void ShowProjectionOutputPicture(CButton& button, int output, bool chosen);
