/*
 * Turns dialog controls into picture buttons and answers their tool tip requests. The tip code
 * recognises the buttons by their C++ type, so they must have been subclassed first.
 */
#include "gdt/PictureButtonTips.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/ui/CWnd.h"

#include <algorithm>
#include <cstdint>
#include <string>

void* PictureButtonIcon(UINT iconId)
{
    // The id itself is the handle's value; nothing is loaded here. It is widened to pointer size
    // before the cast.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(iconId));
}

void FillPictureButtonTip(const CWnd& dialog, UINT id, NMHDR* header, LRESULT* result)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
    *result = 0;
    const CWnd* control = nullptr;
    // With this flag idFrom holds the tool's window handle rather than its control id, so the id
    // comes from that window.
    if (tip->uFlags & TTF_IDISHWND) {
        if (const CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom)))
            control = dialog.GetDlgItem(tool->GetDlgCtrlID());
    } else {
        control = dialog.GetDlgItem(int(id));
    }
    if (!control || !dynamic_cast<const PictureButton*>(control))
        return;
    CString caption;
    control->GetWindowText(caption);
    // The tip buffer holds 79 characters and the end.
    const std::string text = BKWLang.Get(caption).str().substr(0, sizeof(tip->szText) - 1);
    std::copy(text.begin(), text.end(), tip->szText);
    tip->szText[text.size()] = '\0';
}

void SubclassPictureButtons(CWnd& dialog, std::initializer_list<std::pair<UINT, UINT>> buttons,
                            std::vector<std::unique_ptr<PictureButton>>& out)
{
    for (const auto& [id, icon] : buttons) {
        auto button = std::make_unique<PictureButton>();
        if (!button->SubclassDlgItem(int(id), &dialog))
            continue;
        button->SetIcon(PictureButtonIcon(icon));
        // Ownership moves to the caller's vector; the button's address stays the same when the
        // vector grows.
        out.push_back(std::move(button));
    }
}
