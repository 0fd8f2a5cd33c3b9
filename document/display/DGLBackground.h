#pragma once
// "Background": a solid colour or a two-colour gradient, and the highlight colour, edited on a copy
// that is written back only on OK.
#include "document/display/GLBackground.h"
#include "platform/ui/CColorBox.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DGLBackground : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BACKGROUND;

    explicit DGLBackground(const GLBackground& background, CWnd* parent = nullptr);

    GLBackground m_background;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // "Black" and "White": a solid background with the opposite highlight, then OK.
    void OnBlack();
    void OnWhite();
    void OnAutoSet();
    void OnRestoreDefaults();

    CColorBox m_solidColor;
    CColorBox m_startColor;
    CColorBox m_endColor;
    CColorBox m_highlightColor;
};
