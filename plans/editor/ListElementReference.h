#pragma once
// The "Reference" buttons of the list item dialogs: the reference picker for one list element.
#include "platform/core/Arrays.h"

class ListElement;
class MPWrapper;

// The picker on the plan, restricted to the types and preset with the element's reference; after
// OK on an argument the element refers to it. False when nothing was picked.
bool PickElementReference(MPWrapper* plan, ListElement& element, const CWordArray& acceptedTypes);

// The types a keyword's value and a report table's cell may refer to, in the picker's order.
const CWordArray& ValueReferenceTypes();
