#include "plans/arguments/MPFontArgument.h"

#include "platform/grid/GridDialog.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/StockFont.h"

#include <climits>
#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(MPFontArgument, MPArguement, 0)

namespace
{

CString FontText(const MPArgReturnFont& font)
{
    CString text;
    text.Format("%s::%d", font.m_font.lfFaceName, int(font.m_pointSize));
    return text;
}

void SetFace(LOGFONT& font, const CString& face)
{
    std::memset(font.lfFaceName, 0, LF_FACESIZE);
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
}

// The number that the text's leading digits make; 0 without any.
int LeadingDigits(const CString& text)
{
    long long number = 0;
    for (const char* digit = text; *digit >= '0' && *digit <= '9' && number <= INT_MAX; ++digit)
        number = number * 10 + (*digit - '0');
    return number > INT_MAX ? INT_MAX : int(number);
}

} // namespace

MPFontArgument::MPFontArgument()
{
    Define(375, "Font Type", {"Enter Value", "Dialog Entry", "Reference", "Variable"}, {375}, new MPArgReturnFont);
}

MPArgReturnFont& MPFontArgument::Own() const
{
    return *static_cast<MPArgReturnFont*>(m_value);
}

int MPFontArgument::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    const int state = (ModeIs("Enter Value") || ModeIs("Variable")) ? 0 : 1;
    if (grid)
        grid->OnGridCellToggled(row, column, state);
    return 0;
}

void MPFontArgument::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Dialog Entry"))
        return;
    MPArgReturnFont& value = Own();
    value.m_font.lfHeight = -MulDiv(int(value.m_pointSize), ScreenPixelsPerInchY(), 72);
    CFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS | CF_SCALABLEONLY);
    dialog.m_cf.lpLogFont = &value.m_font;
    dialog.m_cf.rgbColors = value.m_color;
    if (dialog.DoModal() != IDOK)
        return;
    value.m_pointSize = dialog.GetSize() / 10;
    value.m_color = dialog.GetColor();
}

CString MPFontArgument::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    if (ModeIs("Variable"))
        return GetVariableName();
    return FontText(Own());
}

CString MPFontArgument::GetValueText()
{
    auto* value = ValueAs<MPArgReturnFont>(GetValue());
    return value ? FontText(*value) : CString();
}

int MPFontArgument::SetValueText(const CString& text)
{
    if (ModeIs("Variable")) {
        SetVariableName(text);
        return 1;
    }
    const int separator = text.Find("::");
    if (separator < 0)
        return 0;
    const CString face = text.Left(separator);
    const CString sizeText = text.Mid(separator + 2);
    const int size = sizeText.IsEmpty() ? -1 : LeadingDigits(sizeText);
    if (face.IsEmpty() || size <= 0)
        return 0;
    MPArgReturnFont& value = Own();
    value.m_pointSize = size;
    value.m_font.lfHeight = -MulDiv(size, ScreenPixelsPerInchY(), 72);
    SetFace(value.m_font, face);
    return 1;
}

MPArgReturn* MPFontArgument::GetValue()
{
    if (!ModeIs("Variable"))
        return MPArguement::GetValue();
    MPArgReturnFont* variable = nullptr;
    if (!HasOwners() || !m_wrapper->GetFontVariable(m_variableName, variable))
        return nullptr;
    Own().Assign(*variable);
    return m_value;
}

MPArguement* MPFontArgument::Clone()
{
    auto* copy = new MPFontArgument;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnFont>(GetValue()))
        copy->Own().Assign(*value);
    return copy;
}

bool MPFontArgument::SetRemoteItems(const CStringArray& items)
{
    if (items.GetSize() != 5)
        return false;
    MPArgReturnFont& value = Own();
    SetFace(value.m_font, items[0]);
    value.m_pointSize = std::atoi(items[1]);
    value.m_font.lfHeight = -value.m_pointSize;
    value.m_color = RGB(std::atoi(items[2]), std::atoi(items[3]), std::atoi(items[4]));
    return true;
}

void MPFontArgument::GetRemoteItems(CStringArray& items)
{
    auto* value = ValueAs<MPArgReturnFont>(GetValue());
    if (!value)
        return;
    items.Add(value->m_font.lfFaceName);
    CString number;
    for (int field : {int(value->m_pointSize), int(GetRValue(value->m_color)), int(GetGValue(value->m_color)),
                      int(GetBValue(value->m_color))}) {
        number.Format("%d", field);
        items.Add(number);
    }
}
