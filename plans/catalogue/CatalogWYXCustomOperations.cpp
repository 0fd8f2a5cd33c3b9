/*
 * Registers the customer's two thickness file commands, present only in catalogues built with
 * customerOperations.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogWYXCustomOperations(CatalogBuilder& catalog)
{
    const int root = catalog.Category(10000, "WYX Custom Operations...", IDI_MP_COMMAND, -1);
    catalog.Command(10010, "Open Thickness File", root, 0);
    catalog.Argument(120, "Output Thickness File");
    // Code 138 is the vector group name argument, which can also take a string or an object name.
    catalog.Argument(138, "Side-A Vector Group Name");
    catalog.Argument(138, "Side-B Vector Group Name");
    catalog.Argument(138, "Thickness Vector Group Name");
    catalog.Command(10020, "Write Thickness Files", root, 0);
    catalog.Argument(120, "Input Thickness File Name");
    catalog.Argument(120, "Output Thickness File Name");
    // Here the thickness group comes before Side-A, the reverse of the command above, so arguments
    // cannot be matched by position between the two.
    catalog.Argument(138, "Thickness Vector Group");
    catalog.Argument(138, "Side-A Vector Group");
    catalog.Argument(101, "Thickness Tolerance");
    catalog.Argument(101, "Thickness Bias Value (to be added to measured thickness)");
}
