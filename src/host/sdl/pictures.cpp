#include "host/sdl/pictures.h"

#include "base/assets.h"
#include "base/log.h"
#include "host/sdl/pixels.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace host {

namespace {

constexpr size_t cacheBudget = 28 << 20;
constexpr unsigned mostDecoders = 3;
constexpr double longestSide = 8192;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A big-endian number; 0 at the file's end.
uint32_t readNumber(std::istream& file, int bytes) {
    uint32_t number = 0;
    while (bytes-- > 0)
        number = number << 8 | static_cast<uint8_t>(file.get());
    return file ? number : 0;
}

Size pngSize(std::istream& file) {
    constexpr int widthOffset = 16;
    file.seekg(widthOffset);
    const double width = readNumber(file, 4);
    return {width, static_cast<double>(readNumber(file, 4))};
}

Size jpegSize(std::istream& file) {
    constexpr uint32_t baselineFrame = 0xFFC0;
    constexpr uint32_t progressiveFrame = 0xFFC2;
    constexpr uint32_t lengthBytes = 2;
    while (true) {
        const uint32_t marker = readNumber(file, 2);
        const uint32_t length = readNumber(file, lengthBytes);
        if (length < lengthBytes)
            return {};
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            file.ignore(1); // The bits per sample.
            const double height = readNumber(file, 2);
            return {static_cast<double>(readNumber(file, 2)), height};
        }
        file.seekg(length - lengthBytes, std::ios::cur);
    }
}

/// The content tells the format, PNG or JPEG, whatever the file is called.
std::optional<Size> readSize(const std::string& path) {
    constexpr uint32_t pngStart = 0x8950;
    constexpr uint32_t jpegStart = 0xFFD8;
    std::ifstream file(assetFile("art", path).value_or(""), std::ios::binary);
    const uint32_t start = readNumber(file, 2);
    const Size size = start == pngStart ? pngSize(file) : start == jpegStart ? jpegSize(file) : Size{};
    const auto fits = [](double side) { return side >= 1 && side <= longestSide; };
    return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

/// The pixels of the two formats that the decoders give for our art, JPEG's RGB and PNG's RGBA, moved over in one pass;
/// false for any other, which SDL converts, slowly.
bool copyCommonFormat(const SDL_Surface& loaded, Image& image) {
    const Uint32 format = loaded.format->format;
    if (SDL_MUSTLOCK(&loaded) || (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32))
        return false;
    const int step = format == SDL_PIXELFORMAT_RGB24 ? 3 : 4;
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = static_cast<const uint8_t*>(loaded.pixels) + static_cast<ptrdiff_t>(y) * loaded.pitch;
        uint32_t* to = image.row(y);
        for (int x = 0; x < image.width(); ++x, from += step) {
            const uint32_t alpha = step == 4 ? from[3] : 0xFF;
            to[x] = alpha << 24 | uint32_t{from[0]} << 16 | uint32_t{from[1]} << 8 | from[2];
        }
    }
    return true;
}

/// libjpeg's state, and where its errors jump to: nothing here has a destructor for the jump to skip.
struct JpegDecoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
};

/// Decodes a JPEG straight into our pixel format, which libjpeg-turbo writes as 0xAARRGGBB, opaque: no pass over the
/// pixels follows. False, and `image` unfinished, for any file that it cannot write so, such as one in CMYK.
bool decodeJpegInto(const std::string& bytes, Image& image) {
    static_assert(std::endian::native == std::endian::little, "BGRA bytes are 0xAARRGGBB only on little-endian");
    JpegDecoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegDecoder*>(info)->failed, 1); // `info` is the decoder's first member.
    };
    decoder.errors.output_message = [](j_common_ptr) {};
    if (setjmp(decoder.failed) != 0) {
        jpeg_destroy_decompress(&decoder.info);
        return false;
    }
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder.info, TRUE);
    decoder.info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder.info);
    image = Image(static_cast<int>(decoder.info.output_width), static_cast<int>(decoder.info.output_height));
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(image.row(static_cast<int>(decoder.info.output_scanline)));
        jpeg_read_scanlines(&decoder.info, &row, 1);
    }
    jpeg_finish_decompress(&decoder.info);
    jpeg_destroy_decompress(&decoder.info);
    image.opaque = true;
    return true;
}

Image decodeFile(const std::string& path) {
    const std::optional<std::string> bytes = readFile(assetFile("art", path).value_or(""));
    if (!bytes)
        return {};
    constexpr std::string_view jpegStart = "\xFF\xD8";
    if (Image image; bytes->starts_with(jpegStart) && decodeJpegInto(*bytes, image))
        return image;
    const SdlSurface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1),
                            SDL_FreeSurface);
    if (!loaded)
        return {};
    Image image(loaded->w, loaded->h);
    if (!copyCommonFormat(*loaded, image)) {
        const SdlSurface target(SDL_CreateRGBSurfaceWithFormatFrom(image.row(0), image.width(), image.height(), 0,
                                                                   image.width() * static_cast<int>(sizeof(uint32_t)),
                                                                   SDL_PIXELFORMAT_ARGB8888),
                                SDL_FreeSurface);
        SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0)
            return {};
    }
    premultiply(image);
    Image held = withoutMargins(std::move(image));
    if (!held.opaque)
        findOpaqueCore(held);
    return held;
}

Image makeWhitePixel() {
    Image image(1, 1);
    *image.row(0) = 0xFFFFFFFF;
    image.opaque = true;
    return image;
}

template <class Result>
bool isReady(const std::future<Result>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

/// Threads that decode pictures and read headers in the order they were asked for, what is wanted now before what is
/// asked for ahead. They start with the first picture.
class Pictures::Decoder {
public:
    explicit Decoder(std::function<void()> decoded) : decoded_(std::move(decoded)) {
        // The decoders' libraries are loaded here, where nothing else loads them at the same moment.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostDecoders);
        for (unsigned thread = 0; thread < count; ++thread)
            threads_.emplace_back([this] { work(); });
    }

    ~Decoder() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    void onDecoded(std::function<void()> decoded) {
        const std::lock_guard lock(mutex_);
        decoded_ = std::move(decoded);
    }

    std::future<Image> decode(const std::string& path, bool ahead) {
        auto task = std::make_shared<std::packaged_task<Image()>>(
            [path] { return readSize(path) ? decodeFile(path) : Image(); });
        std::future<Image> image = task->get_future();
        queue({path, [task] { (*task)(); }}, ahead);
        return image;
    }

    /// Reads the headers after all else.
    std::future<Sizes> readSizes(std::vector<std::string> paths) {
        auto task = std::make_shared<std::packaged_task<Sizes()>>([paths = std::move(paths)] {
            Sizes sizes;
            for (const std::string& path : paths)
                sizes.emplace_back(path, readSize(path));
            return sizes;
        });
        std::future<Sizes> sizes = task->get_future();
        queue({{}, [task] { (*task)(); }}, true);
        return sizes;
    }

    /// Moves a picture asked for ahead behind those wanted now, unless a thread has taken it.
    void hurry(const std::string& path) {
        const std::lock_guard lock(mutex_);
        const auto found = std::ranges::find(ahead_, path, &Job::path);
        if (found == ahead_.end())
            return;
        now_.push_back(std::move(*found));
        ahead_.erase(found);
    }

private:
    struct Job {
        std::string path; ///< "" for the headers of many
        std::function<void()> run;
    };

    void queue(Job job, bool ahead) {
        bool wasIdle = false;
        {
            const std::lock_guard lock(mutex_);
            wasIdle = now_.empty() && ahead_.empty();
            (ahead ? ahead_ : now_).push_back(std::move(job));
        }
        // A thread sleeps only while nothing is queued, so one call wakes them all for the frames of a movie, where a
        // call for each would cost a system call each.
        if (wasIdle)
            woken_.notify_all();
    }

    void work() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                woken_.wait(lock, [this] { return stopping_ || !now_.empty() || !ahead_.empty(); });
                // What was asked for is done before the threads stop, so that no one waits for it in vain.
                std::deque<Job>& queue = now_.empty() ? ahead_ : now_;
                if (queue.empty())
                    return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            job.run();
            // A held frame waits for decoded pictures alone, not for headers; one asked for ahead may have been wanted
            // since.
            const std::lock_guard lock(mutex_);
            if (!job.path.empty() && decoded_)
                decoded_();
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<Job> now_;
    std::deque<Job> ahead_;
    bool stopping_ = false;
    std::function<void()> decoded_;
    std::vector<std::thread> threads_;
};

namespace {

/// Every picture store, each used by the main thread alone. Never destroyed, since a store may outlive the statics.
std::vector<Pictures*>& liveStores() {
    static auto* const stores = new std::vector<Pictures*>;
    return *stores;
}

} // namespace

Pictures::Pictures() : images_(cacheBudget), whitePixel_(makeWhitePixel()) {
    // A child of a fork has none of the decoding threads, and so the threads stop before a fork; the next picture
    // asked for starts them again, in either process.
    static const int registered = pthread_atfork(
        [] {
            for (Pictures* store : liveStores())
                store->decoder_.reset();
        },
        nullptr, nullptr);
    (void)registered;
    liveStores().push_back(this);
}

Pictures::~Pictures() {
    std::erase(liveStores(), this);
    // The threads go first, while what they fill still lives.
    decoder_.reset();
}

void Pictures::dropImages() {
    images_.clear();
    whitePixel_ = makeWhitePixel();
}

std::optional<Size> Pictures::headerSize(const std::string& path) {
    const auto [entry, isNew] = sizes_.try_emplace(path);
    if (isNew) {
        entry->second = readSize(path);
        if (!entry->second)
            reportMissing(path);
    }
    return entry->second;
}

std::optional<Size> Pictures::size(const std::string& path) {
    const std::optional<Size> found = headerSize(path);
    if (found)
        prepare(path);
    return found;
}

void Pictures::prepare(const std::string& path) {
    if (ahead_.erase(path) > 0 && decoder_)
        decoder_->hurry(path);
    startDecoding(path, false);
}

void Pictures::prepareAhead(const std::string& path) {
    if (startDecoding(path, true))
        ahead_.insert(path);
}

void Pictures::readSizesAhead(const std::vector<std::string>& paths) {
    if (onlyWhenDrawn_)
        return;
    std::vector<std::string> unknown;
    for (const std::string& path : paths)
        if (!sizes_.contains(path) && !decoding_.contains(path) && !missing_.contains(path))
            unknown.push_back(path);
    if (unknown.empty())
        return;
    sizing_.push_back(decoder().readSizes(std::move(unknown)));
}

bool Pictures::startDecoding(const std::string& path, bool ahead) {
    if (onlyWhenDrawn_ || images_.contains(path) || decoding_.contains(path) || missing_.contains(path))
        return false;
    decoding_.emplace(path, decoder().decode(path, ahead));
    return true;
}

Pictures::Decoder& Pictures::decoder() {
    if (!decoder_)
        decoder_ = std::make_unique<Decoder>(decoded_);
    return *decoder_;
}

Image& Pictures::image(const std::string& path) {
    return images_.get(path, [&] {
        ++decodedCount_;
        Image image = decoded(path);
        if (image.empty())
            reportMissing(path);
        return image;
    });
}

Image Pictures::decoded(const std::string& path) {
    const auto found = decoding_.find(path);
    if (found == decoding_.end())
        return headerSize(path) ? decodeFile(path) : Image();
    Image image = found->second.get();
    decoding_.erase(found);
    ahead_.erase(path);
    return image;
}

void Pictures::keepOnly(const std::unordered_set<std::string>& named) {
    images_.keepOnly([&named](const std::string& path) { return named.contains(path); });
}

void Pictures::onDecoded(std::function<void()> decoded) {
    decoded_ = std::move(decoded);
    if (decoder_)
        decoder_->onDecoded(decoded_);
}

bool Pictures::isDecoding() const {
    return std::ranges::any_of(
        decoding_, [this](const auto& entry) { return !isReady(entry.second) && !ahead_.contains(entry.first); });
}

void Pictures::startFrame() {
    images_.startFrame();
    for (auto batch = sizing_.begin(); batch != sizing_.end();) {
        if (!isReady(*batch)) {
            ++batch;
            continue;
        }
        // A picture that is missing is left to be reported if a node names it.
        for (auto& [path, size] : batch->get())
            if (size)
                sizes_.try_emplace(std::move(path), size);
        batch = sizing_.erase(batch);
    }
    // What was decoded and not yet drawn joins the cache, so that its budget counts it.
    for (auto entry = decoding_.begin(); entry != decoding_.end();) {
        if (isReady(entry->second)) {
            const std::string path = entry->first;
            Image image = entry->second.get();
            entry = decoding_.erase(entry);
            ahead_.erase(path);
            if (image.empty()) {
                reportMissing(path);
            } else {
                // A picture that was only prepared has its size from its pixels, and needs no header read here.
                sizes_.try_emplace(
                    path, Size{static_cast<double>(image.wholeWidth()), static_cast<double>(image.wholeHeight())});
                ++decodedCount_;
                images_.get(path, [&] { return std::move(image); });
            }
        } else {
            ++entry;
        }
    }
}

void Pictures::reportMissing(const std::string& path) {
    if (missing_.insert(path).second)
        logWarning("missing or corrupt picture: {}", path);
}

} // namespace host
