#pragma once

#include "host/scene/node.h"

#include <memory>

namespace host {

/// A movie's frames, shared by every node that plays the movie.
using FrameList = std::shared_ptr<const std::vector<std::string>>;

/// A node that shows a picture, or one of several frames.
class Picture : public Node {
public:
    /// Shows a picture, or a part of it, and takes its size. "" shows nothing.
    void load(std::string path, std::optional<Rect> part = {});
    void loadFrames(std::vector<std::string> frames);
    void loadFrames(FrameList frames);
    void pauseAt(size_t frame);
    /// Plays the frames from the first. Played once, the node destroys itself after the last.
    void play(double secondsPerFrame, bool once);

    void draw(const Brush& brush) override;
    Rect drawnBounds(const Affine& transform) const override;
    bool advance(int64_t now) override;
    std::string shownPicture() const override { return path_; }
    void namePictures(std::vector<std::string>& names) const override;

protected:
    /// Changes the picture and leaves the node's size alone.
    void show(std::string path, std::optional<Rect> part = {});

private:
    struct Playback {
        int64_t since = 0;
        double frameMs = 0;
        bool once = false;
    };

    void setSource(std::string path, std::optional<Rect> part);
    void showFrame(const std::string& path);
    Rect pictureBox() const { return {0, 0, source_.width, source_.height}; }
    const std::vector<std::string>& frames() const;

    std::string path_;
    Rect source_;
    FrameList frames_;
    std::optional<Playback> playback_;
};

/// Stretches a picture over a box, keeping as its corners the outer third of each side, at most 32 pixels.
void drawNineSlice(const Brush& brush, const std::string& path, Size picture, Size box);

class NineSlice : public Node {
public:
    explicit NineSlice(std::string path);

    void draw(const Brush& brush) override { drawNineSlice(brush, path_, pictureSize_, size); }
    std::string shownPicture() const override { return path_; }

private:
    std::string path_;
    Size pictureSize_;
};

class ColourBox : public Node {
public:
    void draw(const Brush& brush) override { brush.canvas.fill(box(), brush.transform, brush.paint); }
};

} // namespace host
