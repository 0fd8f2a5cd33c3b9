#include "document/database/items/CollectionPictures.h"

IMPLEMENT_SERIAL(CollectionPictures, CObject, 0)
