#pragma once

#include <functional>
#include <string_view>

/// Logs, as an error, a call of a slot, first query or cache row that its feature left empty.
void reportEmptySlot(std::string_view feature, std::string_view name);

/// A call from a lower layer or an earlier feature into the feature that fills it from its record:
///
///     Slot<void(int cardId)> openEquipment{"equipment", "openEquipment"};
///
/// Until it is filled, a call gives the default value and is reported.
template <class Signature>
class Slot;

template <class Result, class... Args>
class Slot<Result(Args...)> {
public:
    Slot(std::string_view feature, std::string_view name) : feature_(feature), name_(name) {}

    void operator=(std::function<Result(Args...)> call) { call_ = std::move(call); }

    Result operator()(Args... args) const {
        if (call_)
            return call_(args...);
        reportEmptySlot(feature_, name_);
        return Result();
    }

    /// Whether a feature has filled it.
    bool isFilled() const { return static_cast<bool>(call_); }

private:
    std::string_view feature_;
    std::string_view name_;
    std::function<Result(Args...)> call_;
};
