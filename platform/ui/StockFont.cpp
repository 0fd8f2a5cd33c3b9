#include "platform/ui/StockFont.h"

#include "platform/ui/CFont.h"

#include <cstring>

LOGFONT DefaultGuiFont()
{
    LOGFONT font;
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(font.lfFaceName, "MS Shell Dlg");
    return font;
}

CFont* StockGuiFont()
{
    static CFont font = [] {
        CFont made;
        const LOGFONT face = DefaultGuiFont();
        made.CreateFontIndirect(&face);
        return made;
    }();
    return &font;
}

int ScreenPixelsPerInchY()
{
    return 96;
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const long long product = static_cast<long long>(number) * numerator;
    long long quotient = product / denominator;
    const long long remainder = product % denominator;
    if (2 * (remainder < 0 ? -remainder : remainder) >= (denominator < 0 ? -denominator : denominator))
        quotient += ((product < 0) == (denominator < 0)) ? 1 : -1;
    return static_cast<int>(quotient);
}
