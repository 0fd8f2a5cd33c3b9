#pragma once
// A hull bay as its configuration file describes it: the designations that name it, its closure
// temperature and its layer rows; and the small records that a layer's output keeps in lists
// (expansion-gap regions, nailing regions, sections). Lengths are inches, in a layer's XY plane.
#include "olmarek/Vector.h"
#include "olmarek/VectorArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class GenVec;

// One layer row of the configuration.
class SKLayer : public CObject
{
    DECLARE_DYNCREATE(SKLayer)
public:
    SKLayer() = default;
    virtual void CopyFrom(const SKLayer& other);

    int designator = 0;   // layer number as written in the file
    int layerNumber = 0;  // number under which the export outputs the layer
    double thickness = 1.0;
    double cutFraction = 0.5; // of the thickness, from the face toward the start of the stack
    bool include = true;
    CString material = "Shield";
    CString kind = "Poly";
    CString type = "Virgin";
    int tLayerIndex = 1; // zero-based T-frame whose stack holds the layer
    double bevelA = 0.0, bevelB = 0.0, bevelC = 0.0, bevelD = 0.0; // 0: no bevel on that side
    bool backingBarA = false, backingBarB = false, backingBarC = false, backingBarD = false;
    double washerThickness = 0.0; // the washer rows read directly before this layer

    int GetDesignator() const { return designator; }
    void SetDesignator(int value) { designator = value; }
    int GetLayerNumber() const { return layerNumber; }
    void SetLayerNumber(int value) { layerNumber = value; }
    double GetThickness() const { return thickness; }
    void SetThickness(double value) { thickness = value; }
    double GetCutFraction() const { return cutFraction; }
    void SetCutFraction(double value) { cutFraction = value; }
    bool GetInclude() const { return include; }
    void SetInclude(bool value) { include = value; }
    const CString& GetMaterial() const { return material; }
    void SetMaterial(const CString& value) { material = value; }
    const CString& GetKind() const { return kind; }
    void SetKind(const CString& value) { kind = value; }
    const CString& GetType() const { return type; }
    void SetType(const CString& value) { type = value; }
    int GetTLayerIndex() const { return tLayerIndex; }
    void SetTLayerIndex(int value) { tLayerIndex = value; }
    double GetBevelA() const { return bevelA; }
    void SetBevelA(double value) { bevelA = value; }
    double GetBevelB() const { return bevelB; }
    void SetBevelB(double value) { bevelB = value; }
    double GetBevelC() const { return bevelC; }
    void SetBevelC(double value) { bevelC = value; }
    double GetBevelD() const { return bevelD; }
    void SetBevelD(double value) { bevelD = value; }
    bool GetBackingBarA() const { return backingBarA; }
    void SetBackingBarA(bool value) { backingBarA = value; }
    bool GetBackingBarB() const { return backingBarB; }
    void SetBackingBarB(bool value) { backingBarB = value; }
    bool GetBackingBarC() const { return backingBarC; }
    void SetBackingBarC(bool value) { backingBarC = value; }
    bool GetBackingBarD() const { return backingBarD; }
    void SetBackingBarD(bool value) { backingBarD = value; }
    double GetWasherThickness() const { return washerThickness; }
    void SetWasherThickness(double value) { washerThickness = value; }
};

class SKBay : public CObject
{
    DECLARE_DYNCREATE(SKBay)
public:
    SKBay() = default;
    SKBay(const SKBay&) = delete;
    SKBay& operator=(const SKBay&) = delete;

    // Deletes every layer, single cut off, layer count 0; the header texts, the closure temperature
    // and the T-layer index keep their values until the next read overwrites them.
    void Reset();
    // Appends a copy of the layer.
    void AddLayer(const SKLayer& layer);
    int GetLayerCount() const { return int(m_layers.size()); }
    // CInvalidArgException outside the list.
    SKLayer& GetLayer(int index) const;

    // The cut position of every layer measured from its T-frame: layers stack away from the frame in
    // file order, a new stack beginning where the T-layer index rises; each is cut at its cut fraction
    // of its own thickness. False without layers (out unchanged).
    bool GetLayerCutOffsets(GenVec& out) const;

    const CString& GetHull() const { return hull; }
    void SetHull(const CString& value) { hull = value; }
    const CString& GetHullSuffix() const { return hullSuffix; }
    void SetHullSuffix(const CString& value) { hullSuffix = value; }
    const CString& GetBayPrefix() const { return bayPrefix; }
    void SetBayPrefix(const CString& value) { bayPrefix = value; }
    const CString& GetBay() const { return bay; }
    void SetBay(const CString& value) { bay = value; }
    const CString& GetClosureTemperatureText() const { return closureTemperatureText; }
    void SetClosureTemperatureText(const CString& value) { closureTemperatureText = value; }
    double GetClosureTemperature() const { return closureTemperature; }
    void SetClosureTemperature(double value) { closureTemperature = value; }
    int GetTLayerIndex() const { return tLayerIndex; }
    void SetTLayerIndex(int value) { tLayerIndex = value; }
    int GetLayerCountFromDesignators() const { return layerCount; }
    void SetLayerCountFromDesignators(int value) { layerCount = value; }
    bool GetSingleCut() const { return singleCut; }
    void SetSingleCut(bool value) { singleCut = value; }

    CString hull;
    CString hullSuffix;
    CString bayPrefix;
    CString bay;
    CString closureTemperatureText;
    double closureTemperature = 100.0;
    int tLayerIndex = 1; // of the last layer row kept
    int layerCount = 0;  // counted from the designators
    bool singleCut = false;

private:
    std::vector<std::unique_ptr<SKLayer>> m_layers;
};

// The low and high coordinate of one expansion-gap region along one axis of a layer's plane.
class SK_ExpGapRegion : public CObject
{
public:
    double start = 0.0;
    double end = 0.0;
};

// One nailing region: its rectangle in the layer's plane, and which of its sides lie on the layer's
// perimeter (first column, first row, last column, last row of the region grid).
class SK_NailingRegion : public CObject
{
public:
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    bool leftOnPerimeter = false, bottomOnPerimeter = false, rightOnPerimeter = false, topOnPerimeter = false;
};

// One section of a layer, the piece in one cell of the cut grid: its outline (the points), four optional
// corner points, and which sides of the cell lie on the grid's border.
class SK_InverseNestedSection : public VectorArray
{
public:
    SK_InverseNestedSection() = default;
    explicit SK_InverseNestedSection(const VectorArray& outline);
    virtual void CopyFrom(const SK_InverseNestedSection& other);
    // Empties the outline and clears all eight flags; the corner points keep their coordinates.
    void Reset();

    void SetTopRight(const Vector& point) { topRight = point, hasTopRight = true; }
    void SetTopLeft(const Vector& point) { topLeft = point, hasTopLeft = true; }
    void SetBottomLeft(const Vector& point) { bottomLeft = point, hasBottomLeft = true; }
    void SetBottomRight(const Vector& point) { bottomRight = point, hasBottomRight = true; }

    bool hasTopRight = false, hasTopLeft = false, hasBottomLeft = false, hasBottomRight = false;
    Vector topRight, topLeft, bottomLeft, bottomRight;
    bool leftOnPerimeter = false, bottomOnPerimeter = false, rightOnPerimeter = false, topOnPerimeter = false;
};
