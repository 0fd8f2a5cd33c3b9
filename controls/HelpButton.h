#pragma once
// The small help button of a dialog, showing the help icon: its caption names a page of the
// program's help-page folder ("ButtonHelp" in the program directory), which a click opens.
#include "olmarek/ui/PictureButton.h"

class HelpButton : public PictureButton
{
    DECLARE_DYNAMIC(HelpButton)
public:
    HelpButton();

    // The page the caption names; a missing page is reported with the path that was tried.
    void OnClick() override;
    // The page file of a caption.
    static CString PagePath(const CString& caption);
};
