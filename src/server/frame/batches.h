#pragma once

#include <string>
#include <vector>

#include "protocol/codec.h"

namespace server {

namespace detail {

template <ProtMessage M>
std::vector<M> counted(std::vector<M> series) {
    if constexpr (requires(M part) { part.batchCount; }) {
        for (M& part : series)
            part.batchCount = static_cast<int>(series.size());
    }
    return series;
}

} // namespace detail

/// Spreads packed records over as few copies of `blank` as fit the wire, at least one, and sets their `batchCount`.
/// Each record is followed by the separator, so the parts can be joined end to end.
template <ProtMessage M>
std::vector<M> inBatches(const M& blank, std::string M::*field, const std::vector<std::string>& records,
                         char separator = '|') {
    const size_t room = maxMessageSize - encodedSize(blank);
    std::vector<M> series{blank};
    for (const std::string& record : records) {
        if ((series.back().*field).size() + record.size() >= room)
            series.push_back(blank);
        (series.back().*field).append(record).push_back(separator);
    }
    return detail::counted(std::move(series));
}

/// The same for a list field.
template <ProtMessage M, class Element>
std::vector<M> inBatches(const M& blank, std::vector<Element> M::*field, const std::vector<Element>& elements) {
    std::vector<M> series{blank};
    for (const Element& element : elements) {
        (series.back().*field).push_back(element);
        if (encodedSize(series.back()) < maxMessageSize)
            continue;
        (series.back().*field).pop_back();
        (series.emplace_back(blank).*field).push_back(element);
    }
    return detail::counted(std::move(series));
}

} // namespace server
