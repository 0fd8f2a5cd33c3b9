#pragma once
// Readable texts of the 3D-PDF toolkit's status codes, enumerations and flag sets, for the import's log
// and its error texts.
#include "platform/core/CString.h"

#include <cstdint>

// Fills the status-text table; called each time the library is loaded.
void InitA3DStatusTexts();
// The status code's name, or "UNKNOWN ERROR (<code>)".
CString A3DStatusText(int32_t status);
CString A3DEntityTypeText(int32_t type);
CString A3DMarkupTypeText(int32_t type);
CString A3DMarkupSubTypeText(int32_t type, int32_t subType);
CString A3DCharsetText(int32_t charset);
CString A3DAttributeTypeText(int32_t kind);
// The value that value points at, read as the given kind; empty when a value kind has no value.
CString A3DAttributeValueText(int32_t kind, const void* value);
CString A3DLoadStatusText(int32_t status);
CString A3DProductFlagsText(uint32_t flags);
CString A3DMarkupFlagsText(uint8_t flags);
CString A3DFontStyleText(uint32_t style);
CString A3DBoundingBoxMethodText(uint8_t method);
CString A3DContextFlagsText(uint8_t flags);

// "true" or "false".
inline const char* A3DBoolText(bool flag) { return flag ? "true" : "false"; }

// Error texts: "message (status text), source:line" for a failed toolkit call, "message, source:line"
// for a failed check of the program's own.
CString A3DCallError(const char* message, int32_t status, int line, const char* source = "APEXWrapper");
CString A3DCheckError(const char* message, int line, const char* source = "APEXWrapper");
