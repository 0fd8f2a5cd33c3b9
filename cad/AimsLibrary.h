#pragma once
// The AIMS probe system's TDF library, as this program calls it: a CAD model read from a TDF
// directory, its master measurement plan, and the measurement pieces the program adds and writes
// back. The library itself is outside this program: libAIMSAPI.so in the folder that the setting
// "AIMSLibraryFolder" of [Translators] names, loaded when a model is first asked for and kept loaded;
// its entry point AIMSGetLibrary hands out its AimsLibrary. Without one the library counts as not
// installed: no model can be made.
// Conventions: counts are int, lists are read with a 0-based long index (null outside), status
// results are 0 on success, names are narrow text that the library keeps. Getters with a
// pointer-to-pointer argument return 0 on success and point it at storage the library keeps; boolean
// queries answer a char, non-zero for true. Arrays handed out (knots, control points) are given
// back through AIMSCadModel::freeAIMS.

class AIMSVec3d
{
public:
    AIMSVec3d() = default;
    AIMSVec3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    double x = 0.0, y = 0.0, z = 0.0;
};

// The kinds of CAD geometry (getPrimType).
enum AIMSPrimType { AIMS_PRIM_CYLINDER = 2, AIMS_PRIM_HOLE = 3, AIMS_PRIM_POINT = 7, AIMS_PRIM_TRIM_SURF = 10 };
// The kinds of measurement feature (getFeatureType) the export writes, and the view-only kind.
enum AIMSFeatureType {
    AIMS_FEATURE_SURFACE = 1,
    AIMS_FEATURE_POINT = 4,
    AIMS_FEATURE_CYLINDER = 5,
    AIMS_FEATURE_HOLE = 6,
    AIMS_FEATURE_VIEW_ONLY = 16
};
// The kinds of GD&T feature (AIMSGDTFeature::getFeatureType).
enum AIMSGDTKind { AIMS_GDT_DATUM = 71003, AIMS_GDT_TOLERANCE = 71005, AIMS_GDT_DIMENSION = 71009 };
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

class AIMSBsplineSurface
{
public:
    virtual ~AIMSBsplineSurface() = default;
    // Orders, control point counts (nU, nV), two arrays this program does not read, the Cartesian
    // control points (x, y, z each, U varying fastest), the homogeneous ones (x·w, y·w, z·w, w), the
    // rationality flag (1 plain, 2 rational), the point dimension and two integers not read. The
    // four arrays are handed out.
    virtual int getBsplineSurfData(int& orderU, int& orderV, int& numU, int& numV, double*& unusedU,
                                   double*& unusedV, double*& cartesian, double*& homogeneous, int& rational,
                                   int& dimension, int& unusedA, int& unusedB) = 0;
    virtual int getOrderU() const = 0;
    virtual int getOrderV() const = 0;
    virtual int getNumVertU() const = 0;
    virtual int getNumVertV() const = 0;
    // Number of control points plus order values, handed out.
    virtual double* getKnotU() = 0;
    virtual double* getKnotV() = 0;
};

class AIMSCadSurface
{
public:
    virtual ~AIMSCadSurface() = default;
    virtual AIMSBsplineSurface* getBsplineSurf() = 0;
};

class AIMSBsplineCurve
{
public:
    virtual ~AIMSBsplineCurve() = default;
    // Order, an integer not read, an array handed out and not read, the Cartesian control points
    // (dimension values each), the homogeneous ones (dimension values and the weight), the
    // rationality flag (1 plain, 2 rational), the dimension (2 or 3) and the closing flag (0: the
    // first control point is to be repeated at the end). The three arrays are handed out.
    virtual int getBsplineCurveData(int& order, int& unused, double*& unusedArray, double*& cartesian,
                                    double*& homogeneous, int& rational, int& dimension, int& closed) = 0;
    virtual int getOrder() const = 0;
    virtual int getNumVert() const = 0;
    // Number of control points plus order values, handed out.
    virtual double* getKnotVector() = 0;
};

class AIMSCadCurve
{
public:
    virtual ~AIMSCadCurve() = default;
    virtual AIMSBsplineCurve* getBsplineCurve() = 0;
};

// A trimmed B-spline face: its surface and its trim curves in the surface's parameter plane.
class AIMSCadFace : public AIMSCadPrimitive
{
public:
    virtual AIMSCadSurface* getSurface() = 0;
    virtual int getNumTrimCurves() const = 0;
    virtual AIMSCadCurve* getCurveFromTrimList(long index) const = 0;
};

class AIMSSubCadModel
{
public:
    virtual ~AIMSSubCadModel() = default;
    virtual int getNumPoints() const = 0;
    virtual AIMSCadPoint* getPointFromList(long index) const = 0;
    virtual int getNumFaces() const = 0;
    virtual AIMSCadFace* getFaceFromList(long index) const = 0;
    virtual int getNumHolesACR() const = 0;
    virtual AIMSCadHoleACR* getHoleACRFromList(long index) const = 0;
    virtual int getNumCylinders() const = 0;
    virtual AIMSCadCylinder* getCylinderFromList(long index) const = 0;
};

class AIMSMeasLocations
{
public:
    virtual ~AIMSMeasLocations() = default;
    virtual int getNumMeasPointVectors() const = 0;
};

class AIMSMeasurementFeature
{
public:
    virtual ~AIMSMeasurementFeature() = default;
    // Null when the plan gives none.
    virtual const char* getFeatureName() const = 0;
    virtual int getFeatureType() const = 0;
    virtual int getNumGeometry() const = 0;
    virtual AIMSCadPrimitive* getGeometryFromList(long index) const = 0;
    // Values in the TDF's unit, in storage the library keeps (the import scales them in place).
    virtual int getNominalValue(double** value) = 0;
    virtual int getUpperTolerance(double** value) = 0;
    virtual int getLowerTolerance(double** value) = 0;
    virtual int getNumberOfProbing(long** value) = 0;
    virtual AIMSMeasLocations* getMeasLocations() = 0;
    virtual int getComments(char** text) = 0;
    virtual int getMeasDeviceProfile(char** text) = 0;
    virtual int getTDFUseFlag(long** value) = 0;
};

class AIMSGDTFeature
{
public:
    virtual ~AIMSGDTFeature() = default;
    virtual const char* getGDTFeatureName() const = 0;
    virtual int getNumFeatures() const = 0;
    virtual AIMSMeasurementFeature* getFeatureFromList(long index) const = 0;
    // AIMSGDTKind; the object is of the class its kind names.
    virtual int getFeatureType() const = 0;
    virtual int getGDTFeatureComment(char** text) = 0;
};

class AIMSGDTDatumTarget
{
public:
    virtual ~AIMSGDTDatumTarget() = default;
    virtual int getTargetIndex() const = 0;
    virtual int getNumGeometry() const = 0;
    virtual AIMSCadPrimitive* getGeometryFromList(long index) const = 0;
};

class AIMSGDTDatumFeature : public AIMSGDTFeature
{
public:
    // Null when the datum has none.
    virtual const char* getDatumLabel() const = 0;
    virtual int getDatumType() const = 0;
    virtual int getNumTargets() const = 0;
    virtual AIMSGDTDatumTarget* getTargetFromList(long index) const = 0;
};

class AIMSTolValue
{
public:
    virtual ~AIMSTolValue() = default;
    virtual double getValue() const = 0;
};

class AIMSDatumFeatureRef
{
public:
    virtual ~AIMSDatumFeatureRef() = default;
    virtual AIMSGDTDatumFeature* getGDTDatumFeature() const = 0;
    virtual int getNumModifiers() const = 0;
    virtual int getModifiersFromList(long index) const = 0;
};

class AIMSDatumRef
{
public:
    virtual ~AIMSDatumRef() = default;
    virtual int getDatumType() const = 0;
    virtual char isSingleDatumRef() const = 0;
    virtual AIMSDatumFeatureRef* getFirstDatumFeatRef() const = 0;
    virtual AIMSDatumFeatureRef* getSecondDatumFeatRef() const = 0;
};

class AIMSControlFrameTolReq
{
public:
    virtual ~AIMSControlFrameTolReq() = default;
    virtual int getZoneShape() const = 0;
    virtual AIMSTolValue* getTolValue() const = 0;
    virtual int getNumTolModifiers() const = 0;
    virtual int getTolModifiersFromList(long index) const = 0;
    virtual int getNumMaterialModifiers() const = 0;
    virtual int getMaterialModifiersFromList(long index) const = 0;
    virtual AIMSDatumRef* getPrimaryDatumRef() const = 0;
    virtual AIMSDatumRef* getSecondaryDatumRef() const = 0;
    virtual AIMSDatumRef* getTertiaryDatumRef() const = 0;
};

class AIMSFeatureControlFrame
{
public:
    virtual ~AIMSFeatureControlFrame() = default;
    virtual int getCharacteristic() const = 0;
    virtual int getNumCFrameTolReq() const = 0;
    virtual AIMSControlFrameTolReq* getCFrameTolReqFromList(long index) const = 0;
};

class AIMSGDTToleranceFeature : public AIMSGDTFeature
{
public:
    virtual int getGDTFeatureType() const = 0;
    // Null when the feature has none.
    virtual const char* getNotation() const = 0;
    virtual int getNumControlFrames() const = 0;
    virtual AIMSFeatureControlFrame* getControlFrameFromList(long index) const = 0;
};

class AIMSGDTDimensionFeature : public AIMSGDTFeature
{
public:
    virtual double getNominalValue() const = 0;
    virtual double getUpperTol() const = 0;
    virtual double getLowerTol() const = 0;
    virtual int getSizeTolType() const = 0;
};

class AIMSMeasurementOperation
{
public:
    virtual ~AIMSMeasurementOperation() = default;
    virtual int getNumGDTFeatures() const = 0;
    virtual AIMSGDTFeature* getGDTFeatureFromList(long index) const = 0;
    virtual int getOperationNumber(char** text) = 0;
    virtual int getOperationType() const = 0;
    virtual int getComments(char** text) = 0;
    virtual int getUpperTolerance(double** value) = 0;
    virtual int getLowerTolerance(double** value) = 0;
    virtual char isSetupOperation() const = 0;
    virtual char isTargetAlignmentOperation() const = 0;
    virtual char isScanOperation() const = 0;
    virtual int getNumFeatures() const = 0;
    virtual AIMSMeasurementFeature* getFeatureFromList(long index) const = 0;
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

class AIMSComments
{
public:
    virtual ~AIMSComments() = default;
    virtual int getNumberOfCommments() const = 0;
};

class AIMSMeasurementPiece
{
public:
    virtual ~AIMSMeasurementPiece() = default;
    // What a piece read from the TDF holds (the import reports the counts).
    virtual int getNumPointMeas() const = 0;
    virtual int getNumPlaneMeas() const = 0;
    virtual int getNumCylinderMeas() const = 0;
    virtual int getNumHoleMeas() const = 0;
    virtual int getNumSlotMeas() const = 0;
    virtual int getNumSphereMeas() const = 0;
    virtual int getNumConeMeas() const = 0;
    virtual int getNumCurveMeas() const = 0;
    virtual int getNumSurfaceMeas() const = 0;
    virtual int getNumSurfaceCurveMeas() const = 0;
    virtual int getNumSurfaceEdgeMeas() const = 0;
    virtual int getNumThicknessMeas() const = 0;
    virtual int getNumTargetMeas() const = 0;
    virtual int getNumMeasuredCoordSys() const = 0;
    // Null when the piece has no comments.
    virtual AIMSComments* getCommentPointer() = 0;
    virtual int getComment(char** text, long index) = 0;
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
    // Gives back an array the library handed out.
    static void freeAIMS(void* array, int flag);
    static constexpr int kNotInstalled = -1;

    virtual int readTDFFile(const char* directory, void* reserved) = 0;
    virtual int writeTDFFile() = 0;
    virtual AIMSMeasurementPiece* createPiece(const char* name, int flag, void* first, void* second) = 0;
    virtual AIMSMeasurementPiece* findPiece(const char* name, int* error) = 0;
    virtual int setCurrentFeature(AIMSMeasurementFeature* feature) = 0;
    virtual AIMSMeasurementPlan* getMasterMeasurementPlan() = 0;
    virtual int getNumSubCadModels() const = 0;
    virtual AIMSSubCadModel* getSubModelFromList(long index) const = 0;
    virtual int getNumPieces() const = 0;
    virtual AIMSMeasurementPiece* getPieceFromList(long index) const = 0;
};

// The provider of the library: the one the outside library hands out, or one installed in its place.
class AimsLibrary
{
public:
    virtual ~AimsLibrary() = default;
    virtual AIMSCadModel* CreateCadModel(int* error) = 0;
    virtual void FreeModel(AIMSCadModel* model) = 0;
    virtual int GetMeasMetric() = 0;
    virtual void FreeArray(void* array) = 0;

    // Installs a provider in place of the outside library's (null uninstalls); the caller keeps it
    // alive while installed.
    static void Install(AimsLibrary* library);
    // The installed provider, else the outside library's, loaded now when it was not; null when neither
    // is there.
    static AimsLibrary* Installed();
};

// The outside library's entry point: its provider, which lives as long as the library is loaded.
extern "C" {
typedef AimsLibrary* (*AIMSGetLibraryEntry)();
}
