#pragma once
// Opens the report of a vector group's vectors, modally, for the group's property dialog.
class CDialog;
class VectorContainer;

// The dialog's result, or -1 when it cannot be made.
int RunVectorGroupReport(CDialog* owner, VectorContainer& group);
