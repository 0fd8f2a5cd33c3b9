/*
 * Registers arithmetic, comparison and trigonometric commands on single values. Arithmetic
 * commands end in a result argument. Comparisons instead take two steps, one for each outcome. The
 * type code of the operands, such as 100 for integers or 101 for doubles, is what separates
 * otherwise parallel commands.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogScalarMathOperations(CatalogBuilder& catalog)
{
    const int root = catalog.Category(3100, "Scalar Math Operations...", IDI_MP_COMMAND, -1);
    // The id lies outside the root's 3100 range, which does no harm: the place in the tree comes
    // from the parent index alone.
    catalog.Command(2925, "Integer Math Operation", root, 0);
    catalog.Argument(100, "First Value");
    // The operation is itself an argument, so one command per number type covers all the
    // operations that type 192 offers.
    catalog.Argument(192, "Operation");
    catalog.Argument(100, "Second Value");
    catalog.Argument(100, "Resultant Value", true);
    catalog.Command(2926, "Double Math Operation", root, 0);
    catalog.Argument(101, "First Value");
    catalog.Argument(192, "Operation");
    catalog.Argument(101, "Second Value");
    catalog.Argument(101, "Resultant Value", true);
    catalog.Command(2920, "Double Comparison", root, 0);
    catalog.Argument(101, "Double A");
    catalog.Argument(190, "Comparison Type");
    catalog.Argument(101, "Double B");
    // Both outcomes have the same type 185, so only their order and labels tell them apart.
    catalog.Argument(185, "Step if TRUE");
    catalog.Argument(185, "Step if FALSE");
    catalog.Command(2921, "Integer Comparison", root, 0);
    catalog.Argument(100, "Integer A");
    catalog.Argument(190, "Comparison Type");
    catalog.Argument(100, "Integer B");
    catalog.Argument(185, "Step if TRUE");
    catalog.Argument(185, "Step if FALSE");
    catalog.Command(2922, "String Comparison", root, 0);
    catalog.Argument(103, "String A");
    catalog.Argument(190, "Comparison Type");
    catalog.Argument(103, "String B");
    catalog.Argument(185, "Step if TRUE");
    catalog.Argument(185, "Step if FALSE");
    catalog.Command(2924, "Does String Contain Sub-String", root, 0);
    catalog.Argument(103, "String to Check");
    catalog.Argument(103, "Sub-String");
    catalog.Argument(185, "Step if TRUE");
    catalog.Argument(185, "Step if FALSE");
    // The one command here with both branch steps and a result. The result comes last, after the
    // steps.
    catalog.Argument(100, "First Character index", true);
    // Has no comparison type argument: two booleans are either the same or different, and the step
    // labels say so.
    catalog.Command(2923, "Boolean Comparison", root, 0);
    catalog.Argument(104, "Boolean A");
    catalog.Argument(104, "Boolean B");
    catalog.Argument(185, "Step if Same");
    catalog.Argument(185, "Step if Different");
    catalog.Command(2927, "Integer Absolute Value", root, 0);
    catalog.Argument(100, "Integer In");
    catalog.Argument(100, "Integer Result", true);
    catalog.Command(2928, "Double Absolute Value", root, 0);
    catalog.Argument(101, "Double In");
    catalog.Argument(101, "Double Result", true);
    catalog.Command(2929, "Double Square Root", root, 0);
    catalog.Argument(101, "Double In");
    catalog.Argument(101, "Double Result", true);
    catalog.Command(2934, "Trig Function", root, 0);
    catalog.Argument(282, "Function");
    catalog.Argument(101, "X Double In");
    // Both inputs are registered whichever function is chosen, since descriptors do not depend on
    // argument values.
    catalog.Argument(101, "Y Double In");
    catalog.Argument(101, "Double Result", true);
}
