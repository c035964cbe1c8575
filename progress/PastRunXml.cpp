/*
 * Converts run records to XML text and back with pugixml. ForEachField is the one table of element
 * names, and WriteFields and ReadFields both walk it, so the two directions stay matched. When
 * reading, Parse first checks that the text is well formed and has the expected root; otherwise
 * the caller gets nullopt.
 */
#include <pugixml.hpp>
#include <sstream>

#include "progress/PastRun.h"

namespace vf {

namespace {

constexpr const char* Declaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
constexpr const char* ListRoot = "ArrayOfPastRun";
constexpr const char* RecordRoot = "PastRun";

// Every field with its element name, in the order the form writes them.
template <class Visit>
void ForEachField(PastRun& run, Visit&& visit) {
    // These names are the stored format: after renaming one, older records would read that field
    // as its default. A new field must be listed here to be saved at all.
    visit("didWin", run.didWin);
    visit("characterClass", run.characterClass);
    visit("avatar", run.avatar);
    visit("level", run.level);
    visit("floor", run.floor);
    visit("xp", run.xp);
    visit("gold", run.gold);
    visit("encounters", run.encounters);
    visit("tilesWalked", run.tilesWalked);
    visit("score", run.score);
    visit("gloryLevel", run.gloryLevel);
    visit("cards", run.cards);
    visit("altars", run.altars);
    visit("deathText", run.deathText);
    visit("wasUploaded", run.wasUploaded);
}

void AddNamespaces(pugi::xml_node root) {
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
}

// The record is taken by value because ForEachField needs a modifiable reference, while the
// callers hold const records.
void WriteFields(pugi::xml_node node, PastRun run) {
    ForEachField(run, [&node](const char* name, auto& value) {
        auto text = node.append_child(name).text();
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            text.set(value.c_str());
        } else {
            text.set(value);
        }
    });
}

PastRun ReadFields(pugi::xml_node node) {
    PastRun run;
    ForEachField(run, [&node](const char* name, auto& value) {
        const auto child = node.child(name);
        // A missing element leaves the default from PastRun, so a record without gloryLevel loads
        // as level 0 instead of failing.
        if (!child) {
            return;
        }
        using Field = std::decay_t<decltype(value)>;
        // The choice is made at compile time because the lambda is instantiated for each field
        // type, and an assignment meant for one type need not compile for another.
        if constexpr (std::is_same_v<Field, std::string>) {
            value = child.text().get();
        } else if constexpr (std::is_same_v<Field, bool>) {
            // as_bool looks at the first character, so both "true" and "1" read as true.
            value = child.text().as_bool();
        } else {
            // Text that is not a number reads as 0, so a damaged number does not reject the
            // record.
            value = child.text().as_int();
        }
    });
    return run;
}

std::string Write(const pugi::xml_document& document) {
    std::ostringstream out;
    out << Declaration;
    // Without format_no_declaration, pugixml would add a declaration of its own after the one
    // already written.
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return out.str();
}

// The document's root element when it has this name. Whitespace-only strings are kept, since a
// name of spaces is still a name.
pugi::xml_node Parse(pugi::xml_document& document, const std::string& text, const char* root) {
    // The single variant keeps whitespace only where it is an element's sole content, so the
    // indentation between elements creates no nodes. The encoding is named so that it is not
    // guessed from the bytes.
    const auto parsed = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single,
                                             pugi::encoding_utf8);
    if (!parsed) {
        return {};
    }
    const auto element = document.document_element();
    // The node refers into document, so the caller must keep the document alive while using it.
    // Comparing through string_view compares the characters, not the pointers.
    return std::string_view(element.name()) == root ? element : pugi::xml_node{};
}

}  // namespace

std::string PastRun::SerializeToString(const PastRun& run) {
    pugi::xml_document document;
    auto root = document.append_child(RecordRoot);
    AddNamespaces(root);
    WriteFields(root, run);
    return Write(document);
}

std::string PastRun::SerializeToString(const std::vector<PastRun>& runs) {
    pugi::xml_document document;
    auto root = document.append_child(ListRoot);
    AddNamespaces(root);
    for (const auto& run : runs) {
        WriteFields(root.append_child(RecordRoot), run);
    }
    return Write(document);
}

std::optional<std::vector<PastRun>> PastRun::DeserializeFromString(const std::string& text) {
    pugi::xml_document document;
    const auto root = Parse(document, text, ListRoot);
    if (!root) {
        return std::nullopt;
    }
    std::vector<PastRun> runs;
    // Children with other names are skipped. A list without records gives an empty vector, not
    // nullopt; LoadAll sets a stored text aside only for nullopt.
    for (const auto node : root.children(RecordRoot)) {
        runs.push_back(ReadFields(node));
    }
    return runs;
}

std::optional<PastRun> PastRun::DeserializeSingleRunFromString(const std::string& text) {
    pugi::xml_document document;
    const auto root = Parse(document, text, RecordRoot);
    if (!root) {
        return std::nullopt;
    }
    return ReadFields(root);
}

}  // namespace vf
