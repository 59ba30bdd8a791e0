#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace host {

/// Values by key within a budget of bytes; `Value` tells its size with byteSize(). The least recently used go first,
/// only between frames, and never one that the last frame used: references last for a frame, and a frame that needs
/// more than the budget does not reload everything each time.
template <class Key, class Value>
class FrameCache {
public:
    explicit FrameCache(size_t budget) : budget_(budget) {}

    /// The key's value, from `make()` when it is not held.
    template <class Make>
    Value& get(const Key& key, Make&& make) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            entries_.push_front({key, make()});
            bytes_ += entries_.front().value.byteSize();
            found = index_.emplace(key, entries_.begin()).first;
        }
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->frame = frame_;
        return found->second->value;
    }

    bool contains(const Key& key) const { return index_.contains(key); }

    /// Drops what `keeps(key)` refuses, unless the last frame used it; between frames.
    template <class Keeps>
    void keepOnly(Keeps&& keeps) {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (entry->frame == frame_ || keeps(entry->key)) {
                ++entry;
                continue;
            }
            bytes_ -= entry->value.byteSize();
            index_.erase(entry->key);
            entry = entries_.erase(entry);
        }
    }

    size_t bytes() const { return bytes_; }

    void startFrame() {
        while (bytes_ > budget_ && entries_.back().frame != frame_) {
            bytes_ -= entries_.back().value.byteSize();
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        ++frame_;
    }

    void clear() {
        index_.clear();
        entries_.clear();
        bytes_ = 0;
    }

private:
    struct Entry {
        Key key;
        Value value;
        uint64_t frame = 0;
    };

    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

} // namespace host
