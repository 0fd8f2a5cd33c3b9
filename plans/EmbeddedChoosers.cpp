// The document's choosers of embedded plans and embedded files, named "collection::name".
#include "controls/DNameChooser.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{

template <class ListOf> bool ChooseQualifiedName(CTDoc& document, UINT idd, ListOf list, CString& name)
{
    CStringArray names;
    CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.BKWObArray<Collection>::GetAt(c);
        const CollectionEmbeddedFiles& files = list(collection);
        for (unsigned long f = 0; f < files.GetSize(); ++f) {
            CString qualified;
            qualified.Format("%s::%s", collection.GetName().GetString(),
                             files.BKWObArray<EmbeddedFile>::GetAt(f)->GetName().GetString());
            names.Add(qualified);
        }
    }
    DNameChooser chooser(idd, names);
    DlgFontCode::PreModalWithFont(&chooser, idd);
    if (chooser.DoModal() != IDOK || chooser.m_chosen.IsEmpty())
        return false;
    name = chooser.m_chosen;
    return true;
}

} // namespace

bool CTDoc::PickEmbeddedFile(CString& name)
{
    return ChooseQualifiedName(*this, IDD_EMBEDDED_FILE_CHOOSER,
                               [](const Collection& c) -> const CollectionEmbeddedFiles& { return c.GetEmbeddedFiles(); },
                               name);
}

bool CTDoc::PickEmbeddedMP(CString& name)
{
    return ChooseQualifiedName(*this, IDD_EMBEDDED_MP_CHOOSER,
                               [](const Collection& c) -> const CollectionEmbeddedFiles& { return c.GetEmbeddedMPs(); },
                               name);
}
