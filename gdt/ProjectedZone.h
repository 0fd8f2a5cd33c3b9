#pragma once
// The optional projected tolerance zone of a position or orientation check: a flag and a height
// in job length units.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class ProjectedZone : public CObject
{
    DECLARE_SERIAL(ProjectedZone)
public:
    ProjectedZone() = default;
    ProjectedZone(const ProjectedZone& other) = default;
    ProjectedZone& operator=(const ProjectedZone& other) = default;
    ~ProjectedZone() override = default;

    // A version byte 0, the flag, the height.
    void Serialize(CArchive& ar) override;

    void Set(double length)
    {
        m_isSet = 1;
        m_length = length;
    }
    void Clear()
    {
        m_isSet = 0;
        m_length = 0.0;
    }
    // When set, writes the height and returns 1; else leaves it and returns 0.
    int Get(double& length) const;
    void ScaleLengths(double factor);
    // The projected-zone symbol and the height, or empty when not set.
    CString GetText() const;

    int m_isSet = 0;
    double m_length = 0.0;
};
