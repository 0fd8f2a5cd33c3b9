#pragma once
// A named point list of old job files, with its elements. Read and dropped.
#include "platform/core/Arrays.h"

class PointList : public CObject
{
    DECLARE_SERIAL(PointList)
public:
    PointList() = default;
    PointList(const PointList&) = delete;
    PointList& operator=(const PointList&) = delete;
    ~PointList() override;

    // Version byte 0 (ignored), the name, then the elements as an object list.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    CObArray m_elements; // owned
};
