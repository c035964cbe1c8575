// A posted form body as the score server reads it: split into fields, then each of the three
// forms it accepts read field by field. Anything but a refusal is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "server/FormDecoding.h"
#include "server/FormFields.h"
#include "server/Submissions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto params = vf::server::DecodeForm(body);
    const vf::server::FormFields form(params);
    const auto refusedOrRead = [](const auto& read) {
        try {
            read();
        } catch (const vf::server::RequestRefused&) {
        }
    };
    refusedOrRead([&] { vf::server::ReadScoreSubmission(form); });
    refusedOrRead([&] { vf::server::ReadLogReport(form); });
    refusedOrRead([&] { vf::server::ReadRunStats(form); });
    return 0;
}
