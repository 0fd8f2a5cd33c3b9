#pragma once
// The stored base of the nominal feature of a feature check; it has no data of its own.
#include "platform/core/CObject.h"

class BaseFeature : public CObject
{
    DECLARE_SERIAL(BaseFeature)
public:
    BaseFeature() = default;
    ~BaseFeature() override = default;

    // A version byte 0; loading reads it and ignores it.
    void Serialize(CArchive& ar) override;
    // Multiplies every stored length by a unit-change factor; the base has none.
    virtual void ScaleLengths(double factor);
    // Copies the base's part (there is none); a subclass's copy calls it first.
    void Copy(const BaseFeature& source);
};
