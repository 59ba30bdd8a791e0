#pragma once

#include <functional>
#include <string_view>

#include "core/not_built_yet.h"

/// Reports a call of a slot that nothing has filled: an error when its feature is built, else the marker of a feature
/// that the game does not have yet.
void reportEmptySlot(std::string_view feature, std::string_view name, Announce announce);

/// A call from a lower layer or an earlier feature into the feature that fills it from its record:
///
///     Slot<void(int cardId)> openEquipment{"equipment", "openEquipment"};
///
/// Until it is filled, a call gives the default value and is reported. Pass Announce::toPlayer for a slot that a
/// tap calls directly, so that a feature that is not built says so.
template <class Signature>
class Slot;

template <class Result, class... Args>
class Slot<Result(Args...)> {
public:
    Slot(std::string_view feature, std::string_view name, Announce announce = Announce::never)
        : feature_(feature), name_(name), announce_(announce) {}

    void operator=(std::function<Result(Args...)> call) { call_ = std::move(call); }

    Result operator()(Args... args) const {
        if (call_)
            return call_(args...);
        reportEmptySlot(feature_, name_, announce_);
        return Result();
    }

    /// Whether a feature has filled it.
    bool isFilled() const { return static_cast<bool>(call_); }

private:
    std::string_view feature_;
    std::string_view name_;
    Announce announce_;
    std::function<Result(Args...)> call_;
};
