/*
 * Runs each HTTP exchange as one libcurl easy handle attached to a shared multi handle. Send sets
 * up the handle and files its Transfer in transfers_ under it; Pump drives all handles and passes
 * the completed ones to Finish, which fills the exchange the caller holds. Finish, Cancel and the
 * destructor all tear down through Remove.
 */
#include "engine/net/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// libcurl's process-wide set-up, done once before the first client.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

void UseLibrary() {
    // Built inside the first client's constructor, so it is destroyed after that client even when
    // the client is itself a static object.
    static const CurlLibrary library;
}

// May run several times per response, so it appends. Returning anything but the full byte count
// would make libcurl abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Rounds to whole milliseconds: 0.25 s gives 250, while 0.0004 s rounds to 0 and is raised to 1.
long TimeoutMillis(double seconds) {
    // Zero would mean "never give up" to libcurl.
    return std::max(1L, std::lround(seconds * 1000));
}

}  // namespace

// Owns the memory the easy handle points into: post body, header list, receive buffer and error
// text. It is held by unique_ptr so those addresses stay put until Remove.
struct CurlHttpClient::Transfer {
    HttpRequest request;
    std::shared_ptr<HttpExchange> exchange;
    curl_slist* headers = nullptr;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_slist_free_all(headers); }
};

CurlHttpClient::CurlHttpClient(std::filesystem::path caFile) : caFile_(std::move(caFile)) {
    UseLibrary();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Easy handles have to leave the multi handle before it is cleaned up. Exchanges still under
    // way keep done at false.
    while (!transfers_.empty()) {
        Remove(transfers_.begin());
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpExchange> CurlHttpClient::Send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    // Moved before any pointer is taken, since libcurl reads the post body from this copy during
    // later pumps.
    transfer->request = std::move(request);
    transfer->exchange = std::make_shared<HttpExchange>();
    CURL* easy = curl_easy_init();
    const HttpRequest& r = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMillis(r.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    if (!caFile_.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    }
    for (const auto& [name, value] : r.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    // The body and content type are used for Post only; a Get ignores both.
    if (r.method == HttpRequest::Method::Post) {
        if (!r.contentType.empty()) {
            transfer->headers =
                curl_slist_append(transfer->headers, ("Content-Type: " + r.contentType).c_str());
        }
        // An explicit size lets the body contain zero bytes, which would otherwise end it early.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
    }
    // Set once the list is complete, because the first append changes the head from null.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    auto exchange = transfer->exchange;
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.emplace(easy, std::move(transfer));
    return exchange;
}

void CurlHttpClient::Cancel(const std::shared_ptr<HttpExchange>& exchange) {
    // The map is keyed by easy handle, so this searches by exchange; a finished one is no longer
    // found and nothing happens.
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& entry) {
        return entry.second->exchange == exchange;
    });
    if (it != transfers_.end()) {
        Remove(it);
    }
}

void CurlHttpClient::Remove(std::map<void*, std::unique_ptr<Transfer>>::iterator it) {
    // The order matters: detach the handle, free it, and only then destroy the Transfer whose
    // buffers it points to.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->first);
    curl_easy_cleanup(it->first);
    transfers_.erase(it);
}

void CurlHttpClient::Pump() {
    if (transfers_.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            // Finish removes the handle, which invalidates message, so both values are passed by
            // copy and message isn't touched again.
            Finish(message->easy_handle, message->data.result);
        }
    }
}

void CurlHttpClient::Finish(void* easy, int result) {
    const auto it = transfers_.find(easy);
    if (it == transfers_.end()) {
        return;
    }
    Transfer& transfer = *it->second;
    HttpResponse& response = transfer.exchange->response;
    // CURLE_OK means that a response arrived, whatever its status: a 404 keeps its body, gets the
    // error "HTTP/1.1 404" and leaves networkError false.
    if (result == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
        if (response.HttpError()) {
            response.error = "HTTP/1.1 " + std::to_string(response.status);
        }
    } else {
        response.networkError = true;
        response.error = transfer.error[0] != '\0'
                             ? transfer.error
                             : curl_easy_strerror(static_cast<CURLcode>(result));
    }
    transfer.exchange->done = true;
    // Comes last because it destroys the Transfer that the local references were reached through.
    Remove(it);
}

void CurlHttpClient::WaitForActivity(int milliseconds) {
    // Only waits; a Pump has to follow to move the transfers on.
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
}

}  // namespace engine
