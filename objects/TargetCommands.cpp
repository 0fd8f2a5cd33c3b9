// Target: the point's context menu in the job tree and the commands that act on the point alone.
#include "objects/Target.h"

#include "controls/JobTreeCommands.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"

namespace
{
constexpr int kPointPopup = 32;

void RepaintTreeAndView()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}
} // namespace

int Target::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    CMenu menu;
    if (!screenPos || !menu.LoadMenu(kJobTreeMenu))
        return 0;
    CMenu* popup = menu.GetSubMenu(kPointPopup);
    if (!popup)
        return 0;
    BKWLang.TranslateMenu(popup);
    popup->CheckMenuItem(kShowCommand, MF_BYCOMMAND | (m_shown ? MF_CHECKED : MF_UNCHECKED));
    popup->CheckMenuItem(kHighlightCommand, MF_BYCOMMAND | (m_highlighted ? MF_CHECKED : MF_UNCHECKED));
    return popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPos->x, screenPos->y, tree);
}

void Target::ToggleShow()
{
    m_shown = m_shown ? 0 : 1;
    RepaintTreeAndView();
}

void Target::ToggleHighlight()
{
    m_highlighted = m_highlighted ? 0 : 1;
    RepaintTreeAndView();
}
