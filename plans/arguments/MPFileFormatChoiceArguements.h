#pragma once
// Choices of the text point import and export commands: the predefined text format, the length
// unit of the file and the delimiter of written lines.
#include "plans/arguments/MPSelectionArguements.h"

// The names of the text import's predefined formats, in its order.
class MPASCIIFileFormatArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPASCIIFileFormatArguement)
public:
    MPASCIIFileFormatArguement();
    MPArguement* Clone() override;
};

// The five length units in unit-code order: "Meters", "Centimeters", "Millimeters", "Feet", "Inches".
class MPUnitsArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPUnitsArguement)
public:
    MPUnitsArguement();
    MPArguement* Clone() override;
};

// The units of an angle's text: decimal degrees, degrees with minutes (and seconds), radians, gons.
class MPAngularUnitsArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPAngularUnitsArguement)
public:
    MPAngularUnitsArguement();
    MPArguement* Clone() override;
};

// "Space" or "Comma" between the fields of a written line.
class MPExportDelimeterArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPExportDelimeterArguement)
public:
    MPExportDelimeterArguement();
    MPArguement* Clone() override;
};

// Which names start a written point line: "Collection Group Target", "Group Target", "Target" or "None".
class MPExportTargetNameFormatArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPExportTargetNameFormatArguement)
public:
    MPExportTargetNameFormatArguement();
    MPArguement* Clone() override;
};
