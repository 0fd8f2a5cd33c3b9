/*
 * Copies the dialog's font in bold and gives it to the listed controls, which use the caller's
 * font object without owning it, so it must outlive them.
 */
#include "olmarek/ui/BoldFont.h"

#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"

void ApplyBoldFont(CWnd& dialog, CFont& bold, std::initializer_list<UINT> ids)
{
    LOGFONT font{};
    if (const CFont* own = dialog.GetFont())
        own->GetLogFont(&font);
    font.lfWeight = FW_BOLD;
    bold.DeleteObject();
    if (!bold.CreateFontIndirect(&font))
        return;
    for (UINT id : ids)
        if (CWnd* control = dialog.GetDlgItem(int(id)))
            control->SetFont(&bold);
}
