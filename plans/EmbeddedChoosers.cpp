// The document's choosers of embedded plans and embedded files, named "collection::name".
#include "document/CTDoc.h"
#include "document/files/DSelectEmbedded.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{

// Shared by both pickers. An OK with nothing chosen counts as a cancel, and name is written only
// on success, so whatever the caller had in it survives a false return.
bool Choose(CTDoc& document, DSelectEmbeddedItem& chooser, UINT idd, CString& name)
{
    chooser.SetDocument(&document);
    DlgFontCode::PreModalWithFont(&chooser, idd);
    if (chooser.DoModal() != IDOK || chooser.m_chosen.IsEmpty())
        return false;
    name = chooser.m_chosen;
    return true;
}

} // namespace

bool CTDoc::PickEmbeddedFile(CString& name)
{
    DSelectEmbeddedFile chooser;
    return Choose(*this, chooser, DSelectEmbeddedFile::IDD, name);
}

bool CTDoc::PickEmbeddedMP(CString& name)
{
    DSelectEmbeddedMP chooser;
    return Choose(*this, chooser, DSelectEmbeddedMP::IDD, name);
}
