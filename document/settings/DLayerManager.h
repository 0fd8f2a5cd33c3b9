#pragma once
// "Layer Manager": the modeless list of the job's layers with their object counts, whose buttons
// apply the layer operations to the selected layers. One per job, kept by the layer manager's
// tracker; it deletes itself when its window is gone.
#include "document/settings/LayerFancyLists.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class LayerManager;

class DLayerManager : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_LAYER_MANAGER;

    DLayerManager(ModelessDialogTracker* tracker, LayerManager& layers);

    // One row per layer in list order: name, object count, visible count; a row's data value is the
    // layer's list index.
    void FillLayers();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    // The list indices of the selected rows; false (nothing to do) when none is selected.
    bool Selected(CDWordArray& indices) const;
    void OnSelection(void (LayerManager::*operation)(const CDWordArray&));

    LayerManager& m_layers;
    LayerManagerFancyList m_list{this};
};
