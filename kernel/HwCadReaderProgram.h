#pragma once
// Runs the CAD reader program (kernel/module/cad_reader_main.cpp) on one file and hands what it read to
// the receptacle (HwCadReadStream.h). A program that fails, ends on a fault or answers something damaged
// passes nothing: IW_ERR_FILE, with the reason noted on the logger.
#include "kernel/HwCadReaders.h"

namespace kernel
{

IwStatus ReadInReaderProgram(int format, const char* formatName, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle);

} // namespace kernel
