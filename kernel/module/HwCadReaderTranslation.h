#pragma once
// The IGES and STEP readers' translation through Open CASCADE's data exchange, done in the reader
// program: reads the IGES (1) or STEP (3) file into the receptacle, as hwiges_ReadIges and
// HwTSLibStepRead describe, noting the file's check messages for the operator.
#include "kernel/HwCadReaders.h"

#include <string>

IwStatus HwTranslateCadFile(int format, const std::string& path, HwMessageLogger& logger,
                            HwTSLibReceptacleInterface& receptacle);
