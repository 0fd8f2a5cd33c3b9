#pragma once
// The password record of a job or a plan. Current form: "#PWK1$", the iteration count in decimal,
// "$", 32 hex digits of a random salt, "$", then the 64 hex digits of PBKDF2-HMAC-SHA-256 of the
// password's digest text under that salt and count. Older forms still read: "#PWH1$", 32 hex digits
// of a salt, "$", then the SHA-256 (hex) of the salt followed by the UTF-16LE bytes of the digest
// text; and, from the oldest programs, the digest text itself. A record of none of these forms
// accepts no password.
#include <optional>

#include "platform/core/CString.h"

// The iteration count new records are written with.
constexpr unsigned kJobPasswordIterations = 310000;

CString MakeJobPasswordRecord(const CString& digestText);
// Whether the digest text of a typed password opens a job with this record; an empty text never does.
bool JobPasswordRecordAccepts(const CString& record, const CString& digestText);
// The iteration count of a record in the current form; none for the older forms and damaged records.
std::optional<unsigned> JobPasswordRecordIterations(const CString& record);
// Whether a record that accepted a password should be written again in the current form.
bool JobPasswordRecordNeedsUpgrade(const CString& record);
// Whether the text has a form that job password records take: empty, a salted record, or the
// digest text of an older program's record. Other bytes there mean the file is no job file.
bool IsJobPasswordRecordForm(const CString& record);
