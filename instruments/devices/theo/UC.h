#pragma once
// Angle unit conversion between degrees and gons (400 gons to the full turn).
class UC
{
public:
    static double DegreesToGons(double degrees) { return degrees * 400.0 / 360.0; }
    static double GonsToDegrees(double gons) { return gons * 0.9; }
};
