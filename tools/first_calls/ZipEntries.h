#pragma once
// The entries of a zip package (a workbook, a Word document), read with zlib alone so that the check
// does not rest on the libraries it checks.
#include <map>
#include <string>

namespace first_calls
{

// Every entry's name and unpacked contents; false, with the reason, when the file is no zip package
// this reader can take (stored and deflated entries).
bool ReadZipEntries(const std::string& path, std::map<std::string, std::string>& entries, std::string& error);

} // namespace first_calls
