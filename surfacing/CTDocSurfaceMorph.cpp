// CTDoc: a picked nominal face morphed through measured points into a new surface.
#include "document/CTDoc.h"

#include "app/CTApp.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "kernel/IwMorph.h"
#include "objects/CadFace.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "plans/values/MPNames.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/SurfaceMorphing.h"

#include <memory>

namespace
{
// The fewest measured points a face is morphed through.
constexpr unsigned long kMorphPointsNeeded = 10;

// Registration happens as a side effect of initialising this constant; its value is not used.
const bool g_surfaceMorphRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFitFromNominalFaceAndActualData",
                              [](SelectionBodyCall& call) { call.doc.MorphSurface(); });
    return true;
}();

// The fit's shape, asked for when the developer option MORPHCONTROL is given; false on Cancel.
bool AskFitShape(MorphFitShape& shape)
{
    // The order here has to match the prompts and the member order that the braces below rely on:
    // controls in U and V, then degrees in U and V.
    int values[4] = {shape.uControls, shape.vControls, shape.uDegree, shape.vDegree};
    const char* prompts[4] = {"Number of Control Points in U = ", "Number of Control Points in V = ",
                              "Degree in U (3 or 4) = ", "Degree in V (3 or 4) = "};
    for (int i = 0; i < 4; ++i)
        if (!AskUser(BKWLang.Get(prompts[i]), values[i]))
            return false;
    // Written only after all four answers, so Cancel at any prompt leaves the caller's shape as it
    // was.
    shape = {values[0], values[1], values[2], values[3]};
    return true;
}
} // namespace

int CTDoc::MorphSurface()
{
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.facePicks.empty() || selection.pointPicks.GetSize() < kMorphPointsNeeded)
        return 0;
    const CadFace& face = selection.facePicks.front();
    TrimmedSurf* surface = nullptr;
    Collection* active = GetDatabase().GetActiveCollection();
    if (!active || !FindSurfaceOfFace(&face, &surface))
        return 0;
    // The result goes into the active collection under the nominal surface's name plus a suffix: a
    // surface called Panel gives Panel-Morphed when the word is not translated.
    MPObjectName name;
    name.m_collection = active->GetName();
    name.m_object.Format("%s-%s", (const char*)surface->GetName(), (const char*)BKWLang.Get("Morphed"));
    return MorphFaceToPoints(face, selection.pointPicks, name);
}

// Takes the face, points and target name as arguments and does not read the selection itself.
// Returns 1 when a surface was added and 0 otherwise.
int CTDoc::MorphFaceToPoints(const CadFace& face, const BKWObArray<TargetRef>& points, const MPObjectName& name)
{
    MorphInput input;
    if (!PrepareMorph(*this, face, points, input))
        return 0;
    MorphFitShape shape = MorphFitShape::First();
    const CTApp* app = GetTheApp();
    const bool controlled = app && app->HasDevOption("MORPHCONTROL");
    if (controlled && !AskFitShape(shape))
        return 0;
    // A single shape is tried: the default one, or the operator's when the developer option is on.
    std::vector<MorphFitShape> tries{shape};
    auto morphed = std::make_unique<IwBrep>();
    const MorphFitResult fitted = FitMorphedFace(input, tries, !controlled, true, *morphed);
    if (fitted == MorphFitResult::Failed) {
        // The message is shown here only for operator-chosen shapes; otherwise the caller learns
        // of the failure from the returned 0.
        if (controlled)
            AfxMessageBox(BKWLang.Get("Error Generating Surface"), MB_OK);
        return 0;
    }
    CollectionArray& job = GetDatabase();
    // The collection is looked up, and created if need be, only after the fit has succeeded, so a
    // cancelled or failed morph adds no empty collection to the job.
    Collection* collection = job.GetCollection(job.FindOrCreateCollection(name.m_collection));
    if (!collection)
        return 0;
    // The new model takes the nominal model's tolerance. This must come before release() below,
    // which leaves morphed null.
    morphed->SetTolerance(input.surface->GetBrep()->GetTolerance());
    auto* surface = new TrimmedSurf;
    surface->SetBrep(morphed.release());
    surface->GetColor() = m_pWorkingColor->GetNewObjectColor();
    CString note;
    note.Format("%s %s", (const char*)BKWLang.Get("Morphed Surface constructed from "),
                (const char*)input.surface->GetFullName());
    surface->GetNoteLines().Add(note);
    collection->GetBlobs().Add(surface);
    surface->SetName(name.m_object);
    surface->UpdateGeometry();
    surface->AssignFaceIds();
    UpdateTreeAndView();
    return 1;
}
