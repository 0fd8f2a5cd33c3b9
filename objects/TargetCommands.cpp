// Target: the point's context menu in the job tree and the commands that act on the point alone.
#include "objects/Target.h"

#include "document/CTDoc.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"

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
    JobTreePopup popup(kPointPopup);
    if (!screenPos || !popup.Get())
        return 0;
    popup.Get()->CheckMenuItem(ID_SHOW, CheckFlags(m_shown != 0));
    popup.Get()->CheckMenuItem(ID_HIGHLIGHT, CheckFlags(m_highlighted != 0));
    return popup.Track(*screenPos, tree);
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
