#pragma once
// The layer manager that the document creates; it applies the layer operations to the job's
// objects.
#include "document/settings/LayerManager.h"

class VXLayerManager : public LayerManager
{
    DECLARE_SERIAL(VXLayerManager)
public:
    VXLayerManager() = default;
    ~VXLayerManager() override = default;

    void CountLayerObjects(unsigned long index, int& count, int& visible) override;
    void HideLayers(const CDWordArray& indices) override;
    void ShowLayers(const CDWordArray& indices) override;
    void ShowAllButLayers(const CDWordArray& indices) override;
    void ShowOnlyLayers(const CDWordArray& indices, bool refresh) override;
    void MoveObjectsToLayer(const CDWordArray& indices) override;
    void DeleteObjectsOnLayers(const CDWordArray& indices) override;
    void ShowAllObjects() override;
    void HideAllObjects() override;
    void NewLayerFromVisibleUnique(const CString& name) override { NewLayerFromVisible(name, true); }
    // Puts exactly the objects visible now on the named layer, found or added; with makeUnique the
    // name's trailing number is raised first while a layer bears it. Returns the layer's name.
    virtual CString NewLayerFromVisible(const CString& name, bool makeUnique);

private:
    // The refill of the open "Layer Manager" and the repaint of the tree and the view.
    void Refresh();
};
