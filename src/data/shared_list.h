#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

/// A read-only list of a table's cell that many rows hold alike: a row that reads the same list as one of the last
/// `Remembered` lists of its kind that the thread read shares that one's copy. It reads as the vector.
template <class T, size_t Remembered = 4>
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
    const T& front() const { return list_->front(); }
    const T& back() const { return list_->back(); }

    /// Holds `list`, in a copy that this thread read lately when the two are alike. A row's cells are read in turn, so
    /// with the default memory each of a row's columns of lists of this kind finds the copy that it read in the row
    /// before; lists that recur further apart need a longer one.
    void assign(std::vector<T> list) {
        thread_local std::array<std::shared_ptr<const std::vector<T>>, Remembered> recent;
        thread_local size_t oldest = 0;
        for (const auto& held : recent)
            if (held && *held == list) {
                list_ = held;
                return;
            }
        recent[oldest] = std::make_shared<const std::vector<T>>(std::move(list));
        list_ = recent[oldest];
        oldest = (oldest + 1) % Remembered;
    }

private:
    static const std::shared_ptr<const std::vector<T>>& none() {
        static const auto none = std::make_shared<const std::vector<T>>();
        return none;
    }

    std::shared_ptr<const std::vector<T>> list_;
};
