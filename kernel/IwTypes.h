#pragma once
// Value types and status codes of the geometry kernel layer. Nothing here includes Open CASCADE.
#include <cmath>

using IwStatus = long;
// Kernel statuses: success, a general failure, an unreadable text, an interval whose end lies before
// its start, a stop requested by a callback.
inline constexpr IwStatus IW_SUCCESS = 1000;
inline constexpr IwStatus IW_ERR_GENERAL = 1001;
inline constexpr IwStatus IW_ERR_BAD_TEXT = 1002;
inline constexpr IwStatus IW_ERR_INTERVAL = 1007;
inline constexpr IwStatus IW_ERR_NOT_SUPPORTED = 1010;
inline constexpr IwStatus IW_ERR_FILE = 1011;
inline constexpr IwStatus IW_ERR_STOP = 2319;

struct IwVector3d
{
    double x = 0.0, y = 0.0, z = 0.0;

    IwVector3d() = default;
    IwVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    IwVector3d operator+(const IwVector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    IwVector3d operator-(const IwVector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    IwVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    double Dot(const IwVector3d& o) const { return x * o.x + y * o.y + z * o.z; }
    IwVector3d Cross(const IwVector3d& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
};

// A parameter interval; empty (0 to 0) until it is set.
struct IwExtent1d
{
    double min = 0.0, max = 0.0;

    bool IsEmpty() const { return !(min < max); }
    // From first to last; the interval error, the interval as it was, when last lies before first.
    IwStatus SetMinMax(double first, double last)
    {
        if (!(first <= last))
            return IW_ERR_INTERVAL;
        min = first;
        max = last;
        return IW_SUCCESS;
    }
};

// An axis-aligned box; empty until a point is added.
struct IwExtent3d
{
    IwVector3d min{1e20, 1e20, 1e20};
    IwVector3d max{-1e20, -1e20, -1e20};

    bool IsEmpty() const { return min.x > max.x; }
    void Add(const IwVector3d& p)
    {
        min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
        max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
    }
    void Add(const IwExtent3d& other)
    {
        if (!other.IsEmpty()) {
            Add(other.min);
            Add(other.max);
        }
    }
    double Diagonal() const { return IsEmpty() ? 0.0 : (max - min).Length(); }
};

// A right-handed placement: origin and the X and Y axes (Z = X x Y), as the kernel transforms by.
class IwAxis2Placement
{
public:
    IwAxis2Placement() = default;
    IwAxis2Placement(const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis)
    {
        SetCanonical(origin, xAxis, yAxis);
    }
    void SetCanonical(const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis)
    {
        m_origin = origin;
        m_xAxis = xAxis;
        m_yAxis = yAxis;
    }
    const IwVector3d& GetOrigin() const { return m_origin; }
    const IwVector3d& GetXAxis() const { return m_xAxis; }
    const IwVector3d& GetYAxis() const { return m_yAxis; }
    IwVector3d GetZAxis() const { return m_xAxis.Cross(m_yAxis); }

private:
    IwVector3d m_origin;
    IwVector3d m_xAxis{1, 0, 0};
    IwVector3d m_yAxis{0, 1, 0};
};
