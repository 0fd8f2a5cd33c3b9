#include "controls/properties/CBKWPropertyStore.h"

#include "controls/properties/CBKWPropertyValue.h"

IMPLEMENT_DYNAMIC(CBKWPropertyStore, CExtPropertyStore)

namespace
{
template <class Visit> void ForEachValue(CExtPropertyItem& item, Visit visit)
{
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        if (auto* value = dynamic_cast<CBKWPropertyValue*>(child))
            visit(*value);
        ForEachValue(*child, visit);
    }
}
} // namespace

CBKWPropertyStore& CBKWPropertyStore::CBKWPropertyStoreHolder::Recreate()
{
    m_store.reset();
    m_store = std::make_unique<CBKWPropertyStore>();
    return *m_store;
}

bool CBKWPropertyStore::AddValue(CExtPropertyItem& root, CExtPropertyValue* value, int count,
                                 const std::vector<CString>& names)
{
    if (count < 0 || std::size_t(count) > names.size())
        return false;
    CExtPropertyItem* current = &root;
    for (int level = 0; level < count; ++level) {
        const CString& name = names[std::size_t(level)];
        CExtPropertyItem* found = nullptr;
        for (int i = 0; i < current->ItemGetCount() && !found; ++i) {
            CExtPropertyItem* child = current->ItemGetAt(i);
            if (child->IsKindOf(RUNTIME_CLASS(CExtPropertyCategory)) && child->NameGet() == name)
                found = child;
        }
        if (!found) {
            found = new CExtPropertyCategory(name);
            current->ItemInsert(found);
        }
        current = found;
    }
    return current->ItemInsert(value);
}

void CBKWPropertyStore::UpdateValues()
{
    ForEachValue(*this, [](CBKWPropertyValue& value) { value.UpdateFromData(); });
}

void CBKWPropertyStore::SetValueOwner(CExtPropertyGridCtrl* owner)
{
    ForEachValue(*this, [owner](CBKWPropertyValue& value) { value.SetOwner(owner); });
}

int CBKWPropertyStore::AppendCopies(const CExtPropertyItem& source, CExtPropertyItem& destination)
{
    for (int i = 0; i < source.ItemGetCount(); ++i) {
        const CExtPropertyItem* child = source.ItemGetAt(i);
        if (const auto* value = dynamic_cast<const CBKWPropertyValue*>(child)) {
            destination.ItemInsert(value->Clone());
        } else if (child->IsKindOf(RUNTIME_CLASS(CExtPropertyCategory))) {
            auto* category = new CExtPropertyCategory(child->NameGet());
            destination.ItemInsert(category);
            AppendCopies(*child, *category);
        }
    }
    return source.ItemGetCount();
}
