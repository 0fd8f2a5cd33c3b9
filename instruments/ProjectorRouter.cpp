#include "instruments/ProjectorRouter.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/devices/projector/LaserProjector.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/ProjectorPoints.h"

namespace
{

// Arrows shorter than this are never outlined.
constexpr double kSmallestArrow = 0.1;

ProjectorPoints* Polyline(std::initializer_list<Vector> points)
{
    auto* line = new ProjectorPoints;
    for (const Vector& point : points)
        line->AddPoint(point);
    return line;
}

} // namespace

std::vector<LaserProjector*> ProjectorRouter::ConnectedProjectors() const
{
    std::vector<LaserProjector*> projectors;
    const CollectionArray& database = m_document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (auto* projector = DYNAMIC_DOWNCAST(LaserProjector, instruments.GetAt(i));
                projector && projector->IsInterfaceConnected())
                projectors.push_back(projector);
    }
    return projectors;
}

bool ProjectorRouter::HasConnectedProjector() const
{
    return !ConnectedProjectors().empty();
}

void ProjectorRouter::AddDistanceArrow(const Vector& tail, const Vector& head, double minimumLength)
{
    if (!HasConnectedProjector())
        return;
    const double distance = tail.Distance(head);
    CString text;
    text.Format("%8.*f", m_document.m_nDecimalPlaces, AdjustDoubleForRounding(distance));
    Transform placement;
    placement.SetTranslation(head + Vector(0.0, 2.0, 0.0));
    auto* label = new ProjectorTextIdentifier;
    label->SetTextInWorldTransform(text, placement, 1.0);
    m_items.Add(label);

    if (std::max(minimumLength, kSmallestArrow) > distance)
        return;
    // The arrow's frame: x from the head back along the shaft, z across both position vectors.
    Vector along = tail - head;
    along.Normalize();
    Vector across = head.Cross(tail);
    if (!across.Normalize()) {
        across = along.Cross(std::fabs(along.x) < 0.9 ? Vector(1, 0, 0) : Vector(0, 1, 0));
        across.Normalize();
    }
    const Vector third = across.Cross(along);
    const double barb = 0.2 * distance, spread = 0.75 * barb;
    const Vector base = head + along * barb;
    const Vector b1 = base + across * spread, b2 = base - across * spread;
    const Vector b3 = base + third * spread, b4 = base - third * spread;
    m_items.Add(Polyline({head, tail}));
    for (const Vector& barbTip : {b1, b2, b3, b4})
        m_items.Add(Polyline({head, barbTip}));
    m_items.Add(Polyline({b1, b3, b2, b4, b1}));
}

int ProjectorRouter::SendToProjectors()
{
    if (!m_items.GetSize())
        return 0;
    m_document.JoinProjectionPolylines(m_items);
    // A projector's send turns its list into inches: each gets a copy of the list, which stays in job
    // units.
    for (LaserProjector* projector : ConnectedProjectors()) {
        BKWObArray<ProjectorCommandItem> copy;
        for (unsigned long i = 0; i < m_items.GetSize(); ++i)
            copy.Add(ObArrayHelper::Copy(m_items.GetAt(i)));
        projector->SendProjectionList(copy);
    }
    return 1;
}
