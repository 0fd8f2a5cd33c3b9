#pragma once
// Names made for many items at once: points from a numbered pattern, objects from their type.
#include "olmarek/BKWObArray.h"
#include "platform/core/CString.h"

class BlobRef;
class CTDoc;
class TargetRef;

// Point i of the list (from 0) is renamed to the pattern with every "%d" and "%D" replaced by
// start + i; a pattern without either gets "-%d" appended. An entry that is no point keeps its
// number unused. An empty list or pattern renames nothing.
void RenamePoints(CTDoc& doc, const BKWObArray<TargetRef>& points, const CString& pattern, int start);
// "Pattern for Rename", then RenamePoints with its pattern and starting value.
void RenamePointsByPattern(CTDoc& doc, const BKWObArray<TargetRef>& points);
// Each object of the list takes a default name from its type, unique in its collection.
void AssignUniqueNames(CTDoc& doc, const BKWObArray<BlobRef>& objects);
