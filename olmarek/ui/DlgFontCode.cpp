#include "olmarek/ui/DlgFontCode.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDialog.h"

BOOL DlgFontCode::PreModalWithFont(CDialog* dialog, UINT templateId, const char* fontName, int fontSize)
{
    if (!dialog || dialog->m_hWnd)
        return FALSE;
    dialog->SetTemplateId(templateId);
    dialog->SetTemplateFont(fontName ? fontName : "", fontSize);
    return TRUE;
}

BOOL DlgFontCode::PreModalWithFont(CDialog* dialog, UINT templateId)
{
    return PreModalWithFont(dialog, templateId, BKWLang.GetFontName(), BKWLang.GetFontSize());
}

BOOL DlgFontCode::PreModelessWithFont(CDialog* dialog, UINT templateId, const char* fontName, int fontSize,
                                      CWnd* parent)
{
    if (!PreModalWithFont(dialog, templateId, fontName, fontSize))
        return FALSE;
    return dialog->Create(templateId, parent ? parent : dialog->m_pParentWnd);
}

BOOL DlgFontCode::PreModelessWithFont(CDialog* dialog, UINT templateId, CWnd* parent)
{
    return PreModelessWithFont(dialog, templateId, BKWLang.GetFontName(), BKWLang.GetFontSize(), parent);
}
