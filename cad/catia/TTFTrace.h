#pragma once
// The developer trace of the CATIA translator walk: XML-like tags and attribute values on the
// process's standard output. Not re-entrant: escaped texts and unknown kind names share one buffer.
#include "cad/catia/TfuApi.h"

#include <cstddef>

inline constexpr std::size_t kTraceBufferSize = 10240;

// Formats into one trace line (longer texts are cut) and writes it.
void TracePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes the escaped text as it is; no line end is added.
void WriteTraceText(const char* text);
// A text beginning with "<" unchanged; otherwise "&" as "&amp;" and double quotes as "&quot;".
// The result lives in the shared buffer until the next call.
const char* EscapeTraceText(const char* text);
// The KE_ name of a translator kind, or "UNKNOWN_TYPE_<code>" (in the shared buffer).
const char* GetKindName(int32_t kind);
const char* GetEntityKindName(TfuEntity entity);

// Element writers for an entity: "<KIND>" (with a product definition's text modeller attributes),
// "</KIND>" and "<KIND/>".
void TraceOpenEntity(TfuEntity entity);
void TraceCloseEntity(TfuEntity entity);
void TraceEmptyEntity(TfuEntity entity);
