#pragma once
// Arguments of the chart commands: a chart's name as text, the chart kind, and the vector component
// that a chart shows.
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/arguments/MPTypedTextArguements.h"

// The name of a chart of the job; it may also take a string.
class MPChartNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPChartNameArguement)
public:
    MPChartNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// "Run Chart", "Individual X - Moving Range", "Bullseye Chart".
class MPChartTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPChartTypeArguement)
public:
    MPChartTypeArguement();
    MPArguement* Clone() override;
};

// "X", "Y", "Z", "Magnitude".
class MPDataSetTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPDataSetTypeArguement)
public:
    MPDataSetTypeArguement();
    MPArguement* Clone() override;
};
