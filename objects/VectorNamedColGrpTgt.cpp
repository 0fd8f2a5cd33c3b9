#include "objects/VectorNamedColGrpTgt.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VectorNamedColGrpTgt, Vector, 0)

void VectorNamedColGrpTgt::Serialize(CArchive& ar)
{
    Vector::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_collection << m_group << m_target << m_label;
        return;
    }
    BYTE version;
    ar >> version >> m_collection >> m_group >> m_target >> m_label;
}

void VectorNamedColGrpTgt::Copy(const VectorNamedColGrpTgt& other)
{
    m_collection = other.m_collection;
    m_group = other.m_group;
    m_target = other.m_target;
    m_label = other.m_label;
    Vector::operator=(other);
}
