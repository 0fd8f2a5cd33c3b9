#pragma once
// One layer of the job: a name and the id that objects store.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class LayerItem : public CObject
{
    DECLARE_SERIAL(LayerItem)
public:
    LayerItem() = default;
    LayerItem(const CString& name, int id) : m_strName(name), m_nId(id) {}
    LayerItem(const LayerItem& other) : CObject() { *this = other; }
    LayerItem& operator=(const LayerItem& other);
    ~LayerItem() override = default;

    // Version byte 0, name, flag, id.
    void Serialize(CArchive& ar) override;

    int m_nLayerFlag = 1; // stored, used by no operation
    CString m_strName;
    int m_nId = 0;
};
