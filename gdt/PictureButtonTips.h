#pragma once
// What the GD&T tool panels share about their picture buttons: the icon handle of an icon
// resource, and the tool tip of a button, its caption through the language object.
#include "platform/core/WinTypes.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class CWnd;
class PictureButton;
struct NMHDR;

void* PictureButtonIcon(UINT iconId);
// Answers a TTN_NEEDTEXT request to the dialog for one of its picture buttons (at most 79
// characters); other controls get no text.
void FillPictureButtonTip(const CWnd& dialog, UINT id, NMHDR* header, LRESULT* result);
// Makes the dialog's buttons (id, icon) picture buttons showing those icons; a missing id is passed over.
void SubclassPictureButtons(CWnd& dialog, std::initializer_list<std::pair<UINT, UINT>> buttons,
                            std::vector<std::unique_ptr<PictureButton>>& out);
