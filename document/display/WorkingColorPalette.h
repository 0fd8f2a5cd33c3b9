#pragma once
// The 24 colours the working colour steps through, in a random order drawn at each generation.
// Nothing of the palette is stored but its version byte.
#include "objects/ObjectColor.h"
#include "olmarek/BKWObArray.h"

class WorkingColorPalette : public CObject
{
    DECLARE_SERIAL(WorkingColorPalette)
public:
    WorkingColorPalette() = default;
    ~WorkingColorPalette() override = default;

    // Every (red, green, blue) of 0, 128 and 255 except the three greys, shuffled; cursor 0.
    void Generate();
    // The colour at the cursor; the cursor advances and wraps to 0. An empty palette throws
    // CInvalidArgException.
    ObjectColor GetNextColor();
    const BKWObArray<ObjectColor>& GetColors() const { return m_colors; }

    void Serialize(CArchive& ar) override;

private:
    BKWObArray<ObjectColor> m_colors;
    int m_nCursor = 0;
};
