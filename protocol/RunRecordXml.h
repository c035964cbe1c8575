#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "protocol/RunRecord.h"

namespace vf::protocol {

// The root element of one record.
inline constexpr const char* kRunRecordRoot = "PastRun";
// The two XML Schema namespace declarations every root carries.
inline constexpr const char* kXsiName = "xmlns:xsi";
inline constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kXsdName = "xmlns:xsd";
inline constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

// The XML form of one record: the declaration, a "PastRun" root carrying the two XML Schema
// namespace declarations, and one element per field in the record's order.
std::string WriteRunRecord(const RunRecord& run);

// One record read as the game reads its own: elements in any order, missing ones left at their
// defaults, unknown ones ignored. Nothing when the text is not XML or its root is not "PastRun".
std::optional<RunRecord> ReadRunRecord(std::string_view text);

// A record read only when it is exactly what the game writes, with the reason when it is not.
struct ExactRunRecord {
    std::optional<RunRecord> record;
    std::string problem;
};
// Clean UTF-8; an optional declaration, then one "PastRun" root with no other attributes than
// the two namespace declarations; no DOCTYPE, entity declarations, processing instructions,
// comments or CDATA; every field exactly once, as plain text, and no other element; booleans
// "true" or "false" and decimal integers that fit 32 bits. Whatever it accepts, ReadRunRecord
// reads to the same record.
ExactRunRecord ReadExactRunRecord(std::string_view text);

// The pieces of the XML form, for documents that hold records (the game's stored lists).
void AddSchemaNamespaces(pugi::xml_node root);
void WriteRunFields(pugi::xml_node element, const RunRecord& run);
RunRecord ReadRunFields(pugi::xml_node element);
// The declaration the game writes, then the document, indented.
std::string WriteXmlDocument(const pugi::xml_document& document);
// The document's root element when it is named `root`, else an empty node. Whitespace-only text
// is kept, since a name of spaces is still a name.
pugi::xml_node ParseXmlRoot(pugi::xml_document& document, std::string_view text, const char* root);

}  // namespace vf::protocol
