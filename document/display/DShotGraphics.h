#pragma once
// "Graphical Depiction of Shots": which measurement shots the view draws, their three colours and
// the drawn length of angle-only shots, edited on a copy that is written back only on OK.
#include "document/display/ShotGraphicsOptions.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DShotGraphics : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SHOT_GRAPHICS;

    explicit DShotGraphics(const ShotGraphicsOptions& options, CWnd* parent = nullptr);

    ShotGraphicsOptions m_options;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // Each colour button runs the colour chooser on its colour; OK there replaces it.
    void OnActiveColour();
    void OnInactiveColour();
    void OnCurrentUpdateColour();
    void ChooseColour(COLORREF& colour);
};
