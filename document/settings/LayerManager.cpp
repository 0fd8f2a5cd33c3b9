#include "document/settings/LayerManager.h"

#include "document/settings/DLayerManager.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"

#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(LayerManager, CObject, 0)

namespace
{
const char* const defaultLayerName = "Default";
}

void LayerManager::Reset()
{
    m_layers.DeleteAll();
    m_nNextId = 0;
    EnsureDefaultLayer();
}

void LayerManager::EnsureDefaultLayer()
{
    if (!IsEmpty())
        return;
    m_layers.Add(new LayerItem(BKWLang.Get(defaultLayerName), 0));
    ++m_nNextId;
}

void LayerManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_nNextId);
        m_layers.SerializeObArray(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_nNextId;
    m_layers.SerializeObArray(ar);
    if (version == 0) {
        EnsureDefaultLayer();
        m_layers[0].m_strName = BKWLang.Get(defaultLayerName);
    }
}

int LayerManager::GetOrAddLayer(const CString& name)
{
    unsigned long index = 0;
    if (FindLayer(name, index))
        return m_layers.GetAt(index)->m_nId;
    return AddLayer(name);
}

int LayerManager::AddLayer(const CString& name)
{
    m_layers.Add(new LayerItem(name, m_nNextId));
    return m_nNextId++;
}

int LayerManager::GetOrAddLayerByNumber(int number)
{
    CString name;
    name.Format("%d", number);
    return GetOrAddLayer(name);
}

bool LayerManager::LayerNameExists(const CString& name) const
{
    unsigned long index = 0;
    return FindLayer(name, index);
}

int LayerManager::AddSuffixedLayer(const LayerItem& layer, const CString& suffix)
{
    CString name = layer.m_strName + " <" + suffix + ">";
    while (LayerNameExists(name))
        StringHelper::IncrementName(name, 1);
    m_layers.Add(new LayerItem(name, m_nNextId));
    return m_nNextId++;
}

bool LayerManager::FindLayerIndex(int id, unsigned long& index) const
{
    for (unsigned long i = 0; i < m_layers.GetSize(); ++i) {
        if (m_layers.GetAt(i)->m_nId == id) {
            index = i;
            return true;
        }
    }
    return false;
}

void LayerManager::DeleteLayers(const std::vector<unsigned long>& indices)
{
    std::vector<unsigned long> pending = indices;
    for (size_t i = 0; i < pending.size(); ++i) {
        const unsigned long deleted = pending[i];
        if (deleted == 0)
            continue;
        m_layers.DeleteAt(deleted);
        for (size_t later = i + 1; later < pending.size(); ++later)
            if (pending[later] > deleted)
                --pending[later];
    }
    RefreshLayerManager();
}

bool LayerManager::FindLayer(const CString& name, unsigned long& index) const
{
    for (unsigned long i = 0; i < m_layers.GetSize(); ++i) {
        if (StringHelper::NameCompare(m_layers.GetAt(i)->m_strName, name)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool LayerManager::ShowOnlyLayerByName(const CString& name, bool refresh)
{
    unsigned long index;
    if (!FindLayer(name, index))
        return false;
    CDWordArray indices;
    indices.Add(DWORD(index));
    ShowOnlyLayers(indices, refresh);
    return true;
}

void LayerManager::RenameLayers(const CDWordArray& indices)
{
    for (INT_PTR i = 0; i < indices.GetSize(); ++i) {
        const unsigned long index = indices[i];
        if (index == 0)
            continue;
        LayerItem& layer = *m_layers.GetAt(index);
        CString prompt;
        prompt.Format("Rename Layer %s to", layer.m_strName.GetString());
        CString name = layer.m_strName;
        if (AskUser(prompt, name) == 1)
            layer.m_strName = name;
    }
    RefreshLayerManager();
}

void LayerManager::AskNewLayer()
{
    CString name = "New Layer";
    while (LayerNameExists(name))
        StringHelper::IncrementName(name, 1);
    if (AskUser("Enter new layer name", name))
        NewLayerFromVisibleUnique(name);
}

void LayerManager::ShowLayerManager()
{
    if (m_dialogTracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new DLayerManager(&m_dialogTracker, *this);
    if (!DlgFontCode::PreModelessWithFont(dialog, DLayerManager::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void LayerManager::RefreshLayerManager()
{
    if (m_dialogTracker.IsAlreadyPopped(false))
        static_cast<DLayerManager*>(m_dialogTracker.GetDlg())->FillLayers();
}
