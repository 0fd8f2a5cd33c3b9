#pragma once
// "Go/No Go Result": the verdict of a range check with its message, under a green (go) or red lamp
// drawn in the window; the caller sets both before showing it and the operator closes it with OK.
#include "platform/gdi/CDC.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/PictureWindow.h"
#include "res/resource.h"

#include <memory>

class DMPGoNoGo : public CDialog, public PictureWindow
{
public:
    static constexpr UINT IDD = IDD_MP_GO_NO_GO;

    explicit DMPGoNoGo(CWnd* parent = nullptr);

    bool m_go = false; // shown as a green (go) or red lamp
    CString m_message;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;

public:
    const CImageDC* GetPicture() const override { return m_picture.get(); }

private:
    // An ellipse in the client area inset by 10 at the sides and the bottom and 30 at the top.
    void DrawLamp();

    std::unique_ptr<CImageDC> m_picture;
};
