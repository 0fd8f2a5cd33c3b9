#pragma once
// The job password record: "#PWH1$", 32 hex digits of a random salt, "$", then the SHA-256 (hex)
// of the salt followed by the UTF-16LE bytes of the password's digest text. Records of older
// programs are the digest text itself.
#include "platform/core/CString.h"

CString MakeJobPasswordRecord(const CString& digestText);
// Whether the digest text of a typed password opens a job with this record; an empty text never does.
bool JobPasswordRecordAccepts(const CString& record, const CString& digestText);
// Whether the text has a form that job password records take: empty, a salted record, or the
// digest text of an older program's record. Other bytes there mean the file is no job file.
bool IsJobPasswordRecordForm(const CString& record);
