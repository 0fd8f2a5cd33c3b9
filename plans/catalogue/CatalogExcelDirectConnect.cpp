/*
 * Registers the commands that open, address, write, read, save and close a workbook. Opening
 * yields a handle, and every later command here takes that handle as its first argument. Writing
 * and reading have categories of their own below the root, with one command per data type plus one
 * for variables.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogExcelDirectConnect(CatalogBuilder& catalog)
{
    const int root = catalog.Category(7000, "Excel Direct Connect...", IDI_MP_REPORTING, -1);
    catalog.Command(7001, "Open Workbook File", root, 0);
    catalog.Argument(120, "Workbook File Path");
    // The result flag makes this an output of the step; in the commands below the same type 100 is
    // an input.
    catalog.Argument(100, "Workbook Handle", true);
    catalog.Command(7002, "Set Workbook Address", root, 0);
    catalog.Argument(100, "Workbook Handle");
    // The mode tells which of the following arguments matter: "Relative Move" goes with the
    // direction and cell count, "Named Cell/Range in Workbook" with the name. All are registered
    // whatever the mode.
    catalog.Argument(514, "Addressing Mode");
    catalog.Argument(103, "Absolute Position Worksheet Name");
    catalog.Argument(103, "Absolute Position Column (A, B, C, ...)");
    catalog.Argument(100, "Absolute Position Row (1, 2, 3, ...)");
    catalog.Argument(512, "Relative Move Direction");
    catalog.Argument(100, "Relative Move # Cells");
    catalog.Argument(103, "Named Cell/Range in Workbook");
    catalog.Argument(513, "Write Mode");
    catalog.Argument(512, "Auto Move Direction");
    // The parent is a node index, not the id 7000. If root is N, the two commands above are N+1
    // and N+2, this category is N+3 and "Read..." is N+8.
    const int root1 = catalog.Category(7100, "Write...", IDI_MP_REPORTING, root);
    catalog.Command(7101, "Write Integer", root1, 0);
    catalog.Argument(100, "Workbook Handle");
    catalog.Argument(100, "Data to Write");
    catalog.Command(7102, "Write Double", root1, 0);
    catalog.Argument(100, "Workbook Handle");
    catalog.Argument(101, "Data to Write");
    catalog.Command(7103, "Write String", root1, 0);
    catalog.Argument(100, "Workbook Handle");
    catalog.Argument(103, "Data to Write");
    catalog.Command(7104, "Write Variables", root1, 0);
    catalog.Argument(100, "Workbook Handle");
    const int root2 = catalog.Category(7200, "Read...", IDI_MP_REPORTING, root);
    catalog.Command(7201, "Read Integer", root2, 0);
    catalog.Argument(100, "Workbook Handle");
    // The read commands mirror the write commands' type codes, with the data argument turned into
    // a result.
    catalog.Argument(100, "Resultant Data", true);
    catalog.Command(7202, "Read Double", root2, 0);
    catalog.Argument(100, "Workbook Handle");
    catalog.Argument(101, "Resultant Data", true);
    catalog.Command(7203, "Read String", root2, 0);
    catalog.Argument(100, "Workbook Handle");
    catalog.Argument(103, "Resultant Data", true);
    catalog.Command(7204, "Read Variables", root2, 0);
    catalog.Argument(100, "Workbook Handle");
    // Passing root places this beside the "Write..." and "Read..." categories, although it is
    // registered after their commands.
    catalog.Command(7003, "Save", root, 0);
    catalog.Argument(100, "Workbook Handle");
    catalog.Command(7004, "Close", root, 0);
    catalog.Argument(100, "Workbook Handle");
    catalog.Argument(104, "Save?");
}
