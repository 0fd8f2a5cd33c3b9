#pragma once
// A nominal surface fitted to measured points.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

#include <vector>

class Collection;
class CTDoc;
class IwBrep;

// A surface bent from the face of the nominal model (job coordinates) to pass through the points,
// added in the working colour under the name to the collection. False when the kernel cannot make it.
bool MorphSurfaceToPoints(CTDoc& doc, const IwBrep& nominal, int face, const std::vector<Vector>& points,
                          Collection& collection, const CString& name);
