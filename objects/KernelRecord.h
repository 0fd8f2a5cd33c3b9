#pragma once
// A free-form object's model record in the job file: its length, then its bytes.
#include <string>

class CArchive;

namespace KernelRecord {
void Write(CArchive& ar, const std::string& record);
// `what` names the record in errors, e.g. "surface record".
std::string Read(CArchive& ar, const char* what);
}
