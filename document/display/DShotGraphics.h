#pragma once
// "Graphical Depiction of Shots": which measurement shots the view draws, their three colours and
// the drawn length of angle-only shots; the opener fills the five values and takes them back on OK.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DShotGraphics : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SHOT_GRAPHICS;

    explicit DShotGraphics(CWnd* parent = nullptr);

    int m_nMode = 0;
    double m_dDefaultLength = 0.0;
    COLORREF m_activeColor = 0;
    COLORREF m_inactiveColor = 0;
    COLORREF m_currentColor = 0;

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
