#pragma once
// The program's text point import: decides from the chosen format what the lines become (points,
// vectors, planes, cloud points, measurements of a new XYZ instrument or frames) and builds one
// item of the job per line read.
#include "olmarek/Transform.h"
#include "quillon/TextImport.h"

class Blob;
class Cloud;
class Collection;
class Container;
class CTDoc;
class Instrument;
class TextImportClouds;
class VectorContainer;

class VXTextImport : public TextImport
{
    DECLARE_DYNAMIC(VXTextImport)
public:
    explicit VXTextImport(Collection* collection);

    // The source's unit from the job's length unit.
    void SetUnitsFromJob();
    int ImportNow() override;
    int ProcessEntity(const TextImportEntity& entity) override;

    // What the import makes; set by ImportNow.
    bool m_bPoints = false;
    bool m_bVectors = false;
    bool m_bPlanes = false;
    bool m_bCloudPoints = false;
    bool m_bMeasurements = false;
    bool m_bFrames = false;
    bool m_bWithWeights = false;

    Blob* m_pTarget = nullptr;
    Instrument* m_pInstrument = nullptr;
    CString m_strPointName = "P0";
    // Display size of the next plane (job units).
    double m_dPlaneSize = 0;
    Collection* m_pCollection;

private:
    void DecideKind();
    void MakeObjectNameUnique();
    // The point group, vector group or cloud of the object name; null when none can be made.
    Blob* FindOrCreateTarget();
    // Sets what every entity of one import reads, from the target found.
    void PrepareEntities(CTDoc& document);
    void Log(int result);

    void AddPoint(const TextImportFormat& format, const TextImportEntity& entity, const Vector& world);
    void AddVector(const TextImportFormat& format, const TextImportEntity& entity, const Vector& world);
    void AddPlane(const TextImportEntity& entity, const Vector& world);
    void AddCloudPoint(const TextImportFormat& format, const TextImportEntity& entity, const Vector& world);
    void AddMeasurement(const TextImportEntity& entity, const Vector& working);
    void AddFrame(const TextImportEntity& entity, const Vector& working);

    // What every entity of one import reads, set by ImportNow before the first.
    const TextImportFormat* m_pFormat = nullptr;
    CTDoc* m_pDocument = nullptr;
    double m_dMetresPerJobUnit = 1;
    Transform m_working;
    Container* m_pGroup = nullptr;
    VectorContainer* m_pVectorGroup = nullptr;
    Cloud* m_pCloud = nullptr;
    TextImportClouds* m_pGroupClouds = nullptr;
};
