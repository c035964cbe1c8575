/*
 * Converts run records to and from XML, leaving the fields themselves to the protocol functions. A
 * list is a root element with one child per run, in list order, so the order of a stored list
 * survives the round trip.
 */
#include "progress/PastRun.h"
#include "protocol/RunRecordXml.h"

namespace vf {

namespace {

constexpr const char* ListRoot = "ArrayOfPastRun";

PastRun FromRecord(protocol::RunRecord record) {
    PastRun run;
    // Only the base part is assigned; PastRun adds no data members of its own, so nothing is lost.
    static_cast<protocol::RunRecord&>(run) = std::move(record);
    return run;
}

}  // namespace

std::string PastRun::SerializeToString(const PastRun& run) {
    return protocol::WriteRunRecord(run);
}

std::string PastRun::SerializeToString(const std::vector<PastRun>& runs) {
    pugi::xml_document document;
    auto root = document.append_child(ListRoot);
    protocol::AddSchemaNamespaces(root);
    for (const auto& run : runs) {
        protocol::WriteRunFields(root.append_child(protocol::kRunRecordRoot), run);
    }
    return protocol::WriteXmlDocument(document);
}

std::optional<std::vector<PastRun>> PastRun::DeserializeFromString(const std::string& text) {
    pugi::xml_document document;
    const auto root = protocol::ParseXmlRoot(document, text, ListRoot);
    // Nothing means unreadable text, while a valid root without runs gives an empty list; callers
    // can tell the two apart.
    if (!root) {
        return std::nullopt;
    }
    std::vector<PastRun> runs;
    // Children with another element name are skipped, not treated as errors.
    for (const auto node : root.children(protocol::kRunRecordRoot)) {
        runs.push_back(FromRecord(protocol::ReadRunFields(node)));
    }
    return runs;
}

std::optional<PastRun> PastRun::DeserializeSingleRunFromString(const std::string& text) {
    auto record = protocol::ReadRunRecord(text);
    if (!record) {
        return std::nullopt;
    }
    return FromRecord(std::move(*record));
}

}  // namespace vf
