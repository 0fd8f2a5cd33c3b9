// The properties of one vector of a vector group.
#include "document/CTDoc.h"
#include "objects/DVectorProps.h"
#include "olmarek/ui/DlgFontCode.h"

void CTDoc::ShowVectorProperties(const VectorRef& vector)
{
    DVectorProps dialog(*this);
    dialog.SetVector(vector);
    if (dialog.HasVector() && DlgFontCode::PreModalWithFont(&dialog, DVectorProps::IDD))
        dialog.DoModal();
}
