#pragma once

#include "gdtengine/features/PatternSupport.h"
#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

class CGDTCircle;
class CGDTCylinder;

// Composite position of a circle's centre: checked as a position whose planar zone needs no
// direction, evaluated in both tiers.
class CCircleCompositePositionSupport : public ISupportGDTCompositePosition
{
public:
    explicit CCircleCompositePositionSupport(CGDTCircle& owner) : m_owner(owner) {}
    CCircleCompositePositionSupport(const CCircleCompositePositionSupport&) = delete;
    CCircleCompositePositionSupport& operator=(const CCircleCompositePositionSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the nominal and the measured circle (27).
    bool Evaluate(IGDTAnnotation* tolerance) override;

private:
    CGDTCircle& m_owner;
};

// Composite position of a cylinder: checked as a position, evaluated in both tiers.
class CCylinderCompositePositionSupport : public ISupportGDTCompositePosition
{
public:
    explicit CCylinderCompositePositionSupport(CGDTCylinder& owner) : m_owner(owner) {}
    CCylinderCompositePositionSupport(const CCylinderCompositePositionSupport&) = delete;
    CCylinderCompositePositionSupport& operator=(const CCylinderCompositePositionSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the complete cylinder (27).
    bool Evaluate(IGDTAnnotation* tolerance) override;

private:
    CGDTCylinder& m_owner;
};

// Composite position of a whole pattern: each member validates a copy; both tiers fit all
// members together.
class CPatternCompositePositionSupport
    : public CPatternSupport<GDTIds::CompositePositionType, ISupportGDTCompositePosition>
{
public:
    // Each member must answer the position support (error 55 names the first that does not) and
    // validate a copy of the tolerance; error 144 without members.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
