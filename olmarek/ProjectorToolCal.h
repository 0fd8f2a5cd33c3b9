#pragma once
// What a laser projector aligns itself with: tools, each a list of named points it is to find
// (inches, the caller's world).
#include "olmarek/BKWObArray.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class ProjectorToolCalPoint : public CObject
{
    DECLARE_SERIAL(ProjectorToolCalPoint)
public:
    ProjectorToolCalPoint() = default;
    ProjectorToolCalPoint(const CString& name, const Vector& point) : m_name(name), m_point(point) {}

    // Version BYTE 0, name, point.
    void Serialize(CArchive& ar) override;

    CString m_name;
    Vector m_point;
};

class ProjectorToolCal : public CObject
{
    DECLARE_SERIAL(ProjectorToolCal)
public:
    ProjectorToolCal() = default;
    ProjectorToolCal(const ProjectorToolCal&) = delete;
    ProjectorToolCal& operator=(const ProjectorToolCal&) = delete;

    // Version BYTE 0, then the points as an object array.
    void Serialize(CArchive& ar) override;

    void AddPoint(const CString& name, const Vector& point) { m_points.Add(new ProjectorToolCalPoint(name, point)); }

    BKWObArray<ProjectorToolCalPoint> m_points;
};
