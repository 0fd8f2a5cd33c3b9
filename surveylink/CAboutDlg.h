#pragma once
// The About box: the program's name and version.
#include "platform/ui/CDialog.h"

class CAboutDlg : public CDialog
{
public:
    static constexpr const char* kVersion = "2009.06.02";

    CAboutDlg();
    BOOL OnInitDialog() override;
};
