/*
 * Compares references between plan steps and moves them to and from an archive, with the referring
 * side stored before the target.
 */
#include "plans/MPStepReferenceItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPStepReferenceItem, CObject, 0)

bool MPStepReferenceItem::operator==(const MPStepReferenceItem& other) const
{
    return m_targetStep == other.m_targetStep && m_targetArgument == other.m_targetArgument &&
           m_referringStep == other.m_referringStep && m_referringArgument == other.m_referringArgument &&
           m_element == other.m_element;
}

void MPStepReferenceItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The int members go through LONG in both directions, which fixes the stored type. The
        // read below must keep exactly this order.
        ar << BYTE(0) << LONG(m_referringStep) << LONG(m_referringArgument) << LONG(m_element) << LONG(m_targetStep)
           << LONG(m_targetArgument) << m_description;
        return;
    }
    // The version byte has to be taken first, or every later field would start at the wrong place.
    BYTE version;
    LONG referringStep, referringArgument, element, targetStep, targetArgument;
    ar >> version >> referringStep >> referringArgument >> element >> targetStep >> targetArgument >> m_description;
    m_referringStep = referringStep;
    m_referringArgument = referringArgument;
    m_element = element;
    m_targetStep = targetStep;
    m_targetArgument = targetArgument;
}
