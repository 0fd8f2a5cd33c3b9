/*
 * Defines the name arguments, which differ in type code, type name and accepted reference types
 * but share their behaviour. Each constructor sets up that definition with a text value, and the
 * header's macros supply the methods working on it.
 */
#include "plans/arguments/MPTypedTextArguements.h"

#include "plans/arguments/MPArgReturn.h"

IMPLEMENT_SERIAL(MPFrameNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPPerimeterNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPViewNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCloudNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCollectionNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPObjectNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPGroupNameArguement, MPArguement, 0)

MPFrameNameArguement::MPFrameNameArguement()
{
    Define(150, "Frame Name", {"Enter Value", "Reference"}, {150, 103}, new MPArgReturnString);
}

MPPerimeterNameArguement::MPPerimeterNameArguement()
{
    Define(115, "Perimeter Name", {"Enter Value", "Reference"}, {115, 103}, new MPArgReturnString);
}

MPViewNameArguement::MPViewNameArguement()
{
    // The first mode may have a name of its own because the shared bodies test only for
    // "Reference".
    Define(160, "View Name", {"Enter View Name", "Reference"}, {160, 103}, new MPArgReturnString);
}

MPCloudNameArguement::MPCloudNameArguement()
{
    Define(147, "Cloud Name", {"Enter Value", "Reference"}, {147, 103}, new MPArgReturnString);
}

MPCollectionNameArguement::MPCollectionNameArguement()
{
    Define(139, "Collection Name", {"Enter Value", "Reference"}, {139, 103}, new MPArgReturnString);
}

MPObjectNameArguement::MPObjectNameArguement()
{
    // Besides its own code and the 103 that all the names here accept, this list holds 150 and
    // 140, the frame and group name types defined in this file.
    Define(144, "Object Name", {"Enter Value", "Reference"}, {144, 103, 150, 320, 140, 138}, new MPArgReturnString);
}

MPGroupNameArguement::MPGroupNameArguement()
{
    Define(140, "Group Name", {"Enter Value", "Reference"}, {140, 103}, new MPArgReturnString);
}

// These bodies cast m_value to MPArgReturnString unchecked, so a class listed here must create
// that value type in its constructor.
VELTRANE_NAME_ARGUMENT_BODIES(MPFrameNameArguement)
VELTRANE_NAME_ARGUMENT_BODIES(MPPerimeterNameArguement)
VELTRANE_NAME_ARGUMENT_BODIES(MPViewNameArguement)
VELTRANE_NAME_ARGUMENT_BODIES(MPCloudNameArguement)
VELTRANE_NAME_ARGUMENT_BODIES(MPCollectionNameArguement)
VELTRANE_NAME_ARGUMENT_BODIES(MPObjectNameArguement)
VELTRANE_NAME_ARGUMENT_BODIES(MPGroupNameArguement)

VELTRANE_NAME_ARGUMENT_CLONE(MPFrameNameArguement)
VELTRANE_NAME_ARGUMENT_CLONE(MPPerimeterNameArguement)
VELTRANE_NAME_ARGUMENT_CLONE(MPViewNameArguement)
VELTRANE_NAME_ARGUMENT_CLONE(MPCloudNameArguement)
VELTRANE_NAME_ARGUMENT_CLONE(MPCollectionNameArguement)
VELTRANE_NAME_ARGUMENT_CLONE(MPGroupNameArguement)

// The object name's copy also keeps the plan and step it belongs to.
MPArguement* MPObjectNameArguement::Clone()
{
    // The shared clone macro has no CopyOwners step, so this class is left out of its list above;
    // adding it there would define Clone twice.
    auto* copy = new MPObjectNameArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnString>(GetValue()))
        static_cast<MPArgReturnString*>(copy->GetOwnValue())->m_value = value->m_value;
    copy->CopyOwners(*this);
    return copy;
}
