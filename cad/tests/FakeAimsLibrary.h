/*
 * Stands in for the AIMS library by installing itself as the current AimsLibrary and handing out
 * one in-memory model. A test first fills the model's plan through AddFeature and sets the results
 * it wants back. The program then creates or finds a piece, selects a feature and adds
 * measurements, and each measurement is stored in a plain Measurement record the test can read.
 * Plan, pieces and records share the lifetime of the Library object, so pointers taken from them
 * must not outlive it.
 */
#pragma once
// An AIMS TDF library inside the tests: a model whose TDF is a plan built by the test, whose pieces
// carry the plan's measurement features and record everything the program writes into them.
#include "cad/AimsLibrary.h"

#include <memory>
#include <string>
#include <vector>

namespace fake_aims
{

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

// Centre and axis are served both as single components and as vectors from the same members, so
// the two forms can't disagree. The radius is derived from the diameter: a hole built with 12
// reports 6.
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

struct Feature : AIMSMeasurementFeature {
    Feature(std::string name_, int type_) : name(std::move(name_)), type(type_) {}
    const char* getFeatureName() const override { return name.c_str(); }
    int getFeatureType() const override { return type; }
    int getNumGeometry() const override { return int(geometry.size()); }
    // An index outside the list gives null instead of reading past the end: with two primitives, 0
    // and 1 are valid while -1 and 2 return null. The caller gets a borrowed pointer, as the
    // feature keeps ownership.
    AIMSCadPrimitive* getGeometryFromList(long i) const override
    {
        return i >= 0 && i < long(geometry.size()) ? geometry[size_t(i)].get() : nullptr;
    }
    std::string name;
    int type;
    std::vector<std::unique_ptr<AIMSCadPrimitive>> geometry;
};

struct GDTFeature : AIMSGDTFeature {
    explicit GDTFeature(std::string name_) : name(std::move(name_)) {}
    const char* getGDTFeatureName() const override { return name.c_str(); }
    int getNumFeatures() const override { return int(features.size()); }
    AIMSMeasurementFeature* getFeatureFromList(long i) const override
    {
        return i >= 0 && i < long(features.size()) ? features[size_t(i)] : nullptr;
    }
    std::string name;
    // Plain pointers into Plan::features, so a feature has to stay in the plan for as long as a
    // GD&T feature lists it.
    std::vector<Feature*> features; // owned by the plan
};

struct Operation : AIMSMeasurementOperation {
    int getNumGDTFeatures() const override { return int(gdt.size()); }
    AIMSGDTFeature* getGDTFeatureFromList(long i) const override
    {
        return i >= 0 && i < long(gdt.size()) ? gdt[size_t(i)].get() : nullptr;
    }
    std::vector<std::unique_ptr<GDTFeature>> gdt;
};

// Holds the measurement features directly, next to the tree of operations and GD&T features that
// refers to them. Piece::findFeature searches the flat list, while the getters walk the tree, so a
// feature has to be entered in both to be reachable both ways.
struct Plan : AIMSMeasurementPlan {
    int getNumOperations() const override { return int(operations.size()); }
    AIMSMeasurementOperation* getOperationFromList(long i) const override
    {
        return i >= 0 && i < long(operations.size()) ? operations[size_t(i)].get() : nullptr;
    }
    std::vector<std::unique_ptr<Operation>> operations;
    std::vector<std::unique_ptr<Feature>> features;
};

struct MeasPoints : AIMSMeasPoints {
    int addNewMeasPoint(AIMSVec3d* point) override
    {
        // Takes ownership of the point, so the caller must allocate it with new and must not
        // delete it.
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
    // Set by the matching setter in Recorded and by nothing else. A hole or surface gets its
    // measured point as it is created, and hasMeasured still stays false until setMeasuredPoint is
    // called.
    bool hasMeasured = false, hasNominal = false, hasDeviation = false;
    double deviation = 0.0, nominalDiameter = 0.0, measuredDiameter = 0.0;
    AIMSVec3d nominalAxis, measuredAxis;
    bool calculated = false;
    std::string timeStamp;
    std::unique_ptr<MeasPoints> list;
};

// Puts the same recording setters on top of each measurement interface, so the point, hole and
// surface kinds differ only in their base. Each setter stores its values and then yields 0 through
// the comma operator.
template <class Base> struct Recorded : Base {
    int setMeasuredPoint(double x, double y, double z) override
    {
        return data.measured = {x, y, z}, data.hasMeasured = true, 0;
    }
    int setNomPoint(double x, double y, double z) override { return data.nominal = {x, y, z}, data.hasNominal = true, 0; }
    int setDev(double d) override { return data.deviation = d, data.hasDeviation = true, 0; }
    // Leaves hasDeviation alone: that flag tells of the scalar deviation given to setDev.
    int setDevVec(double x, double y, double z) override { return data.deviationVector = {x, y, z}, 0; }
    int setTimeStamp(const char* text) override { return data.timeStamp = text, 0; }
    AIMSMeasPoints* getMeasPoints() override { return data.list.get(); }
    // A second call replaces the list and destroys the earlier one with its points, so a pointer
    // from the first call is then dangling. Before any call getMeasPoints returns null.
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
    AIMSMeasurementFeature* findFeature(const char* wanted) override
    {
        // Compares whole names, case included, and returns the first match in the order the
        // features were added. With duplicate names the later ones can't be found this way.
        for (auto& feature : plan.features)
            if (feature->name == wanted)
                return feature.get();
        return nullptr;
    }
    // Common path of the three addNew calls: it makes the measurement, stamps it with the current
    // feature's name and its kind, and keeps it. The name is copied now, so selecting another
    // feature later doesn't change earlier records; with no feature selected it is empty.
    template <class M> M* Add(int kind)
    {
        auto* made = new M;
        made->data.feature = current ? current->name : "";
        made->data.kind = kind;
        owned.emplace_back(made);
        // Points inside an object that owned keeps on the heap. Growth of either vector moves
        // pointers and not the measurement, so the address stays valid as long as the piece.
        measurements.push_back(&made->data);
        return made;
    }
    AIMSPointMeasurement* addNewPointMeas(bool) override { return Add<PointMeasurement>(AIMS_FEATURE_POINT); }
    // Records only the named arguments. The unnamed vectors are dropped, so data.nominal stays as
    // it was until setNomPoint is called.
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
    // The model's plan by reference: features added after the piece was created are found as well.
    Plan& plan;
    Feature* current = nullptr;
    std::vector<std::unique_ptr<AIMSFeatureMeasurement>> owned;
    std::vector<Measurement*> measurements;
    std::string deviceId, deviceName, software;
    // Stays at -1.0 until the accuracy is written, which lets a test tell an unset value from an
    // accuracy of 0.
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
        // With makePieces off the call yields null and adds nothing, which lets a test drive the
        // program's failure path.
        if (!makePieces)
            return nullptr;
        pieces.push_back(std::make_unique<Piece>(name, plan));
        return pieces.back().get();
    }
    AIMSMeasurementPiece* findPiece(const char* name, int*) override
    {
        // Names listed in existingPieces are matched first and all share the one stand piece,
        // whose own name remains "existing". Pieces made by createPiece are looked up after that.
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
        // Selects the feature on the newest piece alone, so createPiece has to come first; without
        // a piece the call does nothing and still returns 0. The cast relies on the feature being
        // one of this plan's. The stand piece is not reached from here.
        if (!pieces.empty())
            pieces.back()->current = static_cast<Feature*>(feature);
        return 0;
    }
    AIMSMeasurementPlan* getMasterMeasurementPlan() override { return &plan; }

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

    // Must be declared before stand and pieces: both hold a reference to it, and members are
    // destroyed in reverse order.
    Plan plan;
    Piece stand{"existing", plan};
    std::vector<std::string> existingPieces;
    std::vector<std::unique_ptr<Piece>> pieces;
    std::string readFrom;
    int readResult = 0, writeResult = 0, writes = 0;
    bool makePieces = true;
    bool freed = false;
};

// Hands out the one model of the test, installed while it lives.
struct Library : AimsLibrary {
    // The model member is already built when this body runs, so the program can't meet a half-made
    // one.
    Library() { AimsLibrary::Install(this); }
    // Uninstalls before the model is destroyed. It installs null whatever is current, so the
    // lifetimes of two Library objects must not overlap.
    ~Library() override { AimsLibrary::Install(nullptr); }
    AIMSCadModel* CreateCadModel(int*) override { return &model; }
    void FreeModel(AIMSCadModel* freed) override
    {
        // Only notes the release. The model is a member and must not be deleted, and the test can
        // still read its records afterwards.
        if (freed == &model)
            model.freed = true;
    }
    int GetMeasMetric() override { return metric; }
    Model model;
    int metric = AIMS_METRIC_MILLIMETRES;
};

} // namespace fake_aims
