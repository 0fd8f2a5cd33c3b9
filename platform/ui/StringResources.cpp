#include "platform/ui/StringResources.h"

#include <map>

namespace platform {

namespace {
std::map<UINT, CString>& Strings()
{
    static std::map<UINT, CString> strings;
    return strings;
}
} // namespace

void StringResources::Register(UINT id, const CString& text) { Strings()[id] = text; }

bool StringResources::Load(UINT id, CString& text)
{
    auto it = Strings().find(id);
    text = it == Strings().end() ? CString() : it->second;
    return it != Strings().end();
}

CString StringResources::ToolTip(UINT id)
{
    CString text;
    Load(id, text);
    const int lineBreak = text.Find('\n');
    return lineBreak < 0 ? CString() : text.Mid(lineBreak + 1);
}

} // namespace platform
