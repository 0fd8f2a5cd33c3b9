#pragma once
// A trimmed surface made from an object's geometry and added to a collection.
#include "objects/TrimmedSurf.h"

class Collection;
class ObjectColor;

// Takes over the model: the surface gets the colour and the name and joins the collection's
// objects; its normals stay as the kernel made them when keepNormals is set and are reversed
// otherwise; its faces get new ids.
TrimmedSurf& AddSurfaceFromObject(IwBrep* brep, const ObjectColor& color, const CString& name, Collection& collection,
                                  bool keepNormals);
