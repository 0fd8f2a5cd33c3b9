#pragma once
// How a vector group is drawn: style, magnification, widths and the colour bar's labels.
#include "platform/core/CObject.h"

class CDialog;

class VectorContainerDisplayOpt : public CObject
{
    DECLARE_SERIAL(VectorContainerDisplayOpt)
public:
    enum RenderStyle { arrows = 0, blotches = 1, tubes = 2, blotchesAndArrows = 3 };

    VectorContainerDisplayOpt() = default;
    VectorContainerDisplayOpt(const VectorContainerDisplayOpt& other) : CObject() { Copy(other); }
    VectorContainerDisplayOpt& operator=(const VectorContainerDisplayOpt& other)
    {
        Copy(other);
        return *this;
    }
    ~VectorContainerDisplayOpt() override = default;

    // Version byte 2; the out-of-tolerance and colour-bar fields from version 1, the style from 2.
    void Serialize(CArchive& ar) override;
    // Copies every field but the owner dialog.
    virtual void Copy(const VectorContainerDisplayOpt& other);
    // "Vector Group Display Options" on the values; 1 on OK (the values replaced), 0 on Cancel.
    virtual int Edit();
    virtual void SetOwnerDialog(CDialog* dialog) { m_pOwnerDialog = dialog; }

    bool operator==(const VectorContainerDisplayOpt& other) const;

    int m_nRenderStyle = arrows;
    BOOL m_bOutOfToleranceOnly = 0;
    BOOL m_bLegacyBlotches = 0;
    BOOL m_bProjectorArrowheads = 1;
    BOOL m_bIndicateValues = 0;
    double m_dMagnification = 100.0;
    int m_nVectorWidth = 1;
    double m_dBlotchSize = 1.0;
    BOOL m_bShowColorBar = 0;
    BOOL m_bShowPercentages = 1;
    BOOL m_bShowFractions = 1;
    CDialog* m_pOwnerDialog = nullptr; // not owned, not stored
};
