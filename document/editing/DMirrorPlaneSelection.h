#pragma once
// "Select Mirror Plane": which plane of a frame objects are mirrored about (0 XY, 1 XZ, 2 YZ).
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMirrorPlaneSelection : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MIRROR_PLANE_SELECTION;

    explicit DMirrorPlaneSelection(CWnd* parent = nullptr);

    // The line above the choice, e.g. "Frame: F1".
    CString m_strFrame;
    int m_nPlane = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
