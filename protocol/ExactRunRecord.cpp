// The strict reading of one run record: the score server stores only what the game's own writer
// could have written.
#include <charconv>
#include <cstdint>
#include <vector>

#include "protocol/CleanText.h"
#include "protocol/RunRecordXml.h"

namespace vf::protocol {

namespace {

// How much of a stranger's element or attribute name a refusal repeats.
constexpr std::size_t kQuotedName = 40;

// The record stays empty, so callers can tell a refusal by its non-empty problem alone.
ExactRunRecord Refuse(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// Counts bytes; substr clamps, so a shorter name is repeated whole.
std::string Quoted(std::string_view name) {
    return "'" + std::string(name.substr(0, kQuotedName)) + "'";
}

// Empty text counts as whitespace too, since nothing in it differs from the four characters.
bool IsWhitespace(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The ReadExact overloads are chosen by the field's type when ForEachRunField hands the field
// over. Here "1" and "True" are refused, where ReadRunFields would read them as true.
bool ReadExact(std::string_view text, bool& out) {
    out = text == "true";
    return out || text == "false";
}

// from_chars skips no leading space and takes no plus sign, and the end check refuses leftovers:
// "12a" stops at the "a", and "2147483648" reports out of range.
bool ReadExact(std::string_view text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && at == end;
}

bool ReadExact(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

// The declaration may only say which version and encoding; readers ignore the encoding.
std::string DeclarationProblem(const pugi::xml_node& declaration) {
    for (const auto& attribute : declaration.attributes()) {
        const std::string_view name = attribute.name();
        // A version must be "1.0"; with any other name the test is whether it is "encoding", so
        // "standalone" is refused.
        if (name == "version" ? std::string_view(attribute.value()) != "1.0" : name != "encoding") {
            return "the XML declaration holds " + Quoted(name);
        }
    }
    return {};
}

std::string RootAttributeProblem(const pugi::xml_node& root) {
    for (const auto& attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        // Name and value must both match. The prefix is compared as plain text, because pugixml
        // does not resolve namespaces.
        const bool known = (name == kXsiName && value == kXsiNamespace) ||
                           (name == kXsdName && value == kXsdNamespace);
        if (!known) {
            return "the root carries the attribute " + Quoted(name);
        }
    }
    return {};
}

// The one root element, after checking what stands beside it.
ExactRunRecord FindRoot(const pugi::xml_document& document, pugi::xml_node& root) {
    bool first = true;
    for (const auto& node : document.children()) {
        switch (node.type()) {
            case pugi::node_declaration:
                // Every accepted node clears the flag, so a declaration passes as the first node
                // and nowhere later.
                if (!first) {
                    return Refuse("an XML declaration after the start");
                }
                if (auto problem = DeclarationProblem(node); !problem.empty()) {
                    return Refuse(problem);
                }
                break;
            case pugi::node_element:
                // The handle is empty until the first element is met, so a filled one means this
                // is the second.
                if (root) {
                    return Refuse("more than one root element");
                }
                root = node;
                break;
            case pugi::node_doctype:
                return Refuse("a DOCTYPE declaration");
            case pugi::node_pi:
                return Refuse("a processing instruction");
            case pugi::node_comment:
                return Refuse("a comment");
            default:
                return Refuse("text outside the root element");
        }
        first = false;
    }
    if (!root || std::string_view(root.name()) != kRunRecordRoot) {
        return Refuse("the root element is not PastRun");
    }
    // An empty problem means success here; the record is not filled yet, and the root goes back
    // through the parameter.
    return {};
}

// The field's text: its one text child, or empty.
std::optional<std::string_view> FieldText(const pugi::xml_node& element) {
    if (element.first_attribute()) {
        return std::nullopt;
    }
    std::string_view text;
    for (const auto& child : element.children()) {
        // CDATA has a node type of its own, so it is refused along with child elements, comments
        // and a second piece of text.
        if (child.type() != pugi::node_pcdata || !text.empty()) {
            return std::nullopt;
        }
        // The view points into the document's memory, so it must be used while the document lives.
        text = child.value();
    }
    return text;
}

// Reads one field element into the record, marking it as seen.
std::string ReadField(const pugi::xml_node& element, RunRecord& run, std::vector<bool>& seen) {
    const std::string_view name = element.name();
    std::size_t index = 0;
    // Stands unless a field of that name is found below; the visitor cannot stop early, so the
    // outcome is kept here.
    std::string problem = "the unknown element " + Quoted(name);
    ForEachRunField(run, [&](const char* field, auto& value) {
        if (name == field) {
            const auto text = FieldText(element);
            // A repeat is reported before its content is looked at, and the first value stays in
            // the record.
            if (seen[index]) {
                problem = "the element " + Quoted(name) + " more than once";
            } else if (!text) {
                problem = "the element " + Quoted(name) + " holds more than text";
            } else if (!ReadExact(*text, value)) {
                problem = "the element " + Quoted(name) + " holds no value of its kind";
            } else {
                problem.clear();
            }
            seen[index] = true;
        }
        // Advances for each field, matched or not, so it stays in step with the slots of seen:
        // "floor" is slot 4.
        ++index;
    });
    return problem;
}

}  // namespace

ExactRunRecord ReadExactRunRecord(std::string_view text) {
    if (!IsCleanUtf8(text)) {
        return Refuse("not clean UTF-8 text");
    }
    pugi::xml_document document;
    // By default pugixml drops declarations, DOCTYPEs, processing instructions and comments
    // without a word. These flags keep them as nodes so that the checks below can refuse them. The
    // last flag keeps whitespace that is an element's sole content, so a text field of one space
    // survives.
    constexpr unsigned kEverything = pugi::parse_default | pugi::parse_declaration |
                                     pugi::parse_doctype | pugi::parse_pi | pugi::parse_comments |
                                     pugi::parse_ws_pcdata_single;
    // The encoding is forced because the game's own declaration says utf-16 while the bytes are
    // UTF-8.
    const auto parsed =
        document.load_buffer(text.data(), text.size(), kEverything, pugi::encoding_utf8);
    if (!parsed) {
        return Refuse(std::string("not XML: ") + parsed.description());
    }
    pugi::xml_node root;
    if (auto found = FindRoot(document, root); !found.problem.empty()) {
        return found;
    }
    if (auto problem = RootAttributeProblem(root); !problem.empty()) {
        return Refuse(problem);
    }
    RunRecord run;
    std::vector<bool> seen;
    // One slot per field, counted by the same visitor that reads them, so a field added there is
    // covered here too.
    ForEachRunField(run, [&seen](const char*, const auto&) { seen.push_back(false); });
    for (const auto& node : root.children()) {
        // A root holding nothing but whitespace gets past this and is refused below for its first
        // missing field.
        if (node.type() == pugi::node_pcdata && IsWhitespace(node.value())) {
            continue;
        }
        if (node.type() != pugi::node_element) {
            return Refuse("something other than the fields inside the root");
        }
        if (auto problem = ReadField(node, run, seen); !problem.empty()) {
            return Refuse(problem);
        }
    }
    std::size_t index = 0;
    std::string missing;
    ForEachRunField(run, [&](const char* field, const auto&) {
        // The increment stands on the left of the && so that it runs for every field, even after a
        // missing one was found.
        if (!seen[index++] && missing.empty()) {
            missing = field;
        }
    });
    if (!missing.empty()) {
        return Refuse("the element " + Quoted(missing) + " is missing");
    }
    return {run, {}};
}

}  // namespace vf::protocol
