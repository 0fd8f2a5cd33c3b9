// StrakelModuleWrapper: the export of a bay's layers, from the gap-table lookup and the output folders
// to one look-ahead filter and one layer output per layer, the layers' drawings and the tooling-info
// file. Texts of the configuration that become folder and file names are made usable as one name each,
// so that no configuration can point the output elsewhere.
#include "hullbay/StrakelModuleWrapper.h"

#include "document/CTDoc.h"
#include "hullbay/filter/LookAheadFilter.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SKBay.h"
#include "hullbay/model/SK_Sheet.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/DirectoryHelpers.h"
#include "olmarek/GenVec.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"

namespace
{

bool NamesMatch(const CString& text, const char* name)
{
    return StringHelper::NameCompare(text, name) != FALSE;
}

// The text as one file or folder name.
CString AsName(const CString& text)
{
    CString name = text;
    StringHelper::PurifyPathname(name);
    return name;
}

CString DataFolder()
{
    return platform::GetAppFolder(platform::AppFolder::Data); // made when missing
}

// What the export derives from a layer's texts.
struct LayerFlags {
    bool skipped = false; // a spacer washer or a blank layer
    bool expansionGaps = false;
    bool perimeterGaps = false;
    bool studFastening = false;
    bool nailPilotHoles = false;
    bool nailDrillThrough = false;
    bool spacerLayer = false;
    bool fiberboard = false;
};

LayerFlags FlagsOf(const SKLayer& layer, bool singleCut, bool calculateExpansion, bool calculatePerimeter)
{
    LayerFlags flags;
    const bool spacer = NamesMatch(layer.material, "Spacer");
    flags.skipped = (spacer && NamesMatch(layer.kind, "Washer")) ||
                    (layer.material.IsEmpty() && layer.kind.IsEmpty() && layer.type.IsEmpty());
    flags.expansionGaps = flags.perimeterGaps = NamesMatch(layer.material, "Shield");
    const bool first = layer.designator == 1;
    flags.studFastening = first;
    if (first && spacer) {
        flags.expansionGaps = true;
        flags.perimeterGaps = false;
    }
    if (!first) {
        flags.nailDrillThrough = NamesMatch(layer.kind, "PPC");
        flags.nailPilotHoles = !flags.nailDrillThrough;
    }
    if (first && spacer && (NamesMatch(layer.kind, "Poly") || NamesMatch(layer.kind, "PPC"))) {
        flags.spacerLayer = true;
        flags.perimeterGaps = false;
    }
    if (singleCut)
        flags.expansionGaps = flags.perimeterGaps = flags.studFastening = flags.nailPilotHoles =
            flags.nailDrillThrough = false;
    if (!calculateExpansion)
        flags.expansionGaps = false;
    if (!calculatePerimeter)
        flags.perimeterGaps = false;
    flags.fiberboard = NamesMatch(layer.material, "Fiberboard");
    return flags;
}

} // namespace

Transform StrakelModuleWrapper::GetLayerCutFrame(double cutOffset, int tLayerIndex) const
{
    Transform frame = *m_tFrames.GetAt(static_cast<unsigned long>(tLayerIndex));
    frame.SetTranslation(frame.GetTranslation() + frame.MultiplyRot(Vector(0, 0, cutOffset)));
    return frame;
}

CString StrakelModuleWrapper::FindGapTableFile(const CString& closureTemperatureText) const
{
    const CString folder = DataFolder() + "Strakel/Gap Tables/";
    CStringArray names;
    CString pattern;
    pattern.Format("%s*.*", folder.GetString());
    GetFilesInDirectory(pattern, names);
    if (closureTemperatureText.IsEmpty())
        return CString();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i].Find(closureTemperatureText) > 0)
            return folder + names[i];
    return CString();
}

bool StrakelModuleWrapper::CreateOutputFolders(const CString& hull, const CString& bay, CString& bayFolder) const
{
    const CString root = DataFolder() + "Strakel Output/";
    CString hullFolder, bayPath;
    if (m_pBay->singleCut) {
        hullFolder.Format("%s%s/", root.GetString(), AsName(hull).GetString());
        bayPath.Format("%s%s/", hullFolder.GetString(), AsName(bay).GetString());
    } else {
        hullFolder.Format("%sHull_%s/", root.GetString(), AsName(hull).GetString());
        bayPath.Format("%sBay_%s/", hullFolder.GetString(), AsName(bay).GetString());
    }
    for (const CString& folder : {root, hullFolder, bayPath})
        if (!EnsureDirectoryExists(folder) && !CreateDirectoryPath(folder))
            return false;
    bayFolder = bayPath;
    return true;
}

bool StrakelModuleWrapper::ExportBayLayers()
{
    struct Exporting {
        bool& flag;
        ~Exporting() { flag = false; }
    } exporting{m_bExporting = true};
    SKBay& bay = *m_pBay;
    BKWProgress progress(BKWLang.Get("Exporting Bay Layers to DXF"));
    progress.SetMsg(BKWLang.Get("Crunching Bay Data..."));
    progress.Update(0, 0);

    const CString gapTable = FindGapTableFile(bay.closureTemperatureText);
    if (gapTable.IsEmpty() && !bay.singleCut) {
        progress.Kill();
        CString message;
        message.Format(BKWLang.Get("Could not locate a Gap Table file for Closure Temperature %f degrees."),
                       bay.closureTemperature);
        AfxMessageBox(message, MB_ICONERROR);
        return false;
    }
    CString bayFolder;
    if (!CreateOutputFolders(bay.hull, bay.bay, bayFolder)) {
        progress.Kill();
        return false;
    }

    CString toolingPath;
    toolingPath.Format("%sBay %s Tooling Info.txt", bayFolder.GetString(), AsName(bay.bay).GetString());
    CStdioFile tooling;
    bool append = false;
    if (tooling.Open(toolingPath, CFile::modeWrite | CFile::modeNoTruncate | CFile::typeText)) {
        CString question;
        question.Format(BKWLang.Get("'%s' already exists.\nWould you like to append to this file?\n(No will "
                                    "overwrite the file.)"),
                        toolingPath);
        if (AfxMessageBox(question, MB_YESNO) == IDYES) {
            tooling.SeekToEnd();
            append = true;
        } else {
            tooling.Close();
            try {
                CFile::Remove(toolingPath);
            } catch (const CFileException&) {
            }
        }
    }
    // A write that fails (a full disk) is told with the file's name and why; the run ends there.
    try {
        if (!append) {
            if (!tooling.Open(toolingPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
                progress.Kill();
                AfxMessageBox(BKWLang.Get("Could not create Tooling Info File"), MB_ICONERROR);
                return false;
            }
            tooling.WriteString("DXF File Name, Material, Thickness, X Perimeter Gap, Y Perimeter Gap, Quantity\r\n");
            tooling.WriteString("Units Are Inches\r\n");
        }

        GenVec offsets;
        GetLayerCutOffsets(offsets);
        double perimeterGapX = 0.0, perimeterGapY = 0.0;
        const int layers = bay.GetLayerCount();
        for (int i = 0; i < layers; ++i) {
            SKLayer& layer = bay.GetLayer(i);
            if (!FlagsOf(layer, bay.singleCut, true, true).skipped)
                layer.layerNumber = layer.designator;
        }

        MonitorDuration duration("Strakel bay export");
        for (int i = 0; i < layers; ++i) {
            SKLayer& layer = bay.GetLayer(i);
            const LayerFlags flags =
                FlagsOf(layer, bay.singleCut, m_bCalculateExpansionGaps, m_bCalculatePerimeterGaps);
            if (flags.skipped || !layer.include)
                continue;
            if (layer.tLayerIndex < 0 || layer.tLayerIndex >= int(m_tFrames.GetSize()))
                continue; // no picked frame holds this layer's stack
            Transform cutFrame = GetLayerCutFrame(offsets[i], layer.tLayerIndex);
            if (bay.singleCut)
                m_bPrintFullText = false;
            const bool bevelled = layer.bevelA > 0 || layer.bevelB > 0 || layer.bevelC > 0 || layer.bevelD > 0;
            const bool backingBars = layer.backingBarA || layer.backingBarB || layer.backingBarC || layer.backingBarD;
            const CString thickness = FormatThicknessLabel(layer.thickness);

            CString message;
            message.Format(BKWLang.Get("Crunching layer %d of %d"), layer.designator, bay.layerCount);
            progress.SetMsg(message);
            CString layerName;
            layerName.Format("Layer_%d_of_%d-%s_%s", layer.designator, bay.layerCount, layer.material.GetString(),
                             thickness.GetString());

            LookAheadFilter filter(m_pDocument, &m_scanClouds, &cutFrame, &layerName);
            filter.m_dSpatialIncrement = m_dSpatialIncrement;
            filter.m_dFilterHeight = m_dFilterHeight;
            filter.m_dSearchCubeSize = m_dSearchCubeSize;
            filter.m_dSpatialMultiplier = m_dSpatialMultiplier;
            filter.m_bAdaptiveFilter = m_bUseAdaptiveFilter && !flags.spacerLayer && !bevelled && !backingBars;
            filter.m_dMinimumAngle = m_dAdaptiveFilterMinAngle;
            filter.m_bUpdateGraphics = m_bUpdateGraphicsDuringFilter;
            filter.m_nUpdateInterval = m_nGraphicsUpdatePoints;
            if (bay.singleCut) {
                filter.m_strCollectionName = m_strSingleCutCollection;
                filter.m_bUseCollectionName = true;
            }
            if (m_surfaces.GetSize() > 0)
                filter.SetSurfaces(m_surfaces);
            VectorArray points;
            if (!filter.Run(points)) {
                message.Format(BKWLang.Get("Filter returned FALSE for layer %d of %d"), layer.designator,
                               bay.layerCount);
                progress.SetMsg(message);
                Delay(2000);
                progress.Kill();
                return false;
            }
            points.TransformAll(cutFrame.GetInverse());

            SK_AvailableMaterials sheets;
            for (int s = 0; s < m_pMaterials->GetCount(); ++s)
                if (m_pMaterials->GetAt(s).Fits(layer.thickness, layer.kind, layer.type))
                    sheets.Add(m_pMaterials->GetAt(s));
            if (sheets.GetCount() == 0 && !flags.fiberboard && !bay.singleCut) {
                CString warning;
                warning.Format(
                    "WARNING -- NO available materials found for layer %d matching:\nMaterial = '%s', Kind = "
                    "'%s', Type = '%s', Thickness = %f inches\n\nBuild Layer anyway with NO construction "
                    "gaps?",
                    layer.designator, layer.material, layer.kind, layer.type, layer.thickness);
                if (AfxMessageBox(warning, MB_YESNO | MB_ICONWARNING) != IDYES) {
                    progress.Kill();
                    return false;
                }
            }

            message.Format(BKWLang.Get("Writing dxf %d of %d"), layer.designator, bay.layerCount);
            if (bevelled)
                message.Format(BKWLang.Get("Processing Bevels and Writing dxf %d of %d"), layer.designator,
                               bay.layerCount);
            if (backingBars)
                message.Format(BKWLang.Get("Processing Backing Bars and Writing dxf %d of %d"), layer.designator,
                               bay.layerCount);
            progress.SetMsg(message);

            int layerIndex = layer.layerNumber - 1, staggerIndex = layer.layerNumber - 1, layerCount = bay.layerCount;
            CString gapTablePath = gapTable;
            const double washerHeight = i + 1 < layers ? bay.GetLayer(i + 1).washerThickness : 0.0;
            double* q = m_dPerimeterGap;
            SK_LayerOutput output(
                m_pDocument, &filter, &cutFrame, &layerName, &points, layerIndex, staggerIndex, layerCount,
                gapTablePath, &sheets, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], bay.singleCut,
                flags.expansionGaps, flags.perimeterGaps, flags.spacerLayer, m_dSpacerPerimeterGap, flags.studFastening,
                flags.nailPilotHoles, flags.nailDrillThrough, 0.046875, washerHeight, layer.bevelA, layer.bevelB,
                layer.bevelC, layer.bevelD, layer.backingBarA, layer.backingBarB, layer.backingBarC, layer.backingBarD,
                m_dBackingBarLateralClearance, m_dBackingBarVerticalClearance, m_bXStaggerStartSet, m_bYStaggerStartSet,
                m_dXStaggerStart, m_dYStaggerStart, m_nXExpansionGapPattern, m_nYExpansionGapPattern,
                m_dXExpansionGapDistance, m_dYExpansionGapDistance, m_bPromptForExtentsOverrides, m_bSingleCutMode,
                m_strSingleCutCollection);

            CStringArray labels;
            if (m_bPrintFullText) {
                CString line;
                line.Format(BKWLang.Get("QT-R Hull %s %s"), bay.hull, bay.hullSuffix);
                labels.Add(line);
                line.Format(BKWLang.Get("%s, Bay %s"), bay.bayPrefix, bay.bay);
                labels.Add(line);
                line.Format(BKWLang.Get("Layer #%d of %d"), layer.designator, bay.layerCount);
                labels.Add(line);
            }
            CString baseName;
            baseName.Format("%d_of_%d-%s_%s", layer.designator, bay.layerCount, AsName(layer.material).GetString(),
                            thickness.GetString());
            const CString pathBase = bayFolder + baseName;

            Transform topFrame, nextTFrame;
            bool transition = false;
            if (i + 1 < layers && bay.GetLayer(i + 1).tLayerIndex > layer.tLayerIndex &&
                bay.GetLayer(i + 1).tLayerIndex < int(m_tFrames.GetSize())) {
                topFrame =
                    GetLayerCutFrame(offsets[i] + (1.0 - layer.cutFraction) * layer.thickness, layer.tLayerIndex);
                nextTFrame = *m_tFrames.GetAt(static_cast<unsigned long>(bay.GetLayer(i + 1).tLayerIndex));
                transition = true;
            }
            const int files = output.WriteSectionFiles(pathBase, labels, topFrame, nextTFrame, transition, layer.bevelA,
                                                       layer.bevelB, layer.bevelC, layer.bevelD, m_dWeldBevelClearance);
            if (m_pDocument)
                m_pDocument->AdvanceNewObjectColor();
            for (int k = 1; k <= files; ++k) {
                output.GetPerimeterGaps(perimeterGapX, perimeterGapY);
                CString fileName, row;
                fileName.Format("%s_%d.dxf", baseName.GetString(), k);
                row.Format("%s,%s_%s_%s_%s,%f,%f,%f,1\r\n", fileName.GetString(), layer.material.GetString(),
                           layer.kind.GetString(), layer.type.GetString(), thickness.GetString(), layer.thickness,
                           perimeterGapX, perimeterGapY);
                tooling.WriteString(row);
            }
            progress.Update(i, bay.layerCount);
        }
        tooling.Close();
    } catch (const CFileException& failure) {
        tooling.Abort();
        progress.Kill();
        AfxMessageBox(BKWLang.Get("Could not write Tooling Info File") + " " + failure.GetErrorMessage(), MB_ICONERROR);
        return false;
    }
    progress.Kill();
    return true;
}
