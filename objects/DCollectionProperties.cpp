/*
 * Fills a dialog from one collection and writes a single thing back, the notes. Opening attaches
 * the control members, then puts in the name, the note lines and one line of text per kind of
 * item; OK replaces the collection's notes with the edited text. The collection is used through a
 * plain pointer from opening until OK, so it must be non-null and outlive the dialog.
 */
#include "objects/DCollectionProperties.h"

#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/measuring/CollectionInstruments.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"
#include "relationships/RelationshipWrapper.h"

namespace
{
const platform::DialogRegistration collectionPropertiesDialog([] {
    return platform::DialogTemplate(DCollectionProperties::IDD, "Collection Properties", CRect(0, 0, 300, 260))
        .Static(IDC_COLLECTION_NAME_LINE, "")
        .Static(-1, "Notes:")
        .Edit(IDC_COLLECTION_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL)
        .List(IDC_COLLECTION_COUNTS, LBS_NOSEL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DCollectionProperties::DCollectionProperties(Collection* collection, CWnd* parent)
    : CDialog(IDD, parent), m_pCollection(collection)
{
}

BOOL DCollectionProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // A member drives no control until it is subclassed, so all three are attached before the
    // first text, note or row is set through them.
    m_nameLine.SubclassDlgItem(IDC_COLLECTION_NAME_LINE, this);
    m_notes.SubclassDlgItem(IDC_COLLECTION_NOTES, this);
    m_counts.SubclassDlgItem(IDC_COLLECTION_COUNTS, this);

    CString line;
    line.Format(BKWLang.Get("Name: %s"), m_pCollection->GetName());
    m_nameLine.SetWindowText(line);
    m_notes.SetTextAndStyles(m_pCollection->GetNoteLines());
    // Each format string is also the translation key: the loop looks it up first and fills in the
    // count after, so a translation has to keep its %d.
    const struct {
        unsigned long count;
        const char* format;
    } counts[] = {
        {m_pCollection->GetInstruments().GetSize(), "%d Instruments"},
        {m_pCollection->GetBlobs().GetSize(), "%d Objects"},
        {static_cast<unsigned long>(m_pCollection->GetRelationships().GetCount()), "%d Relationships"},
        {m_pCollection->GetVXDocs().GetSize(), "%d VXDocs"},
        {m_pCollection->GetCallouts().GetSize(), "%d Callout Views"},
        {m_pCollection->GetCharts().GetSize(), "%d Charts"},
    };
    for (const auto& entry : counts) {
        // The cast matches the argument to %d, which reads an int from the variable arguments
        // while the counts are unsigned long.
        line.Format(BKWLang.Get(entry.format), int(entry.count));
        m_counts.AddString(line);
    }
    return TRUE;
}

void DCollectionProperties::OnOK()
{
    CStringArray lines;
    m_notes.GetText(lines);
    // Copy replaces the whole array, so lines deleted in the edit box disappear from the
    // collection as well.
    m_pCollection->GetNoteLines().Copy(lines);
    CDialog::OnOK();
}
