#include "instruments/WatchArrowWrapper.h"

#include "instruments/modes/DWatchArrowSettings.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(WatchArrowWrapper, CObject, 0)

void WatchArrowWrapper::SetDefaults()
{
    m_nMinimumPixels = 50;
    m_nMaximumPixels = 500;
    m_dMinimumLength = 0.0;
    m_dMaximumLength = 2.0;
    m_bArrowX = m_bArrowY = m_bArrowZ = 1;
    m_bArrowMagnitude = 0;
}

void WatchArrowWrapper::CopyFrom(const WatchArrowWrapper& other)
{
    m_nMinimumPixels = other.m_nMinimumPixels;
    m_nMaximumPixels = other.m_nMaximumPixels;
    m_dMinimumLength = other.m_dMinimumLength;
    m_dMaximumLength = other.m_dMaximumLength;
    m_bArrowX = other.m_bArrowX;
    m_bArrowY = other.m_bArrowY;
    m_bArrowZ = other.m_bArrowZ;
    m_bArrowMagnitude = other.m_bArrowMagnitude;
}

bool WatchArrowWrapper::operator==(const WatchArrowWrapper& other) const
{
    return m_nMinimumPixels == other.m_nMinimumPixels && m_nMaximumPixels == other.m_nMaximumPixels &&
           m_dMinimumLength == other.m_dMinimumLength && m_dMaximumLength == other.m_dMaximumLength &&
           m_bArrowX == other.m_bArrowX && m_bArrowY == other.m_bArrowY && m_bArrowZ == other.m_bArrowZ &&
           m_bArrowMagnitude == other.m_bArrowMagnitude;
}

bool WatchArrowWrapper::EditSettings()
{
    WatchArrowWrapper copy(*this);
    DWatchArrowSettings dialog(copy);
    DlgFontCode::PreModalWithFont(&dialog, DWatchArrowSettings::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    CopyFrom(copy);
    return true;
}

double WatchArrowWrapper::ArrowLength(double deviation, double pixelsPerUnit) const
{
    const double size = std::fabs(deviation);
    double pixels;
    if (size >= m_dMaximumLength)
        pixels = m_nMaximumPixels;
    else if (size <= m_dMinimumLength)
        pixels = m_nMinimumPixels;
    else
        pixels = m_nMinimumPixels + (size - m_dMinimumLength) * (double(m_nMaximumPixels) - m_nMinimumPixels) /
                                        (m_dMaximumLength - m_dMinimumLength);
    const double length = pixels / pixelsPerUnit;
    return deviation < 0 ? -length : length;
}

void WatchArrowWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_nMinimumPixels << m_nMaximumPixels << m_dMinimumLength << m_dMaximumLength << m_bArrowX
           << m_bArrowY << m_bArrowZ << m_bArrowMagnitude;
    } else {
        BYTE version;
        ar >> version >> m_nMinimumPixels >> m_nMaximumPixels >> m_dMinimumLength >> m_dMaximumLength >> m_bArrowX >>
            m_bArrowY >> m_bArrowZ >> m_bArrowMagnitude;
    }
}
