#pragma once

class CDC;
class CRect;

// The product's picture as the program draws it (there is no picture file to ship): a blue shade from
// top to bottom, a gold band `bandFromBottom` pixels above the lower edge and the name in bold type
// `titleSize` pixels high, centred in `titleRect`.
void PaintProductBackdrop(CDC& dc, int width, int height, int bandFromBottom, int titleSize, const CRect& titleRect);
