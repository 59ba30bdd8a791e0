#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

/// A read-only list of a table's cell that many rows hold alike: a row that reads the same list as one of the last
/// `Remembered` lists of its kind that the thread read shares that one's copy. It reads as the vector. It is a pointer
/// wide, as the cup's 7,040 rows hold three each: the count of its holders lies beside the list.
template <class T, size_t Remembered = 4>
class SharedList {
public:
    SharedList() : held_(none()) { held_->hold(); }
    explicit SharedList(std::vector<T> list) : held_(new Held{std::move(list)}) {}
    SharedList(const SharedList& other) : held_(other.held_) { held_->hold(); }
    SharedList(SharedList&& other) noexcept : held_(std::exchange(other.held_, none())) { other.held_->hold(); }
    SharedList& operator=(SharedList other) noexcept {
        std::swap(held_, other.held_);
        return *this;
    }
    ~SharedList() { held_->release(); }

    operator const std::vector<T>&() const { return held_->list; }
    const std::vector<T>& list() const { return held_->list; }
    auto begin() const { return held_->list.begin(); }
    auto end() const { return held_->list.end(); }
    size_t size() const { return held_->list.size(); }
    bool empty() const { return held_->list.empty(); }
    const T& operator[](size_t index) const { return held_->list[index]; }
    const T& front() const { return held_->list.front(); }
    const T& back() const { return held_->list.back(); }

    /// Holds `list`, in a copy that this thread read lately when the two are alike. A row's cells are read in turn, so
    /// with the default memory each of a row's columns of lists of this kind finds the copy that it read in the row
    /// before; lists that recur further apart need a longer one.
    void assign(std::vector<T> list) {
        thread_local std::array<SharedList, Remembered> recent;
        thread_local size_t oldest = 0;
        for (const SharedList& held : recent)
            if (held.list() == list) {
                *this = held;
                return;
            }
        recent[oldest] = SharedList(std::move(list));
        *this = recent[oldest];
        oldest = (oldest + 1) % Remembered;
    }

private:
    struct Held {
        const std::vector<T> list;
        std::atomic<size_t> holders = 1;

        void hold() { holders.fetch_add(1, std::memory_order_relaxed); }
        void release() {
            if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
                delete this;
        }
    };

    /// The empty list, held by itself for good, so that it outlives every static that holds it.
    static Held* none() {
        static Held* const none = new Held{};
        return none;
    }

    Held* held_;
};
