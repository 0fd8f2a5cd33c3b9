/*
 * Holds what an evaluation measured, one record class per kind of tolerance, each pairing the
 * evaluated feature with figures worked out beforehand. Values enter through a constructor and are
 * read back through const getters; there are no setters, so a record changes only by assignment of
 * a whole one. Nothing is checked or derived here, so whoever builds a record must pass figures
 * that agree with each other. MeasuredValueOf lets template code read one measured number from
 * kinds that name it differently.
 */
#pragma once

#include "gdtengine/model/Feature.h"
#include "gdtengine/model/Shapes.h"

#include <vector>

namespace GDTAnalysis
{

// The evaluated feature that the records of the kinds the program never creates begin with. A
// record's feature is not owned; a temporary feature of the evaluation must not be followed once
// the evaluation has returned (the same holds for every record below).
class CFeatureResult
{
public:
    CFeatureResult() = default;
    // Explicit, so that a feature pointer is not silently turned into a record where one is
    // expected.
    explicit CFeatureResult(IGDTFeature* feature) : m_feature(feature) {}
    // Virtual, so a derived record may be deleted through a pointer to this base. Declaring it
    // together with the copy operations also means there is no implicit move: moving a record
    // copies it.
    virtual ~CFeatureResult() = default;
    CFeatureResult(const CFeatureResult&) = default;
    CFeatureResult& operator=(const CFeatureResult&) = default;

    IGDTFeature* GetFeature() const { return m_feature; }

private:
    // Null in a default-constructed record, so test it before following it.
    IGDTFeature* m_feature = nullptr;
};

// What a result record measured: its value, or its actual value where it keeps a nominal beside it.
template <class Record> double MeasuredValueOf(const Record& record)
{
    // The choice is made at compile time, and the branch not taken is never instantiated. An angle
    // record with nominal 1.57 and actual 1.58 gives 1.58 through GetActual; a diameter record
    // takes the other branch. A record with neither getter, such as CProfileResult, does not
    // compile here.
    if constexpr (requires { record.GetActual(); })
        return record.GetActual();
    else
        return record.GetValue();
}

// The flatness value with the plane it belongs to. A default record also reads 0.0, so a zero
// value alone does not tell a perfect surface from a record that was never filled; the null
// feature does.
class CFlatnessResult
{
public:
    CFlatnessResult() = default;
    virtual ~CFlatnessResult() = default;
    CFlatnessResult(const CFlatnessResult&) = default;
    CFlatnessResult& operator=(const CFlatnessResult&) = default;
    CFlatnessResult(IGDTFeature* feature, const CPlane& plane, double value)
        : m_feature(feature), m_plane(plane), m_value(value)
    {
    }
    CPlane GetPlane() const { return m_plane; }
    double GetValue() const { return m_value; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    CPlane m_plane;
    double m_value = 0.0;
};

// The cylindrical counterpart of the flatness record, with the same argument order: feature,
// shape, value.
class CCylindricityResult
{
public:
    CCylindricityResult() = default;
    virtual ~CCylindricityResult() = default;
    CCylindricityResult(const CCylindricityResult&) = default;
    CCylindricityResult& operator=(const CCylindricityResult&) = default;
    CCylindricityResult(IGDTFeature* feature, const CCylinder& cylinder, double value)
        : m_feature(feature), m_cylinder(cylinder), m_value(value)
    {
    }
    CCylinder GetCylinder() const { return m_cylinder; }
    double GetValue() const { return m_value; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    CCylinder m_cylinder;
    double m_value = 0.0;
};

class CCircularityResult
{
public:
    CCircularityResult() = default;
    virtual ~CCircularityResult() = default;
    CCircularityResult(const CCircularityResult&) = default;
    CCircularityResult& operator=(const CCircularityResult&) = default;
    // Here the value comes before the shape, the reverse of flatness and cylindricity. The points
    // are copied, so the caller's list may change or go away afterwards.
    CCircularityResult(IGDTFeature* feature, double value, const CCircle& circle, const std::vector<CPoint>& points)
        : m_feature(feature), m_value(value), m_circle(circle), m_points(points)
    {
    }
    double GetValue() const { return m_value; }
    CCircle GetCircle() const { return m_circle; }
    // Returns a fresh copy at each call. Keep it in a local before iterating: begin() and end()
    // taken from two calls belong to different vectors.
    std::vector<CPoint> GetPoints() const { return m_points; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_value = 0.0;
    CCircle m_circle;
    std::vector<CPoint> m_points;
};

class CStraightnessResult
{
public:
    CStraightnessResult() = default;
    virtual ~CStraightnessResult() = default;
    CStraightnessResult(const CStraightnessResult&) = default;
    CStraightnessResult& operator=(const CStraightnessResult&) = default;
    // Value, excess and tolerance are three neighbouring doubles, so swapping two of them compiles
    // without a warning. The excess is stored as given and is not recomputed from the other two.
    CStraightnessResult(IGDTFeature* feature, double value, double excess, double tolerance, const CLine& line,
                        const std::vector<CPoint>& points)
        : m_feature(feature), m_value(value), m_excess(excess), m_tolerance(tolerance), m_line(line),
          m_points(points)
    {
    }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }
    // The tolerance with any material-condition bonus applied.
    double GetTolerance() const { return m_tolerance; }
    CLine GetLine() const { return m_line; }
    std::vector<CPoint> GetPoints() const { return m_points; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_value = 0.0;
    double m_excess = 0.0;
    double m_tolerance = 0.0;
    CLine m_line;
    std::vector<CPoint> m_points;
};

// A measured diameter judged against its limits; the excess is negative inside them.
class CDiameterResult
{
public:
    CDiameterResult() = default;
    virtual ~CDiameterResult() = default;
    CDiameterResult(const CDiameterResult&) = default;
    CDiameterResult& operator=(const CDiameterResult&) = default;
    // With limits 9.9 to 10.1, a diameter of 10.05 lies 0.05 from the middle, inside a half-width
    // of 0.1, so the excess passed is -0.05. A nominal left out becomes 0.0.
    CDiameterResult(IGDTFeature* feature, double value, double excess, double nominal = 0.0)
        : m_feature(feature), m_value(value), m_excess(excess), m_nominal(nominal)
    {
    }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }
    // 0 when the drawing gave none.
    double GetNominal() const { return m_nominal; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_value = 0.0;
    double m_excess = 0.0;
    double m_nominal = 0.0;
};

// Value, excess and nominal in radius terms.
class CRadiusResult
{
public:
    CRadiusResult() = default;
    virtual ~CRadiusResult() = default;
    CRadiusResult(const CRadiusResult&) = default;
    CRadiusResult& operator=(const CRadiusResult&) = default;
    // Nothing is halved here; the caller converts first. A diameter of 10.05 with excess -0.05 and
    // nominal 10 must arrive as 5.025, -0.025 and 5.
    CRadiusResult(IGDTFeature* feature, double value, double excess, double nominal = 0.0)
        : m_feature(feature), m_value(value), m_excess(excess), m_nominal(nominal)
    {
    }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }
    // 0 when the drawing gave none.
    double GetNominal() const { return m_nominal; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_value = 0.0;
    double m_excess = 0.0;
    double m_nominal = 0.0;
};

// A distance with the two points it was taken between. The points are kept as passed, and nothing
// ties their separation to the stored value.
class CDistanceBetweenResult
{
public:
    CDistanceBetweenResult() = default;
    virtual ~CDistanceBetweenResult() = default;
    CDistanceBetweenResult(const CDistanceBetweenResult&) = default;
    CDistanceBetweenResult& operator=(const CDistanceBetweenResult&) = default;
    // The nominal precedes the measured value here, while the diameter and radius records take the
    // value first and the nominal last. Carrying that order over would swap the two unnoticed.
    CDistanceBetweenResult(IGDTFeature* feature, double nominal, double value, double excess, const CPoint& first,
                           const CPoint& second)
        : m_feature(feature), m_nominal(nominal), m_value(value), m_excess(excess), m_first(first),
          m_second(second)
    {
    }
    double GetNominal() const { return m_nominal; }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }
    CPoint GetFirstPoint() const { return m_first; }
    CPoint GetSecondPoint() const { return m_second; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_nominal = 0.0;
    double m_value = 0.0;
    double m_excess = 0.0;
    CPoint m_first;
    CPoint m_second;
};

// Nominal and measured angle in radians; the excess over the limits is negative inside them.
class CAngleBetweenResult
{
public:
    CAngleBetweenResult() = default;
    virtual ~CAngleBetweenResult() = default;
    CAngleBetweenResult(const CAngleBetweenResult&) = default;
    CAngleBetweenResult& operator=(const CAngleBetweenResult&) = default;
    // All three figures must already be in radians; no conversion takes place here or in the
    // getters.
    CAngleBetweenResult(IGDTFeature* feature, double nominal, double actual, double excess)
        : m_feature(feature), m_nominal(nominal), m_actual(actual), m_excess(excess)
    {
    }
    double GetNominal() const { return m_nominal; }
    // The presence of this getter is what makes MeasuredValueOf choose it. The record has no
    // GetValue to fall back on, so renaming this one breaks that template for angles.
    double GetActual() const { return m_actual; }
    double GetExcess() const { return m_excess; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_nominal = 0.0;
    double m_actual = 0.0;
    double m_excess = 0.0;
};

// Like the position record, but without points: only the value, its excess and the zone survive
// the evaluation.
class CConcentricityResult
{
public:
    CConcentricityResult() = default;
    virtual ~CConcentricityResult() = default;
    CConcentricityResult(const CConcentricityResult&) = default;
    CConcentricityResult& operator=(const CConcentricityResult&) = default;
    // The excess must already have been worked out against the same zone that is passed as the
    // last argument.
    CConcentricityResult(IGDTFeature* feature, double value, double excess, double zone)
        : m_feature(feature), m_value(value), m_excess(excess), m_zone(zone)
    {
    }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }
    double GetZone() const { return m_zone; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_value = 0.0;
    double m_excess = 0.0;
    double m_zone = 0.0;
};

class CPositionResult
{
public:
    CPositionResult() = default;
    virtual ~CPositionResult() = default;
    CPositionResult(const CPositionResult&) = default;
    CPositionResult& operator=(const CPositionResult&) = default;
    // The points may be empty, and nothing here relates their number to the value. They come last,
    // after the three figures that also make up a concentricity record.
    CPositionResult(IGDTFeature* feature, double value, double excess, double zone, const std::vector<CPoint>& points)
        : m_feature(feature), m_value(value), m_excess(excess), m_zone(zone), m_points(points)
    {
    }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }
    // The zone allowed for this feature, bonus included.
    double GetZone() const { return m_zone; }
    std::vector<CPoint> GetPoints() const { return m_points; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_value = 0.0;
    double m_excess = 0.0;
    double m_zone = 0.0;
    std::vector<CPoint> m_points;
};

// One comparison point's profile outcome. Width and deviation are both stored because neither
// gives the other without the zone: a width has lost the side of the middle, and a deviation does
// not tell where the middle lies.
class CProfileResult
{
public:
    CProfileResult() = default;
    virtual ~CProfileResult() = default;
    CProfileResult(const CProfileResult&) = default;
    CProfileResult& operator=(const CProfileResult&) = default;
    // With tolerance 0.2 and upper boundary 0.2 the zone runs from 0 to 0.2 and its middle is 0.1.
    // A deviation of 0.03 is 0.07 from the middle, giving width 0.14. Such a width compares
    // directly with the tolerance: at either zone edge it equals 0.2.
    CProfileResult(IGDTFeature* feature, double width, double deviation)
        : m_feature(feature), m_width(width), m_deviation(deviation)
    {
    }
    // Twice the point's distance from the zone's middle.
    double GetWidth() const { return m_width; }
    // Signed deviation from the nominal surface along its normal.
    double GetDeviation() const { return m_deviation; }
    IGDTFeature* GetFeature() const { return m_feature; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_width = 0.0;
    double m_deviation = 0.0;
};
} // namespace GDTAnalysis
