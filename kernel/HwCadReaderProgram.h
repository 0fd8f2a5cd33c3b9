#pragma once
// Runs the CAD reader program (kernel/module/cad_reader_main.cpp) on one file and hands what it read to
// the receptacle (HwCadReadStream.h). A program that fails, ends on a fault or answers something damaged
// passes nothing: IW_ERR_FILE, with the reason noted on the logger. So does one that reaches a bound
// of HwCadReaderBounds.h or that its watch stops: it is ended with every process of its group.
#include "kernel/HwCadReaders.h"

namespace kernel
{

IwStatus ReadInReaderProgram(int format, const char* formatName, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle);
// The same with the program given: the installed reader or another that answers as it does.
IwStatus ReadInReaderProgram(const std::string& program, int format, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle);

} // namespace kernel
