#pragma once
// The VDA-FS writer (format 2 of HwTSLibViaNlibExporter): the header of twenty records the format gives
// (the sender's system, company and contact, the date and the file's name), then each entity under a name
// of at most eight capitals and digits made unique in the file from the object's name: a point as POINT, a
// curve as CURVE, a model as a set named after it holding, for each face, the SURF of its surface over the
// face's parameter range and, unless the face is that whole range, a CONS with its CURVE for each edge of
// its boundary and the FACE they bound. Coordinates are written in millimetres; a face whose outward side
// is against its surface's normal has its surface's s and t exchanged, so that the file's normal points
// outward. Coordinate systems have no entity in the format.
#include "kernel/HwCadWriterSession.h"

#include <memory>

std::unique_ptr<HwCadWriterSession> HwMakeVdafsWriterSession(HwMessageLogger& logger);
