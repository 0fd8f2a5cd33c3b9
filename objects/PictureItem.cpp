#include "objects/PictureItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PictureItem, DatabaseItem, 0)

void PictureItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}
