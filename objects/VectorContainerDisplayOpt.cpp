/*
 * Copies, compares, stores and edits the display settings of a vector group. Copy, operator== and
 * Serialize each go through the same eleven values and leave out the owner dialog pointer, so a
 * new setting has to be added to all three. Edit hands the current values to a modal dialog and
 * takes the result back through Copy only after OK.
 */
#include "objects/VectorContainerDisplayOpt.h"

#include "objects/DVCDisplayOptions.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VectorContainerDisplayOpt, CObject, 0)

void VectorContainerDisplayOpt::Copy(const VectorContainerDisplayOpt& other)
{
    m_nRenderStyle = other.m_nRenderStyle;
    m_bOutOfToleranceOnly = other.m_bOutOfToleranceOnly;
    m_bLegacyBlotches = other.m_bLegacyBlotches;
    m_bProjectorArrowheads = other.m_bProjectorArrowheads;
    m_bIndicateValues = other.m_bIndicateValues;
    m_dMagnification = other.m_dMagnification;
    m_nVectorWidth = other.m_nVectorWidth;
    m_dBlotchSize = other.m_dBlotchSize;
    m_bShowColorBar = other.m_bShowColorBar;
    m_bShowPercentages = other.m_bShowPercentages;
    m_bShowFractions = other.m_bShowFractions;
}

// The comparison is exact: the doubles have no tolerance, and the BOOL values are compared as
// integers, so 1 and 2 count as different.
bool VectorContainerDisplayOpt::operator==(const VectorContainerDisplayOpt& other) const
{
    return m_nRenderStyle == other.m_nRenderStyle && m_bOutOfToleranceOnly == other.m_bOutOfToleranceOnly &&
           m_bLegacyBlotches == other.m_bLegacyBlotches && m_bProjectorArrowheads == other.m_bProjectorArrowheads &&
           m_bIndicateValues == other.m_bIndicateValues && m_dMagnification == other.m_dMagnification &&
           m_nVectorWidth == other.m_nVectorWidth && m_dBlotchSize == other.m_dBlotchSize &&
           m_bShowColorBar == other.m_bShowColorBar && m_bShowPercentages == other.m_bShowPercentages &&
           m_bShowFractions == other.m_bShowFractions;
}

void VectorContainerDisplayOpt::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << LONG(m_bLegacyBlotches) << LONG(m_bProjectorArrowheads) << LONG(m_bIndicateValues)
           << m_dMagnification << LONG(m_nVectorWidth) << m_dBlotchSize << LONG(m_bOutOfToleranceOnly)
           << LONG(m_bShowColorBar) << LONG(m_bShowPercentages) << LONG(m_bShowFractions) << LONG(m_nRenderStyle);
        return;
    }
    // Fields are read in the order they were written, and each version only appends. A version 0
    // record stops after the blotch size, so the other five values keep what the object held
    // before the read.
    BYTE version;
    ar >> version >> m_bLegacyBlotches >> m_bProjectorArrowheads >> m_bIndicateValues >> m_dMagnification >>
        m_nVectorWidth >> m_dBlotchSize;
    if (version >= 1)
        ar >> m_bOutOfToleranceOnly >> m_bShowColorBar >> m_bShowPercentages >> m_bShowFractions;
    if (version >= 2)
        ar >> m_nRenderStyle;
}

int VectorContainerDisplayOpt::Edit()
{
    DVCDisplayOptions dialog(*this);
    // When PreModalWithFont returns false, DoModal is not called and the values stay as they were.
    if (!DlgFontCode::PreModalWithFont(&dialog, DVCDisplayOptions::IDD) || dialog.DoModal() != IDOK)
        return 0;
    Copy(dialog.m_values);
    return 1;
}
