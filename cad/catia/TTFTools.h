#pragma once
// Turns a model file that the CATIA translator has loaded into objects of the current job: points of
// a point group, lines, circles, coordinate frames, planes and trimmed surfaces.
#include "cad/catia/TfuApi.h"
#include "kernel/IwTypes.h"
#include "olmarek/Log.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <map>
#include <memory>
#include <vector>

class AnnotateDatum;
class Annotation;
class AnnotationGDTComposite;
class BKWProgress;
class DatumBase;
class FeatureCheckBase;
class Blob;
struct CADFlags;
class IwBrep;
class IwBrepConstructor;
class IwContext;
struct IwNurbsCurveData;
struct IwNurbsSurfaceData;
class IwPolyBrep;
class IwPolyFace;
class IwPolyShell;
class IwTree;
struct IwTreeObject;
class Plane;
class Transform;
class Vector;

// The state of one body's rebuild.
struct BrepBuildState
{
    double precision = 0.0;
    double scale = 1.0; // the body's own length scale
    TfuEntity shell = 0;
    // Per shell: translator vertices and coedges to the constructor's vertices and edges.
    std::map<TfuEntity, int> vertices;
    std::map<TfuEntity, int> edges;
    // Every coedge of the shells met so far to its face's position in its shell.
    std::map<TfuEntity, int> coedgeFaces;
};

class TTFTools : public CObject
{
public:
    // The import options outlive the tools. Warnings go to a message box, attended or not.
    explicit TTFTools(CADFlags& flags);
    ~TTFTools() override;

    void SetCADSourceIndex(int index) { cadSourceIndex = index; }
    // 0, or -1 when the model file's data cannot be read.
    int TraverseModelFile(TfuEntity modelFile);
    int TraverseProductDefinition(TfuEntity definition);
    void TraverseItem(TfuEntity item);
    int TraverseGeometricSet(TfuEntity set);
    // 0 when the item became an object or its kind is switched off; -1 when it failed.
    int TraverseRepItem(TfuEntity item);
    void MakePlacement(const TfuPlacement& placement, Transform& transform) const;
    void AssignLayer(int layerNumber, Blob& object);
    void Trace(const char* text) const;

    // ---- Bodies as kernel B-reps; 0 on success, -1 on failure ----
    int TreatBrep(TfuEntity body, bool untrimmed, std::unique_ptr<IwBrep>& out);
    int MakeSingleFaceBrep(TfuEntity converted, IwContext& context, IwBrep& out);
    int BuildBrepFromBody(TfuEntity converted, IwContext& context, IwBrep& out);
    // A planar single-face body as a plane object (the caller owns it).
    int MakePlaneFromBody(TfuEntity body, Plane*& out);
    int BuildRegion(BrepBuildState& state, TfuEntity region, IwContext& context, IwBrepConstructor& constructor);
    int BuildShell(BrepBuildState& state, TfuEntity shell, IwContext& context, IwBrepConstructor& constructor);
    int BuildFace(BrepBuildState& state, TfuEntity face, IwContext& context, IwBrepConstructor& constructor);
    int BuildLoop(BrepBuildState& state, TfuEntity loop, IwContext& context, IwBrepConstructor& constructor);
    int BuildCoedge(BrepBuildState& state, TfuEntity coedge, int loopOrientation, IwContext& context,
                    IwBrepConstructor& constructor);
    static bool IsShellClosed(TfuEntity shell);
    static int MapCoedgesToFaces(uint32_t count, const TfuEntity* faces, std::map<TfuEntity, int>& coedgeFaces);
    static TfuEntity GetSingleVertexOfLoop(const TfuLoopData& loop);
    // The neighbour ring of a coedge, the start coedge last; -1 when a coedge cannot be read.
    static int CollectCoedgeRing(TfuEntity coedge, TfuEntity start, std::vector<TfuEntity>& ring);
    static int FindMappedNeighbours(TfuEntity coedge, const std::map<TfuEntity, int>& coedgeFaces,
                                    std::vector<TfuEntity>& found);
    static int MakeNurbsSurface(TfuEntity surface, double factor, IwContext& context, IwNurbsSurfaceData& out);
    static int MakeNurbsCurve(const TfuNurbsCurveData& curve, int dimension, double factor, IwContext& context,
                              IwNurbsCurveData& out);
    static int MakeNurbsCurveFromHandle(TfuEntity curve, int dimension, double factor, IwContext& context,
                                        IwNurbsCurveData& out);
    // A faceted item's triangles as a polygonal surface object; 0, -1 when the item cannot be
    // tessellated, or the kernel's code when no spatial tree can be made for it.
    int MakePolySurf(TfuEntity item, const CString& name, COLORREF color, int layer, bool shown);
    // 1 when a face was added, 0 when the triangle was dropped, else the kernel's code. Corners within
    // the tolerance of a vertex in the tree share it; new vertices enter the tree. The face joins the
    // shell; the first face makes it.
    static int AddTriangle(const IwVector3d& p0, const IwVector3d& p1, const IwVector3d& p2, double tolerance,
                           std::vector<IwTreeObject>& objects, IwPolyBrep& brep, IwPolyShell*& shell, IwTree& tree,
                           IwPolyFace*& face);
    // The spatial tree's capacity for a mesh of the triangle count.
    static int TreeCapacity(long triangles) { return triangles / 10 > 100 ? int(triangles / 10) : 100; }

    // ---- PMI: markups of a product definition become annotations of the active collection ----
    void ReadProductMarkups(TfuEntity productDefinition);
    void ReadAnnotationEntity(TfuEntity entity);
    void ReadMarkup(TfuEntity markup);
    // Kind readers; out stays null when nothing was made. An annotation made is already in the job.
    void ReadDimension(TfuEntity markup, Annotation*& out);
    void ReadDatum(TfuEntity markup, Annotation*& out);
    void ReadRichText(TfuEntity markup, Annotation*& out);
    void ReadGdt(TfuEntity markup, Annotation*& out);
    void ReadRoughness(TfuEntity markup, Annotation*& out);
    void ReadText(TfuEntity markup, Annotation*& out);
    // The plane's origin (scaled) and orthonormal axes; false when the plane cannot be read.
    bool PlaneToTransform(TfuEntity plane, Transform& out) const;
    // A 3-D position or a position in a plane, scaled, in model coordinates.
    bool ReadPosition(TfuEntity position, Vector& out) const;
    // Face references of a chain of linked items become the annotation's face ids.
    void ReadLinkedItems(TfuEntity linkedItem, Annotation& annotation) const;
    // The leader's positions (and those of the leaders it chains to) become leader points.
    void ReadLeader(TfuEntity leader, Annotation& annotation) const;
    // Leaves height unchanged when the record cannot be read.
    void ReadTextHeight(TfuEntity textProperties, double& height) const;
    void ReadToleranceFormat(TfuEntity format, int& kind) const;
    void ReadSimpleTolerance(TfuEntity format, int& kind) const;
    // A new composite of the frame's rows; null when the frame cannot be read.
    void ReadFeatureControlFrame(TfuEntity frame, AnnotationGDTComposite*& composite, double height) const;
    bool CreateCharacteristicAnnotation(int code, Annotation*& out) const;
    void TraceDimValue(TfuEntity value) const;
    void TracePlane(TfuEntity plane) const;
    // The smallest number of decimals (1 to 11) whose step fits the precision step; 0 when none does.
    static int PrecisionFromStep(double step);

    // Replaces the translator's RTF Unicode escapes of GD&T symbols by symbol-font characters and
    // splits the result into tolerance modifier symbols and the rest. Always true.
    bool ConvertSymbolText(const CString& source, CString& converted, CString& symbols, CString& rest) const;

    // The annotations the GD&T editors preview; the caller owns them. Nothing when out is null.
    void CreateDatumAnnotation(const DatumBase& datum, AnnotateDatum** out) const;
    void CreateCheckAnnotation(FeatureCheckBase& check, Annotation** out) const;

    Log log;
    double scale = 1.0;           // job length units per model unit
    double modelUnitFactor = 1.0; // millimetres per model unit
    std::unique_ptr<BKWProgress> progress;
    int itemCount = 0;
    int itemNumber = 0;
    int cadSourceIndex = 0;
    CADFlags* flags;
    CString partNumber;
    bool hasPartNumber = false;

private:
    // Shows a warning in a message box.
    void Warn(const CString& text);
    // Name, colour, source number, collection, display geometry, layer and shown flag.
    void Finish(Blob& object, const CString& name, COLORREF color, int layer, bool shown, bool placeAtWorking);
};

// Carries the translator's progress reports to one progress display for the lifetime of the object.
class TTFProgressBridge
{
public:
    explicit TTFProgressBridge(BKWProgress* display);
    ~TTFProgressBridge();
    TTFProgressBridge(const TTFProgressBridge&) = delete;
    TTFProgressBridge& operator=(const TTFProgressBridge&) = delete;

    static BKWProgress* attachedProgress;
    static int32_t phaseTotal;
    static int32_t translatorState;
};

// The four progress callbacks handed to the translator: a phase begins (mode 1 moves no display),
// the phase's range, a step of it, the end.
void TranslatorProgressBegin(int32_t mode);
void TranslatorProgressRange(int32_t n);
void TranslatorProgressStep(int32_t i);
void TranslatorProgressEnd();
