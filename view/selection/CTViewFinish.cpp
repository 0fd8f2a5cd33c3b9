// Enter or Space: ends an open-ended step, or the mode. Staged modes move this stage's picks to a
// stage list and go on to their next step; the others end and run their body when they have one,
// each after checking that enough was picked.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/FitKind.h"
#include "gdt/GDTFeatureSelectionHandler.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/selection/SelectionModeTable.h"
#include "view/selection/SelectionPrompts.h"

namespace
{

// These texts are also what Tell passes to BKWLang.Get, so rewording one changes the lookup as
// well as the English message.
const char* const kAtLeastOneObject = "You must select at least 1 object.\nESC to abort.";
const char* const kAtLeastOneInstrument = "You must select at least 1 instrument.\nESC to abort.";
const char* const kAtLeastOnePoint = "You must select at least 1 point.\nESC to abort.";
const char* const kAtLeastOneCurve = "You must select at least 1 curve.\nESC to abort.";
const char* const kAtLeastOneSurface = "You must select at least 1 surface.\nESC to abort.";
const char* const kAtLeastOneCloud = "You must select at least 1 cloud.\nESC to abort.";
const char* const kCirclePoints = "You must select at least 3 points for the circle.\nESC to abort.";
const char* const kPlanePoints = "You must select at least 3 points for the plane.\nESC to abort.";
const char* const kAxisLinePoints = "You must select at least 2 points for the axis line.\nESC to abort.";

// Collects the list's own pointers, not copies. The result is usable only as long as the list's
// entries stay alive.
template <class T> std::vector<const CollectionRef*> References(const BKWObArray<T>& list)
{
    std::vector<const CollectionRef*> references;
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        references.push_back(list.GetAt(i));
    return references;
}

void Tell(const char* message)
{
    AfxMessageBox(BKWLang.Get(message), MB_OK);
}

} // namespace

// Entry point for the finishing key. It clears the mode, lets FinishStagedMode decide what
// follows, and brackets the work with the wait cursor, which is taken down on the exception path
// too.
void CTView::FinishSelection()
{
    SelectionWrapper* selection = Selection();
    if (!selection)
        return;
    BeginWaitCursor();
    PresentFrame();
    // Noted before the mode is cleared, and also when the step is then refused for too few picks.
    // It records the mode that last received the key, not the last one that succeeded.
    selection->lastFinishedMode = selection->mode;
    SelectionMode mode = selection->mode;
    // From here the mode counts as over. A branch that wants it to go on has to put it back, which
    // the next and stay helpers do.
    selection->mode = SelectionMode::None;
    try {
        FinishStagedMode(mode);
    } catch (...) {
        EndWaitCursor();
        throw;
    }
    EndWaitCursor();
}

// Staged modes (those whose Enter handling comes before the mode ends); every other mode ends here
// and goes on to FinishEnterMode.
void CTView::FinishStagedMode(SelectionMode mode)
{
    // The step and both counts are read once, before picks move to a stage list. The checks below
    // therefore judge what was picked when the key was pressed, even after a list has been
    // emptied.
    CTDoc& document = *GetDocument();
    SelectionWrapper& s = *Selection();
    const int step = s.step;
    const int picks = s.GetSelectedCount();
    const int points = int(s.pointPicks.GetSize());
    // The helpers capture this one call object by reference, so values or references set on it
    // before body() reach the body that runs.
    SelectionBodyCall call{document, *this, mode};

    // The mode was cleared by FinishSelection, so it is put back before the selection advances to
    // the following step.
    auto next = [&] {
        s.mode = mode;
        AdvanceSelection(1);
    };
    // Refuses the key: the user is told what is lacking, the mode goes on at the same step, and
    // the picks made so far are kept to be added to.
    auto stay = [&](const char* message) {
        Tell(message);
        s.mode = mode;
    };
    // Moves the picks instead of copying them. The stage drops its old entries and takes the same
    // pointers, then the source is emptied so that two lists don't hold one pick. The next step
    // starts counting from zero in that source list.
    auto stageFrom = [&](BKWObArray<CollectionRef>& stage, auto& source) {
        stage.DeleteAll();
        for (unsigned long i = 0; i < source.GetSize(); ++i)
            stage.Add(source.GetAt(i));
        source.RemoveAll();
        next();
    };
    auto end = [&] { document.EndSelectionMode(); };
    // Does nothing for a mode without a definition or without a named body, so callers need no
    // check of their own.
    auto body = [&] {
        const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
        if (definition && definition->Body())
            SelectionBodies::Run(definition->Body(), call);
    };
    // The usual order: the mode ends, then the body runs. The body must therefore find its picks
    // still there after EndSelectionMode. Cases that need the reverse order call body() and end()
    // themselves.
    auto endBody = [&] {
        end();
        body();
    };
    // Hands two lists to the relationship that receives the picks, each with the member it fills.
    auto handToRelationship = [&](std::vector<const CollectionRef*> first, double firstId,
                                  std::vector<const CollectionRef*> second, double secondId) {
        end();
        // Without a valid receiving relationship the mode has still ended, but neither list is
        // handed over.
        if (!s.IsRelationshipRefValid())
            return;
        call.references = std::move(first);
        call.values = {firstId};
        SelectionBodies::Run("Relationship::SetFromSelection", call);
        // The same call object serves both runs, so references and member id are both replaced
        // before the second one; otherwise the second run would repeat part of the first.
        call.references = std::move(second);
        call.values = {secondId};
        SelectionBodies::Run("Relationship::SetFromSelection", call);
        end();
    };

    switch (mode) {
    case SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint:
    case SelectionMode::ConstructSurfaceSelectFacesByProjectingPoints:
        // One object is enough to leave step 0. On a later step the key ends the mode without a
        // check on the number of points, so the body has to cope with none.
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneObject);
        else
            endBody();
        return;
    case SelectionMode::AnalysisMeasurementSimulationFabricateMeasurements:
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneInstrument);
        else if (step == 1)
            endBody();
        return;
    case SelectionMode::ConstructFrameFitToCoordinateComponents:
        // One check serves all three steps, because stageFrom empties pointPicks at each change of
        // step and the count starts again.
        if (points < 1)
            stay(kAtLeastOnePoint);
        else if (step == 0)
            stageFrom(s.secondStagePicks, s.pointPicks);
        else if (step == 1)
            stageFrom(s.firstStagePicks, s.pointPicks);
        else if (step == 2)
            endBody();
        return;
    case SelectionMode::AnalysisBestFitTransformationPointsToSurfacesObjectsN:
    case SelectionMode::QueryPointsToObjects:
        if (step == 0)
            points >= 1 ? next() : stay(kAtLeastOnePoint);
        else if (step == 1)
            endBody();
        return;
    case SelectionMode::ComparePointsToSurface:
        // Ends without running a body from here.
        end();
        return;
    case SelectionMode::QueryPointsToCurves:
    case SelectionMode::ConstructPointsProjectPointsToCurves:
    case SelectionMode::PickCurveLocations:
        // The three modes share the curve step. On the second step PickCurveLocations just ends,
        // while the other two also run their body.
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneCurve);
        else if (step == 1)
            mode == SelectionMode::PickCurveLocations ? end() : endBody();
        return;
    case SelectionMode::ConstructPointsPatchNormalShiftHoleCenter:
        // The circle's points are staged, so the plane's are counted afresh: 3 and 3 make six
        // picks in all. The body finds the circle in firstStagePicks and the plane in pointPicks.
        if (step == 0)
            points >= 3 ? stageFrom(s.firstStagePicks, s.pointPicks) : stay(kCirclePoints);
        else if (step == 1)
            points >= 3 ? endBody() : stay(kPlanePoints);
        return;
    case SelectionMode::ConstructPointsPatchNormalShiftSlot:
        // Three rounds of at least 3 points: the two circles go to the first and second stage
        // lists, and the plane's points stay in pointPicks for the body.
        if (step == 0)
            points >= 3 ? stageFrom(s.firstStagePicks, s.pointPicks) : stay(kCirclePoints);
        else if (step == 1)
            points >= 3 ? stageFrom(s.secondStagePicks, s.pointPicks) : stay(kCirclePoints);
        else if (step == 2)
            points >= 3 ? endBody() : stay(kPlanePoints);
        return;
    case SelectionMode::ConstructFramePlaneLinePoint321:
    case SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321: {
        // The axis line is picked on step 1 in one mode and on step 2 in the other. Two points are
        // enough there and are staged; on another step the key needs 3 plane points and finishes
        // the mode.
        const int axisStep = mode == SelectionMode::ConstructFramePlaneLinePoint321 ? 1 : 2;
        if (step == axisStep)
            points >= 2 ? stageFrom(s.firstStagePicks, s.pointPicks) : stay(kAxisLinePoints);
        else
            points >= 3 ? endBody() : stay(kPlanePoints);
        return;
    }
    case SelectionMode::EditMoveObjectsTransformIn6DUsingMultipleInstrument:
        if (step == 0) {
            if (picks < 3) {
                Tell("You must select at least 3 instruments.");
                end();
                return;
            }
            // Points left from before would upset the one-to-one count against the instruments on
            // the next step, so the list is cleared first.
            s.pointPicks.DeleteAll();
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 1) {
            // Points and instruments are paired by number: 3 instruments need exactly 3 points,
            // and a fourth point is refused just like a missing one. Unlike stay, a mismatch ends
            // the mode.
            if (s.pointPicks.GetSize() != s.firstStagePicks.GetSize()) {
                Tell("You must select a point for each instrument.");
                end();
                return;
            }
            // Clears what the point step may have left in the pick list, so that step 2 counts
            // just the objects to move.
            s.picks.DeleteAll();
            next();
        } else if (step == 2) {
            if (picks < 1) {
                Tell("You must select something to move otherwise this mode is useless.");
                return;
            }
            endBody();
        }
        return;
    case SelectionMode::ConstructPointsProjectPointsToObjectsRelativeTo:
    case SelectionMode::ConstructPointsProjectPointsToObjectsRelativeTo236:
    case SelectionMode::ConstructPointsProjectPointsToObjectsRelativeTo237:
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneSurface);
        else if (step == 1)
            endBody();
        return;
    case SelectionMode::ConstructPointsFromCloudPointsFilterCloudsToPlane:
        // The minimum is 2 although the message asks for one cloud: nothing is moved to a stage
        // list, so the pick of the earlier step is still counted.
        if (step == 1)
            picks >= 2 ? endBody() : stay(kAtLeastOneCloud);
        return;
    case SelectionMode::ConstructPointsFromCloudPointsFilterCloudsToPoints:
        if (step == 0)
            points >= 1 ? next() : stay(kAtLeastOnePoint);
        else if (step == 1)
            picks >= 1 ? endBody() : stay(kAtLeastOneCloud);
        return;
    case SelectionMode::InstrumentAutomaticMeasurementAutoMeasureCompositeCore:
        // The count again runs over the earlier steps: 3 picks are the two made before plus one
        // surface.
        if (step == 2)
            picks >= 3 ? endBody() : stay(kAtLeastOneSurface);
        return;
    case SelectionMode::RelationshipsMoveObjectsByMinimizingRelationships:
    case SelectionMode::QueryPointCloudsToObjects:
    case SelectionMode::AnalysisBestFitTransformationPointCloudsToObjects:
    case SelectionMode::AnalysisCoordinateUncertaintyTarvo:
    case SelectionMode::SelectObjectsToMoveForAlignment:
        // The first step has no minimum; an empty pick list is staged as it is and the mode goes
        // on.
        if (step == 0) {
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 1) {
            if (mode == SelectionMode::AnalysisCoordinateUncertaintyTarvo ||
                mode == SelectionMode::SelectObjectsToMoveForAlignment) {
                // These two modes run their body before EndSelectionMode, the reverse of endBody.
                // The selection's own mode is already None by then, so the body learns the mode
                // from the call object.
                body();
                end();
            } else {
                endBody();
            }
        }
        return;
    case SelectionMode::RelationshipPointsToObjects:
        // Points and objects gather in different lists, so the first step needs no staging before
        // the objects are picked.
        if (step == 0)
            next();
        else if (step == 1)
            handToRelationship(References(s.pointPicks), ID_REPICK_FIRST, References(s.picks), ID_REPICK_OBJECTS);
        return;
    case SelectionMode::RelationshipGroupsToObjects:
        // Groups and objects both arrive in the same pick list. The groups must be staged before
        // the second step or the two could not be told apart.
        if (step == 0)
            stageFrom(s.firstStagePicks, s.picks);
        else if (step == 1)
            handToRelationship(References(s.firstStagePicks), ID_REPICK_SECOND, References(s.picks), ID_REPICK_OBJECTS);
        return;
    case SelectionMode::RelationshipCloudsToObjects:
        if (step == 0)
            stageFrom(s.firstStagePicks, s.picks);
        else if (step == 1)
            handToRelationship(References(s.firstStagePicks), ID_REPICK_FIRST, References(s.picks), ID_REPICK_SECOND);
        return;
    case SelectionMode::DragObjects:
        if (step == 0) {
            if (picks < 1) {
                Tell("You must select at least 1 object.");
                return;
            }
            CollectionArray& database = document.GetDatabase();
            for (int i = 0; i < picks; ++i) {
                // Picks that are not object references, or whose object is no longer in the
                // database, are passed over; the rest are told that a move begins.
                BlobRef* object = dynamic_cast<BlobRef*>(s.GetSelectedRef(i));
                if (object && database.IsValidBlobRef(*object))
                    database.GetBlob(*object)->BeginMove();
            }
            // Follows BeginMove and precedes the next step, so that the drag starts from a fresh
            // transform.
            document.ResetDragTransform();
            next();
        } else if (step == 1) {
            endBody(); // the objects stay where they were dragged
        }
        return;
    case SelectionMode::ConstructPointsIntersectionPrincipleObjectAxesAnd:
        if (step == 0)
            picks >= 1 ? stageFrom(s.firstStagePicks, s.picks) : stay(kAtLeastOneObject);
        else if (step == 1)
            endBody();
        return;
    case SelectionMode::EditRelocateObjectsToAnotherCollection:
    case SelectionMode::EditRelocateInstrumentsToAnotherCollection:
        body();
        return;
    case SelectionMode::InstrumentObjectAssociationsAssociateObjectsWith:
        if (step == 0) {
            if (picks < 1) {
                stay(kAtLeastOneObject);
                return;
            }
            s.firstStagePicks.DeleteAll();
            s.picks.MoveAllTo(s.firstStagePicks);
            // The second step starts with one blank instrument reference in the pick list, so that
            // list is not empty there. The list takes the pointer over; nothing here deletes it.
            InstrumentRef* empty = new InstrumentRef;
            s.picks.Add(empty);
            next();
        }
        return;
    case SelectionMode::ConstructVectorGroupAreaProfileCheck:
        if (step == 0) {
            next();
        } else if (step == 1) {
            end();
            // The area radius and tolerance: 1 and 0.01 inch in job units.
            call.values = {1.0 * document.InchesToUnitsFactor(), 0.01 * document.InchesToUnitsFactor()};
            // In a millimetre job, with 25.4 units to the inch, the body receives 25.4 and 0.254.
            // The values have to be set before this call.
            body();
        }
        return;
    case SelectionMode::StrakelModuleSelectStrakelFramesBottomToTop:
        if (step < 2) {
            next();
        } else if (step == 2) {
            // The body runs while the selection has not yet been ended, so end() must stay after
            // it.
            body();
            end();
        }
        return;
    case SelectionMode::QuickAlignFromSurfacePicks:
        if (step == 0) {
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 1) {
            s.secondStagePicks.DeleteAll();
            s.picks.MoveAllTo(s.secondStagePicks);
            // Runs with both stage lists filled and before the mode moves on, so the preparation
            // is done when the third step begins.
            SelectionBodies::Run("CTDoc::PrepareSurfaceAlignment", call);
            next();
        }
        return;
    case SelectionMode::StrakelModulePointsForBackingBarA:
    case SelectionMode::StrakelModulePointsForBackingBarB:
    case SelectionMode::StrakelModulePointsForBackingBarC:
    case SelectionMode::StrakelModulePointsForBackingBarD:
        if (step == 0) {
            if (points < 3) {
                Tell("You must select at least 3 points.\nESC to abort.");
                end();
                return;
            }
            // The mode is put back while the body runs, so code that asks the selection for its
            // mode sees this one and not None. end() then closes it.
            s.mode = mode;
            body();
            end();
        }
        return;
    case SelectionMode::GuideStartSixPointAlign: {
        // The last step follows from the length of the prompt table: 6 prompts make step 5 the
        // last. It is tested first, so an empty table, which gives -1, ends the mode at once
        // instead of advancing.
        const int last = int(SelectionPrompts[ModeNumber(SelectionMode::GuideStartSixPointAlign)].GetSize()) - 1;
        if (step >= last) {
            end();
        } else if (step == 0) {
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 1) {
            stageFrom(s.secondStagePicks, s.picks);
        } else {
            next();
        }
        return;
    }
    case SelectionMode::SelectFacesForFeature1Of2: {
        // Each Enter hands the step's faces to the pending picker; the last one completes it.
        // Without a picker the mode stays ended.
        GDTFeatureSelectionHandler* picker = document.m_pFacePickHandler;
        if (!picker)
            return;
        s.mode = mode;
        // Emptied before each hand-over, so the picker holds the faces of the current step and
        // none from the step before.
        picker->Clear();
        picker->AppendPicks(s);
        s.Clear();
        const unsigned long steps = SelectionPrompts[ModeNumber(mode)].GetSize();
        // With two prompts, step 0 gives 1 < 2 and advances, while step 1 gives 2 < 2 and falls
        // through to the body. The cast keeps the comparison unsigned on both sides.
        if (static_cast<unsigned long>(step) + 1 < steps) {
            AdvanceSelection(1);
            document.m_pGDTEditorMgr->ClearHighlights();
            document.UpdateView();
            return;
        }
        endBody();
        return;
    }
    case SelectionMode::SelectDesiredObjects:
        // Only a pending object picker takes the picks; without one the mode is over.
        if (!document.m_pObjectPickHandler)
            return;
        document.UpdateView();
        endBody();
        return;
    case SelectionMode::KelvorModuleTarnholdClouds:
    case SelectionMode::KelvorModuleTarnholdSurfaces:
        if (picks < 1) {
            stay(mode == SelectionMode::KelvorModuleTarnholdClouds
                     ? "You must select at least 1 Point Cloud.\nESC to abort."
                     : "You must select at least 1 Trimmed Surface.\nESC to abort.");
            return;
        }
        endBody();
        return;
    case SelectionMode::ConstructSurfaceFitFromNominalFaceAndActualData:
    case SelectionMode::ConstructPolygonizedMeshColorizedMeshFromNominalFaceAnd:
        if (step == 0) {
            next();
        } else if (step == 1) {
            // The body goes first, while the face highlights and the selection still stand. The
            // highlights are cleared before ForceUpdate so that the redraw no longer shows them.
            body();
            document.m_pGDTEditorMgr->ClearHighlights();
            ForceUpdate(0);
            end();
        }
        return;
    case SelectionMode::InspectionAutoFilter:
        if (step == 0) {
            // The points of step 0 are taken over by a named body of their own; the later steps
            // deal with the general pick list.
            SelectionBodies::Run("PointBucketArray::TakeIndividualPoints", call);
            next();
        } else if (step == 1) {
            s.picks.MoveAllTo(s.firstStagePicks);
            next();
        } else if (step == 2) {
            // The stage list is not emptied between steps 1 and 2, unlike in stageFrom, because
            // the picks of both steps are gathered in it.
            s.picks.MoveAllTo(s.firstStagePicks);
            end();
            SelectionBodies::Run("CTDoc::OnInspectionAutoFilter", call);
        }
        return;
    case SelectionMode::RelationshipPoints:
    case SelectionMode::RelationshipObjects:
    case SelectionMode::RelationshipPointGroups:
    case SelectionMode::RelationshipClouds:
        if (s.IsRelationshipRefValid()) {
            call.references =
                mode == SelectionMode::RelationshipPoints ? References(s.pointPicks) : References(s.picks);
            // A single list fills the relationship here, so -1 stands where the two-list modes
            // pass a member id.
            call.values = {-1};
            SelectionBodies::Run("Relationship::SetFromSelection", call);
        }
        end();
        return;
    case SelectionMode::SelectInstrument:
        if (step == 0) {
            picks >= 1 ? next() : stay(kAtLeastOneInstrument);
        } else if (step == 1) {
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 2) {
            // The last step stages its picks too, so the body looks for them in secondStagePicks
            // and not in the pick list.
            s.secondStagePicks.DeleteAll();
            s.picks.MoveAllTo(s.secondStagePicks);
            endBody();
        }
        return;
    case SelectionMode::ConstructSurfaceFromObjects:
        endBody();
        return;
    case SelectionMode::PickSurfaces:
    case SelectionMode::PickFaces:
        // The auto-filter's faces are chosen; its points, groups and clouds are picked next.
        SelectionBodies::Run("CTDoc::StoreAutoFilterFaces", call);
        if (mode == SelectionMode::PickFaces) {
            document.m_pGDTEditorMgr->ClearHighlights();
            document.UpdateView();
        }
        document.EndSelectionMode();
        // Chains straight into the next mode. It must come after EndSelectionMode, which would
        // otherwise close the mode just begun.
        BeginSelection(SelectionMode::InspectionAutoFilter, nullptr, TRUE);
        return;
    default:
        document.EndSelectionMode();
        FinishEnterMode(mode);
        return;
    }
}

// Modes whose body runs on Enter after the mode has ended, under their minimum.
void CTView::FinishEnterMode(SelectionMode mode)
{
    CTDoc& document = *GetDocument();
    SelectionWrapper& s = *Selection();
    // EndSelectionMode has already run when these counts are taken, so it has to leave the picks
    // in place; if it cleared them, the minimum checks below would fail.
    const int picks = s.GetSelectedCount();
    const int points = int(s.pointPicks.GetSize());
    SelectionBodyCall call{document, *this, mode};
    const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
    // A mode that is unknown, has no body or does not complete on Enter is simply over at this
    // point.
    if (!definition || !definition->CompletesOnEnter() || !definition->Body())
        return;
    auto run = [&](std::vector<double> values) {
        call.values = std::move(values);
        SelectionBodies::Run(definition->Body(), call);
    };
    // The fit modes hand over the kind of object their points are fitted into.
    auto fit = [&](FitKind kind) { run({double(static_cast<int>(kind))}); };
    // Unlike stay, this cannot resume the step: the mode has ended, so after the message the user
    // starts the command again. A null message refuses silently.
    auto require = [&](bool enough, const char* message) {
        if (!enough && message)
            Tell(message);
        return enough;
    };

    switch (mode) {
    // The fit modes check no minimum here; too few points for the shape have to be dealt with by
    // the body.
    case SelectionMode::FitCircle:
        fit(FitKind::Circle);
        return;
    case SelectionMode::FitPlane:
        fit(FitKind::Plane);
        return;
    case SelectionMode::FitLine:
        fit(FitKind::Line);
        return;
    case SelectionMode::FitCylinder:
        fit(FitKind::Cylinder);
        return;
    case SelectionMode::FitSphere:
        fit(FitKind::Sphere);
        return;
    case SelectionMode::FitEllipse:
        fit(FitKind::Ellipse);
        return;
    case SelectionMode::FitParaboloid:
        fit(FitKind::Paraboloid);
        return;
    case SelectionMode::FitCone:
        fit(FitKind::Cone);
        return;
    case SelectionMode::EditDeleteObjects:
    case SelectionMode::EditSetObjectsToWorkingColor:
    case SelectionMode::MoveObjects:
    case SelectionMode::CopyObjects:
    case SelectionMode::SelectInstrumentsToTransform:
    case SelectionMode::ViewObjectVisibilityHideObjects:
    case SelectionMode::ConstructPointsMeshSurfacesInUV:
    case SelectionMode::ConstructPointsLayoutOnObjectsVertices:
    case SelectionMode::ViewObjectVisibilityShowObjects:
    case SelectionMode::ConstructVectorGroupFromExistingVectorGroups:
    case SelectionMode::ConstructSurfaceFromACollectionOfSurfaces:
    case SelectionMode::ConstructSurfaceByDissectingSurfacesEntireSurface:
    case SelectionMode::ConstructBSplineFromACollectionOfBSplines:
    case SelectionMode::ConstructPointsLayoutAtCenterOfSurfaceHoles:
    case SelectionMode::ConstructCirclesFromCADSurfaces:
        // With nothing picked, these modes end without a message.
        if (picks >= 1)
            run({});
        return;
    case SelectionMode::ConstructPointsFitToPoints:
        if (points >= 1)
            run({});
        return;
    case SelectionMode::ConstructPointsFromExistingPointsCopy:
    case SelectionMode::ConstructPointsFromExistingPointsMove:
        if (require(points >= 1, "You must select at least 1 Point"))
            run({});
        return;
    case SelectionMode::ConstructSurfaceFromPointGroups:
        if (require(picks >= 4, "You must select at least 4 different groups"))
            run({});
        return;
    case SelectionMode::EditMoveObjectsFrameToFrameTransform:
        if (require(picks >= 1, "You must select at least one object to transform!"))
            run({});
        return;
    case SelectionMode::EditMirrorObjectsMove:
        // The message counts just the objects to move. The required 2 includes one pick made
        // before them, and the copy mode below counts the same way.
        if (require(picks >= 2, "You must select at least one object to move!"))
            run({});
        return;
    case SelectionMode::EditMirrorObjectsCopy:
        if (require(picks >= 2, "You must select at least one object to copy!"))
            run({});
        return;
    case SelectionMode::ConstructBSplineFromPoints:
        if (require(points >= 4, "You must select at least 4 points"))
            run({});
        return;
    case SelectionMode::ConstructSurfaceFromBSplines:
        if (require(picks >= 4, "You must select at least 4 B-Splines"))
            run({});
        return;
    case SelectionMode::IMeasWrapInstrumentMeasureObjectDeviations:
        if (require(picks >= 2, "You must select at least 1 object"))
            run({});
        return;
    case SelectionMode::ConstructPointsLayoutOnCurvesNSpacedPoints:
    case SelectionMode::ConstructPointsLayoutOnCurvesSpacedAtDistance:
        if (require(picks >= 1, "You must select at least 1 B-Spline"))
            run({});
        return;
    case SelectionMode::EditCopyObjectsTranslateByPointToPointDelta:
    case SelectionMode::EditMoveObjectsTranslateByPointToPointDelta:
        // Three picks are two for the earlier steps plus one object. The value tells the body
        // which of the two modes it serves: 1.0 to copy, 0.0 to move.
        if (require(picks >= 3, "You must select at least 1 object"))
            run({mode == SelectionMode::EditCopyObjectsTranslateByPointToPointDelta ? 1.0 : 0.0});
        return;
    case SelectionMode::ConstructReFitGeometryUsingExistingGeometryForStarting:
        // The braces make a list with the one value 1.0, not a vector of one zero.
        run({1});
        return;
    case SelectionMode::EditDeleteVectors:
        run({1});
        return;
    case SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates:
    case SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates177:
        run({mode == SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates ? 0.0 : 1.0});
        return;
    case SelectionMode::CalloutPointsToLabel:
    case SelectionMode::CalloutSelectVectors:
        if (document.GetCalloutManager().IsCalloutViewActive())
            run({});
        return;
    case SelectionMode::ConstructPolygonizedMeshFromPointClouds:
    case SelectionMode::ConstructPolygonizedMeshFromSelectedCloudPoints:
        // Fills the frame in the call object before the body runs; the returned copy is not
        // needed.
        GetViewFacingFrame(call.frame);
        run({});
        return;
    case SelectionMode::ConstructVectorGroupScaleExistingVectorGroups: {
        if (picks < 1) {
            run({});
            return;
        }
        CollectionRef* frame = s.GetSelectedRef(0);
        // The first pick is the frame and the rest are vector groups. Taking it out leaves the
        // body a list of groups alone: 3 picks leave 2. From here this function owns the pointer,
        // which is why it is deleted both after a normal run and when the body throws.
        s.picks.RemoveAt(0);
        call.references = {frame};
        try {
            run({});
        } catch (...) {
            delete frame;
            throw;
        }
        delete frame;
        return;
    }
    case SelectionMode::DatumPoints: {
        // Its owner may have rewritten the step to take clouds.
        const BKWObArray<Item>& steps = SelectionPrompts[ModeNumber(SelectionMode::DatumPoints)];
        // The size is tested before the first step is read, so an empty prompt table is not
        // indexed and falls to the point version.
        if (document.GetDatabase().IsValidDatumRef(*s.datumRef))
            SelectionBodies::Run(steps.GetSize() && steps[0].m_kind == PickKind::Clouds ? "DatumBase::TakeCloudPicks"
                                                                                        : "DatumBase::TakePointPicks",
                                 call);
        return;
    }
    case SelectionMode::DatumClouds:
        if (document.GetDatabase().IsValidDatumRef(*s.datumRef))
            run({});
        return;
    case SelectionMode::FeatureCheckPoints:
    case SelectionMode::FeatureCheckClouds:
        if (document.GetDatabase().IsValidFeatureCheckRef(*s.featureCheckRef))
            run({});
        return;
    case SelectionMode::DatumNominalPoints:
        if (s.datumDialog)
            run({});
        return;
    case SelectionMode::FeatureCheckNominalPoints:
        if (s.checkDialog)
            run({});
        return;
    case SelectionMode::RelationshipsGeometryComparisonFitAndCompareToNominal:
    case SelectionMode::RelationshipsGeometryComparisonFitOnly:
        SelectionBodies::Run("GeometryRelationship::CheckPickedObjectTypes", call);
        // The check reports back through the call object: accepted says whether the picks will do,
        // and text lists the valid types.
        if (!call.accepted) {
            // The message is shown when the check is registered. Without one, nothing has filled
            // in the type list, and the mode ends silently.
            if (SelectionBodies::IsRegistered("GeometryRelationship::CheckPickedObjectTypes")) {
                CString message;
                message.Format("%s\n%s", BKWLang.Get("Invalid object type selected.  Valid types:\n").GetString(),
                               call.text.GetString());
                AfxMessageBox(message, MB_OK);
            }
            return;
        }
        SelectionBodies::Run(mode == SelectionMode::RelationshipsGeometryComparisonFitAndCompareToNominal
                                 ? "CTDoc::OnRelationshipsGeometryComparisonFitAndCompareToNominal"
                                 : "CTDoc::OnRelationshipsGeometryComparisonFitOnly",
                             call);
        return;
    default:
        run({});
        return;
    }
}

// Writes the result into the caller's frame and also returns a copy. The orientation comes from
// the inverse view transform and a quarter turn about X; the origin is set back from the middle of
// the viewport.
Transform CTView::GetViewFacingFrame(Transform& frame) const
{
    Transform turn;
    turn.SetRotation(-90.0, 0.0, 0.0);
    frame.Multiply(m_viewTransform.GetInverse(), turn);
    const int centre[2] = {m_viewportWidth / 2, m_viewportHeight / 2};
    Vector middle;
    ScreenToWorld(centre, nullptr, middle, 3);
    // Must follow Multiply, which sets the axes that GetYAxis reads. The origin lies 500 inches
    // from the middle point against the frame's Y axis, which is 12700 units in a millimetre job.
    frame.SetTranslation(middle - frame.GetYAxis() * (500.0 * GetDocument()->InchesToUnitsFactor()));
    return frame;
}
