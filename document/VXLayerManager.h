#pragma once
// The layer manager that the document creates; it applies the layer operations to the job's
// objects.
#include "document/LayerManager.h"

class VXLayerManager : public LayerManager
{
    DECLARE_SERIAL(VXLayerManager)
public:
    VXLayerManager() = default;
    ~VXLayerManager() override = default;

    void ShowOnlyLayers(const CDWordArray& indices, bool refresh) override;
    // Puts exactly the objects visible now on the named layer, found or added; with makeUnique the
    // name's trailing number is raised first while a layer bears it. Returns the layer's name.
    CString NewLayerFromVisible(const CString& name, bool makeUnique);
};
