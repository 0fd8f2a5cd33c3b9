#pragma once
// The legend switches of a colour-mapped mesh: whether the view shows its legend and whether the
// legend's bands carry percentages and fractions. While the mesh's property dialog is open, each click
// in the options dialog applies the switches to the mesh at once.
#include "platform/core/CObject.h"

class PolySurfDialog;

class ColorSurfDisplayOpt : public CObject
{
    DECLARE_SERIAL(ColorSurfDisplayOpt)
public:
    ColorSurfDisplayOpt() = default;
    ColorSurfDisplayOpt(const ColorSurfDisplayOpt& other) : CObject() { Copy(other); }
    ColorSurfDisplayOpt& operator=(const ColorSurfDisplayOpt& other)
    {
        Copy(other);
        return *this;
    }
    ~ColorSurfDisplayOpt() override = default;

    // Version byte 0 (not checked when read), then the three switches as 32-bit values.
    void Serialize(CArchive& ar) override;
    // The three switches; the surface dialog stays.
    void Copy(const ColorSurfDisplayOpt& other);
    // "Colorized Surface Display Options" on the switches: 1 on OK (switches replaced), else 0.
    int EditDialog();
    void SetSurfaceDialog(PolySurfDialog* dialog) { m_surfaceDialog = dialog; }

    int m_showInView = 0;
    int m_showPercentages = 1;
    int m_showFractions = 1;

private:
    PolySurfDialog* m_surfaceDialog = nullptr; // not owned, not stored
};
