// File > Import > "AIMS TDF": the TDF of a directory read through the TDF library and turned into
// job content, with a report of everything it held.
#include "cad/AimsLibrary.h"
#include "cad/AimsWrapper.h"
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"

namespace
{
const char* const kReportIndent = "  |  ";
const char* const kReportBanner = "##################################";

// Repeats the indent once per level: level 2 gives "  |    |  ", and zero or a negative level
// gives an empty string.
CString ReportIndent(int level)
{
    CString text;
    for (int i = 0; i < level; ++i)
        text += kReportIndent;
    return text;
}

// The library's narrow text; empty for null.
CString LibraryText(const char* text)
{
    return CString(text ? text : "");
}
} // namespace

CString AimsWrapper::Indent(int level)
{
    return ReportIndent(level);
}

// m_faceIds owns its arrays, so they are deleted one by one before the map is cleared. The other
// maps hold only references to job items, and those items stay in the job.
void AimsWrapper::EmptyMaps()
{
    POSITION at = m_faceIds.GetStartPosition();
    while (at) {
        const AIMSCadFace* face = nullptr;
        CDWordArray* ids = nullptr;
        // This moves the position on before the array is deleted. The map keeps the dead pointer
        // until RemoveAll below, so nothing may look up face ids in between.
        m_faceIds.GetNextAssoc(at, face, ids);
        delete ids;
    }
    m_points.RemoveAll();
    m_holes.RemoveAll();
    m_cylinders.RemoveAll();
    m_faceIds.RemoveAll();
    m_faceSurfaces.RemoveAll();
}

// The array still belongs to the map: callers must not delete it, nor keep it past EmptyMaps or
// another conversion of the same face. Null means that no ids are recorded for the face.
const CDWordArray* AimsWrapper::LookupFaceIds(const AIMSCadFace* face) const
{
    CDWordArray* ids = nullptr;
    return m_faceIds.Lookup(face, ids) ? ids : nullptr;
}

// The text goes in as given, without the language table, so a caller translates it first if it
// needs that.
void AimsWrapper::Line(int level, const CString& text)
{
    m_report.Add(ReportIndent(level) + text);
}

// Only the label is translated; the text comes from the TDF or is already in the user's language.
// The three overloads differ only in how the value is formatted.
void AimsWrapper::Label(int level, const char* label, const CString& text)
{
    CString line;
    line.Format("%s%s: %s", ReportIndent(level).GetString(), BKWLang.Get(label).GetString(), text.GetString());
    m_report.Add(line);
}

void AimsWrapper::Label(int level, const char* label, int value)
{
    CString line;
    line.Format("%s%s: %d", ReportIndent(level).GetString(), BKWLang.Get(label).GetString(), value);
    m_report.Add(line);
}

void AimsWrapper::Label(int level, const char* label, double value)
{
    CString line;
    line.Format("%s%s: %f", ReportIndent(level).GetString(), BKWLang.Get(label).GetString(), value);
    m_report.Add(line);
}

// With level 1, count 12 and "points" the line reads "  |  contains 12 points" in untranslated
// form.
void AimsWrapper::Count(int level, int count, const char* noun)
{
    CString line;
    line.Format("%s%s %d %s", ReportIndent(level).GetString(), BKWLang.Get("contains").GetString(), count,
                BKWLang.Get(noun).GetString());
    m_report.Add(line);
}

void AimsWrapper::Message(int level, const char* message)
{
    CString line;
    line.Format("%s%s", ReportIndent(level).GetString(), BKWLang.Get(message).GetString());
    m_report.Add(line);
}

// The result can always serve as a loop bound. A negative count becomes 0 silently, while one
// above kMaxListCount also becomes 0 but leaves a line in the report, so the user learns that the
// list was dropped.
int AimsWrapper::SafeCount(int count, const char* what)
{
    if (count < 0)
        return 0;
    if (count > kMaxListCount) {
        CString line;
        line.Format("%s: %d", BKWLang.Get("Damaged list left out").GetString(), count);
        m_report.Add(line + " (" + BKWLang.Get(what) + ")");
        return 0;
    }
    return count;
}

// Returns 0 when there is no directory or model, or when the library cannot read the TDF. A failed
// read leaves the maps and the job as they were.
int AimsWrapper::ReadTDFFile(const CString* directory)
{
    if (!directory || !m_model)
        return 0;
    if (m_model->readTDFFile(directory->GetString(), nullptr) != 0) {
        AfxMessageBox(BKWLang.Get("AIMS ReadTDFFile call failed - Verify path and file extensions"), MB_OK);
        return 0;
    }
    // The keys are pointers to library items, so entries from an earlier read must not be matched
    // against items of this one.
    EmptyMaps();
    m_doc.UpdateView();
    // The view shows nothing of the build until it is done.
    CTView* view = GetCurrentView();
    // Remembered so that the view is unlocked below only if the lock was really obtained here.
    const bool locked = view && view->LockWindowUpdate();
    CollectionArray& job = m_doc.GetDatabase();
    // The build makes one collection after another active as it goes through the operations. The
    // user's own choice is kept here and put back afterwards.
    const CollectionRef active = job.GetActiveCollectionRef();
    const int result = BuildJobFromTDF() ? 1 : 0;
    if (locked)
        view->UnlockWindowUpdate();
    job.SetActiveCollection(active);
    m_doc.RepaintTreeAndUpdateView();
    ProcessWaitingMessages();
    // The maps serve only while the job is being built; once the import has ended, lookups by
    // library item find nothing.
    EmptyMaps();
    return result;
}

// Runs in a fixed order: units, geometry, measurement plan, pieces, report. The factor has to come
// first because the converters multiply by it, and geometry goes before the plan so that the maps
// are filled by the time the features are built.
int AimsWrapper::BuildJobFromTDF()
{
    if (!m_model)
        return 0;
    // The report is a member and survives the last run, so it is emptied here, or the new lines
    // would follow the old ones.
    m_report.RemoveAll();
    m_annotations.clear();
    m_featureOwners.clear();
    BKWProgress progress(BKWLang.Get("Reading TDF File..."), 0);
    progress.Update(0, 0);

    // Units.
    switch (AIMSCadModel::getMeasMetric()) {
    case AIMS_METRIC_MILLIMETRES:
        m_unitFactor = CTDoc::UnitConversionFactor(2, m_doc.m_nUnits);
        m_report.Add(BKWLang.Get("TDF units: MM"));
        break;
    case AIMS_METRIC_INCHES:
        m_unitFactor = CTDoc::UnitConversionFactor(4, m_doc.m_nUnits);
        m_report.Add(BKWLang.Get("TDF units: INCH"));
        break;
    default:
        // With unknown units the numbers go into the job unchanged, and the report says so.
        m_unitFactor = 1.0;
        m_report.Add(BKWLang.Get("TDF units: UNKNOWN, NO CONVERSION WILL BE DONE TO JOB UNITS!"));
        break;
    }
    auto heading = [this](const char* title) {
        CString line;
        line.Format("# %s", BKWLang.Get(title).GetString());
        m_report.Add(kReportBanner);
        m_report.Add(line);
        m_report.Add(kReportBanner);
    };
    auto topCount = [this](int count, const char* noun) {
        CString line;
        line.Format("%s %d %s", BKWLang.Get("contains").GetString(), count, BKWLang.Get(noun).GetString());
        m_report.Add(line);
    };
    auto item = [this](const char* label, int index) {
        CString line;
        line.Format("%s: %d", BKWLang.Get(label).GetString(), index);
        m_report.Add(line);
    };

    // Geometry.
    progress.SetMsg(BKWLang.Get("Loading TDF Geometry (Sub CAD Models)"));
    progress.Update(0, 100);
    heading("TDF Geometry (Sub CAD Models)");
    const int subModels = SafeCount(m_model->getNumSubCadModels(), "sub CAD models");
    topCount(subModels, "sub CAD models");
    // The total uses the raw counts, with negative ones taken as 0 so that they cannot lower it. A
    // list that SafeCount later drops is still included, and the bar then stops short of its end.
    long total = 0, done = 0;
    for (int j = 0; j < subModels; ++j)
        if (const AIMSSubCadModel* sub = m_model->getSubModelFromList(j))
            total += std::max(0, sub->getNumPoints()) + std::max(0, sub->getNumFaces()) +
                     std::max(0, sub->getNumHolesACR()) + std::max(0, sub->getNumCylinders());
    // These run on across the sub models so that names do not start again at 0: if the first holds
    // 3 faces, the first face of the second is "Aims Surf3".
    int faces = 0, holes = 0, cylinders = 0;
    for (int j = 0; j < subModels; ++j) {
        item("Sub CAD Model", j);
        const AIMSSubCadModel* sub = m_model->getSubModelFromList(j);
        if (!sub)
            continue;
        const int points = SafeCount(sub->getNumPoints(), "points");
        Count(1, points, "points");
        for (int k = 0; k < points; ++k) {
            // Points go into whichever collection is active when the import starts, since no
            // operation has switched it yet. The same holds for the faces, holes and cylinders
            // below.
            if (AIMSCadPoint* point = sub->getPointFromList(k))
                ConvertPoint(point);
            progress.Update(++done, total);
        }
        const int faceCount = SafeCount(sub->getNumFaces(), "faces");
        Count(1, faceCount, "faces");
        for (int k = 0; k < faceCount; ++k) {
            if (AIMSCadFace* face = sub->getFaceFromList(k))
                ConvertFace(face, faces);
            // Counted even when the face is null or could not be converted, so a number in a name
            // gives the face's place in the TDF and gaps mark what was left out.
            ++faces;
            progress.Update(++done, total);
        }
        const int holeCount = SafeCount(sub->getNumHolesACR(), "holes");
        Count(1, holeCount, "holes");
        for (int k = 0; k < holeCount; ++k) {
            if (AIMSCadHoleACR* hole = sub->getHoleACRFromList(k))
                ConvertHole(hole, holes);
            ++holes;
            progress.Update(++done, total);
        }
        const int cylinderCount = SafeCount(sub->getNumCylinders(), "cylinders");
        Count(1, cylinderCount, "cylinders");
        for (int k = 0; k < cylinderCount; ++k) {
            if (AIMSCadCylinder* cylinder = sub->getCylinderFromList(k))
                ConvertCylinder(cylinder, cylinders);
            ++cylinders;
            progress.Update(++done, total);
        }
    }

    // The measurement plan.
    progress.SetMsg(BKWLang.Get("Loading TDF MeasPlan"));
    progress.Update(0, 100);
    m_report.Add("");
    heading("TDF Measurement Plan");
    AIMSMeasurementPlan* plan = m_model->getMasterMeasurementPlan();
    // A missing plan gives 0 operations, and this is what keeps both loops below from using the
    // null pointer.
    const int operations = plan ? SafeCount(plan->getNumOperations(), "operations") : 0;
    if (operations > 0)
        topCount(operations, "operations");
    // A separate first pass over all operations, so that each feature's GD&T owner is known before
    // any feature is built, even if the owner belongs to a later operation. If several list the
    // same feature, the last one stands.
    for (int i = 0; i < operations; ++i) {
        const AIMSMeasurementOperation* operation = plan->getOperationFromList(i);
        const int gdtCount = operation ? SafeCount(operation->getNumGDTFeatures(), "GD&T features") : 0;
        for (int g = 0; g < gdtCount; ++g) {
            const AIMSGDTFeature* gdt = operation->getGDTFeatureFromList(g);
            const int listed = gdt ? SafeCount(gdt->getNumFeatures(), "measurement features") : 0;
            for (int m = 0; m < listed; ++m)
                if (const AIMSMeasurementFeature* feature = gdt->getFeatureFromList(m))
                    m_featureOwners[feature] = gdt;
        }
    }
    CollectionArray& job = m_doc.GetDatabase();
    for (int i = 0; i < operations; ++i) {
        item("Operation", i);
        AIMSMeasurementOperation* operation = plan->getOperationFromList(i);
        if (operation) {
            // Operations without a number keep this text as their name, so those of the same type
            // end up in one shared collection.
            CString name = BKWLang.Get("NO NAME");
            char* text = nullptr;
            // Both tests are needed: zero means that the call succeeded, and the text may still be
            // null.
            if (operation->getOperationNumber(&text) == 0 && text) {
                name = text;
                Label(1, "Operation Name", name);
            }
            const int type = operation->getOperationType();
            const CString typeText = OperationTypeText(type);
            Label(1, "Operation Type", typeText);
            CString collection = name;
            // Type 1 uses the bare name. Any other type adds its text in brackets, so two
            // operations both named "10" but of different types do not share a collection.
            if (type != 1)
                collection.Format("%s (%s)", name.GetString(), typeText.GetString());
            // Made active before the two builders run below, because new items such as those of
            // AddCurveObject go to the active collection.
            job.SetActiveCollection(job.FindOrCreateCollection(collection));
            // Reset before the next call so that the operation number cannot be mistaken for a
            // comment. The tolerance pointer is reset for the same reason.
            text = nullptr;
            if (operation->getComments(&text) == 0 && text)
                Label(1, "Operation Comments", LibraryText(text));
            double* value = nullptr;
            if (operation->getUpperTolerance(&value) == 0 && value) {
                *value *= m_unitFactor;
                Label(1, "Operation Hi Tol", *value);
            }
            value = nullptr;
            if (operation->getLowerTolerance(&value) == 0 && value) {
                *value *= m_unitFactor;
                Label(1, "Operation Lo Tol", *value);
            }
            // Kept in a member and overwritten for each operation, so it has to be set before the
            // builders are called for this one.
            m_setupOperation = operation->isSetupOperation() != 0;
            if (m_setupOperation)
                Message(1, "Set-up Operation");
            if (operation->isTargetAlignmentOperation())
                Message(1, "Target Alignment Operation");
            if (operation->isScanOperation())
                Message(1, "Scan Operation");
            // This count and the next only feed the report, and a count of 0 adds no line.
            const int features = SafeCount(operation->getNumFeatures(), "measurement features");
            if (features > 0)
                Count(1, features, "measurement features");
            const int gdt = SafeCount(operation->getNumGDTFeatures(), "GD&T features");
            if (gdt > 0)
                Count(1, gdt, "GD&T features");
            BuildMeasurementFeatures(*operation);
            BuildGDTFeatures(*operation);
        }
        progress.Update(i, operations);
    }

    // Measurement pieces.
    progress.SetMsg(BKWLang.Get("Loading TDF Measurement Pieces"));
    progress.Update(0, 100);
    m_report.Add("");
    heading("TDF Measurement Pieces");
    const int pieces = SafeCount(m_model->getNumPieces(), "measurement pieces");
    topCount(pieces, "measurement pieces");
    for (int i = 0; i < pieces; ++i) {
        item("Measurement Piece", i);
        AIMSMeasurementPiece* piece = m_model->getPieceFromList(i);
        if (!piece) {
            Message(1, "Measurement Piece is NULL");
            continue;
        }
        // The comment object only supplies the number of comments; the texts themselves are
        // fetched from the piece by index.
        if (const AIMSComments* comments = piece->getCommentPointer()) {
            const int count = SafeCount(comments->getNumberOfCommments(), "Comment");
            for (int k = 0; k < count; ++k) {
                char* text = nullptr;
                if (piece->getComment(&text, k) == 0 && text)
                    Label(1, "Comment", LibraryText(text));
            }
        }
        // These counts are printed and never used as loop bounds, so they do not go through
        // SafeCount. Kinds with nothing in them are left out of the report.
        const std::pair<int, const char*> kinds[] = {
            {piece->getNumSurfaceMeas(), "Surface Measurements"},
            {piece->getNumThicknessMeas(), "Thickness Measurements"},
            {piece->getNumCurveMeas(), "Curve Measurements"},
            {piece->getNumPointMeas(), "Point Measurements"},
            {piece->getNumCylinderMeas(), "Cylinder Measurements"},
            {piece->getNumHoleMeas(), "Hole Measurements"},
            {piece->getNumSlotMeas(), "Slot Measurements"},
            {piece->getNumConeMeas(), "Cone Measurements"},
            {piece->getNumSphereMeas(), "Sphere Measurements"},
            {piece->getNumPlaneMeas(), "Plane Measurements"},
            {piece->getNumSurfaceCurveMeas(), "Surface Curve Measurements"},
            {piece->getNumSurfaceEdgeMeas(), "Surface Edge Measurements"},
            {piece->getNumTargetMeas(), "Target Measurements"},
            {piece->getNumMeasuredCoordSys(), "Measured Coordinate Systems"}};
        for (const auto& [count, kind] : kinds)
            if (count > 0)
                Count(1, count, kind);
        progress.Update(i + 1, pieces);
    }

    // Finishing.
    progress.SetMsg(BKWLang.Get("Finalizing Annotations..."));
    progress.Update(0, 100);
    // Done once after all operations, when the list of annotations is complete.
    if (!m_annotations.empty())
        DeclutterAnnotations();
    progress.Kill();
    if (CTView* view = GetCurrentView()) {
        // Unlocked here and not left to ReadTDFFile, because the modal report below would
        // otherwise open over a view that is still frozen.
        view->UnlockWindowUpdate();
        view->SetZoomToFitPending(TRUE);
    }
    m_doc.UpdateTreeAndView();
    m_annotations.clear();
    // The owners are keyed by library pointers, so they are dropped with the build, as ReadTDFFile
    // does with the maps.
    m_featureOwners.clear();
    DResiduals dialog;
    // The dialog borrows the report and does not own it. The member outlives the modal call, so
    // the pointer stays valid while the dialog is open.
    dialog.m_pLines = &m_report;
    dialog.m_strHeading = BKWLang.Get("TDF Inspection Plan");
    if (DlgFontCode::PreModalWithFont(&dialog, DResiduals::IDD))
        dialog.DoModal();
    // Reached whenever there was a model, even if single items failed to convert or the report
    // dialog could not be prepared.
    return 1;
}
