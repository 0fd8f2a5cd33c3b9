#include "objects/GraphicalBlob.h"

IMPLEMENT_DYNAMIC(GraphicalBlob, Blob)

bool GraphicalBlob::ProjectPoint(const Vector&, Vector&, Vector&)
{
    return false;
}
