#pragma once
// The hull-bay module of a job: its analysis parameters and file paths (stored with the job), the bay
// read from the configuration file, the available sheets, and the operator's picks of the current run.
// A run: "Strakel Analysis" -> main dialog -> configuration and materials (or a single cut) -> the
// frames, clouds and surfaces picked in the view -> frame check -> export of every layer.
// All lengths are inches.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class CTDoc;
class GenVec;
class SK_AvailableMaterials;
class SKBay;

class StrakelModuleWrapper : public CObject
{
    DECLARE_DYNCREATE(StrakelModuleWrapper)
public:
    // The materials path points into the data folder. Without a document the active one is taken.
    explicit StrakelModuleWrapper(CTDoc* document = nullptr);
    StrakelModuleWrapper(const StrakelModuleWrapper&) = delete;
    StrakelModuleWrapper& operator=(const StrakelModuleWrapper&) = delete;
    ~StrakelModuleWrapper() override;

    // The start of a run: the main dialog, then the configuration and the materials (or the single-cut
    // question), then the frames, clouds and surfaces are picked in the view.
    void StartAnalysis();
    // Empties the picked frames, clouds and surfaces; single-cut mode off.
    void ResetSelections();
    // Starts the three picks in the current view, if there is one.
    void BeginBaySelection();
    // End of the picks: sorts the current selection into frames, clouds and surfaces and exports the
    // layers when the frames are as many as the configuration's T-layers; otherwise clears the bay and
    // the materials and says so.
    void CheckFramesAndExport();
    // The picked points' positions appended to the backing-bar point list of side A, B, C or D.
    void SetBackingBarPointsA() { AppendPickedPoints(m_backingBarPoints[0]); }
    void SetBackingBarPointsB() { AppendPickedPoints(m_backingBarPoints[1]); }
    void SetBackingBarPointsC() { AppendPickedPoints(m_backingBarPoints[2]); }
    void SetBackingBarPointsD() { AppendPickedPoints(m_backingBarPoints[3]); }
    // The parameters dialog; OK takes its values.
    void EditParameters();
    bool LoadMaterials(const CString& path);
    void ClearMaterials();
    bool ShowMaterials();
    bool GetLayerCutOffsets(GenVec& out) const;

    // The export of every layer of the bay (see StrakelModuleExport.cpp); false when it stopped.
    bool ExportBayLayers();
    // The T-frame at the index moved along its own Z by the offset: its XY plane is the layer's cut plane.
    Transform GetLayerCutFrame(double cutOffset, int tLayerIndex) const;
    // The first gap table of the data folder whose name holds the text after its first character; empty
    // when none does.
    CString FindGapTableFile(const CString& closureTemperatureText) const;
    // The output root, hull and bay folders made where missing; false when one cannot be made.
    bool CreateOutputFolders(const CString& hull, const CString& bay, CString& bayFolder) const;

    CTDoc* GetDocument() const { return m_pDocument; }
    SKBay& GetBay() const { return *m_pBay; }
    SK_AvailableMaterials& GetMaterials() const { return *m_pMaterials; }
    const BKWObArray<Transform>& GetTFrames() const { return m_tFrames; }
    const BKWObArray<BlobRef>& GetScanClouds() const { return m_scanClouds; }
    const BKWObArray<BlobRef>& GetSurfaces() const { return m_surfaces; }
    // Side 0 to 3 for A to D.
    const VectorArray& GetBackingBarPoints(int side) const { return m_backingBarPoints[side & 3]; }

    // Version byte 9; each field is read only from the stored version that introduced it.
    void Serialize(CArchive& ar) override;

    bool IsExporting() const { return m_bExporting; }

private:
    CTDoc* m_pDocument;
    std::unique_ptr<SKBay> m_pBay;
    std::unique_ptr<SK_AvailableMaterials> m_pMaterials;

public:
    CString m_strMaterialsPath;
    CString m_strConfigurationPath;

private:
    BKWObArray<Transform> m_tFrames; // in pick order, bottom of the bay to the top
    BKWObArray<BlobRef> m_scanClouds;
    BKWObArray<BlobRef> m_surfaces;
    VectorArray m_backingBarPoints[4]; // filled by their picks, read by nothing yet

public:
    double m_dPerimeterGap[8] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}; // Quad 1-4 X, then Quad 1-4 Y
    double m_dSpatialIncrement = 0.25;
    double m_dFilterHeight = 0.1;
    double m_dSearchCubeSize = 4.0;
    double m_dSpatialMultiplier = 0.25;
    bool m_bStoredFlag = false;   // stored, read by no computation
    double m_dStoredValue = 45.0; // stored, read by no computation
    double m_dBackingBarVerticalClearance = 0.125;
    double m_dBackingBarLateralClearance = 0.125;
    double m_dWeldBevelClearance = 0.125;
    bool m_bPrintFullText = true;
    double m_dSpacerPerimeterGap = 0.75;
    bool m_bXStaggerStartSet = false;
    bool m_bYStaggerStartSet = false;
    double m_dYStaggerStart = 0.0;
    double m_dXStaggerStart = 0.0;
    int m_nXExpansionGapPattern = 8; // 8 or 6
    int m_nYExpansionGapPattern = 8;
    bool m_bCalculateExpansionGaps = true;
    bool m_bCalculatePerimeterGaps = true;
    bool m_bUseAdaptiveFilter = true;
    double m_dAdaptiveFilterMinAngle = 2.0;
    double m_dXExpansionGapDistance = 1.5;
    double m_dYExpansionGapDistance = 1.5;
    bool m_bPromptForExtentsOverrides = false;
    bool m_bUpdateGraphicsDuringFilter = false;
    int m_nGraphicsUpdatePoints = 50;
    bool m_bSingleCutMode = false; // not stored
    CString m_strSingleCutCollection = "Closure Plate";

private:
    void AppendPickedPoints(VectorArray& points);

    bool m_bExporting = false;
};
