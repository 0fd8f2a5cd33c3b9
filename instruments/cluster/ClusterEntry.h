#pragma once
// One entry of the cluster list: the administrator's record of one cluster file. This program reads
// and writes the completed and reviewed bytes and keeps the rest as it was read.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"

class ClusterEntry : public CObject
{
    DECLARE_SERIAL(ClusterEntry)
public:
    ClusterEntry();
    void Serialize(CArchive& ar) override;

    LONG m_EntryID = 0;
    LONG m_Value = 0;
    CString m_Text1;
    CString m_Text2;
    CString m_Text3;
    CString m_Text4;
    CTime m_Created;
    BYTE m_Completed = 0;
    BYTE m_Reviewed = 0;
    BYTE m_Enabled = 1;
};
