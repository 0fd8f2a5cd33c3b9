#pragma once
// The job's working colour: the colour new objects take, optionally advancing through a palette.
#include "document/display/WorkingColorPalette.h"
#include "objects/ObjectColor.h"

class WorkingColorWrapper : public CObject
{
    DECLARE_SERIAL(WorkingColorWrapper)
public:
    WorkingColorWrapper();
    ~WorkingColorWrapper() override = default;

    // Auto-advance on, red, a freshly generated palette.
    void Reset();

    ObjectColor GetWorkingColor() const { return m_color; }
    void SetColor(const ObjectColor& color) { m_color = color; }
    // The colour for a new object: the working colour, which then moves on to the palette's next
    // colour when auto-advance is on.
    ObjectColor GetNewObjectColor();
    int GetAutoAdvance() const { return m_bAutoAdvance; }
    void SetAutoAdvance(int autoAdvance) { m_bAutoAdvance = autoAdvance; }
    const WorkingColorPalette& GetPalette() const { return m_palette; }
    // "Working Color" on this wrapper: on OK the increment flag and the working colour are taken
    // (the palette never changes); false when cancelled.
    bool EditDialog();

    // Version byte 1, auto-advance, the palette's record (read only when the version is not 0),
    // the current colour's record.
    void Serialize(CArchive& ar) override;

private:
    WorkingColorPalette m_palette;
    ObjectColor m_color;
    BOOL m_bAutoAdvance = 1;
};
