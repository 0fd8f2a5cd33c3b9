/*
 * Registers commands that set, get and delete named variables. There are seven set and get pairs,
 * one for each value type. Within a pair the arguments are the same, name first and value second,
 * and only the result flag on the value differs. A new type therefore needs two commands with the
 * same type code.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogVariables(CatalogBuilder& catalog)
{
    const int root = catalog.Category(5300, "Variables...", IDI_MP_COMMAND, -1);
    catalog.Command(5301, "Set Integer Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(100, "Value");
    catalog.Command(5302, "Get Integer Variable", root, 0);
    catalog.Argument(103, "Name");
    // The value is an output here. Without the flag this command would have the same argument list
    // as "Set Integer Variable".
    catalog.Argument(100, "Value", true);
    catalog.Command(5303, "Set Double Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(101, "Value");
    catalog.Command(5304, "Get Double Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(101, "Value", true);
    catalog.Command(5305, "Set String Variable", root, 0);
    catalog.Argument(103, "Name");
    // Name and value are both strings of type 103, so their order matters: the name comes first.
    catalog.Argument(103, "Value");
    catalog.Command(5306, "Get String Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(103, "Value", true);
    // Ids 5313 to 5316 come before 5309 because registration order, not the id, sets the sequence.
    catalog.Command(5313, "Set Font Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(375, "Value");
    catalog.Command(5314, "Get Font Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(375, "Value", true);
    catalog.Command(5315, "Set Point Name Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(142, "Value");
    catalog.Command(5316, "Get Point Name Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(142, "Value", true);
    // This pair and the next carry whole lists, types 198 and 143, where the point name pair above
    // carries a single name of type 142.
    catalog.Command(5309, "Set Collection Object Ref List Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(198, "Value");
    catalog.Command(5310, "Get Collection Object Ref List Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(198, "Value", true);
    catalog.Command(5311, "Set Point Name Ref List Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(143, "Value");
    catalog.Command(5312, "Get Point Name Ref List Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Argument(143, "Value", true);
    // Needs only a name: no argument tells the variable's type, so one command serves all seven.
    catalog.Command(5307, "Delete Variable", root, 0);
    catalog.Argument(103, "Name");
    catalog.Command(5308, "Delete Variables -- Wildcard Match", root, 0);
    // Also type 103, so only the command id tells a pattern from an exact name.
    catalog.Argument(103, "Variable Wildcard Criteria");
}
