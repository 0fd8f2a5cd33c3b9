#include "view/output/DHover.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

namespace
{
constexpr const char* kModeSection = "Settings";
constexpr const char* kModeKey = "HoverMode";
constexpr const char* kPlacementSection = "Windows";
constexpr const char* kPlacementKey = "DHover";
constexpr double kNothing = 1000000.0;

const platform::DialogRegistration hoverDialog([] {
    return platform::DialogTemplate(DHover::IDD, "Hover", CRect(0, 0, 180, 150))
        .Radio(IDC_HOVER_AUTO, "Auto")
        .Radio(IDC_HOVER_POINTS, "Points")
        .Radio(IDC_HOVER_OBJECTS, "Objects")
        .Radio(IDC_HOVER_VECTORS, "Vectors")
        .Static(-1, "Collection:")
        .Static(IDC_HOVER_COLLECTION, "")
        .Static(IDC_HOVER_GROUP_LABEL, "Group:")
        .Static(IDC_HOVER_GROUP, "")
        .Static(IDC_HOVER_NAME_LABEL, "Target:")
        .Static(IDC_HOVER_NAME, "")
        .Static(IDC_HOVER_X_LABEL, "X:")
        .Static(IDC_HOVER_X, "")
        .Static(IDC_HOVER_Y_LABEL, "Y:")
        .Static(IDC_HOVER_Y, "")
        .Static(IDC_HOVER_Z_LABEL, "Z:")
        .Static(IDC_HOVER_Z, "")
        .Static(IDC_HOVER_MAGNITUDE_LABEL, "Mag:")
        .Static(IDC_HOVER_MAGNITUDE, "");
});

constexpr UINT kClearedTexts[] = {IDC_HOVER_COLLECTION, IDC_HOVER_GROUP,      IDC_HOVER_NAME,
                                  IDC_HOVER_X,          IDC_HOVER_Y,          IDC_HOVER_Z,
                                  IDC_HOVER_MAGNITUDE,  IDC_HOVER_NAME_LABEL, IDC_HOVER_X_LABEL,
                                  IDC_HOVER_Y_LABEL,    IDC_HOVER_Z_LABEL,    IDC_HOVER_MAGNITUDE_LABEL};

CString Translated(const char* text)
{
    return *text ? BKWLang.Get(text) : CString();
}

CString Formatted(double value, int places)
{
    CString text;
    text.Format("%.*f", places, AdjustDoubleForRounding(value));
    return text;
}
} // namespace

DHover::DHover(ModelessDialogTracker* tracker)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_target(std::make_unique<TargetRef>()),
      m_object(std::make_unique<BlobRef>()), m_vector(std::make_unique<VectorRef>())
{
    for (UINT id = IDC_HOVER_AUTO; id <= IDC_HOVER_VECTORS; ++id)
        MapCommand(id, &DHover::OnModeChanged);
}

BOOL DHover::OnInitDialog()
{
    m_groupText.SubclassDlgItem(IDC_HOVER_GROUP, this);
    m_nameText.SubclassDlgItem(IDC_HOVER_NAME, this);
    m_xText.SubclassDlgItem(IDC_HOVER_X, this);
    m_yText.SubclassDlgItem(IDC_HOVER_Y, this);
    m_zText.SubclassDlgItem(IDC_HOVER_Z, this);
    m_collectionText.SubclassDlgItem(IDC_HOVER_COLLECTION, this);
    m_magnitudeText.SubclassDlgItem(IDC_HOVER_MAGNITUDE, this);
    CWinApp* app = AfxGetApp();
    m_mode = app ? int(app->GetProfileInt(kModeSection, kModeKey, modeAuto)) : modeAuto;
    CDialog::OnInitDialog();
    StartRemoteViewing(this, "Hover");
    BKWLang.Translate(this);
    SetDlgItemText(IDC_HOVER_MAGNITUDE_LABEL, "");
    return TRUE;
}

void DHover::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_HOVER_AUTO, m_mode);
}

void DHover::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, 9);
}

void DHover::OnDestroy()
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kModeSection, kModeKey, m_mode);
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, 9);
    CDialog::OnDestroy();
}

void DHover::OnCancel()
{
    DestroyWindow();
}

void DHover::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}

void DHover::OnModeChanged()
{
    UpdateData(TRUE);
    ClearDisplay(false);
}

bool DHover::UpdateAt(CPoint point)
{
    m_lastPosition = point;
    CTView* view = GetCurrentView();
    if (!view || !view->GetDocument() || m_mode < modeAuto || m_mode > modeVectors)
        return false;
    TargetRef target;
    BlobRef object;
    VectorRef vector;
    Kind best = Kind::none;
    double bestDistance = kNothing;
    auto consider = [&](Kind kind, bool found, double distance) {
        if (found && distance < bestDistance)
            best = kind, bestDistance = distance;
    };
    double distance = kNothing;
    if (m_mode == modeAuto || m_mode == modePoints) {
        const bool found = view->PickNearestTarget(point, target, &distance);
        consider(Kind::point, found, distance);
    }
    if (m_mode == modeAuto || m_mode == modeObjects) {
        distance = kNothing;
        const bool found = view->PickObjectAt(point, object, RUNTIME_CLASS(Blob), distance);
        consider(Kind::object, found, distance);
    }
    if (m_mode == modeAuto || m_mode == modeVectors) {
        distance = kNothing;
        const bool found = view->PickNearestVector(point, vector, &distance);
        consider(Kind::vector, found, distance);
    }
    if (best == Kind::none || bestDistance > m_threshold) {
        if (ClearDisplay(false))
            view->PresentFrame();
        return false;
    }
    return ShowAndMark(best, target, object, vector);
}

bool DHover::ShowAndMark(Kind kind, const TargetRef& target, const BlobRef& object, const VectorRef& vector)
{
    CTView* view = GetCurrentView();
    const bool changed = kind == Kind::point    ? ShowTarget(target)
                         : kind == Kind::object ? ShowObject(object)
                                                : ShowVector(vector);
    if (!changed)
        return true;
    SignalRemoteUpdate();
    if (!view)
        return true;
    view->PresentFrame();
    if (kind == Kind::point)
        view->MarkPoint(target);
    else if (kind == Kind::object)
        view->MarkObjectEdges(object);
    else
        view->MarkVector(vector);
    return true;
}

bool DHover::ShowTarget(const TargetRef& target)
{
    if (m_targetShown && *m_target == target)
        return false;
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidTargetRef(target))
        return false;
    CollectionArray& database = document->GetDatabase();
    SetDlgItemText(IDC_HOVER_COLLECTION, database.GetCollection(target)->GetName());
    SetDlgItemText(IDC_HOVER_GROUP, database.GetTargetGroup(target)->GetName());
    const Target* point = database.GetTarget(target);
    SetDlgItemText(IDC_HOVER_NAME, point->GetName());
    Vector working;
    document->ToWorking(*point->GetPosition(), working);
    SetCoordinates(working);
    SetLabels("Group:", "Target:", "X", "Y", "Z", "");
    m_magnitudeText.SetWindowText("");
    *m_target = target;
    SetShown(Kind::point);
    return true;
}

bool DHover::ShowObject(const BlobRef& object)
{
    if (m_objectShown && *m_object == object)
        return false;
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidBlobRef(object))
        return false;
    CollectionArray& database = document->GetDatabase();
    SetDlgItemText(IDC_HOVER_COLLECTION, database.GetCollection(object)->GetName());
    Blob* blob = database.GetBlob(object);
    SetDlgItemText(IDC_HOVER_GROUP, blob->GetName());
    SetDlgItemText(IDC_HOVER_NAME, blob->GetTypeNameTranslated());
    for (CStatic* text : {&m_xText, &m_yText, &m_zText, &m_magnitudeText})
        text->SetWindowText("");
    SetLabels("Object:", "Type:", "", "", "", "");
    *m_object = object;
    SetShown(Kind::object);
    return true;
}

bool DHover::ShowVector(const VectorRef& vector)
{
    if (m_vectorShown && *m_vector == vector)
        return false;
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return false;
    CollectionArray& database = document->GetDatabase();
    const auto* group =
        database.IsValidBlobRef(vector) ? DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(vector)) : nullptr;
    const int index = vector.GetVectorIndex().GetIndex();
    if (!group || index < 0 || index >= int(group->GetVectors().GetSize()))
        return false;
    SetDlgItemText(IDC_HOVER_COLLECTION, database.GetCollection(vector)->GetName());
    SetDlgItemText(IDC_HOVER_GROUP, group->GetName());
    GVector* shown = database.GetVector(vector);
    SetDlgItemText(IDC_HOVER_NAME, shown->m_name);
    Vector components;
    document->ToWorkingRot(shown->m_vector, components);
    SetCoordinates(components);
    m_magnitudeText.SetWindowText(Formatted(shown->GetSignedLength(), document->m_nDecimalPlaces));
    SetLabels("Group:", "Vector:", "dX:", "dY:", "dZ:", "Mag:");
    *m_vector = vector;
    SetShown(Kind::vector);
    return true;
}

// At most one of the three is shown.
void DHover::SetShown(Kind kind)
{
    m_targetShown = kind == Kind::point;
    m_objectShown = kind == Kind::object;
    m_vectorShown = kind == Kind::vector;
}

bool DHover::ClearDisplay(bool force)
{
    if (!m_targetShown && !m_objectShown && !m_vectorShown && !force)
        return false;
    SetShown(Kind::none);
    *m_target = TargetRef();
    *m_object = BlobRef();
    *m_vector = VectorRef();
    for (UINT id : kClearedTexts)
        SetDlgItemText(id, "");
    return true;
}

void DHover::SetCoordinates(const Vector& values)
{
    const int places = GetCurrentDoc()->m_nDecimalPlaces;
    m_xText.SetWindowText(Formatted(values.x, places));
    m_yText.SetWindowText(Formatted(values.y, places));
    m_zText.SetWindowText(Formatted(values.z, places));
}

void DHover::SetLabels(const char* group, const char* name, const char* x, const char* y, const char* z,
                       const char* magnitude)
{
    SetDlgItemText(IDC_HOVER_GROUP_LABEL, Translated(group));
    SetDlgItemText(IDC_HOVER_NAME_LABEL, Translated(name));
    SetDlgItemText(IDC_HOVER_X_LABEL, Translated(x));
    SetDlgItemText(IDC_HOVER_Y_LABEL, Translated(y));
    SetDlgItemText(IDC_HOVER_Z_LABEL, Translated(z));
    SetDlgItemText(IDC_HOVER_MAGNITUDE_LABEL, Translated(magnitude));
}
