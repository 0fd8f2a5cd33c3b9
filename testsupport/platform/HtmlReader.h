#pragma once
// Reads back an HTML file that a test had written, as Python's own HTML parser sees it.
#include <map>
#include <string>
#include <vector>

struct ReadHtml {
    // The first element left open or closed out of turn ("<div> never closed", "</td> with <big> open at
    // line 4"); empty when every element the page opens is closed in turn.
    std::string fault;
    int deepest = 0;                 // the deepest nesting of elements
    std::map<std::string, int> tags; // how often each element starts
    // What runs script: attributes ("img onerror") and script elements ("script").
    std::vector<std::string> handlers;
    std::string text; // the page's text, entities read, each piece of text on a line of its own
};

// The file's content; fails the calling test when the parser cannot be run.
ReadHtml ReadHtmlFile(const std::string& path);
