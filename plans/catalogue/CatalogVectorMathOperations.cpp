/*
 * Registers the vector arithmetic commands. Vectors use type 105 and plain numbers type 101, and
 * each command's result is its last argument.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogVectorMathOperations(CatalogBuilder& catalog)
{
    const int root = catalog.Category(3200, "Vector Math Operations...", IDI_MP_COMMAND, -1);
    catalog.Command(3210, "Vector Addition", root, 0);
    catalog.Argument(105, "First Vector");
    catalog.Argument(105, "Second Vector");
    catalog.Argument(105, "Resultant Vector", true);
    catalog.Command(3211, "Vector Subtraction", root, 0);
    catalog.Argument(105, "First Vector");
    catalog.Argument(105, "Second Vector");
    catalog.Argument(105, "Resultant Vector", true);
    catalog.Command(3212, "Vector Dot Product", root, 0);
    catalog.Argument(105, "First Vector");
    catalog.Argument(105, "Second Vector");
    // The dot product of two vectors is a number, so the result has type 101 where addition,
    // subtraction and the cross product have 105.
    catalog.Argument(101, "Resultant Value", true);
    catalog.Command(3213, "Vector Cross Product", root, 0);
    catalog.Argument(105, "First Vector");
    catalog.Argument(105, "Second Vector");
    catalog.Argument(105, "Resultant Vector", true);
    catalog.Command(3214, "Vector Scaling", root, 0);
    catalog.Argument(105, "Vector");
    // The scale factor is the only plain number taken as an input here.
    catalog.Argument(101, "Scale Factor");
    catalog.Argument(105, "Resultant Vector", true);
    catalog.Command(3215, "Vector Normalize", root, 0);
    catalog.Argument(105, "Vector");
    // Normalizing gives a vector again, while the magnitude command below reduces the same single
    // input to a number.
    catalog.Argument(105, "Resultant Vector", true);
    catalog.Command(3216, "Vector Magnitude (Length)", root, 0);
    catalog.Argument(105, "Vector");
    catalog.Argument(101, "Resultant Value", true);
}
