#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "instruments/InstrumentListWrapper.h"
#include "olmarek/StringHelper.h"
#include "plans/catalogue/CatalogContents.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/ui/CImageList.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

// The switch of the customer operations: on at a site whose environment sets
// VELTRANE_CUSTOMER_OPERATIONS to 1.
bool CustomerOperations()
{
    const char* value = std::getenv("VELTRANE_CUSTOMER_OPERATIONS");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace

void MPWrapper::BuildCatalog()
{
    BuildCatalogFirst();
    BuildCatalogSecond();
}

void MPWrapper::BuildCatalogFirst()
{
    CatalogBuilder catalog(*this);
    AddCatalogFileOperations(catalog);
    AddCatalogMPSubroutines(catalog);
    AddCatalogViewControl(catalog);
    AddCatalogConstructionOperations(catalog);
    AddCatalogAnalysisOperations(catalog);
    AddCatalogReportingOperations(catalog);
    AddCatalogExcelDirectConnect(catalog);
    AddCatalogMSOfficeReportingOperations(catalog);
}

void MPWrapper::BuildCatalogSecond()
{
    CatalogBuilder catalog(*this);
    AddCatalogProcessFlowOperations(catalog);
    AddCatalogScalarMathOperations(catalog);
    AddCatalogVectorMathOperations(catalog);
    AddCatalogInstrumentOperations(catalog);
    AddCatalogCloudViewerOperations(catalog);
    AddCatalogVariables(catalog);
    AddCatalogUtilityOperations(catalog);
    if (CustomerOperations())
        AddCatalogWYXCustomOperations(catalog);
    const CTDoc* document = GetCurrentDoc();
    if (document && document->m_nSpecialMPMode && document->m_strSpecialMPKeyword == "QOLA")
        AddCatalogQOLASpecificOperations(catalog);
}

int MPWrapper::CatalogImageOf(int icon)
{
    if (!m_catalogImages) {
        m_catalogImages = std::make_unique<CImageList>();
        m_catalogImages->Create(16, 16, ILC_COLOR8 | ILC_MASK, 16, 8);
    }
    void* handle = reinterpret_cast<void*>(static_cast<std::uintptr_t>(icon));
    for (int i = 0; i < m_catalogImages->GetImageCount(); ++i) {
        if (m_catalogImages->GetSource(i)->icon == handle)
            return i;
    }
    return m_catalogImages->Add(handle);
}

int MPWrapper::AddCommand(int id, const CString& name, int icon, int command, int parent, int version)
{
    auto node = std::make_unique<MPFunctTreeItem>();
    node->m_id = id;
    node->m_name = name;
    node->m_icon = icon;
    node->m_image = CatalogImageOf(icon);
    node->m_command = command;
    node->m_parent = parent;
    node->m_version = version;
    m_catalog.push_back(std::move(node));
    return int(m_catalog.size()) - 1;
}

bool MPWrapper::AddArgument(int node, int typeCode, const CString& label, int output, MPArgReturn* defaultValue)
{
    std::unique_ptr<MPArgReturn> owned(defaultValue);
    if (node < 0 || size_t(node) >= m_catalog.size() || !m_catalog[size_t(node)]->m_command)
        return false;
    auto descriptor = std::make_unique<ArgDescriptor>();
    descriptor->m_typeCode = typeCode;
    descriptor->m_label = label;
    descriptor->m_output = output;
    descriptor->m_default = std::move(owned);
    m_catalog[size_t(node)]->m_descriptors.push_back(std::move(descriptor));
    return true;
}

void MPWrapper::HideCommand(int id)
{
    for (auto& node : m_catalog) {
        if (node->m_id == id) {
            node->m_hidden = 1;
            return;
        }
    }
}

bool MPWrapper::IsOldStyleCommand(int id) const
{
    for (const auto& node : m_catalog) {
        if (node->m_id == id)
            return node->m_hidden != 0;
    }
    return true;
}

bool MPWrapper::FindCommandById(int id, int& index) const
{
    for (size_t i = 0; i < m_catalog.size(); ++i) {
        const MPFunctTreeItem& node = *m_catalog[i];
        if (!node.m_hidden && node.IsCommand() && node.m_id == id) {
            index = int(i);
            return true;
        }
    }
    index = -1;
    return false;
}

bool MPWrapper::FindCommandByName(const CString& name, int& index) const
{
    for (size_t i = 0; i < m_catalog.size(); ++i) {
        const MPFunctTreeItem& node = *m_catalog[i];
        if (!node.m_hidden && node.IsCommand() && StringHelper::NameCompare(node.m_name, name)) {
            index = int(i);
            return true;
        }
    }
    index = -1;
    return false;
}

int MPWrapper::GetCommandVersion(int id) const
{
    for (const auto& node : m_catalog) {
        if (node->m_id == id && node->IsCommand())
            return node->m_version;
    }
    return -100;
}

int MPWrapper::GetCommandImageIndex(int id) const
{
    for (const auto& node : m_catalog) {
        if (node->m_id == id)
            return node->m_image;
    }
    return 0;
}

bool MPWrapper::IsNewerThanCatalog(const MPStep& step) const
{
    const int current = GetCommandVersion(step.m_commandId);
    return current != -100 && !KeepsSavedArguments(step.m_commandId) && step.m_catalogVersion > current;
}

void MPWrapper::GetInstrumentTypeNames(CStringArray& models, CStringArray& variants) const
{
    models.RemoveAll();
    variants.RemoveAll();
    const ProgramServices* program = ProgramServices::Get();
    if (!program)
        return;
    const InstrumentListWrapper& list = program->GetInstrumentList();
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        (list.GetAt(i)->m_baseModelRow ? variants : models).Add(list.GetAt(i)->m_name);
}

bool MPWrapper::FindInstrumentType(const CString& modelName, WORD& typeCode) const
{
    const ProgramServices* program = ProgramServices::Get();
    return program && program->GetInstrumentList().FindCodeByName(modelName, typeCode);
}
