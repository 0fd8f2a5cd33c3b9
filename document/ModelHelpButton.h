#pragma once
// The dialog help button as the job model's dialogs hold it: a picture button whose caption names
// the help page a click opens. The button itself (HelpButton) lives with the shared controls and
// registers how it is made.
#include "olmarek/ui/PictureButton.h"

#include <memory>

namespace ModelHelpButton
{
using Maker = std::unique_ptr<PictureButton> (*)();
void RegisterMaker(Maker maker);
// A new help button; while none is registered, a plain picture button that opens nothing.
std::unique_ptr<PictureButton> Make();
} // namespace ModelHelpButton
