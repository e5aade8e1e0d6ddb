/*
 * Answers the game's web requests within its own process. Start turns the switches into conditions
 * on the calling thread and posts a job with a copy of them to the worker; the operation it
 * returns is polled until the answer may be delivered or the time is up. The single worker takes
 * jobs in the order they were posted, so requests sent through here are never handled two at a
 * time.
 */
#include "local_server/in_process_server.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "backend/http/route_policy.h"
#include "engine/engine.h"
#include "engine/frame_costs.h"
#include "local_server/server.h"
#include "platform/platform.h"

namespace local_server {
namespace {

using engine::Engine;
using platform::WebPacing;
using platform::WebResponse;

class PendingAnswer final : public platform::WebOperation {
public:
    PendingAnswer(std::future<WebResponse> answer, std::string path, WebPacing pacing, double delaySeconds,
                  int timeoutSeconds)
        : _answer(std::move(answer)),
          _path(std::move(path)),
          _pacing(pacing),
          _delaySeconds(delaySeconds),
          _timeoutSeconds(timeoutSeconds) {
        _waited.Start();
    }

    std::optional<WebResponse> Poll() override {
        // Stepped pacing does not ask whether the answer is ready, so the moment it arrives
        // depends on the delay alone and not on the worker's speed. Otherwise a poll never blocks.
        if (_waited.Seconds() >= _delaySeconds && (_pacing == WebPacing::Stepped || IsReady())) {
            // Stepped, the frame waits here for the server's own work.
            const engine::CostScope cost("server", _path);
            // This empties the future, so the operation must not be polled again after it has
            // given its answer.
            return _answer.get();
        }
        // Comes second, so with a delay and a timeout of 3 seconds each, an answer that is ready
        // at 3 still wins. A delay of 5 with a timeout of 3 fails at 3. A timeout of 0 means no
        // limit.
        if (_timeoutSeconds > 0 && _waited.Seconds() >= _timeoutSeconds) return WebResponse::Failed("Request timeout");
        return std::nullopt;
    }

private:
    bool IsReady() const { return _answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    std::future<WebResponse> _answer;
    std::string _path;
    WebPacing _pacing;
    double _delaySeconds;
    int _timeoutSeconds;
    engine::Stopwatch _waited;
};

api::UpdateStatus UpdateStatusOf(AppUpdate update) {
    if (update == AppUpdate::None) return api::UpdateStatus::NEEDLESS;
    return update == AppUpdate::Forced ? api::UpdateStatus::FORCE : api::UpdateStatus::OPTIONAL;
}

}  // namespace

/// Runs jobs in order on its own thread, and finishes them all before it ends.
class InProcessServer::Worker {
public:
    std::future<WebResponse> Post(std::function<WebResponse()> job) {
        const std::scoped_lock lock(_mutex);
        // Notifying before the job is added loses nothing: the lock is held until the future has
        // been taken, and the worker cannot look at the queue before that.
        _wake.notify_one();
        return _jobs.emplace_back(std::move(job)).get_future();
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // After a stop request the wait returns whether jobs are left, so the loop goes on until
        // the queue is empty. Nobody is left waiting for an answer that never comes.
        while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            // Released while the job runs, so that Post does not hold up the game for the length
            // of a request.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<WebResponse()>> _jobs;
    // Declared last: the thread uses the other members as soon as it starts, and it is joined
    // before they are destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

void InProcessServer::Install(WebPacing pacing, std::shared_ptr<Switches> switches) {
    // A statement of its own, because the next one moves the switches away.
    ServerConfig config = ServerConfig::OfThisPlatform(switches->ServedFolder, switches->VersionOffset);
    Engine::Provide<WebService>(std::make_unique<InProcessServer>(std::move(config), pacing, std::move(switches)));
}

InProcessServer::InProcessServer(ServerConfig config, WebPacing pacing, std::shared_ptr<Switches> switches)
    : _pacing(pacing),
      _switches(std::move(switches)),
      _server(std::make_unique<Server>(std::move(config))),
      _worker(std::make_unique<Worker>()) {
    ReportReachability();
    // Repeated in each input phase, so that a change of IsDown during play reaches the platform
    // without anyone having to announce it.
    Engine::On(engine::Phase::Input).AddListener(this, &InProcessServer::ReportReachability);
}

InProcessServer::~InProcessServer() {
    Engine::On(engine::Phase::Input).RemoveListeners(this);
}

void InProcessServer::ReportReachability() const {
    platform::Platform::Current().SetReachable(!_switches->IsDown);
}

std::unique_ptr<platform::WebOperation> InProcessServer::Start(platform::WebRequest request) {
    // The conditions, the timeout and the path are taken out first, since the request is then
    // moved into the job.
    const Conditions conditions = TakeConditions(request.Url);
    const int timeoutSeconds = request.TimeoutSeconds;
    std::string path(backend::RoutePolicy::GetPath(request.Url));
    auto answer = _worker->Post([server = _server.get(), request = std::move(request), conditions] {
        const bool isCutOff = conditions.ForcedStatus == Switches::Failure::kNoConnection;
        return isCutOff ? WebResponse::Failed("Cannot connect to the server") : server->Handle(request, conditions);
    });
    return std::make_unique<PendingAnswer>(std::move(answer), std::move(path), _pacing, _switches->DelaySeconds,
                                           timeoutSeconds);
}

Conditions InProcessServer::TakeConditions(const std::string& url) {
    Conditions conditions{engine::Time::UnixMilliseconds(), _switches->IsUnderMaintenance,
                          UpdateStatusOf(_switches->Update)};
    const auto failing = _switches->FailingRoutes.find(backend::RoutePolicy::GetPath(url));
    if (_switches->IsDown) {
        conditions.ForcedStatus = Switches::Failure::kNoConnection;
    } else if (failing != _switches->FailingRoutes.end()) {
        conditions.ForcedStatus = failing->second.Status;
        // With Times at 2, two requests to the route fail and the third goes through. While the
        // server is down the count is left alone, so the failures are still due afterwards.
        if (--failing->second.Times <= 0) _switches->FailingRoutes.erase(failing);
    }
    return conditions;
}

}  // namespace local_server
