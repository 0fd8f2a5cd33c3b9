#pragma once
// The translator layer's face tools: a trimmed face assembled from a B-spline surface and loops of
// trim curves, in the surface's parameter plane (2-D loops) or on it in space (3-D loops).
// A 2-D trim curve is an IwBSplineCurve whose z is unused.
#include "kernel/IwTypes.h"

#include <memory>
#include <vector>

class HwMessageLogger;
class IwBrep;
class IwBSplineCurve;
class IwBSplineSurface;
class IwContext;

// A rectangle of the parameter plane; empty until a point is added.
struct IwExtent2d
{
    double u0 = 1e20, u1 = -1e20, v0 = 1e20, v1 = -1e20;

    bool IsEmpty() const { return u0 > u1 || v0 > v1; }
    double Width() const { return IsEmpty() ? 0.0 : u1 - u0; }
    double Height() const { return IsEmpty() ? 0.0 : v1 - v0; }
    void ExpandAbsolute(double d)
    {
        u0 -= d, u1 += d, v0 -= d, v1 += d;
    }
};

// What every tool of one assembly is handed.
struct HwTSLibSettings
{
    IwContext* context = nullptr;
    HwMessageLogger* logger = nullptr;
    double tolerance = 1e-5;
    double angleTolerance = 1e-6;
    int flags = 0;
};

// The surface of a face being assembled.
class HwTSLibSurface
{
public:
    explicit HwTSLibSurface(const HwTSLibSettings& settings);
    ~HwTSLibSurface();
    // Holds a copy of the surface.
    IwStatus SetupSurface(const IwBSplineSurface& surface);
    // Restricts the surface to the rectangle (clipped to its domain).
    IwStatus Trim(const IwExtent2d& domain);
    IwExtent2d GetDomain() const;
    // Null before SetupSurface.
    IwBSplineSurface* GetSurface() const { return m_surface.get(); }
    const HwTSLibSettings& GetSettings() const { return m_settings; }

private:
    HwTSLibSettings m_settings;
    std::unique_ptr<IwBSplineSurface> m_surface;
};

// One closed loop of trim curves in the parameter plane of a surface.
class HwTSLibTrimLoop2d
{
public:
    explicit HwTSLibTrimLoop2d(const HwTSLibSurface& surface);
    ~HwTSLibTrimLoop2d();
    // The boundary of the surface's whole domain, counter-clockwise.
    IwStatus SetupNaturalOuterTrimLoop();
    // The curves, in order, as one loop; IW_ERR_GENERAL when there are none or one is not a curve.
    IwStatus SetupTrimLoop(const std::vector<const IwBSplineCurve*>& curves);
    // Drops pieces shorter than the tolerance and closes a gap between the end and the start.
    IwStatus CleanUp();
    // Splits pieces where their direction jumps (at knots of full multiplicity).
    IwStatus SplitAtDiscontinuities();
    // Maps the loop linearly from one rectangle of the plane onto another.
    IwStatus ReparameterizeUVSpace(const IwExtent2d& from, const IwExtent2d& to);
    IwExtent2d Bounds() const;
    int GetPieceCount() const;
    struct Data;
    const Data& GetData() const { return *m_data; }

private:
    const HwTSLibSurface& m_surface;
    std::unique_ptr<Data> m_data;
};

// One closed loop of trim curves in space, on a surface.
class HwTSLibTrimLoop3d
{
public:
    explicit HwTSLibTrimLoop3d(const HwTSLibSurface& surface);
    ~HwTSLibTrimLoop3d();
    IwStatus SetupTrimLoop(const std::vector<const IwBSplineCurve*>& curves);
    IwStatus SplitAtDiscontinuities();
    // Drops pieces shorter than the tolerance; with closeGaps also joins the end to the start.
    IwStatus CleanUp(bool closeGaps);
    int GetPieceCount() const;
    struct Data;
    const Data& GetData() const { return *m_data; }

private:
    const HwTSLibSurface& m_surface;
    std::unique_ptr<Data> m_data;
};

// Makes one face of a surface and its loops; the first loop bounds the face, the others are holes.
class HwTSLibIwFaceAssembler
{
public:
    explicit HwTSLibIwFaceAssembler(IwContext& context);
    ~HwTSLibIwFaceAssembler();
    HwTSLibIwFaceAssembler(const HwTSLibIwFaceAssembler&) = delete;
    HwTSLibIwFaceAssembler& operator=(const HwTSLibIwFaceAssembler&) = delete;

    // Takes the surface over.
    IwStatus SetSurface(std::unique_ptr<HwTSLibSurface> surface);
    // orientLoops: turn the first loop counter-clockwise and the others clockwise in the parameter
    // plane; sewEnds: join neighbouring pieces whose ends lie within the tolerance.
    IwStatus SetLoops(std::vector<std::unique_ptr<HwTSLibTrimLoop2d>> loops, bool sewEnds, bool orientLoops);
    IwStatus SetLoops(std::vector<std::unique_ptr<HwTSLibTrimLoop3d>> loops, bool sewEnds, bool orientLoops);
    // Moves loop points lying just outside the domain onto it.
    IwStatus AdjustSurface();
    IwStatus MakeFace();
    // IW_ERR_GENERAL when the face made is not a valid face.
    IwStatus CheckFace();
    // The made face as a one-face model; null before MakeFace succeeded.
    std::unique_ptr<IwBrep> TakeBrep();

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

// A plane bounded to a rectangle, made into a B-spline surface.
class HwNlibPlane
{
public:
    // Through a, b and c: origin a, X axis towards b, normal (b - a) x (c - a). IW_ERR_GENERAL when
    // the points lie on a line.
    IwStatus SetPlaneFromPoints(const IwVector3d& a, const IwVector3d& b, const IwVector3d& c);
    // Bounds the plane by the rectangle of its axes that holds the box's projection.
    IwStatus BoundInfinite(const IwExtent3d& box);
    // The bounded plane as a degree-1 B-spline surface over its axis lengths.
    IwStatus MakeNurbs(double tolerance, std::unique_ptr<IwBSplineSurface>& surface) const;

private:
    IwVector3d m_origin, m_x{1, 0, 0}, m_y{0, 1, 0};
    double m_u0 = 0.0, m_u1 = 0.0, m_v0 = 0.0, m_v1 = 0.0;
    bool m_placed = false, m_bounded = false;
};
