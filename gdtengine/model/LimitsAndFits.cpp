#include "gdtengine/model/LimitsAndFits.h"

#include <array>
#include <cstddef>

namespace GDTAnalysis
{

namespace
{
constexpr std::size_t Grades = 18;

// Upper bounds (exclusive lower bound is the previous one) of the nominal size ranges, mm.
constexpr std::array<double, 13> RangeUpper{3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500};

// Standard tolerance grades IT1 to IT18 of ISO 286-1, micrometres, one line per size range.
constexpr std::array<std::array<double, Grades>, 13> StandardTolerance{{
    {0.8, 1.2, 2, 3, 4, 6, 10, 14, 25, 40, 60, 100, 140, 250, 400, 600, 1000, 1400},
    {1, 1.5, 2.5, 4, 5, 8, 12, 18, 30, 48, 75, 120, 180, 300, 480, 750, 1200, 1800},
    {1, 1.5, 2.5, 4, 6, 9, 15, 22, 36, 58, 90, 150, 220, 360, 580, 900, 1500, 2200},
    {1.2, 2, 3, 5, 8, 11, 18, 27, 43, 70, 110, 180, 270, 430, 700, 1100, 1800, 2700},
    {1.5, 2.5, 4, 6, 9, 13, 21, 33, 52, 84, 130, 210, 330, 520, 840, 1300, 2100, 3300},
    {1.5, 2.5, 4, 7, 11, 16, 25, 39, 62, 100, 160, 250, 390, 620, 1000, 1600, 2500, 3900},
    {2, 3, 5, 8, 13, 19, 30, 46, 74, 120, 190, 300, 460, 740, 1200, 1900, 3000, 4600},
    {2.5, 4, 6, 10, 15, 22, 35, 54, 87, 140, 220, 350, 540, 870, 1400, 2200, 3500, 5400},
    {3.5, 5, 8, 12, 18, 25, 40, 63, 100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300},
    {4.5, 7, 10, 14, 20, 29, 46, 72, 115, 185, 290, 460, 720, 1150, 1850, 2900, 4600, 7200},
    {6, 8, 12, 16, 23, 32, 52, 81, 130, 210, 320, 520, 810, 1300, 2100, 3200, 5200, 8100},
    {7, 9, 13, 18, 25, 36, 57, 89, 140, 230, 360, 570, 890, 1400, 2300, 3600, 5700, 8900},
    {8, 10, 15, 20, 27, 40, 63, 97, 155, 250, 400, 630, 970, 1550, 2500, 4000, 6300, 9700},
}};

enum class Position
{
    HoleBasis,  // H: 0 to +IT
    ShaftBasis, // h: -IT to 0
    Symmetric,  // JS, js: ±IT/2
};

bool ParseCode(const std::string& code, Position& position, std::size_t& grade)
{
    std::string digits;
    if (code.rfind("JS", 0) == 0 || code.rfind("js", 0) == 0)
    {
        position = Position::Symmetric;
        digits = code.substr(2);
    }
    else if (code.rfind('H', 0) == 0 || code.rfind('h', 0) == 0)
    {
        position = code[0] == 'H' ? Position::HoleBasis : Position::ShaftBasis;
        digits = code.substr(1);
    }
    else
        return false;
    if (digits.empty() || digits.size() > 2 || digits[0] == '0')
        return false;
    grade = 0;
    for (char c : digits)
    {
        if (c < '0' || c > '9')
            return false;
        grade = grade * 10 + static_cast<std::size_t>(c - '0');
    }
    return grade >= 1 && grade <= Grades;
}
} // namespace

bool FindLimitDeviations(const std::string& code, double nominal, double& upperDeviation, double& lowerDeviation)
{
    Position position{};
    std::size_t grade = 0;
    if (!ParseCode(code, position, grade) || !(nominal > 0.0))
        return false;
    for (std::size_t range = 0; range < RangeUpper.size(); ++range)
    {
        if (nominal > RangeUpper[range])
            continue;
        double it = StandardTolerance[range][grade - 1];
        switch (position)
        {
        case Position::HoleBasis:
            upperDeviation = it / 1000.0;
            lowerDeviation = 0.0;
            break;
        case Position::ShaftBasis:
            upperDeviation = 0.0;
            lowerDeviation = -it / 1000.0;
            break;
        case Position::Symmetric:
        {
            // Grades 7 to 11 with an odd value in whole micrometres are rounded down to the even value.
            bool odd = it == static_cast<double>(static_cast<long>(it)) && static_cast<long>(it) % 2 == 1;
            double half = (grade >= 7 && grade <= 11 && odd ? it - 1.0 : it) / 2.0;
            upperDeviation = half / 1000.0;
            lowerDeviation = -half / 1000.0;
            break;
        }
        }
        return true;
    }
    return false;
}
} // namespace GDTAnalysis
