/*
 * Turns the short registration calls of the catalogue functions into PlanCatalog calls. Command
 * remembers its id, and Argument uses it to find the node to extend.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/catalogue/PlanCatalog.h"
#include "res/resource.h"

int CatalogBuilder::Category(int id, const char* name, int icon, int parent)
{
    // The zero command flag is what makes IsCommand() false for a category.
    return m_catalog.AddCommand(id, name, icon, 0, parent, 0);
}

void CatalogBuilder::Command(int id, const char* name, int parent, int version)
{
    m_catalog.AddCommand(id, name, IDI_MP_COMMAND, 1, parent, version);
    m_command = id;
}

void CatalogBuilder::Argument(int typeCode, const char* label, bool result, MPArgReturn* defaultValue)
{
    // Before any Command the id is still -1, so no node matches and the argument is dropped along
    // with its default.
    m_catalog.AddArgument(m_command, typeCode, label, result ? 1 : 0, defaultValue);
}

void CatalogBuilder::Hide(int id)
{
    m_catalog.HideCommand(id);
}
