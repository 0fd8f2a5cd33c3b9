#pragma once
// A scale factor compensating thermal expansion, computed in the temperature compensation dialog from
// the factor to compensate; the computation is logged under the given title.
#include "platform/core/CString.h"

class CTDoc;

// True, with the factor replaced, when the operator accepts the dialog.
bool AskExpansionScaleFactor(CTDoc& doc, double& factor, const CString& logTitle);
