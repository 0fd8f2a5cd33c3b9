#pragma once
// The program's door to the 3D-PDF toolkit: finds and loads the toolkit library, loads a CAD file on a
// worker thread and walks the loaded PRC model into the current job (B-rep models as trimmed surfaces,
// markups as annotations).
#include "cad/pdf3d/A3DApi.h"
#include "cad/pdf3d/IwPRCIO.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Log.h"
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <map>
#include <memory>
#include <unordered_map>

class APEXEntityBase;
class BKWProgress;
class Blob;
class PRCMarkupItem;
class Vector;

// Import options; they reach the toolkit only as its XML settings text.
class APEXCADImportSettings : public CObject
{
    DECLARE_SERIAL(APEXCADImportSettings)
public:
    APEXCADImportSettings() = default;
    APEXCADImportSettings(const APEXCADImportSettings&) = default;
    APEXCADImportSettings& operator=(const APEXCADImportSettings&) = default;
    void Serialize(CArchive& ar) override;
    CString GetXMLSettings() const;

    int m_streamValue = 1;
    int m_compressBrep = 0;
    int m_compressBrepLevel = 0;
    int m_compressTessellation = 0;
    CString m_substitutionFont = "Myriad Pro";
    int m_alwaysSubstituteFont = 0;
    int m_importAttributes = 1;
    int m_import3DDrawings = 0;
    int m_importActiveFilter = 1;
    int m_importConstruction = 0;
    int m_importSurfaces = 1;
    int m_importText = 1;
    int m_importSolids = 1;
    int m_importWire = 1;
    int m_importHidden = 0;
    int m_centerAtOrigin = 0;
    int m_normalTolerance = 40;
    int m_surfaceTolerance = 600;
};

// Only a regular file in the folder the settings name is loaded; without one Initialize fails,
// saying the toolkit is not installed. The loader cannot be interrupted: a stop waits for it and
// throws its model away, and a walk that stops part way takes back what it added to the job.
class APEXWrapper : public CObject
{
    DECLARE_SERIAL(APEXWrapper)
public:
    using CADImportSettings = APEXCADImportSettings;

    // The progress of one run; the kernel's PRC importer reports each face it imports.
    class ImportHelper : public IwPRCIOProgressListener
    {
    public:
        explicit ImportHelper(const CADImportSettings& settings);
        ~ImportHelper() override;
        void OnFace() override;

        const CADImportSettings& m_settings;
        std::unordered_map<const A3DEntity*, int> m_visitedMarkups;
        int m_brepIndex = 0;
        int m_brepCount = 0;
        int m_faceCount = 0;
        int m_facesDone = 0;
        std::unique_ptr<BKWProgress> m_progress;
    };

    APEXWrapper();
    ~APEXWrapper() override;
    void Serialize(CArchive& ar) override;

    // Makes the library usable for this wrapper; false with the reason in error.
    bool Initialize(CString& error);
    // Imports the file into the current job; false with the reason in error. Requires Initialize.
    bool ImportCADFile(const CString& path, const CADImportSettings& settings, CString& error);

    // The file the toolkit is loaded from: the folder named by the setting, "libA3DLIB.so" in it.
    static CString LibraryPath();
    static void BindEntryPoints(void* library);

    // ---- the walk of a loaded model (traversal steps return false to stop the import) ----
    bool ImportModelFile(const A3DEntity* modelFile, CString& error);
    bool ImportProductOccurrence(const A3DEntity* occurrence, const A3DEntity* parent, const CString& prefix,
                                 CString& error);
    bool ImportEntityReference(const A3DEntity* reference, double scale, CString& name, const CString& prefix,
                               CString& error);
    bool ImportPartDefinition(const A3DEntity* part, const A3DEntity* parent, double scale, const CString& prefix,
                              CString& error);
    bool ImportRepresentationItem(const A3DEntity* item, const A3DEntity* parent, double scale,
                                  const CString& prefix, CString& error);
    bool ImportAnnotationEntity(const A3DEntity* annotation, const A3DEntity* parent, double scale,
                                const CString& prefix, CString& error);
    bool ImportView(const A3DEntity* view, const A3DEntity* parent, double scale, const CString& prefix,
                    CString& error);

    int ImportBrepModel(const A3DEntity* entity, const A3DEntity* parent, APEXEntityBase& item, double scale,
                        const CString& prefix, CString& error);
    int ImportPointSet(const A3DEntity* entity, const A3DEntity* parent, APEXEntityBase& item, double scale,
                       const CString& prefix, CString& error);
    int ReadTessellation(const A3DEntity* tessellation, const A3DEntity* parent, double scale, const CString& prefix,
                         CString& error, BKWObArray<PRCMarkupItem>& list);
    // Logs the tessellation's base data; false (with the reason) when it cannot be read.
    bool LogTessBase(const A3DEntity* tessellation, const CString& own, CString& error, int code);
    int LogTess3D(const A3DEntity* tessellation, const A3DEntity* parent, double scale, const CString& prefix,
                  CString& error);
    int LogTess3DWire(const A3DEntity* tessellation, const A3DEntity* parent, double scale, const CString& prefix,
                      CString& error);
    int ReadTopoContext(const A3DEntity* context, const A3DEntity* parent, double scale, double& contextScale,
                        double& contextTolerance, const CString& prefix, CString& error);
    void AssignLayer(int number, Blob& object);
    int ReadMarkupTessellation(const A3DEntity* tessellation, const A3DEntity* parent, double scale,
                               const CString& prefix, CString& error, BKWObArray<PRCMarkupItem>& list);

    // ---- entity services of the walk ----
    double GetCADToJobScale(double unit, const CString& prefix);
    CString GetUniqueEntityName(const A3DEntity* entity);
    bool DumpEntityBase(const A3DEntity* entity, CString& name, int& type, const CString& prefix, CString& error);
    bool PushCascadedAttributes(const A3DEntity* entity, const A3DEntity* parent, A3DEntity*& created,
                                CString& error);
    bool GetCoordinateSystemTransform(const A3DEntity* system, Transform& transform, double scale,
                                      const CString& prefix, CString& error);
    bool GetTransformation(const A3DEntity* transformation, Transform& transform, double scale,
                           const CString& prefix, CString& error);
    static Vector ToScaledVector(const A3DVector3dData& point, double scale);

    // Counting pass for the progress display.
    bool CountModelFile(const A3DEntity* modelFile);
    bool CountProductOccurrence(const A3DEntity* occurrence);
    bool CountPartDefinition(const A3DEntity* part);
    bool CountRepresentationItem(const A3DEntity* item);

    // Sets error to a failed call's text and logs it.
    void CallFailed(CString& error, const char* message, A3DStatus status, int line);
    void CheckFailed(CString& error, const char* message, int line);
    // Lets waiting messages be handled; false once the operator has asked the import to stop.
    bool Breathe();

    Log m_textLog;
    Log m_graphLog;
    Log m_topologyLog;
    std::unique_ptr<ImportHelper> m_helper;

private:
    static int LoadWorkerThread(void* block);
    bool LoadModel(const CString& path, const CString& settingsPath, const CString& multiModelPath,
                   A3DEntity*& model, A3DStatus& status, CString& error);

    bool m_initialized = false;
    std::map<const A3DEntity*, CString> m_entityNames;
    std::map<CString, const A3DEntity*> m_entitiesByName;
};

// One toolkit entity under import: its name, type, cascaded attributes, colour and placement.
class APEXEntityBase
{
public:
    explicit APEXEntityBase(APEXWrapper& owner) : m_owner(owner) {}
    virtual ~APEXEntityBase();
    APEXEntityBase(const APEXEntityBase&) = delete;
    APEXEntityBase& operator=(const APEXEntityBase&) = delete;

    bool Initialize(const A3DEntity* entity, const A3DEntity* parent, double scale, const CString& prefix,
                    CString& error);

    const A3DEntity* m_entity = nullptr;
    A3DEntity* m_cascadedAttributes = nullptr;
    CString m_name;
    int m_type = -1;
    A3DMiscCascadedAttributesData m_attributesData = A3DRecord<A3DMiscCascadedAttributesData>();
    COLORREF m_color = 0;
    Transform m_transform;
    APEXWrapper& m_owner;
    bool m_initialized = false;

private:
    void Release();
};

// Releases, at scope end, what a Get entry point allocated inside a record.
template <class GetEntryPoint, class Record>
class APEXEntityDataHolder
{
public:
    APEXEntityDataHolder(GetEntryPoint get, Record* record) : m_get(get), m_record(record) {}
    virtual ~APEXEntityDataHolder()
    {
        if (m_get)
            m_get(nullptr, m_record);
    }
    APEXEntityDataHolder(const APEXEntityDataHolder&) = delete;
    APEXEntityDataHolder& operator=(const APEXEntityDataHolder&) = delete;

private:
    GetEntryPoint m_get;
    Record* m_record;
};
