#pragma once
// One polyline of a laser projector's outline: its points, each with an optional normal.
#include "olmarek/BKWObArray.h"
#include "olmarek/ProjectorCommandItem.h"
#include "olmarek/Vector.h"

class ProjectorPointAndNormal : public CObject
{
    DECLARE_SERIAL(ProjectorPointAndNormal)
public:
    ProjectorPointAndNormal() = default;
    explicit ProjectorPointAndNormal(const Vector& point) : m_point(point) {}

    // Version BYTE 0, point, normal, has-normal flag.
    void Serialize(CArchive& ar) override;

    Vector m_point;
    Vector m_normal;
    BOOL m_bHasNormal = 0;
};

class ProjectorPoints : public ProjectorCommandItem
{
    DECLARE_SERIAL(ProjectorPoints)
public:
    ProjectorPoints() = default;
    ProjectorPoints(const ProjectorPoints&) = delete;
    ProjectorPoints& operator=(const ProjectorPoints&) = delete;

    // Version BYTE 0, then the points as an object array.
    void Serialize(CArchive& ar) override;
    // Multiplies every point by the factor (the normals keep their directions).
    void ScaleLengths(double factor);

    void AddPoint(const Vector& point) { m_points.Add(new ProjectorPointAndNormal(point)); }

    BKWObArray<ProjectorPointAndNormal> m_points;
};
