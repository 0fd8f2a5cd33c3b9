/*
 * Holds a bay's layers as heap copies it owns and turns their thicknesses into cut positions.
 * Layers enter through AddLayer, which clones by CopyFrom, so later changes to the caller's object
 * have no effect here. GetLayer hands out the stored object itself, and changes to it show up in
 * GetLayerCutOffsets. Those offsets depend on the order of adding. The section record copies its
 * outline together with its corners and flags.
 */
#include "hullbay/model/SKBay.h"

#include "olmarek/GenVec.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_DYNCREATE(SKLayer, CObject)
IMPLEMENT_DYNCREATE(SKBay, CObject)

void SKLayer::CopyFrom(const SKLayer& other)
{
    // A field added to SKLayer must be added here too, or AddLayer stores its default.
    designator = other.designator;
    layerNumber = other.layerNumber;
    thickness = other.thickness;
    cutFraction = other.cutFraction;
    include = other.include;
    material = other.material;
    kind = other.kind;
    type = other.type;
    tLayerIndex = other.tLayerIndex;
    bevelA = other.bevelA;
    bevelB = other.bevelB;
    bevelC = other.bevelC;
    bevelD = other.bevelD;
    backingBarA = other.backingBarA;
    backingBarB = other.backingBarB;
    backingBarC = other.backingBarC;
    backingBarD = other.backingBarD;
    washerThickness = other.washerThickness;
}

void SKBay::Reset()
{
    m_layers.clear();
    singleCut = false;
    layerCount = 0;
}

void SKBay::AddLayer(const SKLayer& layer)
{
    auto copy = std::make_unique<SKLayer>();
    copy->CopyFrom(layer);
    m_layers.push_back(std::move(copy));
}

SKLayer& SKBay::GetLayer(int index) const
{
    if (index < 0 || index >= GetLayerCount())
        throw CInvalidArgException("layer index out of range");
    // The reference survives later AddLayer calls, as the vector moves only the pointers, but not
    // Reset.
    return *m_layers[std::size_t(index)];
}

bool SKBay::GetLayerCutOffsets(GenVec& out) const
{
    if (m_layers.empty())
        return false;
    const int n = GetLayerCount();
    out.Create(n);
    out[0] = m_layers[0]->thickness * m_layers[0]->cutFraction;
    double total = m_layers[0]->thickness;
    for (int i = 1; i < n; ++i) {
        const SKLayer& layer = *m_layers[std::size_t(i)];
        // Only a rise restarts the stack; an equal or lower index goes on adding.
        if (layer.tLayerIndex > m_layers[std::size_t(i - 1)]->tLayerIndex)
            total = 0.0;
        // total holds the thickness of the layers before this one in its stack. Thicknesses 2 and
        // 3 cut at 0.5 give 1 and 2 + 1.5 = 3.5.
        out[i] = layer.thickness * layer.cutFraction + total;
        total += layer.thickness;
    }
    return true;
}

SK_InverseNestedSection::SK_InverseNestedSection(const VectorArray& outline)
{
    Copy(outline);
}

void SK_InverseNestedSection::CopyFrom(const SK_InverseNestedSection& other)
{
    Copy(other);
    hasTopRight = other.hasTopRight;
    hasTopLeft = other.hasTopLeft;
    hasBottomLeft = other.hasBottomLeft;
    hasBottomRight = other.hasBottomRight;
    topRight = other.topRight;
    topLeft = other.topLeft;
    bottomLeft = other.bottomLeft;
    bottomRight = other.bottomRight;
    leftOnPerimeter = other.leftOnPerimeter;
    bottomOnPerimeter = other.bottomOnPerimeter;
    rightOnPerimeter = other.rightOnPerimeter;
    topOnPerimeter = other.topOnPerimeter;
}

void SK_InverseNestedSection::Reset()
{
    RemoveAll();
    hasTopRight = hasTopLeft = hasBottomLeft = hasBottomRight = false;
    leftOnPerimeter = bottomOnPerimeter = rightOnPerimeter = topOnPerimeter = false;
}
