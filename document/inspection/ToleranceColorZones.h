#pragma once
// Three increasing deviation thresholds, each with a colour, by which residuals are coloured.
#include "platform/core/CObject.h"

class NewColorStatic;

class ToleranceColorZones : public CObject
{
    DECLARE_SERIAL(ToleranceColorZones)
public:
    ToleranceColorZones() { SetDefaults(); }
    ToleranceColorZones(const ToleranceColorZones& other) : CObject() { Copy(other); }
    ToleranceColorZones& operator=(const ToleranceColorZones& other)
    {
        Copy(other);
        return *this;
    }
    ~ToleranceColorZones() override = default;

    // Thresholds 0.02, 0.04, 0.06 and the three default colours; decimals and controls stay.
    void SetDefaults();
    // The three thresholds follow a change of the job's unit.
    void Scale(double factor)
    {
        for (double& threshold : m_dThreshold)
            threshold *= factor;
    }
    // Thresholds v, 2v and 3v.
    void SetFromZone1(double v);
    // Thresholds, colours and decimal places; not the controls.
    void Copy(const ToleranceColorZones& other);
    bool operator==(const ToleranceColorZones& other) const;

    // Version byte 0 (not tested), the three thresholds, the three colours, the decimal places.
    void Serialize(CArchive& ar) override;

    // The zone of |value|: 3, 2 or 1 above that threshold (strictly) with its colour and true; else zone 0,
    // white and false.
    bool GetZone(double value, int& zone, COLORREF& colour) const;
    // The static texts that show the three thresholds on their colours, with that many decimals.
    void AttachControls(NewColorStatic* zone1, NewColorStatic* zone2, NewColorStatic* zone3, int decimals);
    void DetachControls();
    void UpdateControls();
    // The zone colouring dialog on a copy, its quick-set buttons starting from the value; on OK the result
    // is taken back, the attached controls updated and true returned.
    bool EditDialog(double quickSetValue);

    double m_dThreshold[3];
    COLORREF m_color[3];
    NewColorStatic* m_pControl[3] = {nullptr, nullptr, nullptr}; // not owned, never stored
    int m_nDecimals = 4;
};
