#include "reports/outputs/database/TPoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(TPoint, CRecordset, 0)

bool IsFlagSet(const CString& flags, int length, int position)
{
    return flags.GetLength() >= length && flags[position] == '1';
}

TPoint::TPoint(CDatabase* database) : CRecordset(database)
{
    m_nFields = 25;
    m_nDefaultType = snapshot;
}

void TPoint::DoFieldExchange(CFieldExchange* exchange)
{
    RFX_Long(exchange, "[IndexPoint]", m_IndexPoint);
    RFX_Long(exchange, "[IndexMeasurement]", m_IndexMeasurement);
    RFX_Text(exchange, "[Description]", m_Description);
    RFX_Double(exchange, "[NominalX]", m_NominalX);
    RFX_Double(exchange, "[NominalY]", m_NominalY);
    RFX_Double(exchange, "[NominalZ]", m_NominalZ);
    RFX_Double(exchange, "[ActualX]", m_ActualX);
    RFX_Double(exchange, "[ActualY]", m_ActualY);
    RFX_Double(exchange, "[ActualZ]", m_ActualZ);
    RFX_Text(exchange, "[OperatorID]", m_OperatorID);
    RFX_Date(exchange, "[TimeStamp]", m_TimeStamp);
    RFX_Text(exchange, "[MRBCode]", m_MRBCode);
    RFX_Long(exchange, "[MRBStatus]", m_MRBStatus);
    RFX_Long(exchange, "[OIR]", m_OIR);
    RFX_Text(exchange, "[TieIn]", m_TieIn);
    RFX_Double(exchange, "[TargetOffset]", m_TargetOffset);
    RFX_Long(exchange, "[IsMeasured]", m_IsMeasured);
    RFX_Text(exchange, "[FrameName]", m_FrameName);
    RFX_Text(exchange, "[ComponentID]", m_ComponentID);
    RFX_Double(exchange, "[GDTX]", m_GDTX);
    RFX_Double(exchange, "[GDTY]", m_GDTY);
    RFX_Double(exchange, "[GDTZ]", m_GDTZ);
    RFX_Double(exchange, "[GDTMag]", m_GDTMag);
    RFX_Double(exchange, "[Temperature]", m_Temperature);
    RFX_Text(exchange, "[Adapter]", m_Adapter);
}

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
