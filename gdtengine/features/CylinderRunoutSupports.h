#pragma once

#include "gdtengine/tolerances/RunoutSupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;
class IGDTWithDatums;

// Runout of a cylinder's surface about a datum axis: its comparison points in cross-sections.
class CCylinderCircularRunoutSupport : public ISupportGDTCircularRunout
{
public:
    explicit CCylinderCircularRunoutSupport(CGDTCylinder& owner) : m_owner(owner) {}
    CCylinderCircularRunoutSupport(const CCylinderCircularRunoutSupport&) = delete;
    CCylinderCircularRunoutSupport& operator=(const CCylinderCircularRunoutSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // A primary datum is required (22).
    bool Check(IGDTAnnotation* tolerance) override;
    // With `b`, a complete definition (139) coaxial with the datum axis (137).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetSections(std::vector<std::vector<CCompPt>>& lists, std::vector<bool>& planarFaces) override;

private:
    CGDTCylinder& m_owner;
};

class CCylinderTotalRunoutSupport : public ISupportGDTTotalRunout
{
public:
    explicit CCylinderTotalRunoutSupport(CGDTCylinder& owner) : m_owner(owner) {}
    CCylinderTotalRunoutSupport(const CCylinderTotalRunoutSupport&) = delete;
    CCylinderTotalRunoutSupport& operator=(const CCylinderTotalRunoutSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // A primary datum is required (22), with no MMC or LMC on any datum (72).
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetSections(std::vector<std::vector<CCompPt>>& lists) override;

private:
    CGDTCylinder& m_owner;
};
} // namespace GDTAnalysis
