#pragma once
// Thickness files: text files that list, for named points of a part, a point on side A of a wall, the
// wall's direction and its nominal thickness between a "<BODY>" and a "</BODY>" line. The reader builds
// vector groups of the walls; the writer copies a file with the measured thickness of each wall added
// and collects the walls out of tolerance in an exception file.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

#include <string>

class VectorContainer;

// One data line: ten fields separated by white space.
struct ThicknessLine {
    std::string first, second, third; // words of at most 100 characters
    Vector point;                     // on side A
    Vector direction;                 // unit length
    double thickness = 0.0;           // nominal
    // The point's name in the job: "first/second".
    CString Name() const;
};

// False when the line does not give all ten fields ("%s%s%s%lf%lf%lf%lf%lf%lf%lf"), a word is longer
// than 100 characters, a number is not finite or the direction has no length.
bool ParseThicknessLine(const std::string& line, ThicknessLine& parsed);
// The point and vector of side B: through the wall by the thickness, pointing back.
void ComputeThicknessSideB(const Vector& point, const Vector& direction, double thickness, Vector& sidePoint,
                           Vector& sideVector);

enum class ThicknessReadResult { Read, CannotOpen, NoPartName, EndedEarly };
// Appends the walls of the file to the groups (vectors appended before an error stay).
ThicknessReadResult ReadThicknessFile(const std::string& path, VectorContainer& sideA, VectorContainer& sideB,
                                      VectorContainer& thickness);

struct ThicknessWriteRequest {
    std::string input;
    std::string output;
    std::string exceptions;
    std::string jobPath; // named in the trailer
    double tolerance = 0.0;
    double bias = 0.0; // added to each measured thickness
};
// Writes the output and the exception file from the input and the thickness group; an output file
// that exists already is kept under the next free incremented name (its exception file likewise).
// False with the text when a file does not open or the input ends before its "<BODY>" line.
// exceptions: whether a wall was out of tolerance or had no vector; without any the exception file
// is removed.
bool WriteThicknessFiles(const ThicknessWriteRequest& request, const VectorContainer& thickness,
                         bool& exceptions, CString& error);
