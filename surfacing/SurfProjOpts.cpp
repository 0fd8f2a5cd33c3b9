/*
 * Copies, scales, edits and archives the settings for projecting points onto surfaces. EditOptions
 * hands the dialog a duplicate and takes it back through Copy, so this object changes only on OK.
 * Serialize writes a single layout and reads the fields in the same order, with the version byte
 * deciding how far the record reaches.
 */
#include "surfacing/SurfProjOpts.h"

#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "relationships/DPtToSurfQueryOpts.h"

#include <algorithm>

IMPLEMENT_SERIAL(SurfProjOpts, CObject, 0)

void SurfProjOpts::Copy(const SurfProjOpts& other)
{
    std::copy(std::begin(other.m_bOutput), std::end(other.m_bOutput), std::begin(m_bOutput));
    m_bAddExtraThickness = other.m_bAddExtraThickness;
    m_dExtraThickness = other.m_dExtraThickness;
    m_bOverrideTargetValue = other.m_bOverrideTargetValue;
    m_dOverrideValue = other.m_dOverrideValue;
    m_bDrawArrow = other.m_bDrawArrow;
    m_dTolerance = other.m_dTolerance;
    m_bIgnoreEdgeProjections = other.m_bIgnoreEdgeProjections;
}

int SurfProjOpts::EditOptions()
{
    SurfProjOpts edited(*this);
    DPtToSurfQueryOpts dialog(edited);
    DlgFontCode::PreModalWithFont(&dialog, DPtToSurfQueryOpts::IDD);
    if (dialog.DoModal() != IDOK)
        return 0;
    // Copy passes over the two texts and the single-result flag, so these keep their values here
    // whatever the dialog did to the duplicate.
    Copy(edited);
    return 1;
}

void SurfProjOpts::Scale(double factor)
{
    m_dExtraThickness *= factor;
    m_dOverrideValue *= factor;
    m_dTolerance *= factor;
}

void SurfProjOpts::SetDefaultStyle()
{
    m_bOutput[0] = 1;
    // Outputs 4 to 6 are not part of the style and keep their values.
    for (int style = 1; style < 4; ++style)
        m_bOutput[style] = 0;
}

void SurfProjOpts::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2);
        for (BOOL output : m_bOutput)
            ar << LONG(output);
        ar << LONG(m_bAddExtraThickness) << m_dExtraThickness << LONG(m_bOverrideTargetValue) << m_dOverrideValue
           << LONG(m_bDrawArrow) << m_dTolerance << LONG(m_bIgnoreEdgeProjections) << m_strResultsPrefix
           << m_strOffsetsNote << LONG(m_bSingleResult);
        return;
    }
    BYTE version;
    ar >> version;
    for (BOOL& output : m_bOutput)
        ar >> output;
    ar >> m_bAddExtraThickness >> m_dExtraThickness >> m_bOverrideTargetValue >> m_dOverrideValue >> m_bDrawArrow >>
        m_dTolerance;
    // A version 0 record ends after the tolerance; fields it lacks keep the values the object held
    // before the read.
    if (version >= 1)
        ar >> m_bIgnoreEdgeProjections >> m_strResultsPrefix >> m_strOffsetsNote;
    if (version >= 2)
        ar >> m_bSingleResult;
}
