#pragma once
// Names as a plan author writes them, found in a data source's catalogue: the catalogue's exact
// spelling first, else one that differs from it only in case (a server may fold unquoted names).
#include "platform/core/CString.h"
#include "reports/outputs/database/CDTKDatabase.h"

#include <vector>

// The index of the name in the list, -1 when it has none.
int FindCatalogName(const std::vector<CString>& names, const CString& wanted);

// The catalogue's table that the author's text names: the whole text as a table name, else
// "schema.table" or "table" with either part between double quotes ("" for a quote inside) or not.
// A table of a driver without schemas takes the schema written. A name written without its schema
// keeps none, as the server resolves it, and `holders` gets the catalogue's tables of that name in
// every schema (one of them is the one the server finds); with a schema, `holders` is the table.
// False when no table matches.
bool FindCatalogTable(const std::vector<CDTKTableName>& tables, const CString& text, CDTKTableName& found,
                      std::vector<CDTKTableName>& holders);
