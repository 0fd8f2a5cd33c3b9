#pragma once
// An AIMS TDF library of the tests: a model whose TDF is a plan built by a test (or read by the library
// stand-in from a directory, FakeAimsFiles.cpp), whose pieces carry the plan's measurement features and
// record everything the program writes into them.
#include "cad/AimsLibrary.h"

#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fake_aims
{

// The arrays the library has handed out and not yet been given back.
inline std::set<double*>& HandedOut()
{
    static std::set<double*> arrays;
    return arrays;
}
// A new array of the values, handed out (null for none).
inline double* HandOut(const std::vector<double>& values)
{
    if (values.empty())
        return nullptr;
    auto* array = new double[values.size()];
    std::copy(values.begin(), values.end(), array);
    HandedOut().insert(array);
    return array;
}

// A value the library may or may not have, kept where the program can change it.
template <class T> struct Stored {
    std::optional<T> value;
    int Get(T** out)
    {
        if (!value)
            return 1;
        *out = &*value;
        return 0;
    }
};
inline int GetText(const std::optional<std::string>& text, char** out)
{
    if (!text)
        return 1;
    *out = const_cast<char*>(text->c_str());
    return 0;
}

struct CadPoint : AIMSCadPoint {
    CadPoint(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    int getPrimType() const override { return AIMS_PRIM_POINT; }
    int getPoint(double& px, double& py, double& pz) const override
    {
        px = x, py = y, pz = z;
        return 0;
    }
    double x, y, z;
};

struct CadHole : AIMSCadHoleACR {
    CadHole(AIMSVec3d centre_, AIMSVec3d axis_, double diameter_, double depth_)
        : centre(centre_), axis(axis_), diameter(diameter_), depth(depth_)
    {
    }
    int getPrimType() const override { return AIMS_PRIM_HOLE; }
    double getCenterX() const override { return centre.x; }
    double getCenterY() const override { return centre.y; }
    double getCenterZ() const override { return centre.z; }
    double getAxisX() const override { return axis.x; }
    double getAxisY() const override { return axis.y; }
    double getAxisZ() const override { return axis.z; }
    double getDiameter() const override { return diameter; }
    double getRadius() const override { return diameter / 2.0; }
    double getHeight() const override { return depth; }
    AIMSVec3d getCenter() const override { return centre; }
    AIMSVec3d getAxis() const override { return axis; }
    AIMSVec3d centre, axis;
    double diameter, depth;
};

struct CadCylinder : AIMSCadCylinder {
    CadCylinder(AIMSVec3d bottom_, AIMSVec3d axis_, double diameter_, double height_)
        : bottom(bottom_), axis(axis_), diameter(diameter_), height(height_)
    {
    }
    int getPrimType() const override { return AIMS_PRIM_CYLINDER; }
    double getBottomX() const override { return bottom.x; }
    double getBottomY() const override { return bottom.y; }
    double getBottomZ() const override { return bottom.z; }
    double getAxisX() const override { return axis.x; }
    double getAxisY() const override { return axis.y; }
    double getAxisZ() const override { return axis.z; }
    double getDiameter() const override { return diameter; }
    double getRadius() const override { return diameter / 2.0; }
    double getHeight() const override { return height; }
    AIMSVec3d getCenter() const override { return bottom; }
    AIMSVec3d getAxis() const override { return axis; }
    AIMSVec3d bottom, axis;
    double diameter, height;
};

// A B-spline surface as the library describes it; counts can be set to disagree with the arrays.
struct BsplineSurface : AIMSBsplineSurface, AIMSCadSurface {
    int getBsplineSurfData(int& ou, int& ov, int& nu, int& nv, double*& a, double*& b, double*& cartesian,
                           double*& homogeneous, int& rational, int& dimension, int& c, int& d) override
    {
        ou = orderU, ov = orderV, nu = numU, nv = numV;
        a = HandOut(knotsU), b = HandOut(knotsV);
        cartesian = HandOut(cartesianPoints), homogeneous = HandOut(homogeneousPoints);
        rational = rationalFlag, dimension = dim, c = 0, d = 0;
        return 0;
    }
    int getOrderU() const override { return orderU; }
    int getOrderV() const override { return orderV; }
    int getNumVertU() const override { return numU; }
    int getNumVertV() const override { return numV; }
    double* getKnotU() override { return HandOut(knotsU); }
    double* getKnotV() override { return HandOut(knotsV); }
    AIMSBsplineSurface* getBsplineSurf() override { return this; }

    int orderU = 2, orderV = 2, numU = 0, numV = 0, rationalFlag = 1, dim = 3;
    std::vector<double> knotsU, knotsV, cartesianPoints, homogeneousPoints;
};

struct BsplineCurve : AIMSBsplineCurve, AIMSCadCurve {
    int getBsplineCurveData(int& o, int& unused, double*& unusedArray, double*& cartesian, double*& homogeneous,
                            int& rational, int& dimension, int& closedFlag) override
    {
        o = order, unused = 0, unusedArray = HandOut(knots);
        cartesian = HandOut(cartesianPoints), homogeneous = HandOut(homogeneousPoints);
        rational = rationalFlag, dimension = dim, closedFlag = closed;
        // What the program wrote into the arrays it was given is seen by the next caller.
        lastCartesian = cartesian;
        return 0;
    }
    int getOrder() const override { return order; }
    int getNumVert() const override { return count; }
    double* getKnotVector() override { return HandOut(knots); }
    AIMSBsplineCurve* getBsplineCurve() override { return this; }

    int order = 2, count = 0, rationalFlag = 1, dim = 2, closed = 1;
    std::vector<double> knots, cartesianPoints, homogeneousPoints;
    double* lastCartesian = nullptr;
};

struct CadFace : AIMSCadFace {
    int getPrimType() const override { return AIMS_PRIM_TRIM_SURF; }
    AIMSCadSurface* getSurface() override { return surface.get(); }
    int getNumTrimCurves() const override { return trimCount ? *trimCount : int(curves.size()); }
    AIMSCadCurve* getCurveFromTrimList(long i) const override
    {
        return i >= 0 && i < long(curves.size()) ? curves[size_t(i)].get() : nullptr;
    }
    std::unique_ptr<BsplineSurface> surface = std::make_unique<BsplineSurface>();
    std::vector<std::unique_ptr<BsplineCurve>> curves;
    std::optional<int> trimCount;
};

struct MeasLocations : AIMSMeasLocations {
    int getNumMeasPointVectors() const override { return count; }
    int count = 0;
};

struct Feature : AIMSMeasurementFeature {
    Feature(std::string name_, int type_) : name(std::move(name_)), type(type_) {}
    const char* getFeatureName() const override { return name.c_str(); }
    int getFeatureType() const override { return type; }
    int getNumGeometry() const override { return geometryCount ? *geometryCount : int(geometry.size()); }
    AIMSCadPrimitive* getGeometryFromList(long i) const override
    {
        return i >= 0 && i < long(geometry.size()) ? geometry[size_t(i)] : nullptr;
    }
    int getNominalValue(double** v) override { return nominal.Get(v); }
    int getUpperTolerance(double** v) override { return upper.Get(v); }
    int getLowerTolerance(double** v) override { return lower.Get(v); }
    int getNumberOfProbing(long** v) override { return probes.Get(v); }
    AIMSMeasLocations* getMeasLocations() override { return locations.get(); }
    int getComments(char** text) override { return GetText(comments, text); }
    int getMeasDeviceProfile(char** text) override { return GetText(profile, text); }
    int getTDFUseFlag(long** v) override { return useFlag.Get(v); }
    // A geometry item the feature owns.
    template <class T> T& Own(std::unique_ptr<T> item)
    {
        T& kept = *item;
        owned.push_back(std::move(item));
        geometry.push_back(&kept);
        return kept;
    }
    std::string name;
    int type;
    std::vector<AIMSCadPrimitive*> geometry; // a null entry stands for a missing item
    std::optional<int> geometryCount;         // a damaged count in place of the list's size
    std::vector<std::unique_ptr<AIMSCadPrimitive>> owned;
    Stored<double> nominal, upper, lower;
    Stored<long> probes, useFlag;
    std::unique_ptr<MeasLocations> locations;
    std::optional<std::string> comments, profile;
};

template <class Base> struct GDTBase : Base {
    const char* getGDTFeatureName() const override { return name.c_str(); }
    int getNumFeatures() const override { return int(features.size()); }
    AIMSMeasurementFeature* getFeatureFromList(long i) const override
    {
        return i >= 0 && i < long(features.size()) ? features[size_t(i)] : nullptr;
    }
    int getFeatureType() const override { return kind; }
    int getGDTFeatureComment(char** text) override { return GetText(comment, text); }
    std::string name;
    int kind = 0;
    std::vector<Feature*> features; // owned by the plan
    std::optional<std::string> comment;
};

struct GDTFeature : GDTBase<AIMSGDTFeature> {
    explicit GDTFeature(std::string name_ = "") { name = std::move(name_); }
};

struct DatumTarget : AIMSGDTDatumTarget {
    int getTargetIndex() const override { return index; }
    int getNumGeometry() const override { return int(geometry.size()); }
    AIMSCadPrimitive* getGeometryFromList(long i) const override
    {
        return i >= 0 && i < long(geometry.size()) ? geometry[size_t(i)].get() : nullptr;
    }
    int index = 0;
    std::vector<std::unique_ptr<AIMSCadPrimitive>> geometry;
};

struct DatumFeature : GDTBase<AIMSGDTDatumFeature> {
    DatumFeature() { kind = AIMS_GDT_DATUM; }
    const char* getDatumLabel() const override { return label ? label->c_str() : nullptr; }
    int getDatumType() const override { return datumType; }
    int getNumTargets() const override { return int(targets.size()); }
    AIMSGDTDatumTarget* getTargetFromList(long i) const override
    {
        return i >= 0 && i < long(targets.size()) ? targets[size_t(i)].get() : nullptr;
    }
    std::optional<std::string> label;
    int datumType = 2;
    std::vector<std::unique_ptr<DatumTarget>> targets;
};

struct TolValue : AIMSTolValue {
    explicit TolValue(double v) : value(v) {}
    double getValue() const override { return value; }
    double value;
};

struct DatumFeatureRef : AIMSDatumFeatureRef {
    AIMSGDTDatumFeature* getGDTDatumFeature() const override { return datum; }
    int getNumModifiers() const override { return int(modifiers.size()); }
    int getModifiersFromList(long i) const override
    {
        return i >= 0 && i < long(modifiers.size()) ? modifiers[size_t(i)] : -1;
    }
    DatumFeature* datum = nullptr; // owned by the plan
    std::vector<int> modifiers;
};

struct DatumRef : AIMSDatumRef {
    int getDatumType() const override { return datumType; }
    char isSingleDatumRef() const override { return second ? 0 : 1; }
    AIMSDatumFeatureRef* getFirstDatumFeatRef() const override { return first.get(); }
    AIMSDatumFeatureRef* getSecondDatumFeatRef() const override { return second.get(); }
    int datumType = 2;
    std::unique_ptr<DatumFeatureRef> first, second;
};

struct ToleranceRequirement : AIMSControlFrameTolReq {
    int getZoneShape() const override { return zoneShape; }
    AIMSTolValue* getTolValue() const override { return value.get(); }
    int getNumTolModifiers() const override { return int(zoneModifiers.size()); }
    int getTolModifiersFromList(long i) const override
    {
        return i >= 0 && i < long(zoneModifiers.size()) ? zoneModifiers[size_t(i)] : -1;
    }
    int getNumMaterialModifiers() const override { return int(materialModifiers.size()); }
    int getMaterialModifiersFromList(long i) const override
    {
        return i >= 0 && i < long(materialModifiers.size()) ? materialModifiers[size_t(i)] : -1;
    }
    AIMSDatumRef* getPrimaryDatumRef() const override { return datums[0].get(); }
    AIMSDatumRef* getSecondaryDatumRef() const override { return datums[1].get(); }
    AIMSDatumRef* getTertiaryDatumRef() const override { return datums[2].get(); }
    int zoneShape = 0;
    std::unique_ptr<TolValue> value;
    std::vector<int> zoneModifiers, materialModifiers;
    std::unique_ptr<DatumRef> datums[3];
};

struct ControlFrame : AIMSFeatureControlFrame {
    int getCharacteristic() const override { return characteristic; }
    int getNumCFrameTolReq() const override { return int(requirements.size()); }
    AIMSControlFrameTolReq* getCFrameTolReqFromList(long i) const override
    {
        return i >= 0 && i < long(requirements.size()) ? requirements[size_t(i)].get() : nullptr;
    }
    int characteristic = 0;
    std::vector<std::unique_ptr<ToleranceRequirement>> requirements;
};

struct ToleranceFeature : GDTBase<AIMSGDTToleranceFeature> {
    ToleranceFeature() { kind = AIMS_GDT_TOLERANCE; }
    int getGDTFeatureType() const override { return featureType; }
    const char* getNotation() const override { return notation ? notation->c_str() : nullptr; }
    int getNumControlFrames() const override { return int(frames.size()); }
    AIMSFeatureControlFrame* getControlFrameFromList(long i) const override
    {
        return i >= 0 && i < long(frames.size()) ? frames[size_t(i)].get() : nullptr;
    }
    int featureType = 0;
    std::optional<std::string> notation;
    std::vector<std::unique_ptr<ControlFrame>> frames;
};

struct DimensionFeature : GDTBase<AIMSGDTDimensionFeature> {
    DimensionFeature() { kind = AIMS_GDT_DIMENSION; }
    double getNominalValue() const override { return nominal; }
    double getUpperTol() const override { return upperTol; }
    double getLowerTol() const override { return lowerTol; }
    int getSizeTolType() const override { return sizeType; }
    double nominal = 0.0, upperTol = 0.0, lowerTol = 0.0;
    int sizeType = 0;
};

struct Operation : AIMSMeasurementOperation {
    int getNumGDTFeatures() const override { return int(gdt.size()); }
    AIMSGDTFeature* getGDTFeatureFromList(long i) const override
    {
        return i >= 0 && i < long(gdt.size()) ? gdt[size_t(i)].get() : nullptr;
    }
    int getOperationNumber(char** text) override { return GetText(name, text); }
    int getOperationType() const override { return type; }
    int getComments(char** text) override { return GetText(comments, text); }
    int getUpperTolerance(double** v) override { return upper.Get(v); }
    int getLowerTolerance(double** v) override { return lower.Get(v); }
    char isSetupOperation() const override { return setup; }
    char isTargetAlignmentOperation() const override { return targetAlignment; }
    char isScanOperation() const override { return scan; }
    int getNumFeatures() const override { return featureCount ? *featureCount : int(features.size()); }
    AIMSMeasurementFeature* getFeatureFromList(long i) const override
    {
        return i >= 0 && i < long(features.size()) ? features[size_t(i)] : nullptr;
    }
    std::vector<std::unique_ptr<AIMSGDTFeature>> gdt;
    std::optional<std::string> name, comments;
    int type = 1;
    Stored<double> upper, lower;
    char setup = 0, targetAlignment = 0, scan = 0;
    std::vector<Feature*> features; // owned by the plan; a null entry stands for a missing one
    std::optional<int> featureCount;
};

// One sub CAD model; a count can be set to disagree with what the lists hold.
struct SubModel : AIMSSubCadModel {
    template <class T> static T* At(const std::vector<std::unique_ptr<T>>& list, long i)
    {
        return i >= 0 && i < long(list.size()) ? list[size_t(i)].get() : nullptr;
    }
    int getNumPoints() const override { return pointCount ? *pointCount : int(points.size()); }
    AIMSCadPoint* getPointFromList(long i) const override { return At(points, i); }
    int getNumFaces() const override { return faceCount ? *faceCount : int(faces.size()); }
    AIMSCadFace* getFaceFromList(long i) const override { return At(faces, i); }
    int getNumHolesACR() const override { return int(holes.size()); }
    AIMSCadHoleACR* getHoleACRFromList(long i) const override { return At(holes, i); }
    int getNumCylinders() const override { return int(cylinders.size()); }
    AIMSCadCylinder* getCylinderFromList(long i) const override { return At(cylinders, i); }
    std::vector<std::unique_ptr<CadPoint>> points;
    std::vector<std::unique_ptr<CadFace>> faces;
    std::vector<std::unique_ptr<CadHole>> holes;
    std::vector<std::unique_ptr<CadCylinder>> cylinders;
    std::optional<int> pointCount, faceCount;
};

struct Comments : AIMSComments {
    int getNumberOfCommments() const override { return count; }
    int count = 0;
};

struct Plan : AIMSMeasurementPlan {
    int getNumOperations() const override { return operationCount ? *operationCount : int(operations.size()); }
    AIMSMeasurementOperation* getOperationFromList(long i) const override
    {
        return i >= 0 && i < long(operations.size()) ? operations[size_t(i)].get() : nullptr;
    }
    std::vector<std::unique_ptr<Operation>> operations;
    std::vector<std::unique_ptr<Feature>> features;
    std::optional<int> operationCount; // a damaged count in place of the list's size
};

struct MeasPoints : AIMSMeasPoints {
    int addNewMeasPoint(AIMSVec3d* point) override
    {
        points.emplace_back(point);
        return 0;
    }
    std::vector<std::unique_ptr<AIMSVec3d>> points;
};

// What a measurement was given.
struct Measurement {
    std::string feature;
    int kind = 0;
    AIMSVec3d measured, nominal, deviationVector, normal;
    bool hasMeasured = false, hasNominal = false, hasDeviation = false;
    double deviation = 0.0, nominalDiameter = 0.0, measuredDiameter = 0.0;
    AIMSVec3d nominalAxis, measuredAxis;
    bool calculated = false;
    std::string timeStamp;
    std::unique_ptr<MeasPoints> list;
};

template <class Base> struct Recorded : Base {
    int setMeasuredPoint(double x, double y, double z) override
    {
        return data.measured = {x, y, z}, data.hasMeasured = true, 0;
    }
    int setNomPoint(double x, double y, double z) override { return data.nominal = {x, y, z}, data.hasNominal = true, 0; }
    int setDev(double d) override { return data.deviation = d, data.hasDeviation = true, 0; }
    int setDevVec(double x, double y, double z) override { return data.deviationVector = {x, y, z}, 0; }
    int setTimeStamp(const char* text) override { return data.timeStamp = text, 0; }
    AIMSMeasPoints* getMeasPoints() override { return data.list.get(); }
    AIMSMeasPoints* addNewMeasPoints() override { return data.list = std::make_unique<MeasPoints>(), data.list.get(); }
    Measurement data;
};
struct PointMeasurement : Recorded<AIMSPointMeasurement> {
};
struct HoleMeasurement : Recorded<AIMSHoleMeasurement> {
    int setCalculatedAttributes() override { return data.calculated = true, 0; }
};
struct SurfaceMeasurement : Recorded<AIMSSurfaceMeasurement> {
};

struct Piece : AIMSMeasurementPiece {
    Piece(std::string name_, Plan& plan_) : name(std::move(name_)), plan(plan_) {}
    int Read(const char* kind) const
    {
        auto it = counts.find(kind);
        return it == counts.end() ? 0 : it->second;
    }
    int getNumPointMeas() const override { return Read("Point"); }
    int getNumPlaneMeas() const override { return Read("Plane"); }
    int getNumCylinderMeas() const override { return Read("Cylinder"); }
    int getNumHoleMeas() const override { return Read("Hole"); }
    int getNumSlotMeas() const override { return Read("Slot"); }
    int getNumSphereMeas() const override { return Read("Sphere"); }
    int getNumConeMeas() const override { return Read("Cone"); }
    int getNumCurveMeas() const override { return Read("Curve"); }
    int getNumSurfaceMeas() const override { return Read("Surface"); }
    int getNumSurfaceCurveMeas() const override { return Read("Surface Curve"); }
    int getNumSurfaceEdgeMeas() const override { return Read("Surface Edge"); }
    int getNumThicknessMeas() const override { return Read("Thickness"); }
    int getNumTargetMeas() const override { return Read("Target"); }
    int getNumMeasuredCoordSys() const override { return Read("Coordinate Systems"); }
    AIMSComments* getCommentPointer() override { return commentList.get(); }
    int getComment(char** text, long i) override
    {
        if (i < 0 || i >= long(comments.size()))
            return 1;
        *text = const_cast<char*>(comments[size_t(i)].c_str());
        return 0;
    }
    std::map<std::string, int> counts;
    std::unique_ptr<Comments> commentList;
    std::vector<std::string> comments;
    AIMSMeasurementFeature* findFeature(const char* wanted) override
    {
        for (auto& feature : plan.features)
            if (feature->name == wanted)
                return feature.get();
        return nullptr;
    }
    template <class M> M* Add(int kind)
    {
        auto* made = new M;
        made->data.feature = current ? current->name : "";
        made->data.kind = kind;
        owned.emplace_back(made);
        measurements.push_back(&made->data);
        return made;
    }
    AIMSPointMeasurement* addNewPointMeas(bool) override { return Add<PointMeasurement>(AIMS_FEATURE_POINT); }
    AIMSHoleMeasurement* addNewHoleMeas(AIMSVec3d, AIMSVec3d nominalAxis, AIMSVec3d, double nominalDiameter,
                                        AIMSVec3d measuredCenter, AIMSVec3d measuredAxis, AIMSVec3d,
                                        double measuredDiameter, int*, bool) override
    {
        HoleMeasurement* made = Add<HoleMeasurement>(AIMS_FEATURE_HOLE);
        made->data.nominalAxis = nominalAxis;
        made->data.nominalDiameter = nominalDiameter;
        made->data.measured = measuredCenter;
        made->data.measuredAxis = measuredAxis;
        made->data.measuredDiameter = measuredDiameter;
        return made;
    }
    AIMSSurfaceMeasurement* addNewSurfaceMeas(AIMSVec3d nominal, AIMSVec3d normal, AIMSVec3d measured, int*,
                                              bool) override
    {
        SurfaceMeasurement* made = Add<SurfaceMeasurement>(AIMS_FEATURE_SURFACE);
        made->data.nominal = nominal;
        made->data.normal = normal;
        made->data.measured = measured;
        return made;
    }
    int setMeasurementDeviceID(const char* text) override { return deviceId = text, 0; }
    int setMeasurementDeviceName(const char* text) override { return deviceName = text, 0; }
    int setMeasurementDeviceSoftware(const char* text) override { return software = text, 0; }
    int setMeasurementDeviceAccuracy(double value) override { return accuracy = value, 0; }

    std::string name;
    Plan& plan;
    Feature* current = nullptr;
    std::vector<std::unique_ptr<AIMSFeatureMeasurement>> owned;
    std::vector<Measurement*> measurements;
    std::string deviceId, deviceName, software;
    double accuracy = -1.0;
};

struct Model : AIMSCadModel {
    int readTDFFile(const char* directory, void*) override
    {
        readFrom = directory;
        return readResult;
    }
    int writeTDFFile() override { return ++writes, writeResult; }
    AIMSMeasurementPiece* createPiece(const char* name, int, void*, void*) override
    {
        if (!makePieces)
            return nullptr;
        pieces.push_back(std::make_unique<Piece>(name, plan));
        return pieces.back().get();
    }
    AIMSMeasurementPiece* findPiece(const char* name, int*) override
    {
        for (const std::string& existing : existingPieces)
            if (existing == name)
                return &stand;
        for (auto& piece : pieces)
            if (piece->name == name)
                return piece.get();
        return nullptr;
    }
    int setCurrentFeature(AIMSMeasurementFeature* feature) override
    {
        if (!pieces.empty())
            pieces.back()->current = static_cast<Feature*>(feature);
        return 0;
    }
    AIMSMeasurementPlan* getMasterMeasurementPlan() override { return hasPlan ? &plan : nullptr; }
    int getNumSubCadModels() const override
    {
        if (onBuild)
            onBuild();
        return subModelCount ? *subModelCount : int(subModels.size());
    }
    AIMSSubCadModel* getSubModelFromList(long i) const override { return SubModel::At(subModels, i); }
    int getNumPieces() const override { return pieceCount ? *pieceCount : int(pieces.size()); }
    AIMSMeasurementPiece* getPieceFromList(long i) const override { return SubModel::At(pieces, i); }

    // A measurement feature of the plan under a GD&T feature of that name.
    Feature& AddFeature(const std::string& gdtName, const std::string& name, int type)
    {
        if (plan.operations.empty())
            plan.operations.push_back(std::make_unique<Operation>());
        plan.features.push_back(std::make_unique<Feature>(name, type));
        auto gdt = std::make_unique<GDTFeature>(gdtName);
        gdt->features.push_back(plan.features.back().get());
        plan.operations.back()->gdt.push_back(std::move(gdt));
        return *plan.features.back();
    }

    // A measurement feature of the plan, owned by it.
    Feature& NewFeature(const std::string& name, int type)
    {
        plan.features.push_back(std::make_unique<Feature>(name, type));
        return *plan.features.back();
    }
    Operation& NewOperation()
    {
        plan.operations.push_back(std::make_unique<Operation>());
        return *plan.operations.back();
    }
    SubModel& NewSubModel()
    {
        subModels.push_back(std::make_unique<SubModel>());
        return *subModels.back();
    }

    Plan plan;
    bool hasPlan = true;
    std::vector<std::unique_ptr<SubModel>> subModels;
    std::optional<int> subModelCount, pieceCount;
    Piece stand{"existing", plan};
    std::vector<std::string> existingPieces;
    std::vector<std::unique_ptr<Piece>> pieces;
    std::string readFrom;
    int readResult = 0, writeResult = 0, writes = 0;
    bool makePieces = true;
    bool freed = false;
    // Heard when the job is built from the model (its sub-models are counted).
    std::function<void()> onBuild;
};

// Hands out the one model of the test, installed while it lives.
struct Library : AimsLibrary {
    Library() { AimsLibrary::Install(this); }
    ~Library() override { AimsLibrary::Install(nullptr); }
    AIMSCadModel* CreateCadModel(int*) override { return &model; }
    void FreeModel(AIMSCadModel* freed) override
    {
        if (freed == &model)
            model.freed = true;
    }
    int GetMeasMetric() override { return metric; }
    void FreeArray(void* array) override
    {
        auto* values = static_cast<double*>(array);
        if (HandedOut().erase(values))
            delete[] values;
        else
            ++unknownFrees;
    }
    int unknownFrees = 0;
    Model model;
    int metric = AIMS_METRIC_MILLIMETRES;
};

} // namespace fake_aims
