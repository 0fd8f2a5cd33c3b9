#pragma once
// What a constructed frame records: the picks it was made from, in its history and the job log.
#include "platform/core/CString.h"

class BlobRef;
class CStringArray;
class CTDoc;
class TargetRef;

// The label, then the point's name and coordinates indented below it.
void AddPointLines(const CTDoc& doc, CStringArray& lines, const char* label, const TargetRef& ref);
// The title with its lines in the new frame's history, and in the job log after its kind and name.
void RecordFrameConstruction(CTDoc& doc, const BlobRef& added, const CString& title, const CStringArray& lines);
