// Enter or Space: ends an open-ended step, or the mode. Staged modes move this stage's picks to a
// stage list and go on to their next step; the others end and run their body when they have one,
// each after checking that enough was picked.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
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

const char* const kAtLeastOneObject = "You must select at least 1 object.\nESC to abort.";
const char* const kAtLeastOneInstrument = "You must select at least 1 instrument.\nESC to abort.";
const char* const kAtLeastOnePoint = "You must select at least 1 point.\nESC to abort.";
const char* const kAtLeastOneCurve = "You must select at least 1 curve.\nESC to abort.";
const char* const kAtLeastOneSurface = "You must select at least 1 surface.\nESC to abort.";
const char* const kAtLeastOneCloud = "You must select at least 1 cloud.\nESC to abort.";
const char* const kCirclePoints = "You must select at least 3 points for the circle.\nESC to abort.";
const char* const kPlanePoints = "You must select at least 3 points for the plane.\nESC to abort.";
const char* const kAxisLinePoints = "You must select at least 2 points for the axis line.\nESC to abort.";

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

// The fit type of the modes that fit the picked points into a new object.
int FitType(int mode)
{
    switch (mode) {
    case 2:
        return 1; // circle
    case 6:
        return 2; // plane
    case 41:
        return 6; // line
    case 45:
        return 4; // cylinder
    case 71:
        return 0; // sphere
    case 93:
        return 7; // ellipse
    case 94:
        return 3; // paraboloid
    case 108:
        return 5; // cone
    default:
        return -1;
    }
}

} // namespace

void CTView::FinishSelection()
{
    SelectionWrapper* selection = Selection();
    if (!selection)
        return;
    BeginWaitCursor();
    PresentFrame();
    selection->lastFinishedMode = selection->mode;
    int mode = selection->mode;
    selection->mode = -1;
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
void CTView::FinishStagedMode(int mode)
{
    CTDoc& document = *GetDocument();
    SelectionWrapper& s = *Selection();
    const int step = s.step;
    const int picks = s.GetSelectedCount();
    const int points = int(s.pointPicks.GetSize());
    SelectionBodyCall call{document, *this, mode};

    auto next = [&] {
        s.mode = mode;
        AdvanceSelection(1);
    };
    auto stay = [&](const char* message) {
        Tell(message);
        s.mode = mode;
    };
    auto stageFrom = [&](BKWObArray<CollectionRef>& stage, auto& source) {
        stage.DeleteAll();
        for (unsigned long i = 0; i < source.GetSize(); ++i)
            stage.Add(source.GetAt(i));
        source.RemoveAll();
        next();
    };
    auto end = [&] { document.EndSelectionMode(); };
    auto body = [&] {
        const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
        if (definition && definition->Body())
            SelectionBodies::Run(definition->Body(), call);
    };
    auto endBody = [&] {
        end();
        body();
    };
    // Hands two lists to the relationship that receives the picks, each with the member it fills.
    auto handToRelationship = [&](std::vector<const CollectionRef*> first, double firstId,
                                  std::vector<const CollectionRef*> second, double secondId) {
        end();
        if (!s.IsRelationshipRefValid())
            return;
        call.references = std::move(first);
        call.values = {firstId};
        SelectionBodies::Run("Relationship::SetFromSelection", call);
        call.references = std::move(second);
        call.values = {secondId};
        SelectionBodies::Run("Relationship::SetFromSelection", call);
        end();
    };

    switch (mode) {
    case 14:
    case 302:
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneObject);
        else
            endBody();
        return;
    case 43:
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneInstrument);
        else if (step == 1)
            endBody();
        return;
    case 82:
        if (points < 1)
            stay(kAtLeastOnePoint);
        else if (step == 0)
            stageFrom(s.secondStagePicks, s.pointPicks);
        else if (step == 1)
            stageFrom(s.firstStagePicks, s.pointPicks);
        else if (step == 2)
            endBody();
        return;
    case 83:
    case 189:
        if (step == 0)
            points >= 1 ? next() : stay(kAtLeastOnePoint);
        else if (step == 1)
            endBody();
        return;
    case 110:
        end();
        return;
    case 127:
    case 128:
    case 158:
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneCurve);
        else if (step == 1)
            mode == 158 ? end() : endBody();
        return;
    case 133:
        if (step == 0)
            points >= 3 ? stageFrom(s.firstStagePicks, s.pointPicks) : stay(kCirclePoints);
        else if (step == 1)
            points >= 3 ? endBody() : stay(kPlanePoints);
        return;
    case 134:
        if (step == 0)
            points >= 3 ? stageFrom(s.firstStagePicks, s.pointPicks) : stay(kCirclePoints);
        else if (step == 1)
            points >= 3 ? stageFrom(s.secondStagePicks, s.pointPicks) : stay(kCirclePoints);
        else if (step == 2)
            points >= 3 ? endBody() : stay(kPlanePoints);
        return;
    case 138:
    case 139: {
        const int axisStep = mode == 138 ? 1 : 2;
        if (step == axisStep)
            points >= 2 ? stageFrom(s.firstStagePicks, s.pointPicks) : stay(kAxisLinePoints);
        else
            points >= 3 ? endBody() : stay(kPlanePoints);
        return;
    }
    case 163:
        if (step == 0) {
            if (picks < 3) {
                Tell("You must select at least 3 instruments.");
                end();
                return;
            }
            s.pointPicks.DeleteAll();
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 1) {
            if (s.pointPicks.GetSize() != s.firstStagePicks.GetSize()) {
                Tell("You must select a point for each instrument.");
                end();
                return;
            }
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
    case 191:
    case 236:
    case 237:
        if (step == 0)
            picks >= 1 ? next() : stay(kAtLeastOneSurface);
        else if (step == 1)
            endBody();
        return;
    case 201:
        if (step == 1)
            picks >= 2 ? endBody() : stay(kAtLeastOneCloud);
        return;
    case 202:
        if (step == 0)
            points >= 1 ? next() : stay(kAtLeastOnePoint);
        else if (step == 1)
            picks >= 1 ? endBody() : stay(kAtLeastOneCloud);
        return;
    case 206:
        if (step == 2)
            picks >= 3 ? endBody() : stay(kAtLeastOneSurface);
        return;
    case 213:
    case 274:
    case 275:
    case 228:
    case 334:
        if (step == 0) {
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 1) {
            if (mode == 228 || mode == 334) {
                body();
                end();
            } else {
                endBody();
            }
        }
        return;
    case 215:
        if (step == 0)
            next();
        else if (step == 1)
            handToRelationship(References(s.pointPicks), ID_REPICK_FIRST, References(s.picks), ID_REPICK_OBJECTS);
        return;
    case 224:
        if (step == 0)
            stageFrom(s.firstStagePicks, s.picks);
        else if (step == 1)
            handToRelationship(References(s.firstStagePicks), ID_REPICK_SECOND, References(s.picks), ID_REPICK_OBJECTS);
        return;
    case 320:
        if (step == 0)
            stageFrom(s.firstStagePicks, s.picks);
        else if (step == 1)
            handToRelationship(References(s.firstStagePicks), ID_REPICK_FIRST, References(s.picks), ID_REPICK_SECOND);
        return;
    case 245:
        if (step == 0) {
            if (picks < 1) {
                Tell("You must select at least 1 object.");
                return;
            }
            CollectionArray& database = document.GetDatabase();
            for (int i = 0; i < picks; ++i) {
                BlobRef* object = dynamic_cast<BlobRef*>(s.GetSelectedRef(i));
                if (object && database.IsValidBlobRef(*object))
                    database.GetBlob(*object)->BeginMove();
            }
            document.m_dragTransform.SetIdentity();
            next();
        } else if (step == 1) {
            end(); // the objects stay where they were dragged
        }
        return;
    case 251:
        if (step == 0)
            picks >= 1 ? stageFrom(s.firstStagePicks, s.picks) : stay(kAtLeastOneObject);
        else if (step == 1)
            endBody();
        return;
    case 258:
    case 259:
        body();
        return;
    case 266:
        if (step == 0) {
            if (picks < 1) {
                stay(kAtLeastOneObject);
                return;
            }
            s.firstStagePicks.DeleteAll();
            s.picks.MoveAllTo(s.firstStagePicks);
            InstrumentRef* empty = new InstrumentRef;
            s.picks.Add(empty);
            next();
        }
        return;
    case 298:
        if (step == 0) {
            next();
        } else if (step == 1) {
            end();
            // The area radius and tolerance: 1 and 0.01 inch in job units.
            call.values = {1.0 * document.InchesToUnitsFactor(), 0.01 * document.InchesToUnitsFactor()};
            body();
        }
        return;
    case 301:
        if (step < 2) {
            next();
        } else if (step == 2) {
            body();
            end();
        }
        return;
    case 315:
        if (step == 0) {
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 1) {
            s.secondStagePicks.DeleteAll();
            s.picks.MoveAllTo(s.secondStagePicks);
            SelectionBodies::Run("CTDoc::PrepareSurfaceAlignment", call);
            next();
        }
        return;
    case 337:
    case 338:
    case 339:
    case 340:
        if (step == 0) {
            if (points < 3) {
                stay("You must select at least 3 points.\nESC to abort.");
                return;
            }
            s.mode = mode;
            body();
            end();
        }
        return;
    case 350: {
        const int last = int(SelectionPrompts[350].GetSize()) - 1;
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
    case 349:
    case 360:
        // These go on only while the document holds its face-set or feature record; this build's
        // document holds neither, so the mode is over and nothing else happens.
        return;
    case 355:
    case 356:
        if (picks < 1) {
            stay(mode == 355 ? "You must select at least 1 Point Cloud.\nESC to abort."
                             : "You must select at least 1 Trimmed Surface.\nESC to abort.");
            return;
        }
        endBody();
        return;
    case 358:
    case 359:
        if (step == 0) {
            next();
        } else if (step == 1) {
            body();
            ForceUpdate(0);
            end();
        }
        return;
    case 363:
        if (step == 0) {
            s.firstStagePicks.DeleteAll();
            for (unsigned long i = 0; i < s.pointPicks.GetSize(); ++i)
                s.firstStagePicks.Add(s.pointPicks.GetAt(i));
            s.pointPicks.RemoveAll();
            next();
        } else if (step == 1) {
            s.picks.MoveAllTo(s.firstStagePicks);
            next();
        } else if (step == 2) {
            s.picks.MoveAllTo(s.firstStagePicks);
            end();
            SelectionBodies::Run("CTDoc::OnInspectionAutoFilter", call);
        }
        return;
    case 366:
    case 369:
    case 371:
    case 372:
        if (s.IsRelationshipRefValid()) {
            call.references = mode == 366 ? References(s.pointPicks) : References(s.picks);
            call.values = {-1};
            SelectionBodies::Run("Relationship::SetFromSelection", call);
        }
        end();
        return;
    case 383:
        if (step == 0) {
            picks >= 1 ? next() : stay(kAtLeastOneInstrument);
        } else if (step == 1) {
            stageFrom(s.firstStagePicks, s.picks);
        } else if (step == 2) {
            s.secondStagePicks.DeleteAll();
            s.picks.MoveAllTo(s.secondStagePicks);
            endBody();
        }
        return;
    case 386:
        endBody();
        return;
    default:
        document.EndSelectionMode();
        FinishEnterMode(mode);
        return;
    }
}

// Modes whose body runs on Enter after the mode has ended, under their minimum.
void CTView::FinishEnterMode(int mode)
{
    CTDoc& document = *GetDocument();
    SelectionWrapper& s = *Selection();
    const int picks = s.GetSelectedCount();
    const int points = int(s.pointPicks.GetSize());
    SelectionBodyCall call{document, *this, mode};
    const selection::ModeDefinition* definition = selection::FindModeDefinition(mode);
    if (!definition || !definition->CompletesOnEnter() || !definition->Body())
        return;
    auto run = [&](std::vector<double> values) {
        call.values = std::move(values);
        SelectionBodies::Run(definition->Body(), call);
    };
    auto require = [&](bool enough, const char* message) {
        if (!enough && message)
            Tell(message);
        return enough;
    };

    switch (mode) {
    case 2:
    case 6:
    case 41:
    case 45:
    case 71:
    case 93:
    case 94:
    case 108:
        run({double(FitType(mode))});
        return;
    case 10:
    case 16:
    case 25:
    case 26:
    case 35:
    case 40:
    case 79:
    case 95:
    case 168:
    case 170:
    case 194:
    case 199:
    case 225:
    case 321:
    case 324:
        if (picks >= 1)
            run({});
        return;
    case 42:
        if (points >= 1)
            run({});
        return;
    case 186:
    case 187:
        if (require(points >= 1, "You must select at least 1 Point"))
            run({});
        return;
    case 63:
        if (require(picks >= 4, "You must select at least 4 different groups"))
            run({});
        return;
    case 115:
        if (require(picks >= 1, "You must select at least one object to transform!"))
            run({});
        return;
    case 124:
        if (require(picks >= 2, "You must select at least one object to move!"))
            run({});
        return;
    case 125:
        if (require(picks >= 2, "You must select at least one object to copy!"))
            run({});
        return;
    case 156:
        if (require(points >= 4, "You must select at least 4 points"))
            run({});
        return;
    case 162:
        if (require(picks >= 4, "You must select at least 4 B-Splines"))
            run({});
        return;
    case 223:
        if (require(picks >= 2, "You must select at least 1 object"))
            run({});
        return;
    case 254:
    case 255:
        if (require(picks >= 1, "You must select at least 1 B-Spline"))
            run({});
        return;
    case 261:
    case 262:
        if (require(picks >= 3, "You must select at least 1 object"))
            run({mode == 261 ? 1.0 : 0.0});
        return;
    case 96:
        run({1});
        return;
    case 116:
        run({1});
        return;
    case 174:
    case 177:
        run({mode == 174 ? 0.0 : 1.0});
        return;
    case 214:
    case 305:
        if (document.GetCalloutManager().IsCalloutViewActive())
            run({});
        return;
    case 233:
    case 351:
        call.frame = GetViewFacingFrame();
        run({});
        return;
    case 288: {
        if (picks < 1) {
            run({});
            return;
        }
        CollectionRef* frame = s.GetSelectedRef(0);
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
    case 322:
        if (document.GetDatabase().IsValidDatumRef(*s.datumRef))
            SelectionBodies::Run(SelectionPrompts[322].GetSize() && SelectionPrompts[322][0].m_kind == 31
                                     ? "DatumBase::TakeCloudPicks"
                                     : "DatumBase::TakePointPicks",
                                 call);
        return;
    case 384:
        if (document.GetDatabase().IsValidDatumRef(*s.datumRef))
            run({});
        return;
    case 323:
    case 385:
        if (document.GetDatabase().IsValidFeatureCheckRef(*s.featureCheckRef))
            run({});
        return;
    case 343:
        if (s.datumDialog)
            run({});
        return;
    case 344:
        if (s.checkDialog)
            run({});
        return;
    case 387:
    case 389:
        SelectionBodies::Run("GeometryRelationship::CheckPickedObjectTypes", call);
        if (!call.accepted) {
            if (SelectionBodies::IsRegistered("GeometryRelationship::CheckPickedObjectTypes")) {
                CString message;
                message.Format("%s\n%s", BKWLang.Get("Invalid object type selected.  Valid types:").GetString(),
                               call.text.GetString());
                AfxMessageBox(message, MB_OK);
            }
            return;
        }
        SelectionBodies::Run(mode == 387 ? "CTDoc::OnRelationshipsGeometryComparisonFitAndCompareToNominal"
                                         : "CTDoc::OnRelationshipsGeometryComparisonFitOnly",
                             call);
        return;
    default:
        run({});
        return;
    }
}

Transform CTView::GetViewFacingFrame() const
{
    Transform turn;
    turn.SetRotation(-90.0, 0.0, 0.0);
    Transform frame;
    frame.Multiply(m_viewTransform.GetInverse(), turn);
    const int centre[2] = {m_viewportWidth / 2, m_viewportHeight / 2};
    Vector middle;
    ScreenToWorld(centre, nullptr, middle, 3);
    frame.SetTranslation(middle - frame.GetYAxis() * (500.0 * GetDocument()->InchesToUnitsFactor()));
    return frame;
}
