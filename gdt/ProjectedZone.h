#pragma once
// The optional projected tolerance zone of an orientation or position check: a flag and a height
// in the job's length unit.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class ProjectedZone : public CObject
{
    DECLARE_SERIAL(ProjectedZone)
public:
    ProjectedZone() = default;
    ProjectedZone(const ProjectedZone& other) : CObject(), m_isSet(other.m_isSet), m_length(other.m_length) {}
    ProjectedZone& operator=(const ProjectedZone& other);

    void Set(double length);
    void Clear();
    // When set, writes the height and answers 1; otherwise leaves it and answers 0.
    int Get(double& length) const;
    void ScaleLengths(double factor);
    // The flag and the height as the variables a property sheet edits.
    int& FlagField() { return m_isSet; }
    double& HeightField() { return m_length; }
    // The projected-zone symbol of the GD&T font and the height; empty when not set.
    CString GetText() const;

    // Version byte 0, the flag, the height.
    void Serialize(CArchive& ar) override;

private:
    int m_isSet = 0;
    double m_length = 0.0;
};
