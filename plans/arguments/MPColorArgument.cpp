/*
 * Implements a colour value and the argument that holds or refers to one. The constructor gives
 * the argument its own colour, which Own() reaches. Edit changes that own colour, while
 * GetValueText and Clone go through GetValue and so follow a reference.
 */
#include "plans/arguments/MPColorArgument.h"

#include "platform/grid/GridDialog.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPArgReturnColor, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPColorArguement, MPArguement, 0)

namespace
{

CString ColorText(const ObjectColor& color)
{
    CString text;
    text.Format("R-%d G-%d B-%d", color.GetRed(), color.GetGreen(), color.GetBlue());
    return text;
}

} // namespace

// The version byte is read and then ignored, but it must be consumed so that the colour's record
// starts at the right place.
void MPArgReturnColor::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_value.Serialize(ar);
}

MPColorArguement::MPColorArguement()
{
    // The argument carries 149 although the table makes it under 148, so references between
    // colours match on 149.
    Define(149, "Color", {"Reference", "Pick"}, {149}, new MPArgReturnColor);
}

MPArgReturnColor& MPColorArguement::Own() const
{
    return *static_cast<MPArgReturnColor*>(m_value);
}

int MPColorArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

void MPColorArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Pick"))
        return;
    Own().m_value.ChooseColor();
}

CString MPColorArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : ColorText(Own().m_value);
}

CString MPColorArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnColor>(GetValue());
    return value ? ColorText(value->m_value) : CString();
}

MPArguement* MPColorArguement::Clone()
{
    auto* copy = new MPColorArguement;
    copy->CopyDefinition(*this);
    // A referenced colour becomes the copy's own; without a usable value the copy keeps the colour
    // it was built with.
    if (auto* value = ValueAs<MPArgReturnColor>(GetValue()))
        copy->Own().Assign(*value);
    return copy;
}
