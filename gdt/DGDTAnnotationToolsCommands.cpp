// The command routines of the GD&T annotation tool bar: the annotation and datum picks, and the
// dimension and tolerance checks that the check face pick completes.
#include "document/CTDoc.h"
#include "document/selection/SelectionMode.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTAnnotationToolButtons.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckStraightness.h"
#include "gdt/GDTCheckSurfaceProfile.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/GDTSizeChecks.h"
#include "olmarek/BKWLanguageSupport.h"
#include "view/CTView.h"
#include "view/selection/SelectionPrompts.h"

namespace gdt_tools
{

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. RunToolCommand takes the first row with a matching command, so each command id
// belongs in one row only. A new tool needs its row here as well as its routine.
const std::vector<ToolButton>& ToolButtons()
{
    using T = DGDTAnnotationTools;
    static const std::vector<ToolButton> buttons = {
        {IDC_GDTT_EDIT, "Edit", IDI_GDT_EDIT, ID_GDTT_EDIT_ANNOTATION, &T::OnEditAnnotation, ToolGroup::Always, 6, 139},
        {IDC_GDTT_DELETE, "Delete", IDI_GDT_DELETE, ID_GDTT_DELETE_ANNOTATION, &T::OnDeleteAnnotation,
         ToolGroup::Always, 36, 139},
        {IDC_GDTT_LOCATE_IN_TREE, "Locate in Tree", IDI_GDT_LOCATE_IN_TREE, ID_GDTT_LOCATE_IN_TREE, &T::OnLocateInTree,
         ToolGroup::Always, 21, 165},
        {IDC_GDTT_DATUM, "Datum", IDI_GDT_DATUM, ID_GDTT_DATUM, &T::OnDatum, ToolGroup::Always, 21, 204},
        {IDC_GDTT_DIAMETER, "Diameter", IDI_GDT_DIAMETER, ID_GDTT_DIAMETER, &T::OnDiameter, ToolGroup::Dimension, 6,
         242},
        {IDC_GDTT_RADIUS, "Radius", IDI_GDT_RADIUS, ID_GDTT_RADIUS, &T::OnRadius, ToolGroup::Dimension, 36, 242},
        {IDC_GDTT_DISTANCE_BETWEEN, "Distance Between", IDI_GDT_DISTANCE_BETWEEN, ID_GDTT_DISTANCE_BETWEEN,
         &T::OnDistanceBetween, ToolGroup::Dimension, 6, 282},
        {IDC_GDTT_ANGLE_BETWEEN, "Angle Between", IDI_GDT_ANGLE_BETWEEN, ID_GDTT_ANGLE_BETWEEN, &T::OnAngleBetween,
         ToolGroup::Dimension, 36, 282},
        {IDC_GDTT_ANGULARITY, "Angularity", IDI_GDT_ANGULARITY, ID_GDTT_ANGULARITY, &T::OnAngularity,
         ToolGroup::Tolerance, 6, 307},
        {IDC_GDTT_PERPENDICULARITY, "Perpendicularity", IDI_GDT_PERPENDICULARITY, ID_GDTT_PERPENDICULARITY,
         &T::OnPerpendicularity, ToolGroup::Tolerance, 36, 307},
        {IDC_GDTT_PARALLELISM, "Parallelism", IDI_GDT_PARALLELISM, ID_GDTT_PARALLELISM, &T::OnParallelism,
         ToolGroup::Tolerance, 6, 332},
        {IDC_GDTT_CIRCULARITY, "Circularity", IDI_GDT_CIRCULARITY, ID_GDTT_CIRCULARITY, &T::OnCircularity,
         ToolGroup::Tolerance, 36, 332},
        {IDC_GDTT_CONCENTRICITY, "Concentricity", IDI_GDT_CONCENTRICITY, ID_GDTT_CONCENTRICITY, &T::OnConcentricity,
         ToolGroup::Tolerance, 6, 357},
        {IDC_GDTT_CYLINDRICITY, "Cylindricity", IDI_GDT_CYLINDRICITY, ID_GDTT_CYLINDRICITY, &T::OnCylindricity,
         ToolGroup::Tolerance, 36, 357},
        {IDC_GDTT_STRAIGHTNESS, "Straightness", IDI_GDT_STRAIGHTNESS, ID_GDTT_STRAIGHTNESS, &T::OnStraightness,
         ToolGroup::Tolerance, 6, 382},
        {IDC_GDTT_FLATNESS, "Flatness", IDI_GDT_FLATNESS, ID_GDTT_FLATNESS, &T::OnFlatness, ToolGroup::Tolerance, 36,
         382},
        {IDC_GDTT_SURFACE_PROFILE, "Surface Profile", IDI_GDT_SURFACE_PROFILE, ID_GDTT_SURFACE_PROFILE,
         &T::OnSurfaceProfile, ToolGroup::Tolerance, 6, 407},
        {IDC_GDTT_COMPOSITE_SURFACE_PROFILE, "Composite Surface Profile", IDI_GDT_COMPOSITE_SURFACE_PROFILE,
         ID_GDTT_COMPOSITE_SURFACE_PROFILE, &T::OnCompositeSurfaceProfile, ToolGroup::Tolerance, 36, 407},
        {IDC_GDTT_TRUE_POSITION, "True Position", IDI_GDT_TRUE_POSITION, ID_GDTT_TRUE_POSITION, &T::OnTruePosition,
         ToolGroup::Tolerance, 6, 432},
        {IDC_GDTT_COMPOSITE_TRUE_POSITION, "Composite True Position", IDI_GDT_COMPOSITE_TRUE_POSITION,
         ID_GDTT_COMPOSITE_TRUE_POSITION, &T::OnCompositeTruePosition, ToolGroup::Tolerance, 36, 432},
    };
    return buttons;
}

} // namespace gdt_tools

namespace
{
using gdt_tools::ToolButton;
using gdt_tools::ToolButtons;

// Gives the dimension to a check of one of the classes; false (the dimension not taken) otherwise.
template <class... Checks> bool GiveDimension(GDTCheckBase& check, GDTDimension* dimension)
{
    // A failed dynamic_cast arrives here as null and counts as no match. On true the pointer has
    // gone to the check and the caller must not delete it; on false it still belongs to the
    // caller.
    auto give = [&](auto* typed) {
        if (!typed)
            return false;
        typed->SetDimension(dimension);
        return true;
    };
    // The fold stops at the first class that matches, so the dimension is handed over at most
    // once. A class derived from a listed one matches too.
    return (give(dynamic_cast<Checks*>(&check)) || ...);
}

// Sets the tolerance of a check of one of the classes.
template <class... Checks> bool GiveTolerance(GDTCheckBase& check, double tolerance)
{
    auto give = [&](auto* typed) {
        if (!typed)
            return false;
        typed->SetTolerance(tolerance);
        return true;
    };
    // Stops at the first match as well, and a derived class is reached through its listed base. A
    // check of no listed class is left unchanged and gives false.
    return (give(dynamic_cast<Checks*>(&check)) || ...);
}
} // namespace

bool DGDTAnnotationTools::RunToolCommand(UINT command)
{
    for (const ToolButton& tool : ToolButtons())
        if (tool.command == command) {
            (this->*tool.routine)();
            // True means the command belongs to the tool bar, not that a pick has started: a
            // routine that finds no document or view returns quietly and the answer is still true.
            return true;
        }
    return false;
}

void DGDTAnnotationTools::OnEditAnnotation()
{
    // Both are tested before anything is changed, so a missing view leaves the document's current
    // pick handler in place.
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    document->m_pExtraPickHandler = &m_annotationPicker;
    // Edit and Delete share this one picker object, so each command has to set the mode itself.
    // With 1, OnAnnotationsPicked opens the properties of each valid pick and deletes nothing.
    m_annotationPicker.m_mode = 1;
    view->BeginSelection(SelectionMode::SelectAnnotations, nullptr, FALSE);
}

void DGDTAnnotationTools::OnDeleteAnnotation()
{
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    document->m_pExtraPickHandler = &m_annotationPicker;
    // With 2 the picks are gathered without repeats, confirmed by one question and then removed.
    // An annotation picked twice is listed and counted once.
    m_annotationPicker.m_mode = 2;
    view->BeginSelection(SelectionMode::SelectAnnotations, nullptr, FALSE);
}

void DGDTAnnotationTools::OnLocateInTree()
{
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    // The annotation picker may still be set from an earlier Edit or Delete; clearing it keeps
    // that picker from being the receiver in this mode.
    document->m_pExtraPickHandler = nullptr;
    view->BeginSelection(SelectionMode::LocateAnnotationInTree, nullptr, FALSE);
}

void DGDTAnnotationTools::OnDatum()
{
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    // The datum pick needs no pending check and leaves an existing one alone. When the selection
    // is done, the picker takes itself off the document and calls CreateDatum.
    m_datumPicker.Register(*document);
    view->BeginSelection(SelectionMode::SelectFacesInTheDesiredFeature, nullptr, FALSE);
}

void DGDTAnnotationTools::DeletePendingCheck()
{
    m_pendingCheck.reset();
}

GDTCheckBase* DGDTAnnotationTools::GetPendingCheck() const
{
    // The result is null both when nothing is pending and when the pending check is of another
    // kind. The tool bar keeps ownership of the object.
    return dynamic_cast<GDTCheckBase*>(m_pendingCheck.get());
}

void DGDTAnnotationTools::SetPendingCheck(std::unique_ptr<FeatureCheckBase> check)
{
    // The check held before is destroyed, and passing null just empties the slot. Other kinds than
    // GDTCheckBase are accepted, so GetCurrentCheck can return an object while GetPendingCheck
    // returns null.
    m_pendingCheck = std::move(check);
}

void DGDTAnnotationTools::CreatePendingCheck(const CRuntimeClass* type)
{
    // The old check goes first, so a failed creation leaves nothing pending. StartDimensionCheck
    // and StartToleranceCheck rely on this when they test m_pendingCheck afterwards.
    m_pendingCheck.reset();
    CObject* made = type ? type->CreateObject() : nullptr;
    auto* check = dynamic_cast<GDTCheckBase*>(made);
    // One test covers a null type, a failed creation and an object of the wrong class. Only the
    // last leaves something to free; deleting null does nothing.
    if (!check) {
        delete made;
        return;
    }
    m_pendingCheck.reset(check);
    // The start routines use the mode, limits and tolerance fields right after this returns, so
    // the panel is read before they do.
    ReadParameters();
}

void DGDTAnnotationTools::BeginCheckFacePick()
{
    ReadParameters();
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    // Whichever handler is registered now gets cleared, which is why the start routines register
    // the check picker before calling this method.
    if (GDTFeatureSelectionHandler* picker = document->m_pFacePickHandler)
        picker->Clear();
    // Mode 349 serves only this panel: its two steps become one open-ended face step.
    EnsureSelectionPromptTables();
    // This is a reference into the shared prompt table, so the change outlasts the call. The
    // tables must exist before they are indexed, and the prompts must be replaced before
    // BeginSelection starts the mode.
    BKWObArray<Item>& prompts = SelectionPrompts[ModeNumber(SelectionMode::SelectFacesForFeature1Of2)];
    // Emptying the list first keeps it at one step however often a tool is used; without it, a
    // third command would leave three face steps.
    prompts.DeleteAll();
    prompts.Add(new Item(BKWLang.Get(" Select Faces (Enter when done) "), BYTE(PickKind::Faces)));
    view->BeginSelection(SelectionMode::SelectFacesForFeature1Of2, nullptr, FALSE);
}

void DGDTAnnotationTools::StartDimensionCheck(const char* className, int quantity)
{
    CreatePendingCheck(CRuntimeClass::FromName(className));
    if (!m_pendingCheck)
        return;
    // Stays null in ModeTol, and the new check then keeps the dimension it was created with.
    GDTDimension* dimension = nullptr;
    // The same two fields mean different things by mode. With low 9.8 and high 10.2, limit mode
    // stores them as the smallest and largest size; in plus/minus mode they would be deviations
    // from m_nominal.
    if (m_toleranceMode == ModeLimit) {
        auto* limit = new GDTDimensionLimit;
        limit->m_minValue = m_lowValue;
        limit->m_maxValue = m_highValue;
        dimension = limit;
    } else if (m_toleranceMode == ModePlusMinus) {
        auto* plusMinus = new GDTDimensionPlusMinus;
        // This nominal is provisional: if the nominal is to come from CAD, AnnotateCheck
        // overwrites it once the faces are known, provided their features yield one.
        plusMinus->m_nominalValue = m_nominal;
        plusMinus->m_highVariance = m_highValue;
        plusMinus->m_lowVariance = m_lowValue;
        dimension = plusMinus;
    }
    if (dimension) {
        dimension->SetQuantity(quantity);
        // GetPendingCheck cannot be null here, because CreatePendingCheck stores nothing but
        // GDTCheckBase objects. If none of the four classes matches, the dimension is still owned
        // here and is deleted.
        if (!GiveDimension<GDTCheckDiameter, GDTCheckRadius, GDTCheckDistanceBetween, GDTCheckAngleBetween>(
                *GetPendingCheck(), dimension))
            delete dimension;
    }
    // Without a document no picker is registered and BeginCheckFacePick returns early; the new
    // check simply stays pending.
    if (CTDoc* document = GetCurrentDoc())
        m_checkPicker.Register(*document);
    BeginCheckFacePick();
}

void DGDTAnnotationTools::StartToleranceCheck(const char* className)
{
    CreatePendingCheck(CRuntimeClass::FromName(className));
    if (!m_pendingCheck)
        return;
    GDTCheckBase& check = *GetPendingCheck();
    // The composite classes are not in this list, so this call reaches them only through a listed
    // base class.
    GiveTolerance<GDTCheckTruePosition, GDTCheckSurfaceProfile, GDTCheckConcentricity, GDTCheckAngularity,
                  GDTCheckPerpendicularity, GDTCheckParallelism, GDTCheckCircularity, GDTCheckCylindricity,
                  GDTCheckStraightness, GDTCheckFlatness>(check, m_tolerance);
    // The panel has a single tolerance, so a composite starts with equal tiers: 0.5 on the panel
    // gives 0.5 for the lower tier too.
    if (auto* composite = dynamic_cast<GDTCheckTruePositionComposite*>(&check))
        composite->SetLowerTierTolerance(m_tolerance);
    if (auto* composite = dynamic_cast<GDTCheckSurfaceProfileComposite*>(&check))
        composite->SetLowerTierTolerance(m_tolerance);
    if (CTDoc* document = GetCurrentDoc())
        m_checkPicker.Register(*document);
    BeginCheckFacePick();
}

// The class is looked up by this string at run time, so it must match the registered class name
// exactly. A wrong name still compiles, but the button then drops the pending check and starts no
// pick.
void DGDTAnnotationTools::OnDistanceBetween() { StartDimensionCheck("GDTCheckDistanceBetween", GDTDimension::Length); }
// The one dimension tool that measures an angle; the quantity is set on the dimension before the
// check receives it, and has no effect in ModeTol.
void DGDTAnnotationTools::OnAngleBetween() { StartDimensionCheck("GDTCheckAngleBetween", GDTDimension::AngleQuantity); }
void DGDTAnnotationTools::OnDiameter() { StartDimensionCheck("GDTCheckDiameter", GDTDimension::Length); }
void DGDTAnnotationTools::OnRadius() { StartDimensionCheck("GDTCheckRadius", GDTDimension::Length); }
void DGDTAnnotationTools::OnAngularity() { StartToleranceCheck("GDTCheckAngularity"); }
void DGDTAnnotationTools::OnPerpendicularity() { StartToleranceCheck("GDTCheckPerpendicularity"); }
void DGDTAnnotationTools::OnParallelism() { StartToleranceCheck("GDTCheckParallelism"); }
void DGDTAnnotationTools::OnCircularity() { StartToleranceCheck("GDTCheckCircularity"); }
void DGDTAnnotationTools::OnConcentricity() { StartToleranceCheck("GDTCheckConcentricity"); }
void DGDTAnnotationTools::OnCylindricity() { StartToleranceCheck("GDTCheckCylindricity"); }
void DGDTAnnotationTools::OnStraightness() { StartToleranceCheck("GDTCheckStraightness"); }
void DGDTAnnotationTools::OnFlatness() { StartToleranceCheck("GDTCheckFlatness"); }
void DGDTAnnotationTools::OnSurfaceProfile() { StartToleranceCheck("GDTCheckSurfaceProfile"); }
void DGDTAnnotationTools::OnCompositeSurfaceProfile() { StartToleranceCheck("GDTCheckSurfaceProfileComposite"); }
void DGDTAnnotationTools::OnTruePosition() { StartToleranceCheck("GDTCheckTruePosition"); }
void DGDTAnnotationTools::OnCompositeTruePosition() { StartToleranceCheck("GDTCheckTruePositionComposite"); }
