#include "objects/BlobLayerData.h"

#include "document/CTDoc.h"
#include "document/files/MergeHelper.h"
#include "document/settings/DLayerList.h"
#include "document/settings/VXLayerManager.h"
#include "objects/Blob.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

#include <unordered_set>

IMPLEMENT_SERIAL(BlobLayerData, CObject, 0)

bool BlobLayerData::IsOnLayer(DWORD id)
{
    if (m_ids.IsEmpty()) {
        if (id != 0)
            return false;
        AddLayer(0, true);
        return true;
    }
    for (DWORD held : m_ids) {
        if (held == id)
            return true;
    }
    return false;
}

bool BlobLayerData::LayerIdAt(unsigned long position, DWORD& id) const
{
    CTDoc* doc = m_owner ? m_owner->GetDoc() : nullptr;
    if (!doc)
        return false;
    const BKWObArray<LayerItem>& layers = doc->GetLayerManager().m_layers;
    if (!layers.IsValidIndex(position))
        return false;
    id = DWORD(layers[position].m_nId);
    return true;
}

bool BlobLayerData::IsOnLayerAt(unsigned long position)
{
    DWORD id;
    return LayerIdAt(position, id) && IsOnLayer(id);
}

int BlobLayerData::AddLayer(DWORD id, bool clearFirst)
{
    if (clearFirst)
        m_ids.RemoveAll();
    m_ids.Add(id);
    return ObArrayHelper::RemoveDuplicates(m_ids);
}

void BlobLayerData::SetLayers(const std::vector<DWORD>& ids)
{
    m_ids.RemoveAll();
    std::unordered_set<DWORD> seen;
    for (DWORD id : ids)
        if (seen.insert(id).second)
            m_ids.Add(id);
    if (m_ids.IsEmpty())
        m_ids.Add(0);
}

void BlobLayerData::RemoveLayerAt(unsigned long position)
{
    DWORD id;
    if (LayerIdAt(position, id))
        RemoveLayer(id);
}

void BlobLayerData::RemoveLayer(DWORD id)
{
    for (INT_PTR i = 0; i < m_ids.GetSize(); ++i) {
        if (m_ids[i] == id) {
            m_ids.RemoveAt(i);
            break;
        }
    }
    if (m_ids.IsEmpty())
        AddLayer(0, true);
}

void BlobLayerData::RemapLayers(const MergeHelper& tables)
{
    for (DWORD& id : m_ids) {
        int layer = int(id);
        if (tables.ConvertLayer(layer))
            id = DWORD(layer);
    }
}

void BlobLayerData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_ids.Serialize(ar);
}

void BlobLayerData::ShowLayerList()
{
    CTDoc* doc = m_owner ? m_owner->GetDoc() : nullptr;
    if (!doc)
        return;
    DLayerList dialog(doc->GetLayerManager(), m_ids);
    DlgFontCode::PreModalWithFont(&dialog, DLayerList::IDD);
    if (dialog.DoModal() == IDOK)
        m_ids.Copy(dialog.m_ids);
}
