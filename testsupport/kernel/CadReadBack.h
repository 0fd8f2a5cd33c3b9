#pragma once
// What the kernel's CAD readers find in a file, entity by entity, to check written files against.
#include "kernel/HwReceptacle.h"

#include <map>
#include <string>

namespace sample {

struct ReadEntity
{
    std::string kind; // point, curve (lines too), circle, frame, brep
    IwVector3d a, b;  // a point, a curve's ends, a frame's origin and X axis
                      // (a curve read in pieces: the first piece's start, the last one's end)
    HwAttributes attributes;
    double area = 0.0; // a model's; one read face by face adds up its faces under its name
    double radius = 0.0, sweep = 0.0; // a circle's (its centre in a, its start direction in b), in radians
    IwExtent3d box = {};              // a model's bounding box, of all its faces
};

struct ReadBack
{
    IwStatus status = 0;
    HwHeader header;
    std::map<std::string, ReadEntity> entities; // by name
};

// Reads an IGES (format 1), VDA-FS (2) or STEP (3) file with the kernel's readers.
ReadBack ReadCadFile(const std::string& path, int format);

// Every lead byte followed by as many continuation bytes as it announces.
bool IsValidUtf8(const std::string& text);

} // namespace sample
