#pragma once

#include "gdtengine/tolerances/RunoutSupport.h"

namespace GDTAnalysis
{

class CGDTPlane;

// Runout of a face square to a datum axis: its comparison points in rings about the axis.
class CPlaneCircularRunoutSupport : public ISupportGDTCircularRunout
{
public:
    explicit CPlaneCircularRunoutSupport(CGDTPlane& owner) : m_owner(owner) {}
    CPlaneCircularRunoutSupport(const CPlaneCircularRunoutSupport&) = delete;
    CPlaneCircularRunoutSupport& operator=(const CPlaneCircularRunoutSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // A primary datum is required (22).
    bool Check(IGDTAnnotation* tolerance) override;
    // With `b`, a complete face (139) square to the datum axis (138).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetSections(std::vector<std::vector<CCompPt>>& lists, std::vector<bool>& planarFaces) override;

private:
    CGDTPlane& m_owner;
};

class CPlaneTotalRunoutSupport : public ISupportGDTTotalRunout
{
public:
    explicit CPlaneTotalRunoutSupport(CGDTPlane& owner) : m_owner(owner) {}
    CPlaneTotalRunoutSupport(const CPlaneTotalRunoutSupport&) = delete;
    CPlaneTotalRunoutSupport& operator=(const CPlaneTotalRunoutSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetSections(std::vector<std::vector<CCompPt>>& lists) override;

private:
    CGDTPlane& m_owner;
};
} // namespace GDTAnalysis
