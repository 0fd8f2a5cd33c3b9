#pragma once
// The geometry kernel's PRC importer: rebuilds a B-rep model of the 3D-PDF toolkit as kernel models,
// reading its topology through the toolkit's entry points. Faces are the toolkit's NURBS surfaces
// within their parameter ranges, placed by the item's cascaded coordinate system in model units.
#include "cad/pdf3d/A3DApi.h"
#include "kernel/IwBrep.h"

#include <memory>
#include <vector>

class IwContext;

// Told of every face the importer has built.
class IwPRCIOProgressListener
{
public:
    virtual void OnFace() = 0;
    virtual ~IwPRCIOProgressListener() = default;
};

class IwPRCIO
{
public:
    explicit IwPRCIO(IwContext& context) : m_context(context) {}
    // IW_SUCCESS once the toolkit's entry points the importer reads are bound.
    IwStatus Init();
    // Builds the model's B-reps; IW_SUCCESS or an error status.
    IwStatus ImportRepItemBrepModel(const A3DEntity* brepModel, const A3DEntity* parentAttributes,
                                    const A3DEntity* itemAttributes, double scale, IwPRCIOProgressListener* listener);
    // The B-reps of the last import, in the importer's order; the importer owns them.
    std::vector<IwBrep*> GetBreps() const;
    // The placement of the item's cascaded coordinate system (identity when it has none), in model units.
    static bool ReadPlacement(const A3DEntity* attributes, IwAxis2Placement& placement);

private:
    IwContext& m_context;
    std::vector<std::unique_ptr<IwBrep>> m_breps;
};
