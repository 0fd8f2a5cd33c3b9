/*
 * Registers the commands that run a subroutine, define its inputs and return values, and leave it
 * early. They appear in registration order, which is not the order of their ids.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogMPSubroutines(CatalogBuilder& catalog)
{
    const int root = catalog.Category(1800, "MP Subroutines...", IDI_MP_COMMAND, -1);
    catalog.Command(1803, "Run Subroutine", root, 2);
    catalog.Argument(121, "MP Subroutine File Path");
    // The default is false. The result flag has to be spelled out to reach the default parameter.
    catalog.Argument(104, "Share Parent Variables?", false, MPArgReturnBool::Create(0));
    catalog.Command(1801, "Define Subroutine Input Values", root, 0);
    catalog.Command(1804, "Return from Subroutine Now", root, 0);
    catalog.Argument(210, "MP Subroutine Return Step Result");
    catalog.Command(1802, "Define Subroutine Return Values", root, 0);
    catalog.Argument(210, "MP Subroutine Return Step Result");
}
