/*
 * Builds the command catalogue and shares one read-only copy for each combination of the two
 * option flags. Build runs the registration functions through a CatalogBuilder, which appends
 * nodes and attaches arguments to them. Nodes are addressed in two ways: by index when naming a
 * parent, and by id when adding arguments or hiding.
 */
#include "plans/catalogue/PlanCatalog.h"

#include "plans/arguments/MPArgReturn.h"
#include "plans/catalogue/CatalogContents.h"
#include "platform/ui/CImageList.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

PlanCatalog::PlanCatalog() = default;
PlanCatalog::~PlanCatalog() = default;

std::shared_ptr<const PlanCatalog> PlanCatalog::Shared(bool customerOperations, bool qolaOperations)
{
    static std::mutex guard;
    static std::map<std::pair<bool, bool>, std::shared_ptr<const PlanCatalog>> built;
    // Held through Build as well, so a second caller with the same flags waits and then gets the
    // finished catalogue instead of building another.
    const std::lock_guard<std::mutex> lock(guard);
    // A new key inserts an empty pointer, and the reference lets the assignment below fill it. If
    // Build throws, the entry stays empty and the next call tries again. The static map keeps each
    // catalogue alive after its users let go, four at most.
    std::shared_ptr<const PlanCatalog>& catalog = built[{customerOperations, qolaOperations}];
    if (!catalog)
        catalog = Build(customerOperations, qolaOperations);
    return catalog;
}

std::unique_ptr<PlanCatalog> PlanCatalog::Build(bool customerOperations, bool qolaOperations)
{
    auto catalog = std::make_unique<PlanCatalog>();
    CatalogBuilder builder(*catalog);
    AddCatalogFileOperations(builder);
    AddCatalogMPSubroutines(builder);
    AddCatalogViewControl(builder);
    AddCatalogConstructionOperations(builder);
    AddCatalogAnalysisOperations(builder);
    AddCatalogReportingOperations(builder);
    AddCatalogExcelDirectConnect(builder);
    AddCatalogMSOfficeReportingOperations(builder);
    // Writes to the same catalogue; only the remembered command id starts afresh.
    CatalogBuilder second(*catalog);
    AddCatalogProcessFlowOperations(second);
    AddCatalogScalarMathOperations(second);
    AddCatalogVectorMathOperations(second);
    AddCatalogInstrumentOperations(second);
    AddCatalogCloudViewerOperations(second);
    AddCatalogVariables(second);
    AddCatalogUtilityOperations(second);
    // The optional categories come last, so the nodes before them have the same indexes whichever
    // flags are set.
    if (customerOperations)
        AddCatalogWYXCustomOperations(second);
    if (qolaOperations)
        AddCatalogQOLASpecificOperations(second);
    return catalog;
}

void PlanCatalog::AddImage(int icon)
{
    // The image list is created on first use, so an empty catalogue has none.
    if (!m_images) {
        m_images = std::make_unique<CImageList>();
        m_images->Create(16, 16, ILC_COLOR8 | ILC_MASK, 16, 8);
    }
    // The pointer only carries the icon's resource number, which also serves as the key for
    // spotting an icon already in the list.
    void* handle = reinterpret_cast<void*>(static_cast<std::uintptr_t>(icon));
    for (int i = 0; i < m_images->GetImageCount(); ++i) {
        if (m_images->GetSource(i)->icon == handle)
            return;
    }
    m_images->Add(handle);
}

int PlanCatalog::AddCommand(int id, const CString& name, int icon, int command, int parent, int version)
{
    auto node = std::make_unique<MPFunctTreeItem>();
    node->m_id = id;
    node->m_name = name;
    node->m_icon = icon;
    AddImage(icon); // the node's image index stays 0
    node->m_command = command;
    node->m_parent = parent;
    node->m_version = version;
    m_nodes.push_back(std::move(node));
    // The index of the node just added: 0 for the first, 1 for the next. Children store it as
    // their parent, so nodes must not be reordered or removed.
    return int(m_nodes.size()) - 1;
}

bool PlanCatalog::AddArgument(int id, int typeCode, const CString& label, int output, MPArgReturn* defaultValue)
{
    // Ownership is taken before the search, so the default is freed when the id is unknown and
    // false is returned.
    std::unique_ptr<MPArgReturn> owned(defaultValue);
    // Takes the first node with this id, category or command, so ids must be unique across both or
    // arguments land on the wrong node.
    const auto node = std::find_if(m_nodes.begin(), m_nodes.end(), [id](const auto& n) { return n->m_id == id; });
    if (node == m_nodes.end())
        return false;
    auto descriptor = std::make_unique<ArgDescriptor>();
    descriptor->m_typeCode = typeCode;
    descriptor->m_label = label;
    descriptor->m_output = output;
    descriptor->m_default = std::move(owned);
    (*node)->m_descriptors.push_back(std::move(descriptor));
    return true;
}

void PlanCatalog::HideCommand(int id)
{
    // Marks only the first match; an unknown id changes nothing and is not reported.
    for (auto& node : m_nodes) {
        if (node->m_id == id) {
            node->m_hidden = 1;
            return;
        }
    }
}
