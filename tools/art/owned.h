#pragma once

#include <memory>

namespace bake {

/// Takes over an object of a C library, with the function that releases it.
template <class T, class Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
    return {object, release};
}

} // namespace bake
