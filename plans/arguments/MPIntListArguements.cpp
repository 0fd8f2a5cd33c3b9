#include "plans/arguments/MPIntListArguements.h"

#include "platform/grid/GridDialog.h"
#include "plans/arguments/MPArgReturnIntList.h"

IMPLEMENT_SERIAL(MPBaseIntListArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPIntListArguement, MPBaseIntListArguement, 0)
IMPLEMENT_SERIAL(MPInstIDListArguement, MPBaseIntListArguement, 0)

MPBaseIntListArguement::MPBaseIntListArguement()
{
    m_value = new MPArgReturnIntList;
}

MPBaseIntListArguement::MPBaseIntListArguement(int typeCode, const char* typeName)
{
    Define(typeCode, typeName, {"Enter Values", "Reference"}, {typeCode}, new MPArgReturnIntList);
}

MPArgReturnIntList& MPBaseIntListArguement::Own() const
{
    return *static_cast<MPArgReturnIntList*>(m_value);
}

int MPBaseIntListArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

CString MPBaseIntListArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    const IntArray& values = Own().m_value;
    CString text;
    if (values.GetSize() == 1)
        text.Format("%d", values[0]);
    else if (values.GetSize() == 2)
        text.Format("%d, %d", values[0], values[1]);
    else if (values.GetSize() > 2)
        text.Format("%d, %d,.....", values[0], values[1]);
    return text;
}

MPArguement* MPBaseIntListArguement::Clone()
{
    return CloneInto(new MPBaseIntListArguement);
}

MPArguement* MPBaseIntListArguement::CloneInto(MPBaseIntListArguement* copy)
{
    copy->CopyDefinition(*this);
    if (auto* list = ValueAs<MPArgReturnIntList>(HasOwners() ? GetValue() : m_value))
        copy->Own().Assign(*list);
    return copy;
}

MPIntListArguement::MPIntListArguement() : MPBaseIntListArguement(113, "Integer List") {}

MPInstIDListArguement::MPInstIDListArguement() : MPBaseIntListArguement(131, "Instrument ID List") {}

MPArguement* MPIntListArguement::Clone()
{
    return CloneInto(new MPIntListArguement);
}

MPArguement* MPInstIDListArguement::Clone()
{
    return CloneInto(new MPInstIDListArguement);
}
