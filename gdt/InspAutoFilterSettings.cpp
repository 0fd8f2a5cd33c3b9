/*
 * Holds the record of options that the auto-filter jobs read: it copies, compares, edits, rescales
 * and archives them. Edit exchanges values with a modal dialog, and Serialize keeps a versioned
 * layout so that older records still load. Copying, comparison, the dialog exchange and the
 * archive each name the fields one by one, so a new field has to be added to each of them.
 */
#include "gdt/InspAutoFilterSettings.h"

#include "document/CTDoc.h"
#include "gdt/DInspAutoFilterSettings.h"
#include "platform/archive/CArchive.h"

using Settings = InspAutoFilter::Settings;
IMPLEMENT_SERIAL_AS(Settings, CObject, 0, "InspAutoFilter::Settings")

Settings& Settings::operator=(const Settings& other)
{
    // The copy constructor is built on this operator, so a field left out here would be lost in
    // both kinds of copy.
    if (this == &other)
        return *this;
    m_dSurfaceOffset = other.m_dSurfaceOffset;
    m_dEdgeOffset = other.m_dEdgeOffset;
    m_thinning = other.m_thinning;
    m_nMode = other.m_nMode;
    m_nGrouping = other.m_nGrouping;
    m_nOffsetDirection = other.m_nOffsetDirection;
    m_bEnforceMaxPoints = other.m_bEnforceMaxPoints;
    m_nMaxPointsPerFace = other.m_nMaxPointsPerFace;
    return *this;
}

bool Settings::operator==(const Settings& other) const
{
    // Offsets are compared exactly, so values that differ only by rounding count as different
    // settings.
    return m_dSurfaceOffset == other.m_dSurfaceOffset && m_dEdgeOffset == other.m_dEdgeOffset &&
           m_thinning == other.m_thinning && m_nMode == other.m_nMode && m_nGrouping == other.m_nGrouping &&
           m_nOffsetDirection == other.m_nOffsetDirection && m_bEnforceMaxPoints == other.m_bEnforceMaxPoints &&
           m_nMaxPointsPerFace == other.m_nMaxPointsPerFace;
}

void Settings::SetDefaults(const CTDoc& document)
{
    // The factor converts inches to the job's unit: at 25.4 for millimetres the offset becomes
    // 2.54.
    m_dSurfaceOffset = 0.1 * document.InchesToUnitsFactor();
    m_dEdgeOffset = m_dSurfaceOffset;
    // Without a thinner in the document, the thinning already in this record stays.
    if (document.m_pCloudThinner)
        m_thinning = *document.m_pCloudThinner;
    m_nMode = 0;
    m_nGrouping = separatePerFace;
    m_nOffsetDirection = both;
    m_bEnforceMaxPoints = 0;
    m_nMaxPointsPerFace = 0;
}

bool Settings::Edit()
{
    DInspAutoFilterSettings dialog;
    dialog.m_surfaceOffset = m_dSurfaceOffset;
    dialog.m_edgeOffset = m_dEdgeOffset;
    dialog.m_thinning = m_thinning;
    dialog.m_grouping = m_nGrouping;
    dialog.m_offsetDirection = m_nOffsetDirection;
    dialog.m_mode = m_nMode;
    dialog.m_enforceMaxPoints = m_bEnforceMaxPoints;
    dialog.m_maxPointsPerFace = m_nMaxPointsPerFace;
    // Until OK is pressed only the dialog's members change, so Cancel leaves this record as it
    // was.
    if (dialog.DoModal() != IDOK)
        return false;
    m_dSurfaceOffset = dialog.m_surfaceOffset;
    m_dEdgeOffset = dialog.m_edgeOffset;
    m_thinning = dialog.m_thinning;
    m_nGrouping = dialog.m_grouping;
    m_nOffsetDirection = dialog.m_offsetDirection;
    m_bEnforceMaxPoints = dialog.m_enforceMaxPoints;
    m_nMaxPointsPerFace = dialog.m_maxPointsPerFace;
    // Applied after the copy, so it overrides whatever grouping was chosen in the dialog.
    if (m_nMode == featureInspection)
        m_nGrouping = separatePerFace;
    return true;
}

void Settings::ScaleLengths(double factor)
{
    m_dSurfaceOffset *= factor;
    m_dEdgeOffset *= factor;
}

void Settings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The casts fix the stored width of each field, and the order must match the reading
        // branch exactly.
        ar << BYTE(2) << m_dSurfaceOffset << m_dEdgeOffset << BYTE(m_nMode) << BYTE(m_nGrouping)
           << BYTE(m_nOffsetDirection) << LONG(m_bEnforceMaxPoints) << m_nMaxPointsPerFace;
    } else {
        // Mode and grouping are ints in memory but single bytes in the archive; reading straight
        // into the fields would consume too many bytes and shift everything after them.
        BYTE version, mode, grouping;
        ar >> version >> m_dSurfaceOffset >> m_dEdgeOffset >> mode >> grouping;
        m_nMode = mode;
        m_nGrouping = grouping;
        // The checks are cumulative: version 0 skips both blocks, version 1 reads the direction
        // only, and version 2 reads both.
        if (version >= 1) {
            BYTE direction;
            ar >> direction;
            m_nOffsetDirection = direction;
        }
        if (version >= 2)
            ar >> m_bEnforceMaxPoints >> m_nMaxPointsPerFace;
    }
    // The thinning record comes last in every version, so fields of a later version belong before
    // it, behind their own version check.
    m_thinning.Serialize(ar);
}
