#pragma once
// The readers' translation, done in the reader program: reads the IGES (1) or STEP (3) file through
// Open CASCADE's data exchange into the receptacle, as hwiges_ReadIges and HwTSLibStepRead describe,
// noting the file's check messages for the operator, or the VDA-FS (2) file as HwTSLibVdafsRead does.
#include "kernel/HwCadReaders.h"

#include <string>

IwStatus HwTranslateCadFile(int format, const std::string& path, HwMessageLogger& logger,
                            HwTSLibReceptacleInterface& receptacle);
