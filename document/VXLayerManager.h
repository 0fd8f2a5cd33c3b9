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
};
