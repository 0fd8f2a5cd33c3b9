/*
 * Registers the byte array class for serialisation with schema number 0.
 */
#include "olmarek/BKWCByteArray.h"

IMPLEMENT_SERIAL(BKWCByteArray, CByteArray, 0)
