// What "Create" makes of a feature wizard's result: the point, the error vector, the objects and the
// report; and the residuals of a step's fit.
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "fitting/FitReportItem.h"
#include "instruments/wizards/IMeasMultiStep.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "tessagar/FitShapes.h"

void IMeasMultiStep::OnNominalTargetRemoved(const TargetRemoval& removed)
{
    // The flag is tested first, so m_nominal is not dereferenced when there is no nominal. When
    // Adjust returns true only the flag is cleared; the TargetRef itself stays allocated.
    if (m_hasNominal && removed.Adjust(*m_nominal))
        m_hasNominal = 0;
}

// A name that is new in the group is simply added; a name already taken is augmented or
// overwritten, as the operator answers. The early returns come before the flag is cleared, so
// without an active collection or a usable group the result stays available.
void IMeasMultiStep::AddPoint(CString& group, CString& point)
{
    CTDoc& document = *GetDoc();
    Collection* collection = document.GetDatabase().GetActiveCollection();
    if (!collection)
        return;
    CollectionBlobs& blobs = collection->GetBlobs();
    BlobIndex groupIndex;
    TargetIndex existing;
    // A blob of this name that is not a Container gives null here, just as a missing group does,
    // and both go on to the creating branch below.
    Container* container = blobs.FindGroup(group, groupIndex) ? dynamic_cast<Container*>(blobs.GetAt(groupIndex))
                                                               : nullptr;
    if (container && container->GetTargets().FindTarget(point, existing)) {
        CString question;
        question.Format("\"%s::%s\" %s", LPCSTR(group), LPCSTR(point),
                        LPCSTR(BKWLang.Get("Already Exists - Augment Name? \n\t NO will Overwrite!")));
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // The new name goes back through the caller's reference, so whatever the caller does
            // next with point uses the name under which the point was stored.
            point = container->GetTargets().MakeUniqueTargetName(point);
            container->AddTarget(m_resultPoint, point, 0.0);
        } else {
            Target& target = *container->GetTargets().GetTarget(existing);
            // A computed position is about to replace the measured one, so the target first loses
            // its measured flag and its measurements are made inactive. Otherwise it would still
            // count as measured at a position its measurements did not give.
            if (target.IsMeasured()) {
                target.ClearMeasuredFlag(true);
                document.SetTargetMeasurementsActive(target, false, false);
            }
            *target.GetPosition() = m_resultPoint;
        }
    } else {
        container = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(group, true)));
        if (!container)
            return;
        container->AddTarget(m_resultPoint, point, 0.0);
    }
    document.UpdateTreeAndView();
    m_hasResult = 0;
}

void IMeasMultiStep::MakeErrorVector(const CString& group, const CString& point)
{
    // No vector is made without a nominal or when its target is not found. m_hasResult is not
    // tested: AddPoint clears that flag but leaves m_resultPoint, so the end point is still there
    // after the point has been stored.
    const Target* nominal = m_hasNominal ? GetDoc()->GetDatabase().GetTarget(*m_nominal) : nullptr;
    if (nominal)
        PutErrorVector(group, point, *nominal->GetPosition(), m_resultPoint, 1);
}

void IMeasMultiStep::WriteReport(const char* title, const char* itemName, bool appendToReport,
                                 const CString& nominalText, const CString& actualText,
                                 const CString& differenceText, const CString* sizeText)
{
    CTDoc& document = *GetDoc();
    CStringArray lines;
    lines.Add(BKWLang.Get(title));
    for (int s = 0; s < GetStepCount(); ++s)
        lines.Append(m_fitDetails[s]);
    Blob* frame = document.GetWorkingFrameObject();
    // Puts a translated label before a text: "Nominal" with "1.0 2.0 3.0" gives "Nominal : 1.0 2.0
    // 3.0". An empty text still gets its line, so the frame, nominal, actual and difference lines
    // keep their places.
    auto add = [&lines](const char* label, const CString& text) {
        CString line;
        line.Format("%s : %s", LPCSTR(BKWLang.Get(label)), LPCSTR(text));
        lines.Add(line);
    };
    add("All values in Frame", frame ? frame->GetFullName() : CString("WORLD"));
    add("Nominal", nominalText);
    add("Actual", actualText);
    add("Difference", differenceText);
    if (sizeText)
        add("Slot Size", *sizeText);
    document.AddLogLines(lines, LogEntry::eOperation);
    if (!appendToReport)
        return;
    // The item is handed to the document's list as a raw pointer and is not freed here. It takes
    // its own copy of the lines, since the array is local to this method.
    auto* item = new FitReportItem;
    item->m_strName = BKWLang.Get(itemName);
    item->m_strKind = "Construct";
    item->m_lines.Copy(lines);
    document.m_fitReportItems.Add(item);
}

namespace
{
// Takes over the object: it goes to the active collection's blobs, or is deleted when no
// collection is active. Callers must therefore not use the pointer afterwards. UpdateGeometry
// comes last, when colour, notes, name and place in the collection are set.
template <typename Object> void AddNewObject(CTDoc& document, Object* object, const CStringArray& notes,
                                             const CString& name)
{
    Collection* collection = document.GetDatabase().GetActiveCollection();
    if (!collection) {
        delete object;
        return;
    }
    object->GetColor() = document.m_pWorkingColor->GetNewObjectColor();
    object->GetNoteLines().Append(notes);
    object->SetName(name);
    collection->GetBlobs().Add(object);
    object->UpdateGeometry();
}
} // namespace

void IMeasMultiStep::AddCircleObject(const GFCircle& fitted, const CStringArray& notes, const CString& name)
{
    auto* circle = new Circle;
    Transform placement;
    // The transform carries only the circle's place and direction, from centre and normal; the
    // radius is set separately.
    placement.Set(fitted.centre, fitted.normal);
    circle->SetTransform(placement);
    circle->m_radius = fitted.radius;
    AddNewObject(*GetDoc(), circle, notes, name);
}

void IMeasMultiStep::AddLineObject(const GFLine& fitted, const CStringArray& notes, const CString& name)
{
    auto* line = new Line;
    line->SetFromPoints(fitted.first, fitted.second);
    AddNewObject(*GetDoc(), line, notes, name);
}

bool IMeasMultiStep::ShowResiduals(int step)
{
    // The range test must come first, as it keeps the index inside m_fitDetails. With two steps, 0
    // and 1 pass, while -1 and 2 are refused before the array is read.
    if (step < 0 || step >= GetStepCount() || m_fitDetails[step].GetSize() == 0)
        return false;
    DResiduals residuals(m_tracker.GetDlg());
    residuals.m_pLines = &m_fitDetails[step];
    residuals.m_strHeading = BKWLang.Get("Rounded Slot Fit Details:");
    residuals.acceptMode = 0;
    DlgFontCode::PreModalWithFont(&residuals, DResiduals::IDD);
    residuals.DoModal();
    return true;
}
