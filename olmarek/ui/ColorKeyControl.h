#pragma once
// The colour key of a dialog: a static control showing the bar of a colour scale; a host draws the
// scale's colours from the low to the high saturation limit. Clicks reach the dialog as STN_CLICKED.
#include "platform/ui/CStatic.h"

class ColorOb;

class ColorKeyControl : public CStatic {
public:
    void SetColorOb(const ColorOb* scale);
    const ColorOb* GetColorOb() const { return m_pScale; }
    // The scale changed: the bar is drawn again.
    void RedrawBar();

    void PreSubclassWindow() override;

private:
    const ColorOb* m_pScale = nullptr;
};
