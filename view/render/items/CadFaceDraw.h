#pragma once
// One CAD face of the job as shaded triangles, moved by the transform of the object that holds it.
#include "objects/CadFace.h"

class CTDoc;

void DrawCadFace(CTDoc* document, const CadFace& face);
