// Blob: construction, identity, place in the job and the job-file record.
#include "objects/Blob.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/LegacyColors.h"
#include "objects/Bpoint.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"

// Keeps what all objects share besides geometry: the job-file record, the tree node, the name and
// the way to the owning collection. That way runs from the owner list to its collection, then to
// the collection array and the document. GetDoc and GetDatabase answer null where a link is
// missing, while GetFullName, GetRef and NewRef go through OwningCollection, which throws.
// UpdateGeometry is the last step after a class has built its display model.
IMPLEMENT_SERIAL(Blob, CObject, 0)

Blob::Blob() : m_layers(this)
{
    m_association.Invalidate();
    m_history.AddEntry("Created", LogEntry::eHistory);
}

Blob::~Blob()
{
    // The vertex and normal arrays hold raw pointers and would drop them undeleted.
    ClearGraphics();
}

// Fields are read in the order they are written, each gated by the version that first holds it. A
// version 3 record has a colour number, the flags, name and notes, then translation and rotation
// vectors and the reserved array.
void Blob::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion;
        m_color.Serialize(ar);
        ar << m_facesShown << m_visible << m_highlighted << m_name;
        m_notes.Serialize(ar);
        m_association.Serialize(ar);
        ar << m_sourceIndex;
        m_history.Serialize(ar);
        m_transform.Serialize(ar);
        m_layers.Serialize(ar);
        ar << m_arrowShown << LONG(m_inCompositeReport);
        // The empty array still takes a place in the record; without it, data that a derived class
        // stores next would be read out of step.
        CWordArray reserved;
        reserved.Serialize(ar);
        return;
    }

    BYTE version;
    ar >> version;
    if (version >= 6) {
        m_color.Serialize(ar);
    } else {
        WORD colorNumber;
        ar >> colorNumber;
        m_color.SetColorRef(ColorFromLegacyIndex(colorNumber));
    }
    ar >> m_facesShown >> m_visible >> m_highlighted;
    if (version >= 1)
        ar >> m_name;
    if (version >= 3)
        m_notes.Serialize(ar);
    if (version >= 8) {
        m_association.Serialize(ar);
    } else if (version >= 4) {
        LONG instrument;
        ar >> instrument;
        // Versions 4 to 7 hold just an instrument number, which is taken to be in collection 0.
        m_association.SetCollectionIndex(ArrayIndex(0));
        m_association.SetInstrumentIndex(ArrayIndex(instrument));
    }
    if (version >= 5)
        ar >> m_sourceIndex;
    // Removes the constructor's "Created" entry, so a loaded object has its stored log alone, or
    // an empty one before version 7.
    m_history.Clear();
    if (version >= 7)
        m_history.Serialize(ar);
    if (version >= 9) {
        m_transform.Serialize(ar);
    } else {
        Vector translation, rotation;
        translation.Serialize(ar);
        rotation.Serialize(ar);
        m_transform.SetTranslationRotation(translation, rotation);
    }
    if (version >= 10)
        m_layers.Serialize(ar);
    if (version >= 11)
        ar >> m_arrowShown;
    if (version >= 12) {
        LONG inCompositeReport;
        ar >> inCompositeReport;
        m_inCompositeReport = inCompositeReport;
    }
    m_transform.Normalize();
    if (version >= 2) {
        CWordArray reserved;
        reserved.Serialize(ar);
    }
}

void Blob::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree)
        return;
    tree->SetItemText(m_treeItem, m_name);
    DatabaseItem::UpdateTreeLabel();
}

int Blob::InsertIntoTree(HTREEITEM parent)
{
    if (GetTreeCtrl() && !m_treeItem)
        m_treeItem = InsertTreeItem(parent, TVI_LAST, m_name, -1, this, false);
    return 0;
}

// One line with text is enough to hand over all lines, blank ones included; otherwise the caller's
// array stays untouched.
bool Blob::GetNotes(CStringArray& lines)
{
    bool blank = true;
    for (const CString& line : m_notes) {
        if (!StringHelper::IsBlank(line)) {
            blank = false;
            break;
        }
    }
    if (blank)
        return false;
    lines.Copy(m_notes);
    return true;
}

bool Blob::NewRef(CollectionRef*& ref)
{
    ref = new BlobRef(GetRef());
    return true;
}

CString Blob::GetFullName()
{
    CString fullName;
    fullName.Format("%s::%s", OwningCollection().GetName(), m_name);
    return fullName;
}

CString Blob::GetTypeNameTranslated()
{
    return BKWLang.Get(GetTypeName());
}

CString Blob::GetTypeName()
{
    return "Object";
}

Collection& Blob::OwningCollection() const
{
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    if (!collection)
        throw CInvalidArgException(CString("The object \"") + m_name + "\" is in no collection.");
    return *collection;
}

CTDoc* Blob::GetDoc() const
{
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

CollectionArray* Blob::GetDatabase() const
{
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    return collection ? collection->GetCollectionArray() : nullptr;
}

BlobRef Blob::GetRef() const
{
    return BlobRef(OwningCollection().GetIndex(), m_index);
}

void Blob::AssignDefaultName()
{
    CString name = GetTypeNameTranslated();
    m_name = m_ownerList ? m_ownerList->MakeUniqueName(name, GetRuntimeClass(), TRUE) : name;
}

Blob* Blob::Clone()
{
    AfxMessageBox(BKWLang.Get("Reproduction not possible in base class"));
    return nullptr;
}

// The name, index, layers, instrument association and display model are not copied, and notes are
// appended to those the target has. Setting the owner list does not insert the target into it, but
// lets AssignDefaultName look for a unique name there.
void Blob::CopyBaseTo(Blob& target)
{
    target.m_visible = m_visible;
    for (const CString& line : m_notes)
        target.m_notes.Add(line);
    target.m_facesShown = m_facesShown;
    target.m_color = m_color;
    target.m_transform = m_transform;
    target.m_history = m_history;
    target.m_arrowShown = m_arrowShown;
    target.SetOwnerList(m_ownerList);
}

void Blob::UpdateGeometry()
{
    if (m_defaultNamePending) {
        if (m_name.IsEmpty())
            AssignDefaultName();
        // Cleared even when a name was already set, so a name emptied later is not replaced.
        m_defaultNamePending = 0;
    }
    // Changes the vertices in place: a second call without a rebuilt model would apply the
    // placement twice. The normals follow because they are derived from the mapped vertices.
    BuildGraphics(m_transform);
    ComputeFaceNormals(false);
    UpdateTreeLabel();
}
