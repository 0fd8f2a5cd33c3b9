/*
 * Gives the options their starting values and stores or loads them through one fixed archive
 * layout.
 */
#include "instruments/AddInstrumentOptions.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AddInstrumentOptions, CObject, 0)

void AddInstrumentOptions::Reset()
{
    m_typeCode = 0;
    m_modelCode = 39;
    m_launchInterface = 0;
    m_inWorkingFrame = 0;
    m_placementAxis = 0;
    m_spacing = 50.0;
}

void AddInstrumentOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_typeCode << m_modelCode << m_launchInterface << m_inWorkingFrame << m_placementAxis
           << m_spacing;
        return;
    }
    // Reading mirrors the order of storing; a field moved on one side alone would shift those
    // after it.
    BYTE version;
    ar >> version >> m_typeCode >> m_modelCode >> m_launchInterface >> m_inWorkingFrame >> m_placementAxis >> m_spacing;
}
