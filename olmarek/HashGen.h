#pragma once
// The digest text of a password: the only form in which a password leaves its dialog.
#include "platform/core/CString.h"

class HashGen {
public:
    // Upper-case hexadecimal SHA-256 of the text's bytes (an empty text has one too).
    static CString Execute(const CString& text);
};
