#pragma once

#include "gdtengine/model/Annotation.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <utility>
#include <vector>

namespace GDTAnalysis
{

// A form tolerance's shared frame: a tolerance value, a result list and validation through the
// feature's support for the kind. Each kind declares its own accessors, in its own order.
template <class Result, int TypeId, int InvalidFeatureError> class IGDTFormTolerance : public IGDTAnnotation
{
public:
    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(TypeId)); }
    bool Validate() override { return ValidateWith(GDTIds::SupportFor(TypeId), InvalidFeatureError); }
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(TypeId), a, b); }

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

    double m_tolerance = 0.0;
    std::vector<Result> m_results;
};

// Flatness of a face, over the whole face or over windows of a unit area.
class IGDTFlatness : public IGDTFormTolerance<CFlatnessResult, GDTIds::FlatnessType, 1>
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetResults(std::vector<CFlatnessResult> results) { m_results = std::move(results); }
    virtual void SetPerUnitArea(bool perUnitArea) { m_perUnitArea = perUnitArea; }
    virtual void SetUnitAreaLength(double length) { m_length = length; }
    // Steps between windows, in percent of the window's length and width.
    virtual void SetUnitAreaLengthStep(double percent) { m_lengthStep = percent; }
    virtual void SetUnitAreaWidth(double width) { m_width = width; }
    virtual void SetUnitAreaWidthStep(double percent) { m_widthStep = percent; }
    // The windows' length runs along this direction in the face.
    virtual void SetDirection(CUnitVector direction) { m_direction = direction; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual double GetUnitAreaLength() { return m_length; }
    virtual double GetUnitAreaLengthStep() { return m_lengthStep; }
    virtual double GetUnitAreaWidth() { return m_width; }
    virtual double GetUnitAreaWidthStep() { return m_widthStep; }
    virtual CUnitVector GetDirection() { return m_direction; }
    virtual std::vector<CFlatnessResult> GetResults() { return m_results; }

    bool IsPerUnitArea() const { return m_perUnitArea; }

private:
    bool m_perUnitArea = false;
    double m_length = 0.0;
    double m_lengthStep = 100.0;
    double m_width = 0.0;
    double m_widthStep = 100.0;
    CUnitVector m_direction;
};

class IGDTCylindricity : public IGDTFormTolerance<CCylindricityResult, GDTIds::CylindricityType, 2>
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetResults(std::vector<CCylindricityResult> results) { m_results = std::move(results); }
    virtual double GetTolerance() { return m_tolerance; }
    virtual std::vector<CCylindricityResult> GetResults() { return m_results; }
};

// Judged cross-section by cross-section.
class IGDTCircularity : public IGDTFormTolerance<CCircularityResult, GDTIds::CircularityType, 65>
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetResults(std::vector<CCircularityResult> results) { m_results = std::move(results); }
    // Points closer than this to a section's plane belong to it.
    virtual void SetSectionWidth(double width) { m_sectionWidth = width; }
    // Sectioning direction of features without an axis of their own.
    virtual void SetDirection(CUnitVector direction) { m_direction = direction; }
    virtual void SetTooFewPoints(bool tooFew) { m_tooFewPoints = tooFew; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual std::vector<CCircularityResult> GetResults() { return m_results; }
    virtual double GetSectionWidth() { return m_sectionWidth; }
    virtual CUnitVector GetDirection() { return m_direction; }

    bool HasTooFewPoints() const { return m_tooFewPoints; }

protected:
    void ClearEvaluation()
    {
        IGDTFormTolerance::ClearEvaluation();
        m_tooFewPoints = false;
    }

private:
    double m_sectionWidth = 1.0;
    CUnitVector m_direction;
    bool m_tooFewPoints = false;
};

// Kind 2: line elements of a surface; 0: median line in a cylindrical zone; any other value:
// median line between two planes.
class IGDTStraightness : public IGDTFormTolerance<CStraightnessResult, GDTIds::StraightnessType, 61>
{
public:
    static constexpr int SurfaceKind = 2;
    static constexpr int CylindricalZoneKind = 0;

    virtual void SetKind(int kind) { m_kind = kind; }
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    // 0 none, 1 maximum material, 2 least material, 3 regardless of feature size.
    virtual void SetMaterialCondition(int condition) { m_materialCondition = condition; }
    virtual void SetResults(std::vector<CStraightnessResult> results) { m_results = std::move(results); }
    virtual void SetDirection(CUnitVector direction) { m_direction = direction; }
    virtual void SetSectionWidth(double width) { m_sectionWidth = width; }
    virtual void SetPerUnitLength(bool perUnitLength) { m_perUnitLength = perUnitLength; }
    virtual void SetUnitLength(double length) { m_unitLength = length; }
    // Step between windows, in percent of the unit length.
    virtual void SetUnitLengthStep(double percent) { m_unitLengthStep = percent; }
    virtual void SetTooFewPoints(bool tooFew) { m_tooFewPoints = tooFew; }
    virtual void SetHasMaxTolerance(bool hasMax) { m_hasMaxTolerance = hasMax; }
    virtual void SetMaxTolerance(double maxTolerance) { m_maxTolerance = maxTolerance; }
    virtual int GetKind() { return m_kind; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual int GetMaterialCondition() { return m_materialCondition; }
    virtual std::vector<CStraightnessResult> GetResults() { return m_results; }
    virtual CUnitVector GetDirection() { return m_direction; }
    virtual double GetSectionWidth() { return m_sectionWidth; }
    virtual double GetUnitLength() { return m_unitLength; }
    virtual double GetUnitLengthStep() { return m_unitLengthStep; }
    virtual double GetMaxTolerance() { return m_maxTolerance; }

    bool IsPerUnitLength() const { return m_perUnitLength; }
    bool HasTooFewPoints() const { return m_tooFewPoints; }
    bool HasMaxTolerance() const { return m_hasMaxTolerance; }

    // A capped tolerance is allowed only with a material-condition bonus (error 111).
    bool Validate() override;

protected:
    void ClearEvaluation()
    {
        IGDTFormTolerance::ClearEvaluation();
        m_tooFewPoints = false;
    }

private:
    int m_kind = SurfaceKind;
    int m_materialCondition = 0;
    CUnitVector m_direction;
    double m_sectionWidth = 1.0;
    bool m_perUnitLength = false;
    double m_unitLength = 0.0;
    double m_unitLengthStep = 100.0;
    bool m_tooFewPoints = false;
    bool m_hasMaxTolerance = false;
    double m_maxTolerance = 0.0;
};

class CGDTFlatness final : public CGDTToleranceKind<IGDTFlatness, GDTIds::FlatnessType>
{
};
class CGDTCylindricity final : public CGDTToleranceKind<IGDTCylindricity, GDTIds::CylindricityType>
{
};
class CGDTCircularity final : public CGDTToleranceKind<IGDTCircularity, GDTIds::CircularityType>
{
};
class CGDTStraightness final : public CGDTToleranceKind<IGDTStraightness, GDTIds::StraightnessType>
{
};

// The material-condition rule shared by the kinds with a capped tolerance: a cap needs a
// bonus (maximum or least material); appends error 111 naming the tolerance otherwise.
bool MaxToleranceAllowed(IGDTAnnotation& tolerance, bool hasMaxTolerance, int materialCondition);
} // namespace GDTAnalysis
