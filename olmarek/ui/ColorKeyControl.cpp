/*
 * Keeps only a pointer to the scale, which must outlive its use here.
 */
#include "olmarek/ui/ColorKeyControl.h"

void ColorKeyControl::SetColorOb(const ColorOb* scale)
{
    m_pScale = scale;
    RedrawBar();
}

void ColorKeyControl::RedrawBar() { Invalidate(); }

void ColorKeyControl::PreSubclassWindow() { ModifyStyle(0, SS_NOTIFY); }
