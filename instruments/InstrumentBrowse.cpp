// Instrument: the description the device browser gives of it.
#include "document/CTDoc.h"
#include "instruments/Instrument.h"

short Instrument::BrowseFamilyOf(WORD typeCode)
{
    auto within = [typeCode](WORD first, WORD last) { return typeCode >= first && typeCode <= last; };
    WORD family = typeCode;
    switch (typeCode) {
    case 11: case 12: case 13: case 14: case 22: case 31: case 32: case 33: case 46: case 58:
        family = 11;
        break;
    case 5: case 10: case 25: case 26: case 27: case 34: case 35: case 40: case 41:
        family = 5;
        break;
    case 21: case 36: case 45:
        family = 45;
        break;
    case 6: case 42:
        family = 6;
        break;
    case 8: case 43: case 89:
        family = 8;
        break;
    default:
        if (within(79, 84) || within(92, 103))
            family = 11;
        else if (within(47, 56))
            family = 47;
        break;
    }
    return short(family + 1);
}

void Instrument::GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag,
                               CString& description)
{
    category = 2;
    code = BrowseFamilyOf(m_typeCode);
    kind = GetFullName();
    port = GetListeningPort();
    flag = IsInterfaceConnected() ? 1 : 0;
    const CTDoc* document = GetDocument();
    description = document ? document->GetTitle() : CString("Loading...");
}
