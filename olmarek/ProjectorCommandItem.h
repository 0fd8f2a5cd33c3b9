#pragma once
// What a laser projector is asked to draw: the base of its items, and a text placed in the world.
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class ProjectorCommandItem : public CObject
{
    DECLARE_DYNAMIC(ProjectorCommandItem)
public:
    ProjectorCommandItem() = default;
    ProjectorCommandItem(const ProjectorCommandItem&) = delete;
    ProjectorCommandItem& operator=(const ProjectorCommandItem&) = delete;
};

// A text drawn in the plane of its transform's x and y axes, from its origin, this high.
class ProjectorTextIdentifier : public ProjectorCommandItem
{
    DECLARE_SERIAL(ProjectorTextIdentifier)
public:
    ProjectorTextIdentifier() = default;

    // Version BYTE 0, text, placement, height.
    void Serialize(CArchive& ar) override;

    void SetTextInWorldTransform(const CString& text, const Transform& placement, double height)
    {
        m_text = text;
        m_placement = placement;
        m_dHeight = height;
    }

    CString m_text;
    Transform m_placement;
    double m_dHeight = 1.0;
};
