#pragma once
// The CAD file imports of a job: each asks for the import options (unless silent), records the
// file in the job's CAD source list, reads it through the kernel's reader into the active
// collection and logs the outcome. They answer 1 when the file was imported, 0 when not.
class CString;
class CTDoc;

int ImportIGESFile(CTDoc& document, const CString& path, bool silent);
int ImportSTEPFile(CTDoc& document, const CString& path, bool silent, bool summarySuppressed);
int ImportSATFile(CTDoc& document, const CString& path, bool silent);
int ImportVDAFile(CTDoc& document, const CString& path, bool silent);
// Imports, opens or hands on a file by its extension (compared without regard to case).
int ImportFileByExtension(CTDoc& document, const CString& path, bool merge);
// The "Auto Import" command: asks for files and imports each by its extension.
void OnAutoImport(CTDoc& document);
