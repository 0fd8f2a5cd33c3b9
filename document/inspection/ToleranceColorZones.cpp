/*
 * Sorts deviations into three coloured zones by magnitude and keeps the limits, colours and
 * decimal places that define them. The values can be stored in an archive, edited in a dialog and
 * shown in up to three attached static controls. Changing the values does not repaint those
 * controls; UpdateControls does, and EditDialog calls it after OK.
 */
#include "document/inspection/ToleranceColorZones.h"

#include "document/display/DToleranceZoneColoring.h"
#include "olmarek/ui/NewColorStatic.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(ToleranceColorZones, CObject, 0)

void ToleranceColorZones::SetDefaults()
{
    SetFromZone1(0.02);
    m_color[0] = RGB(255, 255, 179);
    m_color[1] = RGB(179, 217, 255);
    m_color[2] = RGB(255, 176, 176);
}

void ToleranceColorZones::SetFromZone1(double v)
{
    m_dThreshold[0] = v;
    m_dThreshold[1] = 2 * v;
    m_dThreshold[2] = 3 * v;
}

void ToleranceColorZones::Copy(const ToleranceColorZones& other)
{
    for (int i = 0; i < 3; ++i) {
        m_dThreshold[i] = other.m_dThreshold[i];
        m_color[i] = other.m_color[i];
    }
    m_nDecimals = other.m_nDecimals;
}

// Doubles are compared exactly, so a threshold that differs by rounding makes two sets unequal.
// Attached controls play no part.
bool ToleranceColorZones::operator==(const ToleranceColorZones& other) const
{
    for (int i = 0; i < 3; ++i)
        if (m_dThreshold[i] != other.m_dThreshold[i] || m_color[i] != other.m_color[i])
            return false;
    return m_nDecimals == other.m_nDecimals;
}

// Reading must follow the same order and sizes as writing, since the archive holds no field names.
void ToleranceColorZones::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        for (double threshold : m_dThreshold)
            ar << threshold;
        for (COLORREF color : m_color)
            ar << color;
        ar << LONG(m_nDecimals);
        return;
    }
    BYTE version;
    ar >> version;
    for (double& threshold : m_dThreshold)
        ar >> threshold;
    for (COLORREF& color : m_color)
        ar >> color;
    ar >> m_nDecimals;
}

bool ToleranceColorZones::GetZone(double value, int& zone, COLORREF& colour) const
{
    const double magnitude = std::fabs(value);
    // Tested from the highest zone down, which relies on ascending thresholds. With 0.02, 0.04 and
    // 0.06, a value of -0.05 fails 0.06, passes 0.04 and gets zone 2 with m_color[1]. A value of
    // exactly 0.02 passes none, and the loop leaves zone at 0.
    for (zone = 3; zone > 0; --zone) {
        if (magnitude > m_dThreshold[zone - 1]) {
            colour = m_color[zone - 1];
            return true;
        }
    }
    colour = RGB(255, 255, 255);
    return false;
}

void ToleranceColorZones::AttachControls(NewColorStatic* zone1, NewColorStatic* zone2, NewColorStatic* zone3,
                                         int decimals)
{
    m_pControl[0] = zone1, m_pControl[1] = zone2, m_pControl[2] = zone3;
    m_nDecimals = decimals;
}

// The pointers are not owned, so they have to be cleared before the controls are destroyed if
// UpdateControls may still run.
void ToleranceColorZones::DetachControls()
{
    m_pControl[0] = m_pControl[1] = m_pControl[2] = nullptr;
}

void ToleranceColorZones::UpdateControls()
{
    for (int i = 0; i < 3; ++i) {
        // A control may be absent or have no window yet; it is skipped and the others are still
        // updated.
        if (!m_pControl[i] || !m_pControl[i]->GetSafeHwnd())
            continue;
        CString text;
        text.Format("%.*f", m_nDecimals, m_dThreshold[i]);
        m_pControl[i]->SetBkColor(m_color[i]);
        m_pControl[i]->SetWindowText(text);
    }
}

bool ToleranceColorZones::EditDialog(double quickSetValue)
{
    DToleranceZoneColoring dialog(*this);
    dialog.m_quickSetValue = quickSetValue;
    if (dialog.DoModal() != IDOK)
        return false;
    Copy(dialog.GetZones());
    UpdateControls();
    return true;
}
