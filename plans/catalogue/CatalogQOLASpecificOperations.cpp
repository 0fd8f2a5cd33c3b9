/*
 * Registers a root category with one point building command, added only when the catalogue is
 * built with qolaOperations.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogQOLASpecificOperations(CatalogBuilder& catalog)
{
    const int root = catalog.Category(10100, "QOLA Specific Operations...", IDI_MP_COMMAND, -1);
    catalog.Command(10210, "Angular Point Build", root, 0);
    catalog.Argument(130, "Instrument ID");
    catalog.Argument(142, "Output Target Name");
    catalog.Argument(142, "Nominal Point");
    // Code 240 is the vector tolerance argument, so one argument carries limits for X, Y, Z and
    // magnitude.
    catalog.Argument(240, "Tolerance");
    catalog.Argument(120, "HTML Prompt File (optional)");
}
