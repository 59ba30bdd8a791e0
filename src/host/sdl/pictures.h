#pragma once

#include "host/bridge/types.h"
#include "host/sdl/frame_cache.h"
#include "host/sdl/image.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace host {

/// The picture files of the art folder. A picture starts being decoded on other threads as soon as a node names it, so
/// that the frame that first draws it seldom has to.
class Pictures {
public:
    Pictures();
    ~Pictures();

    /// From the file's header alone; nothing when the picture is missing or corrupt. Also starts decoding the picture
    /// unless it is held.
    std::optional<Size> size(const std::string& path);
    /// Starts decoding the picture unless it is held, without reading its header here.
    void prepare(const std::string& path);
    /// Decodes a picture that is to be drawn later, behind those that nodes have named, and without a frame waiting for
    /// it; naming it makes it urgent. Its size then comes from its pixels, and no header is read here.
    void prepareAhead(const std::string& path);
    /// Reads on another thread the headers of pictures that later frames are to show, so that no frame reads them.
    void readSizesAhead(const std::vector<std::string>& paths);
    /// Empty when the picture is missing or corrupt. Waits for its decoding when that is under way. The reference
    /// lasts for the frame.
    Image& image(const std::string& path);
    /// What plain boxes are drawn from.
    Image& whitePixel() { return whitePixel_; }
    /// Whether a picture that was named is still being decoded: a frame drawn now would wait for it.
    bool isDecoding() const;

    /// Called on a decoding thread each time a picture is decoded; empty to stop.
    void onDecoded(std::function<void()> decoded);

    void startFrame();
    /// From here on a picture is decoded only when a frame draws it, on this thread, and naming one reads no more than
    /// its header: for a game that is seldom drawn, whose pictures would mostly be decoded in vain.
    void decodeOnlyWhenDrawn() { onlyWhenDrawn_ = true; }
    /// Drops every image, and so every texture.
    void dropImages();
    /// Lets go of the decoded pictures that are not named there and that the last frame did not draw. One named later
    /// is decoded again.
    void keepOnly(const std::unordered_set<std::string>& named);
    /// How many pictures have been decoded, so that a caller can tell whether any have been since it last looked.
    uint64_t decodedCount() const { return decodedCount_; }
    /// What the decoded pictures take.
    size_t bytes() const { return images_.bytes(); }
    const std::set<std::string>& missing() const { return missing_; }

private:
    class Decoder;
    using Sizes = std::vector<std::pair<std::string, std::optional<Size>>>;

    std::optional<Size> headerSize(const std::string& path);
    /// False when the picture is held, on its way or missing.
    bool startDecoding(const std::string& path, bool ahead);
    Decoder& decoder();
    void reportMissing(const std::string& path);
    Image decoded(const std::string& path);

    std::unordered_map<std::string, std::optional<Size>> sizes_;
    FrameCache<std::string, Image> images_;
    std::unique_ptr<Decoder> decoder_;
    std::function<void()> decoded_;
    std::unordered_map<std::string, std::future<Image>> decoding_;
    /// Those of `decoding_` that no node has named yet.
    std::unordered_set<std::string> ahead_;
    std::vector<std::future<Sizes>> sizing_;
    Image whitePixel_;
    std::set<std::string> missing_;
    bool onlyWhenDrawn_ = false;
    uint64_t decodedCount_ = 0;
};

} // namespace host
