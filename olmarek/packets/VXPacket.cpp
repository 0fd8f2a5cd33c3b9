/*
 * Gives the packet base its run-time class information, without the means to create one from an
 * archive.
 */
#include "olmarek/packets/VXPacket.h"

IMPLEMENT_DYNAMIC(VXPacket, CObject)
