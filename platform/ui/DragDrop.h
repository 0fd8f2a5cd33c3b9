#pragma once
// Drag and drop between windows: a drag source offers data under a registered format name and the
// host runs the drag loop until the operator drops or cancels. Without a host that runs drags, a
// drag ends at once with no effect.
#include "platform/core/CString.h"

#include <functional>
#include <vector>

constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;
constexpr DWORD DROPEFFECT_MOVE = 2;
constexpr DWORD DROPEFFECT_LINK = 4;

namespace platform {

struct DragRequest {
    CString format;
    std::vector<BYTE> data;
    DWORD allowedEffects = DROPEFFECT_COPY;
};

class DragDrop {
public:
    // Runs a drag (modal until it ends) and returns the effect the drop target chose.
    using Runner = std::function<DWORD(const DragRequest& request)>;
    // Installs the host's runner and returns the previous one; an empty one removes it.
    static Runner SetRunner(Runner runner);
    static DWORD Run(const DragRequest& request);

    // Clipboard formats by name; the same name always gives the same number, an empty name none.
    static UINT RegisterFormat(const CString& name);
    // The clipboard: one block of data under a format; set replaces it.
    static void SetClipboard(const DragRequest& data);
    static bool GetClipboard(const CString& format, std::vector<BYTE>& data);
};

} // namespace platform
