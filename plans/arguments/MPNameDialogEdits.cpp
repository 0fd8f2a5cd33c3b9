// The Edit of the name arguments in mode "Dialog Entry": the point, vector or object name dialog on
// a copy of the name, taken back only after OK.
#include "olmarek/ui/DlgFontCode.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/editor/DMPObjectName.h"
#include "plans/editor/DMPPointName.h"

namespace
{

// The three names in the point dialog (the vector form for vectors); true after OK.
bool EditThreeNames(CString& collection, CString& group, CString& member, int vectorForm)
{
    DMPPointName dialog;
    dialog.m_collection = collection;
    dialog.m_group = group;
    dialog.m_point = member;
    dialog.m_vectorForm = vectorForm;
    DlgFontCode::PreModalWithFont(&dialog, DMPPointName::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    collection = dialog.m_collection;
    group = dialog.m_group;
    member = dialog.m_point;
    return true;
}

} // namespace

void MPPointNameArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Dialog Entry"))
        return;
    MPPointName& name = Own().m_value;
    EditThreeNames(name.m_collection, name.m_group, name.m_target, 0);
}

void MPVectorNameArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Dialog Entry"))
        return;
    MPVectorName& name = Own().m_value;
    EditThreeNames(name.m_collection, name.m_group, name.m_vector, 1);
}

void MPCollectionObjectNameArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Dialog Entry"))
        return;
    MPArgReturnCollectionObjectName& value = Own();
    DMPObjectName dialog;
    dialog.m_collection = value.m_value.m_collection;
    dialog.m_object = value.m_value.m_object;
    dialog.m_type = value.m_value.m_type;
    dialog.m_typeLocked = value.m_typeEditable == 0;
    DlgFontCode::PreModalWithFont(&dialog, DMPObjectName::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    value.m_value.m_collection = dialog.m_collection;
    value.m_value.m_object = dialog.m_object;
    if (value.m_typeEditable)
        value.m_value.m_type = dialog.m_type;
}
