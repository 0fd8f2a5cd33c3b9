#include "hullbay/StrakelModuleWrapper.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "hullbay/dialogs/DStrakelMainDialog.h"
#include "hullbay/dialogs/DStrakelNoConfigSingleCutPlaneOptions.h"
#include "hullbay/dialogs/DStrakelParameters.h"
#include "hullbay/model/SKBay.h"
#include "hullbay/model/SKBayFileImporter.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"
#include "view/CTView.h"

IMPLEMENT_DYNCREATE(StrakelModuleWrapper, CObject)

namespace
{

// A bool is one byte, true when non-zero.
void SerializeField(CArchive& ar, bool& flag)
{
    if (ar.IsStoring()) {
        ar << BYTE(flag ? 1 : 0);
    } else {
        BYTE value;
        ar >> value;
        flag = value != 0;
    }
}

template <class T> void SerializeField(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

} // namespace

namespace
{

// The completions of the module's selection modes.
const bool g_strakelModeBodiesRegistered = [] {
    auto wrapperOf = [](SelectionBodyCall& call) { return call.doc.m_pStrakelModule.get(); };
    SelectionBodies::Register("StrakelModuleWrapper::OnSelectStrakelFramesBottomToTop",
                              [wrapperOf](SelectionBodyCall& call) {
                                  if (StrakelModuleWrapper* wrapper = wrapperOf(call))
                                      wrapper->CheckFramesAndExport();
                              });
    const char* sides[] = {"A", "B", "C", "D"};
    void (StrakelModuleWrapper::*setters[])() = {
        &StrakelModuleWrapper::SetBackingBarPointsA, &StrakelModuleWrapper::SetBackingBarPointsB,
        &StrakelModuleWrapper::SetBackingBarPointsC, &StrakelModuleWrapper::SetBackingBarPointsD};
    for (int side = 0; side < 4; ++side)
        SelectionBodies::Register(CString("StrakelModuleWrapper::OnPointsForBackingBar") + sides[side],
                                  [wrapperOf, setter = setters[side]](SelectionBodyCall& call) {
                                      if (StrakelModuleWrapper* wrapper = wrapperOf(call))
                                          (wrapper->*setter)();
                                  });
    return true;
}();

void ShowError(const CString& text)
{
    AfxMessageBox(text, MB_ICONERROR);
}

} // namespace

StrakelModuleWrapper::StrakelModuleWrapper(CTDoc* document)
    : m_pDocument(document ? document : GetCurrentDoc()), m_pBay(std::make_unique<SKBay>()),
      m_pMaterials(std::make_unique<SK_AvailableMaterials>()),
      m_strMaterialsPath(platform::AppFolderPath(platform::AppFolder::Data) +
                         "Strakel/Materials/Available Materials.csv")
{
}

StrakelModuleWrapper::~StrakelModuleWrapper() = default;

void StrakelModuleWrapper::StartAnalysis()
{
    // The export lets window messages through and works on the picks and the bay: the menu waits.
    if (m_bExporting) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    ResetSelections();
    DStrakelMainDialog dialog(m_pDocument, this);
    dialog.m_strConfigurationPath = m_strConfigurationPath;
    dialog.m_strMaterialsPath = m_strMaterialsPath;
    m_pMaterials->RemoveAll();
    if (!DlgFontCode::PreModalWithFont(&dialog, DStrakelMainDialog::IDD) || dialog.DoModal() != 0)
        return;
    m_strConfigurationPath = dialog.m_strConfigurationPath;
    m_strMaterialsPath = dialog.m_strMaterialsPath;

    if (m_strConfigurationPath.IsEmpty()) {
        DStrakelNoConfigSingleCutPlaneOptions options;
        options.m_strCollectionName = m_strSingleCutCollection;
        if (!DlgFontCode::PreModalWithFont(&options, DStrakelNoConfigSingleCutPlaneOptions::IDD) ||
            options.DoModal() != IDOK)
            return;
        m_strSingleCutCollection = options.m_strCollectionName;
        m_bSingleCutMode = true;
        m_pBay->Reset();
        SKBayFileImporter().MakeSingleCutBay(*m_pBay);
        BeginBaySelection();
        return;
    }

    m_pBay->Reset();
    if (!SKBayFileImporter().ReadConfiguration(m_strConfigurationPath, *m_pBay))
        return;
    m_pMaterials->RemoveAll();
    if (!m_pMaterials->ReadFile(m_strMaterialsPath)) {
        CString message;
        message.Format(BKWLang.Get("Could not load materials from\n%s"), m_strMaterialsPath);
        ShowError(message);
        return;
    }
    BeginBaySelection();
}

void StrakelModuleWrapper::ResetSelections()
{
    m_tFrames.DeleteAll();
    m_scanClouds.DeleteAll();
    m_surfaces.DeleteAll();
    m_bSingleCutMode = false;
}

void StrakelModuleWrapper::BeginBaySelection()
{
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::StrakelModuleSelectStrakelFramesBottomToTop, nullptr, FALSE);
}

void StrakelModuleWrapper::CheckFramesAndExport()
{
    m_tFrames.DeleteAll();
    m_scanClouds.DeleteAll();
    m_surfaces.DeleteAll();
    if (!m_pDocument)
        return;
    const SelectionWrapper& selection = *m_pDocument->m_pSelection;
    const CollectionArray& database = m_pDocument->GetDatabase();
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const auto* reference = DYNAMIC_DOWNCAST(BlobRef, selection.GetSelectedRef(i));
        // A pick whose object was deleted before Enter is passed over.
        if (!reference || reference->IsKindOf(RUNTIME_CLASS(TargetRef)) || !database.IsValidBlobRef(*reference))
            continue;
        Blob* object = database.GetBlob(*reference);
        if (object->IsKindOf(RUNTIME_CLASS(Frame))) {
            const Transform placement = object->GetTransform();
            placement.Debug("Strakel T-frame");
            m_tFrames.Add(placement);
        } else if (object->IsKindOf(RUNTIME_CLASS(Cloud))) {
            m_scanClouds.Add(object->GetRef());
        } else if (object->IsKindOf(RUNTIME_CLASS(TrimmedSurf))) {
            m_surfaces.Add(object->GetRef());
        }
    }
    const int frames = int(m_tFrames.GetSize());
    if (m_pBay->tLayerIndex == frames - 1) {
        ExportBayLayers();
        return;
    }
    m_pMaterials->RemoveAll();
    const int tLayers = m_pBay->tLayerIndex + 1;
    m_pBay->Reset();
    CString message;
    message.Format(BKWLang.Get("Config file\n%s\ncalls for %d T-Layers.\nYou selected %d T-Frames.\n\nCannot "
                               "process bay data."),
                   m_strConfigurationPath, tLayers, frames);
    ShowError(message);
}

void StrakelModuleWrapper::AppendPickedPoints(VectorArray& points)
{
    if (!m_pDocument)
        return;
    const SelectionWrapper& selection = *m_pDocument->m_pSelection;
    const CollectionArray& database = m_pDocument->GetDatabase();
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i)
        if (const TargetRef& pick = *selection.pointPicks.GetAt(i); database.IsValidTargetRef(pick))
            points.Add(*database.GetTarget(pick)->GetPosition());
}

void StrakelModuleWrapper::EditParameters()
{
    DStrakelParameters dialog;
    for (int i = 0; i < 8; ++i)
        dialog.m_dPerimeterGap[i] = m_dPerimeterGap[i];
    dialog.m_dSpatialIncrement = m_dSpatialIncrement;
    dialog.m_dFilterHeight = m_dFilterHeight;
    dialog.m_dSearchCubeSize = m_dSearchCubeSize;
    dialog.m_dSpatialMultiplier = m_dSpatialMultiplier;
    dialog.m_dBackingBarVerticalClearance = m_dBackingBarVerticalClearance;
    dialog.m_dBackingBarLateralClearance = m_dBackingBarLateralClearance;
    dialog.m_dWeldBevelClearance = m_dWeldBevelClearance;
    dialog.m_nPrintFullText = m_bPrintFullText ? 1 : 0;
    dialog.m_dSpacerPerimeterGap = m_dSpacerPerimeterGap;
    dialog.m_nXStaggerStartSet = m_bXStaggerStartSet ? 1 : 0;
    dialog.m_nYStaggerStartSet = m_bYStaggerStartSet ? 1 : 0;
    dialog.m_dYStaggerStart = m_dYStaggerStart;
    dialog.m_dXStaggerStart = m_dXStaggerStart;
    dialog.m_nXExpansionGapPattern = m_nXExpansionGapPattern;
    dialog.m_nYExpansionGapPattern = m_nYExpansionGapPattern;
    dialog.m_nCalculateExpansionGaps = m_bCalculateExpansionGaps ? 1 : 0;
    dialog.m_nCalculatePerimeterGaps = m_bCalculatePerimeterGaps ? 1 : 0;
    dialog.m_nUseAdaptiveFilter = m_bUseAdaptiveFilter ? 1 : 0;
    dialog.m_dAdaptiveFilterMinAngle = m_dAdaptiveFilterMinAngle;
    dialog.m_dXExpansionGapDistance = m_dXExpansionGapDistance;
    dialog.m_dYExpansionGapDistance = m_dYExpansionGapDistance;
    dialog.m_nPromptForExtentsOverrides = m_bPromptForExtentsOverrides ? 1 : 0;
    dialog.m_nUpdateGraphicsDuringFilter = m_bUpdateGraphicsDuringFilter ? 1 : 0;
    dialog.m_nGraphicsUpdatePoints = m_nGraphicsUpdatePoints;
    if (!DlgFontCode::PreModalWithFont(&dialog, DStrakelParameters::IDD) || dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < 8; ++i)
        m_dPerimeterGap[i] = dialog.m_dPerimeterGap[i];
    m_dSpatialIncrement = dialog.m_dSpatialIncrement;
    m_dFilterHeight = dialog.m_dFilterHeight;
    m_dSearchCubeSize = dialog.m_dSearchCubeSize;
    m_dSpatialMultiplier = dialog.m_dSpatialMultiplier;
    m_dBackingBarVerticalClearance = dialog.m_dBackingBarVerticalClearance;
    m_dBackingBarLateralClearance = dialog.m_dBackingBarLateralClearance;
    m_dWeldBevelClearance = dialog.m_dWeldBevelClearance;
    m_bPrintFullText = dialog.m_nPrintFullText != 0;
    m_dSpacerPerimeterGap = dialog.m_dSpacerPerimeterGap;
    m_bXStaggerStartSet = dialog.m_nXStaggerStartSet != 0;
    m_bYStaggerStartSet = dialog.m_nYStaggerStartSet != 0;
    m_dYStaggerStart = dialog.m_dYStaggerStart;
    m_dXStaggerStart = dialog.m_dXStaggerStart;
    m_nXExpansionGapPattern = dialog.m_nXExpansionGapPattern;
    m_nYExpansionGapPattern = dialog.m_nYExpansionGapPattern;
    m_bCalculateExpansionGaps = dialog.m_nCalculateExpansionGaps != 0;
    m_bCalculatePerimeterGaps = dialog.m_nCalculatePerimeterGaps != 0;
    m_bUseAdaptiveFilter = dialog.m_nUseAdaptiveFilter != 0;
    m_dAdaptiveFilterMinAngle = dialog.m_dAdaptiveFilterMinAngle;
    m_dXExpansionGapDistance = dialog.m_dXExpansionGapDistance;
    m_dYExpansionGapDistance = dialog.m_dYExpansionGapDistance;
    m_bPromptForExtentsOverrides = dialog.m_nPromptForExtentsOverrides != 0;
    m_bUpdateGraphicsDuringFilter = dialog.m_nUpdateGraphicsDuringFilter != 0;
    m_nGraphicsUpdatePoints = dialog.m_nGraphicsUpdatePoints;
}

bool StrakelModuleWrapper::LoadMaterials(const CString& path)
{
    return m_pMaterials->ReadFile(path);
}

void StrakelModuleWrapper::ClearMaterials()
{
    m_pMaterials->RemoveAll();
}

bool StrakelModuleWrapper::ShowMaterials()
{
    return m_pMaterials->ShowList();
}

bool StrakelModuleWrapper::GetLayerCutOffsets(GenVec& out) const
{
    return m_pBay->GetLayerCutOffsets(out);
}

void StrakelModuleWrapper::Serialize(CArchive& ar)
{
    BYTE version = 9;
    SerializeField(ar, version);
    auto since = [&](int introduced, auto& field) {
        if (ar.IsStoring() || version >= introduced)
            SerializeField(ar, field);
    };
    for (double& gap : m_dPerimeterGap)
        since(0, gap);
    since(0, m_dSpatialIncrement);
    since(0, m_dFilterHeight);
    since(0, m_dSearchCubeSize);
    since(0, m_dSpatialMultiplier);
    since(0, m_bStoredFlag);
    since(0, m_dStoredValue);
    since(0, m_bPrintFullText);
    since(1, m_dBackingBarVerticalClearance);
    since(1, m_dBackingBarLateralClearance);
    since(1, m_dWeldBevelClearance);
    since(2, m_dSpacerPerimeterGap);
    since(3, m_bXStaggerStartSet);
    since(3, m_bYStaggerStartSet);
    since(3, m_dYStaggerStart);
    since(3, m_dXStaggerStart);
    since(3, m_nXExpansionGapPattern);
    since(4, m_bCalculateExpansionGaps);
    since(4, m_bCalculatePerimeterGaps);
    since(5, m_strConfigurationPath);
    since(5, m_strMaterialsPath);
    since(5, m_bUseAdaptiveFilter);
    since(5, m_dAdaptiveFilterMinAngle);
    since(6, m_nYExpansionGapPattern);
    since(7, m_dXExpansionGapDistance);
    since(7, m_dYExpansionGapDistance);
    since(8, m_bPromptForExtentsOverrides);
    since(8, m_bUpdateGraphicsDuringFilter);
    since(8, m_nGraphicsUpdatePoints);
    since(9, m_strSingleCutCollection);
}
