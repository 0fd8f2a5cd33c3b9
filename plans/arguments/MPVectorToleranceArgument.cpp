/*
 * Holds a vector tolerance as an argument of type 240, with its storage, editing, texts and
 * copying. The constructor puts an MPArgReturnVectorTolerance in m_value, and Own() relies on
 * that. Edit and the display text work on this own value, while GetValueText and Clone ask
 * GetValue() and accept that it may yield nothing of the right type.
 */
#include "plans/arguments/MPVectorToleranceArgument.h"

#include "platform/grid/GridDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(MPArgReturnVectorTolerance, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPVectorToleranceArguement, MPArguement, 0)

namespace
{

CString SetTolerancesText(const VectorTolerance& tolerance)
{
    // The order matches the indexes of m_tolerance. The trailing space is part of each lookup key
    // and also parts the names: with the first and last set, the keys are "X " and "Mag".
    const char* names[] = {"X ", "Y ", "Z ", "Mag"};
    CString text;
    for (int i = 0; i < 4; ++i)
        if (tolerance.m_tolerance[i].IsSet())
            text += BKWLang.Get(names[i]);
    return text;
}

} // namespace

void MPArgReturnVectorTolerance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        // The version byte must be consumed even though loading does not branch on it, or m_value
        // would start reading one byte early.
        BYTE version;
        ar >> version;
    }
    m_value.Serialize(ar);
}

bool MPArgReturnVectorTolerance::HoldsFiniteNumbers() const
{
    // One NaN or infinite limit, high or low, is enough to fail the whole value.
    for (const Tolerance& tolerance : m_value.m_tolerance)
        if (!std::isfinite(tolerance.m_dHigh) || !std::isfinite(tolerance.m_dLow))
            return false;
    return true;
}

MPVectorToleranceArguement::MPVectorToleranceArguement()
{
    Define(240, "Vector Tolerance", {"Enter Values", "Reference"}, {240}, new MPArgReturnVectorTolerance);
}

MPArgReturnVectorTolerance& MPVectorToleranceArguement::Own() const
{
    // The cast is unchecked, so m_value must keep the type the constructor gave it.
    return *static_cast<MPArgReturnVectorTolerance*>(m_value);
}

int MPVectorToleranceArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    // The mode is stored before the grid is told, so a grid that reads it back sees the new one. A
    // null grid is allowed and just skips the notice.
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

void MPVectorToleranceArguement::Edit()
{
    MPArguement::Edit();
    // Tested after the base Edit, so the dialog depends on the mode as it stands then.
    if (ModeIs("Enter Values"))
        Own().m_value.Edit();
}

CString MPVectorToleranceArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : SetTolerancesText(Own().m_value);
}

CString MPVectorToleranceArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnVectorTolerance>(GetValue());
    // A null result gives an empty text, the same as a value with no tolerance set.
    return value ? SetTolerancesText(value->m_value) : CString();
}

MPArguement* MPVectorToleranceArguement::Clone()
{
    auto* copy = new MPVectorToleranceArguement;
    copy->CopyDefinition(*this);
    // The definition is copied first, then the value. If GetValue() yields no vector tolerance,
    // Assign is skipped and the copy is still returned.
    if (auto* value = ValueAs<MPArgReturnVectorTolerance>(GetValue()))
        copy->Own().Assign(*value);
    return copy;
}
