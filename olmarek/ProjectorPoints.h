#pragma once
// One polyline of a laser projector's outline: its points, each with an optional normal.
#include "olmarek/BKWObArray.h"
#include "olmarek/ProjectorCommandItem.h"
#include "olmarek/Vector.h"

class ProjectorPointAndNormal : public CObject
{
    DECLARE_DYNAMIC(ProjectorPointAndNormal)
public:
    ProjectorPointAndNormal() = default;
    explicit ProjectorPointAndNormal(const Vector& point) : m_point(point) {}

    Vector m_point;
    Vector m_normal;
    BOOL m_bHasNormal = 0;
};

class ProjectorPoints : public ProjectorCommandItem
{
    DECLARE_DYNAMIC(ProjectorPoints)
public:
    ProjectorPoints() = default;
    ProjectorPoints(const ProjectorPoints&) = delete;
    ProjectorPoints& operator=(const ProjectorPoints&) = delete;

    void AddPoint(const Vector& point) { m_points.Add(new ProjectorPointAndNormal(point)); }

    BKWObArray<ProjectorPointAndNormal> m_points;
};
