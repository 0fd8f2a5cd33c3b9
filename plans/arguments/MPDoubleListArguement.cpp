/*
 * Implements an argument that holds a list of numbers or refers to one. The cell shows a short
 * preview of the own list or the reference text, while Clone takes the numbers of the list in use.
 */
#include "plans/arguments/MPDoubleListArguement.h"

#include "platform/grid/GridDialog.h"
#include "plans/arguments/MPArgReturnDoubleList.h"

IMPLEMENT_SERIAL(MPDoubleListArguement, MPArguement, 0)

MPDoubleListArguement::MPDoubleListArguement()
{
    Define(111, "Double List", {"Enter Values", "Reference"}, {111}, new MPArgReturnDoubleList);
}

MPArgReturnDoubleList& MPDoubleListArguement::Own() const
{
    return *static_cast<MPArgReturnDoubleList*>(m_value);
}

int MPDoubleListArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

// Shows at most two numbers, each with the six decimals of %f. The list 1.5, 2, 3 gives "1.500000,
// 2.000000,.....", and an empty list leaves the text empty.
CString MPDoubleListArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    const DoubleArray& values = Own().m_value;
    CString text;
    if (values.GetSize() == 1)
        text.Format("%f", values[0]);
    else if (values.GetSize() == 2)
        text.Format("%f, %f", values[0], values[1]);
    else if (values.GetSize() > 2)
        text.Format("%f, %f,.....", values[0], values[1]);
    return text;
}

MPArguement* MPDoubleListArguement::Clone()
{
    auto* copy = new MPDoubleListArguement;
    copy->CopyDefinition(*this);
    // Without owners the own list is copied directly; a value of another type leaves the copy with
    // its fresh list.
    if (auto* list = ValueAs<MPArgReturnDoubleList>(HasOwners() ? GetValue() : m_value))
        copy->Own().Assign(*list);
    return copy;
}
