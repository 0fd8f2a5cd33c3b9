#pragma once
// The length and width tolerances: the nominal size a feature of size gives (kind 1 a length,
// kind 0 a width). The program creates none.

#include "gdtengine/tolerances/DimensionKinds.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <vector>

namespace GDTAnalysis
{

class CLengthResult : public CDimensionResult
{
public:
    using CDimensionResult::CDimensionResult;
};

class CWidthResult : public CDimensionResult
{
public:
    using CDimensionResult::CDimensionResult;
};

// The reference feature is kept and copied with the tolerance; it does not enter the nominal.
class IGDTLength : public IGDTWithSizeLimits<IGDTWithReference<IGDTDimensionKind<CLengthResult, GDTIds::LengthType, 94>>,
                                             IGDTLength>
{
protected:
    friend IGDTWithSizeLimits;
    bool ComputeFeatureNominal(double* nominal);
};

class IGDTWidth : public IGDTWithSizeLimits<IGDTDimensionKind<CWidthResult, GDTIds::WidthType, 87>, IGDTWidth>
{
public:
    virtual void SetResults(const std::vector<CWidthResult>& results) { m_results = results; }
    virtual std::vector<CWidthResult> GetResults() { return m_results; }

protected:
    friend IGDTWithSizeLimits;
    bool ComputeFeatureNominal(double* nominal);
};

class CGDTLength final : public CGDTSizeBaseKind<IGDTLength, GDTIds::LengthType>
{
};
class CGDTWidth final : public CGDTSizeBaseKind<IGDTWidth, GDTIds::WidthType>
{
};
} // namespace GDTAnalysis
