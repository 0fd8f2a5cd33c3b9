#pragma once
// A fit profile: the named settings of a geometry fit and what is made from its result. The plain
// profile has type 0; each geometry kind has a profile class of its own.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class GFitProfile : public CObject
{
    DECLARE_SERIAL(GFitProfile)
public:
    // Geometry kinds of a profile and the object a fit of that kind makes.
    enum GeometryKind {
        circle = 0,
        cylinder = 1,
        plane = 2,
        sphere = 3,
        cone = 4,
        paraboloid = 5,
        ellipse = 6,
        line = 7
    };

    GFitProfile() = default;
    GFitProfile(const GFitProfile& other) : CObject() { *this = other; }
    GFitProfile& operator=(const GFitProfile& other);
    ~GFitProfile() override = default;
    bool operator==(const GFitProfile& other) const;

    virtual int GetProfileType() const { return 0; }
    // Multiplies the offset value (the job's length unit changed).
    virtual void Scale(double factor) { m_dOffset *= factor; }

    // Shows how the points' offsets are set (the two texts) and edits whether the profile's own
    // offset replaces them; nonzero when the operator confirmed.
    int SetInputParams(const CString& secondOffsets, const CString& firstOffsets);

    // Version byte 0, name, geometry kind, the result switches, the offset and the deviation-plot
    // choice; a kind appends its own part.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    int m_nGeometryKind = circle;
    BOOL m_bMakeReportItem = 1;
    BOOL m_bMakeGeometry = 1;
    BOOL m_bOffsetPoints = 0;
    BOOL m_bCardinalPoints = 0;
    BOOL m_bDeviationPlot = 0;
    BOOL m_bDeleteDiscardedPoints = 0;
    BOOL m_bUseProfileOffset = 0;
    double m_dOffset = 0.0;
    BOOL m_bRadialDeviations = 1; // else planar

protected:
    // The version byte 0 of a kind's own part; read and not used.
    static void SerializeKindVersion(CArchive& ar);
};
