#pragma once

#include <string>

#include "protocol/catalogue.h"

/// A read-only reference to a message of any id. Every message struct and AnyMessage converts to it,
/// so a function that takes one needs no template.
class MessageView {
public:
    template <ProtMessage T>
    MessageView(const T& message) : MessageView(messageTypeOf<T>(), &message) {}
    MessageView(const MessageType& type, const void* record) : type_(&type), record_(record) {}

    int protId() const { return type_->protId; }
    const MessageType& type() const { return *type_; }
    const void* record() const { return record_; }

    /// The message as its struct; null when it is another message.
    template <ProtMessage T>
    const T* as() const {
        return *type_->structType == typeid(T) ? static_cast<const T*>(record_) : nullptr;
    }

private:
    const MessageType* type_;
    const void* record_;
};

/// Owns a message of any id. Copies are deep; one that was moved from may only be assigned to or destroyed.
class AnyMessage {
public:
    /// A message with its defaults.
    explicit AnyMessage(const MessageType& type);
    /// A copy of a message.
    explicit AnyMessage(MessageView message);
    AnyMessage(const AnyMessage& other);
    AnyMessage(AnyMessage&& other) noexcept;
    AnyMessage& operator=(AnyMessage other) noexcept;
    ~AnyMessage();

    operator MessageView() const { return {*type_, record_}; }

    int protId() const { return type_->protId; }
    const MessageType& type() const { return *type_; }
    void* record() { return record_; }
    const void* record() const { return record_; }

    /// The message as its struct; null when it is another message.
    template <ProtMessage T>
    T* as() {
        return *type_->structType == typeid(T) ? static_cast<T*>(record_) : nullptr;
    }
    template <ProtMessage T>
    const T* as() const {
        return MessageView(*this).as<T>();
    }

private:
    const MessageType* type_;
    void* record_;
};

/// One line for the log, such as `3600 RandNameRequest {sex = 0}`. Passwords, digests and signatures are masked.
std::string describeMessage(MessageView message);

/// Whether a field of this name holds a password, a digest or a signature, which no log may show.
bool isSecretField(std::string_view name);
