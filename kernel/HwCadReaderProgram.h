#pragma once
// Runs the CAD reader program (kernel/module/cad_reader_main.cpp) on one regular file and hands what it
// read to the receptacle. The program writes to its standard output the size of its answer in eight
// bytes (as this machine holds a 64-bit unsigned number), then the answer (HwCadReadStream.h). A program
// that fails, ends on a fault, is killed or answers something damaged passes nothing: IW_ERR_FILE, with
// the reason noted on the logger. So does one that reaches a bound of HwCadReaderBounds.h or that its
// watch stops: it is ended with every process it started (HwCadReaderKeeper.h).
#include "kernel/HwCadReaders.h"

namespace kernel
{

IwStatus ReadInReaderProgram(int format, const char* formatName, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle);
// The same with the program given: the installed reader or another that answers as it does.
IwStatus ReadInReaderProgram(const std::string& program, int format, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle);

} // namespace kernel
