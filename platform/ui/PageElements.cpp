#include "platform/ui/PageElements.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace platform::page_elements
{
namespace
{

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An attribute of a tag: its name in lower case, its value as written, and where it lies: from the
// blank before it to past its value.
struct Attribute {
    std::string name;
    std::string value;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// A tag of the page, from its '<' to past its '>'.
struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
    std::size_t begin = 0;
    std::size_t end = 0;
    // Where an attribute added to the tag goes: past its last attribute, or past its name.
    std::size_t insertAt = 0;
    std::vector<Attribute> attributes;

    const Attribute* Find(const char* wanted) const
    {
        for (const Attribute& attribute : attributes)
            if (attribute.name == wanted)
                return &attribute;
        return nullptr;
    }
};

void AppendUtf8(std::string& text, unsigned long code)
{
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3F));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

// An attribute's text with its character references replaced; a reference it does not know stays.
std::string Unescape(const std::string& text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text[at] == '&' ? text.find(';', at) : std::string::npos;
        if (end == std::string::npos || end - at > 10) {
            plain += text[at++];
            continue;
        }
        const std::string name = text.substr(at + 1, end - at - 1);
        unsigned long code = 0;
        if (name == "amp")
            code = '&';
        else if (name == "lt")
            code = '<';
        else if (name == "gt")
            code = '>';
        else if (name == "quot")
            code = '"';
        else if (name == "apos")
            code = '\'';
        else if (name.size() > 1 && name[0] == '#')
            code = name[1] == 'x' || name[1] == 'X' ? std::strtoul(name.c_str() + 2, nullptr, 16)
                                                    : std::strtoul(name.c_str() + 1, nullptr, 10);
        if (code == 0 || code > 0x10FFFF) {
            plain += text[at++];
            continue;
        }
        AppendUtf8(plain, code);
        at = end + 1;
    }
    return plain;
}

std::string Escape(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The tags of a page in order. Comments, declarations and the contents of scripts and style sheets
// are stepped over; a tag that does not end ends the scan.
class TagScanner
{
public:
    explicit TagScanner(const std::string& page, std::size_t from = 0) : m_page(page), m_at(from) {}

    // The scan goes on from there.
    void SkipTo(std::size_t at) { m_at = at; }

    bool Next(Tag& tag)
    {
        const std::string& page = m_page;
        while (m_at < page.size()) {
            const std::size_t open = page.find('<', m_at);
            if (open == std::string::npos)
                break;
            if (page.compare(open, 4, "<!--") == 0) {
                const std::size_t close = page.find("-->", open + 4);
                m_at = close == std::string::npos ? page.size() : close + 3;
                continue;
            }
            if (open + 1 < page.size() && (page[open + 1] == '!' || page[open + 1] == '?')) {
                const std::size_t close = page.find('>', open);
                m_at = close == std::string::npos ? page.size() : close + 1;
                continue;
            }
            if (!Read(open, tag)) {
                m_at = open + 1;
                continue;
            }
            m_at = tag.end;
            if (!tag.closing && !tag.selfClosing && (tag.name == "script" || tag.name == "style")) {
                const std::size_t close = Lower(page.substr(m_at)).find("</" + tag.name);
                m_at = close == std::string::npos ? page.size() : m_at + close;
            }
            return true;
        }
        m_at = page.size();
        return false;
    }

private:
    // The tag at the '<'; false when none starts there (a '<' of the text) or it does not end.
    bool Read(std::size_t open, Tag& tag) const
    {
        const std::string& page = m_page;
        tag = Tag{};
        tag.begin = open;
        std::size_t at = open + 1;
        tag.closing = at < page.size() && page[at] == '/';
        if (tag.closing)
            ++at;
        while (at < page.size() && (std::isalnum(static_cast<unsigned char>(page[at])) || page[at] == '-' ||
                                    page[at] == ':'))
            tag.name += char(std::tolower(static_cast<unsigned char>(page[at++])));
        if (tag.name.empty())
            return false;
        tag.insertAt = at;
        while (at < page.size()) {
            const std::size_t blank = at;
            while (at < page.size() && IsSpace(page[at]))
                ++at;
            if (at >= page.size())
                return false;
            if (page[at] == '>') {
                tag.end = at + 1;
                return true;
            }
            if (page[at] == '/') {
                if (at + 1 < page.size() && page[at + 1] == '>') {
                    tag.selfClosing = true;
                    tag.end = at + 2;
                    return true;
                }
                ++at;
                continue;
            }
            Attribute attribute;
            attribute.begin = blank;
            while (at < page.size() && !IsSpace(page[at]) && page[at] != '=' && page[at] != '>' && page[at] != '/')
                attribute.name += char(std::tolower(static_cast<unsigned char>(page[at++])));
            if (attribute.name.empty()) {
                ++at; // a stray '=' or quote
                continue;
            }
            std::size_t afterName = at;
            while (afterName < page.size() && IsSpace(page[afterName]))
                ++afterName;
            if (afterName < page.size() && page[afterName] == '=') {
                at = afterName + 1;
                while (at < page.size() && IsSpace(page[at]))
                    ++at;
                if (at < page.size() && (page[at] == '"' || page[at] == '\'')) {
                    const std::size_t close = page.find(page[at], at + 1);
                    if (close == std::string::npos)
                        return false;
                    attribute.value = page.substr(at + 1, close - at - 1);
                    at = close + 1;
                } else {
                    const std::size_t start = at;
                    while (at < page.size() && !IsSpace(page[at]) && page[at] != '>')
                        ++at;
                    attribute.value = page.substr(start, at - start);
                }
            }
            attribute.end = at;
            tag.insertAt = at;
            tag.attributes.push_back(std::move(attribute));
        }
        return false;
    }

    const std::string& m_page;
    std::size_t m_at;
};

bool IsVoid(const std::string& name)
{
    for (const char* empty : {"input", "br", "img", "hr", "meta", "link", "area", "base", "col", "param", "wbr"})
        if (name == empty)
            return true;
    return false;
}

// The first start tag whose id or name attribute is the name.
bool FindElement(const std::string& page, const char* name, Tag& found)
{
    if (!name)
        return false;
    TagScanner tags(page);
    Tag tag;
    while (tags.Next(tag)) {
        if (tag.closing)
            continue;
        for (const char* key : {"id", "name"})
            if (const Attribute* attribute = tag.Find(key); attribute && Unescape(attribute->value) == name) {
                found = std::move(tag);
                return true;
            }
    }
    return false;
}

bool FindInput(const std::string& page, const char* name, Tag& found)
{
    return FindElement(page, name, found) && found.name == "input";
}

// The span of the element's inner HTML, past nested elements of its kind; false for an element
// that holds none or whose end tag is missing.
bool FindInner(const std::string& page, const char* name, std::size_t& begin, std::size_t& end)
{
    Tag element;
    if (!FindElement(page, name, element) || element.selfClosing || IsVoid(element.name))
        return false;
    TagScanner tags(page, element.end);
    Tag tag;
    int depth = 1;
    while (tags.Next(tag)) {
        if (tag.name != element.name || tag.selfClosing)
            continue;
        depth += tag.closing ? -1 : 1;
        if (depth == 0) {
            begin = element.end;
            end = tag.begin;
            return true;
        }
    }
    return false;
}

// The tag with the attribute taken out.
void RemoveAttribute(std::string& page, const Tag& tag, const char* name)
{
    for (auto it = tag.attributes.rbegin(); it != tag.attributes.rend(); ++it)
        if (it->name == name)
            page.erase(it->begin, it->end - it->begin);
}

// The tag with the attribute given the value: in its place when the tag has it, else added after
// the tag's last attribute.
void SetAttribute(std::string& page, const Tag& tag, const char* name, const std::string& value)
{
    const std::string written = std::string(" ") + name + "=\"" + Escape(value) + "\"";
    const Attribute* first = tag.Find(name);
    for (auto it = tag.attributes.rbegin(); it != tag.attributes.rend(); ++it)
        if (it->name == name && &*it != first)
            page.erase(it->begin, it->end - it->begin);
    if (first)
        page.replace(first->begin, first->end - first->begin, written);
    else
        page.insert(tag.insertAt, written);
}

void SetCheckedAttribute(std::string& page, const Tag& tag, bool checked)
{
    if (checked)
        SetAttribute(page, tag, "checked", "checked");
    else
        RemoveAttribute(page, tag, "checked");
}

int Number(const Attribute* attribute, int none)
{
    if (!attribute)
        return none;
    const std::string text = Unescape(attribute->value);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && value >= 0 && value < 100000 ? int(value) : none;
}

std::vector<Tag> InputTags(const std::string& page)
{
    std::vector<Tag> inputs;
    TagScanner tags(page);
    Tag tag;
    while (tags.Next(tag))
        if (!tag.closing && tag.name == "input")
            inputs.push_back(tag);
    return inputs;
}

CString AttributeText(const Tag& tag, const char* name)
{
    const Attribute* attribute = tag.Find(name);
    return attribute ? CString(Unescape(attribute->value)) : CString();
}

} // namespace

bool GetChecked(const CString& page, const char* name)
{
    Tag tag;
    return FindInput(page.str(), name, tag) && tag.Find("checked");
}

bool SetChecked(CString& page, const char* name, bool checked)
{
    std::string text = page.str();
    Tag tag;
    if (!FindInput(text, name, tag))
        return false;
    SetCheckedAttribute(text, tag, checked);
    page = CString(std::move(text));
    return true;
}

CString GetValue(const CString& page, const char* name)
{
    Tag tag;
    return FindInput(page.str(), name, tag) ? AttributeText(tag, "value") : CString();
}

bool SetValue(CString& page, const char* name, const char* value)
{
    std::string text = page.str();
    Tag tag;
    if (!FindInput(text, name, tag))
        return false;
    SetAttribute(text, tag, "value", value ? value : "");
    page = CString(std::move(text));
    return true;
}

CString GetInnerHtml(const CString& page, const char* name)
{
    std::size_t begin = 0, end = 0;
    return FindInner(page.str(), name, begin, end) ? CString(page.str().substr(begin, end - begin)) : CString();
}

bool SetInnerHtml(CString& page, const char* name, const char* html)
{
    std::string text = page.str();
    std::size_t begin = 0, end = 0;
    if (!FindInner(text, name, begin, end))
        return false;
    text.replace(begin, end - begin, html ? html : "");
    page = CString(std::move(text));
    return true;
}

std::vector<InputTag> Inputs(const CString& page)
{
    std::vector<InputTag> inputs;
    for (const Tag& tag : InputTags(page.str())) {
        InputTag input;
        input.begin = int(tag.begin);
        input.end = int(tag.end);
        input.input.type = CString(Lower(AttributeText(tag, "type").str()));
        input.input.type.Trim();
        if (input.input.type.IsEmpty())
            input.input.type = "text";
        input.input.id = AttributeText(tag, "id");
        input.input.name = AttributeText(tag, "name");
        input.input.value = AttributeText(tag, "value");
        input.input.checked = tag.Find("checked") != nullptr;
        input.input.size = Number(tag.Find("size"), 0);
        input.input.maxLength = Number(tag.Find("maxlength"), -1);
        input.input.disabled = tag.Find("disabled") != nullptr;
        input.input.readOnly = tag.Find("readonly") != nullptr;
        inputs.push_back(std::move(input));
    }
    return inputs;
}

std::vector<std::pair<int, int>> HiddenElements(const CString& page)
{
    std::vector<std::pair<int, int>> hidden;
    const std::string& text = page.str();
    TagScanner tags(text);
    Tag tag;
    while (tags.Next(tag)) {
        const Attribute* style = tag.closing ? nullptr : tag.Find("style");
        std::string rule = style ? Lower(Unescape(style->value)) : std::string();
        std::erase_if(rule, IsSpace);
        if (rule.find("display:none") == std::string::npos)
            continue;
        std::size_t end = tag.end;
        if (!tag.selfClosing && !IsVoid(tag.name)) {
            // Past its end tag, nested elements of its kind included; to the page's end without one.
            end = text.size();
            TagScanner inner(text, tag.end);
            Tag next;
            for (int depth = 1; inner.Next(next);) {
                if (next.name != tag.name || next.selfClosing)
                    continue;
                depth += next.closing ? -1 : 1;
                if (depth == 0) {
                    end = next.end;
                    break;
                }
            }
        }
        hidden.emplace_back(int(tag.begin), int(end));
        tags.SkipTo(end);
    }
    return hidden;
}

bool SetInputValue(CString& page, std::size_t index, const CString& value)
{
    std::string text = page.str();
    const std::vector<Tag> inputs = InputTags(text);
    if (index >= inputs.size())
        return false;
    SetAttribute(text, inputs[index], "value", value.str());
    page = CString(std::move(text));
    return true;
}

bool SetInputChecked(CString& page, std::size_t index, bool checked)
{
    std::string text = page.str();
    const std::vector<Tag> inputs = InputTags(text);
    if (index >= inputs.size())
        return false;
    const Tag& clicked = inputs[index];
    const CString group = AttributeText(clicked, "name");
    const bool radio = Lower(AttributeText(clicked, "type").str()) == "radio";
    // Back to front, so that each edit leaves the places of the tags before it.
    for (std::size_t i = inputs.size(); i-- > 0;) {
        const Tag& tag = inputs[i];
        if (i == index)
            SetCheckedAttribute(text, tag, checked);
        else if (radio && checked && !group.IsEmpty() && AttributeText(tag, "name") == group &&
                 Lower(AttributeText(tag, "type").str()) == "radio")
            SetCheckedAttribute(text, tag, false);
    }
    page = CString(std::move(text));
    return true;
}

} // namespace platform::page_elements
