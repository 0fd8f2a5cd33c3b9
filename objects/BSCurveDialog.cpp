/*
 * Shows and edits one curve in a modeless window: its name, arrow, colour, direction and
 * placement. Values travel from the curve into member variables through SetObject, and between
 * members and controls through DoDataExchange. The handlers write them back to the curve and then
 * call UpdateGeometry, so the display and the parameter text follow. The arrow setting can also be
 * passed on to other curves, and the display edges can be written to a text file.
 */
#include "objects/BSCurveDialog.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/TextFileContainer.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using CurveDialog = BSCurveDialog;

// The curve's length is measured to this tolerance for the description.
constexpr double kDialogLengthTolerance = 0.0001;

// The template is registered during static initialisation. Its "Static" text is a placeholder that
// DoDataExchange replaces with the parameters.
const platform::DialogRegistration bsCurveDialog([] {
    return platform::DialogTemplate(CurveDialog::IDD, "B-SPline Curve", CRect(0, 0, 191, 142))
        .WithFont("MS Sans Serif", 8)
        .Static(-1, "Name:", 0, CRect(3, 11, 25, 19))
        .Edit(CurveDialog::kName, 0, CRect(29, 9, 127, 22))
        .Button(CurveDialog::kDump, "Dump", 0, CRect(136, 8, 186, 22))
        .Static(int(CurveDialog::kParameters), "Static", 0, CRect(5, 25, 167, 76))
        .Group("Directional Arrow", -1, CRect(5, 80, 186, 107))
        .Check(CurveDialog::kDraw, "Draw", 0, CRect(13, 91, 52, 101))
        .Button(CurveDialog::kApplyToAll, "Apply To All", 0, CRect(65, 89, 119, 103))
        .Button(CurveDialog::kApplyTo, "Apply To...", 0, CRect(128, 89, 182, 103))
        .EndGroup()
        .Button(CurveDialog::kReverse, "Reverse", 0, CRect(3, 109, 61, 123))
        .Button(CurveDialog::kTransform, "Transform", 0, CRect(65, 109, 123, 123))
        .Button(CurveDialog::kColor, "Color", 0, CRect(128, 109, 186, 123))
        .DefButton(CurveDialog::kUpdate, "Update", 0, CRect(3, 124, 61, 138))
        .Button(CurveDialog::kMenu, "Menu", 0, CRect(65, 124, 123, 138))
        .Button(IDCANCEL, "Close", 0, CRect(128, 124, 186, 138));
});
} // namespace

BSCurveDialog::BSCurveDialog(ModelessDialogTracker* tracker) : CDialog(IDD), ModelessDialogHelper(tracker, this)
{
    MapCommand(kUpdate, &BSCurveDialog::OnUpdate);
    // The check box shares the Update button's handler, so ticking it applies the name and the
    // arrow at once.
    MapCommand(kDraw, &BSCurveDialog::OnUpdate);
    MapCommand(kTransform, &BSCurveDialog::OnTransform);
    MapCommand(kColor, &BSCurveDialog::OnColor);
    MapCommand(kReverse, &BSCurveDialog::OnReverse);
    MapCommand(kMenu, &BSCurveDialog::OnMenu);
    MapCommand(kApplyTo, &BSCurveDialog::OnApplyTo);
    MapCommand(kApplyToAll, &BSCurveDialog::OnApplyToAll);
    MapCommand(kDump, &BSCurveDialog::OnDump);
}

// Degree, counts and range come from the fields UpdateGeometry cached, while the length is
// measured now on the kernel curve in its own coordinates, before placement. Without a kernel
// curve the length shows as 0. A range from 0 to 1 reads (0.000000,1.000000).
CString BSCurveDialog::FormatParameters(const BSCurve& curve)
{
    double length = 0.0;
    if (const IwBSplineCurve* kernel = curve.GetCurve()) {
        double first = 0.0, last = 0.0;
        kernel->GetNaturalInterval(first, last);
        length = kernel->GetLength(first, last, kDialogLengthTolerance);
    }
    CString text;
    text.Format("%s %d%s %d%s %d%s%f,%f%s %f", BKWLang.Get("Curve Parameters\n  Degree =").GetString(),
                curve.curveDegree, BKWLang.Get("\n  #Knots =").GetString(), curve.knotCount,
                BKWLang.Get("\n  #Control Pts =").GetString(), curve.controlPointCount,
                BKWLang.Get("\n  Range = (").GetString(), curve.naturalStart, curve.naturalEnd,
                BKWLang.Get(")\nLength =").GetString(), length);
    if (curve.isRational)
        text += BKWLang.Get("\n  Rational");
    return text;
}

// Fills the members only; the controls follow at the next UpdateData(FALSE). The curve must not be
// null, and the dialog does not own it.
void BSCurveDialog::SetObject(BSCurve* curve)
{
    editedCurve = curve;
    nameText = curve->GetName();
    drawArrowCheck = curve->drawArrow;
    parametersText = FormatParameters(*curve);
}

BOOL BSCurveDialog::OnInitDialog()
{
    // Comes first, because the exchange it runs attaches dumpButton to its control, which
    // ShowWindow needs.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    dumpButton.ShowWindow(SW_HIDE);
    return TRUE;
}

void BSCurveDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, int(kDump), dumpButton);
    DDX_Text(dx, int(kName), nameText);
    DDX_Text(dx, int(kParameters), parametersText);
    DDX_Check(dx, int(kDraw), drawArrowCheck);
}

// A failed exchange changes nothing. The arrow switch is set before UpdateGeometry, which reads it
// while building the display.
void BSCurveDialog::OnUpdate()
{
    if (!editedCurve || !UpdateData(TRUE))
        return;
    editedCurve->SetName(nameText);
    editedCurve->drawArrow = drawArrowCheck;
    editedCurve->UpdateGeometry();
    if (CTDoc* document = editedCurve->GetDoc())
        document->DeferViewUpdate();
    editedCurve->UpdateTreeLabel();
}

// Closing applies pending edits just as Update does. The window is modeless, so it is destroyed
// rather than ended with a result.
void BSCurveDialog::OnCancel()
{
    OnUpdate();
    DestroyWindow();
}

// Callers check editedCurve first. UpdateGeometry has to precede SetObject, as the parameter text
// is made from the fields it refreshes.
void BSCurveDialog::ApplyToObject()
{
    editedCurve->SetName(nameText);
    editedCurve->drawArrow = drawArrowCheck;
    editedCurve->UpdateGeometry();
    editedCurve->NotifyChanged();
    SetObject(editedCurve);
    UpdateData(FALSE);
    if (CTDoc* document = editedCurve->GetDoc()) {
        document->SetModifiedFlag(TRUE);
        document->UpdateTreeAndView();
    }
}

void BSCurveDialog::OnReverse()
{
    if (!editedCurve)
        return;
    editedCurve->ReverseDirection();
    ApplyToObject();
}

void BSCurveDialog::OnColor()
{
    if (!editedCurve)
        return;
    editedCurve->GetColor().ChooseColor();
    ApplyToObject();
}

void BSCurveDialog::OnMenu()
{
    if (editedCurve)
        editedCurve->ShowContextMenuAtCursor();
}

void BSCurveDialog::OnTransform()
{
    if (!editedCurve || TransformDialogTracker::IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(editedCurve->GetTransform());
    // Until the window exists nothing else disposes of the dialog, so a failed creation deletes it
    // here.
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(BKWLang.Get("Trim Surf Position"));
}

// Changes the placement alone; the kernel curve keeps its own coordinates, so the parameter text
// needs no refresh.
void BSCurveDialog::OnTransformChanged(const Transform& transform)
{
    if (!editedCurve)
        return;
    editedCurve->SetTransform(transform);
    editedCurve->UpdateGeometry();
    editedCurve->NotifyChanged();
    if (CTDoc* document = editedCurve->GetDoc())
        document->UpdateTreeAndView();
}

// Works the opposite way to OnUpdate: the curve's present state replaces what the controls show.
void BSCurveDialog::UpdateDialog()
{
    if (!editedCurve)
        return;
    SetObject(editedCurve);
    UpdateData(FALSE);
    UpdateTransform(editedCurve->GetTransform());
}

// Copies the switch and leaves the name alone. The edited curve is skipped, since OnUpdate has
// just rebuilt it.
void BSCurveDialog::ShareArrow(BSCurve& other)
{
    if (&other == editedCurve)
        return;
    other.drawArrow = editedCurve->drawArrow;
    other.UpdateGeometry();
}

void BSCurveDialog::OnApplyTo()
{
    CTDoc* document = editedCurve ? editedCurve->GetDoc() : nullptr;
    if (!document)
        return;
    BKWObArray<BlobRef> chosen;
    // Picking comes before OnUpdate, so a cancelled or empty choice leaves the edited curve as it
    // was.
    if (!document->PickObjects(RUNTIME_CLASS(BSCurve), chosen, false) || chosen.GetSize() == 0)
        return;
    // ShareArrow reads the switch from the edited curve and not from the check box, so pending
    // edits are applied first.
    OnUpdate();
    for (unsigned long i = 0; i < chosen.GetSize(); ++i)
        if (auto* curve = dynamic_cast<BSCurve*>(document->GetDatabase().GetBlob(*chosen.GetAt(i))))
            ShareArrow(*curve);
    document->DeferViewUpdate();
}

void BSCurveDialog::OnApplyToAll()
{
    CTDoc* document = editedCurve ? editedCurve->GetDoc() : nullptr;
    if (!document)
        return;
    OnUpdate();
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* curve = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(b)))
                ShareArrow(*curve);
    }
    // Asked for once, after the loop, rather than for each changed curve.
    document->DeferViewUpdate();
}

// Writes one row per display edge: x, y, z of its start, then of its end. The edges UpdateGeometry
// makes for zero-length joints and the arrow's eight get rows too. Two segments without an arrow
// give three such rows, the middle one with equal ends.
bool BSCurveDialog::WriteDumpFile(const BSCurve& curve, const CTDoc* document, const CString& path)
{
    TextFileContainer file;
    for (int e = 0; e < curve.GetEdgeCount(); ++e) {
        const BlobEdge& edge = curve.GetEdge(e);
        Vector ends[2] = {curve.GetVertex(edge.first), curve.GetVertex(edge.second)};
        CStringArray items;
        for (Vector& end : ends) {
            // The temporary copy keeps input and output apart, as ToWorking writes into end.
            // Without a document the stored values are written.
            if (document)
                document->ToWorking(Vector(end), end);
            for (double value : {end.x, end.y, end.z}) {
                CString item;
                item.Format("%f", value);
                items.Add(item);
            }
        }
        CString row;
        StringHelper::SetCSVItemsIntoRow(items, row);
        file.AddLine(row);
    }
    return file.SaveToFile(path);
}

void BSCurveDialog::OnDump()
{
    if (!editedCurve)
        return;
    CFileDialog dialog(FALSE, "crv", "*.crv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "Curve File (*.crv)|*.crv|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    // A failed save is not reported.
    WriteDumpFile(*editedCurve, editedCurve->GetDoc(), dialog.GetPathName());
}

void BSCurve::OpenPropertiesDialog()
{
    ModelessDialogTracker& tracker = GetPropertiesTracker();
    if (tracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new BSCurveDialog(&tracker);
    // Set before the window is created, since the initial exchange shows what the members hold.
    dialog->SetObject(this);
    if (!DlgFontCode::PreModelessWithFont(dialog, BSCurveDialog::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}
