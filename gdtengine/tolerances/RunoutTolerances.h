#pragma once

#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <vector>

namespace GDTAnalysis
{

// The runout of one circular element.
class CCircularRunoutResult : public CFeatureResult
{
public:
    CCircularRunoutResult() = default;
    CCircularRunoutResult(IGDTFeature* feature, double value) : CFeatureResult(feature), m_value(value) {}
    double GetValue() const { return m_value; }

private:
    double m_value = 0.0;
};

// The runout of one feature over its whole surface.
class CTotalRunoutResult : public CFeatureResult
{
public:
    CTotalRunoutResult() = default;
    CTotalRunoutResult(IGDTFeature* feature, double value) : CFeatureResult(feature), m_value(value) {}
    double GetValue() const { return m_value; }

private:
    double m_value = 0.0;
};

// The spread of each circular element's deviations as the part turns about the datum axis.
// Elements are bands of the section width along the axis, or of distance from it on a face.
class IGDTCircularRunout : public IGDTWithDatums
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetResults(const std::vector<CCircularRunoutResult>& results) { m_results = results; }
    virtual void SetSectionWidth(double width) { m_sectionWidth = width; }
    virtual void SetDatumFrame(const CTransform& frame) { m_datumFrame = frame; }
    virtual void SetSecondDatumFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetFitTransform(const CTransform& fit) { m_fit = fit; }
    virtual void SetSparseSectionFlag(bool flag) { m_tooFewPoints = flag; }
    // Measure an inclined surface radially from the axis rather than along its normals.
    virtual void SetRadialMeasurement(bool radial) { m_radial = radial; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual std::vector<CCircularRunoutResult> GetResults() { return m_results; }
    virtual double GetSectionWidth() { return m_sectionWidth; }
    virtual CTransform GetDatumFrame() { return m_datumFrame; }
    virtual CTransform GetSecondDatumFrame() { return m_actualFrame; }
    virtual CTransform GetFitTransform() { return m_fit; }

    // Some element held fewer than two points.
    bool HasSparseSection() const { return m_tooFewPoints; }
    bool IsRadialMeasurement() const { return m_radial; }

    bool Evaluate() override;
    bool Validate() override;
    bool Prepare(int a, int b) override;

protected:
    void ClearEvaluation();

private:
    double m_tolerance = 0.0;
    std::vector<CCircularRunoutResult> m_results;
    double m_sectionWidth = 1.0;
    CTransform m_datumFrame;
    CTransform m_actualFrame;
    CTransform m_fit;
    bool m_tooFewPoints = false;
    bool m_radial = false;
};

// The spread of every deviation of the surface as the part turns about the datum axis.
class IGDTTotalRunout : public IGDTWithDatums
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetResults(const std::vector<CTotalRunoutResult>& results) { m_results = results; }
    virtual void SetDatumFrame(const CTransform& frame) { m_datumFrame = frame; }
    virtual void SetSecondDatumFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetFitTransform(const CTransform& fit) { m_fit = fit; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual std::vector<CTotalRunoutResult> GetResults() { return m_results; }
    virtual CTransform GetDatumFrame() { return m_datumFrame; }
    virtual CTransform GetSecondDatumFrame() { return m_actualFrame; }
    virtual CTransform GetFitTransform() { return m_fit; }

    bool Evaluate() override;
    bool Validate() override;
    bool Prepare(int a, int b) override;

protected:
    void ClearEvaluation();

private:
    double m_tolerance = 0.0;
    std::vector<CTotalRunoutResult> m_results;
    CTransform m_datumFrame;
    CTransform m_actualFrame;
    CTransform m_fit;
};

class CGDTCircularRunout : public CGDTToleranceKind<IGDTCircularRunout, GDTIds::CircularRunoutType, GDTIds::WithDatums>
{
};

class CGDTTotalRunout : public CGDTToleranceKind<IGDTTotalRunout, GDTIds::TotalRunoutType, GDTIds::WithDatums>
{
};
} // namespace GDTAnalysis
