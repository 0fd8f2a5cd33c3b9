#include "document/VXLayerManager.h"

IMPLEMENT_SERIAL(VXLayerManager, LayerManager, 0)
