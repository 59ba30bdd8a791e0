#include "host/platform/platform.h"

#include "base/game_state.h"
#include "base/owner_only.h"
#include "host/platform/account_requests.h"
#include "host/platform/browser.h"
#include "host/platform/context.h"
#include "host/platform/http_request.h"

#include <malloc.h>
#include <memory>
#include <utility>

namespace host::platform {

namespace {

std::unique_ptr<Context> openContext;
GameState<std::vector<std::function<void()>>> dueCalls;

std::string fileIn(const std::string& folder, const char* name) {
    return folder.empty() ? "" : folder + '/' + name;
}

/// The data folder, shut to others with what it holds before anything in it is read.
const std::string& privateFolder(const std::string& folder) {
    if (!folder.empty())
        keepToOwner(folder, {"storage.json", "credentials.json"});
    return folder;
}

} // namespace

Context::Context(Settings chosenSettings, Environment chosenEnvironment)
    : settings(std::move(chosenSettings)), environment(std::move(chosenEnvironment)),
      random(environment.randomSeed ? *environment.randomSeed : std::random_device()()),
      storage(fileIn(privateFolder(settings.dataFolder), "storage.json")),
      secrets(fileIn(settings.dataFolder, "credentials.json"), environment.useKeyring),
      sound(environment.useSoundDevice) {
    // The identity is kept in both files, so that either alone can be lost.
    const bool setAside = !storage.setAsideAs().empty() || !secrets.setAsideAs().empty();
    deviceIdentityLost = setAside && !storage.find(deviceIdentityKey) && secrets.getFromFile(deviceIdentityKey).empty();
}

Context& context() {
    if (!openContext)
        open({});
    return *openContext;
}

void callNextFrame(std::function<void()> call) {
    dueCalls->push_back(std::move(call));
}

Environment desktopEnvironment() {
    return {.openLink = openInBrowser, .useSoundDevice = true, .useKeyring = true};
}

void open(Settings settings, Environment environment) {
    close();
    openContext = std::make_unique<Context>(std::move(settings), std::move(environment));
}

void close() {
    openContext.reset();
}

const Settings& settings() {
    return context().settings;
}

void poll() {
    context().sound.poll();
    HttpRequest::advanceAll();
    deliverAccountOutcomes();
    for (const auto& call : std::exchange(*dueCalls, {}))
        call();
}

bool isHttpInFlight() {
    return HttpRequest::anyRunning() || hasAccountRequests();
}

bool waitForHttp(int timeoutMs) {
    return HttpRequest::waitForAll(timeoutMs);
}

void releaseFreedMemory() {
    malloc_trim(0);
}

namespace {

/// What a heap reserves beyond a request: the allocator's own figure, and the room of a bulk job, under the largest
/// heap that a thread may have (64 MiB).
constexpr int usualHeapPad = 128 << 10;
constexpr int bulkHeapPad = 32 << 20;

} // namespace

RoomForBulkAllocations::RoomForBulkAllocations() {
    mallopt(M_TOP_PAD, bulkHeapPad);
}

RoomForBulkAllocations::~RoomForBulkAllocations() {
    mallopt(M_TOP_PAD, usualHeapPad);
}

bool exitRequested() {
    return context().exitRequested;
}

bool takeRestartRequest() {
    return std::exchange(context().restartRequested, false);
}

std::vector<std::string> missingSounds() {
    const auto& missing = context().sound.missing();
    return {missing.begin(), missing.end()};
}

std::string currentMusic() {
    return context().sound.music();
}

} // namespace host::platform
