#include "app/remote/RemoteFileCommands.h"

#include "plans/MPWrapper.h"
#include "plans/catalogue/ArgDescriptor.h"
#include "plans/catalogue/MPFunctTreeItem.h"

#include <algorithm>
#include <iterator>

namespace
{

// "File Operations..." (opening, saving, importing, exporting, running programs, shutting down) and
// "Excel Direct Connect..." (cells written into an open workbook file, the workbook saved).
constexpr int kFileCategories[] = {2000, 7000};

// Commands elsewhere that write files their arguments do not name.
constexpr int kFileWritingCommands[] = {
    4011, // "Close Office Report": the report document, into its file
    4015, // "Generate Template Report": the template's output, a PDF, RTF or Excel file among them
    4016, // "Generate/Update Templated Report": the same
    4017, // "Define Report Template": the same when "Generate Now?" is set
};

// Directory, file, embedded file and program paths.
bool IsPathType(int typeCode)
{
    return typeCode >= 119 && typeCode <= 122;
}

template <std::size_t N>
bool Lists(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

bool IsFileOrProgramCommand(const MPWrapper& plan, int node)
{
    if (node < 0 || node >= plan.GetCatalogSize())
        return false;
    const MPFunctTreeItem& command = plan.GetCatalogNode(node);
    if (Lists(kFileWritingCommands, command.m_id))
        return true;
    for (const auto& descriptor : command.m_descriptors)
        if (IsPathType(descriptor->m_typeCode))
            return true;
    for (int steps = 0; node >= 0 && node < plan.GetCatalogSize() && steps < plan.GetCatalogSize(); ++steps) {
        const MPFunctTreeItem& item = plan.GetCatalogNode(node);
        if (Lists(kFileCategories, item.m_id))
            return true;
        node = item.m_parent;
    }
    return false;
}
