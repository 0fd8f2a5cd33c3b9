/*
 * Shows one vector's begin point and delta in the working frame along with its length, and lets
 * its name and notes be edited. The vector is kept as a reference and looked up through FindVector
 * at each use, so one that can no longer be found ends the action. Apply alone writes edits back;
 * OK and "Group Properties" go through it, while "Make Line" uses the stored vector.
 */
#include "objects/DVectorProps.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration vectorPropertiesDialog([] {
    return platform::DialogTemplate(DVectorProps::IDD, "Vector Properties", CRect(0, 0, 230, 250))
        .Static(-1, "Vector:")
        .Edit(IDC_VECTOR_NAME)
        .Static(-1, "Group:")
        .Edit(IDC_VECTOR_GROUP, ES_READONLY)
        .Static(-1, "Collection:")
        .Edit(IDC_VECTOR_COLLECTION, ES_READONLY)
        .Group("Begin Location")
        .Static(IDC_VECTOR_BEGIN_X, "")
        .Static(IDC_VECTOR_BEGIN_Y, "")
        .Static(IDC_VECTOR_BEGIN_Z, "")
        .EndGroup()
        .Group("Delta")
        .Static(IDC_VECTOR_DELTA_X, "")
        .Static(IDC_VECTOR_DELTA_Y, "")
        .Static(IDC_VECTOR_DELTA_Z, "")
        .EndGroup()
        .Static(IDC_VECTOR_MAGNITUDE, "")
        .Group("Notes:")
        .Edit(IDC_VECTOR_NOTES, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL)
        .EndGroup()
        .Button(IDC_VECTOR_GROUP_PROPERTIES, "Group Properties")
        .Button(IDC_VECTOR_MAKE_LINE, "Make Line")
        .DefButton(IDOK, "OK");
});

// "X   12.3400": the axis and the rounded value at the job's decimal places.
CString AxisText(const char* axis, int places, double value)
{
    CString text;
    // The star takes the number of places from the argument, and the number is padded to ten
    // characters so that the axes line up. With 3 places, 12.34 becomes "12.340" behind four
    // blanks of padding.
    text.Format("%s %10.*f", axis, places, AdjustDoubleForRounding(value));
    return text;
}
} // namespace

DVectorProps::DVectorProps(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    MapCommand(IDC_VECTOR_GROUP_PROPERTIES, &DVectorProps::OnGroupProperties);
    MapCommand(IDC_VECTOR_MAKE_LINE, &DVectorProps::OnMakeLine);
}

// The reference must be valid and its object must be a vector group before GetVectorGroup is
// asked; otherwise the result is null.
VectorContainer* DVectorProps::FindGroup() const
{
    const CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidBlobRef(m_vector) || !DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(m_vector)))
        return nullptr;
    return database.GetVectorGroup(m_vector);
}

GVector* DVectorProps::FindVector() const
{
    VectorContainer* group = FindGroup();
    // The index is checked against the group's present size: with five vectors, 0 to 4 are
    // accepted. A missing group gives null as well.
    const int index = m_vector.GetVectorIndex().GetIndex();
    if (!group || index < 0 || index >= group->GetVectors().GetCount())
        return nullptr;
    return m_document.GetDatabase().GetVector(m_vector);
}

BOOL DVectorProps::OnInitDialog()
{
    VectorContainer* group = FindGroup();
    GVector* vector = FindVector();
    // The dialog closes as cancelled when the vector is not found. Past this point the group is
    // not null either, since FindVector fails without one.
    if (!vector) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The names are set before the base call, whose data exchange writes them into the edits.
    StringHelper::DissectOptionalCollectionAndGroupName(group->GetFullName(), m_collectionName, m_groupName);
    m_name = vector->m_name;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);

    Vector begin, delta;
    // The begin point is a place and the delta a direction, so they need different conversions:
    // adding the frame's origin to the delta would falsify it.
    m_document.ToWorking(vector->m_base, begin);
    m_document.ToWorkingRot(vector->m_vector, delta);
    const int places = m_document.m_nDecimalPlaces;
    SetDlgItemText(IDC_VECTOR_BEGIN_X, AxisText("X", places, begin.x));
    SetDlgItemText(IDC_VECTOR_BEGIN_Y, AxisText("Y", places, begin.y));
    SetDlgItemText(IDC_VECTOR_BEGIN_Z, AxisText("Z", places, begin.z));
    SetDlgItemText(IDC_VECTOR_DELTA_X, AxisText("X", places, delta.x));
    SetDlgItemText(IDC_VECTOR_DELTA_Y, AxisText("Y", places, delta.y));
    SetDlgItemText(IDC_VECTOR_DELTA_Z, AxisText("Z", places, delta.z));
    CString magnitude;
    magnitude.Format("%s %.*f", BKWLang.Get("Magnitude").GetString(), places,
                     AdjustDoubleForRounding(vector->GetSignedLength()));
    SetDlgItemText(IDC_VECTOR_MAGNITUDE, magnitude);
    // The data exchange only attaches the notes control and does not carry its text, so the notes
    // are set here, after the base call, and read back in Apply.
    m_notesEdit.SetTextAndStyles(vector->m_notes);
    return TRUE;
}

void DVectorProps::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VECTOR_NOTES, m_notesEdit);
    DDX_Text(dx, IDC_VECTOR_NAME, m_name);
    DDX_Text(dx, IDC_VECTOR_GROUP, m_groupName);
    DDX_Text(dx, IDC_VECTOR_COLLECTION, m_collectionName);
}

// On false the vector is unchanged, because both the lookup and the reading of the controls come
// before the first write.
bool DVectorProps::Apply()
{
    GVector* vector = FindVector();
    if (!vector || !UpdateData(TRUE))
        return false;
    m_notesEdit.GetText(vector->m_notes);
    vector->m_name = m_name;
    // A renamed vector or new notes must not be lost when the job is closed.
    m_document.SetModifiedFlag(TRUE);
    return true;
}

void DVectorProps::OnOK()
{
    // When Apply fails the dialog stays open.
    if (Apply())
        EndDialog(IDOK);
}

void DVectorProps::OnGroupProperties()
{
    // Pending edits are stored before the group's properties open. The group is then looked up
    // afresh, and this dialog stays open.
    if (!Apply())
        return;
    if (VectorContainer* group = FindGroup())
        group->ShowProperties();
}

// The line takes the vector's stored name, not one typed but not yet applied, and runs in job
// coordinates from the begin point to the begin point plus the delta.
void DVectorProps::OnMakeLine()
{
    const GVector* vector = FindVector();
    if (!vector)
        return;
    // The name is made unique among the lines of the active collection; without an active
    // collection it is used as it stands.
    const Collection* active = m_document.GetDatabase().GetActiveCollection();
    const CString name =
        active ? active->GetBlobs().MakeUniqueName(vector->m_name, RUNTIME_CLASS(Line), FALSE) : vector->m_name;
    // A begin point (1, 2, 3) with delta (0, 0, 5) gives a line ending at (1, 2, 8). The stored
    // values are used here, not the working-frame ones on display.
    m_document.CreateLine(name, vector->m_base, vector->m_base + vector->m_vector, true, nullptr);
    m_document.UpdateTreeAndView();
}
