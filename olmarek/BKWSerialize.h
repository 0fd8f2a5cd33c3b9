#pragma once
// Archive helpers: a bool stored as one byte, and one object stored whole in a file of its own.
#include "platform/core/CString.h"

class CArchive;
class CObject;

class BKWSerialize
{
public:
    // Writes 1 or 0; reads any nonzero byte as true.
    static void SerializeboolAsBYTE(CArchive& ar, bool& value);
    // Writes the object's record (its Serialize, no class information) to the file, through a temporary
    // file beside it that replaces the old file only when complete. 1 on success, else 0 with the reason
    // in error when given.
    static int WriteUsingSerialize(const char* path, CObject* object, CString* error = nullptr);
    // Reads the object's record from the file. 1 on success, else 0 with the reason in error when given;
    // the object may then be partly read.
    static int ReadUsingSerialize(const char* path, CObject* object, CString* error = nullptr);
};
