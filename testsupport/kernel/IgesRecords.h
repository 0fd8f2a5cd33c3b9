/*
 * Assembles a fixed-format IGES file as text, its sections in the order S, G, D, P, T. Directory
 * and parameter lines refer to each other by line number, so File builds both in one pass over the
 * entities and joins them afterwards. Line gives every record its 80 columns.
 */
#pragma once
// IGES files written record by record for the readers' tests: each entity given by its type and its
// parameters as the file holds them ("116,1.,2.,3.;"), laid out in 80-column lines.
#include <cstdio>
#include <string>
#include <vector>

namespace iges_records
{

// The type goes only into the directory entry; parameters is written as given and so must begin
// with the same type number.
struct Entity
{
    int type;
    std::string parameters;
};

// Comma and semicolon as delimiters, millimetres, a resolution of 1e-6.
inline const std::string kGlobal = "1H,,1H;,4HTEST,8Htest.igs,4HTEST,4HTEST,32,38,6,308,15,4HTEST,1.,2,2HMM,1,1.,"
                                   "15H20240101.000000,1.E-6,1000.,4HTEST,4HTEST,11,0;";

inline std::string Line(const std::string& data, char section, std::size_t number)
{
    char end[9];
    std::snprintf(end, sizeof end, "%c%7zu", section, number);
    // Pads or cuts the data to 72 columns; the section letter and a seven-digit number fill the
    // other 8.
    return (data + std::string(72, ' ')).substr(0, 72) + end + "\n";
}

inline std::string File(const std::vector<Entity>& entities, const std::string& global = kGlobal)
{
    std::string text = Line("made for a test", 'S', 1), directory, parameters;
    std::size_t globalLines = 0, directoryLines = 0, parameterLines = 0;
    for (std::size_t at = 0; at < global.size(); at += 72)
        text += Line(global.substr(at, 72), 'G', ++globalLines);
    for (const Entity& entity : entities) {
        // Each entity takes two directory lines, so entry runs 1, 3, 5; first is the parameter
        // line where its data will start.
        const std::size_t first = parameterLines + 1, entry = directoryLines + 1;
        for (std::size_t at = 0; at < entity.parameters.size(); at += 64) {
            char pointer[9];
            std::snprintf(pointer, sizeof pointer, " %7zu", entry);
            // 64 columns of data, a space and the seven-digit entry number make up the 72, so 100
            // characters of parameters take two lines.
            parameters += Line((entity.parameters.substr(at, 64) + std::string(64, ' ')).substr(0, 64) + pointer, 'P',
                               ++parameterLines);
        }
        char fields[2][73];
        std::snprintf(fields[0], sizeof fields[0], "%8d%8zu%8d%8d%8d%8d%8d%8d%8s", entity.type, first, 0, 0, 0, 0, 0, 0,
                      "00000000");
        // The fourth field is the number of parameter lines just written: with first at 3 and
        // parameterLines now 4, it is 2.
        std::snprintf(fields[1], sizeof fields[1], "%8d%8d%8d%8zu%8d%8s%8s%8s%8d", entity.type, 0, 0,
                      parameterLines + 1 - first, 0, "", "", "", 0);
        directory += Line(fields[0], 'D', ++directoryLines);
        directory += Line(fields[1], 'D', ++directoryLines);
    }
    char counts[73];
    std::snprintf(counts, sizeof counts, "S%7dG%7zuD%7zuP%7zu", 1, globalLines, directoryLines, parameterLines);
    return text + directory + parameters + Line(counts, 'T', 1);
}

} // namespace iges_records
