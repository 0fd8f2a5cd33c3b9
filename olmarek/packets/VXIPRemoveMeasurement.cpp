#include "olmarek/packets/VXIPRemoveMeasurement.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPRemoveMeasurement, VXPacket, 0)

using namespace olmarek::packets;

void VXIPRemoveMeasurement::Serialize(CArchive& ar) { SerializeVersion(ar); }
