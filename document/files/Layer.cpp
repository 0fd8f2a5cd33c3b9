#include "document/files/Layer.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Layer, CObject, 0)

Layer::Layer() : m_strName(BKWLang.Get("All")) {}

void Layer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_wValue << m_strName << m_nValue;
    } else {
        BYTE version;
        ar >> version >> m_wValue >> m_strName >> m_nValue;
    }
}
