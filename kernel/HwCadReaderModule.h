#pragma once
// The CAD readers' translation, made by its module (kernel/module/): reads the IGES (1) or STEP (3)
// file into the receptacle, as hwiges_ReadIges and HwTSLibStepRead describe.
#include "kernel/HwCadReaders.h"

#include <string>

extern "C" {
using ReadCadFile = IwStatus (*)(int format, const std::string* path, HwMessageLogger* logger,
                                 HwTSLibReceptacleInterface* receptacle);
}
