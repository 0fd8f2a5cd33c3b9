/*
 * Defines GEGData's run-time class information, for type checks but not creation.
 */
#include "objects/GEGData.h"

IMPLEMENT_DYNAMIC(GEGData, CObject)
