#pragma once
// What the program asks while a CAD reader program runs; kept here and handed to the reader at each
// read, so that setting it loads nothing.
#include "kernel/HwCadReaderBounds.h"

void SetCadReaderWatch(HwCadReaderWatch watch);
