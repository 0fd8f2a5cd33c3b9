#include "testsupport/platform/HtmlReader.h"

#include "testsupport/platform/CommandOutput.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Elements without an end tag; every other one must be closed, innermost first, but for a paragraph,
// which HTML closes where its parent ends or a block starts.
constexpr const char* kReader = R"(
import sys
from html.parser import HTMLParser
VOID = {'area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr'}
BLOCKS = {'div', 'table', 'ul', 'ol', 'dl', 'p', 'pre', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'hr', 'blockquote'}
class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open, self.fault, self.deepest, self.tags = [], '', 0, {}
    def handle_starttag(self, tag, attrs):
        self.tags[tag] = self.tags.get(tag, 0) + 1
        for name, value in attrs:
            if name.startswith('on'):
                print('handler', tag, name)
        if tag == 'script':
            print('handler script')
        if tag in BLOCKS and self.open and self.open[-1] == 'p':
            self.open.pop()
        if tag not in VOID:
            self.open.append(tag)
            self.deepest = max(self.deepest, len(self.open))
    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()
    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if tag != 'p' and len(self.open) > 1 and self.open[-1] == 'p' and self.open[-2] == tag:
            self.open.pop()
        if not self.open or self.open[-1] != tag:
            if not self.fault:
                inner = '<%s> open' % self.open[-1] if self.open else 'nothing open'
                self.fault = '</%s> with %s at line %d' % (tag, inner, self.getpos()[0])
            if tag in self.open:
                while self.open.pop() != tag:
                    pass
            return
        self.open.pop()
    def handle_data(self, data):
        if data.strip():
            print('text', ' '.join(data.split()))
reader = Reader()
with open(sys.argv[1], encoding='utf-8', errors='replace') as page:
    reader.feed(page.read())
reader.close()
if not reader.fault and reader.open:
    reader.fault = '<%s> never closed' % reader.open[-1]
for tag, count in sorted(reader.tags.items()):
    print('tag', tag, count)
print('deepest', reader.deepest)
print('fault', reader.fault)
print('end')
)";
} // namespace

ReadHtml ReadHtmlFile(const std::string& path)
{
    ReadHtml read;
    ScratchFolder folder;
    ScratchFolder::Write(folder / "reader.py", kReader);
    std::istringstream lines(CommandOutput("/usr/bin/python3 '" + folder / "reader.py" + "' '" + path + "'"));
    bool ended = false;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        const std::string kind = line.substr(0, blank), rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (kind == "text")
            read.text += rest + "\n";
        else if (kind == "handler")
            read.handlers.push_back(rest);
        else if (kind == "tag")
            read.tags[rest.substr(0, rest.find(' '))] = std::stoi(rest.substr(rest.find(' ') + 1));
        else if (kind == "deepest")
            read.deepest = std::stoi(rest);
        else if (kind == "fault")
            read.fault = rest;
        else if (kind == "end")
            ended = true;
    }
    EXPECT_TRUE(ended) << "Python's HTML parser could not read " << path;
    return read;
}
