#pragma once
// The simulator's text files: one entry a line, led by its first word; blank lines and lines whose
// first word starts with '#' are skipped.
#include <fstream>
#include <sstream>
#include <string>

// Hands each entry's first word and the rest of its line to readLine. False, with the error naming
// the file and, when readLine refuses a line, that line as a bad `what` line.
template <class ReadLine>
bool ReadKeywordLines(const std::string& path, const char* what, std::string& error, ReadLine readLine)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string key;
        if (!(fields >> key) || key[0] == '#')
            continue;
        if (!readLine(key, fields)) {
            error = std::string("bad ") + what + " line in " + path + ": " + line;
            return false;
        }
    }
    return true;
}
