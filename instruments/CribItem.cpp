#include "instruments/CribItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CribItem, CObject, 0)

void CribItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << spare << collection << group << target << mode << autoIncrement << status;
    } else {
        BYTE version;
        ar >> version >> spare >> collection >> group >> target >> mode >> autoIncrement >> status;
    }
    notes.Serialize(ar);
}
