#pragma once
// What "Construct New Point" and "Add Points to Model" share: the choice of the collection and the
// point group (the first collection holding the current group, else the active one), the group box
// refilled when another collection is chosen, the naming checks before a point is added, and the
// window placement.
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"

class CComboBox;
class CDialog;
class CTDoc;
class TargetRef;
class Vector;

namespace point_entry
{

// The dialog's names and its two boxes.
struct Choice {
    CDialog& dialog;
    CComboBox& collectionBox;
    CComboBox& groupBox;
    CString& collection;
    CString& group;
    CString& name;
};

// Fills the collection box, chooses the collection and fills its groups; the group name becomes the
// current group name.
void ChooseStartingCollection(CTDoc& document, Choice choice, CStringArray& collectionNames);
// The collection box's selection changed: the controls read, the selected collection's groups listed.
void OnCollectionChanged(CTDoc& document, Choice choice);

enum class Checks {
    Ask,    // blank (white space) names refused; a missing group is created only after a question
    Direct, // only empty names refused; a missing group is created at once
};
// The naming checks and the point added to the chosen group at the world position; false (with its
// message shown) when a check refused it. A blank collection name means the active collection.
bool AddPoint(CTDoc& document, Choice choice, CStringArray& collectionNames, Checks checks, const Vector& position,
              TargetRef& result);

// The dialog's placement under "windows", kind 9, restored when it shows and saved when it goes.
void RestorePlacement(CDialog& dialog, const char* key);
void SavePlacement(CDialog& dialog, const char* key);

} // namespace point_entry
