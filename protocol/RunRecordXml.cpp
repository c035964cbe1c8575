/*
 * Converts run records to XML text and back through a pugixml document. Writing and reading both
 * walk ForEachRunField, so element names and order have a single source. The field and root
 * helpers work on nodes, which lets a larger document hold several records.
 */
#include "protocol/RunRecordXml.h"

#include <sstream>
#include <type_traits>

namespace vf::protocol {

namespace {

// Names utf-16 although the text is saved as UTF-8; ParseXmlRoot therefore fixes the encoding
// itself.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";

// decay_t strips the const and reference that decltype(value) carries, without which no field
// would match.
template <class Field>
constexpr bool kIsText = std::is_same_v<std::decay_t<Field>, std::string>;
template <class Field>
constexpr bool kIsFlag = std::is_same_v<std::decay_t<Field>, bool>;

}  // namespace

void AddSchemaNamespaces(pugi::xml_node root) {
    root.append_attribute(kXsiName) = kXsiNamespace;
    root.append_attribute(kXsdName) = kXsdNamespace;
}

void WriteRunFields(pugi::xml_node element, const RunRecord& run) {
    ForEachRunField(run, [&element](const char* name, const auto& value) {
        auto text = element.append_child(name).text();
        if constexpr (kIsText<decltype(value)>) {
            text.set(value.c_str());
        } else {
            text.set(value);
        }
    });
}

RunRecord ReadRunFields(pugi::xml_node element) {
    RunRecord run;
    ForEachRunField(run, [&element](const char* name, auto& value) {
        const auto child = element.child(name);
        // Returning here leaves the field at the default RunRecord gave it.
        if (!child) {
            return;
        }
        if constexpr (kIsText<decltype(value)>) {
            value = child.text().get();
        } else if constexpr (kIsFlag<decltype(value)>) {
            // as_bool goes by the first character: 1, t, T, y or Y reads as true, anything else as
            // false.
            value = child.text().as_bool();
        } else {
            value = child.text().as_int();
        }
    });
    return run;
}

std::string WriteXmlDocument(const pugi::xml_document& document) {
    std::ostringstream out;
    out << kDeclaration;
    // Without format_no_declaration pugixml would add a declaration of its own after the one
    // above.
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return out.str();
}

pugi::xml_node ParseXmlRoot(pugi::xml_document& document, std::string_view text, const char* root) {
    const auto parsed = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single,
                                             pugi::encoding_utf8);
    if (!parsed) {
        return {};
    }
    // The returned node is a handle into the caller's document, which must outlive it.
    const auto element = document.document_element();
    return std::string_view(element.name()) == root ? element : pugi::xml_node{};
}

std::string WriteRunRecord(const RunRecord& run) {
    pugi::xml_document document;
    auto root = document.append_child(kRunRecordRoot);
    AddSchemaNamespaces(root);
    WriteRunFields(root, run);
    return WriteXmlDocument(document);
}

std::optional<RunRecord> ReadRunRecord(std::string_view text) {
    pugi::xml_document document;
    const auto root = ParseXmlRoot(document, text, kRunRecordRoot);
    if (!root) {
        return std::nullopt;
    }
    return ReadRunFields(root);
}

}  // namespace vf::protocol
