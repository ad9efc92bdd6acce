// Reading XML back in tests: every element in document order, with its
// attributes, and whether the text was well-formed.
#pragma once

#include <expat.h>

#include <map>
#include <string>
#include <vector>

namespace xml {

// One start tag as expat reported it: the tag name, every attribute, and the number of elements
// enclosing it.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    int depth = 0;  // 0 for the root

    // A missing attribute reads as an empty string, the same as an attribute present with an empty
    // value.
    std::string attribute(const std::string& key) const {
        const auto it = attributes.find(key);
        return it == attributes.end() ? std::string() : it->second;
    }
};

struct Parsed {
    bool ok = false;
    std::string error;  // when not ok: what and where
    std::vector<Element> elements;
};

// Parses the whole text in one final XML_Parse call. The start and end handlers share the Reader
// through expat's user-data pointer: the start handler appends elements in document order, and the
// end handler lowers the depth again.
inline Parsed parse(const std::string& text) {
    struct Reader {
        Parsed parsed;
        int depth = 0;
    } reader;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto* r = static_cast<Reader*>(data);
            // The depth is stored before it is incremented, so the root gets 0 and its children
            // get 1.
            Element element{name, {}, r->depth++};
            // Expat passes attributes as a null-terminated array of name/value pairs, so the loop
            // steps by two.
            for (int i = 0; attributes[i]; i += 2) element.attributes[attributes[i]] = attributes[i + 1];
            r->parsed.elements.push_back(element);
        },
        [](void* data, const XML_Char*) { --static_cast<Reader*>(data)->depth; });
    // On failure, the elements read before the error stay in the list, and ok is false.
    reader.parsed.ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    if (!reader.parsed.ok)
        reader.parsed.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                              std::to_string(XML_GetCurrentLineNumber(parser));
    // The parser is freed only after the error code and line number have been read from it.
    XML_ParserFree(parser);
    return reader.parsed;
}

}  // namespace xml
