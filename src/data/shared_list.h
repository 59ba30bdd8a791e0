#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

/// A read-only list of a table's cell that many rows hold alike: a row that reads the same list as the row before it
/// in that column shares that one's copy. It reads as the vector.
template <class T>
class SharedList {
public:
    SharedList() : list_(none()) {}
    explicit SharedList(std::vector<T> list) : list_(std::make_shared<const std::vector<T>>(std::move(list))) {}

    operator const std::vector<T>&() const { return *list_; }
    const std::vector<T>& list() const { return *list_; }
    auto begin() const { return list_->begin(); }
    auto end() const { return list_->end(); }
    size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    const T& operator[](size_t index) const { return (*list_)[index]; }

    /// Holds `list`, in a copy that this thread read lately when the two are alike. A row's cells are read in turn, so
    /// each of its columns of lists of this kind finds the copy that it read in the row before.
    void assign(std::vector<T> list) {
        thread_local std::array<std::shared_ptr<const std::vector<T>>, recentLists> recent;
        thread_local size_t oldest = 0;
        for (const auto& held : recent)
            if (held && *held == list) {
                list_ = held;
                return;
            }
        recent[oldest] = std::make_shared<const std::vector<T>>(std::move(list));
        list_ = recent[oldest];
        oldest = (oldest + 1) % recentLists;
    }

private:
    /// Columns of one kind of list in a row, at most.
    static constexpr size_t recentLists = 4;

    static const std::shared_ptr<const std::vector<T>>& none() {
        static const auto none = std::make_shared<const std::vector<T>>();
        return none;
    }

    std::shared_ptr<const std::vector<T>> list_;
};
