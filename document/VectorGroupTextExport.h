#pragma once
// A vector group written to a text file, one vector a line.
#include "platform/core/CString.h"

class BlobRef;
class CTDoc;
class VectorContainer;

// No header; per vector: name, base point in the working frame, the vector in the working frame's
// axes and its signed length, at the job's decimal places plus two ("%s, x, y, z,  dx, dy, dz,  m").
// Written through a temporary file, so a failed write leaves an earlier file; false when not written.
bool ExportVectorGroupToTextFile(const CTDoc& doc, const VectorContainer& group, const CString& path);
// File > Export > Vector Group: the save dialog, the file, then the file opened with the desktop's
// program for it. False on Cancel, and after "Unable to export file." when it was not written.
bool ExportVectorGroupWithDialog(CTDoc& doc, const BlobRef& group);
