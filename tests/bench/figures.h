#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class TestGame;
struct TestGameOptions;

/// One measured figure; one without a limit is only for information.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    std::optional<double> limit;
};

using Figures = std::vector<Figure>;

/// The real executable beside a plain SDL window and a bare window of our host: launch, idling and resident memory.
Figures measureWindow();
/// From the tap on Start to the built hub.
Figures measureStart();
/// The building of each screen, and of the bag with ten times the cards.
Figures measureScreens();
/// The busiest frame of a campaign battle, each of the game's frames timed on its own.
Figures measureBattle();
/// What a thousand screen changes leave behind.
Figures measureGrowth();

double median(std::vector<double> values);

/// Has every game that the bench plays, in a window or not, play its sound on a device: SDL's driver of that name,
/// such as "dummy", which takes the mixed sound in real time as a sound card would.
void playSoundOn(std::string driver);
/// The driver named, or empty for a bench without sound.
const std::string& soundDriver();
/// The options of the games that the bench plays without a window.
TestGameOptions benchGame();

/// Milliseconds of this thread's processor time, which other programs do not disturb as they do a wall clock.
class Stopwatch {
public:
    explicit Stopwatch(const TestGame& game);

    double withServer() const;
    double client() const;

private:
    const TestGame& game_;
    std::chrono::nanoseconds start_;
    std::chrono::nanoseconds serverStart_;
};

/// Draws the scene if it changed, unless pictures are still being decoded for it: then the window shows the last frame
/// again, and so does this.
void drawLikeTheWindow(TestGame& game);
/// Runs frames until the pictures are decoded, and draws the scene.
void waitForPictures(TestGame& game);
/// Waits, running no frame, until the pictures are decoded.
void untilDecoded(TestGame& game);

/// Taps what has that name and settles, giving the stopwatch that was started as the finger came down.
Stopwatch timedTap(TestGame& game, const std::string& name);
