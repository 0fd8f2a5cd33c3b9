#pragma once
// A static text whose font shrinks so that the whole text fits the control's width (a collection
// name beside "Collection:"); hosts draw it at GetFittedPointSize.
#include "platform/ui/CStatic.h"

class CForceFitStatic : public CStatic {
public:
    // The largest point size, at most basePointSize, at which the text fits the width (at least 1).
    int GetFittedPointSize(int basePointSize = 8) const;
};
