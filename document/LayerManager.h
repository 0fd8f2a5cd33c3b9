#pragma once
// The job's layers. The list index designates a layer in dialogs and operations, the id in
// objects; the "Default" layer with id 0 is always first, and ids are never reused.
#include "document/LayerItem.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"

#include <vector>

class LayerManager : public CObject
{
    DECLARE_SERIAL(LayerManager)
public:
    // Holds the Default layer alone; the next id is 1.
    LayerManager() { EnsureDefaultLayer(); }
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;
    ~LayerManager() override = default;

    // Deletes every layer, then adds the Default layer with id 0.
    void Reset();
    // When the list is empty, adds the Default layer with id 0 and advances the next id.
    void EnsureDefaultLayer();
    bool IsEmpty() const { return m_layers.GetSize() == 0; }
    // The id of the layer named by the number ("%d"), added when there is none.
    int GetOrAddLayerByNumber(int number);
    // A new layer named after the layer with " <suffix>" appended, its trailing number raised while
    // the name is taken; returns the new layer's id.
    int AddSuffixedLayer(const LayerItem& layer, const CString& suffix);
    // The list index of the first layer with the id; false when there is none.
    bool FindLayerIndex(int id, unsigned long& index) const;
    // Deletes the layers at the indices, each index meaning the list as it was before the call; the
    // Default layer (index 0) stays. Ids and objects are not touched.
    void DeleteLayers(const std::vector<unsigned long>& indices);
    // The list index of the first layer whose name matches; false when there is none.
    bool FindLayer(const CString& name, unsigned long& index) const;
    // Shows only the objects on the named layer; false when no layer has that name.
    bool ShowOnlyLayerByName(const CString& name, bool refresh);
    // Hides every object of the job, then shows those on one of the layers (list indices); the
    // tree and view are repainted when asked. Only the document's manager touches objects.
    virtual void ShowOnlyLayers(const CDWordArray&, bool) {}

    // Version byte 1, the next id, the layers as an object list. A version-0 record gets the
    // Default layer when it holds none and has its first layer named "Default".
    void Serialize(CArchive& ar) override;

    BKWObArray<LayerItem> m_layers;
    int m_nNextId = 0;
};
