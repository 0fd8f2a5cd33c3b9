#pragma once

#include "gdtengine/tolerances/SymmetrySupport.h"

namespace GDTAnalysis
{

class CGDTPlane;

// Symmetry of a face about a datum plane: its comparison points in one zone of the tolerance.
class CPlaneSymmetrySupport : public ISupportGDTSymmetry
{
public:
    explicit CPlaneSymmetrySupport(CGDTPlane& owner) : m_owner(owner) {}
    CPlaneSymmetrySupport(const CPlaneSymmetrySupport&) = delete;
    CPlaneSymmetrySupport& operator=(const CPlaneSymmetrySupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // A primary datum (22), the face not among the datums (28), a zone direction (85) and no
    // material condition (50).
    bool Check(IGDTAnnotation* tolerance) override;
    // Unless `a`: no material condition (127), none on the datums (73). With `b` and a primary
    // datum plane: a nominal plane (143) lying on it (142).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                             std::vector<double>& zones) override;

private:
    CGDTPlane& m_owner;
};
} // namespace GDTAnalysis
