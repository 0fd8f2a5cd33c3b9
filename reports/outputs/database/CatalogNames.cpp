#include "reports/outputs/database/CatalogNames.h"

#include <string>

namespace catalog_names
{
namespace
{

// One part of a qualified name from position at: a quoted identifier or a run without dots and quotes.
bool ReadPart(const std::string& text, std::size_t& at, std::string& part)
{
    part.clear();
    if (at < text.size() && text[at] == '"') {
        for (++at;; ++at) {
            if (at >= text.size())
                return false;
            if (text[at] == '"') {
                if (at + 1 < text.size() && text[at + 1] == '"') {
                    part += '"';
                    ++at;
                    continue;
                }
                ++at;
                break;
            }
            part += text[at];
        }
    } else {
        while (at < text.size() && text[at] != '.' && text[at] != '"')
            part += text[at++];
    }
    return !part.empty();
}

// "schema.table" or "table", each part quoted or not; false for any other text.
bool SplitQualified(const std::string& text, CDTKTableName& name)
{
    std::size_t at = 0;
    std::string first;
    if (!ReadPart(text, at, first))
        return false;
    if (at == text.size()) {
        name = {CString(), CString(first.c_str())};
        return true;
    }
    std::string second;
    if (text[at] != '.' || !ReadPart(text, ++at, second) || at != text.size())
        return false;
    name = {CString(first.c_str()), CString(second.c_str())};
    return true;
}

bool Same(const CString& a, const CString& b, bool ignoreCase)
{
    return ignoreCase ? a.CompareNoCase(b) == 0 : a == b;
}

bool Matches(const CDTKTableName& table, const CDTKTableName& wanted, bool ignoreCase)
{
    const bool schemaMatches =
        wanted.schema.IsEmpty() || table.schema.IsEmpty() || Same(table.schema, wanted.schema, ignoreCase);
    return schemaMatches && Same(table.name, wanted.name, ignoreCase);
}

bool FindTable(const std::vector<CDTKTableName>& tables, const CDTKTableName& wanted, CDTKTableName& found)
{
    for (const bool ignoreCase : {false, true}) {
        for (const CDTKTableName& table : tables) {
            if (Matches(table, wanted, ignoreCase)) {
                found = table;
                if (found.schema.IsEmpty())
                    found.schema = wanted.schema;
                return true;
            }
        }
    }
    return false;
}

} // namespace
} // namespace catalog_names

using namespace catalog_names;

int FindCatalogName(const std::vector<CString>& names, const CString& wanted)
{
    for (const bool ignoreCase : {false, true}) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (Same(names[i], wanted, ignoreCase))
                return int(i);
        }
    }
    return -1;
}

bool FindCatalogTable(const std::vector<CDTKTableName>& tables, const CString& text, CDTKTableName& found,
                      std::vector<CDTKTableName>& holders)
{
    CDTKTableName wanted{CString(), text};
    if (!FindTable(tables, wanted, found) &&
        !(SplitQualified(text.GetString(), wanted) && FindTable(tables, wanted, found)))
        return false;
    holders.clear();
    if (!wanted.schema.IsEmpty()) {
        holders.push_back(found);
        return true;
    }
    for (const CDTKTableName& table : tables)
        if (table.name == found.name)
            holders.push_back(table);
    found.schema.Empty();
    return true;
}
