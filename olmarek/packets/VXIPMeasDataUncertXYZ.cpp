/*
 * Archives the XYZ record, then its own version, the axis uncertainties and the element numbers.
 */
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VXIPMeasDataUncertXYZ, VXIPMeasDataXYZ, 0)

void VXIPMeasDataUncertXYZ::Serialize(CArchive& ar)
{
    VXIPMeasDataXYZ::Serialize(ar);
    if (ar.IsStoring()) {
        // The cast selects the one-byte form that the loading branch reads back.
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_uncertainty.Serialize(ar);
    m_elements.Serialize(ar);
}
