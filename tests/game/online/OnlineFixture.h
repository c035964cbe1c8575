/*
 * Gives the online tests a game world whose HTTP requests end in a fake client. A test starts a
 * request, runs frames with Advance, reads what was sent and answers it by hand. The constructor
 * applies its own settings each time, so a setting changed by one test is replaced before the
 * next. FormOf and Decode turn a sent body back into fields for comparison.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "online/Config.h"
#include "support/FakeHttpClient.h"
#include "support/TestWorld.h"

namespace testing_support {

// A world whose requests go to a fake client, with known server settings.
class OnlineFixture : public ::testing::Test {
  protected:
    OnlineFixture() {
        auto client = std::make_unique<FakeHttpClient>();
        // Taken before the move, because ownership goes to the engine and client may be empty
        // afterwards.
        http = client.get();
        game.engine->SetHttp(std::move(client));
        vf::OnlineSettings settings;
        settings.serverBaseUrl = "https://scores.test:5001/";
        settings.signingText = "vellumfall-local-signing-text";
        vf::Config::Apply(settings);
    }

    // Runs frames for this much game time.
    void Advance(double seconds) { game.engine->Advance(seconds); }

    bool Logged(engine::LogLevel level, const std::string& text) const {
        return game.Logged(level, text);
    }
    std::size_t CountLogged(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& entry : game.log) {
            count += entry.message.find(text) != std::string::npos;
        }
        return count;
    }

    // The fields of a sent form body, decoded, in their order.
    static std::vector<std::pair<std::string, std::string>> FormOf(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        std::size_t start = 0;
        while (start <= body.size() && !body.empty()) {
            // With no further & find gives npos, which min cuts to the body's end; start then
            // passes the size and the loop stops.
            const std::size_t end = std::min(body.find('&', start), body.size());
            const std::string pair = body.substr(start, end - start);
            const std::size_t eq = pair.find('=');
            fields.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
            start = end + 1;
        }
        return fields;
    }
    static std::string Decode(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                // Two hex digits become one byte, so a UTF-8 character such as %C3%A9 is rebuilt
                // from two rounds.
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    TestWorld game;
    FakeHttpClient* http = nullptr;
};

}  // namespace testing_support
