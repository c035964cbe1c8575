/*
 * Serves HTTPS on coroutines, with I/O threads for the connections and a separate pool for the
 * handlers. Accept takes a socket, asks Admission for a slot and starts Serve, which waits for the
 * first byte, does the TLS handshake and then loops: read a request, await the handler's answer
 * through Handle, write it. A request that breaks a rule goes to Refuse, and the connection ends.
 * Each exchange with the client sets a deadline before it waits. Stop joins the I/O threads before
 * it closes the listening socket and waits for the handlers.
 */
#include "server/HttpServer.h"

#include <malloc.h>
#include <openssl/ssl.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <thread>
#include <vector>

#include "server/Admission.h"
#include "server/ClientNetwork.h"
#include "server/LogText.h"
#include "server/RequestReader.h"

namespace vf::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Stream = beast::ssl_stream<beast::tcp_stream>;

namespace {

// Room for a whole header and the body bytes read with it; the body itself moves on.
constexpr std::size_t kReadBufferBytes = 16 * 1024;
// After a refusal, what a client still sending is given to notice the answer before the
// connection closes.
constexpr std::size_t kDrainBytes = 256 * 1024;
constexpr std::chrono::milliseconds kDrainTime{1000};
constexpr int kListenQueue = 1024;
constexpr std::chrono::seconds kTrimEvery{2};
constexpr std::size_t kTrimAfterClosed = 64;

// Makes an operation put its error into ec instead of throwing. The completion writes through the
// reference, so ec has to live until the operation ends; the callers use a local in the awaiting
// coroutine's frame.
auto Redirect(beast::error_code& ec) {
    return asio::redirect_error(asio::use_awaitable, ec);
}

std::string Seconds(std::chrono::milliseconds time) {
    return std::to_string(time.count()) + " ms";
}

// Whether a read ended only because the client went away.
bool ClientLeft(const beast::error_code& ec) {
    return ec == http::error::end_of_stream || ec == asio::error::eof ||
           ec == asio::error::connection_reset || ec == asio::ssl::error::stream_truncated ||
           ec == asio::error::operation_aborted;
}

// Builds the JSON by hand, so quotes and backslashes are escaped and control characters become
// spaces.
std::string ErrorBody(const std::string& reason) {
    std::string body = "{\"error\":\"";
    for (const char c : reason) {
        if (c == '"' || c == '\\') {
            body += '\\';
        }
        // Where char is signed, the cast keeps the bytes of non-ASCII UTF-8 letters: uncast they
        // are negative, count as under 0x20 and turn into spaces.
        body += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return body + "\"}";
}

}  // namespace

class HttpServer::Impl {
  public:
    // Members are built in the order they are declared: admission reads the parameter before it is
    // moved from, and the pool reads options_ after.
    Impl(Options options, Handler handler)
        : admission(options.limits.maxConnections, options.limits.maxPerAddress),
          options_(std::move(options)),
          handler_(std::move(handler)),
          handlers_(static_cast<std::size_t>(options_.handlerThreads)) {
        try {
            tls_.set_options(asio::ssl::context::default_workarounds |
                             asio::ssl::context::no_sslv2 | asio::ssl::context::no_sslv3 |
                             asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
            tls_.use_certificate_chain_file(options_.certificate);
            tls_.use_private_key_file(options_.key, asio::ssl::context::pem);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error("cannot use the certificate " + options_.certificate +
                                     " with the key " + options_.key);
        }
        // A connection waiting for bytes keeps no read or write buffers.
        SSL_CTX_set_mode(tls_.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    }

    int Start(const std::string& host, int port) {
        tcp::resolver resolver(io_);
        const auto found = resolver.resolve(host, std::to_string(port));
        const tcp::endpoint endpoint = found.begin()->endpoint();
        acceptor_.open(endpoint.protocol());
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen(kListenQueue);
        const int bound = acceptor_.local_endpoint().port();
        // Both coroutines are queued before the threads start, as run() returns at once when a
        // context has no work.
        asio::co_spawn(io_, Accept(), asio::detached);
        asio::co_spawn(io_, GiveBackMemory(), asio::detached);
        for (int i = 0; i < options_.limits.ioThreads; ++i) {
            threads_.emplace_back([this] { Run(); });
        }
        return bound;
    }

    void Stop() {
        if (stopped_.exchange(true)) {
            return;
        }
        // Pending reads and writes are abandoned here, not finished; their coroutines stay
        // suspended until io_ is destroyed.
        io_.stop();
        for (auto& thread : threads_) {
            thread.join();
        }
        // No thread runs the connections any more, so the listening socket can close here;
        // the connections close with the context.
        beast::error_code ignored;
        acceptor_.close(ignored);
        // Waits for handlers still running; the answers they post back find io_ alive, though
        // nothing runs it any more.
        handlers_.join();
    }

    // Declared first, so destroyed last: destroying io_ destroys the coroutines still suspended in
    // it, and their slots call Release on this object.
    Admission admission;

  private:
    // Called from the I/O threads and the handlers' pool, so options_.log has to bear calls from
    // several threads at once. Escaping here covers text that came from clients, such as a
    // request's path.
    void Log(const std::string& line) { options_.log(EscapeForLog(line)); }

    // An exception that leaves a detached coroutine comes out of run(). Catching it here and
    // calling run() again ends that one coroutine and not the thread that serves the others; a
    // normal return means the context was stopped.
    void Run() {
        for (;;) {
            try {
                io_.run();
                return;
            } catch (const std::exception& failure) {
                Log(std::string("a connection failed: ") + failure.what());
            }
        }
    }

    // The allocator keeps what closed connections freed; once many have closed, hand the free
    // pages back to the system, so an attack's memory does not outlast it.
    asio::awaitable<void> GiveBackMemory() {
        asio::steady_timer pause(io_);
        std::size_t closedBefore = admission.Closed();
        for (;;) {
            pause.expires_after(kTrimEvery);
            beast::error_code ec;
            co_await pause.async_wait(Redirect(ec));
            if (ec) {
                co_return;
            }
            const std::size_t closed = admission.Closed();
            // The baseline moves only on a trim, so slow closing adds up: 40 closed in one round
            // do nothing, 30 more in the next make 70 and trim.
            if (closed - closedBefore >= kTrimAfterClosed) {
                malloc_trim(0);
                closedBefore = closed;
            }
        }
    }

    asio::awaitable<void> Accept() {
        asio::steady_timer pause(io_);
        for (;;) {
            beast::error_code ec;
            // A strand for each socket keeps the steps of one connection, its deadlines included,
            // from running on two I/O threads at once.
            tcp::socket socket =
                co_await acceptor_.async_accept(asio::make_strand(io_), Redirect(ec));
            if (ec == asio::error::operation_aborted || !acceptor_.is_open()) {
                co_return;
            }
            if (ec) {
                // Out of descriptors, most likely: let the open connections finish first.
                Log("cannot take a connection: " + ec.message());
                pause.expires_after(std::chrono::milliseconds(100));
                co_await pause.async_wait(Redirect(ec));
                continue;
            }
            const auto peer = socket.remote_endpoint(ec);
            if (ec) {
                continue;
            }
            std::string address = ClientNetwork(peer.address());
            std::string whyNot;
            Admission::Slot slot = admission.Admit(address, whyNot);
            // No answer is sent: the socket closes as it leaves scope, before any TLS work is
            // spent on it.
            if (!slot) {
                Log("refused a connection from " + address + ": " + whyNot);
                continue;
            }
            socket.set_option(tcp::no_delay(true), ec);
            auto executor = socket.get_executor();
            asio::co_spawn(executor, Serve(std::move(socket), std::move(slot), std::move(address)),
                           asio::detached);
        }
    }

    // The slot is held for as long as the connection is served.
    asio::awaitable<void> Serve(tcp::socket socket, [[maybe_unused]] Admission::Slot slot,
                                std::string address) {
        const HttpLimits& limits = options_.limits;
        // One deadline covers the wait for the first byte and the handshake: with 5000 ms allowed,
        // a first byte after 3000 ms leaves 2000 ms.
        const auto handshakeEnds = std::chrono::steady_clock::now() + limits.handshakeTime;
        beast::error_code ec;
        // A connection that sends nothing gets no TLS state (tens of kilobytes) at all.
        {
            asio::steady_timer deadline(socket.get_executor());
            deadline.expires_at(handshakeEnds);
            deadline.async_wait([&socket](const beast::error_code& expired) {
                if (!expired) {
                    beast::error_code ignored;
                    socket.cancel(ignored);
                }
            });
            co_await socket.async_wait(tcp::socket::wait_read, Redirect(ec));
        }
        if (ec == asio::error::operation_aborted) {
            // The timer above cancelled the wait, so it is reported like a deadline that the
            // stream itself enforces.
            ec = beast::error::timeout;
        }
        Stream stream(std::move(socket), tls_);
        auto& connection = beast::get_lowest_layer(stream);
        if (!ec) {
            connection.expires_at(handshakeEnds);
            co_await stream.async_handshake(asio::ssl::stream_base::server, Redirect(ec));
        }
        if (ec == beast::error::timeout) {
            Log("closed a connection from " + address + ": no TLS handshake within " +
                Seconds(limits.handshakeTime));
        }
        if (ec) {
            co_return;
        }
        // Lives across requests, since a read may bring in the start of the next one.
        beast::flat_buffer buffer(kReadBufferBytes);
        for (;;) {
            RequestReader reader(limits);
            const char* phase = "header";
            std::chrono::milliseconds allowed = limits.headerTime;
            connection.expires_after(allowed);
            co_await http::async_read_header(stream, buffer, reader, Redirect(ec));
            // Without a body the reader is done after the header. A body gets its own full time,
            // not what the header left.
            if (!ec && !reader.is_done()) {
                phase = "body";
                allowed = limits.bodyTime;
                connection.expires_after(allowed);
                co_await http::async_read(stream, buffer, reader, Redirect(ec));
            }
            if (ec) {
                // A kept-alive connection that sent nothing new has only run out of idle time, and
                // closes without a log line. A client that times out gets no answer either way.
                if (ec == beast::error::timeout && reader.got_some()) {
                    Log("closed a connection from " + address + ": the " + phase +
                        " did not come within " + Seconds(allowed));
                } else if (!ClientLeft(ec) && ec != beast::error::timeout) {
                    co_await Refuse(stream, reader, ec, address);
                }
                co_return;
            }
            const bool keepAlive = reader.keep_alive();
            const unsigned version = reader.Version() == 10 ? 10 : 11;
            const HttpResponse response = co_await Handle(reader.Take(address));
            // Restarts the clock, so the handler's time is not taken from the write.
            connection.expires_after(limits.writeTime);
            if (!co_await Write(stream, response, version, keepAlive) || !keepAlive) {
                break;
            }
        }
        connection.expires_after(kDrainTime);
        co_await stream.async_shutdown(Redirect(ec));
    }

    // Answers a request that broke a rule, logs why, and gives a client that is still sending
    // a moment to read the answer.
    asio::awaitable<void> Refuse(Stream& stream, const RequestReader& reader,
                                 const beast::error_code& ec, const std::string& address) {
        ReadRefusal refusal{400, "not a well-formed HTTP request: " + ec.message()};
        if (reader.Refusal()) {
            refusal = *reader.Refusal();
        } else if (ec == http::error::header_limit) {
            refusal = {
                431, "a header over " + std::to_string(options_.limits.maxHeaderBytes) + " bytes"};
        } else if (ec == http::error::body_limit) {
            refusal = {413,
                       "a body over " + std::to_string(options_.limits.maxBodyBytes) + " bytes"};
        }
        Log("refused a request from " + address + ": " + std::to_string(refusal.status) + " " +
            refusal.reason);
        HttpResponse response{refusal.status, "application/json", ErrorBody(refusal.reason), {}};
        auto& connection = beast::get_lowest_layer(stream);
        connection.expires_after(options_.limits.writeTime);
        if (!co_await Write(stream, response, 11, false)) {
            co_return;
        }
        // Closing with unread bytes makes TCP reset the connection, which can destroy the answer
        // before the client reads it. So input is read and thrown away until the client stops, 256
        // KiB have come, or the one deadline set here for all the reads passes.
        connection.expires_after(kDrainTime);
        std::vector<char> sink(4096);
        beast::error_code drained;
        for (std::size_t read = 0; read < kDrainBytes && !drained;) {
            read += co_await stream.async_read_some(asio::buffer(sink), Redirect(drained));
        }
    }

    // Runs the handler on the handlers' pool; the connection's coroutine waits for it there.
    asio::awaitable<HttpResponse> Handle(HttpRequest request) {
        // The I/O thread is free while the handler runs, and the connection's coroutine resumes on
        // its own strand afterwards.
        co_return co_await asio::co_spawn(handlers_, RunHandler(std::move(request)),
                                          asio::use_awaitable);
    }

    // Turns an exception from the handler into a 500: the log gets the cause, the client only a
    // general sentence. With more than one handler thread, handler_ is called concurrently.
    asio::awaitable<HttpResponse> RunHandler(HttpRequest request) {
        try {
            co_return handler_(request);
        } catch (const std::exception& failure) {
            Log("failed " + request.method + " " + request.path + ": " + failure.what());
        }
        co_return HttpResponse{
            500, "application/json", ErrorBody("the server could not handle this request"), {}};
    }

    asio::awaitable<bool> Write(Stream& stream, const HttpResponse& response, unsigned version,
                                bool keepAlive) {
        http::response<http::string_body> message{static_cast<http::status>(response.status),
                                                  version};
        if (!response.body.empty()) {
            message.set(http::field::content_type, response.contentType);
        }
        // A later header replaces an earlier one of the same name, so only the last is sent.
        for (const auto& [name, value] : response.headers) {
            message.set(name, value);
        }
        message.keep_alive(keepAlive);
        message.body() = response.body;
        // Works out Content-Length from the body, so it must follow the body's assignment.
        message.prepare_payload();
        beast::error_code ec;
        co_await http::async_write(stream, message, Redirect(ec));
        co_return !ec;
    }

    Options options_;
    Handler handler_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    asio::io_context io_;
    // Declared after the context it hands answers back to, so it goes first.
    asio::thread_pool handlers_;
    tcp::acceptor acceptor_{io_};
    std::vector<std::thread> threads_;
    std::atomic<bool> stopped_{false};
};

HttpServer::HttpServer(Options options, Handler handler)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(handler))) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Start(const std::string& host, int port) {
    return impl_->Start(host, port);
}

void HttpServer::Stop() {
    impl_->Stop();
}

// Counts connections from admission until Serve ends, so those in a handshake or being drained are
// included.
std::size_t HttpServer::OpenConnections() const {
    return impl_->admission.Open();
}

bool HttpServer::WaitUntilOpenConnections(std::size_t count,
                                          std::chrono::milliseconds atMost) const {
    return impl_->admission.WaitUntilOpen(count, atMost);
}

}  // namespace vf::server
