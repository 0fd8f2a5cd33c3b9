#pragma once
// Curves of older jobs made of a chain of segments and evaluated by arc length. Read from job files
// only: opening the job removes them.
#include "objects/Blob.h"
#include "olmarek/Transform.h"

#include <memory>
#include <vector>

class Plane;

// One piece of the chain: its length and its point at a local parameter in [0, 1].
class CurveSegment : public CObject
{
    DECLARE_SERIAL(CurveSegment)
public:
    // Version byte, then the length.
    void Serialize(CArchive& ar) override;
    double GetLength() const { return length; }
    virtual Vector PointAt(double local) const;

    double length = 0.0;
};

// The straight piece from start to end.
class LinearSegment : public CurveSegment
{
    DECLARE_SERIAL(LinearSegment)
public:
    void Serialize(CArchive& ar) override;
    Vector PointAt(double local) const override;

    Vector start, end;
};

// The cubic piece a + b t + c t^2 + d t^3.
class CubicSegment : public CurveSegment
{
    DECLARE_SERIAL(CubicSegment)
public:
    void Serialize(CArchive& ar) override;
    Vector PointAt(double local) const override;

    Vector a, b, c, d;
};

class PCurve : public Blob
{
    DECLARE_SERIAL(PCurve)
public:
    PCurve() = default;
    PCurve(const PCurve&) = delete;
    PCurve& operator=(const PCurve&) = delete;

    // The segment that covers the arc length t x totalLength and the local parameter there; -1 when
    // none does.
    virtual int LocateSegment(double t, double& local) const;
    // The placed point at t; the output stays when no segment covers t.
    virtual void PointAt(double t, Vector& point) const;
    // Moves every vertex by distance across its neighbour chord, in the plane normal to the
    // direction object's direction, away from the side point.
    virtual void Offset(Blob& direction, const Vector& side, double distance);
    // Adds the meeting of the first or last chord with the plane at that end.
    virtual int ExtendToPlane(const Plane& plane, bool atEnd);
    // The placed start of every segment and the end of the last.
    virtual void GetVertices(std::vector<Vector>& vertices) const;
    // Takes a vertex list; these curves keep their segments.
    virtual bool SetVertices(const std::vector<Vector>& vertices);
    virtual bool ReservedOperation(void* argument);

    void Serialize(CArchive& ar) override;
    bool ProjectPoint(const Vector&, Vector&, Vector&) override { return false; }
    Blob* Clone() override { return nullptr; }
    void UpdateGeometry() override;
    // The length is not scaled.
    void Scale(double factor) override;

    Transform cachedPlacement;
    double totalLength = 0.0;
    unsigned short storedCount = 50;
    std::vector<std::unique_ptr<CurveSegment>> segments;
};

class LinearCurve : public PCurve
{
    DECLARE_SERIAL(LinearCurve)
public:
    void Serialize(CArchive& ar) override;
};

class CubicCurve : public PCurve
{
    DECLARE_SERIAL(CubicCurve)
public:
    void Serialize(CArchive& ar) override;

    double cubicParameter = 1.0;
};
