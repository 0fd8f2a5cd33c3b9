/*
 * Stores, copies and edits three legend switches; the edit runs in a modal dialog whose values
 * Copy takes over on OK.
 */
#include "objects/ColorSurfDisplayOpt.h"

#include "objects/DColorSurfDisplayOptions.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ColorSurfDisplayOpt, CObject, 0)

void ColorSurfDisplayOpt::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_showInView) << LONG(m_showPercentages) << LONG(m_showFractions);
        return;
    }
    // The LONG locals keep 32 bits per switch in the record whatever the members' type.
    BYTE version;
    LONG inView, percentages, fractions;
    ar >> version >> inView >> percentages >> fractions;
    m_showInView = inView;
    m_showPercentages = percentages;
    m_showFractions = fractions;
}

void ColorSurfDisplayOpt::Copy(const ColorSurfDisplayOpt& other)
{
    m_showInView = other.m_showInView;
    m_showPercentages = other.m_showPercentages;
    m_showFractions = other.m_showFractions;
}

int ColorSurfDisplayOpt::EditDialog()
{
    DColorSurfDisplayOptions dialog(*this);
    dialog.SetSurfaceDialog(m_surfaceDialog);
    // A failed font preparation counts as a cancel: DoModal is skipped and the switches are not
    // copied.
    if (!DlgFontCode::PreModalWithFont(&dialog, DColorSurfDisplayOptions::IDD) || dialog.DoModal() != IDOK)
        return 0;
    Copy(dialog.GetValues());
    return 1;
}
