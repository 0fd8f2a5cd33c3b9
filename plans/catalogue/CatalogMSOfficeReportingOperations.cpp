/*
 * Registers the commands that build an office report, from initializing it through adding content
 * to closing and saving. No command here returns a result or takes a report handle, unlike the
 * workbook commands, so nothing in the argument lists ties a step to a particular report.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogMSOfficeReportingOperations(CatalogBuilder& catalog)
{
    const int root = catalog.Category(4000, "MS Office Reporting Operations...", IDI_MP_REPORTING, -1);
    catalog.Command(4010, "Initialize Office Report", root, 0);
    catalog.Argument(120, "Report File Path");
    catalog.Argument(103, "Title for Document");
    // Only the label says the path is optional; the descriptor has no such flag.
    catalog.Argument(120, "Template File Path(optional)");
    catalog.Command(4059, "Insert Section Break", root, 0);
    catalog.Command(4061, "Set Page Orientation", root, 0);
    catalog.Argument(104, "Portrait?");
    catalog.Command(4058, "Add Section Heading to Report", root, 0);
    catalog.Argument(103, "Section Heading");
    catalog.Argument(225, "Heading Level Designator");
    // The only command here registered with version 1; the others have 0.
    catalog.Command(4020, "Add Objects to Report", root, 1);
    catalog.Argument(198, "Object Name List (Objects to Report)");
    catalog.Command(4064, "Insert Graphics from file", root, 0);
    catalog.Argument(103, "Caption for Figure");
    // The range is label text. Type 100 is the plain integer type, so the catalogue itself does
    // not enforce 10 to 100.
    catalog.Argument(100, "Percentage of Page Width (10-100)");
    catalog.Argument(120, "File to Add");
    catalog.Command(4030, "Add Graphics View to Report", root, 0);
    catalog.Argument(103, "Caption for Figure");
    catalog.Argument(100, "Percentage of Page Width (10-100)");
    // Takes no arguments, while the preset notes command next to it carries its text as type 200
    // instead of the string type 103.
    catalog.Command(4040, "Add User Input Notes to Report", root, 0);
    catalog.Command(4050, "Add Preset Notes to Report", root, 0);
    catalog.Argument(200, "Text to Add");
    catalog.Command(4055, "Make Report Table", root, 0);
    catalog.Argument(220, "Table");
    // The id follows 4010, but the command is registered after the content commands; position
    // comes from the call order.
    catalog.Command(4011, "Close Office Report", root, 0);
    catalog.Command(4012, "Save Office Report as RTF", root, 0);
    catalog.Argument(120, "RTF File");
    catalog.Command(4013, "Add VXDoc From File (RTF)", root, 0);
    catalog.Argument(120, "RTF File");
}
