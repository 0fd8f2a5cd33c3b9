#include "instruments/NetworkElementList.h"

#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(NetworkElementList, CObject, 0)

void NetworkElementList::Copy(const NetworkElementList& other)
{
    DeleteAll();
    for (unsigned long i = 0; i < other.GetSize(); ++i) {
        const NetworkElement* source = other.GetAt(i);
        auto* copy = static_cast<NetworkElement*>(source->GetRuntimeClass()->CreateObject());
        copy->CopyFrom(*source);
        Add(copy);
    }
}

void NetworkElementList::SetFromPacketList(const VXIPNetworkElementList& packets)
{
    DeleteAll();
    for (unsigned long i = 0; i < packets.GetSize(); ++i) {
        auto* element = new NetworkElement;
        element->SetFromPacket(*packets.GetAt(i));
        Add(element);
    }
}

void NetworkElementList::ScaleLengths(double factor)
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        GetAt(i)->GetTransform().Scale(factor);
}

void NetworkElementList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    SerializeObArray(ar);
}
