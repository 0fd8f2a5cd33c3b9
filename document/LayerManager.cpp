#include "document/LayerManager.h"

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
    m_layers.Add(new LayerItem(defaultLayerName, 0));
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
    for (unsigned long i = 0; i < m_layers.GetSize(); ++i)
        if (!m_layers.GetAt(i))
            ar.ThrowError(CArchiveException::badIndex, "A layer list of the job holds an empty entry.");
    if (version == 0) {
        EnsureDefaultLayer();
        m_layers[0].m_strName = defaultLayerName;
    }
}

int LayerManager::GetOrAddLayerByNumber(int number)
{
    CString name;
    name.Format("%d", number);
    for (unsigned long i = 0; i < m_layers.GetSize(); ++i)
        if (m_layers.GetAt(i)->m_strName == name)
            return m_layers.GetAt(i)->m_nId;
    m_layers.Add(new LayerItem(name, m_nNextId));
    return m_nNextId++;
}
