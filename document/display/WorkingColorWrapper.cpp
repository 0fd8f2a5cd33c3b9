/*
 * Hands out the colour for each new object and keeps the state behind it: a current colour, a
 * shuffled palette and an auto-advance flag. GetNewObjectColor returns the current colour and then
 * draws the next one from the palette, so what the user sees is what the next object gets.
 * EditDialog works on copies and writes back only on OK, while Serialize must read its fields in
 * the order it writes them.
 */
#include "document/display/WorkingColorWrapper.h"

#include "document/display/DWorkingColor.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

#include <utility>
#include <vector>

IMPLEMENT_SERIAL(WorkingColorWrapper, CObject, 0)

WorkingColorWrapper::WorkingColorWrapper()
{
    Reset();
}

void WorkingColorWrapper::Reset()
{
    m_bAutoAdvance = 1;
    m_color = ObjectColor();
    m_palette.Generate();
}

ObjectColor WorkingColorWrapper::GetNewObjectColor()
{
    ObjectColor color = m_color;
    if (m_bAutoAdvance) {
        m_color = m_palette.GetNextColor();
        // The tool bar's swatch shows the new working colour.
        if (CWnd* main = AfxGetMainWnd())
            main->Invalidate();
    }
    return color;
}

bool WorkingColorWrapper::EditDialog()
{
    const BKWObArray<ObjectColor>& palette = m_palette.GetColors();
    std::vector<ObjectColor> colors;
    for (unsigned long i = 0; i < palette.GetSize(); ++i)
        colors.push_back(*palette.GetAt(i));
    DWorkingColor dialog(m_bAutoAdvance, m_color, std::move(colors));
    DlgFontCode::PreModalWithFont(&dialog, DWorkingColor::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    m_bAutoAdvance = dialog.m_bAutoAdvance;
    m_color = dialog.m_color;
    return true;
}

void WorkingColorWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_bAutoAdvance);
        m_palette.Serialize(ar);
    } else {
        BYTE version;
        ar >> version >> m_bAutoAdvance;
        // A version 0 record holds no palette, so the palette already in memory stays in use.
        if (version != 0)
            m_palette.Serialize(ar);
    }
    m_color.Serialize(ar);
}
