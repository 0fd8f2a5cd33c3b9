#pragma once
// The program's door to the 3D-PDF toolkit: finds and loads the toolkit library, loads a CAD file on a
// worker thread and walks the loaded PRC model into the current job (B-rep models as trimmed surfaces,
// markups as annotations).
#include "cad/pdf3d/A3DApi.h"
#include "cad/pdf3d/IwPRCIO.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Log.h"
#include "olmarek/Transform.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class APEXEntityBase;
class IwBrepConstructor;
class IwContext;
struct IwNurbsCurveData;
struct IwNurbsSurfaceData;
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

// What the topology builder keeps while it builds one B-rep.
struct TopoBuildContext
{
    double scale = 1.0; // model unit to job unit: every coordinate and tolerance is multiplied by it
    const A3DEntity* currentShell = nullptr;
    int shellIndex = 0;
    int multiplePartners = 0; // set once a coedge had more than one partner; never cleared
    // Kernel vertices and edges made for toolkit vertices and coedges; shared within one shell only.
    std::unordered_map<const A3DEntity*, int> vertices;
    std::unordered_map<const A3DEntity*, int> edges;
    // The index, within its shell, of the face holding each coedge met so far.
    std::unordered_map<const A3DEntity*, int> coedgeFaces;
    // The toolkit's persistent id of each face made, by the face id it was given.
    std::unordered_map<uint32_t, uint32_t> persistentIds;
};

// Only a regular file in the folder the settings name is loaded; without one Initialize fails,
// saying the toolkit is not installed. A stop is heeded while the file loads: the loader cannot be
// interrupted, so the stop waits for it and throws its model away. A walk that fails part way keeps
// what it added to the job.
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
        void OnFace() override;
        ~ImportHelper() override;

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
    int ImportPartDefinition(const A3DEntity* part, const A3DEntity* parent, double scale, const CString& prefix,
                             CString& error);
    int ImportRepresentationItem(const A3DEntity* item, const A3DEntity* parent, double scale,
                                 const CString& prefix, CString& error);
    int ImportRepresentationItemSet(const A3DEntity* set, const A3DEntity* parent, APEXEntityBase& setEntity,
                                    const CString& graphName, double scale, const CString& prefix, CString& error);

    // ---- views and annotations (1 to go on, 0 to stop the import) ----
    int ImportView(const A3DEntity* view, const A3DEntity* parent, double scale, const CString& prefix,
                   CString& error);
    int LogFilter(const A3DEntity* filter, const A3DEntity* parent, double scale, const CString& prefix,
                  CString& error);
    int ImportAnnotationEntity(const A3DEntity* annotation, const A3DEntity* parent, double scale,
                               const CString& prefix, CString& error);
    int ImportAnnotationSet(const A3DEntity* set, const A3DEntity* parent, double scale, const CString& prefix,
                            CString& error);
    int ImportAnnotationReference(const A3DEntity* reference, const A3DEntity* parent, double scale,
                                  const CString& prefix, CString& error);
    int ImportAnnotationItem(const A3DEntity* annotation, const A3DEntity* parent, double scale,
                             const CString& prefix, CString& error);
    int ImportLeader(const A3DEntity* leader, const A3DEntity* parent, double scale, const CString& prefix,
                     CString& error, BKWObArray<PRCMarkupItem>& leaderItems);
    // Appends the persistent ids of the faces that the linked item refers to.
    int ImportLinkedItem(const A3DEntity* linkedItem, CDWordArray& faceIds, const CString& prefix, CString& error);
    // The persistent id of the B-rep's face number index (counted across connexes and shells).
    static bool FindFacePersistentId(const A3DTopoBrepDataData& brep, uint32_t index, uint32_t& persistentId);
    // The class of the annotation made for a markup of this type and subtype; null for none.
    static const char* AnnotationClassName(int32_t type, int32_t subType);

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
    // The B-rep of faces bounded by loops, built by the topology builder and placed by the item.
    bool BuildTrimmedBrep(const A3DEntity* brepData, APEXEntityBase& item, double tolerance,
                          std::unique_ptr<IwBrep>& brep);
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

    // ---- the topology builder: PRC topology into a kernel B-rep (1 on success, 0 with error set) ----
    // The whole B-rep data; tolerance is the B-rep's in model units.
    int BuildBrep(const A3DEntity* brepData, double scale, double tolerance, IwBrep& brep, CString& error,
                  TopoBuildContext* built = nullptr);
    // Whether a face of the B-rep data is bounded by loops.
    static bool HasBoundedFaces(const A3DEntity* brepData);
    int BuildConnex(TopoBuildContext& build, const A3DEntity* connex, IwContext& context, IwBrep& brep,
                    IwBrepConstructor& constructor, CString& error);
    int BuildShell(TopoBuildContext& build, const A3DEntity* shell, IwContext& context,
                   IwBrepConstructor& constructor, CString& error);
    int MapShellCoedges(const A3DTopoShellData& shell, std::unordered_map<const A3DEntity*, int>& map,
                        CString& error);
    int BuildFace(TopoBuildContext& build, const A3DEntity* face, uint8_t orientation, IwContext& context,
                  IwBrepConstructor& constructor, CString& error);
    int BuildLoop(TopoBuildContext& build, const A3DEntity* loop, IwContext& context, IwBrepConstructor& constructor,
                  CString& error);
    int BuildCoedge(TopoBuildContext& build, uint8_t loopOrientation, const A3DEntity* coedge, IwContext& context,
                    IwBrepConstructor& constructor, CString& error);
    int MakeNurbsSurface(const A3DEntity* surface, double scale, IwContext& context, IwNurbsSurfaceData& made,
                         CString& error);
    int MakeNurbsCurve(const A3DEntity* curve, int dimension, double scale, IwContext& context,
                       IwNurbsCurveData& made, CString& error);
    // The vertex's point and tolerance in model units.
    int ReadTopoVertex(const A3DEntity* vertex, IwVector3d& point, double& tolerance, CString& error);
    static bool IsShellClosed(const A3DEntity* shell);
    // The vertex of a loop that is only a vertex, or null.
    static const A3DEntity* FindLoopVertex(const A3DTopoLoopData& loop);
    int CollectNeighbourRing(const A3DEntity* coedge, const A3DEntity* start, std::vector<const A3DEntity*>& ring,
                             CString& error);
    // The coedges of the coedge's neighbour ring that lie in faces already mapped, in ring order.
    int FindPartnerCoedges(const A3DEntity* coedge, const std::unordered_map<const A3DEntity*, int>& coedgeFaces,
                           std::vector<const A3DEntity*>& partners, CString& error);
    void TopoCallFailed(CString& error, const char* message, A3DStatus status, int line);
    void TopoCheckFailed(CString& error, const char* message, int line);

    // Counting pass for the progress display.
    bool CountModelFile(const A3DEntity* modelFile);
    bool CountProductOccurrence(const A3DEntity* occurrence);
    bool CountPartDefinition(const A3DEntity* part);
    bool CountRepresentationItem(const A3DEntity* item);

    // Sets error to a failed call's text and logs it.
    void CallFailed(CString& error, const char* message, A3DStatus status, int line);
    void CheckFailed(CString& error, const char* message, int line);

    std::unique_ptr<ImportHelper> m_helper;

private:
    static int LoadWorkerThread(void* block);
    bool LoadModel(const CString& path, const CString& settingsPath, const CString& multiModelPath,
                   A3DEntity*& model, A3DStatus& status, CString& error);

    bool m_initialized = false;

public:
    Log m_textLog;
    Log m_graphLog;
    Log m_topologyLog;

private:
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

// Each shell of the B-rep that can be read, connex by connex; what cannot be read is passed over.
// Stops when `visit` answers false; answers whether the walk ran to its end.
template <class Visit> bool ForEachReadableShell(const A3DTopoBrepDataData& brep, Visit visit)
{
    for (uint32_t c = 0; c < A3DListSize(brep.m_uiConnexSize, brep.m_ppConnexes); ++c) {
        auto connex = A3DRecord<A3DTopoConnexData>();
        if (A3DApi.A3DTopoConnexGet(brep.m_ppConnexes[c], &connex) != A3D_SUCCESS)
            continue;
        APEXEntityDataHolder connexHolder(A3DApi.A3DTopoConnexGet, &connex);
        for (uint32_t s = 0; s < A3DListSize(connex.m_uiShellSize, connex.m_ppShells); ++s) {
            auto shell = A3DRecord<A3DTopoShellData>();
            if (A3DApi.A3DTopoShellGet(connex.m_ppShells[s], &shell) != A3D_SUCCESS)
                continue;
            APEXEntityDataHolder shellHolder(A3DApi.A3DTopoShellGet, &shell);
            if (!visit(shell))
                return false;
        }
    }
    return true;
}
