#pragma once
// The lines a stand-in speech program wrote to its file, once as many as expected have arrived (or
// after five seconds): the voice speaks each text through a program of its own, which returns at once.
#include <chrono>
#include <cstddef>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

inline std::vector<std::string> SpokenLines(const std::string& file, std::size_t expected)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 500; ++i) {
        lines.clear();
        std::ifstream spoken(file);
        for (std::string line; std::getline(spoken, line);)
            lines.push_back(line);
        if (lines.size() >= expected)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return lines;
}
