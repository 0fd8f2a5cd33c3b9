#pragma once
// One model of the AIMS TDF library for the length of a command. Import: the TDF of a directory
// read and turned into job content (surfaces and points of its geometry, one collection per plan
// operation with its checks, datums and annotations) with a report of what it held. Export: one
// measurement piece per exported collection holding the measured points of its datums and feature
// checks, and the TDF written back. The model is released with the wrapper.
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "kernel/IwTypes.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/VectorArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CMap.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <map>
#include <memory>
#include <vector>

class AIMSBsplineCurve;
class AIMSBsplineSurface;
class AIMSCadCurve;
class AIMSCadCylinder;
class AIMSCadFace;
class AIMSCadHoleACR;
class AIMSCadModel;
class AIMSCadPoint;
class AIMSCadPrimitive;
class AIMSGDTDatumFeature;
class AIMSGDTDimensionFeature;
class AIMSGDTFeature;
class AIMSGDTToleranceFeature;
class AIMSMeasurementFeature;
class AIMSMeasurementOperation;
class Annotation;
class BKWProgress;
class CTDoc;
class FeatureCheckBase;
class HwMessageLogger;
class HwTSLibSurface;
class HwTSLibTrimLoop2d;
class IwBrep;
class IwBSplineCurve;
class IwBSplineSurface;
class IwContext;
struct HwTSLibSettings;

class AimsWrapper : public CObject
{
public:
    explicit AimsWrapper(CTDoc& doc) : m_doc(doc) {}
    ~AimsWrapper() override;
    AimsWrapper(const AimsWrapper&) = delete;
    AimsWrapper& operator=(const AimsWrapper&) = delete;

    void FreeModel();
    // 1 when a model is held afterwards (an earlier one is released first).
    int CreateCadModel();
    // 0 for a null path, without a model, or when the library cannot read the directory's TDF.
    int OpenTDFForExport(const CString* directory);
    // 1 when a model is held and the library wrote it back.
    int WriteTDF();

    // A new piece named after the collection (made unique) with the measured points of the datums
    // and checks of the list; 0 for a null name, an empty list, no model, or no piece made.
    int ExportCollection(const BKWObArray<CollectionRef>& items, const CString* collectionName);
    // The name itself, or the first of name2, name3, ... that no piece of the model has.
    void MakeUniquePieceName(CString& name);
    // The name of the first measurement feature of the plan's first GD&T feature called gdtName;
    // empty when none.
    CString FindPlanFeatureName(const CString* gdtName);

    // ---- Import (cad/AimsImport.cpp) ----
    // Reads the directory's TDF and builds job content from it; 0, after "AIMS ReadTDFFile call
    // failed - Verify path and file extensions", when the library cannot read it (the job unchanged).
    int ReadTDFFile(const CString* directory);
    // Walks the model: units, geometry, the plan's operations, the pieces; shows the report. 1 after
    // the report was closed; 0 at once without a model.
    int BuildJobFromTDF();

    // ---- Geometry conversion (cad/AimsGeometry.cpp) ----
    // A point of the "AIMS" group of the active collection named "AIMS Pt<n>"; always 1.
    int ConvertPoint(AIMSCadPoint* point);
    // A tube surface of the hole or cylinder in the active collection; 0 when none was made.
    int ConvertHole(AIMSCadHoleACR* hole, int n);
    int ConvertCylinder(AIMSCadCylinder* cylinder, int n);
    // A trimmed surface "Aims Surf<n>" of the face and its trim curves; 0 when none was made.
    int ConvertFace(AIMSCadFace* face, int n);
    // The library surface as a kernel surface with its control points in job units; 0 when the
    // library's description is incomplete or damaged.
    int ConvertBSplineSurface(AIMSBsplineSurface* surface, std::unique_ptr<IwBSplineSurface>& out);
    // A curve object holding a copy of the kernel curve, in the active collection; nothing without one.
    void AddCurveObject(const IwBSplineCurve& curve);
    // The trim curve as a kernel curve in the surface's parameter plane (z 0 for a 2-D curve).
    int ConvertBSplineCurve(AIMSCadCurve* curve, std::unique_ptr<IwBSplineCurve>& out);
    // Every knot (number of control points plus order of them) with multiplicity 1; empty when the
    // library gives no knots or counts out of range.
    void GetSurfaceKnots(AIMSBsplineSurface* surface, std::vector<unsigned long>& uMultiplicities,
                         std::vector<unsigned long>& vMultiplicities, std::vector<double>& uKnots,
                         std::vector<double>& vKnots);
    void GetCurveKnots(AIMSBsplineCurve* curve, std::vector<unsigned long>& multiplicities,
                       std::vector<double>& knots);

    // ---- Face assembly (cad/AimsFaceAssembly.cpp) ----
    // One face of the surface: one loop per trim curve (the surface's natural outer loop when there
    // are none); the kernel's status, out holding the face on IW_SUCCESS.
    static IwStatus MakeTrimmedFace(IwContext& context, HwMessageLogger& logger, double tolerance,
                                    const IwBSplineSurface& surface, const std::vector<const IwBSplineCurve*>& curves,
                                    std::unique_ptr<IwBrep>& out);
    static IwStatus ReparameterizeToUnitSquare(HwTSLibSurface& holder,
                                               std::vector<std::unique_ptr<HwTSLibTrimLoop2d>>& loops);
    // Lays the parameter-plane curve onto the surface in space, control point by control point.
    static IwStatus MapTrimCurveTo3D(const IwBSplineSurface& surface, IwBSplineCurve& curve);
    // The face of a large planar patch: the plane through three corner control points, bounded by
    // the first trim curve laid onto the surface.
    static IwStatus MakeHugePlaneFace(const HwTSLibSettings& settings, double tolerance,
                                      const IwBSplineSurface& surface,
                                      const std::vector<const IwBSplineCurve*>& curves, std::unique_ptr<IwBrep>& out);

    // ---- Code texts (cad/AimsTexts.cpp), translated ----
    static CString OperationTypeText(long code);
    static CString FeatureTypeText(long code);
    static CString GDTFeatureKindText(long code);
    static CString CharacteristicText(long code);
    static CString ZoneShapeText(long code);
    static CString ToleranceFeatureTypeText(long code);
    static CString SizeToleranceTypeText(long code);
    static CString PrimitiveTypeText(long code);
    static CString ZoneModifierText(long code);
    static CString MaterialModifierText(long code);
    static CString DatumTypeText(long code);

    // The job items made from library geometry during a build (empty outside it).
    bool LookupHole(const AIMSCadHoleACR* hole, BlobRef& ref) const { return m_holes.Lookup(hole, ref); }
    bool LookupCylinder(const AIMSCadCylinder* cylinder, BlobRef& ref) const
    {
        return m_cylinders.Lookup(cylinder, ref);
    }
    // Null when the face has no surface.
    const CDWordArray* LookupFaceIds(const AIMSCadFace* face) const;
    bool LookupFaceSurface(const AIMSCadFace* face, BlobRef& ref) const { return m_faceSurfaces.Lookup(face, ref); }

    double GetUnitFactor() const { return m_unitFactor; }
    AIMSCadModel* GetModel() const { return m_model; }

    // Lists longer than this from the library count as damaged and are not walked.
    static constexpr int kMaxListCount = 1000000;

private:
    // Empties the five maps, deleting the face-id arrays.
    void EmptyMaps();
    // The report line at the nesting level.
    void Line(int level, const CString& text);
    void Label(int level, const char* label, const CString& text);
    void Label(int level, const char* label, int value);
    void Label(int level, const char* label, double value);
    void Count(int level, int count, const char* noun);
    void Message(int level, const char* message);
    // The library's count, 0 when negative; 0 with a report line when above kMaxListCount.
    int SafeCount(int count, const char* what);
    // The measurement features of one operation (cad/AimsFeatures.cpp) and its GD&T features
    // (cad/AimsGDTFeatures.cpp), with the operation's collection active.
    void BuildMeasurementFeatures(AIMSMeasurementOperation& operation);
    void BuildGDTFeatures(AIMSMeasurementOperation& operation);
    void BuildDatum(AIMSGDTDatumFeature& datum, const CString& name, const CDWordArray& ids);
    void BuildTolerance(AIMSGDTToleranceFeature& tolerance, const CString& name, const CDWordArray& ids);
    void BuildDimension(AIMSGDTDimensionFeature& dimension, const CString& name, const CDWordArray& ids);
    // The faces of those ids picked at the point with the GD&T tool bar's datum picker, or with its
    // check picker for the check, as the operator would (no editor opens); the annotation made, or
    // null. The tool bar takes the check over: it goes into the active collection with its annotation.
    Annotation* PickFacesWithToolBar(const CDWordArray& ids, const Vector& pick, std::unique_ptr<FeatureCheckBase> check);
    void CountWith(int level, const char* word, int count, const char* noun);
    static CString Indent(int level);
    void DeclutterAnnotations();
    // The pick point of the faces of those ids: the point of them nearest to the centroid of their
    // vertices; when no surface can be searched, the centroid (or the origin without the flag).
    Vector FacePickPoint(const CDWordArray& ids, bool centroidWhenNoShape);
    // Builds the check's annotation through a hidden check editor, set off from the anchor by the
    // size, and adds both to the active collection.
    void PlaceCheck(std::unique_ptr<FeatureCheckBase> check, const Vector& anchor, double size);

    CTDoc& m_doc;
    // Import: a TDF length times this is a job length. Export: a job length times this is a TDF length.
    double m_unitFactor = 1.0;
    AIMSCadModel* m_model = nullptr;

    CMap<const AIMSCadPoint*, const AIMSCadPoint*, TargetRef, const TargetRef&> m_points{10};
    CMap<const AIMSCadHoleACR*, const AIMSCadHoleACR*, BlobRef, const BlobRef&> m_holes{10};
    CMap<const AIMSCadCylinder*, const AIMSCadCylinder*, BlobRef, const BlobRef&> m_cylinders{10};
    CMap<const AIMSCadFace*, const AIMSCadFace*, CDWordArray*, CDWordArray*> m_faceIds{10};
    CMap<const AIMSCadFace*, const AIMSCadFace*, BlobRef, const BlobRef&> m_faceSurfaces{10};

    // One build's state.
    CStringArray m_report;
    std::vector<Annotation*> m_annotations;
    std::map<const AIMSMeasurementFeature*, const AIMSGDTFeature*> m_featureOwners;
    bool m_setupOperation = false;
};
