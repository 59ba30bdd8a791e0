#pragma once

#include <memory>
#include <vector>

/// A read-only list of a table's cell that many rows hold alike: a row that reads the same list as the row before it
/// shares that one's copy. It reads as the vector.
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

    /// Holds `list`, in the copy of the list that this thread read last when the two are alike.
    void assign(std::vector<T> list) {
        thread_local std::shared_ptr<const std::vector<T>> last;
        if (!last || *last != list)
            last = std::make_shared<const std::vector<T>>(std::move(list));
        list_ = last;
    }

private:
    static const std::shared_ptr<const std::vector<T>>& none() {
        static const auto none = std::make_shared<const std::vector<T>>();
        return none;
    }

    std::shared_ptr<const std::vector<T>> list_;
};
