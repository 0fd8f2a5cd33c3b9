#pragma once
// The length and temperature unit radio groups that the unit dialogs share.
#include "platform/ui/DialogTemplate.h"

platform::DialogTemplate WithUnitRadios(platform::DialogTemplate dialog);
