// VectorContainer: the group's record in the job file, version 14, and the older versions.
#include "objects/VectorContainer.h"

#include "olmarek/BKWSerialize.h"
#include "platform/archive/CArchive.h"
#include "reports/ReportOptionsABDelta.h"

void VectorContainer::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (!ar.IsStoring()) {
        ReadVersioned(ar);
        return;
    }
    // The write order from here on is the read order of ReadVersioned, which tests the version
    // before the later fields. A new field goes at the end, with kVersion raised and a matching
    // test there.
    ar << kVersion << LONG(m_bProjectorArrowheads);
    m_moveTransform.Serialize(ar);
    m_vectors->Serialize(ar);
    // The area profile flag sits in the integer that is 0 in every other group.
    ar << LONG(m_bAreaProfileResult ? 1 : 0);
    // Five zero doubles fill 40 bytes that ReadVersioned reads and discards; without them the
    // magnification would be read from the wrong place.
    for (int i = 0; i < 5; ++i)
        ar << 0.0;
    ar << m_dMagnification << m_beginLabel << m_endLabel << m_deltaLabel;
    ar << LONG(m_nVectorWidth) << LONG(m_bIndicateValues) << m_dBlotchSize << LONG(m_bLegacyBlotches);
    m_colorScale->Serialize(ar);
    BKWSerialize::SerializeboolAsBYTE(ar, m_bShowColorBar);
    BKWSerialize::SerializeboolAsBYTE(ar, m_bShowPercentages);
    BKWSerialize::SerializeboolAsBYTE(ar, m_bShowFractions);
    m_reportOptions->Serialize(ar);
    BKWSerialize::SerializeboolAsBYTE(ar, m_bHexagonRings);
    ar << LONG(m_bOutOfToleranceOnly) << LONG(m_nRenderStyle);
}

void VectorContainer::ReadVersioned(CArchive& ar)
{
    auto readInt = [&ar](int& value) {
        LONG read;
        ar >> read;
        value = read;
    };
    BYTE version;
    ar >> version;
    readInt(m_bProjectorArrowheads);
    m_moveTransform.Serialize(ar);
    // Before version 7 the list has no version byte of its own. Calling Serialize on such a record
    // would take the first byte of the array as the version and shift everything after it.
    if (version >= 7)
        m_vectors->Serialize(ar);
    else
        m_vectors->SerializeObArray(ar);
    if (version >= 1) {
        LONG areaProfileResult;
        double unusedDouble;
        ar >> areaProfileResult;
        // In versions 1 to 13 the integer is read but ignored, so those groups come out as false
        // even when it is not 0.
        m_bAreaProfileResult = version >= 14 && areaProfileResult != 0;
        for (int i = 0; i < 5; ++i)
            ar >> unusedDouble;
        ar >> m_dMagnification;
    }
    if (version >= 2)
        ar >> m_beginLabel >> m_endLabel >> m_deltaLabel;
    if (version >= 3) {
        readInt(m_nVectorWidth);
        readInt(m_bIndicateValues);
    }
    if (version >= 4) {
        ar >> m_dBlotchSize;
        readInt(m_bLegacyBlotches);
    }
    if (version >= 5)
        m_colorScale->Serialize(ar);
    // Before version 6 the colour values are computed afresh from the vectors, which have been
    // read by now.
    if (version < 6) {
        RebuildColorValues();
        OnColorScaleUpdate();
    }
    if (version >= 8)
        BKWSerialize::SerializeboolAsBYTE(ar, m_bShowColorBar);
    if (version >= 9) {
        BKWSerialize::SerializeboolAsBYTE(ar, m_bShowPercentages);
        BKWSerialize::SerializeboolAsBYTE(ar, m_bShowFractions);
    }
    if (version >= 10)
        m_reportOptions->Serialize(ar);
    if (version < 11) {
        RebuildColorValues();
        OnColorScaleUpdate();
    }
    if (version >= 12)
        BKWSerialize::SerializeboolAsBYTE(ar, m_bHexagonRings);
    if (version >= 13)
        readInt(m_bOutOfToleranceOnly);
    if (version >= 14)
        readInt(m_nRenderStyle);
    // Records before version 14 hold no style. With the legacy flag set they become blotches;
    // otherwise the style the group already had stays.
    if (version < 14 && m_bLegacyBlotches)
        m_nRenderStyle = VectorContainerDisplayOpt::blotches;
    m_colorScale->SetOwner(this);
}
