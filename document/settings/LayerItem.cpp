#include "document/settings/LayerItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(LayerItem, CObject, 0)

LayerItem& LayerItem::operator=(const LayerItem& other)
{
    m_nLayerFlag = other.m_nLayerFlag;
    m_strName = other.m_strName;
    m_nId = other.m_nId;
    return *this;
}

void LayerItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << LONG(m_nLayerFlag) << LONG(m_nId);
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_nLayerFlag >> m_nId;
    }
}
