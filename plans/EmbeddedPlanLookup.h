#pragma once
// A plan embedded in the job, named "collection::plan" (a blank collection: the active one).
#include "platform/core/CString.h"

class CTDoc;
class EmbeddedFile;

// Null when the collection or the plan does not exist.
EmbeddedFile* FindEmbeddedPlan(CTDoc& document, const CString& qualifiedName);
