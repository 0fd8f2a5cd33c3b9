#pragma once
// Elementary surfaces of the kernel, each over its natural parameter range, from which one-face
// models are made (IwBrep::CreateFaceFromSurface). Their faces' normals point towards their axis
// or centre; reversing the face (IwBrep::SwapUV) turns them outward.
#include "kernel/IwTypes.h"

#include <memory>

namespace kernel {
struct SurfaceData;
}

class IwSurface
{
public:
    virtual ~IwSurface();
    IwSurface(const IwSurface&) = delete;
    IwSurface& operator=(const IwSurface&) = delete;

    const kernel::SurfaceData& Data() const { return *m_data; }

    // The parameters of the surface's closest point to p over its natural domain; IW_ERR_GENERAL
    // when the solver finds none.
    IwStatus GlobalPointSolve(const IwVector3d& p, double tolerance, double& u, double& v) const;
    void GetNaturalUVDomain(double& u0, double& u1, double& v0, double& v1) const;
    IwVector3d EvaluatePoint(double u, double v) const;
    // The unit normal at (u, v); (0, 0, 1) where it is undefined.
    IwVector3d EvaluateNormal(double u, double v) const;

protected:
    explicit IwSurface(std::unique_ptr<kernel::SurfaceData> data);
    kernel::SurfaceData& MutableData() { return *m_data; }

private:
    friend class IwBrep; // hands out the untrimmed surfaces of its faces

private:
    std::unique_ptr<kernel::SurfaceData> m_data;
};

// The unbounded plane through the placement's origin, normal to its Z axis.
class IwPlane : public IwSurface
{
public:
    // IW_ERR_GENERAL for a degenerate placement.
    static IwStatus CreateCanonical(const IwAxis2Placement& placement, std::unique_ptr<IwPlane>& plane);

private:
    using IwSurface::IwSurface;
};

// The whole sphere about the placement's origin, its poles on the placement's Z axis.
class IwSphere : public IwSurface
{
public:
    // IW_ERR_GENERAL for a radius that is not positive or a degenerate placement.
    static IwStatus CreateCanonical(const IwAxis2Placement& placement, double radius,
                                    std::unique_ptr<IwSphere>& sphere);

private:
    using IwSurface::IwSurface;
};

// A cone patch along the placement's Z axis from radius bottom at z = 0 to radius top at z = height,
// over the span (degrees) that starts at the given angle from the X axis; equal radii give a
// cylinder patch.
class IwConePatch : public IwSurface
{
public:
    // IW_ERR_GENERAL for a negative radius, both radii 0, a height or span that is not positive, or
    // a degenerate placement.
    static IwStatus CreateCanonical(const IwAxis2Placement& placement, double bottom, double top, double height,
                                    double startDegrees, double spanDegrees, std::unique_ptr<IwConePatch>& patch);

private:
    using IwSurface::IwSurface;
};
