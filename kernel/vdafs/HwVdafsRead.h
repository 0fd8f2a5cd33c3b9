#pragma once
// The VDA-FS reader's work, done in the reader program (HwTSLibVdafsRead runs it there): the whole file
// is read where it lies and checked first (vdafs::ReadFile), so a damaged one passes nothing; then the
// receptacle gets the header (millimetres, the sender's texts), the counts and the entities in file
// order: points (a point set's named after it as a cloud's points are: Scan0, Scan1; Scan2-0, Scan2-1,
// each point's name given once), lines (a curve of one straight segment), circles, other curves, and
// models: a face, or a surface no face bounds, outside sets on its own under its name, within a set all
// sewn into one model under the set's name. The curves that faces are bounded by are no entities of
// their own. What the file's reading took otherwise or left out, and a surface or face the kernel cannot
// make, are passed over with a note that names them.
#include "kernel/HwCadReaders.h"

#include <string>
#include <string_view>

IwStatus HwReadVdafsText(std::string_view text, HwMessageLogger& logger, HwTSLibReceptacleInterface& receptacle);
IwStatus HwReadVdafsFile(const std::string& path, HwMessageLogger& logger, HwTSLibReceptacleInterface& receptacle);
