/*
 * Registers the class under schema 0 for archive serialization.
 */
#include "document/CollectionPictures.h"

IMPLEMENT_SERIAL(CollectionPictures, CObject, 0)
