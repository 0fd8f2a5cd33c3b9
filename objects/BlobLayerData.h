#pragma once
// The display layers an object is on, by layer id. Layer 0 is the default layer: an object that
// would be on no layer is put on layer 0.
#include "platform/core/Arrays.h"

#include <vector>

class Blob;
class MergeHelper;

class BlobLayerData : public CObject
{
    DECLARE_SERIAL(BlobLayerData)
public:
    BlobLayerData() = default;
    explicit BlobLayerData(Blob* owner) : m_owner(owner) {}

    void SetOwner(Blob* owner) { m_owner = owner; }
    Blob* GetOwner() const { return m_owner; }

    // An empty list asked for layer 0 is put on layer 0 and answers true.
    bool IsOnLayer(DWORD id);
    // The layer at a position of the document's layer list; false for a position outside it.
    bool IsOnLayerAt(unsigned long position);
    // Appends the id (after emptying the list when clearFirst) and removes duplicates; returns how
    // many duplicates were removed.
    int AddLayer(DWORD id, bool clearFirst);
    // The ids replace the list, each once, in the order they first come; an empty list puts the
    // object on layer 0.
    void SetLayers(const std::vector<DWORD>& ids);
    void RemoveLayerAt(unsigned long position);
    void RemoveLayer(DWORD id);
    bool IsEmpty() const { return m_ids.GetSize() == 0; }
    const CDWordArray& GetLayerIds() const { return m_ids; }
    // "Layer List" on a copy of the ids; on OK the edited ids replace these. Nothing while the owner
    // is in no job.
    void ShowLayerList();
    // Replaces every id that the merge's layer table converts.
    void RemapLayers(const MergeHelper& tables);

    // Version byte 0 (read and not used), then the ids.
    void Serialize(CArchive& ar) override;

private:
    // The id of the layer at a position of the document's layer list, when there is one.
    bool LayerIdAt(unsigned long position, DWORD& id) const;

    Blob* m_owner = nullptr;
    CDWordArray m_ids;
};
