#pragma once
// Opens the report of a vector group's vectors, modally, for the group's property dialog.
class DVCDiag;

// The report of the group the dialog shows; the dialog's result, or -1 when it cannot be made.
int RunVectorGroupReport(DVCDiag& owner);
