#pragma once
// A circle or circular arc of the geometry kernel: about the origin in the plane of the X and Y axes,
// from the X axis towards the Y axis over its interval in degrees.
#include "kernel/IwTypes.h"

class IwCircle
{
public:
    IwCircle(const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis, const IwExtent1d& interval,
             double radius)
        : m_origin(origin), m_xAxis(xAxis), m_yAxis(yAxis), m_interval(interval), m_radius(radius)
    {
    }

    const IwVector3d& GetOrigin() const { return m_origin; }
    const IwVector3d& GetXAxis() const { return m_xAxis; }
    const IwVector3d& GetYAxis() const { return m_yAxis; }
    const IwExtent1d& GetInterval() const { return m_interval; }
    double GetRadius() const { return m_radius; }

private:
    IwVector3d m_origin, m_xAxis, m_yAxis;
    IwExtent1d m_interval;
    double m_radius;
};
