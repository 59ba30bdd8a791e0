#pragma once

#include "host/platform/settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// How the app, or a test in its place, runs everything behind the bridge but the scene. Game code never includes this.
namespace host::platform {

enum class OperatingSystem { Linux, Android, Ios };

/// What the platform takes from the machine. The defaults make no sound and touch no keyring and no browser.
struct Environment {
    /// Milliseconds that never go back; empty for the machine's.
    std::function<int64_t()> tick;
    /// Seconds since 1970; empty for the machine's.
    std::function<int64_t()> wallClock;
    /// Seconds east of Greenwich; nothing for the machine's time zone.
    std::optional<int> utcOffset;
    /// Also settles the device identity. Nothing for a different run each time.
    std::optional<uint64_t> randomSeed;
    /// Takes the links that the game opens.
    std::function<void(const std::string& url)> openLink;
    bool useSoundDevice = false;
    bool useKeyring = false;
    /// The system that the game believes it runs on, where offers differ by system.
    OperatingSystem system = OperatingSystem::Linux;
};

/// The player's own machine: its clocks, sound device, keyring and browser.
Environment desktopEnvironment();

/// Starts the platform, closing an earlier one first. A bridge call made without it finds one with default settings.
void open(Settings settings, Environment environment = {});
void close();
const Settings& settings();

/// Moves HTTP on and runs the callbacks that are due. Call it once per frame, before the game's own step.
void poll();

/// Whether a request is still unanswered, or its outcome is waiting for poll().
bool isHttpInFlight();
/// Blocks until every request has its outcome, which the next poll() delivers. False when real time ran out first.
bool waitForHttp(int timeoutMs = 10000);

/// Sleeps until a game socket has something to read, or the time is over. True when one has.
bool waitForSockets(int timeoutMs);

/// Hands the back key to the game.
void pressBackKey();

/// Hands the memory that the heap holds free back to the system.
void releaseFreedMemory();

/// While one stands, the heap that a new thread starts reserves, at once, room for what a bulk job such as the
/// tables' parse allocates. The allocator would otherwise widen a thread's heap a page at a time, and each step
/// changes the memory map, which stalls the page faults of every other thread meanwhile: the window's first frame,
/// touching its surface as the tables loaded, took 7 to 9 ms for what takes 3 on its own. What is reserved and never
/// touched takes no memory; when it falls, call releaseFreedMemory().
class RoomForBulkAllocations {
public:
    RoomForBulkAllocations();
    ~RoomForBulkAllocations();
    RoomForBulkAllocations(const RoomForBulkAllocations&) = delete;
    RoomForBulkAllocations& operator=(const RoomForBulkAllocations&) = delete;
};

/// Whether the game has asked to end.
bool exitRequested();
/// True once after the game has asked to be started afresh. The app then closes the scene, calls resetGameState()
/// (which also drops sockets, requests and handlers) and starts the game again; the platform stays open.
bool takeRestartRequest();

/// The sounds that were asked for but are missing or corrupt, in order of their paths.
std::vector<std::string> missingSounds();
/// The path of the background music last asked for.
std::string currentMusic();

} // namespace host::platform
