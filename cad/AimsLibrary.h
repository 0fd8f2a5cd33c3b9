#pragma once
// The AIMS probe system's TDF library, as this program calls it: a CAD model read from a TDF
// directory, its master measurement plan, and the measurement pieces the program adds and writes
// back. The library itself is a Windows library outside this program; a build provides it by
// installing an AimsLibrary. Without one the library counts as not installed: no model can be made.
// Conventions: counts are int, lists are read with a 0-based long index (null outside), status
// results are 0 on success, names are narrow text that the library keeps.

class AIMSVec3d
{
public:
    AIMSVec3d() = default;
    AIMSVec3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    double x = 0.0, y = 0.0, z = 0.0;
};

// The kinds of CAD geometry (getPrimType).
enum AIMSPrimType { AIMS_PRIM_CYLINDER = 2, AIMS_PRIM_HOLE = 3, AIMS_PRIM_POINT = 7 };
// The kinds of measurement feature (getFeatureType) the export writes.
enum AIMSFeatureType { AIMS_FEATURE_SURFACE = 1, AIMS_FEATURE_POINT = 4, AIMS_FEATURE_CYLINDER = 5, AIMS_FEATURE_HOLE = 6 };
// The TDF's length unit (getMeasMetric).
enum AIMSMeasMetric { AIMS_METRIC_MILLIMETRES = 1, AIMS_METRIC_INCHES = 2 };

class AIMSCadPrimitive
{
public:
    virtual ~AIMSCadPrimitive() = default;
    virtual int getPrimType() const = 0;
};

class AIMSCadPoint : public AIMSCadPrimitive
{
public:
    virtual int getPoint(double& x, double& y, double& z) const = 0;
};

class AIMSCadHoleACR : public AIMSCadPrimitive
{
public:
    virtual double getCenterX() const = 0;
    virtual double getCenterY() const = 0;
    virtual double getCenterZ() const = 0;
    virtual double getAxisX() const = 0;
    virtual double getAxisY() const = 0;
    virtual double getAxisZ() const = 0;
    virtual double getDiameter() const = 0;
    virtual double getRadius() const = 0;
    virtual double getHeight() const = 0;
    virtual AIMSVec3d getCenter() const = 0;
    virtual AIMSVec3d getAxis() const = 0;
};

class AIMSCadCylinder : public AIMSCadPrimitive
{
public:
    virtual double getBottomX() const = 0;
    virtual double getBottomY() const = 0;
    virtual double getBottomZ() const = 0;
    virtual double getAxisX() const = 0;
    virtual double getAxisY() const = 0;
    virtual double getAxisZ() const = 0;
    virtual double getDiameter() const = 0;
    virtual double getRadius() const = 0;
    virtual double getHeight() const = 0;
    virtual AIMSVec3d getCenter() const = 0;
    virtual AIMSVec3d getAxis() const = 0;
};

class AIMSMeasurementFeature
{
public:
    virtual ~AIMSMeasurementFeature() = default;
    virtual const char* getFeatureName() const = 0;
    virtual int getFeatureType() const = 0;
    virtual int getNumGeometry() const = 0;
    virtual AIMSCadPrimitive* getGeometryFromList(long index) const = 0;
};

class AIMSGDTFeature
{
public:
    virtual ~AIMSGDTFeature() = default;
    virtual const char* getGDTFeatureName() const = 0;
    virtual int getNumFeatures() const = 0;
    virtual AIMSMeasurementFeature* getFeatureFromList(long index) const = 0;
};

class AIMSMeasurementOperation
{
public:
    virtual ~AIMSMeasurementOperation() = default;
    virtual int getNumGDTFeatures() const = 0;
    virtual AIMSGDTFeature* getGDTFeatureFromList(long index) const = 0;
};

class AIMSMeasurementPlan
{
public:
    virtual ~AIMSMeasurementPlan() = default;
    virtual int getNumOperations() const = 0;
    virtual AIMSMeasurementOperation* getOperationFromList(long index) const = 0;
};

class AIMSMeasPoints
{
public:
    virtual ~AIMSMeasPoints() = default;
    // The library keeps the vector.
    virtual int addNewMeasPoint(AIMSVec3d* point) = 0;
};

class AIMSFeatureMeasurement
{
public:
    virtual ~AIMSFeatureMeasurement() = default;
    virtual int setMeasuredPoint(double x, double y, double z) = 0;
    virtual int setNomPoint(double x, double y, double z) = 0;
    virtual int setDev(double deviation) = 0;
    virtual int setDevVec(double x, double y, double z) = 0;
    virtual int setTimeStamp(const char* text) = 0;
    virtual AIMSMeasPoints* getMeasPoints() = 0;
    virtual AIMSMeasPoints* addNewMeasPoints() = 0;
};

class AIMSPointMeasurement : public AIMSFeatureMeasurement
{
};

class AIMSHoleMeasurement : public AIMSFeatureMeasurement
{
public:
    virtual int setCalculatedAttributes() = 0;
};

class AIMSSurfaceMeasurement : public AIMSFeatureMeasurement
{
};

class AIMSMeasurementPiece
{
public:
    virtual ~AIMSMeasurementPiece() = default;
    virtual AIMSMeasurementFeature* findFeature(const char* name) = 0;
    virtual AIMSPointMeasurement* addNewPointMeas(bool flag) = 0;
    virtual AIMSHoleMeasurement* addNewHoleMeas(AIMSVec3d nominalCenter, AIMSVec3d nominalAxis, AIMSVec3d nominalExtra,
                                                double nominalDiameter, AIMSVec3d measuredCenter,
                                                AIMSVec3d measuredAxis, AIMSVec3d measuredExtra,
                                                double measuredDiameter, int* error, bool flag) = 0;
    virtual AIMSSurfaceMeasurement* addNewSurfaceMeas(AIMSVec3d nominal, AIMSVec3d normal, AIMSVec3d measured,
                                                      int* error, bool flag) = 0;
    virtual int setMeasurementDeviceID(const char* text) = 0;
    virtual int setMeasurementDeviceName(const char* text) = 0;
    virtual int setMeasurementDeviceSoftware(const char* text) = 0;
    virtual int setMeasurementDeviceAccuracy(double accuracy) = 0;
};

class AIMSCadModel
{
public:
    virtual ~AIMSCadModel() = default;

    // A new empty model, or null (error holds the library's code; no library installed gives
    // kNotInstalled).
    static AIMSCadModel* createCadModel(int* error);
    static void freeAIMSModel(AIMSCadModel* model);
    // The length unit of the TDF read last.
    static int getMeasMetric();
    static constexpr int kNotInstalled = -1;

    virtual int readTDFFile(const char* directory, void* reserved) = 0;
    virtual int writeTDFFile() = 0;
    virtual AIMSMeasurementPiece* createPiece(const char* name, int flag, void* first, void* second) = 0;
    virtual AIMSMeasurementPiece* findPiece(const char* name, int* error) = 0;
    virtual int setCurrentFeature(AIMSMeasurementFeature* feature) = 0;
    virtual AIMSMeasurementPlan* getMasterMeasurementPlan() = 0;
};

// The provider of the library: the program's build installs none; a test installs its own.
class AimsLibrary
{
public:
    virtual ~AimsLibrary() = default;
    virtual AIMSCadModel* CreateCadModel(int* error) = 0;
    virtual void FreeModel(AIMSCadModel* model) = 0;
    virtual int GetMeasMetric() = 0;

    // Installs the provider (null uninstalls); the caller keeps it alive while installed.
    static void Install(AimsLibrary* library);
    static AimsLibrary* Installed();
};
