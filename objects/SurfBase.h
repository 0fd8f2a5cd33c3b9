#pragma once
// The base of the older surface objects: display counts and the corners of the parameter range shown.
#include "objects/Blob.h"

class SurfBase : public Blob
{
    DECLARE_SERIAL(SurfBase)
public:
    void Serialize(CArchive& ar) override;
    // Older surfaces answer no closest points.
    bool ProjectPoint(const Vector&, Vector&, Vector&) override { return false; }

    unsigned short displayCountU = 10;
    unsigned short displayCountV = 10;
    double displayStartU = 0.0, displayStartV = 0.0;
    double displayEndU = 1.0, displayEndV = 1.0;
};
