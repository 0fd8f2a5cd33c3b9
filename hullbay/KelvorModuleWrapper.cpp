/*
 * Collects frames, clouds and surfaces for the buckets of a bay and turns a bucket's clouds into a
 * text file of points and an outline plane for each layer. A pick starts in one of the Select
 * methods, which drops the old choice, notes the bucket and sets the view selecting. When the
 * selection ends, the registered body calls OnSelectionDone, which sorts the picked objects by
 * type into the noted bucket and updates the dialog. CrunchBucket then goes over the layers twice,
 * because the header of each file holds the extents of the whole bucket, known only after the last
 * layer. While it runs, the dialog and new picks are refused.
 */
#include "hullbay/KelvorModuleWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "hullbay/bucket/SKRV_Bucket.h"
#include "hullbay/dialogs/DKelvorMainDialog.h"
#include "hullbay/filter/KelvorLookAheadFilter.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/DirectoryHelpers.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ScalingTransform.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/CTime.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"
#include "view/CTView.h"
#include "view/selection/SelectionPrompts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

IMPLEMENT_DYNCREATE(KelvorModuleWrapper, CObject)

namespace
{

// The frame, cloud and surface picks all end in the one body.
const bool g_kelvorModeBodiesRegistered = [] {
    // The constant exists to run this registration during static initialisation, before there is a
    // document. The body therefore finds the module through the document of the call, and does
    // nothing if that document has none.
    SelectionBodies::Register("KelvorModuleWrapper::OnSelectTarnholdFrame", [](SelectionBodyCall& call) {
        if (KelvorModuleWrapper* module = call.doc.m_pKelvorModule.get())
            module->OnSelectionDone();
    });
    return true;
}();

// Coordinates are taken to lie within this distance of zero; a minimum beyond it would not be
// noticed.
constexpr double kExtentStart = 1000000.0;

// The layer files are Windows text: every line ends with a carriage return and a line feed.
void WriteLine(CStdioFile& file, const CString& text)
{
    CString line = text;
    line.Replace("\n", "\r\n");
    file.WriteString(line);
}

// The format must hold exactly one conversion, for a double.
CString Formatted(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// The limits start inside out so that the first point sets them all: x = 12 makes both minX and
// maxX 12. Without points they keep the starting values, and a layer's file then shows a Max X of
// -1000000.
struct Extents {
    double minX = kExtentStart, maxX = -kExtentStart, minY = kExtentStart, maxY = -kExtentStart;

    void Widen(double x, double y)
    {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // A layer without points leaves the extents as they are.
    void Widen(const Extents& other)
    {
        minX = std::min(minX, other.minX), maxX = std::max(maxX, other.maxX);
        minY = std::min(minY, other.minY), maxY = std::max(maxY, other.maxY);
    }
};

} // namespace

// Creation through the dynamic-create macro passes no document; the current one is used then, and
// m_dValue1 starts at 0.25 instead of 0.4. The choice goes by the argument, not by the document
// found. m_pDocument can still be null, which OnSelectionDone and CrunchBucket test for.
KelvorModuleWrapper::KelvorModuleWrapper(CTDoc* document)
    : m_pDocument(document ? document : GetCurrentDoc()), m_pBay(std::make_unique<SKRV_Bay>()),
      m_dValue1(document ? 0.4 : 0.25)
{
}

KelvorModuleWrapper::~KelvorModuleWrapper() = default;

// Gives null unless the tracker holds a dialog of this type whose window exists, so a pick that
// ends after the dialog is closed still fills the bucket and only skips the rows.
DKelvorMainDialog* KelvorModuleWrapper::GetMainDialog() const
{
    auto* dialog = dynamic_cast<DKelvorMainDialog*>(m_dialogTracker.GetDlg());
    return dialog && dialog->GetSafeHwnd() ? dialog : nullptr;
}

void KelvorModuleWrapper::OpenMainDialog()
{
    if (m_bCrunching) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    // Opening the dialog starts the bay afresh: earlier picks are gone, even if the window then
    // cannot be made.
    m_pBay->DeleteAllBuckets();
    auto* dialog = new DKelvorMainDialog(m_pDocument, this, &m_dialogTracker);
    // Set before the window is created, so that the folder is already there when the dialog
    // initialises.
    dialog->m_strFolder = m_strFolder;
    if (!DlgFontCode::PreModelessWithFont(dialog, DKelvorMainDialog::IDD)) {
        // Only a dialog whose window could not be made is deleted here; a modeless one has to live
        // on after this method returns.
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void KelvorModuleWrapper::BeginPick(int mode, const char* prompt, const CString& label, int bucket)
{
    CTView* view = GetCurrentView();
    if (!view)
        return;
    // The pick ends later, in OnSelectionDone, which learns the bucket only from this member; it
    // must be set before the selection begins.
    m_nCurrentBucket = bucket;
    EnsureSelectionPromptTables();
    // A reference, so the text is changed in the shared table itself. It is written on each pick,
    // since the cut frame and the output frame use the same mode with different prompts. The
    // prompt must hold one %s for the label.
    BKWObArray<Item>& prompts = SelectionPrompts[mode];
    if (prompts.GetSize() > 0)
        prompts[0].m_text.Format(prompt, label.GetString()); // the bay prompts are not translated
    view->BeginSelection(mode, nullptr, FALSE);
}

// The Select methods ask this before they clear anything, so a refused pick leaves the earlier
// choice as it was. Only a running crunch beeps; a missing view is refused silently.
bool KelvorModuleWrapper::MayPick() const
{
    if (m_bCrunching) {
        MessageBeep(MB_ICONEXCLAMATION);
        return false;
    }
    return GetCurrentView() != nullptr;
}

void KelvorModuleWrapper::SelectCutFrame(const CString& label, int bucket)
{
    if (!MayPick())
        return;
    // Only the name is reset. The transform of the earlier frame stays in the bucket until a new
    // frame is picked.
    m_pBay->GetBucket(bucket).cutFrameName = "Invalid";
    // Both frame picks run in the same selection mode, and this flag is all that tells
    // OnSelectionDone which of them has ended.
    m_bFramePickIsCutFrame = true;
    BeginPick(ModeNumber(SelectionMode::KelvorModuleTarnholdFrame), "Select Cut Frame for Bay Section %s", label,
              bucket);
}

void KelvorModuleWrapper::SelectClouds(const CString& label, int bucket)
{
    if (!MayPick())
        return;
    SKRV_Bucket& target = m_pBay->GetBucket(bucket);
    // Names and references are emptied together because OnSelectionDone adds to them in step, so
    // that an index means the same cloud in both.
    target.cloudNames.RemoveAll();
    target.clouds.DeleteAll();
    BeginPick(ModeNumber(SelectionMode::KelvorModuleTarnholdClouds),
              "Select Scan Clouds for Bay Section %s (ENTER when done)", label, bucket);
}

void KelvorModuleWrapper::SelectSurfaces(const CString& label, int bucket)
{
    if (!MayPick())
        return;
    SKRV_Bucket& target = m_pBay->GetBucket(bucket);
    target.surfaceNames.RemoveAll();
    target.surfaces.DeleteAll();
    BeginPick(ModeNumber(SelectionMode::KelvorModuleTarnholdSurfaces),
              "Select Surfaces for Bay Section %s (ENTER when done)", label, bucket);
}

void KelvorModuleWrapper::SelectOutputFrame(const CString& label, int bucket)
{
    if (!MayPick())
        return;
    m_pBay->GetBucket(bucket).outputFrameName = "Invalid";
    // Sends the picked frame to the output side; see SelectCutFrame, which sets the opposite.
    m_bFramePickIsCutFrame = false;
    BeginPick(ModeNumber(SelectionMode::KelvorModuleTarnholdFrame), "Select Output Frame for Bay Section %s", label,
              bucket);
}

void KelvorModuleWrapper::OnSelectionDone()
{
    if (!m_pDocument)
        return;
    const SelectionWrapper& selection = *m_pDocument->m_pSelection;
    const CollectionArray& database = m_pDocument->GetDatabase();
    const int b = m_nCurrentBucket;
    SKRV_Bucket& bucket = m_pBay->GetBucket(b);
    DKelvorMainDialog* dialog = GetMainDialog();
    bool changed = false;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        // A selected item that is no BlobRef gives null here, and so does a reference the database
        // cannot resolve; both are passed over.
        const auto* reference = DYNAMIC_DOWNCAST(BlobRef, selection.GetSelectedRef(i));
        Blob* object = reference ? database.GetBlob(*reference) : nullptr;
        if (!object)
            continue;
        // If several frames are selected, the last one wins, whereas clouds and surfaces add up.
        if (object->IsKindOf(RUNTIME_CLASS(Frame))) {
            if (m_bFramePickIsCutFrame) {
                bucket.cutFrame = object->GetTransform();
                bucket.cutFrameName = object->GetName();
                // The layers are placed from the cut frame, so this follows its assignment. The
                // output frame moves no layer; it only sets the coordinates written to the files.
                bucket.PlaceLayers(bucket.cutFrame);
                if (dialog)
                    dialog->SetRowCutFrame(b, bucket.cutFrameName);
            } else {
                bucket.outputFrame = object->GetTransform();
                bucket.outputFrameName = object->GetName();
                if (dialog)
                    dialog->SetRowOutputFrame(b, bucket.outputFrameName);
            }
            changed = true;
        } else if (object->IsKindOf(RUNTIME_CLASS(Cloud))) {
            bucket.clouds.Add(object->GetRef());
            bucket.cloudNames.Add(object->GetName());
            if (dialog)
                dialog->SetRowClouds(b, bucket.cloudNames);
            changed = true;
        } else if (object->IsKindOf(RUNTIME_CLASS(TrimmedSurf))) {
            bucket.surfaces.Add(object->GetRef());
            bucket.surfaceNames.Add(object->GetName());
            if (dialog)
                dialog->SetRowSurfaces(b, bucket.surfaceNames);
            changed = true;
        }
    }
    // The rows are filled one by one above, and the list is refreshed once at the end.
    if (dialog && changed)
        dialog->RefreshList();
}

// The fallback creates a single level, so a missing parent folder gives false; with the error code
// it reports failure without throwing. CrunchBucket ignores the result, because opening the file
// in that folder fails next and ends the crunch.
bool KelvorModuleWrapper::EnsureFolder(CString& folder)
{
    if (EnsureDirectoryExists(folder))
        return true;
    std::error_code error;
    return std::filesystem::create_directory(folder.GetString(), error);
}

// Stops with false at the first layer that fails. Files and planes of the layers before it remain,
// and if that happens in the first pass none of the files has its header yet.
bool KelvorModuleWrapper::CrunchBucket(int b)
{
    // The filter lets window messages through: the menu and the picks wait until the crunch ends.
    struct Crunching {
        // The assignment in the initialiser yields the member itself, so the reference is bound to
        // m_bCrunching, and the destructor clears it on each of the returns below.
        bool& flag;
        ~Crunching() { flag = false; }
    } crunching{m_bCrunching = true};
    SKRV_Bucket& bucket = m_pBay->GetBucket(b);
    m_pBay->TraceBuckets();

    CString title;
    title.Format("%s %s %s %s", BKWLang.Get("Processing Bay:").GetString(), m_pBay->name.GetString(),
                 BKWLang.Get(" Bucket:").GetString(), bucket.name.GetString());
    BKWProgress progress(title, 0, 0);
    progress.SetMsg(BKWLang.Get("Crunching Bay Data..."));
    const int n = bucket.GetLayerCount();
    progress.Update(0, n);

    Extents bucketExtents;
    for (int k = 0; k < n; ++k) {
        SKRV_Layer& layer = bucket.GetLayer(k);
        CString message;
        message.Format(BKWLang.Get("Crunching Layer %s, elevation %d of %d total"), layer.name.GetString(), k + 1, n);
        progress.SetMsg(message);
        CString name;
        name.Format("Bucket_%s_Layer_%s_Elevation_%d_of_%d", bucket.name.GetString(), layer.name.GetString(), k + 1, n);
        CString folder, fileName;
        StringHelper::ExtractDirectoryAndFilenameFromPath(layer.outputFile, folder, fileName);
        EnsureFolder(folder);

        CStdioFile file;
        if (!file.Open(layer.outputFile, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
            return false;
        WriteLine(file, "//Units Are Inches\n");
        WriteLine(file, CTime::GetCurrentTime().Format("//Start Time: %m/%d/%y %H:%M:%S\n"));

        KelvorLookAheadFilter filter(m_pDocument, &bucket.clouds, &layer.frame, &name);
        filter.m_dSpatialIncrement = layer.distanceIncrement;
        filter.m_dFilterHeight = layer.filterHeight;
        filter.m_dSearchCubeSize = layer.searchCubeSize;
        filter.m_dSpatialMultiplier = m_dSpatialMultiplier;
        // Without surfaces the filter works from the clouds and the layer's frame alone.
        if (bucket.surfaces.GetSize() > 0)
            filter.SetSurfacesAndPlanes(bucket.surfaces, bucket.surfaceFrames, bucket.surfaceFrameLocations);
        VectorArray world;
        if (!filter.Run(world)) {
            message.Format(BKWLang.Get("Filter returned FALSE for layer %d of %d"), k + 1, n);
            progress.SetMsg(message);
            // Holds the message on the screen for a while, since Kill takes the progress window
            // away.
            Delay(2000);
            progress.Kill();
            return false;
        }

        // Must come before output is copied from layer.points below. The loop that writes the
        // lines reads local and output with one index, so the layer has to keep as many points as
        // the filter returned.
        layer.SetPoints(world);
        VectorArray local;
        local.Copy(world);
        // The inverse of the layer's frame takes world points into that frame: with an unturned
        // frame at (100, 0, 0), the point (103, 2, 0) becomes (3, 2, 0).
        local.TransformAll(ScalingTransform(layer.frame.GetInverse()));
        VectorArray output;
        output.Copy(layer.points);
        output.TransformAll(ScalingTransform(bucket.outputFrame.GetInverse()));

        WriteLine(file, CTime::GetCurrentTime().Format("//Finish Time: %m/%d/%y %H:%M:%S\n"));
        CString count;
        count.Format("//%d Points\n", int(local.GetSize()));
        WriteLine(file, count);
        Extents layerExtents;
        // The extents are taken in output coordinates and before the rounding applied to the
        // lines, so a limit can differ slightly from the largest value listed.
        for (INT_PTR i = 0; i < output.GetSize(); ++i)
            layerExtents.Widen(output[i].x, output[i].y);
        WriteLine(file, Formatted("//Max X = %f\n", layerExtents.maxX));
        WriteLine(file, Formatted("//Min X = %f\n", layerExtents.minX));
        WriteLine(file, Formatted("//Max Y = %f\n", layerExtents.maxY));
        WriteLine(file, Formatted("//Min Y = %f\n", layerExtents.minY));
        bucketExtents.Widen(layerExtents);
        WriteLine(file, "//    X          Y          Z  \n");

        auto plane = std::make_unique<Plane>();
        // The outline corners are given in the layer's frame, so the plane needs that same frame
        // to lie where the points were found.
        plane->SetTransform(layer.frame);
        for (INT_PTR i = 0; i < local.GetSize(); ++i) {
            plane->AddOutlineCorner(local[i].x, local[i].y);
            CString line;
            // X and Y come from the output frame, but the third column is the layer's elevation
            // and not the z of the point.
            line.Format("%f, %f, %f\n", AdjustDoubleForRounding(output[i].x), AdjustDoubleForRounding(output[i].y),
                        AdjustDoubleForRounding(layer.elevation));
            WriteLine(file, line);
        }
        plane->SetFacesShown(false);
        plane->SetDirectionArrowShown(false);
        plane->SetName(name);
        if (m_pDocument) {
            plane->GetColor() = m_pDocument->m_pWorkingColor->GetNewObjectColor();
            CollectionArray& database = m_pDocument->GetDatabase();
            Collection* perimeters = database.GetCollection(database.FindOrCreateCollection("Tarnhold Perimeters"));
            // release() empties the smart pointer, so the address is kept for the update that
            // follows the adding. Fewer than three corners enclose no area, and such a plane is
            // added without the update. With no document the plane is simply destroyed at the end
            // of the turn.
            Plane* added = plane.get();
            perimeters->GetBlobs().Add(plane.release());
            if (local.GetSize() > 2)
                added->UpdateGeometry();
        }
        progress.Update(k + 1, n);
        // The second pass opens this file again for reading, so it must be closed by then.
        file.Close();
    }

    CString bucketLine;
    bucketLine.Format("//Header Bucket %s\n", bucket.name.GetString());
    // The limits cover all layers: with x from 0 to 10 in one and from 4 to 25 in another, Min X
    // is 0, Max X is 25 and X Extent is 25.
    std::vector<CString> header = {bucketLine,
                                   "//Units Are Inches\n",
                                   Formatted("Max X = %f\n", bucketExtents.maxX),
                                   Formatted("Min X = %f\n", bucketExtents.minX),
                                   Formatted("Max Y = %f\n", bucketExtents.maxY),
                                   Formatted("Min Y = %f\n", bucketExtents.minY),
                                   Formatted("X Extent = %f\n", bucketExtents.maxX - bucketExtents.minX),
                                   Formatted("Y Extent = %f\n", bucketExtents.maxY - bucketExtents.minY),
                                   "\n"};
    for (int k = 0; k < n; ++k) {
        const SKRV_Layer& layer = bucket.GetLayer(k);
        CString message;
        message.Format(BKWLang.Get("Prepending Bucket Stats to Layer %s, elevation %d of %d total"),
                       layer.name.GetString(), k + 1, n);
        progress.SetMsg(message);
        // Text cannot be inserted at the front of a file, so the whole content is held in memory
        // while the file is written anew. The reader is closed before the writer opens the same
        // path.
        std::vector<CString> lines;
        {
            CStdioFile in;
            if (!in.Open(layer.outputFile, CFile::modeRead | CFile::typeText))
                return false;
            CString line;
            while (in.ReadString(line))
                lines.push_back(line);
            in.Close();
        }
        CStdioFile out;
        if (!out.Open(layer.outputFile, CFile::modeWrite | CFile::typeText))
            return false;
        // The file is opened without modeCreate, so the old content is still there and has to be
        // cut off before the header is written.
        out.SetLength(0);
        for (const CString& line : header)
            WriteLine(out, line);
        WriteLine(out, "//Header Layer\n");
        // ReadString drops the line end, so it is put back here.
        for (const CString& line : lines)
            WriteLine(out, line + "\n");
        out.Close();
    }
    progress.Kill();
    return true;
}

// Loading must read the same fields in the same order and widths as storing writes them. The
// leading byte numbers the layout, and a field added later may be read only from data that has it.
// The bay with its buckets and picks is not stored.
void KelvorModuleWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        ar << m_dValue1 << m_dValue2 << m_dValue3 << m_dSpatialMultiplier;
        ar << BYTE(m_bFlag ? 1 : 0);
        ar << m_dValue4;
        ar << m_strFolder;
    } else {
        BYTE version = 0, flag = 0;
        ar >> version;
        ar >> m_dValue1 >> m_dValue2 >> m_dValue3 >> m_dSpatialMultiplier;
        ar >> flag;
        m_bFlag = flag != 0;
        ar >> m_dValue4;
        ar >> m_strFolder;
    }
}
