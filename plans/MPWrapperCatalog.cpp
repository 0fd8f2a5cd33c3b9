/*
 * Gives a plan its command catalogue and answers lookups in it. BuildCatalog takes a shared
 * catalogue chosen by two switches and remembers both; the lookups read whatever m_catalog holds.
 * Calls that add or hide commands go through OwnCatalog, which first swaps in a catalogue of the
 * plan's own, so the change stays out of the shared one. Instrument types are looked up outside
 * the catalogue.
 */
#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "instruments/InstrumentListWrapper.h"
#include "olmarek/StringHelper.h"
#include "plans/catalogue/MPFunctTreeItem.h"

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

bool QolaOperations(const CTDoc* document)
{
    return document && document->m_nPlanDialogOption && document->m_strPlanDialogText == "QOLA";
}

} // namespace

void MPWrapper::BuildCatalog()
{
    m_catalogCustomer = CustomerOperations();
    m_catalogQola = QolaOperations(GetCurrentDoc());
    m_catalog = PlanCatalog::Shared(m_catalogCustomer, m_catalogQola);
    // This plain pointer refers to an object that m_catalog owned, so it is cleared once m_catalog
    // is replaced.
    m_ownCatalog = nullptr;
}

const std::vector<std::unique_ptr<MPFunctTreeItem>>& MPWrapper::CatalogNodes() const
{
    // Static, so the reference returned for a plan without a catalogue stays valid after the call.
    static const std::vector<std::unique_ptr<MPFunctTreeItem>> none;
    return m_catalog ? m_catalog->GetNodes() : none;
}

PlanCatalog& MPWrapper::OwnCatalog()
{
    if (!m_ownCatalog) {
        // The copy holds the commands the plan's catalogue was built with, whatever the switches are now.
        std::shared_ptr<PlanCatalog> own = m_catalog ? PlanCatalog::Build(m_catalogCustomer, m_catalogQola)
                                                     : std::make_shared<PlanCatalog>();
        // Taken before the move, which leaves own empty; from then on m_catalog keeps the object
        // alive.
        m_ownCatalog = own.get();
        m_catalog = std::move(own);
    }
    return *m_ownCatalog;
}

int MPWrapper::AddCommand(int id, const CString& name, int icon, int command, int parent, int version)
{
    return OwnCatalog().AddCommand(id, name, icon, command, parent, version);
}

bool MPWrapper::AddArgument(int id, int typeCode, const CString& label, int output, MPArgReturn* defaultValue)
{
    return OwnCatalog().AddArgument(id, typeCode, label, output, defaultValue);
}

void MPWrapper::HideCommand(int id)
{
    OwnCatalog().HideCommand(id);
}

// The first node with the id decides. An id the catalogue lacks counts as old style, just like a
// hidden one.
bool MPWrapper::IsOldStyleCommand(int id) const
{
    for (const auto& node : CatalogNodes()) {
        if (node->m_id == id)
            return node->m_hidden != 0;
    }
    return true;
}

// The index counts hidden nodes and categories too: with a category at 0 and a visible command at
// 1, finding that command gives 1, the same number the command tree stores as item data.
bool MPWrapper::FindCommandById(int id, int& index) const
{
    for (size_t i = 0; i < CatalogNodes().size(); ++i) {
        const MPFunctTreeItem& node = *CatalogNodes()[i];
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
    for (size_t i = 0; i < CatalogNodes().size(); ++i) {
        const MPFunctTreeItem& node = *CatalogNodes()[i];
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
    for (const auto& node : CatalogNodes()) {
        if (node->m_id == id)
            return node->m_version;
    }
    // Tells an unknown id apart from a node's own version.
    return -100;
}

int MPWrapper::GetCommandImageIndex(int id) const
{
    for (const auto& node : CatalogNodes()) {
        if (node->m_id == id)
            return node->m_image;
    }
    return 0;
}

void MPWrapper::GetInstrumentTypeNames(CStringArray& models, CStringArray& variants) const
{
    CTDoc::ListInstrumentTypeNames(models, variants);
}

bool MPWrapper::FindInstrumentType(const CString& modelName, DWORD& typeCode) const
{
    // Cleared first, so a failed lookup leaves 0 in the output.
    typeCode = 0;
    const ProgramServices* program = ProgramServices::Get();
    WORD code = 0;
    if (!program || !program->GetInstrumentList().FindCodeByName(modelName, code))
        return false;
    typeCode = code;
    return true;
}
