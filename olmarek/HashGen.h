#pragma once
// The digest text of a password: the only form in which a password leaves its dialog.
#include "platform/core/CString.h"

class HashGen {
public:
    // Upper-case hexadecimal SHA-256 of the text's bytes; empty for an empty text.
    static CString Execute(const CString& text);
};
