#pragma once
// "Layer List": the modal editor of one object's layer ids. The opener hands it a copy of the ids
// and reads them back on OK. "Remove From Layer" takes the selected layers out (an object on no
// layer is on "Default"); "Add to Layer" adds those chosen in "Add to Layers". Ids naming no layer
// are neither shown nor removed.
#include "document/settings/LayerFancyLists.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class LayerManager;

class DLayerList : public CDialog
{
public:
    static constexpr UINT IDD = IDD_LAYER_LIST;

    DLayerList(LayerManager& layers, const CDWordArray& ids);

    // The rows: one per id that names a layer, in the ids' order; a row's data value is the id's
    // position.
    void FillLayers();

    CDWordArray m_ids;

protected:
    BOOL OnInitDialog() override;

private:
    void OnRemove();
    void OnAdd();

    LayerManager& m_layers;
    LayerListFancyList m_list{this};
};

// "Add to Layers": the modal choice of layers; on OK the chosen layers' ids, in list order.
class DLayerAddToLayers : public CDialog
{
public:
    static constexpr UINT IDD = IDD_LAYER_ADD_TO_LAYERS;

    explicit DLayerAddToLayers(LayerManager& layers);

    CDWordArray m_chosenIds;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    LayerManager& m_layers;
    LayerListFancyList m_list{this};
};
