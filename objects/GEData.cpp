/*
 * Defines the run-time class information by which IsKindOf recognises a GEData.
 */
#include "objects/GEData.h"

IMPLEMENT_DYNAMIC(GEData, CObject)
