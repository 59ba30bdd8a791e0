#include "server/frame/account_gateway.h"

#include <httplib.h>

#include "base/log.h"
#include "base/numbers.h"
#include "server/account/account_requests.h"
#include "server/account/notice_page.h"
#include "server/frame/game_gateway.h"
#include "server/frame/world.h"

namespace server {
namespace {

constexpr size_t mostConnections = 64;
constexpr size_t mostHeadBytes = 8192;
constexpr std::string_view endOfHead = "\r\n\r\n";

enum HttpStatus { Ok = 200, NotFound = 404, MethodNotAllowed = 405, InternalError = 500 };

/// Lets the HTTP library read a request that has already arrived, and collects its response.
class MemoryStream final : public httplib::Stream {
public:
    explicit MemoryStream(std::string_view request) : request_(request) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* target, size_t size) override {
        const size_t count = request_.copy(target, size);
        request_.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        response.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return 0; }

    std::string response;

private:
    std::string_view request_;
};

} // namespace

/// The HTTP library without its sockets and threads, so that account requests share the game server's one thread.
class AccountGateway::Http : httplib::Server {
public:
    Http(World& world, GameGateway& game, int gamePort, std::vector<AccountRequest>* record)
        : world_(world), game_(game), gamePort_(gamePort), record_(record) {
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            try {
                response.status = route(request, response);
            } catch (const std::exception& error) {
                logError("stand-in: an account request failed: {}", error.what());
                response.status = InternalError;
            }
            return HandlerResponse::Handled;
        });
    }

    std::string respondTo(std::string_view head) {
        ++world_.activity;
        MemoryStream stream(head);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        return std::move(stream.response);
    }

private:
    HttpStatus route(const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET")
            return MethodNotAllowed;
        if (isNoticePath(request.path)) {
            response.set_content(std::string(noticePage()), "text/html; charset=utf-8");
            return Ok;
        }
        if (!request.path.starts_with('/'))
            return NotFound;
        const AccountRequest parsed{request.path.substr(1), {request.params.begin(), request.params.end()}};
        const auto paid = world_.rules.paymentHandlers.find(parsed.kind);
        const auto reply = paid == world_.rules.paymentHandlers.end() ? answerAccountRequest(world_, parsed, gamePort_)
                                                                      : answerPayment(paid->second, parsed);
        if (!reply)
            return NotFound;
        if (record_)
            record_->push_back(parsed);
        response.set_content(*reply, "text/plain; charset=utf-8");
        return Ok;
    }

    /// A refusal undoes the payment's changes and answers its code.
    std::string answerPayment(const Rules::PaymentHandler& handler, const AccountRequest& payment) {
        const auto found = payment.query.find("charid");
        const auto charId = found == payment.query.end() ? std::nullopt : parseInt(found->second);
        Player* player = charId ? world_.findCharacter(*charId) : nullptr;
        if (!player)
            return "result=-1";
        Context context(world_, *player);
        std::string reply;
        try {
            world_.transact(context, [&](Context& paying) { reply = handler(paying, payment.query); });
        } catch (const Refusal& refusal) {
            return fmt::format("result={}", refusal.code);
        }
        game_.tell(context.player, context.now, context.outbox);
        return reply;
    }

    World& world_;
    GameGateway& game_;
    int gamePort_;
    std::vector<AccountRequest>* record_;
};

AccountGateway::AccountGateway(Network& network, World& world, GameGateway& game, const StandInOptions& options)
    : http_(std::make_unique<Http>(world, game, options.gamePort, options.recordRequests ? &received : nullptr)),
      port_(network.listen(options.accountPort, [this](auto link) { accept(std::move(link)); })),
      requestTimeout_(options.idleTimeout) {
    network.every(sweepInterval(requestTimeout_), [this] { closeLate(); });
}

AccountGateway::~AccountGateway() = default;

void AccountGateway::accept(std::shared_ptr<Link> link) {
    connections_.remove_if([](const Connection& connection) { return !connection.link->isOpen(); });
    if (connections_.size() >= mostConnections)
        evictIdlest();
    Connection& connection = connections_.emplace_back();
    connection.acceptedAt = connection.heardAt = std::chrono::steady_clock::now();
    link->onBytes = [this, &connection](std::string_view bytes) { receive(connection, bytes); };
    connection.link = std::move(link);
}

void AccountGateway::evictIdlest() {
    const auto idlest = std::ranges::min_element(connections_, [](const Connection& a, const Connection& b) {
        return std::pair(!a.head.empty(), a.heardAt) < std::pair(!b.head.empty(), b.heardAt);
    });
    idlest->link->close();
    connections_.erase(idlest);
}

// A request comes whole at once, so one that is still unfinished after the timeout never will be.
void AccountGateway::closeLate() {
    const auto now = std::chrono::steady_clock::now();
    for (Connection& connection : connections_) {
        if (connection.link->isOpen() && now - connection.acceptedAt > requestTimeout_) {
            logDebug("stand-in: closing an account connection whose request did not come in time");
            connection.link->close();
        }
    }
}

void AccountGateway::receive(Connection& connection, std::string_view bytes) {
    connection.heardAt = std::chrono::steady_clock::now();
    connection.head += bytes;
    if (connection.head.size() > mostHeadBytes)
        return connection.link->close();
    if (connection.head.find(endOfHead) == std::string::npos)
        return;
    if (failuresPlanned_ > 0)
        --failuresPlanned_;
    else
        connection.link->send(http_->respondTo(connection.head));
    connection.link->closeWhenSent();
}

} // namespace server
