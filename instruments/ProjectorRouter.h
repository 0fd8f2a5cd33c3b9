#pragma once
// Collects, while the view draws the watch arrows, one distance text and one arrow outline per
// arrow, for the laser projectors of the job; the view sends the collection right after the frame.
#include "olmarek/BKWObArray.h"
#include "olmarek/ProjectorCommandItem.h"
#include "olmarek/Vector.h"

#include <vector>

class CTDoc;
class LaserProjector;

class ProjectorRouter : public CObject
{
public:
    explicit ProjectorRouter(CTDoc& document) : m_document(document) {}
    ProjectorRouter(const ProjectorRouter&) = delete;
    ProjectorRouter& operator=(const ProjectorRouter&) = delete;

    void Clear() { m_items.DeleteAll(); }
    // An instrument of the job is a laser projector whose interface program is connected.
    bool HasConnectedProjector() const;
    // The distance text two units above the head (along y) and, when the arrow is at least the
    // minimum length (at least 0.1) long, the arrow's shaft, four barbs and the ring joining them.
    // Nothing without a connected projector.
    void AddDistanceArrow(const Vector& tail, const Vector& head, double minimumLength);
    // 0 when nothing was collected; else the outlines are joined and cleaned and go to every connected
    // projector, each its own copy turned into inches, 1. The collection stays in job units.
    int SendToProjectors();

    const BKWObArray<ProjectorCommandItem>& GetItems() const { return m_items; }

private:
    // The laser projectors of the job whose interface program is connected, collection by collection.
    std::vector<LaserProjector*> ConnectedProjectors() const;

    CTDoc& m_document;
    BKWObArray<ProjectorCommandItem> m_items;
};
