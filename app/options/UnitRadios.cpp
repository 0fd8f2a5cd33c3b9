#include "app/options/UnitRadios.h"

#include "res/resource.h"

platform::DialogTemplate WithUnitRadios(platform::DialogTemplate dialog)
{
    dialog.Group("Length")
        .Radio(IDC_UNITS_METERS, "Meters")
        .Radio(IDC_UNITS_CENTIMETERS, "Centimeters")
        .Radio(IDC_UNITS_MILLIMETERS, "Millimeters")
        .Radio(IDC_UNITS_FEET, "Feet")
        .Radio(IDC_UNITS_INCHES, "Inches")
        .EndGroup()
        .Group("Temperature")
        .Radio(IDC_UNITS_FAHRENHEIT, "Fahrenheit")
        .Radio(IDC_UNITS_CELSIUS, "Celsius")
        .EndGroup();
    return dialog;
}
