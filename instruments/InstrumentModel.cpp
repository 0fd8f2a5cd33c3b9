// Instrument: its 3-D model, its pose and its extents.
#include "instruments/Instrument.h"

#include "document/CTDoc.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentListWrapper.h"
#include "olmarek/TransformArray.h"

namespace
{
// About 39.37.
constexpr double kInchesPerMetre = 1.0 / 0.0254;

// Widens the box just enough to hold the point and never shrinks it, so calls can be chained over
// one pair of corners.
void Grow(const Vector& point, Vector& minimum, Vector& maximum)
{
    minimum.SetMin(point);
    maximum.SetMax(point);
}
} // namespace

bool Instrument::LoadModel(const InstrumentListWrapper& models, const CString& programDirectory)
{
    CTDoc* document = GetDocument();
    const double inchesToUnits = document ? document->InchesToUnitsFactor() : 1.0;
    // The moving parts come from an instrument of this type that already has them.
    const Instrument* sameType = document ? document->FindModelledInstrumentByType(m_typeCode) : nullptr;
    // A failed load returns before the pose is updated. With no instrument of this type to share
    // from, null is passed for the parts.
    if (!m_graphics->Load(models, m_typeCode, m_modelCode, InstrumentListWrapper::ModelFolder(programDirectory),
                          inchesToUnits, sameType ? &sameType->GetGraphics() : nullptr))
        return false;
    UpdateModelPose();
    return true;
}

// Adds this instrument to a box the caller has begun. A hidden instrument adds nothing unless
// forced.
void Instrument::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force)
{
    if (!force && IsHidden())
        return;
    // Only the origin is transformed; the reach is added afterwards along the target axes, so the
    // transform does not turn or scale it.
    GrowExtentsAround(transform.Multiply(m_placement.GetTranslation()), minimum, maximum);
    // The live point counts only while a reading has arrived.
    if (m_readingArrived)
        Grow(transform.Multiply(m_livePoint), minimum, maximum);
}

void Instrument::GrowExtentsAround(const Vector& origin, Vector& minimum, Vector& maximum) const
{
    const CTDoc* document = GetDocument();
    // One metre in job units: with a factor of 25.4 this is 1000, giving a box 2000 wide around
    // the origin. Without a document the unit is the inch.
    const double metre = kInchesPerMetre * (document ? document->InchesToUnitsFactor() : 1.0);
    const Vector reach(metre, metre, metre);
    Grow(origin - reach, minimum, maximum);
    Grow(origin + reach, minimum, maximum);
}

void Instrument::SetModelPartTransform(int part, const Transform& pose)
{
    // A part number outside the model is ignored.
    if (part >= 0 && part < m_graphics->GetGroupCount())
        m_graphics->GetGroup(part).SetTransform(pose);
}

bool Instrument::GetHeadTransform(Transform& head)
{
    UpdateModelPose();
    // The last group stands for the head; a model without moving parts gives the instrument's
    // placement instead.
    head = m_graphics->HasMovingParts() ? m_graphics->GetGroup(m_graphics->GetGroupCount() - 1).GetTransform()
                                        : m_placement;
    return true;
}

void Instrument::GetModelPartTransforms(TransformArray& parts)
{
    // The group transforms are read straight from the graphics, so they have to be brought up to
    // date first.
    UpdateModelPose();
    for (int i = 0; i < m_graphics->GetGroupCount(); ++i)
        parts.Add(m_graphics->GetGroup(i).GetTransform());
}

int Instrument::GetModelLinkTransforms(TransformArray& links)
{
    // The parts are appended to what the caller already has, so the result is the difference: 3
    // entries before and 8 after give 5.
    const INT_PTR before = links.GetSize();
    GetModelPartTransforms(links);
    return int(links.GetSize() - before);
}
