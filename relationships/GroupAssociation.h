#pragma once
// A stored pairing of two named groups with two texts, two flags and a length. Job files may hold
// it; nothing makes one except reading such a record, so its class stays creatable by name.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class GroupAssociation : public CObject
{
    DECLARE_SERIAL(GroupAssociation)
public:
    static constexpr BYTE kVersion = 2;

    // Version byte 2, the two names and the first flag; from 1 the second flag and the length;
    // from 2 the two texts.
    void Serialize(CArchive& ar) override;

    CString m_firstText;
    CString m_secondText;
    CString m_firstName = "Undefined";
    CString m_secondName = "Undefined";
    BYTE m_firstFlag = 1;
    BYTE m_secondFlag = 0;
    double m_length = 0.01;
};
