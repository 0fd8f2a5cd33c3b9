#include "reports/outputs/database/TPoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(TPoint, CObject, 0)

bool IsFlagSet(const CString& flags, int length, int position)
{
    return flags.GetLength() >= length && flags[position] == '1';
}

TPoint::TPoint() = default;

void TPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_IndexPoint << m_IndexMeasurement << m_Description;
        ar << m_NominalX << m_NominalY << m_NominalZ << m_ActualX << m_ActualY << m_ActualZ;
        ar << m_OperatorID << m_TimeStamp << m_MRBCode << m_MRBStatus << m_OIR << m_TieIn << m_TargetOffset
           << m_IsMeasured << m_resultFlag;
        ar << m_FrameName << m_ComponentID << m_GDTX << m_GDTY << m_GDTZ;
        ar << m_Adapter;
        ar << m_GDTMag << m_Temperature;
        return;
    }
    BYTE version = 0;
    ar >> version >> m_IndexPoint >> m_IndexMeasurement >> m_Description;
    ar >> m_NominalX >> m_NominalY >> m_NominalZ >> m_ActualX >> m_ActualY >> m_ActualZ;
    ar >> m_OperatorID >> m_TimeStamp >> m_MRBCode >> m_MRBStatus >> m_OIR >> m_TieIn >> m_TargetOffset >>
        m_IsMeasured >> m_resultFlag;
    if (version >= 1)
        ar >> m_FrameName >> m_ComponentID >> m_GDTX >> m_GDTY >> m_GDTZ;
    if (version >= 2)
        ar >> m_Adapter;
    if (version >= 3)
        ar >> m_GDTMag >> m_Temperature;
}

void TPoint::CopyFrom(const TPoint& other, bool onlyMeasured)
{
    if (!onlyMeasured) {
        m_IndexMeasurement = other.m_IndexMeasurement;
        m_Description = other.m_Description;
        m_NominalX = other.m_NominalX;
        m_NominalY = other.m_NominalY;
        m_NominalZ = other.m_NominalZ;
        m_MRBCode = other.m_MRBCode;
        m_MRBStatus = other.m_MRBStatus;
        m_OIR = other.m_OIR;
        m_TieIn = other.m_TieIn;
        m_FrameName = other.m_FrameName;
        m_ComponentID = other.m_ComponentID;
        m_Adapter = other.m_Adapter;
    }
    m_ActualX = other.m_ActualX;
    m_ActualY = other.m_ActualY;
    m_ActualZ = other.m_ActualZ;
    m_OperatorID = other.m_OperatorID;
    m_TimeStamp = other.m_TimeStamp;
    m_TargetOffset = other.m_TargetOffset;
    m_IsMeasured = other.m_IsMeasured;
    m_GDTX = other.m_GDTX;
    m_GDTY = other.m_GDTY;
    m_GDTZ = other.m_GDTZ;
    m_GDTMag = other.m_GDTMag;
    m_Temperature = other.m_Temperature;
}

CString TPoint::GetDisplayName() const
{
    if (m_MRBStatus < 1)
        return m_Description;
    CString name;
    name.Format("%s MRB%d", m_Description, int(m_MRBStatus));
    return name;
}

bool TPoint::IsTieIn1() const { return IsFlagSet(m_TieIn, 3, 0); }
bool TPoint::IsTieIn2() const { return IsFlagSet(m_TieIn, 3, 1); }
bool TPoint::IsTieIn3() const { return IsFlagSet(m_TieIn, 3, 2); }

int TPoint::CountTieIns() const { return int(IsTieIn1()) + int(IsTieIn2()) + int(IsTieIn3()); }
