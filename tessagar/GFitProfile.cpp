/*
 * Copies, compares and archives the settings that the fit profiles share, and opens the dialog
 * that edits them. A kind's Serialize calls the base one first and then SerializeKindVersion, so a
 * stored profile is the common block followed by the kind's own part. A new setting has to be
 * added to the assignment, the comparison and both branches of Serialize alike.
 */
#include "tessagar/GFitProfile.h"

#include "platform/archive/CArchive.h"
#include "tessagar/DGFitInputParams.h"

IMPLEMENT_SERIAL(GFitProfile, CObject, 0)

GFitProfile& GFitProfile::operator=(const GFitProfile& other)
{
    m_strName = other.m_strName;
    m_nGeometryKind = other.m_nGeometryKind;
    m_bMakeReportItem = other.m_bMakeReportItem;
    m_bMakeGeometry = other.m_bMakeGeometry;
    m_bOffsetPoints = other.m_bOffsetPoints;
    m_bCardinalPoints = other.m_bCardinalPoints;
    m_bDeviationPlot = other.m_bDeviationPlot;
    m_bDeleteDiscardedPoints = other.m_bDeleteDiscardedPoints;
    m_bUseProfileOffset = other.m_bUseProfileOffset;
    m_dOffset = other.m_dOffset;
    m_bRadialDeviations = other.m_bRadialDeviations;
    return *this;
}

// Profiles of different classes are unequal even with the same settings. The offset is compared
// exactly, without a tolerance.
bool GFitProfile::operator==(const GFitProfile& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && m_strName == other.m_strName &&
           m_nGeometryKind == other.m_nGeometryKind && m_bMakeReportItem == other.m_bMakeReportItem &&
           m_bMakeGeometry == other.m_bMakeGeometry && m_bOffsetPoints == other.m_bOffsetPoints &&
           m_bCardinalPoints == other.m_bCardinalPoints && m_bDeviationPlot == other.m_bDeviationPlot &&
           m_bDeleteDiscardedPoints == other.m_bDeleteDiscardedPoints &&
           m_bUseProfileOffset == other.m_bUseProfileOffset && m_dOffset == other.m_dOffset &&
           m_bRadialDeviations == other.m_bRadialDeviations;
}

// The byte must be read even though its value is dropped, or the next object in the archive would
// start one byte early.
void GFitProfile::SerializeKindVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

// The archive holds no field names, so both branches must keep the same order.
void GFitProfile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << LONG(m_nGeometryKind) << LONG(m_bMakeReportItem) << LONG(m_bMakeGeometry)
           << LONG(m_bOffsetPoints) << LONG(m_bCardinalPoints) << LONG(m_bDeviationPlot)
           << LONG(m_bDeleteDiscardedPoints) << LONG(m_bUseProfileOffset) << m_dOffset << LONG(m_bRadialDeviations);
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_nGeometryKind >> m_bMakeReportItem >> m_bMakeGeometry >> m_bOffsetPoints >>
            m_bCardinalPoints >> m_bDeviationPlot >> m_bDeleteDiscardedPoints >> m_bUseProfileOffset >> m_dOffset >>
            m_bRadialDeviations;
    }
}

// The dialog receives this profile by reference, together with the two texts.
int GFitProfile::SetInputParams(const CString& secondOffsets, const CString& firstOffsets)
{
    DGFitInputParams dialog(*this, secondOffsets, firstOffsets);
    return dialog.Run();
}
