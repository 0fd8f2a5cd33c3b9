/*
 * Stores and reads back a group pairing record, where fields missing from older versions keep
 * their defaults: a version 1 record leaves both texts empty.
 */
#include "relationships/GroupAssociation.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(GroupAssociation, CObject, 0)

void GroupAssociation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_firstName << m_secondName << m_firstFlag << m_secondFlag << m_length << m_firstText
           << m_secondText;
        return;
    }
    BYTE version;
    ar >> version >> m_firstName >> m_secondName >> m_firstFlag;
    if (version >= 1)
        ar >> m_secondFlag >> m_length;
    if (version >= 2)
        ar >> m_firstText >> m_secondText;
}
