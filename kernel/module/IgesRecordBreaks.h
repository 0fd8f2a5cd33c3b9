#pragma once
// IGES records broken only between UTF-8 characters. A string parameter runs on through the data columns
// of the records after its first (64 in the parameter section, 72 in the global one), so where a record
// would end inside a character, the string starts further on (after blanks, or on the next record) at the
// place where every record it spans ends between characters; where no place gives that (a string spanning
// three or more records whose characters cannot line up), at the one that splits the fewest. The strings
// themselves are left as they are: readers get every byte back.
#include <string>

namespace kernel
{

// The IGES file's text laid out so; the text as it was when no record ends inside a character, or when it
// is not the fixed-column form this reads (records of 80 bytes; strings as counted "nH" texts).
std::string WithRecordsBetweenCharacters(const std::string& file, char separator, char endMark);

} // namespace kernel
