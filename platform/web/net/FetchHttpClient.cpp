/*
 * Sends HTTP requests through Emscripten's fetch and holds each one as a Flight until its answer
 * is collected. Send starts the fetch and returns an exchange that is still open; the browser
 * later calls Finished, which stores the answer in the Flight only. The caller's exchange is
 * filled in Pump, so answers appear at a moment the game chooses.
 */
#include "platform/web/net/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace vf::web {

namespace {

using Flight = FetchHttpClient::Flight;

// The browser reports once per exchange; the fetch is closed at once, the answer kept.
void Finished(emscripten_fetch_t* fetch) {
    // userData is the plain address of the Flight. Each one is allocated on its own, so it stays
    // put when flights_ grows or closes a gap.
    auto& flight = *static_cast<Flight*>(fetch->userData);
    flight.response.status = fetch->status;
    flight.response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    // A fetch that never reached the server (refused, blocked, timed out) has no status.
    flight.response.networkError = fetch->status == 0;
    if (flight.response.networkError) {
        flight.response.error = fetch->statusText[0] != '\0'
                                    ? fetch->statusText
                                    : "the request did not reach the server";
    }
    flight.finished = true;
    // Cleared so that Cancel and the destructor do not close this fetch a second time.
    flight.fetch = nullptr;
    emscripten_fetch_close(fetch);
}

// The header list the browser reads: name, value, ..., then a null.
void ListHeaders(Flight& flight) {
    // The list borrows the characters of the request's strings, so the request must already be in
    // its final place in the Flight and stay unchanged while the fetch runs.
    for (const auto& [name, value] : flight.request.headers) {
        flight.headers.push_back(name.c_str());
        flight.headers.push_back(value.c_str());
    }
    if (!flight.request.contentType.empty()) {
        flight.headers.push_back("Content-Type");
        flight.headers.push_back(flight.request.contentType.c_str());
    }
    flight.headers.push_back(nullptr);
}

}  // namespace

FetchHttpClient::~FetchHttpClient() {
    for (const auto& flight : flights_) {
        if (flight->fetch) {
            emscripten_fetch_close(flight->fetch);
        }
    }
}

std::shared_ptr<engine::HttpExchange> FetchHttpClient::Send(engine::HttpRequest request) {
    auto flight = std::make_unique<Flight>();
    flight->exchange = std::make_shared<engine::HttpExchange>();
    flight->request = std::move(request);
    ListHeaders(*flight);
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    const bool post = flight->request.method == engine::HttpRequest::Method::Post;
    std::strcpy(attributes.requestMethod, post ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Seconds become milliseconds, 2.5 giving 2500; a negative timeout is raised to 0 before the
    // cast to an unsigned type.
    attributes.timeoutMSecs =
        static_cast<unsigned long>(std::max(0.0, flight->request.timeoutSeconds) * 1000);
    attributes.requestHeaders = flight->headers.data();
    if (post) {
        // The body is lent by pointer as well; the Flight owns it until Pump or Cancel removes the
        // entry.
        attributes.requestData = flight->request.body.data();
        attributes.requestDataSize = flight->request.body.size();
    }
    attributes.userData = flight.get();
    attributes.onsuccess = Finished;
    // Emscripten also calls onerror for statuses such as 404. Those are real answers, so both
    // callbacks share one function, which tells a network failure by status 0.
    attributes.onerror = Finished;
    auto exchange = flight->exchange;
    flight->fetch = emscripten_fetch(&attributes, flight->request.url.c_str());
    flights_.push_back(std::move(flight));
    return exchange;
}

void FetchHttpClient::Cancel(const std::shared_ptr<engine::HttpExchange>& exchange) {
    const auto it = std::find_if(flights_.begin(), flights_.end(),
                                 [&](const auto& flight) { return flight->exchange == exchange; });
    // An exchange that Pump has already handed over is no longer listed, and cancelling it does
    // nothing.
    if (it == flights_.end()) {
        return;
    }
    if ((*it)->fetch) {
        emscripten_fetch_close((*it)->fetch);
    }
    // The exchange is dropped without being marked done, even if its answer had arrived but was
    // not yet pumped.
    flights_.erase(it);
}

void FetchHttpClient::Pump() {
    std::erase_if(flights_, [](const auto& flight) {
        if (!flight->finished) {
            return false;
        }
        // The response is moved in before done is set, so an exchange marked done here has its
        // answer.
        flight->exchange->response = std::move(flight->response);
        flight->exchange->done = true;
        return true;
    });
}

}  // namespace vf::web
